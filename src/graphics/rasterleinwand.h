#pragma once
// The exact back end of the canvas: an off-screen image of 1024 x 740 pixels. Lines,
// rectangles, ellipses, arcs and polygons are rasterised by our own code (see raster.h for
// the pixel rules); text goes through QPainter on the same image, without anti-aliasing.
// The window shows bild(); the bitmap export, the batch tool and the pixel tests use the
// same image.

#include "graphics/leinwand.h"

#include <QImage>

namespace taktomat {

class Rasterleinwand final : public Leinwand {
  public:
    // A white image, black solid pen of width 1, clear white brush, base font in black.
    Rasterleinwand();

    const QImage& bild() const { return bild_; }
    Farbe farbe_bei(int x, int y) const { return farbe_aus_qrgb(bild_.pixel(x, y)); }

  private:
    void linie(Punkt von, Punkt bis) override;
    void rechteck(int x1, int y1, int x2, int y2) override;
    void ellipse(int x1, int y1, int x2, int y2) override;
    void bogen(int x1, int y1, int x2, int y2, Punkt anfang, Punkt ende) override;
    void polygon(std::span<const Punkt> punkte) override;
    void text_ausgeben(int x, int y, const QString& text, std::string_view utf8,
                       int textbreite) override;

    QImage bild_;
};

} // namespace taktomat
