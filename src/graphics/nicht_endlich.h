#pragma once
// The warning line of a chart or a value table that shows values which are not finite (a
// result beyond the range of the numbers). Ordinary pictures never have one.

#include "graphics/leinwand.h"

#include <string>

namespace taktomat {

// The first of the indices 0, schritt, 2·schritt, … below `anzahl` whose value is not
// finite, or -1.
int erster_nicht_endlicher(const Ergebnisreihe& werte, int anzahl, int schritt = 1);

// "ab k = 17 nicht endlich", "ab f/fs = 0.250 nicht endlich" for the frequency point i.
std::string nicht_endlich_ab_k(int k);
std::string nicht_endlich_ab_punkt(const Zustand& z, int i);

// `text` in the warning colour in the current font, its right end at x_rechts.
void warnzeile_zeichnen(Leinwand& l, const Zustand& z, int x_rechts, int y,
                        const std::string& text);

} // namespace taktomat
