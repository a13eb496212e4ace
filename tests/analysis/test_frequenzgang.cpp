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

// G on the unit circle for fmax/fs = 25/32, so that every point i lies at exactly i/512;
// point 0 lies beside z = 1, at the long double nearest 0.001. Computed outside the program
// with mpmath at 60 digits (tests/analysis/sollwerte.py) and rounded to 25 digits.
TEST(Frequenzgang, WieAusserhalbBerechnet) {
    struct Wert {
        int i;
        Real re, im, betrag, db, phi;
    };
    const Wert werte[] = {
        {0, -1.333397890777486994668840e-1L, 1.005450932497500224637887e-3L,
         1.333435798337369201990535e-1L, -1.750055779369333556754872e+1L,
         1.795679683947193888308966e+2L},
        {1, -1.333579474808178137972773e-1L, 1.964547924530164451076962e-3L,
         1.333724169565969066305819e-1L, -1.749867957063486587655293e+1L,
         1.791560145793236100917293e+2L},
        {137, 3.598032680657237499000995e-1L, 4.446133772452462312598750e-2L,
         3.625399319565077929030862e-1L, -8.812883021956406590022845L, 7.044399993962365192020475L},
        {300, 4.365348001422521952409780e-1L, 7.594224559811531919829496e-1L,
         8.759481139791800617737173e-1L, -1.150432362480901019771769L,
         6.010864619410653478862693e+1L},
        {400, 2.599121559094310100944341e-1L, -1.778033018186911115496564e-1L,
         3.149100552969322684692771e-1L, -1.003626943634814347572478e+1L,
         -3.437564006202189533226248e+1L},
    };
    Zustand z = mit_summenform({0.25L, -0.5L, 0.125L}, 2, {0.1875L, -0.5L, 0.25L, 1}, 3, 0.78125L);
    frequenzgang_berechnen(z);
    for (const Wert& w : werte) {
        SCOPED_TRACE(testing::Message() << "point " << w.i);
        EXPECT_TRUE(pruefung::nahe(z.fg_re[w.i], w.re, 1E-17L));
        EXPECT_TRUE(pruefung::nahe(z.fg_im[w.i], w.im, 1E-17L));
        EXPECT_TRUE(pruefung::nahe(z.fg_betrag[w.i], w.betrag, 1E-17L));
        EXPECT_TRUE(pruefung::nahe(z.fg_db[w.i], w.db, 1E-16L));
        EXPECT_TRUE(pruefung::nahe(z.fg_phi[w.i], w.phi, 1E-15L));
    }
}

// Coefficients near the top of the range: numerator and denominator scaled by s and t give
// G·s/t, finite wherever that can be represented, even where |N|·|D| or |D|² cannot.
TEST(Frequenzgang, RiesigeKoeffizientenOhneUeberlauf) {
    const Koeffizienten c{0.25L, -0.5L, 0.125L}, d{0.1875L, -0.5L, 0.25L, 1};
    Zustand ref = mit_summenform(c, 2, d, 3, 0.78125L);
    frequenzgang_berechnen(ref);
    const struct {
        const char* name;
        Real s, t;
    } faelle[] = {
        {"numerator 1E4000", 1E4000L, 1},
        {"both 1E4000", 1E4000L, 1E4000L},
        {"denominator 1E4000", 1, 1E4000L},
        {"numerator 1E4931, denominator 1E2000", 1E4931L, 1E2000L},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        Koeffizienten cs{}, ds{};
        for (int j = 0; j <= 3; ++j) {
            cs[j] = c[j] * f.s;
            ds[j] = d[j] * f.t;
        }
        Zustand z = mit_summenform(cs, 2, ds, 3, 0.78125L);
        frequenzgang_berechnen(z);
        const Real k = f.s / f.t;
        for (int i = 0; i <= n_freq; i += 20) {
            SCOPED_TRACE(testing::Message() << "point " << i);
            const Real betrag = ref.fg_betrag[i] * k;
            EXPECT_TRUE(pruefung::nahe(z.fg_re[i], ref.fg_re[i] * k, 1E-15L * betrag));
            EXPECT_TRUE(pruefung::nahe(z.fg_im[i], ref.fg_im[i] * k, 1E-15L * betrag));
            EXPECT_TRUE(
                pruefung::nahe(z.fg_betrag[i], std::max<Real>(betrag, 1E-10L), 1E-15L * betrag));
            EXPECT_TRUE(pruefung::nahe(z.fg_db[i], std::max<Real>(20 * std::log10(betrag), db_min),
                                       1E-12L));
            // A real part below 1E-100 counts as +1E-100 for the phase, however small G is.
            const Real phi = std::fabs(ref.fg_re[i] * k) < 1E-100L
                                 ? std::atan(ref.fg_im[i] * k / 1E-100L) * 180 / pi
                                 : ref.fg_phi[i];
            EXPECT_TRUE(pruefung::nahe(z.fg_phi[i], phi, 1E-12L));
        }
    }
    // Beyond the range: |G| and dB are infinite, the phase is still right.
    Koeffizienten cs{}, ds{};
    for (int j = 0; j <= 3; ++j) {
        cs[j] = c[j] * 1E4931L;
        ds[j] = d[j] * 1E-2L;
    }
    Zustand z = mit_summenform(cs, 2, ds, 3, 0.78125L);
    frequenzgang_berechnen(z);
    EXPECT_TRUE(std::isinf(z.fg_betrag[137]));
    EXPECT_TRUE(std::isinf(z.fg_db[137]));
    EXPECT_TRUE(pruefung::nahe(z.fg_phi[137], ref.fg_phi[137], 1E-12L));
}

} // namespace
} // namespace taktomat
