/*
 * Passes pixel memory between the canvas and Qt images by pointer and stride; one pixel takes four
 * bytes, so strides are multiplied or divided by 4.
 */
#include "graphics/qbild.h"

namespace taktomat {

QImage qbild_ansicht(const Bildpuffer& bild) {
    return QImage(reinterpret_cast<const uchar*>(bild.pixel()), bild.breite(), bild.hoehe(),
                  static_cast<qsizetype>(bild.zeilenlaenge() * 4), QImage::Format_RGB32);
}

QImage qbild(const Rasterleinwand& l) {
    return qbild_ansicht(l.bild()).copy();
}

Pixelbild pixelbild_von(const QImage& bild) {
    return {reinterpret_cast<const std::uint32_t*>(bild.constBits()), bild.bytesPerLine() / 4,
            bild.width(), bild.height()};
}

} // namespace taktomat
