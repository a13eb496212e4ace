// Long formulas of the worked solution on the lines of a page: the width estimate against
// pdflatex, the plain text on 80 columns, the LaTeX lines and their stacked fractions.

#include "loesung/bauen.h"
#include "loesung/latexbreite.h"
#include "loesung/schreiber.h"

#include "gemeinsam/systeme.h"
#include "sollwerte_latexbreite.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

using namespace taktomat;

namespace {

std::string formel_latex(const Formel& f) {
    Loesungsdokument d;
    d.bloecke.push_back({Blockart::formel, f, {}});
    const std::string s = latex_schreiben(d);
    const std::string anfang = "\\begin{align*}\n  &", ende = "\n\\end{align*}\n";
    const std::size_t a = s.find(anfang) + anfang.size();
    return s.substr(a, s.size() - ende.size() - a);
}

std::size_t spalten(const std::string& s) {
    return static_cast<std::size_t>(std::count_if(
        s.begin(), s.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

std::vector<std::string> zeilen(const std::string& s) {
    std::vector<std::string> aus;
    std::istringstream ein(s);
    for (std::string z; std::getline(ein, z);) aus.push_back(z);
    return aus;
}

std::string ohne_leerzeichen(std::string s) {
    std::erase(s, ' ');
    return s;
}

// The formulas of sollwerte_latexbreite.h, in its order, as the builder makes them.
std::vector<Formel> breitenformeln() {
    const Formel paar_r = {{Formeltext{"("}},
                           {Formelzahl{0.1752L}},
                           {Formeltext{" + j·"}},
                           {Formelzahl{0.02401L}},
                           {Formeltext{")"}}};
    const Formel paar_n = {{Formeltext{"1 − ("}}, {Formelzahl{0.5282L}}, {Formeltext{" + j·"}},
                           {Formelzahl{0.6559L}}, {Formeltext{")·z"}},   {Hochzahl{"−1"}}};
    return {
        {{Formeltext{"g(k) = "}}, {Formelzahl{1}}},
        {{Formelzahl{0.5L}}},
        {{Formelzahl{2}}, {Formeltext{"·"}}, {Formelzahl{0.8421L}}, {Hochzahl{"k"}}},
        {{Binomial{"k+2", "2"}}},
        {{Formeltext{"δ(k − 1)"}}},
        {{Bruch{paar_r, paar_n}}},
        {{Formelzahl{2}}, {Formeltext{"·cos(k·51.1575° + 7.8024°)"}}},
        {{Formeltext{"Polpaar ("}},
         {Formelzahl{0.5282L}},
         {Formeltext{" + j·"}},
         {Formelzahl{0.6559L}},
         {Formeltext{"):"}},
         {Formeltext{"  ρ"}}},
        {{Formeltext{"((z − "}},
         {Formelzahl{0.9353L}},
         {Formeltext{")"}},
         {Hochzahl{"2"}},
         {Formeltext{" + "}},
         {Formelzahl{0.354L}},
         {Hochzahl{"2"}},
         {Formeltext{")"}}},
        {{Formelzahl{1}}, {Formeltext{",   k ≥ 0"}}},
        {{Formelzahl{3}},
         {Formeltext{"·"}},
         {Formelzahl{0.5L}},
         {Hochzahl{"k"}},
         {Formeltext{",   k ≥ 0"}}},
        {{Formeltext{" − "}},
         {Formelzahl{16.84L}},
         {Formeltext{"·("}},
         {Formelzahl{-0.6L}},
         {Formeltext{")"}},
         {Hochzahl{"k"}}},
    };
}

class Breitenschaetzung : public ::testing::TestWithParam<std::size_t> {};

// The writer breaks a line by its estimate, so the estimate must not fall short of what TeX
// sets (a line would run into the margin) nor exceed it by much (a line that fits would be
// broken).
TEST_P(Breitenschaetzung, WieBeiPdflatex) {
    const Latexbreite& soll = sollwerte_latexbreite[GetParam()];
    const Formel f = breitenformeln()[GetParam()];
    ASSERT_EQ(formel_latex(f), soll.latex);
    EXPECT_GE(latex_breite(f), soll.pt - 0.1L) << soll.latex;
    EXPECT_LE(latex_breite(f), soll.pt + 3) << soll.latex;
}

INSTANTIATE_TEST_SUITE_P(Formeln, Breitenschaetzung,
                         ::testing::Range<std::size_t>(0, std::size(sollwerte_latexbreite)),
                         [](const auto& info) { return "Formel" + std::to_string(info.param); });

struct LangerFall {
    const char* name;
    Koeffizienten b, a;
};

// Sixth-order systems whose formulas are longer than a line: three pole pairs, a pair twice, a
// triple pole among pairs, poles outside the unit circle.
const LangerFall lange_faelle[] = {
    {"DreiPaare",
     {1.0L, 1.44205850798448L, 0.81L},
     {1, 0.0104985475331481L, 0.218707237054642L, -0.361952636161247L, 0.337235618014296L,
      0.163561560169017L, 0.17347225L}},
    {"DoppelpaarUndDoppelpol",
     {1, -0.5L, -0.36L},
     {1, -3.80614109069291L, 6.46974804591170L, -6.14257916591765L, 3.40284492683032L,
      -1.02886548450641L, 0.1305015625L}},
    {"DreifacherPolUndPaare",
     {1, -0.907192242851155L, 0.0975L, 0.818740999173167L, -0.9025L},
     {1, 2.20678454643980L, 2.09017681965970L, 1.00866365507749L, 0.123467268984502L,
      -0.0987196386092991L, -0.031752L}},
    {"Instabil",
     {1, -0.3L, -1.36L, 0.528L},
     {1, -1.24023113518889L, -0.164210082353789L, 0.915411375797117L, -0.484003842052308L,
      -0.648396534284875L, -0.103194L}},
};

class LangeFormeln : public ::testing::TestWithParam<LangerFall> {};

// Each formula of the plain text stays within 80 columns, and its lines put together give the
// one-line formula back: nothing is lost or written twice at a break.
TEST_P(LangeFormeln, TextAufAchtzigSpalten) {
    const Zustand z = system_aus(GetParam().b, GetParam().a);
    const Entwicklung l = entwicklung_berechnen(z);
    int umbrochen = 0;
    for (bool sprung : {false, true}) {
        for (const Block& b : loesungsdokument_bauen(z, l, sprung).bloecke) {
            if (b.art != Blockart::formel) continue;
            const std::string text = text_schreiben({{b}});
            const std::vector<std::string> z = zeilen(text);
            std::string zusammen;
            for (const std::string& zeile : z) {
                EXPECT_LE(spalten(zeile), 80u) << text;
                zusammen += zeile;
            }
            Block ohne_umbruch = b;
            std::erase_if(ohne_umbruch.formel, [](const Formelknoten& k) {
                return std::holds_alternative<Umbruchstelle>(k.inhalt);
            });
            // A long fraction's denominator begins a line of its own even without breaks.
            std::string eine_zeile = text_schreiben({{ohne_umbruch}});
            std::erase(eine_zeile, '\n');
            EXPECT_EQ(ohne_leerzeichen(zusammen), ohne_leerzeichen(eine_zeile));
            umbrochen += z.size() > 1;
        }
    }
    EXPECT_GE(umbrochen, 2) << "the case has no formula longer than a line";
}

// The LaTeX of the same formulas: as many lines as the formula needs, each a whole number of
// terms, a stacked numerator or denominator only inside a fraction, every brace closed.
TEST_P(LangeFormeln, LatexZeilenGeschlossen) {
    const Zustand z = system_aus(GetParam().b, GetParam().a);
    const Entwicklung l = entwicklung_berechnen(z);
    for (bool sprung : {false, true}) {
        const std::string tex = latex_schreiben(loesungsdokument_bauen(z, l, sprung));
        EXPECT_EQ(std::count(tex.begin(), tex.end(), '{'), std::count(tex.begin(), tex.end(), '}'));
        std::size_t auf = 0, zu = 0;
        for (std::size_t i = tex.find("\\begin{gathered}"); i != std::string::npos;
             i = tex.find("\\begin{gathered}", i + 1)) {
            ++auf;
            // The numerator right after \frac{, the denominator after its "}{".
            EXPECT_TRUE(tex.compare(i - 6, 6, "\\frac{") == 0 || tex.compare(i - 2, 2, "}{") == 0)
                << tex.substr(i - 20, 40);
        }
        for (std::size_t i = tex.find("\\end{gathered}"); i != std::string::npos;
             i = tex.find("\\end{gathered}", i + 1))
            ++zu;
        EXPECT_EQ(auf, zu);
        // A continuation line begins with the operator of its term.
        for (const std::string& zeile : zeilen(tex)) {
            if (!zeile.starts_with("  &\\qquad ")) continue;
            // ... or, on a line of its own, the condition of the closed form.
            EXPECT_TRUE(zeile.starts_with("  &\\qquad  + ") ||
                        zeile.starts_with("  &\\qquad  - ") ||
                        zeile.starts_with("  &\\qquad \\;") ||
                        (zeile.starts_with("  &\\qquad \\hspace{") && zeile.ends_with("k \\ge  0")))
                << zeile;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Systeme, LangeFormeln, ::testing::ValuesIn(lange_faelle),
                         [](const auto& info) { return std::string(info.param.name); });

// A product wider than a line: its numerator breaks into centred lines of whole factors, as
// balanced as the room allows (the constant and three factors over three, not six over one),
// and the short denominator stays one line. The plain text fills its lines.
TEST(Umbruch, BreiterZaehlerInAusgeglichenenZeilen) {
    Formel zaehler = {{Formelzahl{2}}};
    for (int i = 1; i <= 6; ++i) {
        zaehler.push_back({Umbruchstelle{}});
        zaehler.push_back({Formeltext{"·(z − "}});
        zaehler.push_back({Formelzahl{9.353L}});
        zaehler.push_back({Formeltext{")"}});
    }
    const Formel f = {{Formeltext{"G(z) = "}}, {Bruch{zaehler, {{Formeltext{"z"}}}}}};
    const std::string faktor = "\\cdot (z - 9.353)";
    EXPECT_EQ(formel_latex(f), "G(z) = \\frac{\\begin{gathered}\n    2.000" + faktor + faktor +
                                   faktor + "\\\\\n    " + faktor + faktor + faktor +
                                   "\n  \\end{gathered}}{z}");
    EXPECT_EQ(text_schreiben({{{Blockart::formel, f, {}}}}),
              "    G(z) = (2.000E+000·(z − 9.353E+000)·(z − 9.353E+000)·(z − 9.353E+000)\n"
              "        ·(z − 9.353E+000)·(z − 9.353E+000)·(z − 9.353E+000))\n"
              "        /z\n");
}

// A sum whose pairs of terms fit keeps two terms to a line, as it always was; one whose pairs
// overrun the line takes as many terms to a line as fit, here one.
TEST(Umbruch, SummeFuelltDieZeilen) {
    auto summe = [](int terme, const char* term) {
        Formel f = {{Formeltext{"y = a"}}};
        for (int i = 0; i < terme; ++i) {
            f.push_back({Umbruchstelle{}});
            f.push_back({Formeltext{term}});
        }
        return f;
    };
    EXPECT_EQ(formel_latex(summe(5, " + b")),
              "y = a + b\\\\\n  &\\qquad  + b + b\\\\\n  &\\qquad  + b + b");
    const std::string breit =
        formel_latex(summe(3, " + cos(k·51.1575° + 7.8024°)·cos(k·51.1575°)"));
    EXPECT_EQ(std::count(breit.begin(), breit.end(), '&'), 2) << breit;
    EXPECT_TRUE(breit.starts_with("y = a + \\cos ")) << breit;
}

// The closed form whose last term, with the condition after it, is wider than a line by
// itself: the comma stays with the term, the condition takes a line of its own, flush right
// with the widest line; in the plain text as well, where the term with the binomial factor
// and the condition is longer than 80 columns (a hand-made
// one: the builder's longest term fits with its condition). A formula that fits keeps the condition
// on its line.
TEST(Umbruch, BedingungAufEigenerZeile) {
    const Formel kurz = {{Formeltext{"g(k) = "}}, {Formelzahl{1.235L}},
                         {Formeltext{"·"}},       {Formelzahl{0.85L}},
                         {Hochzahl{"k"}},         {Formeltext{"·cos(k·34.3775° − 31.7540°)"}}};
    Formel f = kurz;
    f.insert(f.end(), {{Umbruchstelle{}},
                       {Formeltext{" + "}},
                       {Formelzahl{0.1872L}},
                       {Formeltext{"·"}},
                       {Binomial{"k+2", "2"}},
                       {Formeltext{"·"}},
                       {Formelzahl{0.7L}},
                       {Hochzahl{"k"}},
                       {Formeltext{"·cos(k·120.3211° − 164.5652°)·ε(k)"}},
                       {Formeltext{",   k ≥ 0"}}});
    const std::string tex = formel_latex(f);
    EXPECT_EQ(tex.substr(tex.find("\\\\\n")),
              "\\\\\n  &\\qquad  + 1.872\\cdot 10^{-1}\\cdot \\binom{k+2}{2}\\cdot "
              "\\left(7.000\\cdot 10^{-1}\\right)^{k}\\cdot \\cos (k\\cdot 120.3211^\\circ  - "
              "164.5652^\\circ )\\cdot \\varepsilon (k),\\\\\n  &\\qquad \\hspace{300pt}k \\ge  0");
    EXPECT_EQ(text_schreiben({{{Blockart::formel, f, {}}}}),
              "    g(k) = 1.235E+000·8.500E−001ᵏ·cos(k·34.3775° − 31.7540°)\n"
              "        + 1.872E−001·C(k+2, 2)·7.000E−001ᵏ·cos(k·120.3211° − 164.5652°)·ε(k),\n"
              "                                                                        k ≥ 0\n");
    Formel passt = kurz;
    passt.push_back({Formeltext{",   k ≥ 0"}});
    EXPECT_EQ(formel_latex(passt),
              "g(k) = 1.235\\cdot \\left(8.500\\cdot 10^{-1}\\right)^{k}\\cdot "
              "\\cos (k\\cdot 34.3775^\\circ  - 31.7540^\\circ ),\\; k \\ge  0");
}

} // namespace
