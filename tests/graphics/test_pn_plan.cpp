// The pole-zero plan: symbol shapes, where roots land, the out-of-range warning, the
// layout in both schemes, and the legend in the title's gaps.

#include "graphics/pn_plan.h"
#include "graphics/rasterleinwand.h"
#include "pixel_hilfen.h"

#include <gtest/gtest.h>

#include <limits>

using namespace taktomat;
using namespace taktomat::test;

namespace {

using Bild = std::vector<std::string>;

Zustand grundzustand(bool hell = true) {
    Zustand z;
    datensatz_ruecksetzen(z);
    z.hintergrund_hell = hell;
    z.farbe_vordergrund = hell ? schwarz : weiss;
    z.farbe_hintergrund = hell ? farbe_hintergrund_hell : farbe_hintergrund_dunkel;
    return z;
}

void plan_zeichnen(Leinwand& l, const Zustand& z) {
    zeichenflaeche_loeschen(l, z);
    pn_plan_zeichnen(l, z);
}

// The ink of a text drawn alone in the base font.
QRect text_huelle(int x, int y, const char* text) {
    Rasterleinwand l;
    l.TextOut(x, y, text);
    return huelle(l);
}

// Pixels in which two drawings differ, within the area.
QRect unterschied(const Rasterleinwand& a, const Rasterleinwand& b, QRect bereich) {
    QRect r;
    for (int y = bereich.top(); y <= bereich.bottom(); ++y)
        for (int x = bereich.left(); x <= bereich.right(); ++x)
            if (a.farbe_bei(x, y) != b.farbe_bei(x, y)) r |= QRect(x, y, 1, 1);
    return r;
}

TEST(PnSymbol, KreuzUndQuadratMitEckquadratenJeVielfachheit) {
    struct Fall {
        void (*symbol)(Leinwand&, int, int, int);
        int v;
        Bild bild;
    };
    const Fall faelle[] = {
        {kreuz_zeichnen,
         1,
         {".............", ".#.........#.", "..#.......#..", "...#.....#...", "....#...#....",
          ".....#.#.....", "......#......", ".....#.#.....", "....#...#....", "...#.....#...",
          "..#.......#..", ".#.........#.", "............."}},
        // Upper-left, upper-right, lower-right: the lower-left comes only with 5.
        {kreuz_zeichnen,
         4,
         {"###.......###", "###.......###", "###.......###", "...#.....#...", "....#...#....",
          ".....#.#.....", "......#......", ".....#.#.....", "....#...#....", "...#.....#...",
          "..#.......###", ".#........###", "..........###"}},
        {quadrat_zeichnen,
         1,
         {".............", ".............", "..#########..", "..#.......#..", "..#.......#..",
          "..#.......#..", "..#.......#..", "..#.......#..", "..#.......#..", "..#.......#..",
          "..#########..", ".............", "............."}},
        {quadrat_zeichnen,
         5,
         {".............", ".###.....###.", ".###########.", ".###.....###.", "..#.......#..",
          "..#.......#..", "..#.......#..", "..#.......#..", "..#.......#..", ".###.....###.",
          ".###########.", ".###.....###.", "............."}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message()
                     << (f.symbol == kreuz_zeichnen ? "Kreuz " : "Quadrat ") << f.v);
        Rasterleinwand l;
        f.symbol(l, 50, 40, f.v);
        EXPECT_EQ(ausschnitt(l, 44, 34, 13, 13), f.bild);
        EXPECT_EQ(huelle(l), huelle(l, QRect(44, 34, 13, 13)));
    }
}

TEST(PnPlan, WurzelnLandenAufIhremPixelUndNurDort) {
    struct Fall {
        const char* name;
        void (*setzen)(Zustand&);
        std::vector<QRect> symbole; // hull of each symbol, or of its multiplicity's number
    };
    const Fall faelle[] = {
        {"doppelter reeller Pol bei 0.5",
         [](Zustand& z) {
             z.zp_re[1] = 0.5L;
             z.vp[1] = 2;
         },
         {QRect(331, 163, 12, 12), text_huelle(345, 153, "2")}},
        {"Nullstellenpaar 0.5 +- j0.5 in Eintrag 3",
         [](Zustand& z) {
             z.zo_re[3] = 0.5L;
             z.zo_im[3] = 0.5L;
             z.vo[3] = 1;
         },
         {QRect(333, 115, 9, 9), QRect(333, 215, 9, 9)}},
        {"Pol genau auf dem Rand -1.2 - j1.2",
         [](Zustand& z) {
             z.zp_re[6] = -1.2L;
             z.zp_im[6] = -1.2L;
             z.vp[6] = 1;
         },
         {QRect(162, 44, 11, 11), QRect(162, 284, 11, 11)}},
        {"Eintrag mit Koordinaten, aber Vielfachheit 0",
         [](Zustand& z) {
             z.zo_re[1] = 0.3L;
             z.zo_im[1] = 5;
         },
         {}},
    };
    Rasterleinwand leer;
    plan_zeichnen(leer, grundzustand());
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Zustand z = grundzustand();
        f.setzen(z);
        Rasterleinwand l;
        plan_zeichnen(l, z);
        QRect alle;
        for (const QRect& s : f.symbole) {
            EXPECT_EQ(unterschied(leer, l, s.adjusted(-2, -2, 2, 2)), s);
            alle |= s;
        }
        EXPECT_EQ(unterschied(leer, l, QRect(0, 0, 1024, 740)), alle);
    }
}

