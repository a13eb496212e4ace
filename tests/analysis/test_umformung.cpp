/*
 * Checks the conversions between the forms of a transfer function: coefficients of G(1/z) and
 * G(z), sum form and product form, polar and cartesian roots. Table-driven cases often fill the
 * target with leftovers first, call a conversion, then compare what it wrote and what it had to
 * leave alone. Coefficients sit at the index of their power from slot 0, roots in slots 1 to 6,
 * where multiplicity 0 marks an empty slot. Randomly placed multiple roots go from sum form to
 * product form and back, and values computed elsewhere catch errors that two directions could
 * share.
 */
#include "analysis/umformung.h"
#include "pruefhilfen.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <random>

namespace taktomat {
namespace {

using pruefung::Komplex;

// One entry of the product form: a root (a pair when im ≠ 0) and its multiplicity.
struct Eintrag {
    Real re, im;
    // Counts a pair once, so {1, 1, 2} stands for four roots of the polynomial: 1 ± j, each twice.
    int v;
};

// Puts entries 1 … n of a product form side and fills the rest with what a previous data set
// might have left.
void setzen(Wurzeln& re, Wurzeln& im, Vielfachheiten& v, const std::vector<Eintrag>& e) {
    // The leftover 9s carry multiplicity 0, which alone marks them as empty. A conversion that
    // looked at the values instead of the multiplicity would multiply six extra roots into the
    // polynomial.
    for (int i = 1; i <= 6; ++i) {
        re[i] = 9;
        im[i] = 9;
        v[i] = 0;
    }
    for (std::size_t i = 0; i < e.size(); ++i) {
        // The list counts from 0 and the product form from 1, hence the shift. The list may hold
        // at most six entries.
        re[i + 1] = e[i].re;
        im[i + 1] = e[i].im;
        v[i + 1] = static_cast<std::uint8_t>(e[i].v);
    }
}

// Compares slots 1 to 6 by position, so the order of the expected list matters. Slots past its end
// must be exactly zero in value and multiplicity, which shows that entries of an earlier data set
// were cleared.
void pruefe_eintraege(const Wurzeln& re, const Wurzeln& im, const Vielfachheiten& v,
                      const std::vector<Eintrag>& erwartet, const char* seite) {
    for (std::size_t i = 0; i < 6; ++i) {
        SCOPED_TRACE(testing::Message() << seite << " entry " << i + 1);
        if (i < erwartet.size()) {
            EXPECT_TRUE(pruefung::nahe(re[i + 1], erwartet[i].re, 1E-17L));
            EXPECT_TRUE(pruefung::nahe(im[i + 1], erwartet[i].im, 1E-17L));
            EXPECT_EQ(v[i + 1], erwartet[i].v);
        } else {
            EXPECT_EQ(re[i + 1], 0);
            EXPECT_EQ(im[i + 1], 0);
            EXPECT_EQ(v[i + 1], 0);
        }
    }
}

// ---- G(1/z) <-> G(z) ----

struct UmkehrFall {
    // Becomes the suffix of the test's name, so it must be unique within the table and contain
    // only letters, digits and underscores. The same holds for the other case tables.
    const char* name;
    Koeffizienten zaehler_von, nenner_von, zaehler_nach, nenner_nach;
    // GoogleTest finds this by argument-dependent lookup and prints the case name in failure
    // messages instead of a dump of the object's bytes.
    friend void PrintTo(const UmkehrFall& f, std::ostream* os) { *os << f.name; }
};

class Umkehren : public testing::TestWithParam<UmkehrFall> {};

TEST_P(Umkehren, DrehtUeberDieGemeinsameLaenge) {
    const UmkehrFall& f = GetParam();
    Koeffizienten z, n;
    // Marks both targets so that a slot the conversion skips shows up as 9. Slots 0 to 6 must all
    // be overwritten, with zeros above the common length, while slot 7 must keep its mark.
    z.fill(9);
    n.fill(9);
    koeffizienten_umkehren(f.zaehler_von, f.nenner_von, z, n);
    for (int i = 0; i <= 6; ++i) {
        EXPECT_EQ(z[i], f.zaehler_nach[i]) << "numerator slot " << i;
        EXPECT_EQ(n[i], f.nenner_nach[i]) << "denominator slot " << i;
    }
    EXPECT_EQ(z[7], 9) << "slot 7 is not written";
    EXPECT_EQ(n[7], 9) << "slot 7 is not written";
}

// Both polynomials are mirrored over the longer one's length. In pol_bei_halb that is two slots:
// {1, 0} becomes {0, 1} and {1, -0.5} becomes {-0.5, 1}, so 1/(1 - 0.5/z) turns into z/(z - 0.5).
// Mirroring each over its own length would leave the numerator at 1 and lose the zero at the
// origin.
INSTANTIATE_TEST_SUITE_P(
    Faelle, Umkehren,
    testing::Values(UmkehrFall{"eins", {1}, {1}, {1}, {1}},
                    UmkehrFall{"pol_bei_halb", {1}, {1, -0.5L}, {0, 1}, {-0.5L, 1}},
                    UmkehrFall{"verzoegerung", {0, 1}, {1}, {1}, {0, 1}},
                    UmkehrFall{"gemeinsamer_faktor", {0, 1}, {0, 1, 0.5L}, {0, 1}, {0.5L, 1}},
                    UmkehrFall{"zurueck_nach_b_a", {1, 0, 1}, {0, 0, 1}, {1, 0, 1}, {1}},
                    UmkehrFall{"grad_sechs",
                               {1, 2, 3, 4, 5, 6, 7},
                               {1},
                               {7, 6, 5, 4, 3, 2, 1},
                               {0, 0, 0, 0, 0, 0, 1}}),
    [](const testing::TestParamInfo<UmkehrFall>& info) { return std::string(info.param.name); });

// ---- sum form -> product form ----

// What the conversion gives for one side (numerator or denominator).
struct Seite {
    Nullstellenfehler fehler;
    // Degree of the polynomial, not the number of roots found: the case teilliste expects 6
    // although its list holds a single root.
    int grad;
    // Leading coefficient, the constant in front of the product: 1 + 2z gives 2 with the root
    // -0.5. It is 0 for the zero polynomial.
    Real q;
    std::vector<Eintrag> eintraege;
};

struct ProduktFall {
    const char* name;
    Koeffizienten c, d;
    Seite zaehler, nenner;
    friend void PrintTo(const ProduktFall& f, std::ostream* os) { *os << f.name; }
};

// In each complete list the multiplicities, with pairs counted twice, add up to the degree. For
// paare_vor_reellen the numerator has one pair and a double real root, 2 + 2 = 4, and the
// denominator a double pair, 2 · 2 = 4.
std::vector<ProduktFall> produkt_faelle() {
    using enum Nullstellenfehler;
    // z·Q(z) where no search finds Q's roots (one of them lies near -1E4000, its powers
    // beyond the number range): only the root at the origin was found.
    const Koeffizienten z_mal_q{0, 1, 0, 0, 0, 1E4000L, 1};

    return {
        {"z_durch_z_minus_halb",
         {0, 1},
         {-0.5L, 1},
         {keiner, 1, 1, {{0, 0, 1}}},
         {keiner, 1, 1, {{0.5L, 0, 1}}}},
        {"eins_durch_z", {1}, {0, 1}, {keiner, 0, 1, {}}, {keiner, 1, 1, {{0, 0, 1}}}},
        {"z2_plus_1_durch_z2",
         {1, 0, 1},
         {0, 0, 1},
         {keiner, 2, 1, {{0, 1, 1}}},
         {keiner, 2, 1, {{0, 0, 2}}}},
        // 3·(z² + 1)·(z - 1)² over (z² + 1)²: pairs first, then the real roots.
        {"paare_vor_reellen",
         {3, -6, 6, -6, 3},
         {1, 0, 2, 0, 1},
         {keiner, 4, 3, {{0, 1, 1}, {1, 0, 2}}},
         {keiner, 4, 1, {{0, 1, 2}}}},
        // A six-fold zero off the origin is one entry, like the six-fold pole at it.
        {"zaehler_sechsfach",
         {1, -6, 15, -20, 15, -6, 1},
         {0, 0, 0, 0, 0, 0, 1},
         {keiner, 6, 1, {{1, 0, 6}}},
         {keiner, 6, 1, {{0, 0, 6}}}},
        // The numerator fails; its degree and constant are set all the same and the
        // denominator is still searched.
        {"zaehler_scheitert",
         {1, 0, 0, 0, 0, 1E4000L, 1},
         {0, 0, 0, 0, 0, 0, 1},
         {konvergiert_nicht, 6, 1, {}},
         {keiner, 6, 1, {{0, 0, 6}}}},
        // The zero-filled rest of a partial list is no root at the origin.
        {"teilliste", z_mal_q, {1}, {konvergiert_nicht, 6, 1, {{0, 0, 1}}}, {keiner, 0, 1, {}}},
        {"zaehler_null", {}, {1, 2}, {polynom_null, 0, 0, {}}, {keiner, 1, 2, {{-0.5L, 0, 1}}}},
        {"nenner_null", {1, 1}, {}, {keiner, 1, 1, {{-1, 0, 1}}}, {polynom_null, 0, 0, {}}},
    };
}

class SummeNachProdukt : public testing::TestWithParam<ProduktFall> {};

TEST_P(SummeNachProdukt, GradKonstanteUndWurzeln) {
    const ProduktFall& f = GetParam();
    Zustand z;
    z.c = f.c;
    z.d = f.d;
    // Stale roots, degrees and constants go in on purpose. Cases with fewer roots, or none after a
    // failure, pass only if the conversion clears the slots it does not fill.
    setzen(z.zo_re, z.zo_im, z.vo, {{5, 5, 2}, {4, 0, 1}, {3, 3, 1}});
    setzen(z.zp_re, z.zp_im, z.vp, {{5, 5, 2}, {4, 0, 1}, {3, 3, 1}});
    z.Nz = z.Nn = 5;
    z.Qz = z.Qn = 7;

    // One call converts both sides and reports an error for each. The sides are checked separately
    // because a failure in one must not disturb the degree, constant or roots of the other.
    const Umformungsfehler fehler = summe_nach_produkt(z);

    EXPECT_EQ(fehler.zaehler, f.zaehler.fehler);
    EXPECT_EQ(z.Nz, f.zaehler.grad);
    EXPECT_EQ(z.Qz, f.zaehler.q);
    pruefe_eintraege(z.zo_re, z.zo_im, z.vo, f.zaehler.eintraege, "zero");
    EXPECT_EQ(fehler.nenner, f.nenner.fehler);
    EXPECT_EQ(z.Nn, f.nenner.grad);
    EXPECT_EQ(z.Qn, f.nenner.q);
    pruefe_eintraege(z.zp_re, z.zp_im, z.vp, f.nenner.eintraege, "pole");
    // The coefficients are input only. They must survive unchanged, also when the search for their
    // roots fails.
    EXPECT_TRUE(pruefung::gleiche_bits(z.c, f.c));
    EXPECT_TRUE(pruefung::gleiche_bits(z.d, f.d));
}

INSTANTIATE_TEST_SUITE_P(Faelle, SummeNachProdukt, testing::ValuesIn(produkt_faelle()),
                         [](const testing::TestParamInfo<ProduktFall>& info) {
                             return std::string(info.param.name);
                         });

// ---- product form -> sum form ----

struct SummenFall {
    const char* name;
    Real Qz;
    std::vector<Eintrag> nullstellen;
    Real Qn;
    std::vector<Eintrag> pole;
    Koeffizienten c, d;
    friend void PrintTo(const SummenFall& f, std::ostream* os) { *os << f.name; }
};

class ProduktNachSumme : public testing::TestWithParam<SummenFall> {};

TEST_P(ProduktNachSumme, MultipliziertAus) {
    // The coefficients are compared exactly, without a tolerance. That works because the cases use
    // small binary fractions, whose products and sums are free of rounding; a new case with a
    // value such as 0.1 would need a tolerance.
    const SummenFall& f = GetParam();
    Zustand z;
    z.Qz = f.Qz;
    z.Qn = f.Qn;
    setzen(z.zo_re, z.zo_im, z.vo, f.nullstellen);
    setzen(z.zp_re, z.zp_im, z.vp, f.pole);
    z.c.fill(9);
    z.d.fill(9);
    z.Nz = z.Nn = 5;

    produkt_nach_summe(z);

    // Slot 7 is included here: this conversion has to clear the whole array, unlike
    // koeffizienten_umkehren, which leaves that slot alone.
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(z.c[i], f.c[i]) << "c slot " << i;
        EXPECT_EQ(z.d[i], f.d[i]) << "d slot " << i;
    }
    // The degrees are not derived again from the product form, so a caller finds the old values in
    // them.
    EXPECT_EQ(z.Nz, 5);
    EXPECT_EQ(z.Nn, 5);
}

// In doppeltes_paar_dreifacher_pol the pair 1 ± j gives z² - 2z + 2, squared {4, -8, 8, -4, 1}.
// The sign of the imaginary part does not matter, since a pair contains both signs. In
// vielfachheit_null the empty first slot is skipped but does not end the list: the root 2 behind
// it still counts.
INSTANTIATE_TEST_SUITE_P(
    Faelle, ProduktNachSumme,
    testing::Values(
        SummenFall{"doppelte_null", 2, {{0.5L, 0, 2}}, 1, {{0, 0, 2}}, {0.5L, -2, 2}, {0, 0, 1}},
        SummenFall{"paar_positiv", 1, {{0, 1, 1}}, 1, {}, {1, 0, 1}, {1}},
        SummenFall{"paar_negativ", 1, {{0, -1, 1}}, 1, {}, {1, 0, 1}, {1}},
        SummenFall{"vielfachheit_null", 1, {{7, 3, 0}, {2, 0, 1}}, 1, {{-5, 0, 0}}, {-2, 1}, {1}},
        SummenFall{"doppeltes_paar_dreifacher_pol",
                   1,
                   {{1, 1, 2}},
                   0.5L,
                   {{-0.5L, 0, 3}},
                   {4, -8, 8, -4, 1},
                   {0.0625L, 0.375L, 0.75L, 0.5L}}),
    [](const testing::TestParamInfo<SummenFall>& info) { return std::string(info.param.name); });

TEST(Umformung, ProduktformNachDifferenzengleichung) {
    Zustand z;
    z.Qz = 2;
    z.Qn = 1;
    setzen(z.zo_re, z.zo_im, z.vo, {{0.5L, 0, 2}});
    setzen(z.zp_re, z.zp_im, z.vp, {{0, 0, 2}});
    produkt_nach_summe(z);
    // 2·(z - 0.5)² over z² gives c = {0.5, -2, 2} and d = {0, 0, 1}. Mirrored over three slots
    // they become b = {2, -2, 0.5} and a = {1}, so the double pole at the origin leaves no
    // feedback term.
    koeffizienten_umkehren(z.c, z.d, z.b, z.a);
    EXPECT_TRUE(pruefung::gleiche_bits(z.b, Koeffizienten{2, -2, 0.5L}));
    EXPECT_TRUE(pruefung::gleiche_bits(z.a, Koeffizienten{1}));
}

TEST(Umformung, ProduktUeberGradSechsBleibtImFeld) {
    // (1 + z)^4 · (1 + z)^4: the terms of degree 7 and 8 have no slot.
    const Koeffizienten p{1, 4, 6, 4, 1};
    const Koeffizienten r = polynom_produkt(p, p);
    // The binomial coefficients would continue with 8 and 1. Slot 7 exists in the array but must
    // be 0, not 8, because the product is cut off after degree 6.
    const Koeffizienten erwartet{1, 8, 28, 56, 70, 56, 28, 0};
    EXPECT_TRUE(pruefung::gleiche_bits(r, erwartet));
}

// ---- polar <-> cartesian ----

struct PolarFall {
    const char* name;
    Real betrag, winkel, re, im;
    friend void PrintTo(const PolarFall& f, std::ostream* os) { *os << f.name; }
};

class PolarNachKartesisch : public testing::TestWithParam<PolarFall> {};

TEST_P(PolarNachKartesisch, NullstelleUndPol) {
    const PolarFall& f = GetParam();
    Zustand z;
    // Different slots for the zero and the pole show that each side is converted at its own index.
    z.zo_betr[2] = z.zp_betr[5] = f.betrag;
    z.zo_wink[2] = z.zp_wink[5] = f.winkel;
    polar_nach_kartesisch(z);
    for (auto [re, im] : {std::pair{z.zo_re[2], z.zo_im[2]}, std::pair{z.zp_re[5], z.zp_im[5]}}) {
        EXPECT_TRUE(pruefung::nahe(re, f.re, 1E-18L));
        EXPECT_TRUE(pruefung::nahe(im, f.im, 1E-18L));
        // Rounding in the sine of 180° leaves a tiny remainder that the tolerance above would
        // accept. It has to be exactly 0, because an imaginary part other than 0 turns a real root
        // into a conjugate pair.
        if (f.im == 0) {
            EXPECT_EQ(im, 0); // cleaned, not merely small
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, PolarNachKartesisch,
    testing::Values(PolarFall{"minus_zwei", 2, 180, -2, 0}, PolarFall{"minus_180", 1, -180, -1, 0},
                    PolarFall{"neunzig", 3, 90, 0, 3},
                    PolarFall{"fuenfundvierzig", 2, 45, std::sqrt(2.0L), std::sqrt(2.0L)},
                    // the imaginary part is cleaned below 1E-6 in absolute terms
                    PolarFall{"kleiner_betrag", 1E-7L, 90, 0, 0}),
    [](const testing::TestParamInfo<PolarFall>& info) { return std::string(info.param.name); });

struct KartesischFall {
    const char* name;
    Real re, im, betrag, winkel; // winkel 33 stands for "not written"
    friend void PrintTo(const KartesischFall& f, std::ostream* os) { *os << f.name; }
};

class KartesischNachPolar : public testing::TestWithParam<KartesischFall> {};

TEST_P(KartesischNachPolar, NullstelleUndPol) {
    const KartesischFall& f = GetParam();
    Zustand z;
    z.zo_re[3] = z.zp_re[6] = f.re;
    z.zo_im[3] = z.zp_im[6] = f.im;
    // The mark shows whether an angle was written at all: at the origin the magnitude becomes 0
    // and the angle keeps its old value.
    z.zo_wink.fill(33);
    z.zp_wink.fill(33);
    kartesisch_nach_polar(z);
    for (auto [betrag, winkel] :
         {std::pair{z.zo_betr[3], z.zo_wink[3]}, std::pair{z.zp_betr[6], z.zp_wink[6]}}) {
        EXPECT_TRUE(pruefung::nahe(betrag, f.betrag, 1E-18L));
        EXPECT_TRUE(pruefung::nahe(winkel, f.winkel, 1E-15L));
    }
}

// Left of the imaginary axis the angle is atan(im/re) + 180: -1 - j gives 45 + 180 = 225. Negative
// real roots get -180, and purely imaginary ones 90 for either sign. In positiv_reell the angle
// ignores the small imaginary part, where the arctangent would give about 1.1E-5 degrees, but the
// magnitude still includes it.
INSTANTIATE_TEST_SUITE_P(
    Faelle, KartesischNachPolar,
    testing::Values(KartesischFall{"minus_eins", -1, 0, 1, -180},
                    KartesischFall{"plus_j", 0, 1, 1, 90}, KartesischFall{"minus_j", 0, -1, 1, 90},
                    KartesischFall{"zweiter_quadrant", -1, 1, std::sqrt(2.0L), 135},
                    KartesischFall{"dritter_quadrant", -1, -1, std::sqrt(2.0L), 225},
                    KartesischFall{"vierter_quadrant", 1, -1, std::sqrt(2.0L), -45},
                    KartesischFall{"positiv_reell", 0.5L, 1E-7L, std::sqrt(0.25L + 1E-14L), 0},
                    KartesischFall{"ursprung", 0, 0, 0, 33}),
    [](const testing::TestParamInfo<KartesischFall>& info) {
        return std::string(info.param.name);
    });

// ---- multiple roots against polynomials multiplied out from known roots ----

struct Vielfachmuster {
    const char* name;
    // Together with twice the sum of paare this must come to 6 in each pattern, since the test
    // expects degree 6 and reads the leading coefficient from slot 6.
    std::vector<int> reell; // multiplicities of the real roots
    std::vector<int> paare; // multiplicities of the conjugate pairs
    friend void PrintTo(const Vielfachmuster& m, std::ostream* os) { *os << m.name; }
};

class VielfacheWurzeln : public testing::TestWithParam<Vielfachmuster> {};

TEST_P(VielfacheWurzeln, EinEintragJeWurzelMitIhrerVielfachheit) {
    const Vielfachmuster& muster = GetParam();
    // The fixed seed repeats the same sequence on every run, so a failing attempt can be
    // reproduced. Angles from 0.3 to 2.8 radians keep the pairs in the upper half plane, with
    // imaginary parts of at least 0.3 · sin(0.3), about 0.09.
    std::mt19937_64 zufall(1234);
    std::uniform_real_distribution<double> betrag(0.3, 2.0), winkel(0.3, 2.8), leit(0.2, 5);

    for (int versuch = 0; versuch < 200; ++versuch) {
        SCOPED_TRACE(testing::Message() << "attempt " << versuch);
        std::vector<Eintrag> erwartet; // pairs first, as the product form lists them
        // Sees the roots accepted so far through the reference to erwartet, and a candidate closer
        // than 0.3 to one of them is drawn again. The spacing keeps separate roots from merging
        // into a multiple one and makes the matching below unambiguous.
        auto weit_genug = [&](Komplex w) {
            for (const Eintrag& e : erwartet)
                if (std::abs(Komplex(e.re, std::fabs(e.im)) - w) < 0.3L) return false;
            return true;
        };
        for (int v : muster.paare) {
            Komplex w;
            do w = std::polar<Real>(betrag(zufall), winkel(zufall));
            while (!weit_genug(w));
            erwartet.push_back({w.real(), w.imag(), v});
        }
        for (int v : muster.reell) {
            Komplex w;
            do w = Komplex(betrag(zufall) * (zufall() % 2 ? 1 : -1), 0);
            while (!weit_genug(w));
            erwartet.push_back({w.real(), 0, v});
        }
        std::vector<Komplex> wurzeln;
        // Writes out each root as often as its multiplicity says, with the conjugate beside it for
        // pairs. A triple pair thus yields six factors, and the coefficients come out real.
        for (const Eintrag& e : erwartet) {
            for (int k = 0; k < e.v; ++k) {
                wurzeln.push_back({e.re, e.im});
                if (e.im != 0) wurzeln.push_back({e.re, -e.im});
            }
        }
        const Real l = leit(zufall);
        Zustand z;
        z.c = pruefung::aus_wurzeln(l, wurzeln);
        z.d = {1};

        const Umformungsfehler fehler = summe_nach_produkt(z);
        ASSERT_EQ(fehler.zaehler, Nullstellenfehler::keiner);
        EXPECT_EQ(z.Nz, 6);
        EXPECT_EQ(z.Qz, z.c[6]);

        // Each distinct root is one entry, in its group (pairs, then reals), with the right
        // multiplicity and a positive imaginary part.
        std::vector<bool> benutzt(erwartet.size());
        // The order within a group is left open, so each entry is matched by value to an unused
        // expected root, within 1E-12 of its magnitude. Marking matched roots as used keeps one
        // root split into two entries from passing.
        for (std::size_t i = 0; i < 6; ++i) {
            if (i >= erwartet.size()) {
                EXPECT_EQ(z.vo[i + 1], 0);
                continue;
            }
            const Komplex gefunden(z.zo_re[i + 1], z.zo_im[i + 1]);
            const bool paar = i < muster.paare.size();
            EXPECT_EQ(gefunden.imag() > 0, paar) << "entry " << i + 1;
            std::size_t j = 0;
            while (j < erwartet.size() &&
                   (benutzt[j] || std::abs(gefunden - Komplex(erwartet[j].re, erwartet[j].im)) >
                                      1E-12L * std::abs(Komplex(erwartet[j].re, erwartet[j].im))))
                ++j;
            // Has to stop the test here: without a match j equals the size of the list and would
            // index past its end below.
            ASSERT_LT(j, erwartet.size()) << "entry " << i + 1 << " matches no root";
            benutzt[j] = true;
            EXPECT_EQ(z.vo[i + 1], erwartet[j].v) << "entry " << i + 1;
        }

        // And back: the product form multiplies out to the coefficients it came from.
        const Koeffizienten c = z.c;
        produkt_nach_summe(z);
        Real groesste = 0;
        // The tolerance follows the largest coefficient. A small coefficient can be the difference
        // of large terms, so an error relative to its own size would be too strict.
        for (int i = 0; i <= 6; ++i) groesste = std::max(groesste, std::fabs(c[i]));
        for (int i = 0; i <= 6; ++i)
            EXPECT_TRUE(pruefung::nahe(z.c[i], c[i], 1E-13L * groesste)) << "c" << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Zufall, VielfacheWurzeln,
                         testing::Values(Vielfachmuster{"doppelt_dreifach_einfach", {2, 3, 1}, {}},
                                         Vielfachmuster{"doppeltes_paar_doppelte_reelle", {2}, {2}},
                                         Vielfachmuster{"dreifaches_paar", {}, {3}},
                                         Vielfachmuster{"paar_und_dreifache_reelle", {3, 1}, {1}}),
                         [](const testing::TestParamInfo<Vielfachmuster>& info) {
                             return std::string(info.param.name);
                         });

// Computed outside the program (tests/analysis/sollwerte.py): the product form multiplied out
// in exact rational arithmetic, magnitudes and angles with mpmath at 60 digits; all rounded
// to 25 digits.
TEST(Umformung, WieAusserhalbBerechnet) {
    Zustand z;
    z.Qz = 1.5L;
    z.zo_re[1] = 0.75L;
    z.vo[1] = 2;
    z.zo_re[2] = -0.25L;
    z.zo_im[2] = 0.5L;
    z.vo[2] = 1;
    z.zo_re[3] = -0.125L;
    z.vo[3] = 1;
    produkt_nach_summe(z);
    // The factors are (z - 0.75)², z² + 0.5z + 0.3125 and z + 0.125. Their constant term is 1.5 ·
    // 0.5625 · 0.3125 · 0.125 = 0.032958984375, and the z³ terms cancel. The degree is 5, so slot
    // 6 is checked against 0.
    const Koeffizienten c{3.295898437500000000000000e-2L,  2.285156250000000000000000e-1L,
                          -2.578125000000000000000000e-1L, 0.0L,
                          -1.312500000000000000000000L,    1.500000000000000000000000L};
    for (int i = 0; i <= 6; ++i) EXPECT_TRUE(pruefung::nahe(z.c[i], c[i], 1E-19L)) << "c" << i;

    struct Polarwert {
        Real re, im, betrag, winkel;
    };
    // The second and third points lie left of the imaginary axis and need the added 180 degrees.
    // The last has a real part of only 2^-10, which must still count as nonzero: its angle is
    // 89.95, not 90.
    const Polarwert polar[] = {
        {7.500000000000000000000000e-1L, 5.000000000000000000000000e-1L,
         9.013878188659973232798053e-1L, 3.369006752597978691352549e+1L},
        {-6.250000000000000000000000e-1L, 1.875000000000000000000000e-1L,
         6.525191568069093862348596e-1L, 1.633007557660063781596312e+2L},
        {-2.500000000000000000000000e-1L, -8.750000000000000000000000e-1L,
         9.100137361600647838871628e-1L, 2.540546040990771452023423e+2L},
        {9.765625000000000000000000e-4L, 1.125000000000000000000000L, 1.125000423855171890241450L,
         8.995026409277612122060760e+1L},
    };
    Zustand p;
    for (int i = 1; i <= 4; ++i) {
        // The poles get the same points in reverse order, so a mix-up between zeros and poles, or
        // between their slots, cannot go unnoticed.
        p.zo_re[i] = p.zp_re[5 - i] = polar[i - 1].re;
        p.zo_im[i] = p.zp_im[5 - i] = polar[i - 1].im;
    }
    kartesisch_nach_polar(p);
    for (int i = 1; i <= 4; ++i) {
        SCOPED_TRACE(testing::Message() << "root " << i);
        EXPECT_TRUE(pruefung::nahe(p.zo_betr[i], polar[i - 1].betrag, 1E-19L));
        EXPECT_TRUE(pruefung::nahe(p.zo_wink[i], polar[i - 1].winkel, 1E-16L));
        EXPECT_TRUE(pruefung::nahe(p.zp_betr[5 - i], polar[i - 1].betrag, 1E-19L));
        EXPECT_TRUE(pruefung::nahe(p.zp_wink[5 - i], polar[i - 1].winkel, 1E-16L));
    }
}

} // namespace
} // namespace taktomat
