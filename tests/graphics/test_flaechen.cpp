// Rectangles, ellipses, arcs and polygons, and clearing the drawing area.

#include "graphics/qbild.h"
#include "graphics/rasterleinwand.h"
#include "graphics/schriftmaschine_qt.h"
#include "pixel_hilfen.h"

#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <queue>

using namespace taktomat;
using namespace taktomat::test;

namespace {

using Bild = std::vector<std::string>;

// ---------------------------------------------------------------------------------------
// Rectangle

TEST(Rechteck, UmrandetX1BisX2MinusEinsUndFuelltInnenNurMitVollemPinsel) {
    // No brush is set on this canvas, so only the outline appears. The right and bottom
    // coordinates are exclusive: 10 to 16 gives columns 10 to 15, 10 to 14 gives rows 10 to 13.
    // The cutout starts one pixel outside, so a stray pixel next to the frame would show as well.
    Rasterleinwand leer;
    leer.Rectangle(10, 10, 16, 14);
    EXPECT_EQ(ausschnitt(leer, 9, 9, 8, 6), (Bild{
                                                "........",
                                                ".######.",
                                                ".#....#.",
                                                ".#....#.",
                                                ".######.",
                                                "........",
                                            }));

    Rasterleinwand voll;
    voll.pinselart_setzen(Pinselart::voll);
    voll.pinselfarbe_setzen(rot);
    voll.Rectangle(10, 10, 16, 14);
    // The black pixels of the filled rectangle must be exactly the outline drawn without a brush,
    // so the fill may neither cover the frame nor shift it.
    EXPECT_EQ(pixel_der_farbe(voll, QRect(0, 0, 30, 30), schwarz), gesetzte_pixel(leer));
    // (11, 11) and (14, 12) are opposite corners of the inside, which spans columns 11 to 14 and
    // rows 11 to 12. Column 15 already belongs to the frame.
    EXPECT_EQ(voll.farbe_bei(11, 11), rot);
    EXPECT_EQ(voll.farbe_bei(14, 12), rot);
    EXPECT_EQ(voll.farbe_bei(15, 12), schwarz);
}

TEST(Rechteck, VertauschteEckenGebenDasselbeRechteck) {
    // The same two corner points in all four arrangements: as given, swapped in both axes, only in
    // y and only in x. The exclusive edge has to be taken from the larger value, whichever
    // argument holds it; otherwise the rectangle would move by a pixel when the corners are
    // swapped.
    const std::array<int, 4> reihenfolgen[] = {
        {10, 20, 31, 42}, {31, 20, 10, 42}, {10, 42, 31, 20}, {31, 42, 10, 20}};
    for (const auto& [x1, y1, x2, y2] : reihenfolgen) {
        SCOPED_TRACE(testing::Message() << x1 << "," << y1 << "," << x2 << "," << y2);
        Rasterleinwand l;
        l.pinselart_setzen(Pinselart::voll);
        l.pinselfarbe_setzen(rot);
        l.Rectangle(x1, y1, x2, y2);
        EXPECT_EQ(huelle(l), QRect(QPoint(10, 20), QPoint(30, 41)));
        // Frame and fill both differ from white, so together they must cover the full area without
        // a hole: columns 10 to 30 are 21, rows 20 to 41 are 22, which makes 462 pixels.
        EXPECT_EQ(gesetzte_pixel(l).size(), 21u * 22);
        EXPECT_EQ(l.farbe_bei(11, 21), rot);
        EXPECT_EQ(l.farbe_bei(30, 41), schwarz);
    }
}

// Covers boxes that shrink to a line, a point or nothing, and pens wider than one pixel, whose
// outline reaches beyond the box.
TEST(Rechteck, SchmaleUndBreitStiftigeRechtecke) {
    struct Fall {
        int breite;
        std::array<int, 4> ecken;
        QRect huelle; // empty: nothing drawn
        std::size_t pixel;
    };
    // With equal x coordinates the exclusive edge leaves no column, so nothing is drawn. The
    // counts for wide pens are the outer box less the hole. Width 2 adds a pixel at the left and
    // top only: columns 9 to 19 and rows 9 to 14 are 11 * 6, the hole is columns 11 to 17 and rows
    // 11 to 12, leaving 66 - 14 = 52. Width 3 grows on both sides: 12 * 7 less a hole of 6 * 1
    // gives 78.
    const Fall faelle[] = {
        {1, {10, 10, 11, 15}, QRect(QPoint(10, 10), QPoint(10, 14)), 5},
        {1, {10, 10, 15, 11}, QRect(QPoint(10, 10), QPoint(14, 10)), 5},
        {1, {10, 10, 11, 11}, QRect(10, 10, 1, 1), 1},
        {1, {10, 10, 10, 15}, QRect(), 0},
        {2, {10, 10, 20, 15}, QRect(QPoint(9, 9), QPoint(19, 14)), 11 * 6 - 7 * 2},
        {3, {10, 10, 20, 15}, QRect(QPoint(9, 9), QPoint(20, 15)), 12 * 7 - 6 * 1},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << "Breite " << f.breite << " " << f.ecken[0] << ","
                                        << f.ecken[1] << "," << f.ecken[2] << "," << f.ecken[3]);
        Rasterleinwand l;
        l.stiftbreite_setzen(f.breite);
        l.Rectangle(f.ecken[0], f.ecken[1], f.ecken[2], f.ecken[3]);
        // huelle starts from a default QRect and joins each set pixel to it, so a canvas with
        // nothing drawn compares equal to the QRect() in the table.
        EXPECT_EQ(huelle(l), f.huelle);
        EXPECT_EQ(gesetzte_pixel(l).size(), f.pixel);
    }
}

