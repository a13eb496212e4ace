#include "graphics/malerleinwand.h"

#include "graphics/schriftmaschine_qt.h"

#include <QColor>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QPolygonF>
#include <QRectF>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <numbers>

namespace taktomat {

namespace {

// Everything is drawn within this margin around the picture and clipped at it: far-away
// coordinates (the charts clamp theirs to 1E9) would overflow the painter's fixed-point
// rasteriser, and the widest pen reaches 8 pixels beyond its path.
constexpr double rand_aussen = 64;
constexpr double x_min = -rand_aussen, x_max = Leinwand::breite + rand_aussen;
constexpr double y_min = -rand_aussen, y_max = Leinwand::hoehe + rand_aussen;

// Boxes the exact picture leaves out as too large are left out here as well.
constexpr std::int64_t kasten_max = std::int64_t{1} << 20;

bool im_rand(Punkt p) {
    return p.x >= x_min && p.x <= x_max && p.y >= y_min && p.y <= y_max;
}

QColor farbe(QRgb q) {
    return QColor::fromRgb(q);
}

// A pen of width w stamps its square w / 2 pixels up and left of the path and (w - 1) / 2
// down and right: its middle lies half a pixel right of and below the pixel's corner for
// an odd width, on the corner for an even one.
double mitte(int w) {
    return w % 2 == 1 ? 0.5 : 0.0;
}

// The cells a line covers along its longer axis: from its start pixel, widened by the pen
// up/left of it, to its end pixel, left out, widened by the pen down/right of it. The ends
// move along the line, so a slope keeps the exact line's pixel centres.
struct Linienlage {
    QPointF anfang, ende;
    double schritte; // its length in pixels of the longer axis
};

Linienlage linienlage(Punkt von, Punkt bis, int w) {
    const double dx = static_cast<double>(bis.x) - von.x, dy = static_cast<double>(bis.y) - von.y;
    const double n = std::max(std::abs(dx), std::abs(dy));
    const QPointF d(dx / n, dy / n);
    const double o = mitte(w);
    const double vor = w / 2, nach = (w - 1) / 2;
    return {QPointF(von.x + o, von.y + o) - (o + vor) * d,
            QPointF(bis.x + o, bis.y + o) + (nach - o) * d, n + vor + nach};
}

// Cuts the line a -> b to the margin; t0 and t1 are the parameters of the part kept.
bool abschneiden(QPointF a, QPointF b, double& t0, double& t1) {
    t0 = 0;
    t1 = 1;
    const double d[2] = {b.x() - a.x(), b.y() - a.y()};
    const double p[2] = {a.x(), a.y()};
    const double lo[2] = {x_min, y_min}, hi[2] = {x_max, y_max};
    for (int k = 0; k < 2; ++k) {
        if (d[k] == 0) {
            if (p[k] < lo[k] || p[k] > hi[k]) return false;
            continue;
        }
        double ta = (lo[k] - p[k]) / d[k], tb = (hi[k] - p[k]) / d[k];
        if (ta > tb) std::swap(ta, tb);
        t0 = std::max(t0, ta);
        t1 = std::min(t1, tb);
    }
    return t0 < t1;
}

QPen voller_stift(QRgb f, int w, Qt::PenJoinStyle ecken) {
    return QPen(QBrush(farbe(f)), w, Qt::SolidLine, Qt::FlatCap, ecken);
}

} // namespace

Malerleinwand::Malerleinwand(QPainter& maler) : maler_(maler) {
    maler_.save();
    maler_.setRenderHint(QPainter::Antialiasing, true);
    maler_.setRenderHint(QPainter::TextAntialiasing, true);
}

Malerleinwand::~Malerleinwand() {
    abschliessen();
    maler_.restore();
}

void Malerleinwand::abschliessen() {
    if (zug_.size() >= 2) {
        maler_.setPen(voller_stift(zug_farbe_, zug_breite_, Qt::MiterJoin));
        maler_.setBrush(Qt::NoBrush);
        maler_.drawPolyline(zug_.data(), static_cast<int>(zug_.size()));
    }
    zug_.clear();
}

void Malerleinwand::linie(Punkt von, Punkt bis) {
    if (von.x == bis.x && von.y == bis.y) return;
    const bool gepunktet = stiftart() == Stiftart::gepunktet;
    if (gepunktet || !im_rand(von) || !im_rand(bis)) {
        abschliessen();
        einzelne_linie(von, bis, gepunktet);
        return;
    }
    // A solid segment that goes on from the last one in the same pen joins its polyline;
    // the joint becomes an inner point, at the pixel's middle.
    const int w = stiftbreite();
    const Linienlage lage = linienlage(von, bis, w);
    const bool weiter = !zug_.empty() && zug_farbe_ == stift_qrgb() && zug_breite_ == w &&
                        zug_ende_.x == von.x && zug_ende_.y == von.y;
    if (weiter) {
        const double o = mitte(w);
        zug_.back() = QPointF(von.x + o, von.y + o);
    } else {
        abschliessen();
        zug_farbe_ = stift_qrgb();
        zug_breite_ = w;
        zug_.push_back(lage.anfang);
    }
    zug_.push_back(lage.ende);
    zug_ende_ = bis;
}

void Malerleinwand::einzelne_linie(Punkt von, Punkt bis, bool gepunktet) {
    if (von.x == bis.x && von.y == bis.y) return;
    const int w = stiftbreite();
    const Linienlage lage = linienlage(von, bis, w);
    double t0 = 0, t1 = 1;
    if (!abschneiden(lage.anfang, lage.ende, t0, t1)) return;
    const QPointF richtung = lage.ende - lage.anfang;
    const QPen pen = voller_stift(stift_qrgb(), w, Qt::MiterJoin);
    if (!gepunktet) {
        maler_.setPen(pen);
        maler_.setBrush(Qt::NoBrush);
        maler_.drawLine(lage.anfang + t0 * richtung, lage.anfang + t1 * richtung);
        return;
    }
    // The exact pen stamps its square on steps 0, 1, 2 of every 6 along the longer axis,
    // so each dot covers 2 + w steps from the line's start. The dots are drawn as short
    // lines rather than by a dash pattern: the painter restarts a pattern where a line
    // enters its device, which would move the dots of a line that starts outside.
    const double s0 = t0 * lage.schritte, s1 = t1 * lage.schritte;
    QPainterPath punkte;
    for (double a = std::floor(s0 / 6) * 6; a < s1; a += 6) {
        const double anfang = std::max(a, s0), ende = std::min(a + 2 + w, s1);
        if (anfang >= ende) continue;
        punkte.moveTo(lage.anfang + (anfang / lage.schritte) * richtung);
        punkte.lineTo(lage.anfang + (ende / lage.schritte) * richtung);
    }
    maler_.strokePath(punkte, pen);
}

void Malerleinwand::rechteck(int x1, int y1, int x2, int y2) {
    abschliessen();
    if (x1 >= x2 || y1 >= y2) return;
    const int w = stiftbreite();
    const double o = mitte(w);
    // The pen's path through the middles of the outline pixels, cut to the margin where a
    // side lies far outside (it is not seen there).
    const QRectF pfad(
        QPointF(std::max<double>(x1, x_min) + o, std::max<double>(y1, y_min) + o),
        QPointF(std::min<double>(x2 - 1, x_max) + o, std::min<double>(y2 - 1, y_max) + o));
    const bool gepunktet = stiftart() == Stiftart::gepunktet;
    if (pinselart() == Pinselart::voll && x2 - x1 > 2 && y2 - y1 > 2) {
        // Under a solid outline the fill reaches to the pen's middle, so no seam shows
        // between them at any scale; a dotted outline's gaps show what lies outside the
        // fill, as in the exact picture.
        const QRectF innen(
            QPointF(std::max<double>(x1 + 1, x_min), std::max<double>(y1 + 1, y_min)),
            QPointF(std::min<double>(x2 - 1, x_max), std::min<double>(y2 - 1, y_max)));
        maler_.fillRect(gepunktet ? innen : pfad, farbe(qrgb_aus_farbe(pinselfarbe())));
    }
    if (!gepunktet) {
        // The outline as the ring the pen's squares cover, filled: its corners are whole at
        // every scale, where a stroked box leaves them a quarter short.
        const double vor = w / 2, nach = (w - 1) / 2;
        const QRectF aussen(
            QPointF(std::max<double>(x1, x_min) - vor, std::max<double>(y1, y_min) - vor),
            QPointF(std::min<double>(x2, x_max) + nach, std::min<double>(y2, y_max) + nach));
        const QRectF innen(QPointF(aussen.left() + w, aussen.top() + w),
                           QPointF(aussen.right() - w, aussen.bottom() - w));
        QPainterPath ring;
        ring.setFillRule(Qt::OddEvenFill);
        ring.addRect(aussen);
        if (innen.width() > 0 && innen.height() > 0) ring.addRect(innen);
        maler_.fillPath(ring, farbe(stift_qrgb()));
        return;
    }
    // Dotted: four lines as the exact picture draws them, each starting its pattern.
    einzelne_linie({x1, y1}, {x2, y1}, gepunktet);
    if (y2 - 1 > y1) einzelne_linie({x1, y2 - 1}, {x2, y2 - 1}, gepunktet);
    if (y2 - y1 > 2) {
        einzelne_linie({x1, y1 + 1}, {x1, y2 - 1}, gepunktet);
        if (x2 - 1 > x1) einzelne_linie({x2 - 1, y1 + 1}, {x2 - 1, y2 - 1}, gepunktet);
    }
}

void Malerleinwand::ellipse(int x1, int y1, int x2, int y2) {
    abschliessen();
    if (x1 >= x2 || y1 >= y2) return;
    if (std::int64_t{x2} - x1 > kasten_max || std::int64_t{y2} - y1 > kasten_max) return;
    const int w = stiftbreite();
    const double o = mitte(w);
    maler_.setPen(voller_stift(stift_qrgb(), w, Qt::RoundJoin));
    if (pinselart() == Pinselart::voll)
        maler_.setBrush(farbe(qrgb_aus_farbe(pinselfarbe())));
    else
        maler_.setBrush(Qt::NoBrush);
    maler_.drawEllipse(QRectF(x1 + o, y1 + o, x2 - 1 - x1, y2 - 1 - y1));
}

void Malerleinwand::bogen(int x1, int y1, int x2, int y2, Punkt anfang, Punkt ende) {
    abschliessen();
    if (x1 >= x2 || y1 >= y2) return;
    if (std::int64_t{x2} - x1 > kasten_max || std::int64_t{y2} - y1 > kasten_max) return;
    // The rays in doubled units from the box's middle, y up. The painter takes the angle of
    // the ellipse's parameter, not of the ray: tan t = (a / b) tan phi.
    const double a = x2 - x1 - 1, b = y2 - y1 - 1;
    const double mx2 = static_cast<double>(x1) + x2 - 1, my2 = static_cast<double>(y1) + y2 - 1;
    auto winkel = [&](Punkt p, double& rx, double& ry) {
        rx = 2.0 * p.x - mx2;
        ry = my2 - 2.0 * p.y;
        if (rx == 0 && ry == 0) rx = 1;
        return std::atan2(ry * a, rx * b);
    };
    double ax, ay, ex, ey;
    const double t_anfang = winkel(anfang, ax, ay);
    const double t_ende = winkel(ende, ex, ey);
    const bool ganz = ax * ey - ay * ex == 0 && ax * ex + ay * ey > 0;
    constexpr double voll = 2 * static_cast<double>(pi);
    double spanne = std::fmod(t_ende - t_anfang + 2 * voll, voll);
    if (ganz || spanne <= 0) spanne = voll;
    const int w = stiftbreite();
    const double o = mitte(w);
    const QRectF kasten(x1 + o, y1 + o, a, b);
    constexpr double grad = 180 / static_cast<double>(pi);
    QPainterPath pfad;
    pfad.arcMoveTo(kasten, t_anfang * grad);
    pfad.arcTo(kasten, t_anfang * grad, spanne * grad);
    maler_.strokePath(pfad, voller_stift(stift_qrgb(), w, Qt::RoundJoin));
}

void Malerleinwand::polygon(std::span<const Punkt> punkte) {
    abschliessen();
    const std::size_t n = punkte.size();
    if (pinselart() == Pinselart::voll && n >= 3) {
        // A pixel belongs to the exact fill when its corner lies inside: the same polygon
        // through the pixels' middles.
        QPolygonF flaeche;
        flaeche.reserve(static_cast<qsizetype>(n));
        for (const Punkt& p : punkte) flaeche.append(QPointF(p.x + 0.5, p.y + 0.5));
        maler_.setPen(Qt::NoPen);
        maler_.setBrush(farbe(qrgb_aus_farbe(pinselfarbe())));
        maler_.drawPolygon(flaeche, Qt::OddEvenFill);
    }
    for (std::size_t i = 0; i < n; ++i) linie(punkte[i], punkte[(i + 1) % n]);
    abschliessen();
}

const QFont& Malerleinwand::malschrift(const QFont& raster) {
    const QString schluessel = raster.key();
    auto it = schriften_.find(schluessel);
    if (it != schriften_.end()) return it->second;
    QFont f = raster;
    if (raster.fixedPitch()) {
        // The face the fixed-pitch font found, under its own name and unstretched: a
        // document names a face that is there, and the horizontal scale of text_ausgeben
        // gives every character its exact step on every device.
        const QFontInfo gefunden(raster);
        f = QFont(gefunden.family());
        f.setStyleName(gefunden.styleName());
        f.setWeight(gefunden.weight() <= QFont::Normal ? QFont::Normal : QFont::Bold);
        f.setFixedPitch(true);
        f.setStyleHint(QFont::TypeWriter);
        f.setPixelSize(raster.pixelSize());
    }
    // The face's own outlines and advances at every scale; the width is fitted per text.
    f.setStyleStrategy(QFont::PreferAntialias);
    f.setHintingPreference(QFont::PreferNoHinting);
    return schriften_.emplace(schluessel, f).first->second;
}

void Malerleinwand::text_ausgeben(int x, int y, std::string_view utf8, int textbreite) {
    abschliessen();
    const Schrift& s = schrift();
    const QString text = QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
    if (pinselart() == Pinselart::voll)
        maler_.fillRect(QRectF(x, y, textbreite, s.zellenhoehe),
                        farbe(qrgb_aus_farbe(pinselfarbe())));
    const QFont& f = malschrift(qfont_von(s));
    // The exact picture's advances are whole pixels of the hinted face; the text is scaled
    // across to the same width, so layouts that measured it stay as they were.
    const double natuerlich = QFontMetricsF(f).horizontalAdvance(text);
    const double quer = natuerlich > 0 && textbreite > 0 ? textbreite / natuerlich : 1.0;
    maler_.save();
    maler_.translate(x, y + s.oberlaenge);
    maler_.scale(quer, 1);
    maler_.setFont(f);
    maler_.setPen(farbe(qrgb_aus_farbe(schriftfarbe())));
    maler_.drawText(QPointF(0, 0), text);
    maler_.restore();
}

} // namespace taktomat
