// Lines: end pixel, rounding, wide and dotted pens, clipping of any coordinates.

#include "graphics/rasterleinwand.h"
#include "pixel_hilfen.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <cstdlib>
#include <random>

using namespace taktomat;
using namespace taktomat::test;

namespace {

using i64 = std::int64_t;

i64 abgerundet_geteilt(i64 a, i64 b) { // b > 0
    i64 q = a / b;
    if (a % b != 0 && a < 0) --q;
    return q;
}

// The line rule written out plainly: one pixel for each step along the longer axis, the
// other coordinate the exact one rounded to the nearest pixel with a tie going to the
// smaller coordinate, the end pixel left out; a pen of width w covers w / 2 pixels up/left
// and (w - 1) / 2 down/right of each; dotted: steps 0-2 on, 3-5 off, and so on.
Pixelmenge linie_nach_regel(i64 x0, i64 y0, i64 x1, i64 y1, int breite = 1,
                            bool gepunktet = false) {
    Pixelmenge m;
    const i64 dx = x1 - x0, dy = y1 - y0;
    const bool steil = std::llabs(dy) > std::llabs(dx);
    const i64 n = steil ? std::llabs(dy) : std::llabs(dx);
    const i64 lang = steil ? dy : dx, kurz = steil ? dx : dy;
    for (i64 k = 0; k < n; ++k) {
        if (gepunktet && k % 6 >= 3) continue;
        const i64 entlang = lang > 0 ? k : -k;
        // round(t) with ties down is -floor(1/2 - t); t = k * kurz / n.
        const i64 quer = -abgerundet_geteilt(n - 2 * k * kurz, 2 * n);
        const i64 x = x0 + (steil ? quer : entlang), y = y0 + (steil ? entlang : quer);
        for (i64 yy = y - breite / 2; yy <= y + (breite - 1) / 2; ++yy)
            for (i64 xx = x - breite / 2; xx <= x + (breite - 1) / 2; ++xx)
                if (xx >= 0 && xx < Leinwand::breite && yy >= 0 && yy < Leinwand::hoehe)
                    m.insert({static_cast<int>(xx), static_cast<int>(yy)});
    }
    return m;
}

struct Linie {
    int x0, y0, x1, y1;
};

Pixelmenge linie_gezeichnet(Rasterleinwand& l, Linie li) {
    l.MoveTo(li.x0, li.y0);
    l.LineTo(li.x1, li.y1);
    return gesetzte_pixel(l);
}

TEST(Linie, BeginntAmStartpixelUndLaesstDasEndpixelAus) {
    const Linie faelle[] = {
        {10, 10, 20, 10}, {20, 10, 10, 10}, {10, 10, 10, 20}, {10, 20, 10, 10},
        {10, 10, 20, 20}, {20, 20, 10, 10}, {10, 20, 20, 10}, {20, 10, 10, 20},
    };
    for (const Linie& li : faelle) {
        SCOPED_TRACE(testing::Message()
                     << li.x0 << "," << li.y0 << " -> " << li.x1 << "," << li.y1);
        Rasterleinwand l;
        const Pixelmenge m = linie_gezeichnet(l, li);
        EXPECT_EQ(m.size(), 10u);
        EXPECT_TRUE(m.count({li.x0, li.y0}));
        EXPECT_FALSE(m.count({li.x1, li.y1}));
        EXPECT_EQ(l.position().x, li.x1);
        EXPECT_EQ(l.position().y, li.y1);
    }
}

TEST(Linie, ZugAusLinienIstLueckenlosUndLaesstNurDasLetzteEndpixelAus) {
    Rasterleinwand l;
    l.MoveTo(10, 10);
    l.LineTo(20, 10);
    l.LineTo(20, 20);
    l.LineTo(10, 20);
    EXPECT_EQ(l.farbe_bei(20, 10), schwarz);
    EXPECT_EQ(l.farbe_bei(20, 20), schwarz);
    EXPECT_EQ(l.farbe_bei(10, 20), weiss);
    EXPECT_EQ(gesetzte_pixel(l).size(), 30u);
}

TEST(Linie, RundetAufDasNaechstePixelUndBeiGleichstandZumKleineren) {
    // Exact y = 0.3 k: 0, .3, .6, .9, 1.2, 1.5 (tie), 1.8, 2.1, 2.4, 2.7.
    const Pixelmenge flach = {{100, 100}, {101, 100}, {102, 101}, {103, 101}, {104, 101},
                              {105, 101}, {106, 102}, {107, 102}, {108, 102}, {109, 103}};
    Rasterleinwand l;
    EXPECT_EQ(linie_gezeichnet(l, {100, 100, 110, 103}), flach);

    // Backwards the tie at x = 105 still goes to the smaller y; only the ends change.
    Rasterleinwand r;
    Pixelmenge rueckwaerts = linie_gezeichnet(r, {110, 103, 100, 100});
    rueckwaerts.erase({110, 103});
    rueckwaerts.insert({100, 100});
    EXPECT_EQ(rueckwaerts, flach);

    // Steep: the same with x and y swapped.
    Pixelmenge steil;
    for (const auto& [x, y] : flach) steil.insert({y, x});
    Rasterleinwand s;
    EXPECT_EQ(linie_gezeichnet(s, {100, 100, 103, 110}), steil);
}

TEST(Linie, FolgtDerRegelInAllenRichtungenBreitenUndAmBildrand) {
    // Lines in every direction, many crossing one or two image edges.
    std::mt19937 zufall(20240611);
    std::uniform_int_distribution<int> x_vert(-300, 1330), y_vert(-300, 1040);
    Rasterleinwand l;
    for (int i = 0; i < 150; ++i) {
        const Linie li{x_vert(zufall), y_vert(zufall), x_vert(zufall), y_vert(zufall)};
        const int breite = 1 + i % 3;
        const bool gepunktet = i % 4 == 3;
        SCOPED_TRACE(testing::Message() << li.x0 << "," << li.y0 << " -> " << li.x1 << "," << li.y1
                                        << " Breite " << breite << (gepunktet ? " gepunktet" : ""));
        zeichenflaeche_loeschen(l, Zustand{});
        l.stiftbreite_setzen(breite);
        l.stiftart_setzen(gepunktet ? Stiftart::gepunktet : Stiftart::durchgezogen);
        ASSERT_EQ(linie_gezeichnet(l, li),
                  linie_nach_regel(li.x0, li.y0, li.x1, li.y1, breite, gepunktet));
    }
}

TEST(Linie, BreiterStiftLegtDasZusaetzlichePixelNachObenLinks) {
    struct Fall {
        int breite;
        Linie linie;
        QRect huelle;
    };
    const Fall faelle[] = {
        {1, {10, 50, 20, 50}, QRect(QPoint(10, 50), QPoint(19, 50))},
        {2, {10, 50, 20, 50}, QRect(QPoint(9, 49), QPoint(19, 50))},
        {3, {10, 50, 20, 50}, QRect(QPoint(9, 49), QPoint(20, 51))},
        {2, {50, 10, 50, 20}, QRect(QPoint(49, 9), QPoint(50, 19))},
        {3, {50, 10, 50, 20}, QRect(QPoint(49, 9), QPoint(51, 20))},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << "Breite " << f.breite);
        Rasterleinwand l;
        l.stiftbreite_setzen(f.breite);
        linie_gezeichnet(l, f.linie);
        EXPECT_EQ(huelle(l), f.huelle);
        EXPECT_EQ(static_cast<int>(gesetzte_pixel(l).size()), f.huelle.width() * f.huelle.height());
    }
}

