// The widths are those of cmr10, cmmi10 and cmsy10 (and their 7 pt script sizes) in pt; the
// spaces are TeX's: 2.22 pt on each side of a binary operator, 2.78 pt of a relation, 1.67 pt
// after a comma. Spaces of the source count for nothing in math, two of them are "\;".

#include "loesung/latexbreite.h"

#include <algorithm>
#include <cctype>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace taktomat {

namespace {

constexpr Real binaer = 7.778 + 2 * 2.222;   // + − ± with their spaces
constexpr Real relation = 7.778 + 2 * 2.778; // = ≥ with their spaces
constexpr Real punkt = 2.778 + 2 * 2.222;    // \cdot between two factors
// A script (power or index) is set at 7 pt, whose glyphs are about 0.8 of the 10 pt ones,
// and TeX adds \scriptspace after it.
constexpr Real skript = 0.8L;
constexpr Real skriptabstand = 0.5;
// \left( … \right) around a number with its power of ten: the parentheses one size up.
constexpr Real klammerpaar = 2 * 4.583;
// The parentheses of \binom in a display, and \nulldelimiterspace on each side of \frac.
constexpr Real binomklammer = 7.4;
constexpr Real bruchrand = 2 * 1.2;

// The texts the writer sets as one piece, longest first where one begins another.
const std::pair<std::string_view, Real> stuecke[] = {
    {"Polpaar ", 37.4}, // \text{Polpaar }
    {"○—●", 43},        // \quad\circ\!\!-\!\!\bullet\quad
    {"cos", 13.39},     // \cos
    {" + ", binaer},      {" − ", binaer},
    {" ± ", binaer},      {" = ", relation},
    {" ≥ ", relation},    {"  ", 2.778},                // \;
    {"·", punkt},         {"°", 4.097 + skriptabstand}, // ^\circ
    {",", 2.778 + 1.667}, {":", 2.778 + 2 * 2.778},
};

// One code point of math text: its width at 10 pt, a letter's with its italic correction,
// which TeX adds after every letter of a formula.
Real zeichenbreite(char32_t c) {
    switch (c) {
    case ' ':
    case 0x0304: // the combining bar of p̄ and r̄
        return 0;
    case '.':
    case '|':
        return 2.778;
    case '/':
        return 5;
    case '(':
    case ')':
        return 3.889;
    case '+':
    case '=':
    case U'−':
    case '-':
    case U'±':
    case U'≥':
        return 7.778;
    case 'z':
        return 5.091;
    case 'k':
        return 5.521;
    case 'j':
        return 4.69;
    case 'g':
        return 5.129;
    case 'h':
        return 5.762;
    case 'G':
        return 7.862;
    case 'H':
        return 9.125;
    case 'p':
        return 5.031;
    case 'r':
        return 4.79;
    case 'e':
        return 4.656;
    case 'm':
        return 8.78;
    case 'n':
        return 6.002;
    case 'x':
        return 5.715;
    case 'C':
        return 7.862;
    case U'π':
        return 6.059;
    case U'ρ':
        return 5.17;
    case U'Ω':
        return 7.222;
    case U'φ':
        return 6.542;
    case U'δ':
        return 4.822;
    case U'ε':
        return 4.663;
    default:
        return c >= '0' && c <= '9' ? 5 : 8; // a letter the table lacks: as wide as a capital
    }
}

// The next code point of s from i on, i moved past it.
char32_t naechstes_zeichen(std::string_view s, std::size_t& i) {
    const unsigned char c = static_cast<unsigned char>(s[i++]);
    if (c < 0x80) return c;
    const int folgende = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : 1;
    char32_t z = c & (0x3F >> folgende);
    for (int n = 0; n < folgende && i < s.size(); ++n)
        z = (z << 6) | (static_cast<unsigned char>(s[i++]) & 0x3F);
    return z;
}

Real textbreite(std::string_view s) {
    Real b = 0;
    for (std::size_t i = 0; i < s.size();) {
        bool getroffen = false;
        for (const auto& [stueck, breite] : stuecke) {
            if (s.substr(i, stueck.size()) == stueck) {
                b += breite;
                i += stueck.size();
                getroffen = true;
                break;
            }
        }
        if (!getroffen) b += zeichenbreite(naechstes_zeichen(s, i));
    }
    return b;
}

// A script: its glyphs smaller, no spaces around its operators.
Real skriptbreite(std::string_view s) {
    Real b = 0;
    for (std::size_t i = 0; i < s.size();) b += zeichenbreite(naechstes_zeichen(s, i));
    return b * skript + skriptabstand;
}

// A number as latex_zahl writes it: the mantissa, and "·10" with its exponent unless that is 0;
// under a power in \left( … \right), an inner atom, which TeX parts from a comma after it by
// a thin space.
Real zahlbreite(Real x, bool mit_potenz, bool komma_danach) {
    const std::string t = loesung_zahl(x);
    const std::size_t e = t.find('E');
    if (e == std::string::npos) return 15;
    Real b = textbreite(t.substr(0, e));
    const std::string exponent = t.substr(e + 1);
    const bool null = exponent.find_first_not_of("+-0") == std::string::npos;
    if (!null) {
        std::string ziffern = exponent[0] == '-' ? "-" : "";
        ziffern += std::to_string(std::stoi(exponent.substr(1)));
        b += punkt + 10 + skriptbreite(ziffern);
        if (mit_potenz) b += klammerpaar + (komma_danach ? 1.667 : 0);
    }
    return b;
}

// A line of a binomial coefficient, k+m−1: TeX spaces its operators as in " + ".
Real binomzeile(std::string_view s) {
    Real b = textbreite(s);
    for (char c : s)
        if (c == '+' || c == '-' || c == '\xE2') b += 2 * 2.222; // '\xE2' begins "−"
    return b;
}

} // namespace