TEST(Rechteck, RiesigesRechteckFuelltDasGanzeBild) {
    Rasterleinwand l;
    l.pinselart_setzen(Pinselart::voll);
    l.pinselfarbe_setzen(rot);
    // The extent of this box does not fit into an int, so width and height cannot be formed in int
    // arithmetic. The frame lies far outside the image, and every visible pixel has to be fill.
    l.Rectangle(INT_MIN, INT_MIN, INT_MAX, INT_MAX);
    // Red is passed as the background here, so the set holds the pixels that are not red, and an
    // empty set means the image is filled completely.
    EXPECT_TRUE(gesetzte_pixel(l, QRect(0, 0, 1024, 740), rot).empty());
    l.Rectangle(INT_MAX, INT_MAX, INT_MIN, INT_MIN);
    EXPECT_TRUE(gesetzte_pixel(l, QRect(0, 0, 1024, 740), rot).empty());
}

TEST(Zeichenflaeche, LoeschenFuelltInFensterfarbeUndSetztDenGrundzustand) {
    Zustand hell;
    Zustand dunkel;
    // Only these two fields are changed: one makes the window colour black, the other is the
    // colour that pen and text must take over after clearing. The untouched state above serves as
    // the light scheme.
    dunkel.hintergrund_hell = false;
    dunkel.farbe_vordergrund = 0xFFFFFF;

    Rasterleinwand l;
    // Pen width, pen style and font are moved away from their defaults first, so that the checks
    // below can tell a reset from a value that was never changed.
    l.stiftbreite_setzen(3);
    l.stiftart_setzen(Stiftart::gepunktet);
    l.festschrift_waehlen(-11, 6);
    zeichenflaeche_loeschen(l, dunkel);
    EXPECT_TRUE(gesetzte_pixel(l, QRect(0, 0, 1024, 740), schwarz).empty());
    EXPECT_EQ(l.pinselart(), Pinselart::leer);
    EXPECT_EQ(l.stiftfarbe(), 0xFFFFFFu);
    EXPECT_EQ(l.stiftbreite(), 1);
    EXPECT_EQ(l.stiftart(), Stiftart::durchgezogen);
    EXPECT_EQ(l.schriftfarbe(), 0xFFFFFFu);
    EXPECT_FALSE(l.festschrift_aktiv());
    // The font is compared with that of a fresh canvas instead of fixed values, so the test still
    // holds if the default font changes.
    EXPECT_EQ(qfont_von(l.schrift()), qfont_von(Rasterleinwand().schrift()));

    // The whole area is cleared every time: a stale strip of an old picture would be wrong.
    l.Rectangle(0, 0, 1024, 740);
    zeichenflaeche_loeschen(l, hell);
    EXPECT_EQ(l.farbe_bei(0, 0), weiss);
    EXPECT_EQ(l.farbe_bei(1023, 739), weiss);
    EXPECT_EQ(gesetzte_pixel(l, QRect(0, 0, 1024, 740)).size(), 0u);
}

