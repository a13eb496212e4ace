// The writers visit each formula's tree once; a fraction's numerator and denominator are
// formulas of their own.

#include "loesung/schreiber.h"

#include "model/zahltext.h"

#include <cstdlib>
#include <string_view>
#include <utility>
#include <variant>

namespace taktomat {

namespace {

using Ersetzungen = std::vector<std::pair<std::string_view, std::string_view>>;

// Replaces every text of the table's left column in s by its right column. A character
// without an entry is kept, or with `nur_tabelle` makes the whole result empty.
std::string ersetzen(std::string_view s, const Ersetzungen& tabelle, bool nur_tabelle = false) {
    std::string aus;
    for (std::size_t i = 0; i < s.size();) {
        bool getroffen = false;
        for (const auto& [von, nach] : tabelle) {
            if (s.substr(i, von.size()) == von) {
                aus += nach;
                i += von.size();
                getroffen = true;
                break;
            }
        }
        if (getroffen) continue;
        if (nur_tabelle) return "";
        aus += s[i++];
    }
    return aus;
}

// UTF-8 code points of s, or an empty result when one has no entry in the table.
std::string zeichenweise(std::string_view s, const Ersetzungen& tabelle) {
    return ersetzen(s, tabelle, true);
}

const Ersetzungen hochgestellt = {
    {"0", "⁰"}, {"1", "¹"}, {"2", "²"}, {"3", "³"}, {"4", "⁴"}, {"5", "⁵"}, {"6", "⁶"}, {"7", "⁷"},
    {"8", "⁸"}, {"9", "⁹"}, {"−", "⁻"}, {"-", "⁻"}, {"k", "ᵏ"}, {"n", "ⁿ"}, {"m", "ᵐ"}, {"j", "ʲ"}};
const Ersetzungen tiefgestellt = {{"0", "₀"}, {"1", "₁"}, {"2", "₂"}, {"3", "₃"}, {"4", "₄"},
                                  {"5", "₅"}, {"6", "₆"}, {"7", "₇"}, {"8", "₈"}, {"9", "₉"},
                                  {"m", "ₘ"}, {"k", "ₖ"}, {"n", "ₙ"}};

const Ersetzungen mathe = {
    {"Polpaar ", "\\text{Polpaar }"},
    {"cos", "\\cos "},
    {"·", "\\cdot "},
    {"−", "-"},
    {"π", "\\pi "},
    {"Ω", "\\Omega "},
    {"φ", "\\varphi "},
    {"ρ", "\\rho "},
    {"δ", "\\delta "},
    {"ε", "\\varepsilon "},
    {"○—●", "\\quad\\circ\\!\\!-\\!\\!\\bullet\\quad "},
    {"°", "^\\circ "},
    {"≥", "\\ge "},
    {"±", "\\pm "},
    {"p̄", "\\bar p"},
    {"r̄", "\\bar r"},
    {"  ", "\\;"},
};

const Ersetzungen prosa_latex = {{"\\", "\\textbackslash{}"},
                                 {"&", "\\&"},
                                 {"%", "\\%"},
                                 {"$", "\\$"},
                                 {"#", "\\#"},
                                 {"_", "\\_"},
                                 {"{", "\\{"},
                                 {"}", "\\}"},
                                 {"~", "\\~{}"},
                                 {"^", "\\^{}"},
                                 {"π", "$\\pi$"},
                                 {"Ω", "$\\Omega$"},
                                 {"φ", "$\\varphi$"},
                                 {"ρ", "$\\rho$"},
                                 {"≥", "$\\ge$"},
                                 {"|", "$|$"},
                                 {"<", "$<$"},
                                 {">", "$>$"},
                                 {"·", "$\\cdot$"},
                                 {"−", "$-$"},
                                 {"±", "$\\pm$"},
                                 {"°", "$^\\circ$"},
                                 {"z⁻¹", "$z^{-1}$"},
                                 {"z⁻ⁿ", "$z^{-n}$"},
                                 {"p̄", "$\\bar p$"},
                                 {"r̄", "$\\bar r$"}};

std::size_t zeichenzahl(std::string_view s) {
    std::size_t n = 0;
    for (char c : s)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
    return n;
}

std::string links(std::string s, std::size_t breite) {
    const std::size_t n = zeichenzahl(s);
    if (n < breite) s.append(breite - n, ' ');
    return s;
}

// ---- plain text ----

// Parentheses around a numerator or denominator of more than one factor or term, unless one pair
// already encloses all of it.
std::string in_klammern(std::string s) {
    if (s.find(' ') == std::string::npos && s.find("·") == std::string::npos) return s;
    if (s.front() == '(' && s.back() == ')') {
        int tiefe = 0;
        std::size_t i = 0;
        for (; i < s.size(); ++i) {
            tiefe += s[i] == '(' ? 1 : s[i] == ')' ? -1 : 0;
            if (tiefe == 0) break;
        }
        if (i == s.size() - 1) return s;
    }
    return "(" + s + ")";
}

std::string linear(const Formel& f) {
    std::string aus;
    for (const Formelknoten& k : f)
        std::visit(Knotenbesucher{
                       [&](const Formeltext& t) { aus += t.text; },
                       [&](const Formelzahl& z) { aus += formel_zahl(z.wert); },
                       [&](const Hochzahl& h) {
                           std::string s = zeichenweise(h.text, hochgestellt);
                           aus += s.empty() ? "^(" + h.text + ")" : s;
                       },
                       [&](const Index& i) {
                           std::string s = zeichenweise(i.text, tiefgestellt);
                           aus += s.empty() ? "_(" + i.text + ")" : s;
                       },
                       [&](const Bruch& b) {
                           aus +=
                               in_klammern(linear(b.zaehler)) + "/" + in_klammern(linear(b.nenner));
                       },
                       [&](const Binomial& b) { aus += "C(" + b.oben + ", " + b.unten + ")"; },
                       [](const Umbruchstelle&) {},
                   },
                   k.inhalt);
    return aus;
}

// ---- LaTeX ----

std::string latex_zahl(Real x) {
    const std::string t = loesung_zahl(x);
    const std::size_t e = t.find('E');
    if (e == std::string::npos)
        return t == "NAN" ? "\\mathrm{NaN}" : (t[0] == '-' ? "-\\infty" : "\\infty");
    const int exponent = std::atoi(t.c_str() + e + 1);
    std::string s = t.substr(0, e);
    if (exponent != 0) s += "\\cdot 10^{" + std::to_string(exponent) + "}";
    return s;
}

// umbrueche counts the allowed breaks met at the top level; inside a fraction (umbrechen
// false) they are left out, since a line break cannot stand within \frac.
std::string latex(const Formel& f, int& umbrueche, bool umbrechen = true) {
    std::string aus;
    for (std::size_t i = 0; i < f.size(); ++i)
        std::visit(Knotenbesucher{
                       [&](const Formeltext& t) { aus += ersetzen(t.text, mathe); },
                       [&](const Formelzahl& z) {
                           // A power of a number with its own power of ten needs parentheses.
                           const std::string s = latex_zahl(z.wert);
                           const bool potenz = i + 1 < f.size() &&
                                               std::holds_alternative<Hochzahl>(f[i + 1].inhalt);
                           aus += potenz && s.find("10^") != std::string::npos
                                      ? "\\left(" + s + "\\right)"
                                      : s;
                       },
                       [&](const Hochzahl& h) { aus += "^{" + ersetzen(h.text, mathe) + "}"; },
                       [&](const Index& t) { aus += "_{" + ersetzen(t.text, mathe) + "}"; },
                       [&](const Bruch& b) {
                           std::string zaehler = latex(b.zaehler, umbrueche, false);
                           std::string nenner = latex(b.nenner, umbrueche, false);
                           aus += "\\frac{" + zaehler + "}{" + nenner + "}";
                       },
                       [&](const Binomial& b) {
                           aus += "\\binom{" + ersetzen(b.oben, mathe) + "}{" +
                                  ersetzen(b.unten, mathe) + "}";
                       },
                       [&](const Umbruchstelle&) {
                           // Two terms to a line keep the fractions within a page's width.
                           if (umbrechen && ++umbrueche % 2 == 0) aus += "\\\\\n  &\\qquad ";
                       },
                   },
                   f[i].inhalt);
    return aus;
}

struct Latexformel {
    std::string text;
    bool mehrzeilig;
};

Latexformel latex_formel(const Formel& f) {
    int umbrueche = 0;
    std::string text = latex(f, umbrueche);
    return {text, umbrueche >= 2};
}

std::string latex_prosa(const Formel& f) {
    std::string aus;
    for (const Formelknoten& k : f) {
        if (const Formeltext* t = std::get_if<Formeltext>(&k.inhalt)) {
            aus += ersetzen(t->text, prosa_latex);
        } else {
            int umbrueche = 0;
            aus.append("$").append(latex(Formel{k}, umbrueche)).append("$");
        }
    }
    return aus;
}

std::string prosa_text(const Formel& f) {
    return linear(f);
}

} // namespace

std::string text_schreiben(const Loesungsdokument& t) {
    std::string aus;
    bool titel = true;
    for (const Block& b : t.bloecke) {
        switch (b.art) {
        case Blockart::ueberschrift: {
            const std::string s = prosa_text(b.formel);
            if (!aus.empty()) aus += "\n";
            aus += s + "\n";
            // A line of '=' under the title, of '-' under each step.
            aus += std::string(zeichenzahl(s), titel ? '=' : '-') + "\n";
            titel = false;
            break;
        }
        case Blockart::prosa:
            aus += prosa_text(b.formel) + "\n";
            break;
        case Blockart::formel:
            aus += "    " + prosa_text(b.formel) + "\n";
            break;
        case Blockart::tabelle:
            for (const auto& z : b.zeilen)
                aus += "    " + links(z[0], 4) + links(z[1], 18) + z[2] + "\n";
            break;
        }
    }
    return aus;
}

std::string markdown_schreiben(const Loesungsdokument& t) {
    std::string aus;
    bool titel = true;
    for (const Block& b : t.bloecke) {
        switch (b.art) {
        case Blockart::ueberschrift:
            aus += std::string(titel ? "## " : "\n### ") + prosa_text(b.formel) + "\n\n";
            titel = false;
            break;
        case Blockart::prosa:
            aus += prosa_text(b.formel) + "\n\n";
            break;
        case Blockart::formel: {
            const Latexformel f = latex_formel(b.formel);
            if (f.mehrzeilig)
                aus += "$$\n\\begin{aligned}\n  &" + f.text + "\n\\end{aligned}\n$$\n\n";
            else
                aus += "$$\n" + f.text + "\n$$\n\n";
            break;
        }
        case Blockart::tabelle:
            for (std::size_t i = 0; i < b.zeilen.size(); ++i) {
                const auto& z = b.zeilen[i];
                if (i == 0)
                    aus += "| " + z[0] + " | " + z[1] + " | " + z[2] + " |\n|---:|---:|---:|\n";
                else
                    aus += "| " + z[0] + " | `" + z[1] + "` | `" + z[2] + "` |\n";
            }
            aus += "\n";
            break;
        }
    }
    return aus;
}

std::string latex_schreiben(const Loesungsdokument& t) {
    std::string aus = "% Lösungsweg aus TAKTOMAT; braucht \\usepackage{amsmath}\n";
    bool titel = true;
    for (const Block& b : t.bloecke) {
        switch (b.art) {
        case Blockart::ueberschrift:
            aus += std::string(titel ? "\\subsection*{" : "\n\\subsubsection*{") +
                   latex_prosa(b.formel) + "}\n";
            titel = false;
            break;
        case Blockart::prosa:
            aus += latex_prosa(b.formel) + "\n\n";
            break;
        case Blockart::formel: {
            const Latexformel f = latex_formel(b.formel);
            aus += "\\begin{align*}\n  &" + f.text + "\n\\end{align*}\n";
            break;
        }
        case Blockart::tabelle:
            aus += "\\begin{tabular}{rrr}\n\\hline\n";
            for (std::size_t i = 0; i < b.zeilen.size(); ++i) {
                const auto& z = b.zeilen[i];
                if (i == 0)
                    aus += "$k$ & " + ersetzen(z[1], prosa_latex) + " & " +
                           ersetzen(z[2], prosa_latex) + " \\\\\n\\hline\n";
                else
                    aus += z[0] + " & \\texttt{" + z[1] + "} & \\texttt{" + z[2] + "} \\\\\n";
            }
            aus += "\\hline\n\\end{tabular}\n";
            break;
        }
    }
    return aus;
}

} // namespace taktomat
