#pragma once
// The view "Pseudo 3D-Bild |G(z)|": |G(z)| in dB over the square -2 .. +2 of the z-plane as a
// coloured mesh in an oblique projection (flaeche.h), with headline, axes, the base plane
// and its grid, the unit circle thin in the base plane and thick on the surface, pole and
// zero markers in the base plane and a colour scale with dB labels.
//
// The image uses the whole drawing area and clears it itself. With nur_sichtbare only the
// visible parts of the mesh and of the thick curve are drawn (verdeckung.h).

#include "graphics/leinwand.h"
#include "pseudo3d/flaeche.h"

#include <string>

namespace taktomat {

// Index spacing of the drawn mesh lines of constant Im and of constant Re.
inline constexpr int schritt_im = 4;
inline constexpr int schritt_re = 4;

// Samples the surface anew and draws the whole image. Showing the radio group RG_hide
// belongs to the view switch that calls this.
void bild_3d_zeichnen(Leinwand& l, const Zustand& z);

// One marker in the base plane at re + j·im, in the current pen colour with width 2: a
// cross for a pole, a 9 x 9 square outline for a zero. Nothing outside the square -2 .. +2
// (and nothing for a NaN coordinate). The pen width is 1 afterwards.
void pol_kreuz_3d(Leinwand& l, Real re, Real im);
void nullstelle_quadrat_3d(Leinwand& l, Real re, Real im);

// Grid index of the base-plane grid line k = 0 .. 40 (the value -2 + 0.1·k).
int gitterlinie_index(int k);

// Grid indices of the unit-circle point at `grad` degrees.
struct Gitterindex {
    int i, j;
};
Gitterindex kreis_index(int grad);

// Label k = 0 .. 5 of the colour scale: the magnitude 10^(k-2), " =", its dB value
// right-aligned in seven characters and " dB", from "1.000E-002 = -40.00 dB" over
// "1.000E+000 =   0.00 dB" up to "1.000E+003 =  60.00 dB".
std::string skala_text(int k);

} // namespace taktomat
