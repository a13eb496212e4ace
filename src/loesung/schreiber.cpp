// The writers visit each formula's tree once; a fraction's numerator and denominator are
// formulas of their own.

#include "loesung/schreiber.h"

#include "loesung/latexbreite.h"
#include "model/zahltext.h"

#include <algorithm>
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

// A formula may end in the condition under which it holds, after its comma: ",   k ≥ 0".
// `vorn` is f with only the comma left of that, `bedingung` the condition.
bool bedingung_abtrennen(const Formel& f, Formel& vorn, Formel& bedingung) {
    const Formeltext* t = f.empty() ? nullptr : std::get_if<Formeltext>(&f.back().inhalt);
    if (t == nullptr || !t->text.starts_with(", ")) return false;
    const std::size_t anfang = t->text.find_first_not_of(' ', 1);
    if (anfang == std::string::npos) return false;
    bedingung = {{Formeltext{t->text.substr(anfang)}}};
    vorn = f;
    vorn.back() = {Formeltext{","}};
    return true;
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

// The plain text of f. With `marken` each allowed break, at any depth, leaves a `marke` there,
// and a fraction longer than a line leaves a `zwang` before its "/": its denominator then
// begins a line of its own, rather than somewhere in the middle of one.
constexpr char marke = '\x1e';
constexpr char zwang = '\x1f';
// A formula of the plain text is indented by four and its continuation lines by eight; no
// line is longer than a terminal's 80 columns unless a part between two breaks is.
constexpr std::size_t text_spalten = 80;
const std::string text_einzug = "    ";
const std::string text_fortsetzung = "        ";

std::string ohne_marken(std::string s) {
    std::erase_if(s, [](char c) { return c == marke || c == zwang; });
    return s;
}

std::string linear(const Formel& f, bool marken = false) {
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
                           const std::string zaehler = in_klammern(linear(b.zaehler, marken));
                           const std::string nenner = in_klammern(linear(b.nenner, marken));
                           const bool lang =
                               marken && zeichenzahl(ohne_marken(zaehler + "/" + nenner)) >
                                             text_spalten - text_fortsetzung.size();
                           aus += zaehler + (lang ? std::string(1, zwang) : "") + "/" + nenner;
                       },
                       [&](const Binomial& b) { aus += "C(" + b.oben + ", " + b.unten + ")"; },
                       [&](const Umbruchstelle&) {
                           if (marken) aus += marke;
                       },
                   },
                   k.inhalt);
    return aus;
}

// The lines of a formula with its breaks (linear with `marken`): each filled with as many
// parts as fit. A continuation begins with its operator.
std::vector<std::string> text_fuellen(const std::string& s) {
    std::vector<std::string> teile(1);
    std::vector<bool> erzwungen(1, false);
    for (char c : s) {
        if (c == marke || c == zwang) {
            teile.emplace_back();
            erzwungen.push_back(c == zwang);
        } else {
            teile.back() += c;
        }
    }
    std::vector<std::string> aus;
    std::string zeile = text_einzug + teile[0];
    for (std::size_t i = 1; i < teile.size(); ++i) {
        if (!erzwungen[i] && zeichenzahl(zeile) + zeichenzahl(teile[i]) <= text_spalten) {
            zeile += teile[i];
            continue;
        }
        aus.push_back(zeile);
        const std::size_t anfang = teile[i].find_first_not_of(' ');
        zeile = text_fortsetzung + (anfang == std::string::npos ? "" : teile[i].substr(anfang));
    }
    aus.push_back(zeile);
    return aus;
}