TEST(PnPlan, WarnungFuerWurzelnAusserhalbDesGezeigtenQuadrats) {
    const Real nan = std::numeric_limits<Real>::quiet_NaN();
    const Real inf = std::numeric_limits<Real>::infinity();
    struct Fall {
        Real re, im;
        bool pol;
        int v;
        bool ausserhalb;
    };
    const Fall faelle[] = {
        {1.25L, 0, true, 1, true},        {1.2L, 0, true, 1, false},
        {0, -1.3L, false, 1, true},       {5, 5, false, 0, false},
        {nan, 0, true, 1, true},          {0, inf, false, 2, true},
        {-1E300L, 1E300L, true, 1, true}, {-1.2L, 1.2L, false, 5, false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.re << " " << f.im << (f.pol ? " Pol" : " Null"));
        Zustand z = grundzustand();
        (f.pol ? z.zp_re : z.zo_re)[4] = f.re;
        (f.pol ? z.zp_im : z.zo_im)[4] = f.im;
        (f.pol ? z.vp : z.vo)[4] = static_cast<std::uint8_t>(f.v);
        EXPECT_EQ(wurzel_ausserhalb(z), f.ausserhalb);

        Rasterleinwand l;
        plan_zeichnen(l, z);
        const Pixelmenge rote = pixel_der_farbe(l, QRect(142, 300, 292, 40), rot);
        EXPECT_EQ(rote.empty(), !f.ausserhalb);
        if (f.ausserhalb) {
            EXPECT_EQ(l.farbe_bei(162, 314), rot);
            EXPECT_EQ(l.farbe_bei(412, 333), rot);
            EXPECT_FALSE(pixel_der_farbe(l, QRect(192, 317, 200, 14), rot).empty());
        }
        // Nothing lands outside the plan's frame.
        EXPECT_TRUE(gesetzte_pixel(l, QRect(434, 0, 590, 740)).empty());
        EXPECT_TRUE(gesetzte_pixel(l, QRect(0, 340, 1024, 400)).empty());
    }

    // The roots inside are drawn beside the warning; the one outside is not.
    Zustand z = grundzustand();
    z.zp_re[1] = 1.25L;
    z.vp[1] = 1;
    z.zp_re[2] = 0.5L;
    z.vp[2] = 1;
    Rasterleinwand l;
    plan_zeichnen(l, z);
    EXPECT_EQ(l.farbe_bei(332, 164), schwarz);
    EXPECT_EQ(l.farbe_bei(342, 174), schwarz);
    EXPECT_EQ(l.farbe_bei(407, 164), weiss); // the upper corners of a cross at x = 412
    EXPECT_EQ(l.farbe_bei(417, 164), weiss);
}

