#pragma once
// The charts of the magnitude (linear or in dB) and the phase of the frequency response.
//
// Both curves run over the points 0 .. n_freq (f = 0 to fmax_fs) and leave out points whose
// value is not finite (the curve breaks there); the magnitude is scaled to the largest finite
// value, and its label still reads INF when there is an infinite one. Beside or on a pole
// on the unit circle the magnitude curve runs off the top instead, takes no part in the
// scale, and a line below the frequency axis names where.

#include "graphics/leinwand.h"

#include <string>

namespace taktomat {

// In dB mode the curve shows fg_db_begrenzt, the values the value table shows too.
void betrag_zeichnen(Leinwand& l, const Zustand& z);
void phase_zeichnen(Leinwand& l, const Zustand& z);

// "Max { | G | } = 1.000000E+000".
std::string betrag_max_text(Real gmax);
// The end of the frequency axis, "2.00": two decimals, right-aligned in four characters.
std::string fmax_text(Real fmax_fs);
// Level j = 0 .. 10 of the linear scale: "0.0" .. "1.0".
std::string linear_text(int j);
// Level j = 0 .. 4 of the dB scale: "-100dB" .. "-20dB".
std::string db_text(int j);
// Level j = -4 .. 4 of the phase scale: " 180°" .. "-180°".
std::string winkel_text(int j);

} // namespace taktomat
