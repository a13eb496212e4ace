#include "loesung/bauen.h"
#include "loesung/schreiber.h"

#include "analysis/zeitverhalten.h"
#include "gemeinsam/systeme.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

using namespace taktomat;

namespace {

bool enthaelt(const std::string& text, const std::string& teil) {
    return text.find(teil) != std::string::npos;
}

TEST(Loesungsdokument, WinkelAlsBruchteileVonPi) {
    const std::pair<Real, const char*> faelle[] = {
        {45, "π/4"},    {-120, "−2π/3"}, {180, "π"},    {30.000000000001L, "π/6"},
        {7.5L, "π/24"}, {32.5125L, ""},  {45.001L, ""}, {0, "0"},
    };
    for (const auto& [grad, soll] : faelle) EXPECT_EQ(pi_bruch(grad), soll) << grad;
}

// A resonant pair 0.8 ± j0.6 on the unit circle: the closed form in real form with Ω = π/5
// not exact (36.87°), the verdict names the pair, and every format says the same.
TEST(Loesungsdokument, ResonanzpaarInAllenFormaten) {
    const Zustand z = system_aus({1}, {1, -1.6L, 1});
    const Entwicklung l = entwicklung_berechnen(z);
    const Loesungsdokument t = loesungsdokument_bauen(z, l, false);
    const std::string text = text_schreiben(t);
    EXPECT_TRUE(enthaelt(text, "g(k) = ")) << text;
    EXPECT_TRUE(enthaelt(text, "ᵏ·cos(k·36.8699°")) << text;
    EXPECT_TRUE(enthaelt(text, "bleibt beschränkt, klingt aber nicht ab")) << text;
    EXPECT_TRUE(enthaelt(text, "p = 8.000E−001 ± j·6.000E−001")) << text;
    EXPECT_TRUE(enthaelt(text, "    9    ")) << text; // the last row of the check table

    const std::string latex = latex_schreiben(t);
    EXPECT_EQ(std::count(latex.begin(), latex.end(), '{'),
              std::count(latex.begin(), latex.end(), '}'));
    EXPECT_TRUE(enthaelt(latex, "\\frac{"));
    EXPECT_TRUE(enthaelt(latex, "\\cos"));
    EXPECT_TRUE(enthaelt(latex, "8.000\\cdot 10^{-1}"));
    EXPECT_FALSE(enthaelt(latex, "·")) << "a Unicode operator left in the LaTeX";
    EXPECT_FALSE(enthaelt(latex, "−"));

    const std::string md = markdown_schreiben(t);
    EXPECT_EQ(std::count(md.begin(), md.end(), '$') % 4, 0);
    EXPECT_TRUE(enthaelt(md, "|---:|---:|---:|"));
}

// A pole near −1E4000 stops the root search: without roots the view shows G(z) in sum form
// (not a product form that drops the denominator) and says what is missing.
TEST(Loesungsdokument, GescheiterteNullstellensucheZeigtDieSummenform) {
    Zustand z;
    datensatz_ruecksetzen(z);
    z.b = {1};
    z.a = {1, 1E4000L, 0, 0, 0, 0, 1};
    koeffizienten_umkehren(z.b, z.a, z.c, z.d);
    ASSERT_NE(summe_nach_produkt(z).nenner, Nullstellenfehler::keiner);
    zeitverhalten_berechnen(z);
    for (bool sprung : {false, true}) {
        const std::string text =
            text_schreiben(loesungsdokument_bauen(z, entwicklung_berechnen(z), sprung));
        EXPECT_TRUE(enthaelt(text, "1. Übertragungsfunktion in Summenform")) << text;
        EXPECT_TRUE(
            enthaelt(text, "G(z) = (1.000E+000·z⁶)/(1.000E+000·z⁶ + 1.000E+4000·z⁵ + 1.000E+000)"))
            << text;
        EXPECT_TRUE(enthaelt(text, "Die Partialbruchzerlegung braucht die Nullstellen und Pole "
                                   "von G(z); die Nullstellensuche konnte sie nicht finden."))
            << text;
        EXPECT_FALSE(enthaelt(text, "Produktform")) << text;
        EXPECT_FALSE(enthaelt(text, "Probe")) << text;
    }
}

TEST(Loesungsdokument, VerschmolzenerSprungpol) {
    // A pole at z = 1 merges with the step's pole; h(k) = k + 1 is written with (k + 1).
    const Zustand z = system_aus({1}, {1, -1});
    const std::string text =
        text_schreiben(loesungsdokument_bauen(z, entwicklung_berechnen(z), true));
    EXPECT_TRUE(enthaelt(text, "fallen zusammen")) << text;
    // r_1 is 0 and left out; the simple pole on the circle bounds g, the double one in H
    // makes h grow.
    EXPECT_TRUE(enthaelt(text, "h(k) = 1.000E+000·(k + 1),   k ≥ 0")) << text;
    EXPECT_TRUE(enthaelt(text, "das System ist grenzstabil. Pole mit |p| = 1: p = 1.000E+000."))
        << text;
    EXPECT_TRUE(enthaelt(text, "g(k) bleibt beschränkt, klingt aber nicht ab.")) << text;
    EXPECT_TRUE(enthaelt(text, "h(k) wächst unbeschränkt")) << text;
}

// The verdict follows the sequence just derived. (z − 1)/(z − 0.5): the zero at 1 cancels the
// step's pole, h(k) = 0.5^k decays to G(1) = 0. (1 + z^-1)/(1 + z^-1)²: g(k) = (−1)^k stays
// bounded, the system with its double pole at −1 is unstable all the same. (z − 2)/((z − 2)·
// (z − 0.5)): the recursion carries the cancelled pole at 2, its rounding errors grow by 2^k.
TEST(Loesungsdokument, UrteilNachDerFolge) {
    struct Urteilsfall {
        const char* name;
        Koeffizienten b, a;
        bool sprung;
        std::vector<std::string> enthalten, nicht;
    };
    const Urteilsfall faelle[] = {
        {"zero at 1",
         {1, -1},
         {1, -0.5L},
         true,
         {"h(k) = 1.000E+000·5.000E−001ᵏ,   k ≥ 0",
          "\nh(k) klingt ab und strebt gegen den Endwert G(1) = 0: eine Nullstelle bei z = 1 "
          "kürzt den Pol der Sprungfolge.\n"},
         {"klingt aber nicht ab", "Obwohl"}},
        {"double pole at -1 cancelled once",
         {1, 1},
         {1, 2, 1},
         false,
         {"g(k) = 1.000E+000·(−1.000E+000)ᵏ,   k ≥ 0",
          "Das System ist instabil: der Pol p = −1.000E+000 liegt 2-fach auf dem "
          "Einheitskreis.\ng(k) bleibt beschränkt, klingt aber nicht ab.\nObwohl g(k) "
          "beschränkt bleibt, ist das System selbst instabil: eine Nullstelle kürzt den "
          "2-fachen Pol p = −1.000E+000 einmal, in g(k) kommt er nur einfach vor.\nh(k) bleibt "
          "beschränkt, klingt aber nicht ab.\n"},
         {"wächst"}},
        {"pole at 2 cancelled",
         {0, 1, -2},
         {1, -2.5L, 1},
         true,
         {"Achtung: Die Rekursion weicht von der geschlossenen Form unten ab: h(k) um ",
          "Die Differenzengleichung enthält noch den gekürzten Pol p = 2.000E+000 außerhalb "
          "des Einheitskreises, und ihre Rundungsfehler wachsen mit ihm.",
          "Obwohl g(k) abklingt, ist das System selbst instabil: eine Nullstelle kürzt den Pol "
          "p = 2.000E+000, in g(k) kommt er nicht vor.",
          "h(k) bleibt beschränkt, klingt aber nicht ab und strebt gegen den Endwert G(1).\n"},
         {"keine Lösung", "wächst"}},
    };
    for (const Urteilsfall& f : faelle) {
        const Zustand z = system_aus(f.b, f.a);
        const std::string text =
            text_schreiben(loesungsdokument_bauen(z, entwicklung_berechnen(z), f.sprung));
        for (const std::string& teil : f.enthalten)
            EXPECT_TRUE(enthaelt(text, teil)) << f.name << ": " << teil << "\n" << text;
        for (const std::string& teil : f.nicht)
            EXPECT_FALSE(enthaelt(text, teil)) << f.name << ": " << teil << "\n" << text;
    }
}

// The integrator's pole comes out of the root search a few units of the last place below 1;
// the formulas write it as 1 and the expansion keeps its number.
TEST(Loesungsdokument, PolBeiFastEinsAlsEins) {
    const Zustand z = system_aus({0, 1}, {1, -1});
    const Entwicklung l = entwicklung_berechnen(z);
    ASSERT_EQ(l.g.pole.size(), 1u);
    EXPECT_LE(std::fabs(l.g.pole[0].p.real() - 1), 1E-12L);
    const std::string text = text_schreiben(loesungsdokument_bauen(z, l, false));
    EXPECT_TRUE(enthaelt(text, "G(z) = −1.000E+000 + 1.000E+000/(1 − z⁻¹)")) << text;
    EXPECT_TRUE(enthaelt(text, "g(k) = −1.000E+000·δ(k) + 1.000E+000,   k ≥ 0")) << text;
}

// Each format writes the correspondences as time function ○—● transform, and no formula or
// sentence mixes ASCII "-" into the "−" of the operators (the check table's numbers keep the
// program's number text).
TEST(Loesungsdokument, KorrespondenzUndMinuszeichenInAllenFormaten) {
    const Zustand z = system_aus({1, -0.3L}, {1, 0.9L, 0.2L, -0.25L});
    for (bool sprung : {false, true}) {
        const Loesungsdokument t = loesungsdokument_bauen(z, entwicklung_berechnen(z), sprung);
        const std::string text = text_schreiben(t);
        EXPECT_TRUE(enthaelt(text, "δ(k − n)  ○—●  z⁻ⁿ")) << text;
        EXPECT_TRUE(enthaelt(text, "C(k+m−1, m−1)·pᵏ·ε(k)  ○—●  1/((1 − p·z⁻¹)ᵐ)")) << text;
        const std::string symbol = "\\;\\quad\\circ\\!\\!-\\!\\!\\bullet\\quad \\;";
        for (const std::string& tex : {latex_schreiben(t), markdown_schreiben(t)}) {
            const std::size_t delta = tex.find("\\delta (k - n)" + symbol + "z^{-n}");
            EXPECT_NE(delta, std::string::npos) << tex;
            EXPECT_NE(tex.find("\\varepsilon (k)" + symbol + "\\frac{1}"), std::string::npos)
                << tex;
        }
        for (const Block& b : t.bloecke) {
            if (b.art == Blockart::tabelle || b.art == Blockart::ueberschrift) continue;
            const std::string s = text_schreiben({{b}});
            EXPECT_EQ(s.find('-'), std::string::npos) << s;
        }
    }
}

// A hand-made tree: a fraction whose numerator has breaks of its own. The plain text puts the
// numerator in parentheses and ignores the breaks; LaTeX breaks only between the terms at the
// top level (every second break), never inside \frac.
TEST(Loesungsdokument, SchreiberBesuchenVerschachtelteBrueche) {
    const Formel zaehler = {{Formelzahl{1}},   {Umbruchstelle{}}, {Formeltext{" + "}},
                            {Formelzahl{2}},   {Umbruchstelle{}}, {Formeltext{" + "}},
                            {Formeltext{"x"}}, {Hochzahl{"2"}}};
    const Formel formel = {{Formeltext{"y = "}}, {Bruch{zaehler, {{Formeltext{"z"}}}}},
                           {Umbruchstelle{}},    {Formeltext{" + a"}},
                           {Umbruchstelle{}},    {Formeltext{" + b"}}};
    Loesungsdokument d;
    d.bloecke.push_back({Blockart::formel, formel, {}});
    EXPECT_EQ(text_schreiben(d), "    y = (1.000E+000 + 2.000E+000 + x²)/z + a + b\n");
    EXPECT_EQ(latex_schreiben(d),
              "% Lösungsweg aus TAKTOMAT; braucht \\usepackage{amsmath}\n\\begin{align*}\n"
              "  &y = \\frac{1.000 + 2.000 + x^{2}}{z} + a\\\\\n  &\\qquad  + b\n"
              "\\end{align*}\n");
}

} // namespace
