// A system whose zeros cancel some of its poles against the same system written without
// them: g(k), h(k) and their verdicts must be the same, whether the system comes as a product
// form or as b, a through the root search. Only the system's own verdict keeps the cancelled
// poles, and where they lie on or outside the unit circle one sentence says so.

#include "loesung/bauen.h"
#include "loesung/schreiber.h"

#include "analysis/ergebnisse.h"
#include "analysis/umformung.h"
#include "gemeinsam/systeme.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <vector>

using namespace taktomat;

namespace {

// A real root, or with im ≠ 0 the pair re ± j·im; v its multiplicity.
struct Wurzel {
    Real re, im;
    int v = 1;
};
using Wurzelliste = std::vector<Wurzel>;

int grad(const Wurzelliste& w) {
    int n = 0;
    for (const Wurzel& x : w) n += x.v * (x.im != 0 ? 2 : 1);
    return n;
}

// As the product-form mask leaves the state: the roots as entered, the sums from them.
Zustand aus_produktform(const Wurzelliste& nullstellen, const Wurzelliste& pole) {
    Zustand z;
    datensatz_ruecksetzen(z);
    for (std::size_t i = 0; i < nullstellen.size(); ++i) {
        z.zo_re[i + 1] = nullstellen[i].re;
        z.zo_im[i + 1] = nullstellen[i].im;
        z.vo[i + 1] = static_cast<std::uint8_t>(nullstellen[i].v);
    }
    for (std::size_t i = 0; i < pole.size(); ++i) {
        z.zp_re[i + 1] = pole[i].re;
        z.zp_im[i + 1] = pole[i].im;
        z.vp[i + 1] = static_cast<std::uint8_t>(pole[i].v);
    }
    z.Nz = static_cast<std::uint8_t>(grad(nullstellen));
    z.Nn = static_cast<std::uint8_t>(grad(pole));
    produkt_nach_summe(z);
    koeffizienten_umkehren(z.c, z.d, z.b, z.a);
    ergebnisse_berechnen(z);
    return z;
}

// Π (1 − r·w) in powers of w = z^-1, pairs as 1 − 2·re·w + (re² + im²)·w², after `verzoegerung`
// leading zeros.
Koeffizienten in_w(const Wurzelliste& wurzeln, int verzoegerung) {
    std::vector<Real> p{1};
    for (const Wurzel& w : wurzeln) {
        const std::vector<Real> f = w.im != 0
                                        ? std::vector<Real>{1, -2 * w.re, w.re * w.re + w.im * w.im}
                                        : std::vector<Real>{1, -w.re};
        for (int m = 0; m < w.v; ++m) {
            std::vector<Real> q(p.size() + f.size() - 1, 0);
            for (std::size_t i = 0; i < p.size(); ++i)
                for (std::size_t j = 0; j < f.size(); ++j) q[i + j] += p[i] * f[j];
            p = q;
        }
    }
    Koeffizienten k{};
    for (std::size_t i = 0; i < p.size(); ++i) k[i + static_cast<std::size_t>(verzoegerung)] = p[i];
    return k;
}

// As a data set file or the difference-equation mask leaves it: b, a, the roots by the search.
Zustand aus_koeffizienten(const Wurzelliste& nullstellen, const Wurzelliste& pole) {
    return system_aus(in_w(nullstellen, grad(pole) - grad(nullstellen)), in_w(pole, 0));
}

using V = Folgenverhalten;
using S = Stabilitaet;

struct Paar {
    const char* name;
    Wurzelliste nullstellen, pole;                   // unreduced
    Wurzelliste nullstellen_gekuerzt, pole_gekuerzt; // the same system reduced
    V g, h;
    S art, art_gekuerzt;
    bool satz; // the sentence on the cancelled poles
};

const Real wurzel3_halbe = std::sqrt(3.0L) / 2;

const Paar paare[] = {
    {"pol_0_5",
     {{0.5L, 0}, {0.2L, 0}},
     {{0.5L, 0}, {0.9L, 0}},
     {{0.2L, 0}},
     {{0.9L, 0}},
     V::klingt_ab,
     V::beschraenkt,
     S::stabil,
     S::stabil,
     false},
    {"pol_bei_1",
     {{1, 0}, {0.2L, 0}},
     {{1, 0}, {0.5L, 0}},
     {{0.2L, 0}},
     {{0.5L, 0}},
     V::klingt_ab,
     V::beschraenkt,
     S::grenzstabil,
     S::stabil,
     true},
    {"pol_bei_minus_1",
     {{-1, 0}},
     {{-1, 0}, {0.5L, 0}},
     {},
     {{0.5L, 0}},
     V::klingt_ab,
     V::beschraenkt,
     S::grenzstabil,
     S::stabil,
     true},
    {"doppelpol_bei_minus_1_einmal",
     {{-1, 0}},
     {{-1, 0, 2}},
     {},
     {{-1, 0}},
     V::beschraenkt,
     V::beschraenkt,
     S::instabil,
     S::grenzstabil,
     true},
    {"doppelpol_bei_1_einmal",
     {{1, 0}},
     {{1, 0, 2}, {0.3L, 0}},
     {},
     {{1, 0}, {0.3L, 0}},
     V::beschraenkt,
     V::waechst,
     S::instabil,
     S::grenzstabil,
     true},
    {"paar_bei_plus_minus_j",
     {{0, 1}},
     {{0, 1}, {0.5L, 0}},
     {},
     {{0.5L, 0}},
     V::klingt_ab,
     V::beschraenkt,
     S::grenzstabil,
     S::stabil,
     true},
    {"paar_auf_dem_kreis_bei_60_grad",
     {{0.5L, wurzel3_halbe}, {-0.4L, 0}},
     {{0.5L, wurzel3_halbe}, {0.6L, 0}, {-0.7L, 0}},
     {{-0.4L, 0}},
     {{0.6L, 0}, {-0.7L, 0}},
     V::klingt_ab,
     V::beschraenkt,
     S::grenzstabil,
     S::stabil,
     true},
    {"pol_bei_2",
     {{2, 0}},
     {{2, 0}, {0.5L, 0}},
     {},
     {{0.5L, 0}},
     V::klingt_ab,
     V::beschraenkt,
     S::instabil,
     S::stabil,
     true},
    {"paar_ausserhalb",
     {{0.8L, 1.1L}},
     {{0.8L, 1.1L}, {0.25L, 0}},
     {},
     {{0.25L, 0}},
     V::klingt_ab,
     V::beschraenkt,
     S::instabil,
     S::stabil,
     true},
    // Another pole outside keeps the system unstable: nothing to add.
    {"pol_bei_2_neben_pol_bei_3",
     {{2, 0}},
     {{2, 0}, {3, 0}},
     {},
     {{3, 0}},
     V::waechst,
     V::waechst,
     S::instabil,
     S::instabil,
     false},
};

enum class Weg { produktform, koeffizienten };

struct Fall {
    Paar paar;
    Weg weg;
};

std::vector<Fall> faelle() {
    std::vector<Fall> f;
    for (const Paar& p : paare)
        for (Weg w : {Weg::produktform, Weg::koeffizienten}) f.push_back({p, w});
    return f;
}

std::vector<std::string> stabilitaetssaetze(const Loesungsdokument& d) {
    const std::string text = text_schreiben(d);
    std::vector<std::string> zeilen;
    std::size_t anfang = text.find("6. Stabilität");
    anfang = text.find('\n', text.find('\n', anfang) + 1) + 1; // past the underline
    for (std::size_t ende; (ende = text.find('\n', anfang)) != std::string::npos; anfang = ende + 1)
        if (ende > anfang) zeilen.push_back(text.substr(anfang, ende - anfang));
    return zeilen;
}

// The terms of the closed form that starts with `anfang`, each with its sign, sorted: the
// order of the poles may differ between the two systems.
std::vector<std::string> summanden(const std::string& text, const char* anfang) {
    const std::size_t a = text.find(anfang);
    if (a == std::string::npos) return {"fehlt"};
    std::string formel = text.substr(a + std::string(anfang).size());
    formel = formel.substr(0, formel.find(",   k ≥ 0"));
    // A formula wider than the text's lines goes on after a line break and an indent.
    for (std::size_t z; (z = formel.find('\n')) != std::string::npos;) {
        std::size_t e = z + 1;
        while (e < formel.size() && formel[e] == ' ') ++e;
        formel.replace(z, e - z, " ");
    }
    std::vector<std::string> terme;
    std::string term = "+";
    for (std::size_t i = 0; i < formel.size();) {
        const std::string drei = formel.substr(i, 3), fuenf = formel.substr(i, 5);
        if (drei == " + " || fuenf == " − ") {
            terme.push_back(term);
            term = drei == " + " ? "+" : "−";
            i += drei == " + " ? 3 : 5;
        } else {
            term += formel[i++];
        }
    }
    terme.push_back(term);
    for (std::string& t : terme)
        if (t.rfind("+−", 0) == 0) t = t.substr(1); // a first term with its own sign
    std::sort(terme.begin(), terme.end());
    return terme;
}

std::size_t anzahl(const std::string& text, const std::string& teil) {
    std::size_t n = 0;
    for (std::size_t i = text.find(teil); i != std::string::npos; i = text.find(teil, i + 1)) ++n;
    return n;
}

void PrintTo(const Fall& f, std::ostream* os) {
    *os << f.paar.name;
}

class GekuerztePole : public testing::TestWithParam<Fall> {};

TEST_P(GekuerztePole, VerhaltenWieDasGekuerzteSystem) {
    const Paar& p = GetParam().paar;
    const bool produkt = GetParam().weg == Weg::produktform;
    const Zustand z =
        produkt ? aus_produktform(p.nullstellen, p.pole) : aus_koeffizienten(p.nullstellen, p.pole);
    const Zustand r = produkt ? aus_produktform(p.nullstellen_gekuerzt, p.pole_gekuerzt)
                              : aus_koeffizienten(p.nullstellen_gekuerzt, p.pole_gekuerzt);
    const Entwicklung lz = entwicklung_berechnen(z), lr = entwicklung_berechnen(r);
    ASSERT_TRUE(lz.g.erfolg() && lz.h.erfolg());
    ASSERT_TRUE(lr.g.erfolg() && lr.h.erfolg());

    EXPECT_EQ(lz.urteil.g, p.g);
    EXPECT_EQ(lz.urteil.h, p.h);
    EXPECT_EQ(lr.urteil.g, p.g);
    EXPECT_EQ(lr.urteil.h, p.h);
    EXPECT_EQ(lz.urteil.art, p.art);
    EXPECT_EQ(lr.urteil.art, p.art_gekuerzt);
    EXPECT_EQ(lz.urteil.gekuerzt.empty(), !p.satz);
    EXPECT_TRUE(lr.urteil.gekuerzt.empty());

    // The closed forms are one sequence: the same numbers, the same formula.
    Real g_max = 0, h_max = 0;
    for (std::size_t k = 0; k <= 120; ++k) {
        g_max = std::max(g_max, std::fabs(lr.g_formel[k]));
        h_max = std::max(h_max, std::fabs(lr.h_formel[k]));
    }
    for (std::size_t k = 0; k <= 120; ++k) {
        EXPECT_LE(std::fabs(lz.g_formel[k] - lr.g_formel[k]), 1E-15L * g_max) << "g, k = " << k;
        EXPECT_LE(std::fabs(lz.h_formel[k] - lr.h_formel[k]), 1E-15L * h_max) << "h, k = " << k;
    }

    for (bool sprung : {false, true}) {
        const std::string text = text_schreiben(loesungsdokument_bauen(z, lz, sprung));
        const std::string text_r = text_schreiben(loesungsdokument_bauen(r, lr, sprung));
        const char* folge = sprung ? "    h(k) = " : "    g(k) = ";
        EXPECT_EQ(summanden(text, folge), summanden(text_r, folge)) << text << text_r;
        // A cancelled pair has no term: neither its values nor the pairs' correspondence.
        for (const char* teil : {"  ρ = ", "Ein Polpaar p = ρ·e"})
            EXPECT_EQ(anzahl(text, teil), anzahl(text_r, teil)) << teil << "\n" << text;

        // The system's own sentence, then g's and h's as for the reduced system, with the
        // sentence on the cancelled poles between them.
        std::vector<std::string> saetze = stabilitaetssaetze(loesungsdokument_bauen(z, lz, sprung));
        const std::vector<std::string> saetze_r =
            stabilitaetssaetze(loesungsdokument_bauen(r, lr, sprung));
        ASSERT_EQ(saetze.size(), saetze_r.size() + (p.satz ? 1 : 0)) << text;
        if (p.satz) {
            const std::string satz = saetze[2];
            EXPECT_EQ(satz.rfind(p.g == V::klingt_ab ? "Obwohl g(k) abklingt, ist das System "
                                                       "selbst "
                                                     : "Obwohl g(k) beschränkt bleibt, ist das "
                                                       "System selbst ",
                                 0),
                      0u)
                << satz;
            EXPECT_NE(satz.find(p.art == S::instabil ? "instabil:" : "grenzstabil:"),
                      std::string::npos)
                << satz;
            saetze.erase(saetze.begin() + 2);
        }
        EXPECT_EQ(std::vector<std::string>(saetze.begin() + 1, saetze.end()),
                  std::vector<std::string>(saetze_r.begin() + 1, saetze_r.end()));
        EXPECT_EQ(text.find("wächst unbeschränkt") != std::string::npos,
                  p.g == V::waechst || p.h == V::waechst)
            << text;
    }
}

INSTANTIATE_TEST_SUITE_P(Paare, GekuerztePole, testing::ValuesIn(faelle()),
                         [](const testing::TestParamInfo<Fall>& i) {
                             return std::string(i.param.paar.name) +
                                    (i.param.weg == Weg::produktform ? "_produktform"
                                                                     : "_koeffizienten");
                         });

// Random product forms, as the mask takes them: every pole that the numerator repeats is
// cancelled, whatever its value, and g(k) and h(k) are judged as without it.
TEST(GekuerztePoleZufaellig, WieOhneDenGekuerztenPol) {
    std::mt19937 zufall(20270104);
    std::uniform_real_distribution<double> betrag(0.1, 1.6), winkel(0.2, 3.0), wahl(0, 1);
    auto wurzel = [&]() {
        const Real r = betrag(zufall), phi = winkel(zufall);
        if (wahl(zufall) < 0.5) return Wurzel{wahl(zufall) < 0.5 ? r : -r, 0};
        return Wurzel{r * std::cos(phi), r * std::sin(phi)};
    };
    for (int n = 0; n < 300; ++n) {
        Wurzelliste pole, nullstellen;
        while (grad(pole) < 3) pole.push_back(wurzel());
        while (grad(nullstellen) < 1) nullstellen.push_back(wurzel());
        const Wurzel gekuerzt = wurzel();
        Wurzelliste pole_mit = pole, nullstellen_mit = nullstellen;
        pole_mit.push_back(gekuerzt);
        nullstellen_mit.push_back(gekuerzt);
        if (grad(pole_mit) > 6) continue;
        const Entwicklung l = entwicklung_berechnen(aus_produktform(nullstellen_mit, pole_mit));
        const Entwicklung r = entwicklung_berechnen(aus_produktform(nullstellen, pole));
        SCOPED_TRACE("system " + std::to_string(n) + ", cancelled " +
                     std::to_string(static_cast<double>(gekuerzt.re)) + " + j" +
                     std::to_string(static_cast<double>(gekuerzt.im)));
        EXPECT_EQ(l.urteil.g, r.urteil.g);
        EXPECT_EQ(l.urteil.h, r.urteil.h);
        const bool draussen = std::hypot(gekuerzt.re, gekuerzt.im) >= 1;
        EXPECT_EQ(!l.urteil.gekuerzt.empty(), draussen && l.urteil.art > r.urteil.art);
    }
}

} // namespace
