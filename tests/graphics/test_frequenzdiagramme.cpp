// The magnitude and phase charts: layout in linear and dB mode, the limited dB values, the grid
// for each fmax_fs, values the scale cannot place, both colour schemes.

#include "graphics/frequenzdiagramme.h"

#include "analysis/ergebnisse.h"
#include "diagramm_hilfen.h"
#include "graphics/rasterleinwand.h"
#include "pixel_hilfen.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace taktomat;
using namespace taktomat::test;

namespace {

const QRect betrag_flaeche(724, 0, 292, 340);
const QRect phase_flaeche(724, 339, 292, 339);

Zustand mit_summenform(Koeffizienten c, Koeffizienten d, int Nz, int Nn, bool hell = true) {
    Zustand z = zustand_im_schema(hell);
    z.c = c;
    z.d = d;
    z.Nz = static_cast<std::uint8_t>(Nz);
    z.Nn = static_cast<std::uint8_t>(Nn);
    ergebnisse_berechnen(z);
    return z;
}

void beide_zeichnen(Leinwand& l, const Zustand& z) {
    zeichenflaeche_loeschen(l, z);
    betrag_zeichnen(l, z);
    phase_zeichnen(l, z);
}

// A chart's title with "für z = e" after it, and right of the "e" its exponent jΩ, raised:
// it reaches above the capitals and stays clear of the baseline, where a "j" written on the
// line would hang below it.
testing::AssertionResult titel_steht_an(const Rasterleinwand& l, const Zustand& z, int x, int y,
                                        const std::string& titel) {
    const std::string text = titel + "  f\u00FCr z = e";
    if (testing::AssertionResult r = text_steht_an(l, z, x, y, text); !r) return r;
    Rasterleinwand vorlage;
    vorlage.TextOut(x, y, text);
    const QRect kopf = huelle(vorlage);
    const int grundlinie = y + vorlage.schrift().oberlaenge;
    const QRect hoch =
        huelle(l, QRect(kopf.right() + 1, y - 4, 30, kopf.bottom() - y + 6), fensterfarbe(z));
    if (!hoch.isEmpty() && hoch.top() <= kopf.top() && hoch.bottom() < grundlinie - 1 &&
        hoch.width() >= 8)
        return testing::AssertionSuccess();
    return testing::AssertionFailure()
           << "exponent at " << hoch.x() << "," << hoch.y() << " " << hoch.width() << "x"
           << hoch.height() << ", baseline " << grundlinie << ", title from " << kopf.top();
}

// The pixels a pen of width 3 covers along the row y from x_von to x_bis.
Pixelmenge dicke_zeile(int x_von, int x_bis, int y) {
    Pixelmenge m;
    for (int x = x_von; x <= x_bis; ++x)
        for (int v = y - 1; v <= y + 1; ++v) m.insert({x, v});
    return m;
}

void schwarz_an(const Rasterleinwand& l, std::initializer_list<std::pair<int, int>> punkte) {
    for (auto [x, y] : punkte) EXPECT_EQ(l.farbe_bei(x, y), schwarz) << x << "," << y;
}
void weiss_an(const Rasterleinwand& l, std::initializer_list<std::pair<int, int>> punkte) {
    for (auto [x, y] : punkte) EXPECT_EQ(l.farbe_bei(x, y), weiss) << x << "," << y;
}

TEST(Frequenzdiagramme, EinsLinearKurvenAufOberkanteUndNullGrad) {
    Zustand z = mit_summenform({1}, {1}, 0, 0);
    Rasterleinwand l;
    beide_zeichnen(l, z);

    // Points 0 .. 400 lie at x = 771 .. 972; the last pixel is left out, the pen is 3 wide.
    EXPECT_EQ(pixel_der_farbe(l, betrag_flaeche, gruen), dicke_zeile(770, 972, 50));
    EXPECT_EQ(pixel_der_farbe(l, phase_flaeche, gruen), dicke_zeile(761, 963, 516));

    // Magnitude: frame, axes with arrow heads, the top line from 766, the dotted levels
    // 0.1 .. 0.9 (on at 768 .. 770, off at 771 .. 773, where the value axis is) and the
    // dotted verticals every 50 pixels.
    schwarz_an(l, {{724, 100},
                   {1015, 100},
                   {900, 0},
                   {900, 339},
                   {768, 304},
                   {981, 304},
                   {977, 308},
                   {977, 300},
                   {771, 309},
                   {771, 30},
                   {767, 34},
                   {775, 34},
                   {766, 50},
                   {821, 306},
                   {971, 300}});
    weiss_an(l, {{771, 310}, {771, 29}, {765, 50}, {767, 304}, {982, 304}, {821, 303}});
    for (int y : {279, 253, 228, 202, 177, 152, 126, 101, 75}) {
        EXPECT_EQ(l.farbe_bei(770, y), schwarz) << y;
        EXPECT_EQ(l.farbe_bei(772, y), weiss) << y;
        EXPECT_EQ(l.farbe_bei(774, y), schwarz) << y;
    }
    EXPECT_TRUE(titel_steht_an(l, z, 753, 10, "| G | / | G max |  [ lin. ]"));
    EXPECT_TRUE(text_steht_an(l, z, 803, 25, "Max { | G | } = 1.000000E+000"));
    EXPECT_TRUE(text_steht_an(l, z, 985, 297, "f / f s"));
    EXPECT_TRUE(text_steht_an(l, z, 961, 311, "2.00"));
    EXPECT_TRUE(text_steht_an(l, z, 769, 312, "0"));
    EXPECT_TRUE(text_steht_an(l, z, 750, 170, "0.5"));
    EXPECT_TRUE(text_steht_an(l, z, 750, 43, "1.0"));

    // Phase: frame, axes, the dotted levels every 45 degrees.
    schwarz_an(l, {{724, 500},
                   {1015, 500},
                   {900, 677},
                   {762, 647},
                   {762, 369},
                   {758, 373},
                   {759, 516},
                   {972, 516},
                   {968, 520},
                   {765, 421},
                   {765, 610}});
    weiss_an(l, {{762, 648}, {762, 368}, {758, 516}, {763, 421}});
    EXPECT_TRUE(titel_steht_an(l, z, 744, 349, "PHI  =  WINKEL { G }"));
    EXPECT_TRUE(text_steht_an(l, z, 976, 509, "f / f s"));
    EXPECT_TRUE(text_steht_an(l, z, 728, 382, " 180\u00B0"));
    EXPECT_TRUE(text_steht_an(l, z, 728, 509, "   0\u00B0"));
    EXPECT_TRUE(text_steht_an(l, z, 728, 635, "-180\u00B0"));
}

TEST(Frequenzdiagramme, NegativeKonstantePhaseAufMinus180) {
    Zustand z = mit_summenform({-1}, {1}, 0, 0);
    Rasterleinwand l;
    beide_zeichnen(l, z);
    EXPECT_EQ(pixel_der_farbe(l, phase_flaeche, gruen), dicke_zeile(761, 963, 642));
}

// The zero at z = -1 takes |G| to the floor at f/fs = 0.5 and 1.5, far more than 100 dB
// below the maximum of about +6 dB.
TEST(Frequenzdiagramme, DbModusZeigtDieAngehobenenWerte) {
    Zustand z = mit_summenform({1, 1}, {0, 1}, 1, 1);
    const Ergebnisreihe berechnet = z.fg_db;
    Real dmax = berechnet[0];
    for (int i = 0; i <= n_freq; ++i) dmax = std::max(dmax, berechnet[i]);
    ASSERT_LT(berechnet[100] - dmax, db_min);
    ASSERT_GT(dmax, 6);
    for (int i = 0; i <= n_freq; ++i) {
        const bool tief = berechnet[i] - dmax < db_min;
        EXPECT_EQ(z.fg_db_begrenzt[i], tief ? dmax + db_min : berechnet[i]) << i;
    }

    z.fg_linear = false;
    Rasterleinwand l;
    beide_zeichnen(l, z);
    EXPECT_EQ(z.fg_db, berechnet) << "the chart draws from the results and changes none";
    // Point 100 lies at x = 821: the curve dips to the bottom line and not below it.
    EXPECT_EQ(l.farbe_bei(821, 250), gruen);
    EXPECT_EQ(l.farbe_bei(821, 305), gruen);
    EXPECT_NE(l.farbe_bei(821, 306), gruen);
    EXPECT_EQ(l.farbe_bei(871, 50), gruen);

    // The dB levels replace the linear ones.
    for (int y : {253, 202, 152, 101}) {
        EXPECT_EQ(l.farbe_bei(774, y), schwarz) << y;
        EXPECT_EQ(l.farbe_bei(772, y), weiss) << y;
    }
    EXPECT_EQ(l.farbe_bei(774, 279), weiss);
    EXPECT_TRUE(titel_steht_an(l, z, 753, 10, "| G | / | G max |  [ log. ]"));
    EXPECT_TRUE(text_steht_an(l, z, 743, 43, "0 dB"));
    EXPECT_TRUE(text_steht_an(l, z, 732, 297, "-100dB"));
    EXPECT_TRUE(text_steht_an(l, z, 732, 94, "-20dB"));
}

struct Gitterfall {
    Real fmax_fs;
    int linien;
    const char* text;
};

TEST(Frequenzdiagramme, GitterZehntelNurBeiHalberAbtastfrequenz) {
    const Gitterfall faelle[] = {{0.5L, 10, "0.50"},  {2, 4, "2.00"}, {0.25L, 4, "0.25"},
                                 {0.1L, 4, "0.10"},   {0, 4, "0.00"}, {-1, 4, "-1.00"},
                                 {1E300L, 4, nullptr}};
    for (const Gitterfall& f : faelle) {
        SCOPED_TRACE(testing::Message() << "fmax_fs " << static_cast<double>(f.fmax_fs));
        Zustand z = zustand_im_schema(true);
        z.fmax_fs = f.fmax_fs;
        ergebnisse_berechnen(z);
        Rasterleinwand l;
        beide_zeichnen(l, z);
        // Rows where only the verticals are dotted-on, between the axes' ends.
        EXPECT_EQ(static_cast<int>(pixel_der_farbe(l, QRect(772, 300, 204, 1), schwarz).size()),
                  f.linien);
        EXPECT_EQ(static_cast<int>(pixel_der_farbe(l, QRect(763, 644, 204, 1), schwarz).size()),
                  f.linien);
        const int schritt = 200 / f.linien;
        EXPECT_EQ(l.farbe_bei(771 + schritt, 300), schwarz);
        EXPECT_EQ(l.farbe_bei(762 + schritt, 644), schwarz);
        if (f.text != nullptr) {
            EXPECT_EQ(fmax_text(f.fmax_fs), f.text);
            EXPECT_TRUE(text_steht_an(l, z, 961, 311, f.text));
        }
    }
}

TEST(Frequenzdiagramme, NichtEndlicheWerteUnterbrechenDieKurven) {
    Zustand z = zustand_im_schema(true);
    z.fg_betrag.fill(1);
    z.fg_db.fill(0);
    z.fg_phi.fill(0);
    // A point beside a pole takes no part: neither in the maximum nor in the raising.
    z.fg_betrag[0] = 1E6;
    z.fg_db[0] = 50;
    z.fg_art[0] = Frequenzpunkt::verschoben;
    for (int i = 150; i <= 250; ++i) {
        z.fg_betrag[i] = i % 2 ? unendlich : keine_zahl;
        z.fg_db[i] = i % 2 ? unendlich : keine_zahl;
        z.fg_phi[i] = keine_zahl;
    }
    z.fg_db[10] = -unendlich;
    z.fg_db_begrenzt = db_begrenzen(z.fg_db, z.fg_art);

    for (bool linear : {true, false}) {
        SCOPED_TRACE(linear ? "linear" : "dB");
        z.fg_linear = linear;
        Rasterleinwand l;
        beide_zeichnen(l, z);
        // The finite points keep their scale: 1 and 0 dB on the top line. Points 150 .. 250 lie
        // at x = 846 .. 897 in the magnitude chart and 9 pixels further left in the phase chart.
        EXPECT_EQ(l.farbe_bei(800, 50), gruen);
        EXPECT_EQ(l.farbe_bei(940, 50), gruen);
        EXPECT_TRUE(pixel_der_farbe(l, QRect(850, 0, 40, 340), gruen).empty());
        EXPECT_EQ(l.farbe_bei(800, 516), gruen);
        EXPECT_TRUE(pixel_der_farbe(l, QRect(840, 340, 40, 338), gruen).empty());
        EXPECT_TRUE(text_steht_an(l, z, 803, 25, "Max { | G | } = INF"));
    }
    EXPECT_EQ(z.fg_db_begrenzt[10], db_min) << "-INF is raised like any deep value";
    EXPECT_EQ(z.fg_db_begrenzt[0], 50);
    EXPECT_TRUE(std::isinf(z.fg_db_begrenzt[151]));
    EXPECT_TRUE(std::isnan(z.fg_db_begrenzt[150]));
}

// A magnitude beyond the end of the real range at every point: the charts stay drawn without
// a magnitude curve, in both modes.
TEST(Frequenzdiagramme, RiesigerKoeffizientOhneBetragskurve) {
    for (bool linear : {true, false}) {
        SCOPED_TRACE(linear ? "linear" : "dB");
        Zustand z = mit_summenform({1E4931L}, {1E-4L}, 0, 0);
        ASSERT_TRUE(std::isinf(z.fg_betrag[1]));
        z.fg_linear = linear;
        Rasterleinwand l;
        beide_zeichnen(l, z);
        EXPECT_TRUE(pixel_der_farbe(l, betrag_flaeche, gruen).empty());
        EXPECT_EQ(l.farbe_bei(771, 30), schwarz);
        EXPECT_TRUE(text_steht_an(l, z, 803, 25, "Max { | G | } = INF"));
        EXPECT_EQ(pixel_der_farbe(l, phase_flaeche, gruen), dicke_zeile(761, 963, 516));
    }
}

// On a pole of the unit circle, and beside a pole at z = 1, the magnitude curve runs off the
// top through the top line; the scale and the label take the other points; a line in the
// warning colour below the frequency axis names where.
struct PolFall {
    const char* name;
    Koeffizienten c, d;
    std::vector<int> spalten; // the poles' columns in the magnitude chart
    const char* text;
    int punkt_max; // where the largest of the other points lies (the first of equal ones)
};

class PolImDiagramm : public testing::TestWithParam<PolFall> {};

TEST_P(PolImDiagramm, KurveVerlaesstDasDiagrammNachOben) {
    const PolFall& f = GetParam();
    for (bool linear : {true, false}) {
        SCOPED_TRACE(linear ? "linear" : "dB");
        Zustand z = mit_summenform(f.c, f.d, 1, 1);
        z.fg_linear = linear;
        Rasterleinwand l;
        beide_zeichnen(l, z);
        for (int x : f.spalten) {
            EXPECT_EQ(l.farbe_bei(x, 40), gruen) << x;
            EXPECT_EQ(l.farbe_bei(x, 45), gruen) << x;
        }
        // Nothing above the row it runs to, nothing in the labels.
        EXPECT_TRUE(pixel_der_farbe(l, QRect(724, 0, 292, 36), gruen).empty());
        EXPECT_TRUE(text_steht_an(l, z, 803, 25, betrag_max_text(z.fg_betrag[f.punkt_max])));
        const int breite = l.textbreite(f.text);
        // The line naming the poles stands at the foot of the phase chart, and nothing red
        // lies where the window's lin/dB switch covers the magnitude chart.
        EXPECT_GT(pixel_der_farbe(l, QRect(1010 - breite, 660, 8, 12), rot).size(), 5u);
        EXPECT_GT(pixel_der_farbe(l, QRect(1010 - breite, 660, breite, 12), rot).size(), 100u);
        EXPECT_TRUE(pixel_der_farbe(l, QRect(724, 660, 1008 - breite - 724, 12), rot).empty());
        EXPECT_TRUE(pixel_der_farbe(l, QRect(724, 300, 292, 40), rot).empty());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, PolImDiagramm,
    testing::Values(
        PolFall{"minus_eins", {0, 1}, {1, 1}, {821, 921}, "Pole bei f/fs = 0.500, 1.500", 99},
        PolFall{"eins", {1}, {-1, 1}, {771, 871, 972}, "Pole bei f/fs = 0.000, 1.000, 2.000", 1}),
    [](const testing::TestParamInfo<PolFall>& info) { return std::string(info.param.name); });

TEST(Frequenzdiagramme, DunklesSchemaWeissAufSchwarzKurvenGruen) {
    for (bool linear : {true, false}) {
        SCOPED_TRACE(linear ? "linear" : "dB");
        Zustand z = mit_summenform({1}, {1}, 0, 0, false);
        z.fg_linear = linear;
        Rasterleinwand l;
        beide_zeichnen(l, z);
        for (auto [x, y] : {std::pair{724, 100},
                            {900, 339},
                            {771, 30},
                            {774, 253},
                            {821, 306},
                            {765, 421},
                            {762, 647}})
            EXPECT_EQ(l.farbe_bei(x, y), weiss) << x << "," << y;
        EXPECT_EQ(l.farbe_bei(900, 200), schwarz);
        EXPECT_EQ(l.farbe_bei(900, 600), schwarz);
        EXPECT_EQ(l.farbe_bei(870, 50), gruen);
        EXPECT_EQ(l.farbe_bei(862, 516), gruen);
        EXPECT_TRUE(text_steht_an(l, z, 803, 25, "Max { | G | } = 1.000000E+000"));
    }
}

// The magnitude chart clears from x = 730 to the window's edge (it is redrawn alone when the
// mode changes), the phase chart exactly its frame; both leave the canvas state as they
// found it.
TEST(Frequenzdiagramme, LoeschtNurDieEigeneFlaecheUndStelltDieLeinwandWiederHer) {
    Zustand z = mit_summenform({1}, {1}, 0, 0);
    for (bool betrag : {true, false}) {
        SCOPED_TRACE(betrag ? "magnitude" : "phase");
        Rasterleinwand l;
        rot_vorbereiten(l);
        const Zeichenzustand vorher = l.zustand();
        if (betrag) {
            betrag_zeichnen(l, z);
            for (auto [x, y] : {std::pair{723, 100}, {727, 100}, {900, 340}})
                EXPECT_EQ(l.farbe_bei(x, y), rot) << x << "," << y;
            weiss_an(l, {{730, 1}, {1023, 339}, {1020, 100}});
        } else {
            phase_zeichnen(l, z);
            for (auto [x, y] : {std::pair{723, 500}, {1016, 500}, {900, 338}, {900, 678}})
                EXPECT_EQ(l.farbe_bei(x, y), rot) << x << "," << y;
            weiss_an(l, {{725, 340}, {1014, 676}});
        }
        const Zeichenzustand nachher = l.zustand();
        EXPECT_EQ(nachher.stiftfarbe, vorher.stiftfarbe);
        EXPECT_EQ(nachher.stiftbreite, vorher.stiftbreite);
        EXPECT_EQ(nachher.stiftart, vorher.stiftart);
        EXPECT_EQ(nachher.pinselart, vorher.pinselart);
        EXPECT_EQ(nachher.pinselfarbe, vorher.pinselfarbe);
        EXPECT_EQ(nachher.schriftfarbe, vorher.schriftfarbe);
    }
}

TEST(Frequenzdiagramme, Skalentexte) {
    EXPECT_EQ(linear_text(0), "0.0");
    EXPECT_EQ(linear_text(3), "0.3");
    EXPECT_EQ(linear_text(10), "1.0");
    EXPECT_EQ(db_text(0), "-100dB");
    EXPECT_EQ(db_text(4), "-20dB");
    EXPECT_EQ(winkel_text(4), " 180\u00B0");
    EXPECT_EQ(winkel_text(1), "  45\u00B0");
    EXPECT_EQ(winkel_text(0), "   0\u00B0");
    EXPECT_EQ(winkel_text(-3), "-135\u00B0");
    EXPECT_EQ(fmax_text(4), "4.00");
    EXPECT_EQ(betrag_max_text(8.18798L), "Max { | G | } = 8.187980E+000");
}

} // namespace
