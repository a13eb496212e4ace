/*
 * Checks the impulse response g and the step response h that zeitverhalten_berechnen derives from
 * the coefficients b and a of a difference equation. Each test builds a Zustand with
 * mit_koeffizienten, runs the calculation and reads g and h for k = 0 to 120. The expected values
 * come from closed formulas, from a plain recursion over random stable systems, from a second run
 * without the common factor, or from exact arithmetic done outside. The remaining tests pin down
 * the division by a0 and the behaviour on overflow.
 */
#include "analysis/zeitverhalten.h"
#include "pruefhilfen.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <ostream>
#include <random>

namespace taktomat {
namespace {

// Stands for "no response" in the expected values. It needs std::isnan, as NaN compares unequal
// even to itself.
constexpr Real nan = std::numeric_limits<Real>::quiet_NaN();
constexpr Real inf = std::numeric_limits<Real>::infinity();

Zustand mit_koeffizienten(const Koeffizienten& b, const Koeffizienten& a) {
    Zustand z;
    z.b = b;
    z.a = a;
    // Leaves old values well beyond the last computed step, so the tests notice if the calculation
    // does not reset the slots from 121 on.
    for (int k = 0; k <= 300; ++k) z.g[k] = z.h[k] = 7; // what an earlier redraw left
    return z;
}

struct ZeitFall {
    const char* name;
    Koeffizienten b, a;
    // Closed formulas for the expected value at step k.
    std::function<Real(int)> g, h;
    friend void PrintTo(const ZeitFall& f, std::ostream* os) { *os << f.name; }
};

class Zeitverhalten : public testing::TestWithParam<ZeitFall> {};

TEST_P(Zeitverhalten, ImpulsUndSprungantwort) {
    const ZeitFall& f = GetParam();
    Zustand z = mit_koeffizienten(f.b, f.a);
    zeitverhalten_berechnen(z);
    for (int k = 0; k <= 120; ++k) {
        // The tolerance is absolute up to 1 and relative above. In pol_bei_eins h[120] is 121,
        // which allows 1.21E-16.
        for (auto [wert, erwartet, name] :
             {std::tuple{z.g[k], f.g(k), "g"}, std::tuple{z.h[k], f.h(k), "h"}}) {
            if (std::isnan(erwartet))
                EXPECT_TRUE(std::isnan(wert)) << name << "[" << k << "] = " << wert;
            else
                EXPECT_TRUE(
                    pruefung::nahe(wert, erwartet, 1E-18L * std::max<Real>(1, std::fabs(erwartet))))
                    << name << "[" << k << "]";
        }
    }
    // The slots after step 120 must be 0 in every case, including those whose response is NaN.
    for (int k = 121; k <= 400; ++k) {
        EXPECT_EQ(z.g[k], 0) << "g[" << k << "]";
        EXPECT_EQ(z.h[k], 0) << "h[" << k << "]";
    }
}

// With a whole-number exponent a negative base is fine: potenz(-0.5, 3) is -0.125.
Real potenz(Real basis, int k) {
    return std::pow(basis, static_cast<Real>(k));
}

// Only the leading zeros that b and a share are removed. faktor_und_verzoegerung shares one, which
// leaves {0, 1} over {1}, a delay by one step. A zero numerator gives zero responses even though
// a0 is 0, whereas a zero denominator gives NaN. For gemeinsamer_faktor the step response starts
// 1, 0.5, matching (1 - 0.25) / 1.5 at k = 1.
INSTANTIATE_TEST_SUITE_P(
    Faelle, Zeitverhalten,
    testing::Values(
        ZeitFall{
            "eins", {1}, {1}, [](int k) -> Real { return k == 0; }, [](int) -> Real { return 1; }},
        ZeitFall{"pol_bei_halb",
                 {1},
                 {1, -0.5L},
                 [](int k) { return potenz(0.5L, k); },
                 [](int k) { return 2 - potenz(0.5L, k); }},
        ZeitFall{"verzoegerung",
                 {0, 1},
                 {1},
                 [](int k) -> Real { return k == 1; },
                 [](int k) -> Real { return k >= 1; }},
        ZeitFall{"pol_bei_eins",
                 {1},
                 {1, -1},
                 [](int) -> Real { return 1; },
                 [](int k) -> Real { return k + 1; }},
        // The division by a0 happens at every step.
        ZeitFall{"a0_zwei",
                 {1, 1},
                 {2},
                 [](int k) -> Real { return k <= 1 ? 0.5L : 0; },
                 [](int k) -> Real { return k == 0 ? 0.5L : 1; }},
        // b0 = a0 = 0: the common factor z^-1 is removed before the division.
        ZeitFall{"gemeinsamer_faktor",
                 {0, 1},
                 {0, 1, 0.5L},
                 [](int k) { return potenz(-0.5L, k); },
                 [](int k) { return (1 - potenz(-0.5L, k + 1)) / 1.5L; }},
        ZeitFall{"doppelter_gemeinsamer_faktor",
                 {0, 0, 1, 1},
                 {0, 0, 2},
                 [](int k) -> Real { return k <= 1 ? 0.5L : 0; },
                 [](int k) -> Real { return k == 0 ? 0.5L : 1; }},
        ZeitFall{"faktor_und_verzoegerung",
                 {0, 0, 1},
                 {0, 1},
                 [](int k) -> Real { return k == 1; },
                 [](int k) -> Real { return k >= 1; }},
        ZeitFall{"zaehler_null",
                 {},
                 {0, 1},
                 [](int) -> Real { return 0; },
                 [](int) -> Real { return 0; }},
        // Still a0 = 0 after the common factor: no causal system, no response.
        ZeitFall{"nicht_kausal", {1}, {0, 1}, [](int) { return nan; }, [](int) { return nan; }},
        ZeitFall{"nenner_null", {1}, {}, [](int) { return nan; }, [](int) { return nan; }}),
    [](const testing::TestParamInfo<ZeitFall>& info) { return std::string(info.param.name); });

// Draws up to three conjugate pairs and fills up with real poles to at most six in all. With three
// pairs the remainder is taken modulo 1, so no real pole is added. Magnitudes stay at or below
// 0.95, inside the unit circle, which makes the system stable. The vector pole is cleared and
// refilled on each call.
Koeffizienten zufaellig_stabil(std::mt19937_64& zufall, std::vector<pruefung::Komplex>& pole) {
    std::uniform_real_distribution<double> betrag(0.05, 0.95), winkel(0, 3.14159);
    pole.clear();
    const int paare = static_cast<int>(zufall() % 4);
    const int reell = static_cast<int>(zufall() % (7 - 2 * paare));
    for (int i = 0; i < paare; ++i) {
        const pruefung::Komplex p = std::polar<Real>(betrag(zufall), winkel(zufall));
        pole.push_back(p);
        pole.push_back(std::conj(p));
    }
    for (int i = 0; i < reell; ++i) pole.push_back(betrag(zufall) * (zufall() % 2 ? 1 : -1));
    // Π (z - p) read in z^-1 is Π (1 - p·z^-1) times z^n: the coefficients in reverse.
    const Koeffizienten k = pruefung::aus_wurzeln(1, pole);
    Koeffizienten a{};
    const int n = static_cast<int>(pole.size());
    // A single pole at 0.5 gives k = {-0.5, 1} and so a = {1, -0.5}. The leading 1 ends up in
    // a[0], which is therefore never 0.
    for (int i = 0; i <= n; ++i) a[i] = k[n - i];
    return a;
}

// The difference equation run directly, the sums in ascending order:
// A[k] = (Σ b_i·E[k-i] - Σ_{i≥1} a_i·A[k-i]) / a0.
std::vector<Real> rekursion(const Koeffizienten& b, const Koeffizienten& a,
                            const std::function<Real(int)>& eingang) {
    std::vector<Real> A(121);
    for (int k = 0; k <= 120; ++k) {
        Real s = 0;
        // The bound i <= k treats input and output before step 0 as zero. The division below
        // requires a[0] to be nonzero.
        for (int i = 0; i <= 6 && i <= k; ++i) s += b[i] * eingang(k - i);
        for (int i = 1; i <= 6 && i <= k; ++i) s -= a[i] * A[k - i];
        A[k] = s / a[0];
    }
    return A;
}

TEST(Zeitverhalten, StabileSystemeWieDieDifferenzengleichung) {
    std::mt19937_64 zufall(99);
    std::uniform_real_distribution<double> gleich(-1, 1), skala(0.2, 5);
    std::vector<pruefung::Komplex> pole;
    for (int versuch = 0; versuch < 300; ++versuch) {
        SCOPED_TRACE(testing::Message() << "attempt " << versuch);
        Koeffizienten a = zufaellig_stabil(zufall, pole);
        const Real s = skala(zufall);
        // Without the scaling a[0] would be 1 in every attempt, and a forgotten division by a0
        // would go unnoticed.
        for (int i = 0; i <= 6; ++i) a[i] *= s;
        Koeffizienten b{};
        for (int i = 0; i <= 6; ++i) b[i] = gleich(zufall);

        Zustand z = mit_koeffizienten(b, a);
        zeitverhalten_berechnen(z);
        const auto g = rekursion(b, a, [](int k) -> Real { return k == 0; });
        const auto h = rekursion(b, a, [](int) -> Real { return 1; });
        // Deviations are judged against the peak of each response. A stable impulse response
        // decays towards 0, where rounding differences between two ways of summing would exceed
        // any tolerance relative to the single value.
        Real g_max = 0, h_max = 0;
        for (int k = 0; k <= 120; ++k) {
            g_max = std::max(g_max, std::fabs(g[k]));
            h_max = std::max(h_max, std::fabs(h[k]));
        }
        for (int k = 0; k <= 120; ++k) {
            ASSERT_TRUE(pruefung::nahe(z.g[k], g[k], 1E-13L * g_max)) << "g[" << k << "]";
            ASSERT_TRUE(pruefung::nahe(z.h[k], h[k], 1E-13L * h_max)) << "h[" << k << "]";
        }
    }
}

// Removing a common factor z^-s gives exactly the responses of the system without it.
TEST(Zeitverhalten, GemeinsamerFaktorWieOhneIhn) {
    std::mt19937_64 zufall(5);
    std::uniform_real_distribution<double> gleich(-1, 1);
    std::vector<pruefung::Komplex> pole;
    for (int versuch = 0; versuch < 100; ++versuch) {
        const int s = 1 + static_cast<int>(zufall() % 3);
        const int mehr_im_zaehler = static_cast<int>(zufall() % 2); // b may start later still
        Koeffizienten b{}, a{};
        for (int i = 0; i + s + mehr_im_zaehler <= 6; ++i) b[i + mehr_im_zaehler] = gleich(zufall);
        // A fixed nonzero first coefficient makes b start exactly at this index; together with
        // a[0] = 1 the shift below then creates a common factor of exactly s.
        b[mehr_im_zaehler] = 0.5L;
        a = zufaellig_stabil(zufall, pole);
        // Clears the slots that the shift by s would push past index 6; for s = 3 these are a[4]
        // to a[6]. Cutting a off can move its poles, but stability is not needed here because both
        // runs see the same system.
        for (int i = 7 - s; i <= 6; ++i) a[i] = 0;

        Koeffizienten b_s{}, a_s{};
        for (int i = 0; i + s <= 6; ++i) {
            b_s[i + s] = b[i];
            a_s[i + s] = a[i];
        }
        Zustand ohne = mit_koeffizienten(b, a), mit = mit_koeffizienten(b_s, a_s);
        zeitverhalten_berechnen(ohne);
        zeitverhalten_berechnen(mit);
        // Once the factor is removed both runs do the same arithmetic on the same numbers, so no
        // tolerance is needed.
        EXPECT_TRUE(pruefung::gleiche_bits(mit.g, ohne.g)) << "attempt " << versuch;
        EXPECT_TRUE(pruefung::gleiche_bits(mit.h, ohne.h)) << "attempt " << versuch;
    }
}

// Each step divides by a0; a multiplication by 1/a0 would differ in the last bit.
TEST(Zeitverhalten, TeiltBeiJedemSchritt) {
    const Koeffizienten b{0.1L, 0.7L, -0.3L, 1.9L, 0.01L, 5, -2.2L};
    // None of the divisors is a power of two, for which the reciprocal would be exact and the two
    // ways could not be told apart. With a0 as the only denominator coefficient there is no
    // feedback, so g[k] is just b[k] / a0.
    for (Real a0 : {3.0L, 0.7L, -1.1L, 49.0L}) {
        Zustand z = mit_koeffizienten(b, {a0});
        zeitverhalten_berechnen(z);
        for (int k = 0; k <= 6; ++k) EXPECT_TRUE(pruefung::gleiche_bits(z.g[k], b[k] / a0)) << k;
    }
}

// Overflow is left to the arithmetic: the responses become infinite or NaN, nothing traps.
TEST(Zeitverhalten, UeberlaufBleibtArithmetik) {
    // The response is g[k] = 1E300^k. Step 17 would be 1E5100, beyond the largest extended
    // precision value of about 1.19E4932.
    Zustand instabil = mit_koeffizienten({1}, {1, -1E300L});
    zeitverhalten_berechnen(instabil);
    EXPECT_TRUE(std::isfinite(instabil.g[16])); // 1E4800
    EXPECT_EQ(instabil.g[17], inf);
    // Sums that contain infinities may end as infinity or as NaN, so only the loss of finiteness
    // is checked.
    for (int k = 17; k <= 120; ++k) EXPECT_FALSE(std::isfinite(instabil.h[k])) << "h[" << k << "]";

    // Here the small a0 causes the overflow: g[0] is 1E4000, and the next step divides by 1E-4000
    // again, which leads to a magnitude of 1E8000.
    Zustand winzig = mit_koeffizienten({1}, {1E-4000L, 1});
    zeitverhalten_berechnen(winzig);
    EXPECT_TRUE(std::isfinite(winzig.g[0]));
    EXPECT_FALSE(std::isfinite(winzig.g[1]));
    EXPECT_EQ(winzig.g[121], 0);
}

// g[k] and h[k] of a stable system with binary-fraction coefficients, computed outside the
// program in exact rational arithmetic (tests/analysis/sollwerte.py) and rounded to 25 digits.
TEST(Zeitverhalten, WieAusserhalbBerechnet) {
    struct Wert {
        int k;
        Real g, h;
    };
    const Wert werte[] = {
        {0, 2.500000000000000000000000e-1L, 2.500000000000000000000000e-1L},
        {1, -6.250000000000000000000000e-1L, -3.750000000000000000000000e-1L},
        {2, -2.500000000000000000000000e-1L, -6.250000000000000000000000e-1L},
        {3, 6.250000000000000000000000e-2L, -5.625000000000000000000000e-1L},
        {7, 3.906250000000000000000000e-3L, -5.976562500000000000000000e-1L},
        {20, 2.384185791015625000000000e-7L, -5.999991893768310546875000e-1L},
        {60, 2.168404344971008868014906e-19L, -5.999999999999999992627425e-1L},
        {120, 1.880790961315660012749978e-37L, -6.000000000000000000000000e-1L},
    };
    // The first steps can be followed by hand: g[0] = 0.25, g[1] = -0.75 + 0.5·0.25 = -0.625. The
    // step response settles at the sum of b over the sum of a, -0.375 / 0.625 = -0.6.
    Zustand z = mit_koeffizienten({0.25L, -0.75L, 0.125L}, {1, -0.5L, 0.25L, -0.125L});
    zeitverhalten_berechnen(z);
    for (const Wert& w : werte) {
        SCOPED_TRACE(testing::Message() << "k = " << w.k);
        // The tolerance for g is relative because g falls to about 1.9E-37, where a fixed
        // tolerance of 1E-18 would accept even 0. h stays near -0.6, so a fixed one is enough
        // there.
        EXPECT_TRUE(pruefung::nahe(z.g[w.k], w.g, 1E-19L * std::fabs(w.g)));
        EXPECT_TRUE(pruefung::nahe(z.h[w.k], w.h, 1E-18L));
    }
}

} // namespace
} // namespace taktomat
