#pragma once
// The pole-zero plan: the z-plane with the unit circle, zeros as squares, poles as crosses.
//
// The plane point re + j·im lies at the pixel (plan_x(re), plan_y(im)) of the overview's
// table (model/diagrammlage.h). Roots outside the square the plan shows (or not finite) are
// not drawn; a red warning below the plane says so.

#include "graphics/leinwand.h"

#include <string>

namespace taktomat {

// Symbols centred on the pixel (x, y), in the current pen. Multiplicity v adds small
// corner squares: upper-left from 2 on, upper-right from 3, lower-right from 4, lower-left
// from 5.
void kreuz_zeichnen(Leinwand& l, int x, int y, int v);   // pole: two diagonals
void quadrat_zeichnen(Leinwand& l, int x, int y, int v); // zero: a 9 x 9 square

// The symbol for the plane point re + j·im; with art 2 (a root of the data set) also at the
// conjugate point when im is not 0, and a multiplicity from 2 on also as a number beside
// each symbol; with art 1 only the symbol at the point itself.
void pol_markieren(Leinwand& l, int v, int art, Real im, Real re);
void nullstelle_markieren(Leinwand& l, int v, int art, Real im, Real re);

// "Konstante Q = Qz / Qn = " and the quotient.
std::string konstante_text(const Zustand& z);
// The difference of the degrees as "2- fach", or empty when they are equal.
std::string gradunterschied_text(const Zustand& z);
// Whether a used zero or pole lies outside the square the plan shows.
bool wurzel_ausserhalb(const Zustand& z);

void pn_plan_zeichnen(Leinwand& l, const Zustand& z);

} // namespace taktomat
