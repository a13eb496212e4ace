#pragma once
// Hidden lines of the pseudo-3D image. All grid points with the same sum i + j project into
// the same screen column; those with a smaller j lie in front. A surface point is hidden
// when a point in front of it in its column lies higher on the screen (a smaller y).

#include "pseudo3d/flaeche.h"

#include <array>

namespace taktomat {

// The literal test: scans the column from its front edge (j' = 0, or i' = 300 for columns
// right of the middle) up to the point itself. Up to 301 comparisons; the drawing uses
// Sichtbarkeit instead, which gives the same answers.
bool punkt_sichtbar(const Flaeche& f, int i, int j);

// The answer of punkt_sichtbar for every grid point, indexed [i][j].
struct Sichtbarkeit {
    std::array<std::array<bool, gitter_punkte>, gitter_punkte> sichtbar;
};

// One pass over each screen column from front to back with the running minimum of
// gitter_y: a point is visible when no point before it lies higher.
void sichtbarkeit_berechnen(const Flaeche& f, Sichtbarkeit& s);

} // namespace taktomat
