#pragma once
// Where the pole-zero plan and the two frequency charts of the overview lie, and the pixel of
// a value in each: one table shared by the drawing and by the mouse work over the overview,
// so a mark, a cursor or a hit test sits exactly on the pixel the picture drew.

#include "model/zahltext.h"
#include "model/zustand.h"

#include <cmath>

namespace taktomat {

// The pole-zero plan
// ---------------------------------------------------------------------------------------

// z = 0 lies at (plan_mitte_x, plan_mitte_y), one unit is plan_pixel_je_einheit pixels; the
// plan shows |re|, |im| <= plan_grenze, the square of plan_rand pixels around the centre.
inline constexpr int plan_mitte_x = 287, plan_mitte_y = 169;
inline constexpr int plan_pixel_je_einheit = 100;
inline constexpr Real plan_grenze = 1.2L;
inline constexpr int plan_rand = 120; // plan_grenze in pixels

inline int plan_x(Real re) {
    return plan_mitte_x + Round(plan_pixel_je_einheit * re);
}
inline int plan_y(Real im) {
    return plan_mitte_y - Round(plan_pixel_je_einheit * im);
}
// Whether a root with these coordinates is drawn: both parts within the edge. A NaN fails
// the test and so counts as outside.
inline bool im_plan_gezeichnet(Real re, Real im) {
    return std::fabs(re) <= plan_grenze && std::fabs(im) <= plan_grenze;
}
// Whether a pixel lies in the shown square.
inline bool im_plan(int x, int y) {
    return x >= plan_mitte_x - plan_rand && x <= plan_mitte_x + plan_rand &&
           y >= plan_mitte_y - plan_rand && y <= plan_mitte_y + plan_rand;
}

// The frequency charts
// ---------------------------------------------------------------------------------------

// x0 is f = 0 and x0 + frequenz_breite is f = fmax_fs; y_unten and y_oben are the value
// axis' ends.
struct Frequenzdiagramm {
    int oben, unten; // frame (diagramm_links, oben)-(diagramm_rechts, unten), edges exclusive
    int x0;
    int y_unten, y_oben;
    constexpr int hoehe() const { return y_unten - y_oben; }
    // The grid's verticals and the cursor's line reach 3 pixels beyond the value axis.
    constexpr int linie_oben() const { return y_oben - 3; }
    constexpr int linie_unten() const { return y_unten + 3; }
};

inline constexpr int diagramm_links = 724, diagramm_rechts = 1016;
inline constexpr Frequenzdiagramm betrag_diagramm{0, 340, 771, 304, 50};
inline constexpr Frequenzdiagramm phase_diagramm{339, 678, 762, 642, 389};
inline constexpr int frequenz_breite = 200;

// The points the magnitude chart scales and draws as a curve: 0 .. n_freq but those beside
// or on a pole, which the curve leaves off the top of the chart.
inline bool auf_der_kurve(const Punktarten& art, int i) {
    return art[static_cast<std::size_t>(i)] == Frequenzpunkt::normal;
}

// The row the magnitude curve runs up to beside or on a pole: above the top line, below the
// chart's labels.
inline constexpr int betrag_pol_y = 38;

// The largest finite value of the points on the curve, or -inf where there is none.
inline Real groesster_auf_der_kurve(const Punktarten& art, const Ergebnisreihe& werte) {
    Real m = -HUGE_VALL;
    for (int i = 0; i <= n_freq; ++i) {
        const Real v = werte[static_cast<std::size_t>(i)];
        if (auf_der_kurve(art, i) && std::isfinite(v) && v > m) m = v;
    }
    return m;
}

// Point i lies at x0 + Round(W·i / (n_freq − 1)), so the last one is a pixel right of x1.
inline int frequenz_x(const Frequenzdiagramm& d, int i) {
    return d.x0 + Round(Real(frequenz_breite * i) / (n_freq - 1));
}

// The magnitude chart's rows: linear as the share of the largest value (0 when that is not
// positive), in dB below the largest value at the top.
inline int betrag_linear_y(Real wert, Real maximum) {
    const Real anteil = maximum > 0 ? wert / maximum : 0;
    return betrag_diagramm.y_unten - Round(anteil * betrag_diagramm.hoehe());
}
inline int betrag_db_y(Real db, Real maximum) {
    return betrag_diagramm.y_oben - Round((db - maximum) * betrag_diagramm.hoehe() / (-db_min));
}

// The phase chart: 0° in the middle, ±180° at the axis' ends.
inline constexpr int phase_mitte_y = phase_diagramm.y_unten - phase_diagramm.hoehe() / 2;
inline int phase_y(Real grad) {
    return phase_mitte_y - Round(phase_diagramm.hoehe() * grad / 360);
}

} // namespace taktomat