// A formula that fits on its line is written as it is; a longer one fills each line with as
// many parts as fit. Where its last term with the condition after it is longer than a line,
// the condition takes a line of its own, flush right with the longest line, as the LaTeX
// writer sets it.
std::string textformel(const Formel& f) {
    const std::string s = linear(f, true);
    if (zeichenzahl(text_einzug + ohne_marken(s)) <= text_spalten)
        return text_einzug + ohne_marken(s) + "\n";
    std::vector<std::string> zeilen = text_fuellen(s);
    Formel vorn, bedingung;
    if (zeichenzahl(zeilen.back()) > text_spalten && bedingung_abtrennen(f, vorn, bedingung)) {
        zeilen = text_fuellen(linear(vorn, true));
        std::size_t rechts = 0;
        for (const std::string& zeile : zeilen) rechts = std::max(rechts, zeichenzahl(zeile));
        const std::string b = linear(bedingung);
        zeilen.push_back(std::string(std::max(rechts, zeichenzahl(b)) - zeichenzahl(b), ' ') + b);
    }
    std::string aus;
    for (const std::string& zeile : zeilen) aus += zeile + "\n";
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

// The room of a displayed line: the article's text width less a little for what the width
// estimate does not know.
constexpr Real latex_platz = artikel_zeilenbreite - 1;
// A continuation line of a long formula starts one \qquad further right than the first. Its
// leading operator keeps its spaces: align sets an empty atom before each cell.
constexpr Real latex_einzug = 20;
const char* const latex_fortsetzung = "\\\\\n  &\\qquad ";

std::string latex(const Formel& f, Real platz = 0);

// The parts as LaTeX, one string to a line, the lines beginning at `anfaenge`. A line of one
// part wider than its room (`platz`, a continuation line `einzug` less; 0: any width) breaks
// the fraction in it.
std::vector<std::string> zeilen_setzen(const std::vector<Formel>& teile,
                                       const std::vector<std::size_t>& anfaenge, Real platz = 0,
                                       Real einzug = 0) {
    std::vector<std::string> aus;
    for (std::size_t z = 0; z < anfaenge.size(); ++z) {
        const std::size_t ende = z + 1 < anfaenge.size() ? anfaenge[z + 1] : teile.size();
        const Real raum = ende - anfaenge[z] == 1 && platz > 0 ? platz - (z ? einzug : 0) : 0;
        std::string zeile;
        for (std::size_t i = anfaenge[z]; i < ende; ++i) zeile += latex(teile[i], raum);
        aus.push_back(zeile);
    }
    return aus;
}

// A numerator or denominator: one line where it fits, else lines centred in a gathered.
std::string bruchteil(const Formel& f, Real platz) {
    if (platz <= 0 || latex_breite(f) <= platz) return latex(f);
    const std::vector<Formel> teile = formel_teile(f);
    const std::vector<std::string> zeilen =
        zeilen_setzen(teile, latex_zeilen_ausgeglichen(teile, platz));
    std::string aus = "\\begin{gathered}\n    ";
    for (std::size_t i = 0; i < zeilen.size(); ++i) aus += (i ? "\\\\\n    " : "") + zeilen[i];
    return aus + "\n  \\end{gathered}";
}

// f on one line; its breaks are not taken. With `platz` > 0 a fraction that would make f
// wider than that breaks its numerator and denominator into lines (a break cannot stand
// within \frac, but a gathered can).
std::string latex(const Formel& f, Real platz) {
    const Real gesamt = platz > 0 ? latex_breite(f) : 0;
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
                           Real bruchplatz = 0;
                           if (gesamt > platz) {
                               const Real eigen = latex_breite({f[i]});
                               bruchplatz = platz - (gesamt - eigen) - 2.4L;
                           }
                           aus += "\\frac{" + bruchteil(b.zaehler, bruchplatz) + "}{" +
                                  bruchteil(b.nenner, bruchplatz) + "}";
                       },
                       [&](const Binomial& b) {
                           aus += "\\binom{" + ersetzen(b.oben, mathe) + "}{" +
                                  ersetzen(b.unten, mathe) + "}";
                       },
                       [](const Umbruchstelle&) {},
                   },
                   f[i].inhalt);
    return aus;
}

