#pragma once
// The drawing area: a widget over the whole client area, below every control, that shows
// the current view. It draws nothing of its own; the handlers draw through zeichnen().
//
// Two pictures of the same view: the canvas's exact off-screen image, and, at any other
// zoom or at a device pixel ratio above 1, the same drawing painted by the painter back end
// at the size the screen shows it. zeichnen() draws on the exact image at once and keeps the
// drawing (on a copy of the state it read), so the painted picture is drawn again from it,
// only when the drawing or the size changed; painting itself copies a finished image.
//
// Coordinates: the mouse layer and every overlay work in picture pixels of the 1024 x 740
// picture. The area maps widget pixels to picture pixels here, once; an overlay is a
// function drawing on a canvas in picture coordinates, painted over the shown picture by
// the painter back end, never into the exact image.

#include "graphics/bildausgabe.h"
#include "graphics/rasterleinwand.h"

#include <QImage>
#include <QThreadPool>
#include <QWidget>

#include <functional>
#include <vector>

namespace taktomat {

class Zeichenflaeche : public QWidget {
  public:
    Zeichenflaeche(Rasterleinwand& leinwand, QWidget* eltern);

    // Draws on the exact image and keeps the drawing for the painted picture; `von_vorn`
    // says the drawing covers the whole picture, so the earlier ones are dropped. Asks for
    // a repaint.
    void zeichnen(Zeichnung z, bool von_vorn);
    // Everything drawn since the last whole picture, in order, on any canvas: the shown view.
    void bild_zeichnen(Leinwand& l) const;

    // The overlays, painted in the order they were added over the shown picture, each
    // drawing in picture coordinates.
    using Ueberlagerung = std::function<void(Leinwand&)>;
    void ueberlagerung_hinzufuegen(Ueberlagerung f) { ueberlagerungen_.push_back(std::move(f)); }
    void ueberlagerungen_zeichnen(Leinwand& l) const;

    // Widget pixels per picture pixel, and where the picture's top-left corner lies in the
    // widget.
    void massstab_setzen(double massstab, QPoint ursprung);
    double massstab() const { return massstab_; }
    QPoint ursprung() const { return ursprung_; }
    // Widget to picture coordinates (rounded down to the pixel under the point, or exact) and
    // back.
    QPoint bildpunkt(QPointF widget) const;
    QPointF bildpunkt_genau(QPointF widget) const;
    QPoint fensterpunkt(QPoint bild) const;
    QRect fensterrechteck(QRect bild) const;
    // Whether the screen shows the exact image pixel for pixel.
    bool exakt() const;
    // The painted picture as it is shown now (drawn if it is stale), for tests and copies.
    const QImage& gemaltes() const;

    // While the picture changes many times a second (a drag), the painted picture is drawn
    // in the background: the screen keeps the last finished one until the newest is done,
    // so the events are never held up by drawing. Otherwise (and when this is turned off
    // again) every paint shows the picture of the newest drawing.
    void fluessig_setzen(bool an);

    // Runs once, after the first picture has been put on the screen; several run in the
    // order they were given.
    void nach_erstem_bild(std::function<void()> f) {
        nach_erstem_bild_ = [vorher = std::move(nach_erstem_bild_), f = std::move(f)] {
            if (vorher) vorher();
            f();
        };
    }
    // Runs after every drawing: the data set or the view it shows may have changed (an undo,
    // a load, a mask), whoever changed them.
    void nach_jeder_zeichnung(std::function<void()> f) { nach_zeichnung_ = std::move(f); }

    // What the keyboard's stop in the area shows now, for screen readers: it comes first in
    // the area's accessible description, before the description of the data set that the
    // window sets as the widget's own; empty when the area does not have the focus.
    void ansage_setzen(const QString& text);
    const QString& ansage() const { return ansage_; }
    // Hands the focus on to the next (or previous) control of the window's Tab order.
    void fokus_weitergeben(bool vor) { focusNextPrevChild(vor); }

  protected:
    void paintEvent(QPaintEvent* e) override;

  private:
    // The painted picture of a drawing at a scale in device pixels, on a background.
    static QImage malen(const std::vector<Zeichnung>& folge, double skala, QRgb grund);
    void im_hintergrund_malen(double skala);

    Rasterleinwand& leinwand_;
    std::vector<Zeichnung> folge_;
    std::vector<Ueberlagerung> ueberlagerungen_;
    double massstab_ = 1;
    QPoint ursprung_{0, 0};
    // The painted picture and what it was drawn for: the drawing's count and the scale in
    // device pixels.
    mutable QImage gemalt_;
    mutable unsigned gemalt_stand_ = 0;
    mutable double gemalt_skala_ = 0;
    unsigned stand_ = 1;
    bool fluessig_ = false;
    bool malt_ = false;
    // The background drawing; its destructor waits for a drawing under way.
    QThreadPool maler_;
    std::function<void()> nach_erstem_bild_;
    std::function<void()> nach_zeichnung_;
    QString ansage_;
};

} // namespace taktomat