TEST(PnPlan, SymboleUeberstehenUnendlicheUndRiesigeWerte) {
    // Far-away points stay far away: nothing wraps round into the picture.
    const Real inf = std::numeric_limits<Real>::infinity();
    Rasterleinwand l;
    for (const Real w : {inf, -inf, 1E300L, -1E4000L}) {
        pol_markieren(l, 5, 2, w, w);
        nullstelle_markieren(l, 5, 2, -w, 0.5L);
        nullstelle_markieren(l, 5, 1, 0.5L, w);
    }
    EXPECT_TRUE(gesetzte_pixel(l).empty());
    // A NaN lands somewhere, but harmlessly.
    const Real nan = std::numeric_limits<Real>::quiet_NaN();
    pol_markieren(l, 5, 2, nan, nan);
    nullstelle_markieren(l, 5, 2, nan, 0.5L);
}

TEST(PnPlan, AufbauInBeidenFarbschemen) {
    for (const bool hell : {true, false}) {
        SCOPED_TRACE(hell ? "hell" : "dunkel");
        const Zustand z = grundzustand(hell);
        const Farbe vorn = z.farbe_vordergrund, fenster = fensterfarbe(z);
        Rasterleinwand l;
        plan_zeichnen(l, z);

        // Frame, disc fill inside and window colour outside the circle, whose edge crosses
        // the row y = 120 at about x = 200.
        EXPECT_EQ(l.farbe_bei(142, 0), vorn);
        EXPECT_EQ(l.farbe_bei(433, 339), vorn);
        EXPECT_EQ(l.farbe_bei(434, 100), fenster);
        EXPECT_EQ(l.farbe_bei(277, 159), z.farbe_hintergrund);
        EXPECT_EQ(l.farbe_bei(205, 120), z.farbe_hintergrund);
        EXPECT_EQ(l.farbe_bei(195, 120), fenster);
        EXPECT_FALSE(pixel_der_farbe(l, QRect(197, 120, 6, 1), vorn).empty());

        // Axes with arrow heads, and the dotted grid: 3 on, 3 off.
        for (const Punkt p : {Punkt{157, 169}, Punkt{418, 169}, Punkt{414, 173}, Punkt{414, 165},
                              Punkt{287, 35}, Punkt{287, 293}, Punkt{291, 39}, Punkt{283, 39},
                              Punkt{167, 45}, Punkt{167, 47}, Punkt{157, 289}, Punkt{417, 289}})
            EXPECT_EQ(l.farbe_bei(p.x, p.y), vorn) << p.x << "," << p.y;
        for (const Punkt p : {Punkt{419, 169}, Punkt{287, 294}, Punkt{287, 34}, Punkt{167, 48},
                              Punkt{156, 289}, Punkt{418, 289}})
            EXPECT_EQ(l.farbe_bei(p.x, p.y), fenster) << p.x << "," << p.y;

        // Texts: title, z in its circle, axis names, unit labels and the constant line; no
        // degree text, no warning.
        const QRect texte[] = {{172, 10, 240, 14}, {393, 174, 12, 14}, {297, 30, 30, 14},
                               {394, 157, 12, 12}, {174, 157, 12, 12}, {192, 299, 200, 14}};
        for (const QRect& r : texte)
            EXPECT_FALSE(gesetzte_pixel(l, r, fenster).empty()) << r.x() << "," << r.y();
        EXPECT_EQ(l.farbe_bei(408, 38), vorn); // circle around the z
        EXPECT_TRUE(gesetzte_pixel(l, QRect(148, 30, 18, 16), fenster).empty());
        EXPECT_TRUE(pixel_der_farbe(l, QRect(142, 300, 292, 40), rot).empty());

        EXPECT_EQ(l.stiftfarbe(), vorn);
        EXPECT_EQ(l.stiftart(), Stiftart::durchgezogen);
        EXPECT_EQ(l.pinselart(), Pinselart::leer);
        EXPECT_EQ(l.schriftfarbe(), vorn);
    }
}

