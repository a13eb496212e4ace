#pragma once
// Reading pixels back from the canvas in the tests.

#include "graphics/rasterleinwand.h"

#include <QRect>

#include <cstdint>

#include <set>
#include <string>
#include <utility>
#include <vector>

namespace taktomat::test {

inline constexpr Farbe weiss = 0xFFFFFF;
inline constexpr Farbe schwarz = 0x000000;
inline constexpr Farbe rot = 0x0000FF;
inline constexpr Farbe gruen = 0x00AF00;

using Pixelmenge = std::set<std::pair<int, int>>;

// Every pixel of the area that differs from the background, as (x, y).
inline Pixelmenge gesetzte_pixel(const Rasterleinwand& l, QRect bereich = QRect(0, 0, 1024, 740),
                                 Farbe hintergrund = weiss) {
    Pixelmenge m;
    const std::uint32_t h = qrgb_aus_farbe(hintergrund);
    for (int y = bereich.top(); y <= bereich.bottom(); ++y) {
        const std::uint32_t* zeile = l.bild().pixel() + y * l.bild().zeilenlaenge();
        for (int x = bereich.left(); x <= bereich.right(); ++x)
            if (zeile[x] != h) m.insert({x, y});
    }
    return m;
}

// Every pixel of the area in exactly that colour.
inline Pixelmenge pixel_der_farbe(const Rasterleinwand& l, QRect bereich, Farbe farbe) {
    Pixelmenge m;
    const std::uint32_t f = qrgb_aus_farbe(farbe);
    for (int y = bereich.top(); y <= bereich.bottom(); ++y) {
        const std::uint32_t* zeile = l.bild().pixel() + y * l.bild().zeilenlaenge();
        for (int x = bereich.left(); x <= bereich.right(); ++x)
            if (zeile[x] == f) m.insert({x, y});
    }
    return m;
}

// The area as rows of '#' (not background) and '.' (background).
inline std::vector<std::string> ausschnitt(const Rasterleinwand& l, int x0, int y0, int b, int h,
                                           Farbe hintergrund = weiss) {
    std::vector<std::string> zeilen;
    for (int y = y0; y < y0 + h; ++y) {
        std::string z;
        for (int x = x0; x < x0 + b; ++x) z += l.farbe_bei(x, y) == hintergrund ? '.' : '#';
        zeilen.push_back(z);
    }
    return zeilen;
}

// The smallest rectangle holding every pixel of the area that differs from the background;
// empty when there is none.
inline QRect huelle(const Rasterleinwand& l, QRect bereich = QRect(0, 0, 1024, 740),
                    Farbe hintergrund = weiss) {
    QRect r;
    for (const auto& [x, y] : gesetzte_pixel(l, bereich, hintergrund)) r |= QRect(x, y, 1, 1);
    return r;
}

// Paints the whole canvas red and leaves a wide dotted red pen, a solid red brush and red
// text behind: a routine that clears only its own area and restores the drawing state shows
// it against this.
inline void rot_vorbereiten(Leinwand& l) {
    l.pinselart_setzen(Pinselart::voll);
    l.pinselfarbe_setzen(rot);
    l.stiftfarbe_setzen(rot);
    l.Rectangle(0, 0, Leinwand::breite, Leinwand::hoehe);
    l.stiftbreite_setzen(2);
    l.stiftart_setzen(Stiftart::gepunktet);
    l.schriftfarbe_setzen(rot);
}

} // namespace taktomat::test