TEST(Linie, GepunktetDreiAnDreiAusNeuBeiJederLinieMitDurchsichtigenLuecken) {
    Rasterleinwand l;
    l.stiftfarbe_setzen(rot);
    l.MoveTo(100, 100);
    l.LineTo(200, 100);
    l.stiftfarbe_setzen(schwarz);
    l.stiftart_setzen(Stiftart::gepunktet);
    l.MoveTo(100, 100);
    l.LineTo(120, 100);
    l.LineTo(120, 110);
    // The first line covers x = 100 .. 119; (120, 100) is the first pixel of the second.
    EXPECT_EQ(ausschnitt(l, 100, 100, 21, 1, rot)[0], "###...###...###...###");
    EXPECT_EQ(l.farbe_bei(103, 100), rot) << "gaps keep what was there";
    // The second line starts its pattern anew at its own first pixel.
    std::string senkrecht;
    for (int y = 100; y < 111; ++y) senkrecht += l.farbe_bei(120, y) == schwarz ? '#' : '.';
    EXPECT_EQ(senkrecht, "###...###..");
}

TEST(Linie, GepunktetZaehltVomStartpunktAuchAusserhalbDesBildes) {
    Rasterleinwand l;
    l.stiftart_setzen(Stiftart::gepunktet);
    l.MoveTo(-4, 5);
    l.LineTo(20, 5);
    // Steps -4 .. -2 on, -1 .. 1 off, 2 .. 4 on, 5 .. 7 off.
    EXPECT_EQ(ausschnitt(l, 0, 5, 9, 1)[0], "..###...#");
}

