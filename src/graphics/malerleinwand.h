#pragma once
// The painter back end of the canvas: the picture drawn through a QPainter, in the picture's
// 1024 x 740 coordinate space under whatever transform the painter has, so the same drawing
// routines give a picture at any scale on any paint device: a larger image, an SVG or a PDF
// document, or the window's own painter.
//
// It draws what the exact picture means rather than its pixels: a line is one line over the
// cells of its pixels (the start pixel in, the end pixel out), a run of joined segments in
// one pen is one polyline, a dotted pen is 3 on, 3 off in picture pixels along the line's
// longer axis, restarted at every line; boxes, ellipses and polygons cover the pixels the
// exact picture covers; text is text in the same faces, anti-aliased, each string as wide as
// in the exact picture. At scale 1 it agrees with the exact picture to about a pixel.

#include "graphics/leinwand.h"

#include <QFont>
#include <QPointF>
#include <QRgb>
#include <QString>

#include <map>
#include <vector>

class QPainter;

namespace taktomat {

class Malerleinwand final : public Leinwand {
  public:
    // Draws through `maler`, which must stay active while this canvas lives. Its state is
    // saved here and put back by the destructor; anti-aliasing is turned on in between.
    explicit Malerleinwand(QPainter& maler);
    ~Malerleinwand() override;

    // Segments that may still be joined by the next one are held back; this draws them now,
    // for a caller that paints on the same painter itself. The destructor does it too.
    void abschliessen();

  private:
    void linie(Punkt von, Punkt bis) override;
    void rechteck(int x1, int y1, int x2, int y2) override;
    void ellipse(int x1, int y1, int x2, int y2) override;
    void bogen(int x1, int y1, int x2, int y2, Punkt anfang, Punkt ende) override;
    void polygon(std::span<const Punkt> punkte) override;
    void text_ausgeben(int x, int y, std::string_view utf8, int textbreite) override;

    void einzelne_linie(Punkt von, Punkt bis, bool gepunktet);
    // The painter's face for a font of the exact picture.
    const QFont& malschrift(const QFont& raster);

    QPainter& maler_;
    // The polyline held back: its points in picture coordinates, the pixel it ends on, and
    // the pen it is drawn with.
    std::vector<QPointF> zug_;
    Punkt zug_ende_{0, 0};
    QRgb zug_farbe_ = 0;
    int zug_breite_ = 1;
    std::map<QString, QFont> schriften_;
};

} // namespace taktomat
