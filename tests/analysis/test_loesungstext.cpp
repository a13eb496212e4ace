#include "analysis/loesungstext.h"
#include "gemeinsam/systeme.h"

#include "analysis/umformung.h"
#include "analysis/zeitverhalten.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

using namespace taktomat;

namespace {

bool enthaelt(const std::string& text, const std::string& teil) {
    return text.find(teil) != std::string::npos;
}

TEST(Loesungstext, WinkelAlsBruchteileVonPi) {
    const std::pair<Real, const char*> faelle[] = {
        {45, "π/4"},    {-120, "−2π/3"}, {180, "π"},    {30.000000000001L, "π/6"},
        {7.5L, "π/24"}, {32.5125L, ""},  {45.001L, ""}, {0, "0"},
    };
    for (const auto& [grad, soll] : faelle) EXPECT_EQ(pi_bruch(grad), soll) << grad;
}

// A resonant pair 0.8 ± j0.6 on the unit circle: the closed form in real form with Ω = π/5
// not exact (36.87°), the verdict names the pair, and every format says the same.
TEST(Loesungstext, ResonanzpaarInAllenFormaten) {
    const Zustand z = system_aus({1}, {1, -1.6L, 1});
    const Loesungsweg l = loesungsweg_berechnen(z);
    const Loesungstext t = loesungstext_bauen(z, l, false);
    const std::string text = als_text(t);
    EXPECT_TRUE(enthaelt(text, "g(k) = ")) << text;
    EXPECT_TRUE(enthaelt(text, "ᵏ·cos(k·36.8699°")) << text;
    EXPECT_TRUE(enthaelt(text, "bleibt beschränkt, klingt aber nicht ab")) << text;
    EXPECT_TRUE(enthaelt(text, "p = 8.000E-001 ± j·6.000E-001")) << text;
    EXPECT_TRUE(enthaelt(text, "    9    ")) << text; // the last row of the check table

    const std::string latex = als_latex(t);
    EXPECT_EQ(std::count(latex.begin(), latex.end(), '{'),
              std::count(latex.begin(), latex.end(), '}'));
    EXPECT_TRUE(enthaelt(latex, "\\frac{"));
    EXPECT_TRUE(enthaelt(latex, "\\cos"));
    EXPECT_TRUE(enthaelt(latex, "8.000\\cdot 10^{-1}"));
    EXPECT_FALSE(enthaelt(latex, "·")) << "a Unicode operator left in the LaTeX";
    EXPECT_FALSE(enthaelt(latex, "−"));

    const std::string md = als_markdown(t);
    EXPECT_EQ(std::count(md.begin(), md.end(), '$') % 4, 0);
    EXPECT_TRUE(enthaelt(md, "|---:|---:|---:|"));
}

TEST(Loesungstext, GescheiterteNullstellensucheInEinemSatz) {
    Zustand z = system_aus({1}, {1, -1, 0.5L});
    z.vp[1] = 0;
    const std::string text = als_text(loesungstext_bauen(z, loesungsweg_berechnen(z), false));
    EXPECT_TRUE(enthaelt(text, "Die Nullstellensuche hat nicht alle Wurzeln gefunden")) << text;
    EXPECT_FALSE(enthaelt(text, "Partialbruchzerlegung in")) << text;
    EXPECT_FALSE(enthaelt(text, "Probe")) << text;
}

TEST(Loesungstext, VerschmolzenerSprungpol) {
    // A pole at z = 1 merges with the step's pole; h(k) = k + 1 is written with (k + 1).
    const Zustand z = system_aus({1}, {1, -1});
    const std::string text = als_text(loesungstext_bauen(z, loesungsweg_berechnen(z), true));
    EXPECT_TRUE(enthaelt(text, "fallen zusammen")) << text;
    // r_1 is 0 and left out; a simple pole on the circle is bounded, not stable.
    EXPECT_TRUE(enthaelt(text, "h(k) = 1.000E+000·(k + 1),   k ≥ 0")) << text;
    EXPECT_TRUE(enthaelt(text, "bleibt beschränkt, klingt aber nicht ab. Pole mit |p| = 1: p = "
                               "1.000E+000."))
        << text;
}

} // namespace
