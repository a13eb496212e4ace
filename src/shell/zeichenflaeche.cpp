#include "shell/zeichenflaeche.h"

#include "graphics/malerleinwand.h"
#include "graphics/qbild.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QPointer>
#include <QRegion>

#include <cmath>

namespace taktomat {

namespace {

// The area as screen readers see it: its description begins with what the keyboard's stop
// shows (the cursor's reading, the chosen root).
class ZeichenflaecheZugang : public QAccessibleWidget {
  public:
    explicit ZeichenflaecheZugang(Zeichenflaeche* f) : QAccessibleWidget(f) {}
    QString text(QAccessible::Text t) const override {
        const QString eigen = QAccessibleWidget::text(t);
        const QString& ansage = static_cast<const Zeichenflaeche*>(widget())->ansage();
        if (t != QAccessible::Description || ansage.isEmpty()) return eigen;
        return eigen.isEmpty() ? ansage : ansage + QStringLiteral(". ") + eigen;
    }
};

QAccessibleInterface* zugang_bauen(const QString&, QObject* o) {
    // The area declares no meta-object of its own: it is found by its type.
    if (auto* f = dynamic_cast<Zeichenflaeche*>(o)) return new ZeichenflaecheZugang(f);
    return nullptr;
}

} // namespace

Zeichenflaeche::Zeichenflaeche(Rasterleinwand& leinwand, QWidget* eltern)
    : QWidget(eltern), leinwand_(leinwand) {
    static const bool zugang_eingerichtet = (QAccessible::installFactory(zugang_bauen), true);
    (void)zugang_eingerichtet;
    setObjectName(QStringLiteral("Zeichenflaeche"));
    setGeometry(0, 0, Leinwand::breite, Leinwand::hoehe);
    // Every pixel is painted here: no background to fill first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    maler_.setMaxThreadCount(1);
}

void Zeichenflaeche::zeichnen(Zeichnung z, bool von_vorn) {
    if (von_vorn) folge_.clear();
    folge_.push_back(std::move(z));
    ++stand_;
    update();
    // A drawing that fails ends its handler in the error box; the exact image then shows
    // what was drawn, and the painted picture stops at the same place.
    folge_.back()(leinwand_);
    if (nach_zeichnung_) nach_zeichnung_();
}

namespace {

// The window colour, which the picture's bottom-right pixel always has.
QRgb grundfarbe(const Rasterleinwand& l) {
    return l.bild().pixel(Leinwand::breite - 1, Leinwand::hoehe - 1);
}

} // namespace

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
    const QPointF p = bildpunkt_genau(widget);
    return {static_cast<int>(std::floor(p.x())), static_cast<int>(std::floor(p.y()))};
}

QPointF Zeichenflaeche::bildpunkt_genau(QPointF widget) const {
    return (widget - QPointF(ursprung_)) / massstab_;
}

void Zeichenflaeche::ansage_setzen(const QString& text) {
    if (text == ansage_) return;
    ansage_ = text;
    QAccessibleEvent e(this, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&e);
}

QPoint Zeichenflaeche::fensterpunkt(QPoint bild) const {
    // The first widget pixel that maps back to the picture pixel (at a zoom below 1 one
    // widget pixel holds several).
    auto nach_fenster = [this](int b) { return static_cast<int>(std::ceil(b * massstab_ - 1e-9)); };
    return ursprung_ + QPoint(nach_fenster(bild.x()), nach_fenster(bild.y()));
}

QRect Zeichenflaeche::fensterrechteck(QRect bild) const {
    return {fensterpunkt(bild.topLeft()), fensterpunkt(bild.bottomRight() + QPoint(1, 1))};
}

bool Zeichenflaeche::exakt() const {
    return massstab_ == 1 && ursprung_ == QPoint(0, 0) && devicePixelRatioF() == 1;
}

