#pragma once
// The surface of the pseudo-3D image: |G(z)| sampled on a 301 x 301 grid over the square
// -2 <= Re{z} <= +2, -2 <= Im{z} <= +2, turned into a level 0 .. 1 (-40 .. +60 dB), a colour
// and a screen y in an oblique parallel projection.
//
// Grid index k stands for the coordinate -2 + 4·k/300; i runs along Re{z}, j along Im{z}.
// The grid point (i, j) lies in the base plane at (250 + i + j, 630 - j): Re runs to the
// right, Im diagonally up and to the right. A level L raises it by Round(L·300) pixels.
//
// No Qt here: the drawing reads the arrays, the tests check them directly.

#include "model/zustand.h"

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>

namespace taktomat {

inline constexpr int gitter_max = 300;               // last grid index
inline constexpr int gitter_punkte = gitter_max + 1; // grid points per direction
inline constexpr int bild_x0 = 250;                  // screen x of grid point (0, 0)
inline constexpr int bild_y0 = 630;                  // screen y of the grid row j = 0
inline constexpr int hoehe_pegel_1 = 300;            // pixels of the level 1
inline constexpr Real betrag_min = 1E-100L;          // smallest magnitude and pole factor

struct Bildpunkt {
    int x, y;
};

// -2 + k/300·4, in that order.
Real index_zu_wert(int k);
// Round((v + 2)/4·300).
int wert_zu_index(Real v);
// The base-plane point of grid point (i, j): (250 + i + j, 630 - j).
Bildpunkt projektion(int i, int j);

// |G(z)| at grid point (i, j) from the product form: |Qz/Qn| times the distances to the
// zeros over the distances to the poles, each with its multiplicity. An entry with a
// non-zero imaginary part stands for the conjugate pair; an entry of multiplicity 0 is not
// part of the system. Each pole entry's squared contribution is bounded below by 1E-100, so
// a pole on a grid point gives a huge magnitude, never a division by zero.
Real gitter_betrag(const Zustand& z, int i, int j);

// The magnitude as a level: 20·log10 clipped to -40 .. +60 dB, mapped to 0 .. 1. A NaN
// counts as -40 dB, an infinity as +60 dB.
Real pegel_normiert(Real betrag);

// The two integers the surface takes from a level L: its height Round(L·300) in pixels
// and its colour step Round(L·255).
struct Pegelstufen {
    int hoehe;
    int farbstufe;
};

// The height and colour step of L = pegel_normiert(sqrt(v)) for v = |G|², exactly as that
// extended-precision path gives them, looked up in a table of the |G|² values at which a
// step changes (found by the build from that very path, so no picture pays for the
// bisection). No logarithm and no double
// arithmetic per point: after Qt has used the wide vector registers, those instructions run
// several times slower, and the window saves and copies images all the time.
Pegelstufen stufen_zu_betragsquadrat(Real v);

// The table's edges, ascending, for the tests: `anzahl` of them.
const Real* stufenschwellen(std::size_t& anzahl);

// The colour (0x00BBGGRR) of a level: blue, cyan, green, yellow, red, magenta and then
// black on the light area or white on the dark one, in 256 steps Round(L·255). A step
// outside 0 .. 257 gives white.
Farbe farbe_zu_pegel(Real L, bool hintergrund_hell);

// The sampled surface of one drawing: the colour and the screen y of the surface point
// above each grid point, indexed [i][j]. About 540 kB: allocate it on the heap.
struct Flaeche {
    std::array<std::array<Farbe, gitter_punkte>, gitter_punkte> gitter_farbe;
    std::array<std::array<std::uint16_t, gitter_punkte>, gitter_punkte> gitter_y;
};

// Fills both arrays for every grid point from the current product form. The values are
// exactly those of gitter_betrag, pegel_normiert and farbe_zu_pegel at each point.
void gitter_berechnen(const Zustand& z, Flaeche& f);

// The same for the rows i that are still free: each call takes the next rows from the
// counter (starting at 0) until none is left, so that several threads can share one grid.
// The values do not depend on which thread computes a row.
void gitter_berechnen(const Zustand& z, Flaeche& f, std::atomic<int>& naechste_zeile);

// The same for the rows i that are still free: each call takes the next rows from the
// counter (starting at 0) until none is left, so that several threads can share one grid.
// The values do not depend on which thread computes a row.
void gitter_berechnen(const Zustand& z, Flaeche& f, std::atomic<int>& naechste_zeile);

} // namespace taktomat
