#pragma once
// Pixels of the overview and the values they stand for: the plane point under a pixel of the
// pole-zero plan and back, the frequency point under a pixel of the two frequency charts and
// back, and the heights of the curves there. Everything uses the rounding the charts use, so
// a mark lies exactly where the plan drew it.

#include "model/diagrammlage.h"
#include "model/zustand.h"

#include <optional>

namespace taktomat {

struct Pixel {
    int x = 0, y = 0;
    bool operator==(const Pixel&) const = default;
};

struct Ebenenpunkt {
    Real re = 0, im = 0;
};

// The plane point under a pixel of the plan and back, by the overview's table
// (model/diagrammlage.h).
Pixel plan_pixel(Real re, Real im);
Ebenenpunkt plan_punkt(int x, int y);

// The catch distance in pixels: within it a snap takes hold, a new root counts as real, a
// pair lands on the real axis and a press takes the cursor's point on the unit circle.
inline constexpr int fang = 4;

// The two frequency charts.
enum class Diagramm { betrag, phase };
// The chart under a pixel (inside its frame), if any.
std::optional<Diagramm> diagramm_bei(int x, int y);
// x of frequency point i (0 .. 400): x0 + Round(200 · i / 399).
int frequenz_x(Diagramm d, int i);
// The frequency point whose x lies nearest to the pixel column x, 0 .. 400.
int frequenzpunkt_bei(Diagramm d, int x);
// f/fs of point i as the frequency response computes it: i · (fmax_fs / 400).
Real frequenz_fs(const Zustand& z, int i);
// The frequency point whose e^{jΩ} lies nearest in angle to the plane point p; among equals
// the one nearest to `bisher` (so a drag over a range of several turns stays on its turn).
int frequenzpunkt_am_kreis(const Zustand& z, Ebenenpunkt p, int bisher);

// The height of each curve at point i, as the charts draw it.
int betrag_y(const Zustand& z, int i);
int phase_y(const Zustand& z, int i);
// The value the dB chart's scale gives point i: its limited dB value below the largest one.
Real betrag_db_skala(const Zustand& z, int i);
// The vertical extent of the cursor line in the chart.
int linie_oben(Diagramm d);
int linie_unten(Diagramm d);

} // namespace taktomat