// The window and the tests keep copies of the picture: a copy stays as it was when the
// canvas draws on, and stays valid when the canvas is gone.
TEST(Zeichenflaeche, KopieDesBildesUeberlebtDieLeinwandUndBleibtUnveraendert) {
    QImage kopie;
    {
        // The inner block ends the life of the canvas before the copy is read below. The copy is
        // taken between the red and the green rectangle, so a copy that still shared the pixels
        // with the canvas would turn green at (5, 5).
        Rasterleinwand l;
        l.pinselart_setzen(Pinselart::voll);
        l.pinselfarbe_setzen(rot);
        l.Rectangle(0, 0, 10, 10);
        kopie = qbild(l);
        l.pinselfarbe_setzen(gruen);
        l.Rectangle(0, 0, 10, 10);
        EXPECT_EQ(l.farbe_bei(5, 5), gruen);
    }
    // QImage delivers red in the high colour byte while Farbe keeps it in the low one, so the
    // pixel is converted before it is compared.
    EXPECT_EQ(farbe_aus_qrgb(kopie.pixel(5, 5)), rot);
    EXPECT_EQ(farbe_aus_qrgb(kopie.pixel(500, 500)), weiss);
}

// ---------------------------------------------------------------------------------------
// Ellipse

TEST(Ellipse, KleineEllipsenPixelGenau) {
    struct Fall {
        int b, h;
        Bild bild;
    };
    const Fall faelle[] = {
        {1, 1, {"#"}},
        {2, 2, {"##", "##"}},
        {3, 3, {".#.", "#.#", ".#."}},
        {5, 5, {".###.", "#...#", "#...#", "#...#", ".###."}},
        {6, 4, {".####.", "#....#", "#....#", ".####."}},
        {9, 3, {".#######.", "#.......#", ".#######."}},
        {4, 1, {"####"}},
        // A midpoint exactly on the ellipse counts as outside: the inner pixel is taken,
        // in the flat part (6 x 6) as in the steep one (6 x 11).
        {6, 6, {"..##..", ".#..#.", "#....#", "#....#", ".#..#.", "..##.."}},
        {6,
         11,
         {"..##..", ".#..#.", ".#..#.", "#....#", "#....#", "#....#", "#....#", "#....#", ".#..#.",
          ".#..#.", "..##.."}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.b << " x " << f.h);
        Rasterleinwand l;
        // Right and bottom are exclusive as for Rectangle, so a picture of b columns and h rows
        // needs the corner at 20 + b and 30 + h.
        l.Ellipse(20, 30, 20 + f.b, 30 + f.h);
        EXPECT_EQ(ausschnitt(l, 20, 30, f.b, f.h), f.bild);
        // The count over the whole canvas must equal the count inside the box; the cutout alone
        // would miss pixels drawn outside it.
        EXPECT_EQ(gesetzte_pixel(l).size(), gesetzte_pixel(l, QRect(20, 30, f.b, f.h)).size());
    }
}

// Whether the pixels form one 8-connected piece.
bool zusammenhaengend(const Pixelmenge& m) {
    // An empty set counts as connected. The return is also needed because the search below
    // dereferences the first element.
    if (m.empty()) return true;
    // Breadth-first search from any one pixel. insert reports whether a pixel is new, so each
    // pixel enters the queue at most once and the loop ends; the pixel itself, at dx = dy = 0, is
    // already visited.
    Pixelmenge besucht{*m.begin()};
    std::queue<std::pair<int, int>> offen;
    offen.push(*m.begin());
    while (!offen.empty()) {
        const auto [x, y] = offen.front();
        offen.pop();
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (m.count({x + dx, y + dy}) && besucht.insert({x + dx, y + dy}).second)
                    offen.push({x + dx, y + dy});
    }
    // Only pixels of m are ever visited, so equal sizes mean that all of them were reached from
    // the start.
    return besucht.size() == m.size();
}