QImage Zeichenflaeche::malen(const std::vector<Zeichnung>& folge, double skala, QRgb grund) {
    // The image has the device pixels the picture covers on the screen, so it is copied
    // without any resampling.
    QImage bild(static_cast<int>(std::ceil(Leinwand::breite * skala)),
                static_cast<int>(std::ceil(Leinwand::hoehe * skala)), QImage::Format_RGB32);
    bild.fill(grund);
    QPainter p(&bild);
    p.scale(skala, skala);
    Malerleinwand l(p);
    try {
        for (const Zeichnung& z : folge) z(l);
    } catch (...) {
        // Reported when the exact image was drawn; the picture stays as far as it got.
    }
    return bild;
}

const QImage& Zeichenflaeche::gemaltes() const {
    const double dpr = devicePixelRatioF();
    const double skala = massstab_ * dpr;
    if (gemalt_stand_ == stand_ && gemalt_skala_ == skala) return gemalt_;
    gemalt_ = malen(folge_, skala, grundfarbe(leinwand_));
    gemalt_.setDevicePixelRatio(dpr);
    gemalt_stand_ = stand_;
    gemalt_skala_ = skala;
    return gemalt_;
}

void Zeichenflaeche::fluessig_setzen(bool an) {
    fluessig_ = an;
    if (!an) update();
}

void Zeichenflaeche::im_hintergrund_malen(double skala) {
    malt_ = true;
    // The drawings read copies of the state they were made from, never the window's state.
    auto auftrag = [folge = folge_, skala, stand = stand_, grund = grundfarbe(leinwand_),
                    dpr = devicePixelRatioF(), ziel = QPointer<Zeichenflaeche>(this)] {
        QImage bild = malen(folge, skala, grund);
        bild.setDevicePixelRatio(dpr);
        QMetaObject::invokeMethod(
            qApp,
            [ziel, bild = std::move(bild), skala, stand]() mutable {
                if (!ziel) return;
                ziel->malt_ = false;
                // A picture the screen has meanwhile gone past is dropped.
                const bool neuer = ziel->gemalt_skala_ != skala || ziel->gemalt_stand_ < stand;
                if (neuer && skala == ziel->massstab_ * ziel->devicePixelRatioF()) {
                    ziel->gemalt_ = std::move(bild);
                    ziel->gemalt_stand_ = stand;
                    ziel->gemalt_skala_ = skala;
                }
                ziel->update();
            },
            Qt::QueuedConnection);
    };
    maler_.start(std::move(auftrag));
}

void Zeichenflaeche::paintEvent(QPaintEvent* e) {
    QPainter p(this);
    if (exakt()) {
        // The canvas's own pixels, without a copy: they live as long as the window.
        p.drawImage(e->rect(), qbild_ansicht(leinwand_.bild()), e->rect());
    } else {
        // Around the picture the window colour; under it nothing, the picture covers it.
        const QRect bildrechteck(ursprung_, QSize(static_cast<int>(Leinwand::breite * massstab_),
                                                  static_cast<int>(Leinwand::hoehe * massstab_)));
        for (const QRect& r : QRegion(e->rect()).subtracted(bildrechteck))
            p.fillRect(r, QColor::fromRgb(grundfarbe(leinwand_)));
        const double skala = massstab_ * devicePixelRatioF();
        const bool aktuell = gemalt_stand_ == stand_ && gemalt_skala_ == skala;
        if (!aktuell && fluessig_ && gemalt_skala_ == skala) {
            // The last finished picture stays until the newest is drawn.
            if (!malt_) im_hintergrund_malen(skala);
            p.drawImage(QPointF(ursprung_), gemalt_);
        } else {
            p.drawImage(QPointF(ursprung_), gemaltes());
        }
    }
    p.translate(ursprung_);
    p.scale(massstab_, massstab_);
    if (!ueberlagerungen_.empty()) {
        Malerleinwand l(p);
        ueberlagerungen_zeichnen(l);
    }
    if (nach_erstem_bild_) std::exchange(nach_erstem_bild_, {})();
}

} // namespace taktomat
