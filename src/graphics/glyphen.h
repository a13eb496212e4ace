#pragma once
// Text of the exact canvas from glyph bitmaps, without a font engine at run time. The
// tables are made at build time by glyphen/glyphen_erzeugen.cpp, which renders every
// character of the faces the layout uses through the same Qt text path the canvas used
// to draw with (no anti-aliasing, hinted, the exact character steps); they hold each
// glyph's bitmap and advance and the kerning between pairs, in 1/64 pixel, per script run
// as Qt shapes it, so placing glyph after glyph gives the same pixels and widths as that
// path.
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

// A combining mark on one base character: the pixels it adds to the base as Qt draws the
// pair, from the base's pen position, and what it adds to the advance.
struct Marke {
    char32_t basis, marke;
    std::int32_t vorschub; // 1/64 pixel
    std::int16_t links, oben;
    std::uint16_t breite, hoehe;
    std::uint32_t bits;
};

// Qt shapes a text in runs of one script and kerns only inside a run, and it may take the
// glyph of a script-neutral character from another face in another script's run. So each
// face holds one table per script: the characters a run of that script can draw (its own
// and the script-neutral ones), the kerning inside such a run, and the marks on its letters.
struct Lauf {
    std::uint8_t schriftsystem; // as Qt numbers scripts; 2: a run of neutral characters only
    const Zeichen* zeichen;     // by code
    std::size_t n_zeichen;
    const Unterschneidung* paare; // by (links, rechts)
    std::size_t n_paare;
    const Marke* marken; // by (basis, marke)
    std::size_t n_marken;
    const std::int16_t* latin1; // 256 entries: the index in `zeichen` of U+0000..U+00FF, or -1
};

struct Schriftbild {
    Art art;
    int hoehe;
    int schritt; // the fixed face's step as asked for (0: its own); 0 for the base face
    int oberlaenge;
    int zellenhoehe;
    const Lauf* laeufe; // by script
    std::size_t n_laeufe;
};

// The script of every character the tables know, as Qt's itemizer reads it: 0 to 2
// (unknown, inherited, common) take the script of the run they stand in; `marke` is set
// for combining marks, which never start a run of their own.
struct Zuordnung {
    char32_t code;
    std::uint8_t schriftsystem;
    bool marke;
};

// The generated tables.
extern const unsigned char glyphenbits[];
extern const Schriftbild schriftbilder[];
extern const std::size_t n_schriftbilder;
extern const Zuordnung zuordnungen[]; // by code
extern const std::size_t n_zuordnungen;
extern const std::int16_t zuordnung_latin1[256]; // index in zuordnungen, or -1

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
