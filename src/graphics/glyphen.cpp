#include "graphics/glyphen.h"

#include <algorithm>
#include <vector>

namespace taktomat::glyphen {

namespace {

// The code points of UTF-8 text; nothing for bytes that are not well-formed UTF-8.
std::optional<std::vector<char32_t>> dekodieren(std::string_view s) {
    std::vector<char32_t> codes;
    codes.reserve(s.size());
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
            return std::nullopt;
        }
        if (i + static_cast<std::size_t>(n) >= s.size()) return std::nullopt;
        for (int k = 1; k <= n; ++k) {
            const auto f = static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]);
            if ((f & 0xC0) != 0x80) return std::nullopt;
            c = (c << 6) | (f & 0x3Fu);
        }
        // Overlong forms and surrogates are not text; the tables hold none of them anyway,
        // but a decoder that let them through would map them onto real characters.
        static constexpr char32_t kleinste[] = {0, 0x80, 0x800, 0x10000};
        if (c < kleinste[n] || (c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF) return std::nullopt;
        codes.push_back(c);
        i += static_cast<std::size_t>(n) + 1;
    }
    return codes;
}

const Zeichen* zeichen_suchen(const Schriftbild& s, char32_t c) {
    const Zeichen* ende = s.zeichen + s.n_zeichen;
    const Zeichen* z = std::lower_bound(s.zeichen, ende, c,
                                        [](const Zeichen& a, char32_t b) { return a.code < b; });
    return z != ende && z->code == c ? z : nullptr;
}

std::int32_t unterschneidung(const Schriftbild& s, char32_t a, char32_t b) {
    const Unterschneidung* ende = s.paare + s.n_paare;
    const Unterschneidung* p =
        std::lower_bound(s.paare, ende, std::pair{a, b}, [](const Unterschneidung& u, auto k) {
            return u.links != k.first ? u.links < k.first : u.rechts < k.second;
        });
    return p != ende && p->links == a && p->rechts == b ? p->wert : 0;
}

// A position in 1/64 pixel to the pixel it is drawn at: to the nearest, halves upwards.
int pixel_von(std::int64_t p) {
    const std::int64_t q = p + 32;
    return static_cast<int>(q >= 0 ? q / 64 : -((-q + 63) / 64));
}

// The glyphs of the text and each one's pen position in 1/64 pixel; nothing when a
// character is missing.
struct Gesetzt {
    std::vector<const Zeichen*> zeichen;
    std::vector<std::int64_t> position;
    std::int64_t ende = 0;
};

std::optional<Gesetzt> setzen(const Schriftbild& s, std::string_view utf8) {
    const std::optional<std::vector<char32_t>> codes = dekodieren(utf8);
    if (!codes) return std::nullopt;
    Gesetzt g;
    g.zeichen.reserve(codes->size());
    g.position.reserve(codes->size());
    std::int64_t p = 0;
    for (std::size_t i = 0; i < codes->size(); ++i) {
        const Zeichen* z = zeichen_suchen(s, (*codes)[i]);
        if (z == nullptr) return std::nullopt;
        g.zeichen.push_back(z);
        g.position.push_back(p);
        p += z->vorschub;
        if (i + 1 < codes->size()) p += unterschneidung(s, (*codes)[i], (*codes)[i + 1]);
    }
    g.ende = p;
    return g;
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
    const std::optional<Gesetzt> g = setzen(s, utf8);
    if (!g) return std::nullopt;
    return pixel_von(g->ende);
}

std::optional<std::int64_t> vorschub64(const Schriftbild& s, std::string_view utf8) {
    const std::optional<Gesetzt> g = setzen(s, utf8);
    if (!g) return std::nullopt;
    return g->ende;
}

bool text_zeichnen(const raster::Ziel& ziel, const Schriftbild& s, std::string_view utf8, int x,
                   int y, std::uint32_t farbe) {
    const std::optional<Gesetzt> g = setzen(s, utf8);
    if (!g) return false;
    for (std::size_t i = 0; i < g->zeichen.size(); ++i) {
        const Zeichen& z = *g->zeichen[i];
        const std::int64_t x0 = std::int64_t{x} + pixel_von(g->position[i]) + z.links;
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