Real latex_breite(const Formel& f, bool zeilenanfang) {
    Real b = 0;
    if (zeilenanfang && !f.empty())
        if (const Formeltext* t = std::get_if<Formeltext>(&f[0].inhalt))
            for (std::string_view op : {" + ", " − ", "·"})
                if (t->text.starts_with(op)) b -= 2 * 2.222;
    for (std::size_t i = 0; i < f.size(); ++i)
        b += std::visit(
            Knotenbesucher{
                [&](const Formeltext& t) { return textbreite(t.text); },
                [&](const Formelzahl& z) {
                    const bool potenz =
                        i + 1 < f.size() && std::holds_alternative<Hochzahl>(f[i + 1].inhalt);
                    const Formeltext* danach =
                        i + 2 < f.size() ? std::get_if<Formeltext>(&f[i + 2].inhalt) : nullptr;
                    const bool komma = danach && danach->text.starts_with(",");
                    return zahlbreite(z.wert, potenz, komma);
                },
                [](const Hochzahl& h) { return skriptbreite(h.text); },
                [](const Index& t) { return skriptbreite(t.text); },
                [](const Bruch& br) {
                    return std::max(latex_breite(br.zaehler), latex_breite(br.nenner)) + bruchrand;
                },
                [](const Binomial& bi) {
                    return std::max(binomzeile(bi.oben), binomzeile(bi.unten)) + 2 * binomklammer;
                },
                [](const Umbruchstelle&) { return Real(0); },
            },
            f[i].inhalt);
    return b;
}

Real latex_nachlauf(const Formel& f) {
    const Formeltext* t = f.empty() ? nullptr : std::get_if<Formeltext>(&f.back().inhalt);
    if (t == nullptr || t->text.empty()) return 0;
    return t->text.back() == ',' ? 1.667 : t->text.back() == ':' ? 2 * 2.778 : 0;
}

namespace {

// The width of each part in the middle of a line and at its start, where gathered sets a leading
// operator without its spaces; and what it leaves out at the end of a line.
struct Teilbreiten {
    std::vector<Real> mitte, anfang, ende;
};

Teilbreiten teilbreiten(const std::vector<Formel>& teile) {
    Teilbreiten b;
    for (const Formel& t : teile) {
        b.mitte.push_back(latex_breite(t));
        b.anfang.push_back(latex_breite(t, true));
        b.ende.push_back(latex_nachlauf(t));
    }
    return b;
}

} // namespace

