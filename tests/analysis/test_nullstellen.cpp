#include "analysis/nullstellen.h"
#include "analysis/simultansuche.h"
#include "pruefhilfen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <random>

namespace taktomat {
namespace {

using pruefung::Komplex;

constexpr Real inf = std::numeric_limits<Real>::infinity();
constexpr Real nan = std::numeric_limits<Real>::quiet_NaN();
const Real wurzel3_halbe = std::sqrt(3.0L) / 2;

struct SucheFall {
    const char* name;
    Koeffizienten koeff;
    int grad;
    Real leitkoeff;
    Nullstellenfehler fehler;
    std::vector<Komplex> wurzeln; // expected entries in the order of the list
    friend void PrintTo(const SucheFall& f, std::ostream* os) { *os << f.name; }
};

class Suche : public testing::TestWithParam<SucheFall> {};

TEST_P(Suche, GradLeitkoeffizientUndWurzelliste) {
    const SucheFall& f = GetParam();
    const Nullstellen r = nullstellensuche(f.koeff);

    EXPECT_EQ(r.grad, f.grad);
    EXPECT_EQ(r.leitkoeff, f.leitkoeff);
    EXPECT_EQ(r.fehler, f.fehler);
    ASSERT_EQ(r.anzahl, static_cast<int>(f.wurzeln.size()));
    for (int i = 1; i <= r.anzahl; ++i) {
        EXPECT_TRUE(pruefung::nahe(r.wurzel_re[i], f.wurzeln[i - 1].real(), 1E-17L))
            << "entry " << i;
        EXPECT_TRUE(pruefung::nahe(r.wurzel_im[i], f.wurzeln[i - 1].imag(), 1E-17L))
            << "entry " << i;
    }
    for (int i = r.anzahl + 1; i <= 6; ++i) {
        EXPECT_EQ(r.wurzel_re[i], 0) << "entry " << i;
        EXPECT_EQ(r.wurzel_im[i], 0) << "entry " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Randfaelle, Suche,
    testing::Values(
        SucheFall{"z2_plus_1", {1, 0, 1}, 2, 1, Nullstellenfehler::keiner, {{0, 1}, {0, -1}}},
        SucheFall{"doppelt_1", {1, -2, 1}, 2, 1, Nullstellenfehler::keiner, {1, 1}},
        SucheFall{"dreifach_1", {-1, 3, -3, 1}, 3, 1, Nullstellenfehler::keiner, {1, 1, 1}},
        SucheFall{"fuenffach_1",
                  {-1, 5, -10, 10, -5, 1},
                  5,
                  1,
                  Nullstellenfehler::keiner,
                  {1, 1, 1, 1, 1}},
        // Past the multiplicity the search one root at a time can detect.
        SucheFall{"sechsfach_1",
                  {1, -6, 15, -20, 15, -6, 1},
                  6,
                  1,
                  Nullstellenfehler::keiner,
                  {1, 1, 1, 1, 1, 1}},
        SucheFall{"z3", {0, 0, 0, 1}, 3, 1, Nullstellenfehler::keiner, {0, 0, 0}},
        SucheFall{"linear", {1, 2}, 1, 2, Nullstellenfehler::keiner, {-0.5L}},
        SucheFall{"z6_minus_1",
                  {-1, 0, 0, 0, 0, 0, 1},
                  6,
                  1,
                  Nullstellenfehler::keiner,
                  {{-0.5L, wurzel3_halbe},
                   {-0.5L, -wurzel3_halbe},
                   1,
                   -1,
                   {0.5L, wurzel3_halbe},
                   {0.5L, -wurzel3_halbe}}},
        SucheFall{"z2_plus_1_quadrat",
                  {1, 0, 2, 0, 1},
                  4,
                  1,
                  Nullstellenfehler::keiner,
                  {{0, 1}, {0, -1}, {0, 1}, {0, -1}}},
        SucheFall{"konstante", {5}, 0, 5, Nullstellenfehler::keiner, {}},
        // Coefficients up to 1E-100 do not count for the degree.
        SucheFall{"winzige_hoechste", {-3, 1, 0, 1E-101L}, 1, 1, Nullstellenfehler::keiner, {3}},
        // A root below 1E-15 is reported as exactly 0.
        SucheFall{"winzige_wurzel", {-1E-16L, 1}, 1, 1, Nullstellenfehler::keiner, {0}},
        SucheFall{"alles_null", {}, 0, 0, Nullstellenfehler::polynom_null, {}},
        SucheFall{"nur_vernachlaessigbare",
                  {0, 1E-120L, 0, 0, 0, 0, -1E-200L},
                  0,
                  0,
                  Nullstellenfehler::polynom_null,
                  {}}),
    [](const testing::TestParamInfo<SucheFall>& info) { return std::string(info.param.name); });

TEST(Nullstellen, Fehlertexte) {
    const std::string kopf = "DIE ITERATIVE NULLSTELLENSUCHE WURDE ABGEBROCHEN\n\n";
    EXPECT_EQ(nullstellen_fehlertext(Nullstellenfehler::keiner), "");
    EXPECT_EQ(nullstellen_fehlertext(Nullstellenfehler::vielfachheit_zu_gross),
              kopf + "DIE VIELFACHHEIT EINER NULLSTELLE IST ZU GROSS\n\n");
    EXPECT_EQ(nullstellen_fehlertext(Nullstellenfehler::konvergiert_nicht),
              kopf + "         RECHNUNG KONVERGIERT NICHT \n\n");
    EXPECT_EQ(nullstellen_fehlertext(Nullstellenfehler::polynom_null),
              kopf + "ALLE KOEFFIZIENTEN DES POLYNOMS SIND NULL\n\n");
}

TEST(Nullstellen, Ableitungen) {
    // P = 1 - 2z + 3z² + z³ at z = 1 + 2j: P = -21 + 6j, P' = -5 + 24j, P'' = 12 + 12j,
    // P''' = 6; higher derivatives vanish.
    const Koeffizienten P{1, -2, 3, 1};
    const Real erwartet[5][2] = {{-21, 6}, {-5, 24}, {12, 12}, {6, 0}, {0, 0}};
    for (int m = 0; m <= 4; ++m) {
        const Ableitung a = ableitung_auswerten(P, m, 1, 2);
        EXPECT_EQ(a.re, erwartet[m][0]) << "m = " << m;
        EXPECT_EQ(a.im, erwartet[m][1]) << "m = " << m;
        EXPECT_TRUE(pruefung::nahe(a.betrag, std::hypot(erwartet[m][0], erwartet[m][1]), 1E-16L))
            << "m = " << m;
    }
}

// Where the search one root at a time gives up (a flat spot at the origin that the moves
// never leave, or a root at the origin before it) the search for all roots at once finds them.
TEST(Nullstellen, FlachstelleImUrsprungFindetDieSimultansuche) {
    const Koeffizienten q = pruefung::flachstellen_polynom(5);
    Koeffizienten z_mal_q{};
    for (int i = 0; i <= 5; ++i) z_mal_q[i + 1] = q[i];
    for (const Koeffizienten& k : {pruefung::flachstellen_polynom(6), z_mal_q}) {
        const Nullstellen r = nullstellensuche(k);
        ASSERT_TRUE(r.erfolg());
        EXPECT_EQ(r.anzahl, 6);
        EXPECT_TRUE(innerhalb_rundung(k, r));
        for (int i = 1; i <= r.anzahl; ++i) {
            const Komplex w(r.wurzel_re[i], r.wurzel_im[i]);
            EXPECT_LT(std::abs(pruefung::auswerten(k, r.grad, w)), 1E-15L) << "entry " << i;
        }
    }
}

// A root near -1E4000 has powers beyond the number range: no search finds it. What was
// found before (the root at the origin) stays in the list.
TEST(Nullstellen, AbbruchBehaeltGefundeneWurzeln) {
    const Nullstellen r = nullstellensuche({0, 1, 0, 0, 0, 1E4000L, 1});
    EXPECT_EQ(r.fehler, Nullstellenfehler::konvergiert_nicht);
    EXPECT_EQ(r.grad, 6);
    ASSERT_EQ(r.anzahl, 1);
    EXPECT_EQ(r.wurzel_re[1], 0);
    const Nullstellen s = nullstellensuche({1, 0, 0, 0, 0, 1E4000L, 1});
    EXPECT_EQ(s.fehler, Nullstellenfehler::konvergiert_nicht);
    EXPECT_EQ(s.anzahl, 0);
}

// Clustered roots can make the multiplicity estimate larger than the remaining degree. The
// deflation then removes only the factors the degree holds and the list keeps its length.
TEST(Nullstellen, UeberschaetzteVielfachheitBleibtImGrad) {
    const Koeffizienten faelle[] = {
        // m = 2 for a complex root of a cubic
        {-0.749589196343127775902L, 2.4755410570659074417L, -2.72518314387833348309L, 1},
        // m = 5 for a complex root of a sextic: five pairs would need ten entries
        {0.00386885806959050965547L, -0.0585873131292533316202L, 0.369669077167717395935L,
         -1.24400290220042583124L, 2.354790042896567744L, -2.37728755098104481739L, 1},
    };
    for (const Koeffizienten& k : faelle) {
        const Nullstellen r = nullstellensuche(k);
        ASSERT_TRUE(r.erfolg());
        ASSERT_EQ(r.anzahl, r.grad);
        for (int i = 1; i <= r.anzahl; ++i) {
            const Komplex w(r.wurzel_re[i], r.wurzel_im[i]);
            EXPECT_LT(std::abs(pruefung::auswerten(k, r.grad, w)), 1E-12L) << "entry " << i;
        }
        for (int i = r.anzahl + 1; i <= 6; ++i) EXPECT_EQ(r.wurzel_re[i], 0);
    }
}

// Roots spread over more than the precision: a deflation cancels the constant term to exactly
// 0, the search one root at a time gives up, and the search for all at once finds them.
TEST(Nullstellen, AusgeloeschtesAbsolutgliedFindetDieSimultansuche) {
    const Koeffizienten k{-2.30322451951092133088e-30L, 968704613.885630338977L,
                          63313923984152742.3633L,      -8.83597379631250845478L,
                          -5.14790883285920375376e-15L, 0.0669780606636033670767L,
                          -4.34664329689932182896e-23L};
    const Nullstellen r = nullstellensuche(k);
    ASSERT_TRUE(r.erfolg());
    ASSERT_EQ(r.anzahl, 6);
    // The tiny roots are cleaned to 0; every other entry is a root to the rounding of P.
    for (int i = 1; i <= r.anzahl; ++i) {
        const Komplex w(r.wurzel_re[i], r.wurzel_im[i]);
        if (w == Komplex(0)) continue;
        Real groesse = 0;
        for (int j = 6; j >= 0; --j) groesse = groesse * std::abs(w) + std::fabs(k[j]);
        EXPECT_LT(std::abs(pruefung::auswerten(k, r.grad, w)), 1E-16L * groesse) << "entry " << i;
    }
}

// Non-finite coefficients make every Newton step NaN (|B| is no number, or 0): the step
// limit ends the search.
TEST(Nullstellen, NichtEndlicheKoeffizientenEndenOhneKonvergenz) {
    const struct {
        const char* name;
        Koeffizienten k;
    } faelle[] = {{"NaN constant", {nan, 1}},
                  {"infinite constant", {inf, 1}},
                  {"infinite middle", {1, -inf, 1}},
                  {"NaN inside degree 4", {1, 2, nan, 0, 1}}};
    for (const auto& f : faelle) {
        const Nullstellen r = nullstellensuche(f.k);
        EXPECT_EQ(r.fehler, Nullstellenfehler::konvergiert_nicht) << f.name;
        EXPECT_LE(r.anzahl, r.grad) << f.name;
    }
}

// Roots of polynomials with binary-fraction coefficients, computed outside the program with
// mpmath at 60 digits (tests/analysis/sollwerte.py) and rounded to 25 digits. Sorted by real
// part, then imaginary part.
TEST(Nullstellen, WieAusserhalbBerechnet) {
    struct Fall {
        Koeffizienten koeff;
        std::vector<Komplex> wurzeln;
    };
    const Fall faelle[] = {
        {{-0.375L, 1.25L, -1.5L, 1},
         {{5.000000000000000000000000e-1L, -7.071067811865475244008444e-1L},
          {5.000000000000000000000000e-1L, 0.0L},
          {5.000000000000000000000000e-1L, 7.071067811865475244008444e-1L}}},
        {{0.25L, 0, -0.5L, 0.75L, 1},
         {{-1.000000000000000000000000L, 0.0L},
          {-6.731359529692607774265168e-1L, 0.0L},
          {4.615679764846303887132584e-1L, -3.979334146638527013291999e-1L},
          {4.615679764846303887132584e-1L, 3.979334146638527013291999e-1L}}},
        {{-0.0625L, 0.125L, 0.75L, -0.5L, -0.625L, 0.25L, 0.5L},
         {{-1.067648128775988121674637L, -6.810063830690306379472330e-1L},
          {-1.067648128775988121674637L, 6.810063830690306379472330e-1L},
          {-3.556676813485902744981642e-1L, 0.0L},
          {2.345596633308124743077035e-1L, 0.0L},
          {8.782021377848770217698678e-1L, -4.038572712195571745747751e-1L},
          {8.782021377848770217698678e-1L, 4.038572712195571745747751e-1L}}},
    };
    for (const Fall& f : faelle) {
        const Nullstellen r = nullstellensuche(f.koeff);
        ASSERT_TRUE(r.erfolg());
        ASSERT_EQ(r.anzahl, static_cast<int>(f.wurzeln.size()));
        // Each expected root against the nearest root found that no other one took.
        std::vector<bool> genommen(r.anzahl + 1, false);
        for (std::size_t n = 0; n < f.wurzeln.size(); ++n) {
            int beste = 0;
            for (int i = 1; i <= r.anzahl; ++i)
                if (!genommen[i] &&
                    (beste == 0 ||
                     std::abs(Komplex(r.wurzel_re[i], r.wurzel_im[i]) - f.wurzeln[n]) <
                         std::abs(Komplex(r.wurzel_re[beste], r.wurzel_im[beste]) - f.wurzeln[n])))
                    beste = i;
            genommen[beste] = true;
            SCOPED_TRACE(testing::Message() << "degree " << f.wurzeln.size() << ", root " << n);
            EXPECT_TRUE(pruefung::nahe(r.wurzel_re[beste], f.wurzeln[n].real(), 1E-17L));
            EXPECT_TRUE(pruefung::nahe(r.wurzel_im[beste], f.wurzeln[n].imag(), 1E-17L));
        }
    }
}

// Polynomials multiplied out from simple roots drawn at random: every root comes back, to
// a relative 1E-13.
struct Wurzelmuster {
    const char* name;
    int reell, paare;
    friend void PrintTo(const Wurzelmuster& m, std::ostream* os) { *os << m.name; }
};

class EinfacheWurzeln : public testing::TestWithParam<Wurzelmuster> {};

TEST_P(EinfacheWurzeln, KommenZurueck) {
    const Wurzelmuster& muster = GetParam();
    std::mt19937_64 zufall(42);
    std::uniform_real_distribution<double> betrag(0.3, 2.0), winkel(0, 3.14159), leit(-4, 4);

    for (int versuch = 0; versuch < 200; ++versuch) {
        std::vector<Komplex> wurzeln;
        auto weit_genug = [&](Komplex w) {
            for (const Komplex& v : wurzeln)
                if (std::abs(v - w) < 0.2L) return false;
            return true;
        };
        while (static_cast<int>(wurzeln.size()) < 2 * muster.paare) {
            const Komplex w = std::polar<Real>(betrag(zufall), winkel(zufall));
            if (std::fabs(w.imag()) < 0.1L || !weit_genug(w) || !weit_genug(std::conj(w))) continue;
            wurzeln.push_back(w);
            wurzeln.push_back(std::conj(w));
        }
        while (static_cast<int>(wurzeln.size()) < 2 * muster.paare + muster.reell) {
            const Komplex w(betrag(zufall) * (zufall() % 2 ? 1 : -1), 0);
            if (weit_genug(w)) wurzeln.push_back(w);
        }
        Real l = leit(zufall);
        if (std::fabs(l) < 0.1L) l = 1;
        const Koeffizienten k = pruefung::aus_wurzeln(l, wurzeln);

        const Nullstellen r = nullstellensuche(k);
        ASSERT_TRUE(r.erfolg()) << "attempt " << versuch;
        ASSERT_EQ(r.anzahl, static_cast<int>(wurzeln.size()));
        std::vector<bool> benutzt(wurzeln.size());
        for (int i = 1; i <= r.anzahl; ++i) {
            const Komplex gefunden(r.wurzel_re[i], r.wurzel_im[i]);
            std::size_t naechste = 0;
            Real abstand = inf;
            for (std::size_t j = 0; j < wurzeln.size(); ++j) {
                if (!benutzt[j] && std::abs(gefunden - wurzeln[j]) < abstand) {
                    abstand = std::abs(gefunden - wurzeln[j]);
                    naechste = j;
                }
            }
            benutzt[naechste] = true;
            EXPECT_LE(abstand, 1E-13L * std::abs(wurzeln[naechste]))
                << "attempt " << versuch << ", entry " << i;
        }
        // Conjugate pairs sit next to each other in the list.
        for (int i = 1; i <= r.anzahl; ++i) {
            if (r.wurzel_im[i] == 0) continue;
            ASSERT_LT(i, r.anzahl);
            EXPECT_EQ(r.wurzel_re[i + 1], r.wurzel_re[i]);
            EXPECT_EQ(r.wurzel_im[i + 1], -r.wurzel_im[i]);
            ++i;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Zufall, EinfacheWurzeln,
    testing::Values(Wurzelmuster{"sechs_reelle", 6, 0}, Wurzelmuster{"drei_paare", 0, 3},
                    Wurzelmuster{"gemischt", 2, 2}, Wurzelmuster{"ungerade", 3, 1}),
    [](const testing::TestParamInfo<Wurzelmuster>& info) { return std::string(info.param.name); });

} // namespace
} // namespace taktomat
