#include "shell/zeichenflaeche.h"

#include <QPaintEvent>
#include <QPainter>

namespace taktomat {

Zeichenflaeche::Zeichenflaeche(const Rasterleinwand& leinwand, QWidget* eltern)
    : QWidget(eltern), leinwand_(leinwand) {
    setObjectName(QStringLiteral("Zeichenflaeche"));
    setGeometry(0, 0, Leinwand::breite, Leinwand::hoehe);
    // Every pixel comes from the image: no background to fill first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void Zeichenflaeche::paintEvent(QPaintEvent* e) {
    QPainter p(this);
    p.drawImage(e->rect(), leinwand_.bild(), e->rect());
    if (unterlage_) unterlage_(p);
    if (ueberlagerung_) ueberlagerung_(p);
    if (nach_erstem_bild_) std::exchange(nach_erstem_bild_, {})();
}

} // namespace taktomat
