#pragma once
// The canvas every drawing routine draws on: a picture of 1024 x 740 pixels with the pen,
// brush and font state of a classic window canvas and its drawing operations.
//
// Leinwand is the interface: it holds the state, the fonts and their measures, and hands
// each operation to its back end. It needs no Qt: text the glyph tables hold is measured
// from them, and any other text goes to the font engine a Qt-linked part of the program
// registers (schriftmaschine_anmelden); without one such a text is recorded as missing
// (text_fehlt) and neither measured nor drawn. Two back ends draw the same picture:
// - Rasterleinwand (rasterleinwand.h), the exact picture in an off-screen image, pixel by
//   pixel as the layout specifies it (raster.h); the window, the bitmap export and the
//   pixel tests use it;
// - Malerleinwand (malerleinwand.h), through a QPainter at any scale, onto any paint device
//   (a larger image, an SVG or a PDF document), or over a painter that already paints.
//
// Coordinates are pixels of the 1024 x 740 picture, origin top-left, y downwards; anything
// outside is clipped, whatever the coordinates. Colours come in as taktomat::Farbe
// (0x00BBGGRR) and are converted by the back ends only. Text is laid out with the measures
// of the exact picture in every back end, so layouts never depend on the back end.
//
// Every drawing routine opens with a LeinwandWaechter, which puts pen, brush and font back
// as they were when the routine ends.

#include "graphics/glyphen.h"
#include "model/zustand.h"

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string_view>
#include <utility>

namespace taktomat {

enum class Stiftart { durchgezogen, gepunktet };
enum class Pinselart { voll, leer };

struct Punkt {
    int x, y;
};

// 0x00BBGGRR to the image's 0xFFRRGGBB and back.
constexpr std::uint32_t qrgb_aus_farbe(Farbe f) {
    return 0xFF000000u | ((f & 0xFFu) << 16) | (f & 0xFF00u) | ((f >> 16) & 0xFFu);
}
constexpr Farbe farbe_aus_qrgb(std::uint32_t q) {
    return ((q >> 16) & 0xFFu) | (q & 0xFF00u) | ((q & 0xFFu) << 16);
}

// A font as the canvas describes it: the face (the window's base face, plain or bold, or the
// fixed-pitch face), its pixel height and, for the fixed face, its character step; the two
// measures TextOut needs, the ascent (from the cell's top to the baseline) and the height of
// the character cell; and its glyph table where the build made one. The base face at
// `schritt` -1 is the window's own font as it is, at 0 that face set to `hoehe` pixels.
struct Schrift {
    glyphen::Art art = glyphen::Art::grund;
    int hoehe = 11;
    int schritt = -1;
    int oberlaenge = 0;
    int zellenhoehe = 0;
    const glyphen::Schriftbild* glyphen = nullptr;
    // False for a font without a table that no font engine measured: its measures are 0.
    bool vermessen = true;
};

class Bildpuffer;

// Text the glyph tables cannot do: measured and drawn by the platform's font engine. The
// window program and the painter tool register Qt's (schriftmaschine_qt.h), which draws as
// the canvas always has; the Qt-free tool registers none.
class Schriftmaschine {
  public:
    virtual ~Schriftmaschine() = default;
    // Fills in the ascent and the cell height of a font that has no table.
    virtual void vermessen(Schrift& s) const = 0;
    virtual int textbreite(const Schrift& s, std::string_view utf8) const = 0;
    virtual double textbreite_genau(const Schrift& s, std::string_view utf8) const = 0;
    // Draws the text without anti-aliasing in `farbe` (0xFFRRGGBB), its baseline starting
    // at (x, y).
    virtual void text_zeichnen(Bildpuffer& bild, const Schrift& s, int x, int y,
                               std::string_view utf8, std::uint32_t farbe) const = 0;
};

// Registers the engine for the whole process (null: none); it must live as long.
void schriftmaschine_anmelden(const Schriftmaschine* m);
const Schriftmaschine* schriftmaschine();

// Pen, brush and font as a LeinwandWaechter saves them.
struct Zeichenzustand {
    Farbe stiftfarbe;
    int stiftbreite;
    Stiftart stiftart;
    Farbe pinselfarbe;
    Pinselart pinselart;
    Farbe schriftfarbe;
    Schrift schrift;
    bool festschrift_aktiv;
    Schrift schrift_vorher;
};

class Leinwand {
  public:
    static constexpr int breite = 1024;
    static constexpr int hoehe = 740;

