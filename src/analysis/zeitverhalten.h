#pragma once
// Unit impulse response g[k] and unit step response h[k], k = 0 .. 120, by long division
// of the G(1/z) numerator by a denominator in z^-1.

#include "model/zustand.h"

namespace taktomat {

// reihe[0 .. 300] is overwritten; reihe[k] = R[k] / nenner[0] for k = 0 .. 120.
void polynom_division(Koeffizienten zaehler, Koeffizienten nenner, Ergebnisreihe& reihe);

// g from (b, a), h from (b, (1 - z^-1)·a). A common factor z^-s of b and a (b0 = a0 = 0) is
// removed first. If a0 is then still 0 (no causal system, or a all zero), g and h hold NaN at
// 0 .. 120. Unstable systems may overflow to inf or NaN; nothing limits the values.
void zeitverhalten_berechnen(Zustand& z);

} // namespace taktomat