TEST(PnPlan, GradunterschiedZeigtAnzahlUndSymbolImUnendlichen) {
    Zustand z = grundzustand();
    EXPECT_EQ(gradunterschied_text(z), "");
    EXPECT_EQ(konstante_text(z), "Konstante Q = Qz / Qn = 1.000000E+000");
    z.Qz = -1;
    z.Qn = 4;
    EXPECT_EQ(konstante_text(z), "Konstante Q = Qz / Qn = -2.500000E-001");

    // G(z) = 1/(z - 0.5): one zero at infinity; two more zeros than poles: a pole there.
    z = grundzustand();
    z.zp_re[1] = 0.5L;
    z.vp[1] = 1;
    z.Nn = 1;
    EXPECT_EQ(gradunterschied_text(z), "1- fach");
    Rasterleinwand null;
    plan_zeichnen(null, z);
    EXPECT_EQ(null.farbe_bei(337, 169), schwarz);
    z = grundzustand();
    z.Nz = 2;
    EXPECT_EQ(gradunterschied_text(z), "2- fach");
    Rasterleinwand pol;
    plan_zeichnen(pol, z);

    // The text stands whole, and the symbol beside it touches no column of it.
    struct Fall {
        const Rasterleinwand& l;
        const char* text;
        int breite; // of the symbol: 9 for a square, 11 for a cross
    };
    for (const Fall& f : {Fall{null, "1- fach", 9}, Fall{pol, "2- fach", 11}}) {
        SCOPED_TRACE(f.text);
        Rasterleinwand text;
        text.TextOut(150, 32, f.text);
        const QRect zeilen(143, 28, 140, 17);
        QRect symbol;
        for (const auto& [x, y] : gesetzte_pixel(text, zeilen))
            EXPECT_EQ(f.l.farbe_bei(x, y), schwarz) << x << "," << y;
        for (const auto& [x, y] : gesetzte_pixel(f.l, zeilen))
            if (text.farbe_bei(x, y) == weiss) symbol |= QRect(x, y, 1, 1);
        EXPECT_EQ(symbol.width(), f.breite);
        EXPECT_EQ(symbol.center().y(), 39);
        EXPECT_GT(symbol.left(), huelle(text).right() + 1);
    }

    // The plan keeps to its own view: nothing lands in the coefficient column.
    EXPECT_TRUE(gesetzte_pixel(null, QRect(0, 0, 142, 740)).empty());
    EXPECT_TRUE(gesetzte_pixel(pol, QRect(0, 0, 142, 740)).empty());
}