TEST(Ellipse, InnenAnliegendSymmetrischZusammenhaengendDuennUndGefuellt) {
    // Even and odd sizes, near-circles and very flat or steep boxes are mixed, because the centre
    // lies on a pixel or between two depending on parity, and the narrow boxes leave hardly any
    // room for the curved part.
    const QRect kaesten[] = {
        QRect(QPoint(187, 69), QPoint(387, 269)), // the unit circle of the pole-zero plan
        QRect(408, 28, 20, 20),
        QRect(50, 50, 100, 37),
        QRect(50, 50, 37, 100),
        QRect(50, 50, 300, 7),
        QRect(50, 50, 7, 300),
        QRect(50, 50, 40, 2),
        QRect(50, 50, 2, 40),
        QRect(50, 50, 21, 3),
        QRect(50, 50, 3, 21),
        QRect(50, 50, 4, 4),
        QRect(50, 50, 8, 9),
        QRect(50, 50, 600, 500),
    };
    for (const QRect& k : kaesten) {
        SCOPED_TRACE(testing::Message()
                     << k.left() << "," << k.top() << " " << k.width() << " x " << k.height());
        Rasterleinwand l;
        // QRect::right() and bottom() name the last pixel inside, whereas Ellipse expects the
        // first one outside, hence the + 1.
        l.Ellipse(k.left(), k.top(), k.right() + 1, k.bottom() + 1);
        const Pixelmenge rand = gesetzte_pixel(l);
        EXPECT_EQ(huelle(l), k);
        EXPECT_TRUE(zusammenhaengend(rand));
        // Mirroring uses the sum of the two edges: in the first box 187 + 387 = 574 maps column
        // 187 to 387 and the middle column 287 to itself. With an even width the axis falls
        // between two pixels and the same formula holds.
        for (const auto& [x, y] : rand) {
            EXPECT_TRUE(rand.count({k.left() + k.right() - x, y})) << x << "," << y;
            EXPECT_TRUE(rand.count({x, k.top() + k.bottom() - y})) << x << "," << y;
            // Thin: no 2 x 2 block, where the ellipse is big enough to avoid one.
            if (k.width() >= 5 && k.height() >= 5) {
                EXPECT_FALSE(rand.count({x + 1, y}) && rand.count({x, y + 1}) &&
                             rand.count({x + 1, y + 1}))
                    << x << "," << y;
            }
        }

        // With a solid brush the outline stays and every row is one closed run.
        Rasterleinwand voll;
        voll.pinselart_setzen(Pinselart::voll);
        voll.pinselfarbe_setzen(rot);
        voll.Ellipse(k.right() + 1, k.bottom() + 1, k.left(), k.top()); // reversed corners
        EXPECT_EQ(pixel_der_farbe(voll, k, schwarz), rand);
        for (int y = k.top(); y <= k.bottom(); ++y) {
            const std::string zeile = ausschnitt(voll, 0, y, 1024, 1)[0];
            const auto a = zeile.find('#'), e = zeile.rfind('#');
            ASSERT_NE(a, std::string::npos) << "row " << y;
            // The first gap after the leftmost set pixel must come directly after the rightmost
            // one, so the row has no hole. This needs a free column to the right of the ellipse,
            // which all boxes in the table leave. The assertion above stops the test on an empty
            // row, where the positions would mean nothing.
            EXPECT_EQ(zeile.find('.', a), e + 1) << "row " << y;
        }
    }
}

