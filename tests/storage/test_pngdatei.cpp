#include "storage/pngdatei.h"

#include <gtest/gtest.h>

#include <QImage>

using namespace taktomat;

namespace {

QImage lesen(const std::string& png) {
    QImage bild;
    bild.loadFromData(reinterpret_cast<const uchar*>(png.data()), static_cast<int>(png.size()),
                      "PNG");
    return bild;
}

std::string png_kodieren(const QImage& bild, bool viele_farben = false) {
    return taktomat::png_kodieren(
        Pixelbild{reinterpret_cast<const std::uint32_t*>(bild.constBits()), bild.bytesPerLine() / 4,
                  bild.width(), bild.height()},
        viele_farben);
}

// A picture of `farben` colours: stripes of runs, so that both the palette lookup and the
// run-length friendly rows are exercised, with the colours placed out of order.
QImage streifen(int farben, int breite = 1024, int hoehe = 8) {
    QImage bild(breite, hoehe, QImage::Format_RGB32);
    for (int y = 0; y < hoehe; ++y)
        for (int x = 0; x < breite; ++x) {
            const int i = (x / 3 + 17 * y) % farben; // up to 460 colours
            bild.setPixel(x, y, qRgb(i & 0xFF, (i * 7) & 0xFF, (i >> 8) * 12 + 3));
        }
    return bild;
}

TEST(PngDatei, JedesPixelKommtMitUndOhnePaletteZurueck) {
    // 256 colours still fit a palette, 257 do not; one colour is the plainest picture.
    for (int farben : {1, 2, 256, 257, 5000}) {
        const QImage bild = streifen(farben);
        const std::string png = png_kodieren(bild);
        const QImage zurueck = lesen(png);
        ASSERT_EQ(zurueck.size(), bild.size()) << farben;
        EXPECT_EQ(zurueck.format() == QImage::Format_Indexed8, farben <= 256) << farben;
        if (farben <= 256) {
            EXPECT_EQ(zurueck.colorCount(), farben);
        }
        const QImage vergleich = zurueck.convertToFormat(QImage::Format_RGB32);
        int abweichend = 0;
        for (int y = 0; y < bild.height(); ++y)
            for (int x = 0; x < bild.width(); ++x)
                abweichend += vergleich.pixel(x, y) != bild.pixel(x, y);
        EXPECT_EQ(abweichend, 0) << farben;
        EXPECT_EQ(png_kodieren(bild), png) << farben; // the same bytes every time
        // Counting the colours first is only a way to the same bytes.
        EXPECT_EQ(png_kodieren(bild, true), png) << farben;
    }
}

} // namespace
