#pragma once
// The exact back end of the canvas: an off-screen image of 1024 x 740 pixels. Lines,
// rectangles, ellipses, arcs and polygons are rasterised by our own code (see raster.h for
// the pixel rules); text comes from the glyph tables, or else from the font engine, drawn
// into the same pixels without anti-aliasing. The window shows bild() (wrapped as a QImage
// without a copy, qbild.h); the PNG export, the batch tool and the pixel tests use the same
// pixels.

#include "graphics/leinwand.h"

#include "graphics/pixelpuffer.h"

namespace taktomat {

class Rasterleinwand final : public Leinwand {
  public:
    // A white image, black solid pen of width 1, clear white brush, base font in black.
    Rasterleinwand();

    const Bildpuffer& bild() const { return bild_; }
    Farbe farbe_bei(int x, int y) const { return farbe_aus_qrgb(bild_.pixel(x, y)); }

  private:
    void linie(Punkt von, Punkt bis) override;
    void rechteck(int x1, int y1, int x2, int y2) override;
    void ellipse(int x1, int y1, int x2, int y2) override;
    void bogen(int x1, int y1, int x2, int y2, Punkt anfang, Punkt ende) override;
    void polygon(std::span<const Punkt> punkte) override;
    void text_ausgeben(int x, int y, std::string_view utf8, int textbreite) override;

    Bildpuffer bild_;
};

} // namespace taktomat