    Leinwand(const Leinwand&) = delete;
    Leinwand& operator=(const Leinwand&) = delete;
    virtual ~Leinwand();

    // Pen. A width below 1 counts as 1; widths above 16 are cut to 16. The dotted style
    // applies to lines and to the edges of rectangles and polygons, each edge starting its
    // pattern anew; ellipses and arcs are drawn solid.
    void stiftfarbe_setzen(Farbe f) {
        stiftfarbe_ = f;
        stift_qrgb_ = qrgb_aus_farbe(f);
    }
    void stiftbreite_setzen(int b);
    void stiftart_setzen(Stiftart a) { stiftart_ = a; }
    Farbe stiftfarbe() const { return stiftfarbe_; }
    int stiftbreite() const { return stiftbreite_; }
    Stiftart stiftart() const { return stiftart_; }

    // Brush: a solid brush fills rectangles, ellipses and polygons and puts a box behind
    // text; a clear brush leaves the inside, text backgrounds and dotted gaps as they are.
    void pinselfarbe_setzen(Farbe f) { pinselfarbe_ = f; }
    void pinselart_setzen(Pinselart a) { pinselart_ = a; }
    Farbe pinselfarbe() const { return pinselfarbe_; }
    Pinselart pinselart() const { return pinselart_; }

    // Colour of all following text, in the base font and the fixed-pitch font.
    void schriftfarbe_setzen(Farbe f) { schriftfarbe_ = f; }
    Farbe schriftfarbe() const { return schriftfarbe_; }

    // The pen position and the line from it to (x, y), which leaves out (x, y) itself and
    // makes it the new position.
    void MoveTo(int x, int y) { position_ = {x, y}; }
    void LineTo(int x, int y) {
        linie(position_, {x, y});
        position_ = {x, y};
    }
    Punkt position() const { return position_; }

    // Outlines x1 .. x2-1 by y1 .. y2-1 and fills the inside while the brush is solid;
    // the corners may come in either order.
    void Rectangle(int x1, int y1, int x2, int y2);
    // The ellipse inscribed in that box, same rules. A box wider or higher than 2^20 pixels
    // is left out (no drawing routine comes near it).
    void Ellipse(int x1, int y1, int x2, int y2);
    // The outline of that ellipse from the ray through (x3, y3) counter-clockwise as seen on
    // the screen to the ray through (x4, y4); both rays start at the box's centre.
    void Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4);
    // The closed polygon through the points: filled (even-odd) while the brush is solid,
    // then outlined edge by edge. The pen position does not change.
    void Polygon(std::span<const Punkt> punkte);

    // The text (UTF-8) with the top-left corner of its first character cell at (x, y), so
    // its baseline lies at y + ascent.
    void TextOut(int x, int y, std::string_view text);

    // The fixed-pitch font with character height |hoehe| pixels (the callers pass the
    // height negative, as a character height) and every character step exactly `breite`
    // pixels; breite 0 keeps the face's own step, rounded to whole pixels. It stays the
    // font until festschrift_freigeben puts the previous one back.
    void festschrift_waehlen(int hoehe, int breite);
    void festschrift_freigeben();
    bool festschrift_aktiv() const { return festschrift_aktiv_; }

    const Schrift& schrift() const { return schrift_; }

    // Whether a text was asked for that neither the glyph tables nor a font engine could do;
    // the picture then lacks it (or has it misplaced) and must be drawn where an engine is.
    bool text_fehlt() const { return text_fehlt_; }
    void text_fehlt_zuruecksetzen() { text_fehlt_ = false; }