// The estimated width of each line of a displayed formula, the continuation lines' indent
// included.
std::vector<Real> zeilenbreiten(const std::vector<Formel>& teile,
                                const std::vector<std::size_t>& anfaenge) {
    std::vector<Real> aus;
    for (std::size_t z = 0; z < anfaenge.size(); ++z) {
        const std::size_t ende = z + 1 < anfaenge.size() ? anfaenge[z + 1] : teile.size();
        Real b = z ? latex_einzug : 0;
        for (std::size_t i = anfaenge[z]; i < ende; ++i) b += latex_breite(teile[i]);
        aus.push_back(b - latex_nachlauf(teile[ende - 1]));
    }
    return aus;
}

// The lines of a displayed formula. Where the last term with the condition after it
// (",\; k \ge 0") is wider than a line, the comma stays with the term and the condition takes a
// line of its own, flush right with the widest line: far from the operators that begin the
// terms' lines on the left, it reads as the range of the whole formula, as a sheet of
// exercises sets it, rather than as one more term. It is moved over by an \hspace of the estimated
// width, which Markdown's renderers know as well (they know no \hfill); a line that stacks a
// fraction counts as wide as the room. Breaking the term itself between its factors would tear
// apart what a reader takes in as one piece.
std::vector<std::string> latex_zeilen(const Formel& f) {
    const std::vector<Formel> teile = formel_teile(f);
    const std::vector<std::size_t> anfaenge =
        latex_zeilen_fuellen(teile, latex_platz, latex_einzug);
    Formel vorn, bedingung;
    if (zeilenbreiten(teile, anfaenge).back() > latex_platz &&
        bedingung_abtrennen(f, vorn, bedingung)) {
        const std::vector<Formel> ohne = formel_teile(vorn);
        const std::vector<std::size_t> neu = latex_zeilen_fuellen(ohne, latex_platz, latex_einzug);
        std::vector<std::string> zeilen = zeilen_setzen(ohne, neu, latex_platz, latex_einzug);
        Real rechts = 0;
        for (Real b : zeilenbreiten(ohne, neu)) rechts = std::max(rechts, std::min(b, latex_platz));
        const Real abstand = std::max(rechts - latex_einzug - latex_breite(bedingung), Real(0));
        zeilen.push_back("\\hspace{" + std::to_string(static_cast<int>(abstand)) + "pt}" +
                         latex(bedingung));
        return zeilen;
    }
    return zeilen_setzen(teile, anfaenge, latex_platz, latex_einzug);
}

std::string verbinden(const std::vector<std::string>& zeilen) {
    std::string aus;
    for (std::size_t i = 0; i < zeilen.size(); ++i) aus += (i ? latex_fortsetzung : "") + zeilen[i];
    return aus;
}

std::string latex_prosa(const Formel& f) {
    std::string aus;
    for (const Formelknoten& k : f) {
        if (const Formeltext* t = std::get_if<Formeltext>(&k.inhalt))
            aus += ersetzen(t->text, prosa_latex);
        else
            aus.append("$").append(latex(Formel{k})).append("$");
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
            aus += textformel(b.formel);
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
            const std::vector<std::string> zeilen = latex_zeilen(b.formel);
            if (zeilen.size() > 1)
                aus += "$$\n\\begin{aligned}\n  &" + verbinden(zeilen) + "\n\\end{aligned}\n$$\n\n";
            else
                aus += "$$\n" + zeilen[0] + "\n$$\n\n";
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
            // A sentence TeX could not break without running into the margin may stretch its
            // spaces further (\sloppy, kept within its paragraph).
            if (latex_absatz_passt(prosa_text(b.formel)))
                aus += latex_prosa(b.formel) + "\n\n";
            else
                aus += "{\\sloppy " + latex_prosa(b.formel) + "\\par}\n\n";
            break;
        case Blockart::formel: {
            aus += "\\begin{align*}\n  &" + verbinden(latex_zeilen(b.formel)) + "\n\\end{align*}\n";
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
