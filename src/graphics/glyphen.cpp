#include "graphics/glyphen.h"

#include <algorithm>
#include <vector>

namespace taktomat::glyphen {

namespace {

// The code points of UTF-8 text; nothing for bytes that are not well-formed UTF-8.
bool dekodieren(std::string_view s, std::vector<char32_t>& codes) {
    codes.clear();
    for (std::size_t i = 0; i < s.size();) {
        const auto b = static_cast<unsigned char>(s[i]);
        int n = 0;
        char32_t c = 0;
        if (b < 0x80) {
            c = b;
        } else if ((b & 0xE0) == 0xC0) {
            n = 1;
            c = b & 0x1Fu;
        } else if ((b & 0xF0) == 0xE0) {
            n = 2;
            c = b & 0x0Fu;
        } else if ((b & 0xF8) == 0xF0) {
            n = 3;
            c = b & 0x07u;
        } else {
            return false;
        }
        if (i + static_cast<std::size_t>(n) >= s.size()) return false;
        for (int k = 1; k <= n; ++k) {
            const auto f = static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]);
            if ((f & 0xC0) != 0x80) return false;
            c = (c << 6) | (f & 0x3Fu);
        }
        // Overlong forms and surrogates are not text; the tables hold none of them anyway,
        // but a decoder that let them through would map them onto real characters.
        static constexpr char32_t kleinste[] = {0, 0x80, 0x800, 0x10000};
        if (c < kleinste[n] || (c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF) return false;
        codes.push_back(c);
        i += static_cast<std::size_t>(n) + 1;
    }
    return true;
}

// The entry of a table sorted by `schluessel` whose key is k, or nullptr.
template <class T, class K, class Schluessel>
const T* suchen(const T* anfang, std::size_t n, K k, Schluessel schluessel) {
    const T* ende = anfang + n;
    const T* t = std::lower_bound(anfang, ende, k,
                                  [&](const T& a, const K& b) { return schluessel(a) < b; });
    return t != ende && schluessel(*t) == k ? t : nullptr;
}

// Most text is Latin-1: those characters are found by index, the rest by search.
const Zuordnung* zuordnung_suchen(char32_t c) {
    if (c < 256) return zuordnung_latin1[c] < 0 ? nullptr : &zuordnungen[zuordnung_latin1[c]];
    return suchen(zuordnungen, n_zuordnungen, c, [](const Zuordnung& a) { return a.code; });
}

const Zeichen* zeichen_suchen(const Lauf& l, char32_t c) {
    if (c < 256) return l.latin1[c] < 0 ? nullptr : &l.zeichen[l.latin1[c]];
    return suchen(l.zeichen, l.n_zeichen, c, [](const Zeichen& a) { return a.code; });
}

std::int32_t unterschneidung(const Lauf& l, char32_t a, char32_t b) {
    const Unterschneidung* u =
        suchen(l.paare, l.n_paare, std::pair{a, b}, [](const Unterschneidung& x) {
            return std::pair{x.links, x.rechts};
        });
    return u != nullptr ? u->wert : 0;
}

const Marke* marke_suchen(const Lauf& l, char32_t basis, char32_t marke) {
    return suchen(l.marken, l.n_marken, std::pair{basis, marke}, [](const Marke& x) {
        return std::pair{x.basis, x.marke};
    });
}

const Lauf* lauf_suchen(const Schriftbild& s, std::uint8_t schriftsystem) {
    for (std::size_t i = 0; i < s.n_laeufe; ++i)
        if (s.laeufe[i].schriftsystem == schriftsystem) return &s.laeufe[i];
    return nullptr;
}

// A position in 1/64 pixel to the pixel it is drawn at: to the nearest, halves upwards.
int pixel_von(std::int64_t p) {
    const std::int64_t q = p + 32;
    return static_cast<int>(q >= 0 ? q / 64 : -((-q + 63) / 64));
}

// One bitmap to set, a glyph or the part a mark adds to its base, with the pen position in
// 1/64 pixel it is drawn from.
struct Stueck {
    std::int16_t links, oben;
    std::uint16_t breite, hoehe;
    std::uint32_t bits;
    std::int64_t position;
};

struct Gesetzt {
    std::vector<Stueck> stuecke;
    std::int64_t ende = 0;
};

constexpr std::uint8_t neutral = 2; // Qt's number of the common script

// Sets the text into `g`: the bitmaps and their pen positions in 1/64 pixel. The text is
// split into script runs as Qt's itemizer does: neutral and inherited characters join the
// run they stand in, those at the start join the first run with a script, and a combining
// mark stays with its base. Each run takes the glyphs of its script's table, kerned inside
// the run only and not across a mark, one mark set on its base. False when a character, a
// run or a mark is missing from the tables.
bool setzen(const Schriftbild& s, std::string_view utf8, Gesetzt& g) {
    // The canvas sets thousands of short texts per picture: the buffers are kept.
    thread_local std::vector<char32_t> codes;
    thread_local std::vector<const Zuordnung*> zuordnung;
    if (!dekodieren(utf8, codes)) return false;
    zuordnung.clear();
    std::uint8_t schrift = neutral;
    for (char32_t c : codes) {
        const Zuordnung* z = zuordnung_suchen(c);
        if (z == nullptr) return false;
        zuordnung.push_back(z);
        if (schrift == neutral && z->schriftsystem > neutral) schrift = z->schriftsystem;
    }
    g.stuecke.clear();
    const Lauf* lauf = lauf_suchen(s, schrift);
    if (lauf == nullptr) return false;
    // The letter before, for kerning, and the one a mark would sit on: a soft hyphen
    // between parts the second, not the first.
    const Zeichen* basis = nullptr;
    const Zeichen* traeger = nullptr;
    std::int64_t basis_position = 0;
    std::int64_t p = 0;
    for (std::size_t i = 0; i < codes.size(); ++i) {
        const char32_t c = codes[i];
        const Zuordnung& zu = *zuordnung[i];
        if (zu.marke) {
            const Marke* m = traeger != nullptr ? marke_suchen(*lauf, traeger->code, c) : nullptr;
            if (m == nullptr) return false;
            g.stuecke.push_back({m->links, m->oben, m->breite, m->hoehe, m->bits, basis_position});
            p += m->vorschub;
            // Qt kerns no letter with the one after its mark, and it stacks a second mark
            // on the first, which the table does not hold.
            basis = traeger = nullptr;
            continue;
        }
        if (zu.schriftsystem > neutral && zu.schriftsystem != schrift) {
            // A letter of another script opens a new run: no kerning across.
            schrift = zu.schriftsystem;
            lauf = lauf_suchen(s, schrift);
            if (lauf == nullptr) return false;
            basis = traeger = nullptr;
        }
        const Zeichen* z = zeichen_suchen(*lauf, c);
        if (z == nullptr) return false;
        // A character with neither pixels nor advance (the soft hyphen) is one Qt leaves
        // out of shaping: the letters on both sides of it kern as neighbours.
        if (z->vorschub == 0 && z->breite == 0) {
            traeger = nullptr;
            continue;
        }
        if (basis != nullptr) p += unterschneidung(*lauf, basis->code, c);
        g.stuecke.push_back({z->links, z->oben, z->breite, z->hoehe, z->bits, p});
        basis = traeger = z;
        basis_position = p;
        p += z->vorschub;
    }
    g.ende = p;
    return true;
}

std::optional<std::int64_t> ende_von(const Schriftbild& s, std::string_view utf8) {
    thread_local Gesetzt g;
    if (!setzen(s, utf8, g)) return std::nullopt;
    return g.ende;
}

} // namespace

