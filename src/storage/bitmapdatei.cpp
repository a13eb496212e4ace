#include "storage/bitmapdatei.h"

#include "storage/atomar.h"
#include "storage/systemfehler.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QImageWriter>
#include <QPixmap>
#include <QScreen>

namespace taktomat {

QImage bildschirm_aufnehmen() {
    QScreen* schirm = QGuiApplication::primaryScreen();
    if (schirm == nullptr) return {};
    // Window 0 is the whole screen, as far as the platform lets us copy it.
    return schirm->grabWindow(0).toImage();
}

bool einfarbig(const QImage& bild) {
    if (bild.isNull()) return true;
    const QImage rgb = bild.convertToFormat(QImage::Format_RGB32);
    const QRgb erste = rgb.pixel(0, 0) & RGB_MASK;
    for (int y = 0; y < rgb.height(); ++y) {
        const auto* zeile = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x)
            if ((zeile[x] & RGB_MASK) != erste) return false;
    }
    return true;
}

void bitmap_schreiben(const QImage& bild, const std::string& name) {
    // Encoded in memory first, so that the file is written in one step. Qt writes a 32-bit
    // picture as 24-bit BMP, without compression.
    QByteArray bytes;
    QBuffer puffer(&bytes);
    puffer.open(QIODevice::WriteOnly);
    QImageWriter schreiber(&puffer, "BMP");
    if (!schreiber.write(bild.convertToFormat(QImage::Format_RGB32)))
        throw Dateifehler(
            name + " kann nicht geschrieben werden: " + schreiber.errorString().toStdString());
    const int fehler = atomar_schreiben(
        name, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())), false);
    if (fehler != 0)
        throw Dateifehler(name + " kann nicht geschrieben werden: " + schreibfehlergrund(fehler));
}

} // namespace taktomat