    // The window's face at another pixel size, plain or bold, for typeset formulas; the
    // LeinwandWaechter of the drawing routine puts the previous font back.
    void grundschrift_waehlen(int pixel, bool fett);
    // The advance of the text in the current font, in pixels of the exact picture.
    int textbreite(std::string_view text) const;
    // The same advance unrounded, as the layout places the next character.
    double textbreite_genau(std::string_view text) const;

    // The default drawing state, keeping the picture: solid pen of width 1 and font colour
    // in `vordergrund`, brush clear, base font, no fixed-pitch font.
    void grundzustand_setzen(Farbe vordergrund);

    Zeichenzustand zustand() const;
    void zustand_setzen(const Zeichenzustand& z);

  protected:
    // Black solid pen of width 1, clear white brush, base font in black.
    Leinwand();

    // The back end's operations, in the current pen, brush and font. Corners of boxes come
    // in order (x1 <= x2, y1 <= y2); a polygon has at least two points.
    virtual void linie(Punkt von, Punkt bis) = 0;
    virtual void rechteck(int x1, int y1, int x2, int y2) = 0;
    virtual void ellipse(int x1, int y1, int x2, int y2) = 0;
    virtual void bogen(int x1, int y1, int x2, int y2, Punkt anfang, Punkt ende) = 0;
    virtual void polygon(std::span<const Punkt> punkte) = 0;
    // `textbreite` is the advance of `text` in the exact picture; the box behind the text
    // is that wide and one cell high.
    virtual void text_ausgeben(int x, int y, std::string_view utf8, int textbreite) = 0;

    std::uint32_t stift_qrgb() const { return stift_qrgb_; }
    // A back end that could not draw a text says so here.
    void text_fehlt_melden() { text_fehlt_ = true; }

  private:
    const Schrift& festschrift_holen(int hoehe, int breite);
    // The advance from the table or the engine, or nothing where neither can do the text.
    std::optional<int> messen(std::string_view text) const;

    Farbe stiftfarbe_ = 0x000000;
    std::uint32_t stift_qrgb_ = qrgb_aus_farbe(0x000000);
    int stiftbreite_ = 1;
    Stiftart stiftart_ = Stiftart::durchgezogen;
    Farbe pinselfarbe_ = 0xFFFFFF;
    Pinselart pinselart_ = Pinselart::leer;
    Farbe schriftfarbe_ = 0x000000;
    Punkt position_{0, 0};

    Schrift grundschrift_;
    Schrift schrift_;
    bool festschrift_aktiv_ = false;
    Schrift schrift_vorher_;
    // Fixed-pitch fonts by (height, step): measuring the face once is enough.
    std::map<std::pair<int, int>, Schrift> festschriften_;
    std::map<std::pair<int, bool>, Schrift> grundschriften_;
    // Mutable: measuring a text the engine lacks happens in the const textbreite.
    mutable bool text_fehlt_ = false;
};

// Saves pen, brush and font of the canvas and puts them back when it goes out of scope;
// a fixed-pitch font left selected is released with it.
class LeinwandWaechter {
  public:
    explicit LeinwandWaechter(Leinwand& l) : leinwand_(l), gesichert_(l.zustand()) {}
    ~LeinwandWaechter() { leinwand_.zustand_setzen(gesichert_); }
    LeinwandWaechter(const LeinwandWaechter&) = delete;
    LeinwandWaechter& operator=(const LeinwandWaechter&) = delete;

  private:
    Leinwand& leinwand_;
    Zeichenzustand gesichert_;
};

// The colour of the drawing area: white on the light area, black on the dark one.
inline Farbe fensterfarbe(const Zustand& z) {
    return z.hintergrund_hell ? 0xFFFFFF : 0x000000;
}

// Clears the whole drawing area in the window colour and sets the default drawing state:
// brush clear, solid pen of width 1 and font colour in farbe_vordergrund, base font. The
// picture is an off-screen image, so a moved window leaves no stale strip to keep.
void zeichenflaeche_loeschen(Leinwand& l, const Zustand& z);

} // namespace taktomat
