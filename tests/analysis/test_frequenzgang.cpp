#include "analysis/frequenzgang.h"
#include "pruefhilfen.h"
#include "sollwerte_frequenz.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>
#include <random>

namespace taktomat {
namespace {

using pruefung::Komplex;

constexpr Real pi = 3.14159265358979323846264338327950288L;

// Coefficients stand in ascending powers of z, so d = {-1, 1} with Nn = 1 is the denominator z -
// 1. Only the sum form and the range are set; b, a and the product form keep what Zustand starts
// with, so the results must not depend on them.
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

// The same with the degrees the coefficients have.
Zustand mit_summenform(const Koeffizienten& c, const Koeffizienten& d, Real fmax_fs) {
    int nz = 0, nn = 0;
    for (int j = 0; j <= 6; ++j) {
        if (c[j] != 0) nz = j;
        if (d[j] != 0) nn = j;
    }
    return mit_summenform(c, nz, d, nn, fmax_fs);
}

// ---- constant systems: the same value at every point ----

struct KonstantFall {
    const char* name;
    Koeffizienten c, d; // only c0 and d0 count, the degrees are 0
    Real re, betrag, db, phi;
    // GoogleTest finds this overload by argument-dependent lookup and shows the name instead of
    // the raw bytes of the parameter.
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
            // Compared exactly, since a constant has no imaginary part to round; -0 would pass
            // too.
            EXPECT_EQ(z.fg_im[i], 0);
            EXPECT_TRUE(pruefung::nahe(z.fg_betrag[i], f.betrag, 1E-18L));
            EXPECT_TRUE(pruefung::nahe(z.fg_db[i], f.db, 1E-15L));
            // No wrapping by 360 here, so +180 in place of -180 fails.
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

// ---- the points on z = 1 and on poles of the unit circle ----

constexpr Real unendlich = std::numeric_limits<Real>::infinity();

struct PunktFall {
    const char* name;
    Koeffizienten c, d;
    Real fmax;
    int punkt;
    Frequenzpunkt art;
    Real re, im; // G there; unendlich on a pole
    Real toleranz;
    friend void PrintTo(const PunktFall& f, std::ostream* os) { *os << f.name; }
};

class Punkt : public testing::TestWithParam<PunktFall> {};

TEST_P(Punkt, WirdWoEsSeinIndexSagtAusgewertet) {
    const PunktFall& f = GetParam();
    Zustand z = mit_summenform(f.c, f.d, f.fmax);
    frequenzgang_berechnen(z);
    const int i = f.punkt;
    EXPECT_EQ(z.fg_art[i], f.art);
    if (f.art == Frequenzpunkt::pol) {
        EXPECT_EQ(z.fg_betrag[i], unendlich);
        EXPECT_EQ(z.fg_db[i], unendlich);
        EXPECT_TRUE(std::isnan(z.fg_phi[i]) && std::isnan(z.fg_re[i]) && std::isnan(z.fg_im[i]));
    } else {
        const Real betrag = std::hypot(f.re, f.im);
        EXPECT_TRUE(pruefung::nahe(z.fg_re[i], f.re, f.toleranz * betrag));
        EXPECT_TRUE(pruefung::nahe(z.fg_im[i], f.im, f.toleranz * betrag));
        EXPECT_TRUE(pruefung::nahe(z.fg_betrag[i], betrag, f.toleranz * betrag));
        EXPECT_TRUE(pruefung::nahe(z.fg_phi[i], std::atan2(f.im, f.re) * 180 / pi, 1E-14L));
    }
}

// 1 / (e^(jθ) - 1) = -0.5 - j·cos(θ/2) / (2·sin(θ/2)) beside the pole at z = 1, θ = 2π·0.001.
const Real neben_eins = 1 / (2 * std::sin(pi * 0.001L));

INSTANTIATE_TEST_SUITE_P(
    Faelle, Punkt,
    testing::Values(
        // G(1) = 0.01 / (1 - 0.99) = 1 with phase 0 at f = 0 itself, not at 0.001.
        PunktFall{"tiefpass_f_null",
                  {0, 0.01L},
                  {-0.99L, 1},
                  0.5L,
                  0,
                  Frequenzpunkt::normal,
                  1,
                  0,
                  1E-17L},
        // The resonator of docs/TAKTOMAT01.DAT: G(1) = 0.4 / 0.5.
        PunktFall{"resonanz_f_null",
                  {0.2L, 0, 0.2L},
                  {0.8L, -1.3L, 1},
                  1.0L,
                  0,
                  Frequenzpunkt::normal,
                  0.8L,
                  0,
                  1E-17L},
        // f/fs = 3 is z = 1 again.
        PunktFall{"resonanz_f_drei",
                  {0.2L, 0, 0.2L},
                  {0.8L, -1.3L, 1},
                  4.0L,
                  300,
                  Frequenzpunkt::normal,
                  0.8L,
                  0,
                  1E-17L},
        // A pole at z = 1: the multiples of fs keep their points beside it.
        PunktFall{"pol_eins_f_null",
                  {1},
                  {-1, 1},
                  2.0L,
                  0,
                  Frequenzpunkt::verschoben,
                  -0.5L,
                  -neben_eins* std::cos(pi * 0.001L),
                  1E-11L},
        PunktFall{"pol_eins_f_zwei",
                  {1},
                  {-1, 1},
                  2.0L,
                  400,
                  Frequenzpunkt::verschoben,
                  -0.5L,
                  -neben_eins* std::cos(pi * 0.001L),
                  1E-11L},
        // z / (z + 1) = 0.5 + j·tan(θ/2)/2 on its pole at f/fs = 0.5 and 1.5, and beside it.
        PunktFall{"pol_minus_eins", {0, 1}, {1, 1}, 2.0L, 100, Frequenzpunkt::pol, unendlich, 0, 0},
        PunktFall{"pol_minus_eins_zweite_periode",
                  {0, 1},
                  {1, 1},
                  2.0L,
                  300,
                  Frequenzpunkt::pol,
                  unendlich,
                  0,
                  0},
        PunktFall{"neben_pol_minus_eins",
                  {0, 1},
                  {1, 1},
                  2.0L,
                  99,
                  Frequenzpunkt::normal,
                  0.5L,
                  std::tan(pi * 0.495L) / 2,
                  1E-15L},
        // A pole pair on the circle at f/fs = 0.1 whose coefficient 2·cos(0.2π) is rounded:
        // still a pole within rounding.
        PunktFall{"polpaar_gerundet",
                  {1},
                  {1, -2 * std::cos(0.2L * pi), 1},
                  0.5L,
                  80,
                  Frequenzpunkt::pol,
                  unendlich,
                  0,
                  0},
        // A zero that cancels the pole leaves the limit: (z + 1)/(z + 1) is 1 at f/fs = 0.5,
        // (z − 1)/(z − 1) at f = 0 needs no shift, and (z + 1)(z − 0.5)/((z + 1)(z − 0.25))
        // is 1.5/1.25 there; a double pole cancelled once stays a pole.
        PunktFall{
            "gekuerzt_minus_eins", {1, 1}, {1, 1}, 2.0L, 100, Frequenzpunkt::normal, 1, 0, 1E-17L},
        PunktFall{"gekuerzt_eins", {-1, 1}, {-1, 1}, 2.0L, 0, Frequenzpunkt::normal, 1, 0, 1E-17L},
        PunktFall{"gekuerzt_mit_rest",
                  {-0.5L, 0.5L, 1},
                  {-0.25L, 0.75L, 1},
                  2.0L,
                  100,
                  Frequenzpunkt::normal,
                  1.2L,
                  0,
                  1E-15L},
        PunktFall{"doppelpol_einmal_gekuerzt",
                  {1, 1},
                  {1, 2, 1},
                  2.0L,
                  100,
                  Frequenzpunkt::pol,
                  unendlich,
                  0,
                  0},
        // |D|² = 1E-12 lies below the floor the plain division has: G = 1E6 all the same.
        PunktFall{
            "kleiner_nenner", {1}, {1E-6L}, 0.5L, 37, Frequenzpunkt::normal, 1E6L, 0, 1E-18L}),
    [](const testing::TestParamInfo<PunktFall>& info) { return std::string(info.param.name); });

TEST(Frequenzgang, VielfacheVonFsGleichenPunktNull) {
    Zustand z = mit_summenform({0.2L, 0, 0.2L}, 2, {0.8L, -1.3L, 1}, 2, 4.0L);
    frequenzgang_berechnen(z);
    for (int i : {100, 200, 300, 400})
        for (const Ergebnisreihe* r : {&z.fg_re, &z.fg_im, &z.fg_betrag, &z.fg_db, &z.fg_phi})
            EXPECT_TRUE(pruefung::gleiche_bits((*r)[i], (*r)[0])) << "point " << i;
}

TEST(Frequenzgang, VerschobenePunkteNennenIhreFrequenz) {
    for (Real fmax : {4.0L, 2.0L, 0.5L})
        for (int i = 0; i <= n_freq; i += 100) {
            const Real f = frequenz_ausgewertet(fmax, i, Frequenzpunkt::verschoben);
            if (std::fabs(std::remainder(i * fmax / n_freq, 1)) < 1E-9L) {
                EXPECT_TRUE(pruefung::nahe(f, std::round(i * fmax / n_freq) + 0.001L, 1E-18L))
                    << fmax << " " << i;
            }
            EXPECT_EQ(frequenz_ausgewertet(fmax, i, Frequenzpunkt::normal), i * (fmax / n_freq));
        }
}

// ---- against a direct evaluation in complex arithmetic ----

TEST(Frequenzgang, WieDirekteAuswertung) {
    const Real achsen[] = {4.0L, 2.0L, 1.0L, 0.5L, 0.25L, 0.1L};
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
        for (const Real fmax : achsen) {
            SCOPED_TRACE(testing::Message() << "attempt " << versuch << ", fmax " << fmax);
            Zustand z = mit_summenform(c, Nz, d, Nn, fmax);
            frequenzgang_berechnen(z);
            for (int i = 0; i <= n_freq; ++i) {
                const Real x = i * fmax / n_freq;
                ASSERT_EQ(z.fg_art[i], Frequenzpunkt::normal) << "point " << i;
                const Komplex e = std::polar<Real>(1, 2 * pi * x);
                const Komplex G = pruefung::auswerten(c, Nz, e) / pruefung::auswerten(d, Nn, e);

                ASSERT_TRUE(pruefung::nahe(z.fg_re[i], G.real(), 1E-13L * std::abs(G)))
                    << "point " << i;
                ASSERT_TRUE(pruefung::nahe(z.fg_im[i], G.imag(), 1E-13L * std::abs(G)))
                    << "point " << i;
                ASSERT_TRUE(pruefung::nahe(z.fg_betrag[i], std::abs(G), 1E-13L * std::abs(G)))
                    << "point " << i << " Nz " << Nz << " Nn " << Nn;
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
// point 0 lies on z = 1. Computed outside the program
// with mpmath at 60 digits (tests/analysis/sollwerte.py) and rounded to 25 digits.
TEST(Frequenzgang, WieAusserhalbBerechnet) {
    struct Wert {
        int i;
        Real re, im, betrag, db, phi;
    };
    const Wert werte[] = {
        {0, -1.333333333333333333333333e-1L, 0.0L, 1.333333333333333333333333e-1L,
         -1.750122526783400093735100e+1L, -1.800000000000000000000000e+2L},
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

// ---- narrow filters: |G| right where the sums in long double cancel ----

// The designs of taktomat-export entwurf with edges down to 0.002 and up to 0.498: their
// denominators nearly vanish in the pass band, where |G| is largest. Against 60 digits at
// every point where |G| is at least 1E-3 of its largest value.
class Schmalband : public testing::TestWithParam<soll::FrequenzFall> {};

TEST_P(Schmalband, BetragWieMitSechzigStellen) {
    const soll::FrequenzFall& f = GetParam();
    Zustand z = mit_summenform(f.c, f.d, f.fmax_fs);
    frequenzgang_berechnen(z);
    for (int i = 0; i <= n_freq; ++i) ASSERT_EQ(z.fg_art[i], Frequenzpunkt::normal) << i;
    for (const auto& [i, betrag] : f.betrag)
        EXPECT_TRUE(pruefung::nahe(z.fg_betrag[i], betrag, 1E-11L * betrag))
            << f.aufruf << ", point " << i;
}

INSTANTIATE_TEST_SUITE_P(Entwuerfe, Schmalband, testing::ValuesIn(soll::frequenz_faelle),
                         [](const testing::TestParamInfo<soll::FrequenzFall>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
} // namespace taktomat
