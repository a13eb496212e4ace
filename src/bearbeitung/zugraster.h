#pragma once
// Where a dragged or nudged root goes. A drag moves the mark's pixel with the pointer's pixel,
// so the root lands on the plan's grid of 0.01 (one pixel is 0.01 at 100 pixels per unit);
// with the grid switched off (Alt held, as drawing programs do) it moves by exactly the
// pointer's motion, in fractions of a pixel where the zoom gives them, and keeps the digits
// it had. The keys move a root to the next line of the 0.01 grid, or of 0.001 in fine steps.
// Both stop at the edge of the square the plan shows.

#include "bearbeitung/geometrie.h"

namespace taktomat {

// Where a drag started: the held mark's plane point and the pointer's place, in picture
// coordinates (widget pixels divided by the zoom, not rounded).
struct Zuganfang {
    Ebenenpunkt wurzel;
    Real x = 0, y = 0;
};

// The held mark's new plane point for the pointer at (x, y).
Ebenenpunkt zugziel(const Zuganfang& a, Real x, Real y, bool raster);

// Whether a pair released with its mark on p becomes a real root on the axis: within the catch
// distance on the grid; without the grid only when it lies exactly on the axis (a snap put it
// there).
bool landet_auf_achse(Ebenenpunkt p, bool raster);

// One key step from p: dx, dy in -1, 0, +1 (dy = +1 is up, towards +j), to the next multiple of
// 0.01 (or 0.001 when `fein`) in that direction; a point between two lines goes to the nearer
// one in the step's direction.
Ebenenpunkt tastenziel(Ebenenpunkt p, int dx, int dy, bool fein);

} // namespace taktomat