// A root of multiplicity 2 or more carries the number beside each of its symbols, clear of
// the symbol and its corner squares; a simple root and the legend carry none.
TEST(PnPlan, VielfachheitStehtAlsZahlNebenDemSymbol) {
    struct Fall {
        const char* name;
        bool pol;
        Real re, im;
        int v;
        std::vector<Punkt> symbole;
        // The symbols whose number stands at their upper left, off a label ("+1", "+j 1").
        std::vector<bool> links = {};
    };
    const Fall faelle[] = {
        {"einfacher Pol", true, 0.5L, 0, 1, {{337, 169}}},
        {"doppelte Nullstelle bei 0", false, 0, 0, 2, {{287, 169}}},
        {"dreifaches Polpaar", true, 0.5L, 0.5L, 3, {{337, 119}, {337, 219}}},
        {"fuenffache Nullstelle am Rand", false, -1.2L, -1.2L, 5, {{167, 289}, {167, 49}}},
        {"doppelte Nullstelle bei 1", false, 1, 0, 2, {{387, 169}}, {true}},
        {"doppeltes Nullstellenpaar bei +-j",
         false,
         0,
         1,
         2,
         {{287, 69}, {287, 269}},
         {true, false}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Zustand z = grundzustand();
        (f.pol ? z.zp_re : z.zo_re)[2] = f.re;
        (f.pol ? z.zp_im : z.zo_im)[2] = f.im;
        (f.pol ? z.vp : z.vo)[2] = static_cast<std::uint8_t>(f.v);
        Rasterleinwand l, einfach;
        plan_zeichnen(l, z);
        (f.pol ? z.vp : z.vo)[2] = 1;
        plan_zeichnen(einfach, z);
        // What the multiplicity adds outside the symbols' boxes is the number alone.
        Pixelmenge zusatz;
        for (const auto& [x, y] : gesetzte_pixel(l, QRect(142, 0, 292, 340), fensterfarbe(z)))
            if (l.farbe_bei(x, y) != einfach.farbe_bei(x, y)) {
                bool im_symbol = false;
                for (const Punkt s : f.symbole)
                    im_symbol |= std::abs(x - s.x) <= 6 && std::abs(y - s.y) <= 6;
                if (!im_symbol) zusatz.insert({x, y});
            }
        if (f.v < 2) {
            EXPECT_TRUE(zusatz.empty());
            continue;
        }
        Pixelmenge zahlen;
        for (std::size_t k = 0; k < f.symbole.size(); ++k) {
            const Punkt s = f.symbole[k];
            const bool links = k < f.links.size() && f.links[k];
            Rasterleinwand zahl;
            const std::string text = std::to_string(f.v);
            zahl.TextOut(links ? s.x - 8 - zahl.textbreite(text) : s.x + 8, s.y - 16, text);
            const Pixelmenge tinte = gesetzte_pixel(zahl);
            // The whole number in the foreground, beside the symbol with a gap.
            for (const auto& [x, y] : tinte) {
                EXPECT_EQ(l.farbe_bei(x, y), schwarz) << x << "," << y;
                if (links)
                    EXPECT_LT(x, s.x - 5);
                else
                    EXPECT_GT(x, s.x + 6);
            }
            zahlen.insert(tinte.begin(), tinte.end());
        }
        EXPECT_FALSE(zusatz.empty());
        for (const auto& p : zusatz) EXPECT_TRUE(zahlen.count(p)) << p.first << "," << p.second;
    }
}

TEST(PnPlan, LegendensymboleStehenInDenLueckenDesTitels) {
    // The title alone, drawn as the plan draws it, and the whole plan: what the plan adds in
    // the title's rows are the two symbols, and no column of them touches a letter.
    Rasterleinwand titel;
    titel.TextOut(172, 10, "PLAN DER POL (     ) - UND NULLSTELLEN (     )");
    Rasterleinwand plan;
    plan_zeichnen(plan, grundzustand());

    const QRect zeilen(172, 8, 250, 18);
    std::vector<int> spalten;
    for (int x = zeilen.left(); x <= zeilen.right(); ++x)
        for (int y = zeilen.top(); y <= zeilen.bottom(); ++y)
            if (plan.farbe_bei(x, y) != titel.farbe_bei(x, y)) {
                spalten.push_back(x);
                break;
            }
    ASSERT_FALSE(spalten.empty());
    for (const int x : spalten)
        EXPECT_TRUE(gesetzte_pixel(titel, QRect(x, zeilen.top(), 1, zeilen.height())).empty())
            << "Spalte " << x;

    // Two groups of columns: the cross (11 wide) and the square (9 wide).
    std::vector<std::pair<int, int>> gruppen;
    for (const int x : spalten) {
        if (gruppen.empty() || x != gruppen.back().second + 1)
            gruppen.push_back({x, x});
        else
            gruppen.back().second = x;
    }
    ASSERT_EQ(gruppen.size(), 2u);
    EXPECT_EQ(gruppen[0].second - gruppen[0].first + 1, 11);
    EXPECT_EQ(gruppen[1].second - gruppen[1].first + 1, 9);
    EXPECT_EQ(plan.farbe_bei(gruppen[0].first, 12), schwarz);
    EXPECT_EQ(plan.farbe_bei(gruppen[1].first, 13), schwarz);
}

} // namespace
