#pragma once
// Unit impulse response g[k] and unit step response h[k], k = 0 .. 120, by long division
// of the G(1/z) numerator by a denominator in z^-1.

#include "model/eingangsfolge.h"
#include "model/zustand.h"

namespace taktomat {

// A numerator as a series in z^-1, long enough for every remainder the division touches.
using Zaehlerfolge = std::array<Real, 128>;

// The long division of a numerator series by a denominator: reihe[0 .. 300] is overwritten,
// reihe[k] = R[k] / nenner[0] for k = 0 .. 120, R the remainder after the steps before k.
void reihe_division(const Zaehlerfolge& zaehler, const Koeffizienten& nenner, Ergebnisreihe& reihe);

// reihe[0 .. 300] is overwritten; reihe[k] = R[k] / nenner[0] for k = 0 .. 120.
void polynom_division(Koeffizienten zaehler, Koeffizienten nenner, Ergebnisreihe& reihe);

// g from (b, a), h from (b, (1 - z^-1)·a). A common factor z^-s of b and a (b0 = a0 = 0) is
// removed first. If a0 is then still 0 (no causal system, or a all zero), g and h hold NaN at
// 0 .. 120. Unstable systems may overflow to inf or NaN; nothing limits the values.
void zeitverhalten_berechnen(Zustand& z);

// The response y(k), k = 0 .. 120, of the system (b, a) to the input x: the same long
// division as g, of the numerator series b * x by a, with the same removal of z^-s and the
// same NaN for a system without a response; y[121 .. 300] is 0.
void antwort_berechnen(const Koeffizienten& b, const Koeffizienten& a, const Eingangswerte& x,
                       Ergebnisreihe& y);

} // namespace taktomat