std::vector<std::size_t> latex_zeilen_fuellen(const std::vector<Formel>& teile, Real platz,
                                              Real einzug) {
    const Teilbreiten b = teilbreiten(teile);
    std::vector<std::size_t> paare;
    bool passt = true;
    for (std::size_t i = 0; i < teile.size(); i += 2) {
        const std::size_t letzter = std::min(i + 1, teile.size() - 1);
        Real zeile = (i ? einzug : 0) - b.ende[letzter];
        for (std::size_t j = i; j <= letzter; ++j) zeile += b.mitte[j];
        passt = passt && zeile <= platz;
        paare.push_back(i);
    }
    if (passt) return paare;
    std::vector<std::size_t> anfaenge = {0};
    Real zeile = b.mitte[0];
    for (std::size_t i = 1; i < teile.size(); ++i) {
        if (zeile + b.mitte[i] - b.ende[i] > platz) {
            anfaenge.push_back(i);
            zeile = einzug + b.mitte[i];
        } else {
            zeile += b.mitte[i];
        }
    }
    return anfaenge;
}

std::vector<std::size_t> latex_zeilen_ausgeglichen(const std::vector<Formel>& teile, Real platz) {
    const std::size_t n = teile.size();
    const Teilbreiten b = teilbreiten(teile);
    // Bit i of a split set: a line ends after part i. A product has at most 7 parts, a sum
    // as many: 64 splits. A longer one (a hand-made tree) takes a line to each part.
    if (n > 16) {
        std::vector<std::size_t> anfaenge(n);
        for (std::size_t i = 0; i < n; ++i) anfaenge[i] = i;
        return anfaenge;
    }
    unsigned beste = (1u << (n - 1)) - 1;
    std::size_t beste_zeilen = n;
    Real beste_breite = 0;
    for (unsigned schnitte = 0; schnitte < (1u << (n - 1)); ++schnitte) {
        std::size_t zeilen = 1;
        Real zeile = 0, breiteste = 0;
        for (std::size_t i = 0; i < n; ++i) {
            const bool vorn = i > 0 && (schnitte >> (i - 1) & 1u);
            zeile += vorn ? b.anfang[i] : b.mitte[i];
            breiteste = std::max(breiteste, zeile - b.ende[i]);
            if (i + 1 < n && (schnitte >> i & 1u)) {
                ++zeilen;
                zeile = 0;
            }
        }
        if (breiteste > platz) continue;
        if (zeilen < beste_zeilen || (zeilen == beste_zeilen && breiteste < beste_breite)) {
            beste = schnitte;
            beste_zeilen = zeilen;
            beste_breite = breiteste;
        }
    }
    std::vector<std::size_t> anfaenge = {0};
    for (std::size_t i = 0; i + 1 < n; ++i)
        if (beste >> i & 1u) anfaenge.push_back(i + 1);
    return anfaenge;
}

