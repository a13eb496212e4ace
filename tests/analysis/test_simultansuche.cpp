// Roots where the search one root at a time is not enough: the poles of narrow designs crowd
// near z = 1, multiple roots scatter under the rounding of their coefficients, and distinct
// roots lie close together. The references are 60-digit roots (sollwerte_wurzeln.py).

#include "analysis/nullstellen.h"
#include "analysis/simultansuche.h"
#include "analysis/umformung.h"
#include "pruefhilfen.h"
#include "sollwerte_wurzeln.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <ostream>
#include <vector>

namespace taktomat {
namespace {

using pruefung::Komplex;

// Every entry with an imaginary part has its exact conjugate right after it: the product
// form keeps one entry per pair and relies on the other being its mirror image.
void pruefe_paare(const Nullstellen& r) {
    for (int i = 1; i <= r.anzahl; ++i) {
        if (r.wurzel_im[i] == 0) continue;
        ASSERT_LT(i, r.anzahl) << "entry " << i;
        EXPECT_EQ(r.wurzel_re[i + 1], r.wurzel_re[i]) << "entry " << i;
        EXPECT_EQ(r.wurzel_im[i + 1], -r.wurzel_im[i]) << "entry " << i;
        ++i;
    }
}

// The list's entries against the reference roots, each reference used once: the nearest
// unused one must lie within toleranz relative to its magnitude (absolute below 1).
testing::AssertionResult passt_zu(const Nullstellen& r,
                                  const std::vector<std::array<Real, 2>>& soll, Real toleranz) {
    if (static_cast<std::size_t>(r.anzahl) != soll.size())
        return testing::AssertionFailure() << r.anzahl << " roots for " << soll.size();
    std::vector<bool> benutzt(soll.size(), false);
    for (int i = 1; i <= r.anzahl; ++i) {
        const Komplex w(r.wurzel_re[i], r.wurzel_im[i]);
        std::size_t beste = soll.size();
        Real abstand = 0;
        for (std::size_t j = 0; j < soll.size(); ++j) {
            if (benutzt[j]) continue;
            const Real d = std::abs(w - Komplex(soll[j][0], soll[j][1]));
            if (beste == soll.size() || d < abstand) {
                beste = j;
                abstand = d;
            }
        }
        benutzt[beste] = true;
        const Real groesse = std::max<Real>(1, std::abs(Komplex(soll[beste][0], soll[beste][1])));
        if (abstand > toleranz * groesse)
            return testing::AssertionFailure()
                   << "entry " << i << " (" << static_cast<double>(w.real()) << ", "
                   << static_cast<double>(w.imag()) << ") is " << static_cast<double>(abstand)
                   << " from its reference";
    }
    return testing::AssertionSuccess();
}

// ---- designs ----

class Entwurfspole : public testing::TestWithParam<sollwerte::Entwurfspole> {};

// The poles of the file's own coefficients, found as G(z)'s denominator is searched: within
// 1E-9 of the roots of the coefficients the program holds, and as close to the roots of the
// decimal coefficients wherever their rounding to 64 bits lets any search get that close (for
// order 6 at 0.002 the rounding alone moves them by up to 1E-8). No two of the distinct
// poles become one multiple pole.
TEST_P(Entwurfspole, PoleGleichDenSollwerten) {
    const sollwerte::Entwurfspole& f = GetParam();
    Zustand z;
    koeffizienten_umkehren(f.b, f.a, z.c, z.d);
    const Nullstellen r = nullstellensuche(z.d);
    ASSERT_TRUE(r.erfolg());
    EXPECT_TRUE(innerhalb_rundung(z.d, r));
    pruefe_paare(r);
    EXPECT_TRUE(passt_zu(r, f.pole64, 1E-9L));
    EXPECT_TRUE(passt_zu(r, f.pole, std::max(1E-9L, 2 * f.abstand64)));

    summe_nach_produkt(z);
    for (int i = 1; i <= 6; ++i) EXPECT_LE(z.vp[i], 1) << "pole " << i;
}

INSTANTIATE_TEST_SUITE_P(Entwuerfe, Entwurfspole, testing::ValuesIn(sollwerte::entwurfspole),
                         [](const testing::TestParamInfo<sollwerte::Entwurfspole>& info) {
                             return std::string(info.param.name);
                         });

// ---- clusters ----

class Haeufung : public testing::TestWithParam<sollwerte::Haeufung> {};

// A multiple root comes out as exactly equal entries, to the last bits of its value; roots
// close together but distinct stay distinct, within 1E-9 of their exact values.
TEST_P(Haeufung, VielfachheitenUndWerte) {
    const sollwerte::Haeufung& f = GetParam();
    const Nullstellen r = nullstellensuche(f.k);
    ASSERT_TRUE(r.erfolg());
    EXPECT_TRUE(innerhalb_rundung(f.k, r));
    pruefe_paare(r);

    Zustand z;
    z.c = f.k;
    z.d = {0, 0, 0, 0, 0, 0, 1};
    summe_nach_produkt(z);
    int eintraege = 0;
    for (int i = 1; i <= 6; ++i) eintraege += z.vo[i] > 0;
    EXPECT_EQ(eintraege, static_cast<int>(f.wurzeln.size()));
    for (const auto& w : f.wurzeln) {
        SCOPED_TRACE(testing::Message() << "root " << static_cast<double>(w.re) << " + j"
                                        << static_cast<double>(w.im));
        const Real toleranz = w.v > 1 ? 1E-15L : 1E-9L * std::max<Real>(1, std::hypot(w.re, w.im));
        int gefunden = 0;
        for (int i = 1; i <= 6; ++i)
            if (z.vo[i] == w.v && std::fabs(z.zo_re[i] - w.re) <= toleranz &&
                std::fabs(z.zo_im[i] - w.im) <= toleranz)
                ++gefunden;
        EXPECT_EQ(gefunden, 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Faelle, Haeufung, testing::ValuesIn(sollwerte::haeufungen),
                         [](const testing::TestParamInfo<sollwerte::Haeufung>& info) {
                             return std::string(info.param.name);
                         });

// ---- the backward error ----

TEST(Rueckwaertsfehler, MisstDieProduktformGegenDasPolynom) {
    // 2·(z - 1)·(z - 2)·(z² + 1): the exact roots reproduce it exactly.
    const Koeffizienten k{4, -6, 6, -6, 2};
    Nullstellen r;
    r.grad = 4;
    r.leitkoeff = 2;
    r.anzahl = 4;
    r.wurzel_re = {0, 1, 2, 0, 0};
    r.wurzel_im = {0, 0, 0, 1, -1};
    EXPECT_EQ(rueckwaertsfehler(k, r), 0);
    EXPECT_TRUE(innerhalb_rundung(k, r));

    // One root off by one unit in the last place stays within the rounding; off by 1E-12 it
    // does not.
    Nullstellen knapp = r;
    knapp.wurzel_re[2] = std::nextafter(2.0L, 3.0L);
    EXPECT_GT(rueckwaertsfehler(k, knapp), 0);
    EXPECT_TRUE(innerhalb_rundung(k, knapp));
    Nullstellen daneben = r;
    daneben.wurzel_re[2] = 2 + 1E-12L;
    EXPECT_FALSE(innerhalb_rundung(k, daneben));

    // A list that is not complete, or whose pair lacks its upper member, reproduces nothing.
    Nullstellen kurz = r;
    kurz.anzahl = 3;
    EXPECT_TRUE(std::isinf(rueckwaertsfehler(k, kurz)));
    Nullstellen ohne_paar = r;
    ohne_paar.wurzel_im[3] = -1;
    EXPECT_TRUE(std::isinf(rueckwaertsfehler(k, ohne_paar)));
}

// Two distinct roots closer than the multiplicity test of the search one root at a time
// (|P| < 1E-8 near both) stay two roots: their double root would not reproduce P.
TEST(Rueckwaertsfehler, NaheWurzelnBleibenGetrennt) {
    for (Real abstand : {1E-3L, 1E-5L, 1E-6L}) {
        SCOPED_TRACE(testing::Message() << "distance " << static_cast<double>(abstand));
        const Real a = 0.6L, b = 0.6L + abstand;
        const Koeffizienten k{a * b, -(a + b), 1};
        const Nullstellen r = nullstellensuche(k);
        ASSERT_TRUE(r.erfolg());
        ASSERT_EQ(r.anzahl, 2);
        EXPECT_NE(r.wurzel_re[1], r.wurzel_re[2]);
        EXPECT_TRUE(passt_zu(r, {{a, 0}, {b, 0}}, 1E-9L));
    }
}

} // namespace
} // namespace taktomat
