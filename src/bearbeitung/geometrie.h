#pragma once
// Pixels of the overview and the values they stand for: the plane point under a pixel of the
// pole-zero plan and back, the frequency point under a pixel of the two frequency charts and
// back, and the heights of the curves there. Everything uses the rounding the charts use, so
// a mark lies exactly where the plan drew it.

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

// The plane: z = 0 at (287, 169), 100 pixels per unit; the plan shows |re|, |im| <= 1.2.
inline constexpr int plan_x0 = 287;
inline constexpr int plan_y0 = 169;
inline constexpr Real plan_grenze = 1.2L;

Pixel plan_pixel(Real re, Real im);
Ebenenpunkt plan_punkt(int x, int y);
// Whether a pixel lies in the shown square (x = 167 .. 407, y = 49 .. 289).
bool im_plan(int x, int y);
// A plane point moved onto the edge of the shown square when it lies beyond it.
Ebenenpunkt auf_plan_begrenzen(Ebenenpunkt p);
// Whether a root with these coordinates is drawn (both parts within 1.2).
bool im_plan_gezeichnet(Real re, Real im);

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
// The vertical extent of the cursor line in each chart.
inline constexpr int betrag_y_oben = 47, betrag_y_unten = 307;
inline constexpr int phase_y_oben = 386, phase_y_unten = 645;

} // namespace taktomat