const Schriftbild* schriftbild_suchen(Art art, int hoehe, int schritt) {
    for (std::size_t i = 0; i < n_schriftbilder; ++i) {
        const Schriftbild& s = schriftbilder[i];
        if (s.art == art && s.hoehe == hoehe && s.schritt == schritt) return &s;
    }
    return nullptr;
}

std::optional<int> textbreite(const Schriftbild& s, std::string_view utf8) {
    const std::optional<std::int64_t> e = ende_von(s, utf8);
    if (!e) return std::nullopt;
    return pixel_von(*e);
}

std::optional<std::int64_t> vorschub64(const Schriftbild& s, std::string_view utf8) {
    return ende_von(s, utf8);
}

bool text_zeichnen(const raster::Ziel& ziel, const Schriftbild& s, std::string_view utf8, int x,
                   int y, std::uint32_t farbe) {
    thread_local Gesetzt g;
    if (!setzen(s, utf8, g)) return false;
    for (const Stueck& z : g.stuecke) {
        const std::int64_t x0 = std::int64_t{x} + pixel_von(z.position) + z.links;
        const std::int64_t y0 = std::int64_t{y} + z.oben;
        const std::size_t zeilenbytes = (z.breite + 7u) / 8u;
        for (int r = 0; r < z.hoehe; ++r) {
            const std::int64_t yy = y0 + r;
            if (yy < 0 || yy >= ziel.hoehe) continue;
            const unsigned char* zeile =
                glyphenbits + z.bits + static_cast<std::size_t>(r) * zeilenbytes;
            std::uint32_t* ziel_zeile = ziel.pixel + yy * ziel.zeilenlaenge;
            for (int c = 0; c < z.breite; ++c) {
                if ((zeile[c / 8] & (0x80u >> (c % 8))) == 0) continue;
                const std::int64_t xx = x0 + c;
                if (xx >= 0 && xx < ziel.breite) ziel_zeile[xx] = farbe;
            }
        }
    }
    return true;
}

} // namespace taktomat::glyphen