namespace {

// cmr10 a … z and A … Z.
constexpr Real klein_breite[26] = {5.0,  5.56, 4.44, 5.56, 4.44, 3.06, 5.0,  5.56, 2.78,
                                   3.06, 5.28, 2.78, 8.33, 5.56, 5.0,  5.56, 5.28, 3.92,
                                   3.94, 3.89, 5.56, 5.28, 7.22, 5.28, 5.28, 4.44};
constexpr Real gross_breite[26] = {7.5,  7.08, 7.22, 7.64, 6.81,  6.53, 7.85, 7.5,  3.61,
                                   5.14, 7.78, 6.25, 9.17, 7.5,   7.78, 6.81, 7.78, 7.36,
                                   5.56, 7.22, 7.5,  7.5,  10.28, 7.5,  7.5,  6.11};

// One code point of a sentence in the text font; the bits of math in it at their own width.
Real prosabreite(char32_t c) {
    if (c >= 'a' && c <= 'z') return klein_breite[c - 'a'];
    if (c >= 'A' && c <= 'Z') return gross_breite[c - 'A'];
    switch (c) {
    case U'ä':
    case U'ö':
    case U'ß':
        return 5;
    case U'ü':
        return 5.56;
    case '.':
    case ',':
    case ';':
    case ':':
    case '|':
    case U'·':
        return 2.78;
    case '(':
    case ')':
        return 3.89;
    case '-':
        return 3.33;
    case 0x0304:
        return 0;
    default:
        if (c >= '0' && c <= '9') return 5;
        return c >= 0x2070 && c <= 0x209F ? 4 : 7.78; // a superscript; an operator, Ä, Ö, Ü
    }
}

struct Wort {
    std::string_view text;
    Real breite = 0;
    std::size_t buchstaben = 0; // 0 when it holds anything but letters: TeX cannot divide it
};

// The space after a word as TeX sets it between sentences and after punctuation (its
// \spacefactor, as \nonfrenchspacing has it): natural width, stretch and shrink in pt.
struct Leim {
    Real breite, dehnung, stauchung;
};

Leim leim_nach(std::string_view wort) {
    const char c = wort.back();
    const bool gross_davor =
        wort.size() > 1 && std::isupper(static_cast<unsigned char>(wort[wort.size() - 2]));
    if ((c == '.' || c == '!' || c == '?') && !gross_davor) return {4.444, 5.0, 0.37};
    if (c == ':') return {4.444, 3.333, 0.556};
    if (c == ';') return {3.333, 2.5, 0.741};
    if (c == ',') return {3.333, 2.083, 0.889};
    return {3.333, 1.667, 1.111};
}

// First fit: as many words to a line as fit when the spaces shrink. A line that then would have
// to stretch further than TeX's tolerance of 200 allows (1.26 times the stretch) is filled up
// with the front of the next word where that is a word TeX may divide (at least five letters,
// two before the hyphen and three after); a number ends the attempt. TeX tries every break and
// finds one wherever this does.
bool erste_passung(const std::vector<Wort>& woerter, Real einzug) {
    constexpr Real platz = artikel_zeilenbreite, hoechstens = 1.26, bindestrich = 3.33;
    Real zeile = einzug + woerter[0].breite, dehnung = 0, stauchung = 0;
    for (std::size_t w = 1; w < woerter.size(); ++w) {
        const Leim l = leim_nach(woerter[w - 1].text);
        const Wort& wort = woerter[w];
        if (zeile + l.breite + wort.breite - (stauchung + l.stauchung) <= platz) {
            zeile += l.breite + wort.breite;
            dehnung += l.dehnung;
            stauchung += l.stauchung;
            continue;
        }
        if (dehnung > 0 && (platz - zeile) / dehnung <= hoechstens) {
            zeile = wort.breite;
            dehnung = stauchung = 0;
            continue;
        }
        if (wort.buchstaben < 5) return false;
        // The front that still fits, with its hyphen.
        Real vorn = 0;
        std::size_t n = 0, i = 0;
        while (n + 3 < wort.buchstaben) {
            std::size_t j = i;
            const Real b = prosabreite(naechstes_zeichen(wort.text, j));
            if (zeile + l.breite + vorn + b + bindestrich - (stauchung + l.stauchung) > platz)
                break;
            vorn += b;
            i = j;
            ++n;
        }
        if (n < 2) return false;
        zeile = wort.breite - vorn;
        dehnung = stauchung = 0;
    }
    return zeile - stauchung <= platz;
}

} // namespace

bool latex_absatz_passt(std::string_view text) {
    std::vector<Wort> woerter;
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t anfang = i;
        Wort w;
        bool nur_buchstaben = true;
        while (i < text.size() && text[i] != ' ') {
            const char32_t c = naechstes_zeichen(text, i);
            w.breite += prosabreite(c);
            ++w.buchstaben;
            nur_buchstaben = nur_buchstaben && ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                                                c == U'ä' || c == U'ö' || c == U'ü' || c == U'ß');
        }
        w.text = text.substr(anfang, i - anfang);
        if (!nur_buchstaben) w.buchstaben = 0;
        if (!w.text.empty()) woerter.push_back(w);
        while (i < text.size() && text[i] == ' ') ++i;
    }
    // A paragraph right after a heading has no indent, any other one \parindent.
    return woerter.empty() || (erste_passung(woerter, 0) && erste_passung(woerter, 15));
}

} // namespace taktomat