TEST(Linie, FernsteKoordinatenWerdenGeschnittenOhneUeberlauf) {
    struct Fall {
        Linie linie;
        std::size_t pixel; // how many land in the image
        std::pair<int, int> gesetzt;
    };
    const Fall faelle[] = {
        {{INT_MIN, 370, INT_MAX, 370}, 1024, {1023, 370}},
        {{INT_MAX, 370, INT_MIN, 370}, 1024, {0, 370}},
        {{5, INT_MAX, 5, INT_MIN}, 740, {5, 0}},
        {{INT_MIN, INT_MIN, INT_MAX, INT_MAX}, 740, {739, 739}},
        {{INT_MAX, INT_MAX, INT_MIN, INT_MIN}, 740, {0, 0}},
        {{INT_MIN + 740, INT_MAX, INT_MAX, INT_MIN + 740}, 740, {0, 739}}, // x + y = 739
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.linie.x0 << "," << f.linie.y0 << " -> " << f.linie.x1
                                        << "," << f.linie.y1);
        Rasterleinwand l;
        const Pixelmenge m = linie_gezeichnet(l, f.linie);
        EXPECT_EQ(m.size(), f.pixel);
        EXPECT_TRUE(m.count(f.gesetzt));
    }

    // Far away lines that miss the image, thin and wide, leave it untouched.
    const Linie daneben[] = {{INT_MIN, INT_MIN, INT_MAX, INT_MIN},
                             {INT_MIN, -2, INT_MAX, -2},
                             {-2, INT_MIN, -2, INT_MAX},
                             {1025, INT_MAX, 1025, INT_MIN},
                             {INT_MIN, INT_MAX - 2, INT_MAX - 2, INT_MIN}, // x + y = -3
                             {INT_MIN, 0, -2, INT_MAX},
                             {INT_MAX, INT_MAX - 1, INT_MIN, INT_MAX}};
    for (int breite : {1, 3}) {
        Rasterleinwand l;
        l.stiftbreite_setzen(breite);
        for (const Linie& li : daneben) linie_gezeichnet(l, li);
        EXPECT_TRUE(gesetzte_pixel(l).empty()) << "Breite " << breite;
    }
}

TEST(Linie, SteileFerneLinieTrifftDieselbenPixelWieDieRegel) {
    // Long lines from far outside: the clipped run must start exactly where the whole line
    // would have entered the image.
    const Linie faelle[] = {{-70000, -200000, 900, 700},
                            {2000000, 5, -1000000, 600},
                            {-3000, 900, 1500, -350},
                            {512, -123456, 300, 999999}};
    for (const Linie& li : faelle) {
        SCOPED_TRACE(testing::Message()
                     << li.x0 << "," << li.y0 << " -> " << li.x1 << "," << li.y1);
        Rasterleinwand l;
        EXPECT_EQ(linie_gezeichnet(l, li), linie_nach_regel(li.x0, li.y0, li.x1, li.y1));
    }
}

TEST(Farbe, ModellfarbeWirdBeimZeichnenInBildfarbeUmgesetzt) {
    Rasterleinwand l;
    l.stiftfarbe_setzen(0x563412); // blue 0x56, green 0x34, red 0x12
    l.MoveTo(0, 0);
    l.LineTo(1, 0);
    EXPECT_EQ(l.bild().pixel(0, 0), 0xFF123456u);
    EXPECT_EQ(l.farbe_bei(0, 0), 0x563412u);
}

} // namespace
