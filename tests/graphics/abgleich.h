#pragma once
// How closely two pictures of the same drawing agree when they were not drawn pixel for
// pixel alike (the painter back end, an SVG or PDF drawn back): a pixel carries ink when it
// differs clearly from the window colour, and every inked pixel of one picture should find
// one of the other within a pixel, one of its colour or of its colour blended with the
// window colour, as an anti-aliased edge is. A shifted, missing or extra line, text or fill
// does not, nor one in another colour.

#include "graphics/leinwand.h"

#include <QImage>
#include <QRgb>

#include <algorithm>
#include <cstdlib>
#include <string>

namespace taktomat::test {

inline int farbabstand(QRgb p, QRgb q) {
    return std::max({std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                     std::abs(qBlue(p) - qBlue(q))});
}

// An anti-aliased edge pixel counts from a quarter of the contrast on.
inline bool tinte(QRgb p, QRgb grund) {
    return farbabstand(p, grund) >= 64;
}

// Whether p is the window colour blended with c.
inline bool gemischt_aus(QRgb p, QRgb grund, QRgb c) {
    const int d[3] = {qRed(c) - qRed(grund), qGreen(c) - qGreen(grund), qBlue(c) - qBlue(grund)};
    const int v[3] = {qRed(p) - qRed(grund), qGreen(p) - qGreen(grund), qBlue(p) - qBlue(grund)};
    const double nn = d[0] * d[0] + d[1] * d[1] + d[2] * d[2];
    if (nn == 0) return false;
    const double t = std::clamp((v[0] * d[0] + v[1] * d[1] + v[2] * d[2]) / nn, 0.0, 1.0);
    for (int k = 0; k < 3; ++k)
        if (std::abs(v[k] - t * d[k]) > 48) return false;
    return true;
}

struct Abgleich {
    long tinte_a = 0, tinte_b = 0;
    long ohne_partner_a = 0, ohne_partner_b = 0;
    long andere_farbe_a = 0, andere_farbe_b = 0;
    // The share of inked pixels of either picture without a partner in the other, and
    // without one of its colour.
    double fehlend() const { return anteil(ohne_partner_a + ohne_partner_b); }
    double farbfremd() const { return anteil(andere_farbe_a + andere_farbe_b); }
    double anteil(long k) const {
        const long n = tinte_a + tinte_b;
        return n == 0 ? 0 : static_cast<double>(k) / static_cast<double>(n);
    }
    std::string text() const {
        return "Tinte " + std::to_string(tinte_a) + " / " + std::to_string(tinte_b) +
               ", ohne Partner " + std::to_string(ohne_partner_a) + " / " +
               std::to_string(ohne_partner_b) + ", andere Farbe " + std::to_string(andere_farbe_a) +
               " / " + std::to_string(andere_farbe_b);
    }
};

// Both pictures of the same size, on the window colour `grund` (0x00BBGGRR).
inline Abgleich abgleichen(const QImage& bild_a, const QImage& bild_b, Farbe grund) {
    const QRgb g = qrgb_aus_farbe(grund);
    const QImage a = bild_a.convertToFormat(QImage::Format_RGB32);
    const QImage b = bild_b.convertToFormat(QImage::Format_RGB32);
    const int w = a.width(), h = a.height();
    auto px = [](const QImage& i, int x, int y) {
        return reinterpret_cast<const QRgb*>(i.constScanLine(y))[x];
    };
    // Whether the other picture has ink around (x, y); `farbe` tells whether one of them is
    // of colour c or a blend of it, or c a blend of it.
    auto partner = [&](const QImage& andere, int x, int y, QRgb c, bool& farbe) {
        bool gefunden = false;
        farbe = false;
        for (int yy = std::max(y - 1, 0); yy <= std::min(y + 1, h - 1); ++yy)
            for (int xx = std::max(x - 1, 0); xx <= std::min(x + 1, w - 1); ++xx) {
                const QRgb q = px(andere, xx, yy);
                if (!tinte(q, g)) continue;
                gefunden = true;
                farbe = farbe || gemischt_aus(q, g, c) || gemischt_aus(c, g, q);
            }
        return gefunden;
    };
    Abgleich e;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            bool farbe = false;
            if (const QRgb c = px(a, x, y); tinte(c, g)) {
                ++e.tinte_a;
                e.ohne_partner_a += !partner(b, x, y, c, farbe);
                e.andere_farbe_a += !farbe;
            }
            if (const QRgb c = px(b, x, y); tinte(c, g)) {
                ++e.tinte_b;
                e.ohne_partner_b += !partner(a, x, y, c, farbe);
                e.andere_farbe_b += !farbe;
            }
        }
    return e;
}

} // namespace taktomat::test
