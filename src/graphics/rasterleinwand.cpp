#include "graphics/rasterleinwand.h"

#include "graphics/glyphen.h"
#include "graphics/pixelpuffer.h"
#include "graphics/raster.h"

#include <QColor>
#include <QPainter>

#include <cstdint>
#include <vector>

namespace taktomat {

namespace {

raster::Ziel ziel_von(QImage& bild) {
    // bits() detaches the image from any copy the window or the export still holds.
    return {reinterpret_cast<std::uint32_t*>(bild.bits()), bild.bytesPerLine() / 4, bild.width(),
            bild.height()};
}

// The image owns its pixels: the last copy of it (the window's, a test's) gives them back.
// Qt hands the cleanup its info pointer, so that is the buffer itself.
QImage bild_anlegen() {
    std::uint32_t* pixel = pixel_anfordern(std::size_t{Leinwand::breite} * Leinwand::hoehe);
    return QImage(reinterpret_cast<uchar*>(pixel), Leinwand::breite, Leinwand::hoehe,
                  Leinwand::breite * 4, QImage::Format_RGB32, pixel_freigeben, pixel);
}

} // namespace

Rasterleinwand::Rasterleinwand() : bild_(bild_anlegen()) {
    bild_.fill(qrgb_aus_farbe(0xFFFFFF));
}

void Rasterleinwand::linie(Punkt von, Punkt bis) {
    raster::linie_zeichnen(ziel_von(bild_),
                           {stift_qrgb(), stiftbreite(), stiftart() == Stiftart::gepunktet}, von.x,
                           von.y, bis.x, bis.y);
}

void Rasterleinwand::rechteck(int x1, int y1, int x2, int y2) {
    const std::int64_t xa = x1, xe = x2, ya = y1, ye = y2;
    const raster::Ziel z = ziel_von(bild_);
    if (pinselart() == Pinselart::voll)
        raster::rechteck_fuellen(z, qrgb_aus_farbe(pinselfarbe()), xa + 1, ya + 1, xe - 1, ye - 1);
    raster::rechteck_umranden(z, {stift_qrgb(), stiftbreite(), stiftart() == Stiftart::gepunktet},
                              xa, ya, xe, ye);
}

void Rasterleinwand::ellipse(int x1, int y1, int x2, int y2) {
    const std::uint32_t fuellung = qrgb_aus_farbe(pinselfarbe());
    raster::ellipse_zeichnen(ziel_von(bild_),
                             {stift_qrgb(), stiftbreite(), stiftart() == Stiftart::gepunktet},
                             pinselart() == Pinselart::voll ? &fuellung : nullptr, x1, y1, x2, y2);
}

void Rasterleinwand::bogen(int x1, int y1, int x2, int y2, Punkt anfang, Punkt ende) {
    raster::bogen_zeichnen(ziel_von(bild_),
                           {stift_qrgb(), stiftbreite(), stiftart() == Stiftart::gepunktet}, x1, y1,
                           x2, y2, anfang.x, anfang.y, ende.x, ende.y);
}

void Rasterleinwand::polygon(std::span<const Punkt> punkte) {
    const std::size_t n = punkte.size();
    const raster::Ziel z = ziel_von(bild_);
    if (pinselart() == Pinselart::voll) {
        std::vector<raster::Ecke> ecken;
        ecken.reserve(n);
        for (const Punkt& p : punkte) ecken.push_back({p.x, p.y});
        raster::polygon_fuellen(z, qrgb_aus_farbe(pinselfarbe()), ecken);
    }
    const raster::Stift s{stift_qrgb(), stiftbreite(), stiftart() == Stiftart::gepunktet};
    for (std::size_t i = 0; i < n; ++i) {
        const Punkt& a = punkte[i];
        const Punkt& b = punkte[(i + 1) % n];
        raster::linie_zeichnen(z, s, a.x, a.y, b.x, b.y);
    }
}

void Rasterleinwand::text_ausgeben(int x, int y, const QString& text, std::string_view utf8,
                                   int textbreite) {
    const Schrift& s = schrift();
    const std::uint32_t farbe = qrgb_aus_farbe(schriftfarbe());
    if (s.glyphen != nullptr && glyphen::textbreite(*s.glyphen, utf8)) {
        const raster::Ziel z = ziel_von(bild_);
        if (pinselart() == Pinselart::voll)
            raster::rechteck_fuellen(z, qrgb_aus_farbe(pinselfarbe()), x, y,
                                     std::int64_t{x} + textbreite, std::int64_t{y} + s.zellenhoehe);
        glyphen::text_zeichnen(z, *s.glyphen, utf8, x, y + s.oberlaenge, farbe);
        return;
    }
    QPainter p(&bild_);
    p.setRenderHint(QPainter::TextAntialiasing, false);
    p.setFont(s.font());
    if (pinselart() == Pinselart::voll)
        p.fillRect(QRect(x, y, textbreite, s.zellenhoehe), QColor(qrgb_aus_farbe(pinselfarbe())));
    p.setPen(QColor(farbe));
    p.drawText(QPoint(x, y + s.oberlaenge), text);
}

} // namespace taktomat
