#pragma once
// The drawing area: a widget over the whole client area, below every control, that shows
// the canvas's off-screen image. It draws nothing of its own; the handlers draw into the
// image and then call update().

#include "graphics/rasterleinwand.h"

#include <QWidget>

#include <functional>

class QPainter;

namespace taktomat {

class Zeichenflaeche : public QWidget {
  public:
    Zeichenflaeche(const Rasterleinwand& leinwand, QWidget* eltern);

    // Runs once, after the first picture has been put on the screen.
    void nach_erstem_bild(std::function<void()> f) { nach_erstem_bild_ = std::move(f); }
    // Paints the interactive overlays over the copied image; the image itself stays as drawn.
    void ueberlagerung_setzen(std::function<void(QPainter&)> f) { ueberlagerung_ = std::move(f); }
    // Paints what lies between the image and those overlays (the tolerance scheme).
    void unterlage_setzen(std::function<void(QPainter&)> f) { unterlage_ = std::move(f); }

  protected:
    void paintEvent(QPaintEvent* e) override;

  private:
    const Rasterleinwand& leinwand_;
    std::function<void()> nach_erstem_bild_;
    std::function<void(QPainter&)> ueberlagerung_;
    std::function<void(QPainter&)> unterlage_;
};

} // namespace taktomat