TEST(Ellipse, DerEinheitskreisBeruehrtSeinenKastenInDerMitte) {
    Rasterleinwand l;
    l.Ellipse(187, 69, 388, 270);
    // The box covers columns 187 to 387 and rows 69 to 269, so its centre is (287, 169). The four
    // points are the middles of its sides; their neighbours inwards and outwards are checked to be
    // white below, which makes the line one pixel thick there.
    for (auto [x, y] : {std::pair{187, 169}, {387, 169}, {287, 69}, {287, 269}})
        EXPECT_EQ(l.farbe_bei(x, y), schwarz) << x << "," << y;
    for (auto [x, y] : {std::pair{186, 169},
                        {188, 169},
                        {388, 169},
                        {386, 169},
                        {287, 68},
                        {287, 70},
                        {287, 270},
                        {287, 268}})
        EXPECT_EQ(l.farbe_bei(x, y), weiss) << x << "," << y;
}

TEST(Ellipse, AmBildrandGeschnittenWieVerschobenGezeichnet) {
    // The part inside the image is the same as that of the ellipse drawn 300 pixels further
    // in, for every pen width.
    for (int breite : {1, 2, 3}) {
        SCOPED_TRACE(testing::Message() << "Breite " << breite);
        Rasterleinwand ganz, geschnitten;
        for (Rasterleinwand* l : {&ganz, &geschnitten}) {
            l->stiftbreite_setzen(breite);
            l->pinselart_setzen(Pinselart::voll);
            l->pinselfarbe_setzen(rot);
        }
        // Both boxes are 301 x 210 and differ only by a shift of 300 in each axis. The first lies
        // wholly inside the image and gives the reference, the second loses its left and upper
        // part at the image border.
        ganz.Ellipse(300 - 150, 300 - 120, 300 + 151, 300 + 90);
        geschnitten.Ellipse(-150, -120, 151, 90);
        Pixelmenge erwartet;
        for (const auto& [x, y] : gesetzte_pixel(ganz))
            if (x >= 300 && y >= 300) erwartet.insert({x - 300, y - 300});
        EXPECT_EQ(gesetzte_pixel(geschnitten), erwartet);
    }
}

TEST(Ellipse, FerneOderRiesigeKaestenZeichnenNichtsUndHaengenNicht) {
    Rasterleinwand l;
    l.pinselart_setzen(Pinselart::voll);
    l.pinselfarbe_setzen(rot);
    // Unlike the huge rectangle, which fills the image, an ellipse with such an extent is expected
    // to draw nothing, even with a solid brush. The other boxes lie wholly off the image, some at
    // the very ends of the int range, where adding to a coordinate would overflow.
    l.Ellipse(INT_MIN, INT_MIN, INT_MAX, INT_MAX);
    l.Ellipse(INT_MAX - 10, INT_MAX - 10, INT_MAX, INT_MAX);
    l.Ellipse(INT_MIN, INT_MIN, INT_MIN + 10, INT_MIN + 10);
    l.Ellipse(-5000, 10, -4000, 100);
    l.Arc(INT_MIN, INT_MIN, INT_MAX, INT_MAX, 0, 0, 1, 1);
    l.Arc(-100, -100, 0, 0, INT_MIN, INT_MAX, INT_MAX, INT_MIN);
    EXPECT_TRUE(gesetzte_pixel(l).empty());
    // Rays far away only give directions.
    l.Arc(100, 100, 141, 141, INT_MIN, 120, INT_MAX, 120);
    // The arc runs from the left ray to the right ray through the bottom of the circle around
    // (120, 120), so its lowest pixel is set and its highest is not.
    EXPECT_EQ(l.farbe_bei(120, 140), schwarz);
    EXPECT_EQ(l.farbe_bei(120, 100), weiss);
}

// ---------------------------------------------------------------------------------------
// Arc

Pixelmenge ellipse_pixel(QRect k) {
    // Takes the box with inclusive edges and draws on a canvas of its own, so the result is the
    // complete outline that the arc tests use as their reference.
    Rasterleinwand l;
    l.Ellipse(k.left(), k.top(), k.right() + 1, k.bottom() + 1);
    return gesetzte_pixel(l);
}

