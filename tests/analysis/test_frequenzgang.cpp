#include "analysis/frequenzgang.h"
#include "pruefhilfen.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <random>

namespace taktomat {
namespace {

using pruefung::Komplex;

constexpr Real pi = 3.14159265358979323846264338327950288L;

Zustand mit_summenform(const Koeffizienten& c, int Nz, const Koeffizienten& d, int Nn,
                       Real fmax_fs) {
    Zustand z;
    z.c = c;
    z.d = d;
    z.Nz = static_cast<std::uint8_t>(Nz);
    z.Nn = static_cast<std::uint8_t>(Nn);
    z.fmax_fs = fmax_fs;
    return z;
}

// ---- constant systems: the same value at every point ----

struct KonstantFall {
    const char* name;
    Koeffizienten c, d; // only c0 and d0 count, the degrees are 0
    Real re, betrag, db, phi;
    friend void PrintTo(const KonstantFall& f, std::ostream* os) { *os << f.name; }
};

class Konstant : public testing::TestWithParam<KonstantFall> {};

TEST_P(Konstant, JederPunkt) {
    const KonstantFall& f = GetParam();
    for (const FmaxEintrag& fmax : fmax_tabelle) {
        Zustand z = mit_summenform(f.c, 0, f.d, 0, fmax.wert);
        frequenzgang_berechnen(z);
        for (int i = 0; i <= n_freq; ++i) {
            SCOPED_TRACE(testing::Message() << "fmax " << fmax.text << ", point " << i);
            EXPECT_TRUE(pruefung::nahe(z.fg_re[i], f.re, 1E-18L));
            EXPECT_EQ(z.fg_im[i], 0);
            EXPECT_TRUE(pruefung::nahe(z.fg_betrag[i], f.betrag, 1E-18L));
            EXPECT_TRUE(pruefung::nahe(z.fg_db[i], f.db, 1E-15L));
            EXPECT_TRUE(pruefung::nahe(z.fg_phi[i], f.phi, 1E-15L));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, Konstant,
    testing::Values(
        KonstantFall{"eins", {1}, {1}, 1, 1, 0, 0},
        // a negative real G has phase -180, not +180
        KonstantFall{"minus_eins", {-1}, {1}, -1, 1, 0, -180},
        KonstantFall{
            "negativer_nenner", {0.5L}, {-4}, -0.125L, 0.125L, 20 * std::log10(0.125L), -180},
        // -120 dB is raised to the floor of -100 dB
        KonstantFall{"mikro", {1E-6L}, {1}, 1E-6L, 1E-6L, -100, 0},
        // the magnitude itself has a floor of 1E-10
        KonstantFall{"piko", {1E-12L}, {1}, 1E-12L, 1E-10L, -100, 0},
        // coefficients above the degree are not read
        KonstantFall{"ueber_dem_grad",
                     {2, 0, 0, 7},
                     {4, 5, 0, 0, 0, 0, 3},
                     0.5L,
                     0.5L,
                     20 * std::log10(0.5L),
                     0}),
    [](const testing::TestParamInfo<KonstantFall>& info) { return std::string(info.param.name); });

// ---- poles on the unit circle ----

TEST(Frequenzgang, PolBeiEinsWirdDanebenAusgewertet) {
    Zustand z = mit_summenform({1}, 0, {-1, 1}, 1, 2.0L);
    frequenzgang_berechnen(z);
    // |1 / (e^(j·2π·0.001) - 1)| = 1 / (2·sin(π·0.001)), about 159.15
    const Real erwartet = 1 / (2 * std::sin(pi * 0.001L));
    for (int i : {0, 200, 400})
        EXPECT_TRUE(pruefung::nahe(z.fg_betrag[i], erwartet, 1E-11L)) << "point " << i;
}

TEST(Frequenzgang, PolBeiMinusEinsGibtDieUntergrenze) {
    Zustand z = mit_summenform({1}, 0, {1, 1}, 1, 2.0L);
    frequenzgang_berechnen(z);
    for (int i : {100, 300}) {
        EXPECT_EQ(z.fg_db[i], -100) << "point " << i;
        EXPECT_LT(z.fg_betrag[i], 1E-8L) << "point " << i;
    }
}

// ---- against a direct evaluation in complex arithmetic ----

struct Achse {
    Real fmax;
    std::vector<int> verschoben; // points that lie on a multiple of the sampling frequency
};

TEST(Frequenzgang, WieDirekteAuswertung) {
    const Achse achsen[] = {{4.0L, {0, 100, 200, 300, 400}},
                            {2.0L, {0, 200, 400}},
                            {1.0L, {0, 400}},
                            {0.5L, {0}},
                            {0.25L, {0}},
                            {0.1L, {0}}};
    std::mt19937_64 zufall(2024);
    std::uniform_real_distribution<double> innen(0.05, 0.8), aussen(1.25, 3), winkel(0, 3.14159),
        skala(0.5, 4);
    auto wurzeln = [&](int grad, bool nur_innen) {
        std::vector<Komplex> w;
        while (static_cast<int>(w.size()) < grad) {
            const Real r = (nur_innen || zufall() % 2) ? innen(zufall) : aussen(zufall);
            if (grad - static_cast<int>(w.size()) >= 2 && zufall() % 2) {
                const Komplex p = std::polar<Real>(r, winkel(zufall));
                w.push_back(p);
                w.push_back(std::conj(p));
            } else {
                w.push_back(zufall() % 2 ? r : -r);
            }
        }
        return w;
    };

    for (int versuch = 0; versuch < 60; ++versuch) {
        const int Nz = static_cast<int>(zufall() % 7), Nn = static_cast<int>(zufall() % 7);
        const Koeffizienten c = pruefung::aus_wurzeln(skala(zufall), wurzeln(Nz, false));
        const Koeffizienten d = pruefung::aus_wurzeln(skala(zufall), wurzeln(Nn, true));
        for (const Achse& achse : achsen) {
            SCOPED_TRACE(testing::Message() << "attempt " << versuch << ", fmax " << achse.fmax);
            Zustand z = mit_summenform(c, Nz, d, Nn, achse.fmax);
            frequenzgang_berechnen(z);
            for (int i = 0; i <= n_freq; ++i) {
                Real x = i * achse.fmax / n_freq;
                if (std::find(achse.verschoben.begin(), achse.verschoben.end(), i) !=
                    achse.verschoben.end())
                    x = std::round(x) + 0.001L;
                const Komplex e = std::polar<Real>(1, 2 * pi * x);
                const Komplex G = pruefung::auswerten(c, Nz, e) / pruefung::auswerten(d, Nn, e);

                ASSERT_TRUE(pruefung::nahe(z.fg_re[i], G.real(), 1E-13L * std::abs(G)))
                    << "point " << i;
                ASSERT_TRUE(pruefung::nahe(z.fg_im[i], G.imag(), 1E-13L * std::abs(G)))
                    << "point " << i;
                ASSERT_TRUE(pruefung::nahe(z.fg_betrag[i], std::abs(G), 1E-13L * std::abs(G)))
                    << "point " << i;
                ASSERT_TRUE(pruefung::nahe(
                    z.fg_db[i], std::max<Real>(-100, 20 * std::log10(std::abs(G))), 1E-11L))
                    << "point " << i;
                Real phi = std::arg(G) * 180 / pi;
                if (phi >= 180) phi -= 360;
                Real abweichung = std::remainder(z.fg_phi[i] - phi, 360.0L);
                ASSERT_TRUE(pruefung::nahe(abweichung, 0, 1E-10L)) << "point " << i;
                ASSERT_GE(z.fg_phi[i], -180) << "point " << i;
                ASSERT_LT(z.fg_phi[i], 180) << "point " << i;
            }
        }
    }
}

TEST(Frequenzgang, GleicheEingabeGleicheBits) {
    const Koeffizienten c{0.3L, -0.7L, 0.1L}, d{0.2L, -0.4L, 0.21L, 1};
    Zustand eins = mit_summenform(c, 2, d, 3, 0.25L), zwei = mit_summenform(c, 2, d, 3, 0.25L);
    frequenzgang_berechnen(eins);
    frequenzgang_berechnen(zwei);
    EXPECT_TRUE(pruefung::gleiche_bits(eins.fg_re, zwei.fg_re));
    EXPECT_TRUE(pruefung::gleiche_bits(eins.fg_im, zwei.fg_im));
    EXPECT_TRUE(pruefung::gleiche_bits(eins.fg_betrag, zwei.fg_betrag));
    EXPECT_TRUE(pruefung::gleiche_bits(eins.fg_db, zwei.fg_db));
    EXPECT_TRUE(pruefung::gleiche_bits(eins.fg_phi, zwei.fg_phi));
}

} // namespace
} // namespace taktomat
