// The impulse and step response charts: layout, scale, time axis for any n_zeit, samples
// the scale cannot place, both colour schemes.

#include "graphics/zeitdiagramme.h"

#include "analysis/zeitverhalten.h"
#include "diagramm_hilfen.h"
#include "graphics/rasterleinwand.h"
#include "model/zahltext.h"
#include "pixel_hilfen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <iterator>
#include <string>

using namespace taktomat;
using namespace taktomat::test;

namespace {

const QRect eia_flaeche(433, 0, 292, 340);
const QRect esa_flaeche(433, 339, 292, 339);

Zustand mit_differenzengleichung(Koeffizienten b, Koeffizienten a, bool hell = true) {
    Zustand z = zustand_im_schema(hell);
    z.b = b;
    z.a = a;
    zeitverhalten_berechnen(z);
    return z;
}

void beide_zeichnen(Leinwand& l, const Zustand& z) {
    zeichenflaeche_loeschen(l, z);
    eia_zeichnen(l, z);
    esa_zeichnen(l, z);
}

Pixelmenge stiel(int x, int y_von, int y_bis) {
    Pixelmenge m;
    for (int y = y_von; y <= y_bis; ++y) m.insert({x, y});
    return m;
}

TEST(Zeitdiagramme, EinsGibtEinenImpulsStielUndEinenSprungStielJeTakt) {
    const Zustand z = mit_differenzengleichung({1}, {1});
    Rasterleinwand l;
    beide_zeichnen(l, z);

    // The impulse: one stem from the zero line y0 = 309 up to the dot around (453, 50); the
    // stem covers the value axis, the dot's outline covers the stem's top.
    EXPECT_EQ(pixel_der_farbe(l, eia_flaeche, gruen), stiel(453, 52, 309));
    for (auto [x, y] : {std::pair{452, 49}, {454, 51}, {453, 50}, {456, 308}, {458, 310}})
        EXPECT_EQ(l.farbe_bei(x, y), schwarz) << "dot pixel " << x << "," << y;
    // Frame, time axis on the zero line from x = 450 with its arrow tip at 703, value axis
    // from 312 up to its arrow tip at 30.
    for (auto [x, y] : {std::pair{433, 100},
                        {724, 100},
                        {600, 0},
                        {600, 339},
                        {450, 309},
                        {600, 309},
                        {703, 309},
                        {699, 305},
                        {699, 313},
                        {453, 312},
                        {453, 30},
                        {449, 34},
                        {457, 34}})
        EXPECT_EQ(l.farbe_bei(x, y), schwarz) << x << "," << y;
    for (auto [x, y] : {std::pair{449, 309}, {704, 309}, {453, 313}, {453, 29}})
        EXPECT_EQ(l.farbe_bei(x, y), weiss) << x << "," << y;

    // The step: every sample is 1, so each of the 61 stems runs from y0 = 647 to the dot
    // around row 389; the tick at the last sample shows below the zero line.
    Pixelmenge stiele;
    for (int k = 0; k <= 60; ++k) stiele.merge(stiel(453 + 4 * k, 391, 647));
    EXPECT_EQ(pixel_der_farbe(l, esa_flaeche, gruen), stiele);
    EXPECT_EQ(l.farbe_bei(693, 651), schwarz);
    EXPECT_EQ(l.farbe_bei(693, 652), weiss);

    EXPECT_TRUE(text_steht_an(l, z, 453, 10, "g ( t )   EINHEITS- IMPULS- ANTWORT  ( E I A ) "));
    EXPECT_TRUE(text_steht_an(l, z, 453, 349, "h ( t )   EINHEITS- SPRUNG- ANTWORT  ( E S A ) "));
    EXPECT_TRUE(text_steht_an(l, z, 513, 30, "g max = 1.000000E+000"));
    EXPECT_TRUE(text_steht_an(l, z, 513, 319, "g min = 0.000000E+000"));
    EXPECT_TRUE(text_steht_an(l, z, 513, 369, "h max = 1.000000E+000"));
    EXPECT_TRUE(text_steht_an(l, z, 513, 657, "h min = 0.000000E+000"));
    EXPECT_TRUE(text_steht_an(l, z, 441, 302, "0"));
    EXPECT_TRUE(text_steht_an(l, z, 441, 640, "0"));
    EXPECT_TRUE(text_steht_an(l, z, 451, 652, "0"));
    EXPECT_TRUE(text_steht_an(l, z, 683, 652, "t=60\u00B7T s"));
}

struct Skalenfall {
    const char* name;
    Koeffizienten b;
    int y0;   // zero line of the impulse chart
    int y_g0; // row of g[0]
    const char* g_max;
    const char* g_min;
};

TEST(Zeitdiagramme, NulllinieFolgtDemBereichDerStetsNullEnthaelt) {
    const Skalenfall faelle[] = {
        {"only positive: min raised to 0", {1}, 309, 50, "1.000000E+000", "0.000000E+000"},
        {"only negative: max lowered to 0, stem hangs",
         {-1},
         50,
         309,
         "0.000000E+000",
         "-1.000000E+000"},
        // g = 1, -2: y0 = 309 + Round(2/3 * -259) = 136.
        {"both signs", {1, -2}, 136, 50, "1.000000E+000", "-2.000000E+000"},
    };
    for (const Skalenfall& f : faelle) {
        SCOPED_TRACE(f.name);
        const Zustand z = mit_differenzengleichung(f.b, {1});
        Rasterleinwand l;
        beide_zeichnen(l, z);
        EXPECT_EQ(l.farbe_bei(600, f.y0), schwarz);
        EXPECT_EQ(l.farbe_bei(453, (f.y0 + f.y_g0) / 2), gruen);
        EXPECT_EQ(l.farbe_bei(452, f.y_g0 - 1), schwarz);
        EXPECT_EQ(l.farbe_bei(454, f.y_g0 + 1), schwarz);
        EXPECT_TRUE(text_steht_an(l, z, 441, f.y0 - 7, "0"));
        EXPECT_TRUE(text_steht_an(l, z, 513, 30, std::string("g max = ") + f.g_max));
        EXPECT_TRUE(text_steht_an(l, z, 513, 319, std::string("g min = ") + f.g_min));
    }
}

struct Zeitachsenfall {
    int n_zeit;
    int dx; // 0: spread over 240 pixels
    int x_letzt;
};

// The combo box values give exactly 240 pixels; other values from a file keep the step
// Round(240 / n_zeit) when the axis gets no longer than that, and are spread otherwise.
TEST(Zeitdiagramme, ZeitachseBleibtFuerJedesNzeitImDiagramm) {
    const Zeitachsenfall faelle[] = {
        {120, 2, 693}, {60, 4, 693}, {10, 24, 693}, {1, 240, 693}, {7, 34, 691},
        {96, 2, 645},  {50, 0, 693}, {150, 0, 693}, {255, 0, 693}, {0, 0, 453},
    };
    for (const Zeitachsenfall& f : faelle) {
        SCOPED_TRACE(testing::Message() << "n_zeit " << f.n_zeit);
        EXPECT_EQ(zeitschritt(f.n_zeit), f.dx);
        Zustand z = mit_differenzengleichung({1}, {1});
        z.n_zeit = static_cast<std::uint8_t>(f.n_zeit);
        Rasterleinwand l;
        beide_zeichnen(l, z);
        // g[n_zeit] is 0 for n_zeit >= 1 (beyond 120 too): its dot sits on the zero line.
        const int y_letzt = f.n_zeit == 0 ? 50 : 309;
        EXPECT_EQ(l.farbe_bei(f.x_letzt - 1, y_letzt - 1), schwarz);
        EXPECT_EQ(l.farbe_bei(f.x_letzt + 10, 309), schwarz) << "arrow tip";
        EXPECT_EQ(l.farbe_bei(f.x_letzt + 11, 309), weiss);
        EXPECT_EQ(l.farbe_bei(f.x_letzt, 651), schwarz) << "tick";
        // With n_zeit = 0 the label shares its place with the "0" under sample 0.
        if (f.n_zeit > 0) {
            EXPECT_TRUE(text_steht_an(l, z, f.x_letzt - 10, 652, zeitachsen_text(f.n_zeit), 724));
        }
        // Nothing right of the arrow tip but the frame, above the ESA's bottom labels.
        EXPECT_TRUE(gesetzte_pixel(l, QRect(705, 1, 19, 337)).empty());
        EXPECT_TRUE(gesetzte_pixel(l, QRect(705, 340, 19, 300)).empty());
    }
    EXPECT_EQ(zeitachsen_text(120), "t=120\u00B7T s");
}

struct Zeitskalenfall {
    const char* name;
    std::vector<Real> werte; // s[0 ..]; the rest is 0
    bool flach;
    int y0;
    std::vector<std::pair<Real, int>> zeilen; // value, row
    const char* text_max;
    const char* text_min;
};

TEST(Zeitdiagramme, SkalaAusEndlichenWertenBeschriftungMitDenWahrenExtremen) {
    const Zeitskalenfall faelle[] = {
        {"all zero: zero line in the middle",
         {},
         true,
         179,
         {{0, 179}},
         "0.000000E+000",
         "0.000000E+000"},
        {"only NaN", std::vector<Real>(61, keine_zahl), true, 179, {{0, 179}}, "NAN", "NAN"},
        {"infinities beside finite values",
         {1, unendlich, keine_zahl, -2, -unendlich},
         false,
         136,
         {{1, 50}, {-2, 309}},
         "INF",
         "-INF"},
        {"infinities beside zeros", {unendlich, 0}, true, 179, {{0, 179}}, "INF", "0.000000E+000"},
        {"extremes whose difference overflows",
         {LDBL_MAX, -LDBL_MAX},
         false,
         179,
         {{LDBL_MAX, 50}, {-LDBL_MAX, 309}},
         "1.189731E+4932",
         "-1.189731E+4932"},
        {"the smallest subnormal",
         {LDBL_TRUE_MIN},
         false,
         309,
         {{LDBL_TRUE_MIN, 50}},
         "3.645200E-4951",
         "0.000000E+000"},
    };
    for (const Zeitskalenfall& f : faelle) {
        SCOPED_TRACE(f.name);
        Ergebnisreihe s{};
        std::copy(f.werte.begin(), f.werte.end(), s.begin());
        const Zeitskala skala = zeitskala_berechnen(s, 60, 309, 50);
        EXPECT_EQ(skala.flach, f.flach);
        EXPECT_EQ(skala.y0, f.y0);
        for (auto [v, zeile] : f.zeilen) EXPECT_EQ(skala.zeile(v), zeile) << text_e7(v);
        EXPECT_EQ(text_e7(skala.text_max), f.text_max);
        EXPECT_EQ(text_e7(skala.text_min), f.text_min);
    }
}

TEST(Zeitdiagramme, NichtEndlicheWerteOhneStielLauterNullenAufMittlererNulllinie) {
    Zustand z = zustand_im_schema(true);
    z.n_zeit = 10; // 24 pixels per period
    const Real g[] = {1, unendlich, keine_zahl, -2, -unendlich};
    std::copy(std::begin(g), std::end(g), z.g.begin());
    Rasterleinwand l;
    beide_zeichnen(l, z);
    EXPECT_EQ(l.farbe_bei(453, 100), gruen);
    EXPECT_EQ(l.farbe_bei(525, 200), gruen);
    for (int x : {477, 501, 549})
        EXPECT_TRUE(pixel_der_farbe(l, QRect(x - 1, 0, 3, 340), gruen).empty()) << x;
    EXPECT_EQ(l.farbe_bei(600, 136), schwarz);
    EXPECT_TRUE(text_steht_an(l, z, 513, 30, "g max = INF"));
    EXPECT_TRUE(text_steht_an(l, z, 513, 319, "g min = -INF"));

    // h is all 0 here: axes, labels and dots on a zero line in the middle (647 - 129 = 518).
    EXPECT_TRUE(pixel_der_farbe(l, esa_flaeche, gruen).empty());
    EXPECT_EQ(l.farbe_bei(600, 518), schwarz);
    EXPECT_EQ(l.farbe_bei(476, 517), schwarz); // dot of k = 1
    EXPECT_EQ(l.farbe_bei(453, 650), schwarz); // value axis
    EXPECT_TRUE(text_steht_an(l, z, 441, 511, "0"));
    EXPECT_TRUE(text_steht_an(l, z, 513, 369, "h max = 0.000000E+000"));
}

TEST(Zeitdiagramme, DunklesSchemaWeissAufSchwarzStieleGruen) {
    const Zustand z = mit_differenzengleichung({1}, {1}, false);
    Rasterleinwand l;
    beide_zeichnen(l, z);
    for (auto [x, y] :
         {std::pair{433, 100}, {600, 339}, {600, 309}, {453, 30}, {452, 49}, {693, 651}})
        EXPECT_EQ(l.farbe_bei(x, y), weiss) << x << "," << y;
    EXPECT_EQ(l.farbe_bei(600, 100), schwarz);
    EXPECT_EQ(l.farbe_bei(453, 100), gruen);
    EXPECT_EQ(l.farbe_bei(457, 500), gruen);
    EXPECT_TRUE(text_steht_an(l, z, 513, 30, "g max = 1.000000E+000"));
}

// Each chart clears its own area only, and leaves pen, brush and font as it found them.
TEST(Zeitdiagramme, LoeschtNurDieEigeneFlaecheUndStelltDieLeinwandWiederHer) {
    const Zustand z = mit_differenzengleichung({1}, {1});
    for (bool eia : {true, false}) {
        SCOPED_TRACE(eia ? "EIA" : "ESA");
        Rasterleinwand l;
        rot_vorbereiten(l);
        const Zeichenzustand vorher = l.zustand();
        (eia ? eia_zeichnen : esa_zeichnen)(l, z);
        const QRect innen = (eia ? eia_flaeche : esa_flaeche).adjusted(1, 1, -1, -1);
        EXPECT_EQ(l.farbe_bei(innen.left(), innen.top()), weiss);
        EXPECT_EQ(l.farbe_bei(innen.right(), innen.bottom()), weiss);
        for (auto [x, y] : {std::pair{432, 100}, {725, 100}, {432, 500}, {725, 500}})
            EXPECT_EQ(l.farbe_bei(x, y), rot) << x << "," << y;
        EXPECT_EQ(l.farbe_bei(600, eia ? 340 : 338), rot);
        const Zeichenzustand nachher = l.zustand();
        EXPECT_EQ(nachher.stiftfarbe, vorher.stiftfarbe);
        EXPECT_EQ(nachher.stiftbreite, vorher.stiftbreite);
        EXPECT_EQ(nachher.stiftart, vorher.stiftart);
        EXPECT_EQ(nachher.pinselart, vorher.pinselart);
        EXPECT_EQ(nachher.pinselfarbe, vorher.pinselfarbe);
        EXPECT_EQ(nachher.schriftfarbe, vorher.schriftfarbe);
    }
}

} // namespace