TEST(Bogen, LaeuftGegenDenUhrzeigersinnVonStrahlZuStrahl) {
    // Circle of radius 20 around (120, 120).
    const QRect k(100, 100, 41, 41);
    const Pixelmenge kreis = ellipse_pixel(k);
    // The first point gives the ray on which the arc starts, the second the ray on which it ends;
    // neither has to lie on the circle. innen selects the circle pixels expected in the arc, and
    // its comparisons include the pixels on the axes, so both end pixels belong to the arc. In the
    // last case (130, 125) and (140, 130) lie in the same direction from the centre, 10:5 and
    // 20:10.
    struct Fall {
        const char* name;
        int x3, y3, x4, y4;
        bool (*innen)(int x, int y);
    };
    const Fall faelle[] = {
        {"left to right through the bottom", 0, 120, 300, 120, [](int, int y) { return y >= 120; }},
        {"right to left through the top", 300, 120, 0, 120, [](int, int y) { return y <= 120; }},
        {"right to top", 300, 120, 120, 0, [](int x, int y) { return x >= 120 && y <= 120; }},
        {"top to right, the long way", 120, 0, 300, 120,
         [](int x, int y) { return x <= 120 || y >= 120; }},
        {"same ray: whole ellipse", 130, 125, 140, 130, [](int, int) { return true; }},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Rasterleinwand l;
        l.Arc(k.left(), k.top(), k.right() + 1, k.bottom() + 1, f.x3, f.y3, f.x4, f.y4);
        Pixelmenge erwartet;
        for (const auto& [x, y] : kreis)
            if (f.innen(x, y)) erwartet.insert({x, y});
        EXPECT_EQ(gesetzte_pixel(l), erwartet);
    }
}

TEST(Bogen, ZweiGegenlaeufigeBoegenErgebenDieGanzeEllipse) {
    // The arc the pole-zero plan may draw: lower half of (13, 20)-(43, 50), and its
    // complement; an even-sized box puts the centre between pixels.
    Rasterleinwand l;
    l.Arc(13, 20, 43, 50, 13, 35, 43, 35);
    const Pixelmenge unten = gesetzte_pixel(l);
    // The box holds 30 columns, 13 to 42, so the lowest point is the pair of columns 27 and 28 in
    // row 49.
    EXPECT_TRUE(unten.count({27, 49}) && unten.count({28, 49}));
    EXPECT_FALSE(unten.count({27, 20}));
    // Drawn onto the same canvas: start and end are exchanged, so the upper half is added, and the
    // two halves must join without a gap or an extra pixel. Reversing the box corners must not
    // reverse the direction of the arc.
    l.Arc(43, 50, 13, 20, 43, 35, 13, 35); // reversed corners
    EXPECT_EQ(gesetzte_pixel(l), ellipse_pixel(QRect(13, 20, 30, 30)));
}

// ---------------------------------------------------------------------------------------
// Polygon

TEST(Polygon, UmrandetAlleKantenUndFuelltNurMitVollemPinsel) {
    const Punkt quadrat[] = {{10, 10}, {16, 10}, {16, 15}, {10, 15}};
    Rasterleinwand l;
    // Only the four corners are given; the edge from the last point back to the first is drawn by
    // Polygon itself.
    l.Polygon(quadrat);
    // Unlike Rectangle, the outline runs through the points themselves.
    EXPECT_EQ(ausschnitt(l, 9, 9, 9, 8), (Bild{
                                             ".........",
                                             ".#######.",
                                             ".#.....#.",
                                             ".#.....#.",
                                             ".#.....#.",
                                             ".#.....#.",
                                             ".#######.",
                                             ".........",
                                         }));
    l.pinselart_setzen(Pinselart::voll);
    l.pinselfarbe_setzen(rot);
    l.Polygon(quadrat);
    // The inside between the outline at columns 10 and 16 and rows 10 and 15 is 5 x 4 pixels, and
    // none of them may differ from the brush colour.
    EXPECT_EQ(gesetzte_pixel(l, QRect(11, 11, 5, 4), rot).size(), 0u);
    EXPECT_EQ(l.position().x, 0) << "the pen position stays";
}

