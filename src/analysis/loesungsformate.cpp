// The worked solution written out: plain text (UTF-8, superscripts as Unicode where they
// exist), Markdown with LaTeX formulas, and a LaTeX fragment for amsmath.

#include "analysis/loesungstext.h"

#include "model/zahltext.h"

#include <cstdlib>
#include <string_view>
#include <utility>

namespace taktomat {

namespace {

using Ersetzungen = std::vector<std::pair<std::string_view, std::string_view>>;

// Replaces every text of the table's left column in s by its right column. A character
// without an entry is kept, or with `nur_tabelle` makes the whole result empty.
std::string ersetzen(std::string_view s, const Ersetzungen& tabelle, bool nur_tabelle = false) {
    std::string aus;
    // Each branch below advances i itself. An empty left column would match without advancing and
    // never end the loop, so a table must not hold one.
    for (std::size_t i = 0; i < s.size();) {
        bool getroffen = false;
        for (const auto& [von, nach] : tabelle) {
            if (s.substr(i, von.size()) == von) {
                // The replacement goes straight to the output and is not scanned again, so the
                // backslash that escapes "&" is not itself escaped.
                aus += nach;
                i += von.size();
                getroffen = true;
                break;
            }
        }
        if (getroffen) continue;
        if (nur_tabelle) return "";
        // One byte is copied, so a multi-byte character without an entry passes through whole over
        // several rounds. No entry starts with a continuation byte, so none can match inside it.
        aus += s[i++];
    }
    return aus;
}

// UTF-8 code points of s, or an empty result when one has no entry in the table.
std::string zeichenweise(std::string_view s, const Ersetzungen& tabelle) {
    return ersetzen(s, tabelle, true);
}

// "+" has no entry, so an exponent such as "n+1" makes zeichenweise return an empty string and
// linear writes ^(n+1), while "−1" becomes "⁻¹".
const Ersetzungen hochgestellt = {
    {"0", "⁰"}, {"1", "¹"}, {"2", "²"}, {"3", "³"}, {"4", "⁴"}, {"5", "⁵"}, {"6", "⁶"}, {"7", "⁷"},
    {"8", "⁸"}, {"9", "⁹"}, {"−", "⁻"}, {"-", "⁻"}, {"k", "ᵏ"}, {"n", "ⁿ"}, {"m", "ᵐ"}, {"j", "ʲ"}};
const Ersetzungen tiefgestellt = {{"0", "₀"}, {"1", "₁"}, {"2", "₂"}, {"3", "₃"}, {"4", "₄"},
                                  {"5", "₅"}, {"6", "₆"}, {"7", "₇"}, {"8", "₈"}, {"9", "₉"},
                                  {"m", "ₘ"}, {"k", "ₖ"}, {"n", "ₙ"}};

// The space that ends many right columns closes the control word: "Ωn" becomes "\Omega n", where
// "\Omegan" would be an undefined command. Math mode ignores the space itself.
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

// Running text is not in math mode, so symbols carry their own pair of dollar signs. "z⁻¹" is
// replaced as one unit, because the raised minus has no entry of its own.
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

// UTF-8 continuation bytes (10xxxxxx) are skipped, so "π" counts 1 although it takes two bytes. A
// combining mark counts separately: "p̄" gives 2.
std::size_t zeichenzahl(std::string_view s) {
    std::size_t n = 0;
    for (char c : s)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
    return n;
}

// Pads by characters instead of bytes, since a byte count would shift the columns after non-ASCII
// text. Text that already fills breite comes back unchanged.
std::string links(std::string s, std::size_t breite) {
    const std::size_t n = zeichenzahl(s);
    if (n < breite) s.append(breite - n, ' ');
    return s;
}

// ---- plain text ----

std::string linear(const std::vector<Stueck>& st, std::size_t& i, Stueckart ende);

// Parentheses around a numerator or denominator of more than one factor or term, unless one pair
// already encloses all of it.
std::string in_klammern(std::string s) {
    // An empty string also returns here, which keeps front() and back() below defined.
    if (s.find(' ') == std::string::npos && s.find("·") == std::string::npos) return s;
    if (s.front() == '(' && s.back() == ')') {
        // Finds where the first parenthesis closes. In "(a + b)·(c + d)" the depth is back at 0 at
        // index 6, before the end, so the outer pair is still added; in "(a + b)" index 6 is the
        // last one and the string stays as it is.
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

// The cursor i is shared with the caller. The function stops on the piece of kind ende without
// passing it, or at the end of st, and the caller steps over that piece.
std::string linear(const std::vector<Stueck>& st, std::size_t& i, Stueckart ende) {
    std::string aus;
    for (; i < st.size() && st[i].art != ende; ++i) {
        const Stueck& s = st[i];
        switch (s.art) {
        case Stueckart::text:
            aus += s.text;
            break;
        case Stueckart::zahl:
            aus += formel_zahl(s.zahl);
            break;
        case Stueckart::hoch: {
            std::string h = zeichenweise(s.text, hochgestellt);
            aus += h.empty() ? "^(" + s.text + ")" : h;
            break;
        }
        case Stueckart::tief: {
            std::string t = zeichenweise(s.text, tiefgestellt);
            aus += t.empty() ? "_(" + s.text + ")" : t;
            break;
        }
        case Stueckart::bruch_anfang: {
            // i stands on bruch_anfang. The first step enters the numerator, the second passes
            // bruch_mitte where the first call stopped, and the loop's own increment passes
            // bruch_ende. A nested fraction consumes its own marks in the same way, so it cannot
            // end the outer one early.
            ++i;
            std::string zaehler = linear(st, i, Stueckart::bruch_mitte);
            ++i;
            std::string nenner = linear(st, i, Stueckart::bruch_ende);
            aus += in_klammern(zaehler) + "/" + in_klammern(nenner);
            break;
        }
        case Stueckart::binom:
            aus += "C(" + s.text + ", " + s.text2 + ")";
            break;
        // Marks without a plain form, such as umbruch_erlaubt, add nothing, so a formula stays on
        // one line here.
        default:
            break;
        }
    }
    return aus;
}

// ---- LaTeX ----

std::string latex_zahl(Real x) {
    const std::string t = loesung_zahl(x);
    const std::size_t e = t.find('E');
    // A text without "E" is taken as not finite: "NAN" or an infinity with the sign of its first
    // character. Finite numbers therefore rely on loesung_zahl writing an exponent.
    if (e == std::string::npos)
        return t == "NAN" ? "\\mathrm{NaN}" : (t[0] == '-' ? "-\\infty" : "\\infty");
    // atoi drops a plus sign and leading zeros: "1.5E-07" gives 1.5\cdot 10^{-7}, and an exponent
    // of 0 leaves the mantissa alone.
    const int exponent = std::atoi(t.c_str() + e + 1);
    std::string s = t.substr(0, e);
    if (exponent != 0) s += "\\cdot 10^{" + std::to_string(exponent) + "}";
    return s;
}

// umbrueche counts the allowed breaks met at the top level; inside a fraction (umbrechen
// false) they are left out, since a line break cannot stand within \frac.
std::string latex(const std::vector<Stueck>& st, std::size_t& i, Stueckart ende, int& umbrueche,
                  bool umbrechen = true) {
    std::string aus;
    for (; i < st.size() && st[i].art != ende; ++i) {
        const Stueck& s = st[i];
        switch (s.art) {
        case Stueckart::text:
            aus += ersetzen(s.text, mathe);
            break;
        case Stueckart::zahl: {
            // A power of a number with its own power of ten needs parentheses.
            const std::string z = latex_zahl(s.zahl);
            // Looks ahead one piece, because 10^{3} directly followed by ^{2} is a double
            // superscript, which LaTeX rejects.
            const bool potenz = i + 1 < st.size() && st[i + 1].art == Stueckart::hoch;
            aus += potenz && z.find("10^") != std::string::npos ? "\\left(" + z + "\\right)" : z;
            break;
        }
        case Stueckart::hoch:
            aus += "^{" + ersetzen(s.text, mathe) + "}";
            break;
        case Stueckart::tief:
            aus += "_{" + ersetzen(s.text, mathe) + "}";
            break;
        case Stueckart::bruch_anfang: {
            ++i;
            std::string zaehler = latex(st, i, Stueckart::bruch_mitte, umbrueche, false);
            ++i;
            std::string nenner = latex(st, i, Stueckart::bruch_ende, umbrueche, false);
            aus += "\\frac{" + zaehler + "}{" + nenner + "}";
            break;
        }
        case Stueckart::binom:
            aus += "\\binom{" + ersetzen(s.text, mathe) + "}{" + ersetzen(s.text2, mathe) + "}";
            break;
        // With umbrechen false the && skips the increment, so breaks within fractions do not
        // disturb the pairing outside. Five terms with a break between neighbours come out as
        // lines of 2, 2 and 1.
        case Stueckart::umbruch_erlaubt:
            // Two terms to a line keep the fractions within a page's width.
            if (umbrechen && ++umbrueche % 2 == 0) aus += "\\\\\n  &\\qquad ";
            break;
        default:
            break;
        }
    }
    return aus;
}

// mehrzeilig says that text contains a line break and an alignment mark, which are valid only
// inside an environment such as aligned.
struct Formel {
    std::string text;
    bool mehrzeilig;
};

Formel latex_formel(const std::vector<Stueck>& st) {
    std::size_t i = 0;
    int umbrueche = 0;
    // At the top level bruch_ende serves as an end that is not met: every fraction consumes its
    // own, so the whole of st is read.
    std::string text = latex(st, i, Stueckart::bruch_ende, umbrueche);
    // The first line break is written at the second counted one, hence the limit of 2.
    return {text, umbrueche >= 2};
}

std::string latex_prosa(const std::vector<Stueck>& st) {
    std::string aus;
    for (std::size_t i = 0; i < st.size(); ++i) {
        if (st[i].art == Stueckart::text) {
            aus += ersetzen(st[i].text, prosa_latex);
        } else {
            // The piece is rendered alone in a vector of one, so latex sees no neighbours. A
            // fraction spans several pieces, so prose has to come without one.
            std::size_t j = 0;
            int umbrueche = 0;
            const std::vector<Stueck> eins{st[i]};
            aus.append("$").append(latex(eins, j, Stueckart::bruch_ende, umbrueche)).append("$");
        }
    }
    return aus;
}

std::string prosa_text(const std::vector<Stueck>& st) {
    std::size_t i = 0;
    return linear(st, i, Stueckart::bruch_ende);
}

} // namespace

std::string als_text(const Loesungstext& t) {
    std::string aus;
    bool titel = true;
    for (const Block& b : t.bloecke) {
        switch (b.art) {
        case Blockart::ueberschrift: {
            const std::string s = prosa_text(b.stuecke);
            // The blank line separates a step from what precedes it; the title, with nothing
            // before it, gets none.
            if (!aus.empty()) aus += "\n";
            aus += s + "\n";
            // A line of '=' under the title, of '-' under each step.
            aus += std::string(zeichenzahl(s), titel ? '=' : '-') + "\n";
            titel = false;
            break;
        }
        case Blockart::prosa:
            aus += prosa_text(b.stuecke) + "\n";
            break;
        case Blockart::formel:
            aus += "    " + prosa_text(b.stuecke) + "\n";
            break;
        case Blockart::tabelle:
            // The columns are 4 and 18 characters wide; the last one is not padded, which avoids
            // trailing spaces. Every row must have three cells.
            for (const auto& z : b.zeilen)
                aus += "    " + links(z[0], 4) + links(z[1], 18) + z[2] + "\n";
            break;
        }
    }
    return aus;
}

std::string als_markdown(const Loesungstext& t) {
    std::string aus;
    bool titel = true;
    for (const Block& b : t.bloecke) {
        switch (b.art) {
        case Blockart::ueberschrift:
            aus += std::string(titel ? "## " : "\n### ") + prosa_text(b.stuecke) + "\n\n";
            titel = false;
            break;
        case Blockart::prosa:
            // Prose keeps its Unicode signs in Markdown; only formula blocks go through the LaTeX
            // writer. The empty line after each block keeps paragraphs apart.
            aus += prosa_text(b.stuecke) + "\n\n";
            break;
        case Blockart::formel: {
            const Formel f = latex_formel(b.stuecke);
            if (f.mehrzeilig)
                aus += "$$\n\\begin{aligned}\n  &" + f.text + "\n\\end{aligned}\n$$\n\n";
            else
                aus += "$$\n" + f.text + "\n$$\n\n";
            break;
        }
        case Blockart::tabelle:
            for (std::size_t i = 0; i < b.zeilen.size(); ++i) {
                const auto& z = b.zeilen[i];
                // Row 0 holds the headings and is followed by the delimiter row, without which
                // Markdown does not recognise a table; the colons align right.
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

std::string als_latex(const Loesungstext& t) {
    // The result has no preamble, so this first line tells the user which package the document
    // must load: align*, \text and \binom come from amsmath.
    std::string aus = "% Lösungsweg aus TAKTOMAT; braucht \\usepackage{amsmath}\n";
    bool titel = true;
    for (const Block& b : t.bloecke) {
        switch (b.art) {
        case Blockart::ueberschrift:
            aus += std::string(titel ? "\\subsection*{" : "\n\\subsubsection*{") +
                   latex_prosa(b.stuecke) + "}\n";
            titel = false;
            break;
        case Blockart::prosa:
            aus += latex_prosa(b.stuecke) + "\n\n";
            break;
        case Blockart::formel: {
            const Formel f = latex_formel(b.stuecke);
            // align* accepts one line as well as several, so mehrzeilig is not consulted here as
            // it is for Markdown.
            aus += "\\begin{align*}\n  &" + f.text + "\n\\end{align*}\n";
            break;
        }
        case Blockart::tabelle:
            aus += "\\begin{tabular}{rrr}\n\\hline\n";
            for (std::size_t i = 0; i < b.zeilen.size(); ++i) {
                const auto& z = b.zeilen[i];
                // The first heading is always $k$, whatever z[0] holds. Headings are escaped, but
                // the cells of later rows go in as they are and must not contain characters
                // special to LaTeX.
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
