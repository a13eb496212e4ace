// The frequency cursor's geometric reading agrees with the computed frequency response.

#include "bearbeitung/frequenzablesung.h"
#include "bearbeitung/geometrie.h"
#include "gemeinsam/systeme.h"
#include "model/zahltext.h"

#include "analysis/ergebnisse.h"
#include "analysis/frequenzgang.h"
#include "analysis/umformung.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace taktomat {
namespace {

TEST(Frequenzablesung, AbstandsproduktUndWinkelsummeErgebenDenFrequenzgang) {
    // A resonator with a zero pair on the circle, a double real pole with a negative gain, and
    // a real zero with a pole pair.
    for (const Zustand& z : {system_aus({0.2L, 0, 0.2L}, {1, -1.3L, 0.8L}, 0.5L),
                             system_aus({-0.5L}, {1, -1, 0.25L}, 0.5L),
                             system_aus({0.3L, -0.27L}, {1, 0.4L, 0.5L}, 0.5L)}) {
        for (int i : {1, 37, 123, 250, 399}) {
            const Frequenzablesung a = frequenz_ablesen(z, i);
            EXPECT_NEAR(static_cast<double>(a.betrag_geometrisch() / a.betrag), 1.0, 1e-9) << i;
            // Phases compared on the circle.
            const Real d = std::remainder(a.phase_geometrisch_grad() - a.phase_grad, 360.0L);
            EXPECT_NEAR(static_cast<double>(d), 0.0, 1e-7) << i;
        }
    }
}

TEST(Frequenzablesung, AblesezeilenNutzenDieZahltexte) {
    const Zustand z = system_aus({-0.5L}, {1, -1, 0.25L}, 0.5L);
    const Frequenzablesung a = frequenz_ablesen(z, 200);
    EXPECT_EQ(a.f_fs, 0.25L);
    const auto zeilen = ablesung_zeilen(a);
    ASSERT_EQ(zeilen.size(), 7u);
    EXPECT_EQ(zeilen[0], "f / f s = 2.500000E-001   (Punkt 200)");
    EXPECT_EQ(zeilen[4].rfind("       = 5.000E-001 · ", 0), 0u);
    EXPECT_NE(zeilen[6].find("180.00° + "), std::string::npos);
    EXPECT_EQ(wurzel_zeilen(-0.5L, 0.5L),
              (std::vector<std::string>{"Re = -5.000000E-001", "Im = +5.000000E-001",
                                        "| z | = 7.071068E-001", "Winkel = 135.00°"}));
}

TEST(Frequenzablesung, PhasenzeileSchreibtEinMinuszeichenUndFaltetDasVorzeichen) {
    struct Fall {
        const char* name;
        Real null, pol;
        bool q_negativ;
        const char* zeile;
    };
    for (const Fall& f : {
             Fall{"pol_negativ", -39.6L, -42.61L, false, "    = \u221239.60° + 42.61° = 3.01°"},
             Fall{"pol_positiv", 10, 20, false, "    = 10.00° \u2212 20.00° = \u221210.00°"},
             Fall{"q_negativ", 5, 0, true, "    = 180.00° + 5.00° \u2212 0.00° = \u2212175.00°"},
         }) {
        Frequenzablesung a;
        a.summe_null_grad = f.null;
        a.summe_pol_grad = f.pol;
        a.q_negativ = f.q_negativ;
        a.betrag = 0.1L;
        a.betrag_db = -20;
        a.phase_grad = -1.5L;
        const auto zeilen = ablesung_zeilen(a);
        EXPECT_EQ(zeilen.back(), f.zeile) << f.name;
        // No ASCII minus but in the exponents.
        for (std::string z : zeilen) {
            for (std::size_t k; (k = z.find("E-")) != std::string::npos;) z.erase(k, 2);
            EXPECT_EQ(z.find('-'), std::string::npos) << z;
        }
    }
}

TEST(Frequenzablesung, NachGescheiterterNullstellensucheNurDieBerechnetenWerte) {
    Zustand z = system_aus({0.3L, -0.27L}, {1, 0.4L, 0.5L}, 0.5L);
    // What a failed root search leaves: fewer poles than the degree.
    z.zp_re[1] = 0, z.zp_im[1] = 0, z.vp[1] = 0;
    const Frequenzablesung a = frequenz_ablesen(z, 100);
    EXPECT_FALSE(a.geometrisch);
    const auto zeilen = ablesung_zeilen(a);
    ASSERT_EQ(zeilen.size(), 4u);
    EXPECT_EQ(zeilen[3], "Das Produkt der Abstände braucht die Pol- und Nullstellen; ihre Suche "
                         "ist gescheitert.");
    for (const std::string& s : zeilen) EXPECT_EQ(s.find("Π"), std::string::npos) << s;
}

TEST(Frequenzablesung, DbModusZeigtDenWertDerSkalaUndDenAbsolutenBeschriftet) {
    Zustand z = system_aus({0.2L, 0, 0.2L}, {1, -1.3L, 0.8L}, 0.5L);
    z.fg_linear = false;
    ergebnisse_berechnen(z);
    Real groesster = -1000;
    for (int i = 1; i <= n_freq; ++i) groesster = std::max(groesster, z.fg_db_begrenzt[i]);
    const Frequenzablesung a = frequenz_ablesen(z, 300);
    EXPECT_EQ(a.db_skala, z.fg_db_begrenzt[300] - groesster);
    // The cursor's dot sits where the scale puts that value.
    EXPECT_EQ(betrag_y(z, 300), betrag_db_y(a.db_skala + groesster, groesster));
    // The expected text in ASCII, every minus then made typographic.
    auto minus = [](std::string t) {
        for (std::size_t k; (k = t.find(" -")) != std::string::npos;) t.replace(k + 1, 1, "\u2212");
        return t;
    };
    ASSERT_LT(a.db_skala, 0);
    const auto zeilen = ablesung_zeilen(a);
    EXPECT_EQ(zeilen[1], minus("| G | = " + text_e7(a.betrag) + "   absolut: " +
                               text_fest_ohne_minus_null(a.betrag_db, 0, 2) + " dB"));
    EXPECT_EQ(zeilen[2],
              minus("Skala des Diagramms: " + text_fest_ohne_minus_null(a.db_skala, 0, 2) +
                    " dB   (0 dB = | G max |)"));
    z.fg_linear = true;
    EXPECT_EQ(ablesung_zeilen(frequenz_ablesen(z, 300))[1].find("Skala"), std::string::npos);
}

// At point 0 the cursor reads G at f = 0 itself, as its explanation computes it: the DC gain of
// 0.01 / (1 - 0.99 z^-1) is 1 with phase 0, that of docs/TAKTOMAT01.DAT 0.4 / 0.5 = 0.8.
struct NullFall {
    const char* name;
    Koeffizienten b, a;
    Real fmax_fs;
    Real betrag;
    const char* zeile; // the magnitude line
};

class PunktNull : public testing::TestWithParam<NullFall> {};

TEST_P(PunktNull, WerteUndErklaerungStimmenUeberein) {
    const NullFall& f = GetParam();
    const Zustand z = system_aus(f.b, f.a, f.fmax_fs);
    const Frequenzablesung a = frequenz_ablesen(z, 0);
    EXPECT_EQ(a.f_fs, 0);
    EXPECT_NEAR(static_cast<double>(a.betrag), static_cast<double>(f.betrag), 1e-17);
    EXPECT_NEAR(static_cast<double>(a.betrag_geometrisch()), static_cast<double>(f.betrag), 1e-15);
    EXPECT_EQ(a.phase_grad, 0);
    const auto zeilen = ablesung_zeilen(a);
    EXPECT_EQ(zeilen[0], "f / f s = 0.000000E+000   (Punkt 0)");
    EXPECT_EQ(zeilen[1], f.zeile);
    EXPECT_EQ(zeilen[2], "φ = 0.00°");
    EXPECT_EQ(zeilen[6].substr(zeilen[6].rfind(" = ")), " = 0.00°");
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, PunktNull,
    testing::Values(
        NullFall{"tiefpass", {0.01L}, {1, -0.99L}, 0.5L, 1, "| G | = 1.000000E+000  = 0.00 dB"},
        NullFall{"resonanz",
                 {0.2L, 0, 0.2L},
                 {1, -1.3L, 0.8L},
                 1.0L,
                 0.8L,
                 "| G | = 8.000000E-001  = \u22121.94 dB"}),
    [](const testing::TestParamInfo<NullFall>& info) { return std::string(info.param.name); });

// Beside a pole at z = 1 the cursor reads where the point was computed and says so; on a pole
// of the unit circle it says that |G| is infinite there, and its dot runs off the top with the
// curve.
TEST(Frequenzablesung, NebenUndAufDemPol) {
    const Zustand eins = system_aus({1}, {1, -1});
    const Frequenzablesung a = frequenz_ablesen(eins, 200);
    EXPECT_EQ(a.art, Frequenzpunkt::verschoben);
    EXPECT_EQ(a.f_fs, 1.001L);
    EXPECT_NEAR(static_cast<double>(a.betrag_geometrisch() / a.betrag), 1.0, 1e-12);
    EXPECT_EQ(ablesung_zeilen(a)[0],
              "f / f s = 1.001000E+000   (Punkt 200, neben dem Pol bei z = 1)");
    EXPECT_EQ(betrag_y(eins, 200), betrag_pol_y);

    const Zustand minus_eins = system_aus({1}, {1, 1});
    const Frequenzablesung p = frequenz_ablesen(minus_eins, 100);
    EXPECT_EQ(p.art, Frequenzpunkt::pol);
    EXPECT_EQ(ablesung_zeilen(p), (std::vector<std::string>{"f / f s = 5.000000E-001   (Punkt 100)",
                                                            "| G | = ∞: e^jΩ liegt auf einem Pol",
                                                            "φ ist dort unbestimmt"}));
    EXPECT_EQ(betrag_y(minus_eins, 100), betrag_pol_y);
}

} // namespace
} // namespace taktomat
