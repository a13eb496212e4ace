#pragma once
// Text of the exact canvas from glyph bitmaps, without a font engine at run time. The
// tables are made at build time by glyphen/glyphen_erzeugen.cpp, which renders every
// character of the faces the layout uses through the same Qt text path the canvas used
// to draw with (no anti-aliasing, hinted, the exact character steps); they hold each
// glyph's bitmap and advance and the kerning between pairs, in 1/64 pixel, so placing
// glyph after glyph gives the same pixels and widths as that path.
//
// A text with a character the table lacks (or bytes that are not UTF-8) is not drawn
// here: the callers then take the font engine.

#include "graphics/raster.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace taktomat::glyphen {

enum class Art : std::uint8_t { grund, grund_fett, fest };

struct Zeichen {
    char32_t code;
    std::int32_t vorschub; // 1/64 pixel
    // The bitmap's top-left corner from the pen position on the baseline.
    std::int16_t links, oben;
    std::uint16_t breite, hoehe;
    std::uint32_t bits; // first byte in glyphenbits; rows of (breite + 7) / 8 bytes, MSB first
};

struct Unterschneidung {
    char32_t links, rechts;
    std::int32_t wert; // 1/64 pixel, added to the advance of the left character
};

struct Schriftbild {
    Art art;
    int hoehe;
    int schritt; // the fixed face's step as asked for (0: its own); 0 for the base face
    int oberlaenge;
    int zellenhoehe;
    const Zeichen* zeichen; // by code
    std::size_t n_zeichen;
    const Unterschneidung* paare; // by (links, rechts)
    std::size_t n_paare;
};

// The generated tables.
extern const unsigned char glyphenbits[];
extern const Schriftbild schriftbilder[];
extern const std::size_t n_schriftbilder;

// The face of that kind, height and step, or nullptr when the tables lack it.
const Schriftbild* schriftbild_suchen(Art art, int hoehe, int schritt);

// The advance of the text in whole pixels, or nothing when a character is missing.
std::optional<int> textbreite(const Schriftbild& s, std::string_view utf8);

// The same advance in 1/64 pixel, unrounded.
std::optional<std::int64_t> vorschub64(const Schriftbild& s, std::string_view utf8);

// Draws the text in `farbe` with its pen starting at x on the baseline y; false, drawing
// nothing, when a character is missing.
bool text_zeichnen(const raster::Ziel& z, const Schriftbild& s, std::string_view utf8, int x, int y,
                   std::uint32_t farbe);

} // namespace taktomat::glyphen
