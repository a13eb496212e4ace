#pragma once
// The charts of the impulse response g[k] (EIA) and the step response h[k] (ESA).

#include "graphics/leinwand.h"

#include <string>

namespace taktomat {

void eia_zeichnen(Leinwand& l, const Zustand& z);
void esa_zeichnen(Leinwand& l, const Zustand& z);

// The scale of one chart over the samples s[0 .. n_zeit], with the row of the smallest value
// at y_unten and of the largest at y_oben.
//
// The rows come from the finite samples only; the range is widened to take in 0. When every
// finite sample is 0 (or there is none), the zero line lies in the middle of the value range.
// The labels keep the true extremes: an infinite sample reads INF or -INF there, NaNs take no
// part unless every sample is one. Samples beyond index 400 are never read.
struct Zeitskala {
    int n_zeit = 0;
    int dx = 0;     // pixels per sampling period; 0: spread over 240 pixels
    int anzahl = 0; // samples drawn: indices 0 .. anzahl - 1
    int y0 = 0;     // row of the zero line
    Real max = 0;   // scale range (finite, max >= 0 >= min)
    Real min = 0;
    Real text_max = 0; // the range the labels show
    Real text_min = 0;
    bool flach = false; // no finite sample differs from 0
    int y_unten = 0;
    int y_oben = 0;

    // Column of sample k.
    int spalte(int k) const;
    // Row of a finite value.
    int zeile(Real v) const;
};

Zeitskala zeitskala_berechnen(const Ergebnisreihe& s, int n_zeit, int y_unten, int y_oben);

// Pixels per sampling period: Round(240 / n_zeit), which gives exactly 240 pixels for every
// n_zeit of the combo box and fewer for some others from a data-set file. Where that step
// would make the axis longer (n_zeit = 50 or 150, for example), or for n_zeit = 0, it is 0
// and the samples are spread over 240 pixels instead, sample k at Round(240 k / n_zeit).
int zeitschritt(int n_zeit);

// "g max = 1.500000E+000" and its kin.
std::string extremwert_text(const char* name, const char* art, Real wert);
// The label at the end of the time axis: "t=60·T s".
std::string zeitachsen_text(int n_zeit);

} // namespace taktomat
