#include "shell/zeichenflaeche.h"

#include "graphics/malerleinwand.h"

#include <QPaintEvent>
#include <QPainter>

#include <cmath>

namespace taktomat {

Zeichenflaeche::Zeichenflaeche(Rasterleinwand& leinwand, QWidget* eltern)
    : QWidget(eltern), leinwand_(leinwand) {
    setObjectName(QStringLiteral("Zeichenflaeche"));
    setGeometry(0, 0, Leinwand::breite, Leinwand::hoehe);
    // Every pixel is painted here: no background to fill first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void Zeichenflaeche::zeichnen(Zeichnung z, bool von_vorn) {
    if (von_vorn) folge_.clear();
    folge_.push_back(std::move(z));
    ++stand_;
    update();
    // A drawing that fails ends its handler in the error box; the exact image then shows
    // what was drawn, and the painted picture stops at the same place.
    folge_.back()(leinwand_);
}

void Zeichenflaeche::bild_zeichnen(Leinwand& l) const {
    try {
        for (const Zeichnung& z : folge_) z(l);
    } catch (...) {
        // Reported when the exact image was drawn; the picture stays as far as it got.
    }
}

void Zeichenflaeche::ueberlagerungen_zeichnen(Leinwand& l) const {
    for (const Ueberlagerung& f : ueberlagerungen_) {
        LeinwandWaechter w(l);
        f(l);
    }
}

void Zeichenflaeche::massstab_setzen(double massstab, QPoint ursprung) {
    if (massstab == massstab_ && ursprung == ursprung_) return;
    massstab_ = massstab;
    ursprung_ = ursprung;
    update();
}

QPoint Zeichenflaeche::bildpunkt(QPointF widget) const {
    const QPointF p = (widget - QPointF(ursprung_)) / massstab_;
    return {static_cast<int>(std::floor(p.x())), static_cast<int>(std::floor(p.y()))};
}

QPoint Zeichenflaeche::fensterpunkt(QPoint bild) const {
    return ursprung_ + QPoint(static_cast<int>(std::lround(bild.x() * massstab_)),
                              static_cast<int>(std::lround(bild.y() * massstab_)));
}

QRect Zeichenflaeche::fensterrechteck(QRect bild) const {
    return {fensterpunkt(bild.topLeft()), fensterpunkt(bild.bottomRight() + QPoint(1, 1))};
}

bool Zeichenflaeche::exakt() const {
    return massstab_ == 1 && ursprung_ == QPoint(0, 0) && devicePixelRatioF() == 1;
}

const QImage& Zeichenflaeche::gemaltes() const {
    const double dpr = devicePixelRatioF();
    const double skala = massstab_ * dpr;
    if (gemalt_stand_ == stand_ && gemalt_skala_ == skala) return gemalt_;
    // The image has the device pixels the picture covers on the screen, so it is copied
    // without any resampling.
    gemalt_ = QImage(static_cast<int>(std::ceil(Leinwand::breite * skala)),
                     static_cast<int>(std::ceil(Leinwand::hoehe * skala)), QImage::Format_RGB32);
    gemalt_.fill(leinwand_.bild().pixel(Leinwand::breite - 1, Leinwand::hoehe - 1));
    {
        QPainter p(&gemalt_);
        p.scale(skala, skala);
        Malerleinwand l(p);
        bild_zeichnen(l);
    }
    gemalt_.setDevicePixelRatio(dpr);
    gemalt_stand_ = stand_;
    gemalt_skala_ = skala;
    return gemalt_;
}

void Zeichenflaeche::paintEvent(QPaintEvent* e) {
    QPainter p(this);
    if (exakt()) {
        p.drawImage(e->rect(), leinwand_.bild(), e->rect());
    } else {
        // Around the picture the window colour, as the picture's own background.
        const QColor grund =
            QColor::fromRgb(leinwand_.bild().pixel(Leinwand::breite - 1, Leinwand::hoehe - 1));
        p.fillRect(e->rect(), grund);
        p.drawImage(QPointF(ursprung_), gemaltes());
    }
    if (!ueberlagerungen_.empty()) {
        p.translate(ursprung_);
        p.scale(massstab_, massstab_);
        Malerleinwand l(p);
        ueberlagerungen_zeichnen(l);
    }
    if (nach_erstem_bild_) std::exchange(nach_erstem_bild_, {})();
}

} // namespace taktomat
