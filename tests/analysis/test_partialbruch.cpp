#include "analysis/partialbruch.h"
#include "gemeinsam/systeme.h"

#include "analysis/umformung.h"
#include "analysis/zeitverhalten.h"
#include "pruefhilfen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

using namespace taktomat;
using taktomat::pruefung::nahe;

namespace {

Komplex bruch_auswerten(const Koeffizienten& b, const Koeffizienten& a, Komplex w) {
    Komplex zaehler = 0, nenner = 0;
    for (int i = 7; i >= 0; --i) {
        zaehler = zaehler * w + b[i];
        nenner = nenner * w + a[i];
    }
    return zaehler / nenner;
}

// (1 − 0.5 w)(1 − 0.5 w) ... multiplied out, for the multiple poles.
Koeffizienten potenz(std::vector<Real> faktor, int n) {
    std::vector<Real> p{1};
    for (int i = 0; i < n; ++i) {
        std::vector<Real> q(p.size() + faktor.size() - 1, 0);
        for (std::size_t x = 0; x < p.size(); ++x)
            for (std::size_t y = 0; y < faktor.size(); ++y) q[x + y] += p[x] * faktor[y];
        p = q;
    }
    Koeffizienten k{};
    for (std::size_t i = 0; i < p.size(); ++i) k[i] = p[i];
    return k;
}

struct Fall {
    const char* name;
    Koeffizienten b, a;
    Real rekonstruktion; // relative tolerance of the expansion against B(w)/A(w)
};

const Real cos60 = 0.5L;
const std::vector<Fall> faelle = {
    {"distinct real poles 0.5, -0.8", {1, 0.2L}, {1, 0.3L, -0.4L}, 1E-12L},
    {"complex pair 0.5 +- j0.5, Nz = Nn", {1, 0, -0.25L}, {1, -1, 0.5L}, 1E-12L},
    {"real pole and pair with zeros", {1, -0.3L, 0.2L}, {1, -1.9L, 1.4L, -0.45L}, 1E-12L},
    {"double real pole", {1}, potenz({1, -0.5L}, 2), 1E-9L},
    {"triple real pole", {1, 0.3L}, potenz({1, -0.6L}, 3), 1E-6L},
    {"double complex pair", {1, 0.5L}, potenz({1, -1, 0.5L}, 2), 1E-6L},
    {"triple complex pair", {1}, potenz({1, -0.8L, 0.4L}, 3), 1E-4L},
    {"pole at z = 1", {1}, {1, -1}, 1E-12L},
    {"FIR, all poles at 0", {1, 2, 3}, {1}, 1E-15L},
    {"a0 = b0 = 0", {0, 1}, {0, 1, 0.5L}, 1E-12L},
    {"direct term, Nz = Nn", {2, 1}, {1, -0.5L}, 1E-12L},
    {"pair on the unit circle", {1}, {1, -2 * cos60, 1}, 1E-12L},
    {"poles at 0 and elsewhere", {1, 0, 0, 0.5L}, {1, -0.5L}, 1E-12L},
};

class Zerlegung : public testing::TestWithParam<Fall> {};

// The expansion must give back B(w)/A(w) at points away from the poles; the multiple poles
// come out of the root search only to its accuracy, which bounds the tolerance there.
TEST_P(Zerlegung, ErgibtWiederDasSystem) {
    const Fall& f = GetParam();
    const Zustand z = system_aus(f.b, f.a);
    const Partialbruch pb = partialbruch_berechnen(z, false);
    ASSERT_TRUE(pb.erfolg());
    Koeffizienten a_sprung{};
    for (int i = 0; i <= 7; ++i) a_sprung[i] = f.a[i] - (i > 0 ? f.a[i - 1] : 0);
    const Partialbruch ph = partialbruch_berechnen(z, true);
    ASSERT_TRUE(ph.erfolg());
    for (Komplex w : {Komplex(0.3L, 0.2L), Komplex(-0.35L, 0), Komplex(0, -0.7L),
                      Komplex(-1.3L, 0.9L), Komplex(0.05L, 0.01L)}) {
        const Komplex soll = bruch_auswerten(f.b, f.a, w);
        const Komplex ist = partialbruch_auswerten(pb, w);
        EXPECT_LE(std::abs(ist - soll), f.rekonstruktion * std::abs(soll))
            << f.name << " at w = " << static_cast<double>(w.real()) << "+j"
            << static_cast<double>(w.imag());
        // H(w) against B(w) / ((1 − w)·A(w)).
        const Komplex soll_h = bruch_auswerten(f.b, a_sprung, w);
        EXPECT_LE(std::abs(partialbruch_auswerten(ph, w) - soll_h),
                  f.rekonstruktion * std::abs(soll_h))
            << f.name << " (step)";
    }
}

// The closed form against the recursion for k = 0 .. 120, g and h.
TEST_P(Zerlegung, GeschlosseneFormWieDieRekursion) {
    const Fall& f = GetParam();
    const Zustand z = system_aus(f.b, f.a);
    const Entwicklung l = entwicklung_berechnen(z);
    Real g_max = 0, h_max = 0;
    for (int k = 0; k <= 120; ++k) {
        g_max = std::max(g_max, std::fabs(z.g[k]));
        h_max = std::max(h_max, std::fabs(z.h[k]));
    }
    for (int k = 0; k <= 120; ++k) {
        EXPECT_TRUE(nahe(l.g_formel[k], z.g[k], 1E-10L * g_max)) << f.name << ", g(" << k << ")";
        EXPECT_TRUE(nahe(l.h_formel[k], z.h[k], 1E-10L * h_max)) << f.name << ", h(" << k << ")";
    }
    EXPECT_FALSE(l.g_heikel) << f.name;
}

void PrintTo(const Fall& f, std::ostream* os) {
    *os << f.name;
}

INSTANTIATE_TEST_SUITE_P(Faelle, Zerlegung, testing::ValuesIn(faelle));

// Coefficients derived by hand or with mpmath at 40 digits (poles of z^n·A(1/z) by
// polyroots, r = B(1/p) / (a0 · Π over the other poles of (1 − q/p))).
TEST(Partialbruch, KoeffizientenBekannterSysteme) {
    { // 1 / ((1 − 0.5w)(1 + 0.8w)): r = 5/13 at 0.5, 8/13 at −0.8 (by hand)
        const Partialbruch pb = partialbruch_berechnen(system_aus({1}, {1, 0.3L, -0.4L}), false);
        ASSERT_EQ(pb.pole.size(), 2u);
        EXPECT_TRUE(pb.direkt.empty());
        for (const Partialbruchpol& p : pb.pole) {
            const Real soll = p.p.real() > 0 ? 5.0L / 13 : 8.0L / 13;
            EXPECT_TRUE(nahe(p.r[0].real(), soll, 1E-17L));
            EXPECT_EQ(p.r[0].imag(), 0);
        }
    }
    { // (1 − 0.25w²)/(1 − w + 0.5w²): K0 = −0.5, r = 0.75 − j0.25 at 0.5 + j0.5 (mpmath);
        // step: r = 1.5 at 1, −0.25 − j0.75 at 0.5 + j0.5, no polynomial part (mpmath)
        const Zustand z = system_aus({1, 0, -0.25L}, {1, -1, 0.5L});
        const Partialbruch pb = partialbruch_berechnen(z, false);
        ASSERT_EQ(pb.direkt.size(), 1u);
        EXPECT_TRUE(nahe(pb.direkt[0], -0.5L, 1E-17L));
        ASSERT_EQ(pb.pole.size(), 1u);
        EXPECT_TRUE(pb.pole[0].paar);
        EXPECT_GT(pb.pole[0].p.imag(), 0);
        EXPECT_TRUE(nahe(pb.pole[0].r[0].real(), 0.75L, 1E-17L));
        EXPECT_TRUE(nahe(pb.pole[0].r[0].imag(), -0.25L, 1E-17L));
        const Partialbruch ph = partialbruch_berechnen(z, true);
        EXPECT_TRUE(ph.direkt.empty());
        ASSERT_EQ(ph.pole.size(), 2u);
        for (const Partialbruchpol& p : ph.pole) {
            const Komplex soll = p.paar ? Komplex(-0.25L, -0.75L) : Komplex(1.5L, 0);
            EXPECT_LE(std::abs(p.r[0] - soll), 1E-17L);
        }
    }
    { // 1 / (1 − 0.5w)²: r1 = 0, r2 = 1 (by hand)
        const Partialbruch pb = partialbruch_berechnen(system_aus({1}, {1, -1, 0.25L}), false);
        ASSERT_EQ(pb.pole.size(), 1u);
        ASSERT_EQ(pb.pole[0].M, 2);
        EXPECT_TRUE(nahe(pb.pole[0].r[0].real(), 0, 1E-15L));
        EXPECT_TRUE(nahe(pb.pole[0].r[1].real(), 1, 1E-15L));
    }
    { // A pole at z = 1 merges with the step's: H = 1/(1 − w)², so r1 = 0, r2 = 1 and
        // h(k) = k + 1 (by hand).
        const Partialbruch ph = partialbruch_berechnen(system_aus({1}, {1, -1}), true);
        ASSERT_EQ(ph.pole.size(), 1u);
        EXPECT_EQ(ph.pole[0].p, Komplex(1));
        ASSERT_EQ(ph.pole[0].M, 2);
        EXPECT_TRUE(nahe(formel_wert(ph, 120), 121, 1E-15L));
    }
    { // FIR 1 + 2w + 3w²: only the polynomial part; the step adds r = 6 at 1 and
        // K = (−5, −3) (by hand: H = (1 + 2w + 3w²)/(1 − w) = −3w − 5 + 6/(1 − w)).
        const Zustand z = system_aus({1, 2, 3}, {1});
        const Partialbruch pb = partialbruch_berechnen(z, false);
        EXPECT_TRUE(pb.pole.empty());
        ASSERT_EQ(pb.direkt.size(), 3u);
        EXPECT_TRUE(nahe(pb.direkt[2], 3, 1E-18L));
        const Partialbruch ph = partialbruch_berechnen(z, true);
        ASSERT_EQ(ph.direkt.size(), 2u);
        EXPECT_TRUE(nahe(ph.direkt[0], -5, 1E-17L));
        EXPECT_TRUE(nahe(ph.direkt[1], -3, 1E-17L));
        ASSERT_EQ(ph.pole.size(), 1u);
        EXPECT_TRUE(nahe(ph.pole[0].r[0].real(), 6, 1E-17L));
    }
}

TEST(Partialbruch, UnvollstaendigeOderUnbrauchbareProduktform) {
    Zustand z = system_aus({1}, {1, -1, 0.5L});
    z.vp[1] = 0; // the search found no pole of the two
    EXPECT_EQ(partialbruch_berechnen(z, false).fehler,
              Partialbruchfehler::produktform_unvollstaendig);
    const Entwicklung l = entwicklung_berechnen(z);
    EXPECT_FALSE(l.g.erfolg());
    EXPECT_FALSE(l.h.erfolg());

    z = system_aus({1}, {1, -0.5L});
    z.Qn = 0;
    EXPECT_EQ(partialbruch_berechnen(z, false).fehler, Partialbruchfehler::kein_nenner);

    // Two entries with the same pole count as one pole of multiplicity 2.
    z = system_aus({1}, {1, -1, 0.25L});
    ASSERT_EQ(z.vp[1], 2);
    z.vp[1] = 1;
    z.vp[2] = 1;
    z.zp_re[2] = z.zp_re[1];
    const Partialbruch pb = partialbruch_berechnen(z, false);
    ASSERT_EQ(pb.pole.size(), 1u);
    EXPECT_EQ(pb.pole[0].M, 2);
}

// The system's verdict and g's and h's behaviour: H adds the step's pole at 1, so a simple
// pole at 1 makes h grow (h(k) = k for the integrator), a stable system leaves h bounded.
TEST(Partialbruch, Stabilitaetsurteil) {
    using V = Folgenverhalten;
    struct Urteilsfall {
        const char* name;
        Koeffizienten b, a;
        Stabilitaet art;
        std::size_t genannt;
        Real betrag; // of the first pole named
        V g, h;
    };
    const Urteilsfall urteile[] = {
        {"stable", {1}, {1, 0.3L, -0.4L}, Stabilitaet::stabil, 0, 0, V::klingt_ab, V::beschraenkt},
        {"FIR", {1}, {1}, Stabilitaet::stabil, 0, 0, V::klingt_ab, V::beschraenkt},
        {"simple pair on the circle",
         {1},
         {1, -1, 1},
         Stabilitaet::grenzstabil,
         1,
         1,
         V::beschraenkt,
         V::beschraenkt},
        {"simple pole at -1",
         {1},
         {1, 1},
         Stabilitaet::grenzstabil,
         1,
         1,
         V::beschraenkt,
         V::beschraenkt},
        {"poles 0.5 and 1",
         {1},
         {1, -1.5L, 0.5L},
         Stabilitaet::grenzstabil,
         1,
         1,
         V::beschraenkt,
         V::waechst},
        {"integrator", {0, 1}, {1, -1}, Stabilitaet::grenzstabil, 1, 1, V::beschraenkt, V::waechst},
        {"double pole at -1", {1}, {1, 2, 1}, Stabilitaet::instabil, 1, 1, V::waechst, V::waechst},
        {"pole outside", {1}, {1, -1.5L}, Stabilitaet::instabil, 1, 1.5L, V::waechst, V::waechst},
        {"outside beats on the circle",
         {1},
         {1, -0.5L, -1.5L},
         Stabilitaet::instabil,
         1,
         1.5L,
         V::waechst,
         V::waechst},
    };
    for (const Urteilsfall& f : urteile) {
        const Entwicklung l = entwicklung_berechnen(system_aus(f.b, f.a));
        const Stabilitaetsurteil& u = l.urteil;
        EXPECT_EQ(u.art, f.art) << f.name;
        EXPECT_EQ(u.g, f.g) << f.name;
        EXPECT_EQ(u.h, f.h) << f.name;
        ASSERT_EQ(u.pole.size(), f.genannt) << f.name;
        if (f.genannt > 0) {
            EXPECT_TRUE(nahe(std::abs(u.pole[0].p), f.betrag, 1E-12L)) << f.name;
        }
    }
}

// A zero cancels a pole when the two agree within rounding: its coefficients are then exactly
// 0 and the pole no longer counts for g(k). A zero 1E-15 away is another system: the pole at 2
// keeps a coefficient of about 1E-15 and makes g(k) grow. Where a zero cancels the step's
// pole (a zero at z = 1), h(k) decays.
TEST(Partialbruch, KuerzenImRahmenDerRundung) {
    using V = Folgenverhalten;
    const Real eps = std::numeric_limits<Real>::epsilon();
    struct Kuerzfall {
        const char* name;
        Real nullstelle; // of (z − q)/((z − 2)(z − 0.5))
        bool gekuerzt;
        V g, h;
    };
    const Kuerzfall faelle[] = {
        {"same root", 2, true, V::klingt_ab, V::beschraenkt},
        {"four units of the last place apart", 2 * (1 + 4 * eps), true, V::klingt_ab,
         V::beschraenkt},
        {"1E-15 apart", 2 + 2E-15L, false, V::waechst, V::waechst},
        {"1E-6 apart", 2.000002L, false, V::waechst, V::waechst},
    };
    for (const Kuerzfall& f : faelle) {
        SCOPED_TRACE(f.name);
        const Entwicklung l =
            entwicklung_berechnen(system_aus({0, 1, -f.nullstelle}, {1, -2.5L, 1}));
        ASSERT_EQ(l.g.pole.size(), 2u);
        const auto zwei = std::find_if(l.g.pole.begin(), l.g.pole.end(),
                                       [](const Partialbruchpol& p) { return p.p.real() > 1; });
        ASSERT_NE(zwei, l.g.pole.end());
        EXPECT_EQ(zwei->r[0] == Komplex(0), f.gekuerzt) << static_cast<double>(zwei->r[0].real());
        EXPECT_EQ(l.urteil.art, Stabilitaet::instabil);
        EXPECT_EQ(l.urteil.g, f.g);
        EXPECT_EQ(l.urteil.h, f.h);
        ASSERT_EQ(l.urteil.gekuerzt.size(), f.gekuerzt ? 1u : 0u);
        if (f.gekuerzt) {
            EXPECT_EQ(l.urteil.gekuerzt[0].M, 1);
            EXPECT_EQ(l.urteil.gekuerzt[0].rest, 0);
        }
    }

    // (z − 1)/(z − 0.5): the step's pole at 1 keeps the coefficient 0, not 1E-19.
    const Entwicklung n = entwicklung_berechnen(system_aus({1, -1}, {1, -0.5L}));
    ASSERT_EQ(n.h.pole.size(), 2u);
    EXPECT_EQ(n.h.pole[1].p, Komplex(1));
    EXPECT_EQ(n.h.pole[1].r[0], Komplex(0));
    EXPECT_EQ(wirksame_vielfachheit(n.h.pole[1]), 0);
    EXPECT_EQ(n.urteil.h, V::klingt_ab);
    EXPECT_TRUE(n.urteil.gekuerzt.empty()); // the step's pole is not the system's
    // Relative to 0.5^k, down to 7.5E-37 at k = 120: no constant of 1E-19 is left over.
    for (int k = 0; k <= 120; ++k)
        EXPECT_TRUE(nahe(n.h_formel[static_cast<std::size_t>(k)], std::pow(0.5L, k),
                         1E-15L * std::pow(0.5L, k)))
            << "k = " << k;

    // (1 + z^-1)/(1 + z^-1)²: the zero at −1 takes one order of the double pole; the lower
    // coefficient stays.
    const Entwicklung d = entwicklung_berechnen(system_aus({1, 1}, {1, 2, 1}));
    ASSERT_EQ(d.g.pole.size(), 1u);
    EXPECT_EQ(d.g.pole[0].M, 2);
    EXPECT_EQ(wirksame_vielfachheit(d.g.pole[0]), 1);
    EXPECT_TRUE(nahe(d.g.pole[0].r[0].real(), 1, 1E-18L));
    EXPECT_EQ(d.urteil.art, Stabilitaet::instabil);
    EXPECT_EQ(d.urteil.g, V::beschraenkt);
    EXPECT_EQ(d.urteil.h, V::beschraenkt);
    ASSERT_EQ(d.urteil.gekuerzt.size(), 1u);
    EXPECT_EQ(d.urteil.gekuerzt[0].rest, 1);
}

// The state after a product-form entry: c, d from the roots, b, a and the recursion from them.
struct Wurzelangabe {
    Real re, im;
    int v;
};

Zustand aus_polen(const std::vector<Wurzelangabe>& pole) {
    Zustand z;
    datensatz_ruecksetzen(z);
    int i = 1, grad = 0;
    for (const Wurzelangabe& p : pole) {
        z.zp_re[i] = p.re;
        z.zp_im[i] = p.im;
        z.vp[i] = static_cast<std::uint8_t>(p.v);
        grad += p.v * (p.im != 0 ? 2 : 1);
        ++i;
    }
    z.Nn = static_cast<std::uint8_t>(grad);
    produkt_nach_summe(z);
    koeffizienten_umkehren(z.c, z.d, z.b, z.a);
    zeitverhalten_berechnen(z);
    return z;
}

// Poles that a mouse edit or the root search left a hair apart are one multiple pole: the
// closed form then reproduces the recursion instead of adding residues of ±1E+8 that cancel.
// Poles that are really apart keep their own terms.
TEST(Partialbruch, ZusammenfallendePoleWerdenEinMehrfacherPol) {
    struct Nahfall {
        const char* name;
        std::vector<Wurzelangabe> pole;
        std::vector<std::pair<Real, int>> soll; // real poles and multiplicities after merging
    };
    const Nahfall faelle[] = {
        {"pair 1E-9 off the axis beside a double pole",
         {{0.5L, 0, 2}, {-0.5L, 1E-9L, 1}},
         {{0.5L, 2}, {-0.5L, 2}}},
        {"two real poles 1E-10 apart",
         {{0.3L, 0, 1}, {0.30000000003L, 0, 1}, {-0.6L, 0, 1}},
         {{0.3L, 2}, {-0.6L, 1}}},
        {"pair 1E-8 off the unit circle's point -1", {{-1, 1E-8L, 1}}, {{-1, 2}}},
        // Kept apart, residues of about ±5E+6 would cancel to a response below 1.
        {"poles 0.5 and 0.5 + 1E-7 entered",
         {{0.5L, 0, 1}, {0.5000001L, 0, 1}},
         {{0.50000005L, 2}}},
        {"poles 1E-3 apart stay apart", {{0.5L, 0, 1}, {0.5005L, 0, 1}}, {{0.5L, 1}, {0.5005L, 1}}},
    };
    for (const Nahfall& f : faelle) {
        SCOPED_TRACE(f.name);
        const Zustand z = aus_polen(f.pole);
        const Entwicklung l = entwicklung_berechnen(z);
        ASSERT_TRUE(l.g.erfolg());
        ASSERT_EQ(l.g.pole.size(), f.soll.size());
        for (std::size_t j = 0; j < f.soll.size(); ++j) {
            EXPECT_FALSE(l.g.pole[j].paar);
            EXPECT_TRUE(nahe(l.g.pole[j].p.real(), f.soll[j].first, 1E-9L));
            EXPECT_EQ(l.g.pole[j].M, f.soll[j].second);
        }
        EXPECT_TRUE(l.g_probe.stimmt);
        EXPECT_TRUE(l.h_probe.stimmt);
        EXPECT_FALSE(l.g_heikel);
        Real g_max = 0;
        for (int k = 0; k <= 120; ++k) g_max = std::max(g_max, std::fabs(z.g[k]));
        for (int k = 0; k <= 120; ++k)
            EXPECT_TRUE(nahe(l.g_formel[k], z.g[k], 1E-9L * g_max)) << "k = " << k;
    }
}

// The check compares every k with the recursion: a deviation beyond 1E-6 of the largest
// value, or a value that is not finite, fails it and says where.
TEST(Partialbruch, ProbeGegenDieRekursion) {
    const Zustand gut = system_aus({1}, {1, 0.3L, -0.4L});
    EXPECT_TRUE(entwicklung_berechnen(gut).g_probe.stimmt);
    struct Stoerung {
        const char* name;
        int k;
        Real wert; // added to g(k) of the recursion
        bool stimmt;
    };
    const Stoerung stoerungen[] = {
        {"below the bound", 40, 5E-7L, true},
        {"above the bound", 40, 2E-6L, false},
        {"infinite", 17, std::numeric_limits<Real>::infinity(), false},
        {"not a number", 3, std::numeric_limits<Real>::quiet_NaN(), false},
    };
    for (const Stoerung& s : stoerungen) {
        Zustand z = gut;
        z.g[s.k] += s.wert;
        const Formelprobe p = entwicklung_berechnen(z).g_probe;
        EXPECT_EQ(p.stimmt, s.stimmt) << s.name;
        if (!s.stimmt) {
            EXPECT_EQ(p.k, s.k) << s.name;
        }
        EXPECT_TRUE(entwicklung_berechnen(z).h_probe.stimmt) << s.name;
    }

    // A pole at 1E+308: formula and recursion both overflow from k = 17 on (inf − inf is NaN
    // there); the check names the first k, not the last.
    const Formelprobe ueberlauf = entwicklung_berechnen(system_aus({1}, {1, -1E+308L})).g_probe;
    EXPECT_FALSE(ueberlauf.stimmt);
    EXPECT_EQ(ueberlauf.k, 17);
}

} // namespace