TEST(Polygon, FuellungTrifftDenUmrissLueckenlosGeradeUngeradeRegel) {
    Rasterleinwand l;
    l.pinselart_setzen(Pinselart::voll);
    l.pinselfarbe_setzen(rot);
    // Pen and brush share one colour, so any dot inside the triangle in the cutout is a real gap
    // between fill and outline.
    l.stiftfarbe_setzen(rot);
    // Right triangle with legs of 8: inside are the pixels with x + y < 8, on the slanted
    // edge (x + y = 8) lies the outline.
    const Punkt dreieck[] = {{0, 0}, {8, 0}, {0, 8}};
    l.Polygon(dreieck);
    EXPECT_EQ(ausschnitt(l, 0, 0, 10, 10), (Bild{
                                               "#########.",
                                               "########..",
                                               "#######...",
                                               "######....",
                                               "#####.....",
                                               "####......",
                                               "###.......",
                                               "##........",
                                               "#.........",
                                               "..........",
                                           }));

    // A steep edge crossing row 1 at x = 2 4/7: the outline takes x = 3 there, and the fill
    // starts right of it, never outside.
    Rasterleinwand steil;
    steil.pinselart_setzen(Pinselart::voll);
    steil.pinselfarbe_setzen(rot);
    const Punkt trapez[] = {{3, 0}, {10, 0}, {10, 7}, {0, 7}};
    steil.Polygon(trapez);
    EXPECT_EQ(ausschnitt(steil, 0, 1, 6, 1)[0], "...###");
    EXPECT_EQ(steil.farbe_bei(2, 1), weiss);
    EXPECT_EQ(steil.farbe_bei(3, 1), schwarz);
    EXPECT_EQ(steil.farbe_bei(4, 1), rot);

    // A pentagram: its tips are filled, the pentagon in the middle (covered twice) is not.
    Rasterleinwand stern;
    stern.pinselart_setzen(Pinselart::voll);
    stern.pinselfarbe_setzen(rot);
    // The points are listed so that the edges cross. By the even-odd rule a point is inside when a
    // ray from it meets an odd number of edges: to the right of (500, 200) there are two, near x =
    // 533 and x = 552, so it stays empty; to the right of (430, 180) there are three, so it is
    // filled.
    const Punkt spitzen[] = {{500, 100}, {559, 281}, {405, 169}, {595, 169}, {441, 281}};
    stern.Polygon(spitzen);
    EXPECT_EQ(stern.farbe_bei(500, 130), rot);
    EXPECT_EQ(stern.farbe_bei(430, 180), rot);
    EXPECT_EQ(stern.farbe_bei(500, 200), weiss);
    EXPECT_EQ(stern.farbe_bei(500, 300), weiss);
}

TEST(Polygon, FerneEckenWerdenGeschnitten) {
    Rasterleinwand l;
    l.pinselart_setzen(Pinselart::voll);
    l.pinselfarbe_setzen(rot);
    const Punkt riesig[] = {
        {INT_MIN, INT_MIN}, {INT_MAX, INT_MIN}, {INT_MAX, INT_MAX}, {INT_MIN, INT_MAX}};
    // All four edges lie outside the image, so what is visible must come from the fill alone.
    l.Polygon(riesig);
    EXPECT_TRUE(gesetzte_pixel(l, QRect(0, 0, 1024, 740), rot).empty());

    // A far triangle whose edge x = y crosses the image: filled below the diagonal.
    Rasterleinwand d;
    d.pinselart_setzen(Pinselart::voll);
    d.pinselfarbe_setzen(rot);
    d.stiftfarbe_setzen(rot);
    // The corner differences exceed the int range, yet the long edge has to pass through the image
    // exactly: (300, 300) lies on it, (301, 300) is already outside. The pen is red too, so the
    // pixel on the edge is red whether outline or fill sets it.
    const Punkt dreieck[] = {{INT_MIN, INT_MIN}, {INT_MAX, INT_MAX}, {INT_MIN, INT_MAX}};
    d.Polygon(dreieck);
    EXPECT_EQ(d.farbe_bei(0, 739), rot);
    EXPECT_EQ(d.farbe_bei(300, 300), rot);
    EXPECT_EQ(d.farbe_bei(301, 300), weiss);
    EXPECT_EQ(d.farbe_bei(1023, 0), weiss);
}

} // namespace
