#pragma once
// Where the two frequency charts of the overview lie, shared by the drawing and by the
// mouse work over the charts, so a cursor sits exactly on the point the chart drew.

#include "model/zahltext.h"
#include "model/zustand.h"

namespace taktomat {

// x0 is f = 0 and x0 + frequenz_breite is f = fmax_fs; y_unten and y_oben are the value
// axis' ends.
struct Frequenzdiagramm {
    int oben, unten; // frame (724, oben)-(1016, unten), bottom edge exclusive
    int x0;
    int y_unten, y_oben;
};

inline constexpr Frequenzdiagramm betrag_diagramm{0, 340, 771, 304, 50};
inline constexpr Frequenzdiagramm phase_diagramm{339, 678, 762, 642, 389};
inline constexpr int frequenz_breite = 200;

// Point i lies at x0 + Round(W·i / (n_freq − 1)), so the last one is a pixel right of x1.
inline int frequenz_x(const Frequenzdiagramm& d, int i) {
    return d.x0 + Round(Real(frequenz_breite * i) / (n_freq - 1));
}

} // namespace taktomat
