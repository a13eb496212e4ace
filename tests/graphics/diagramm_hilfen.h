#pragma once
// Shared by the chart tests: a state in either colour scheme, and a check that a text stands
// at a place, pixel for pixel as TextOut draws it there.

#include "graphics/rasterleinwand.h"
#include "graphics/schriftmaschine_qt.h"
#include "graphics/uebersicht.h"
#include "pixel_hilfen.h"

#include <QFontMetrics>
#include <QString>

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string_view>

namespace taktomat::test {

inline constexpr Real unendlich = std::numeric_limits<Real>::infinity();
inline constexpr Real keine_zahl = std::numeric_limits<Real>::quiet_NaN();

// G = 1 after a reset in the light or the dark scheme; results as the caller fills them.
inline Zustand zustand_im_schema(bool hell) {
    Zustand z;
    datensatz_ruecksetzen(z);
    farbschema_setzen(z, hell);
    return z;
}

// Compares the cell of `text` at (x, y), cut at column `grenze`, with the same text drawn on an
// empty area of the window colour in farbe_vordergrund. Only meaningful where nothing else is
// drawn into that cell.
inline testing::AssertionResult text_steht_an(const Rasterleinwand& l, const Zustand& z, int x,
                                              int y, std::string_view text,
                                              int grenze = Leinwand::breite) {
    Rasterleinwand vorlage;
    zeichenflaeche_loeschen(vorlage, z);
    vorlage.TextOut(x, y, text);
    const QFontMetrics m(qfont_von(vorlage.schrift()));
    const int breite = m.horizontalAdvance(QString::fromUtf8(text.data(), text.size()));
    const int x_ende = std::min(x + breite, grenze);
    int abweichend = 0;
    for (int v = y; v < y + vorlage.schrift().zellenhoehe; ++v)
        for (int u = x; u < x_ende; ++u) abweichend += l.farbe_bei(u, v) != vorlage.farbe_bei(u, v);
    if (abweichend == 0) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "\"" << text << "\" at (" << x << ", " << y
                                       << "): " << abweichend << " pixels differ";
}

} // namespace taktomat::test
