/*
 * Maps between screen pixels and the values behind them, without state of its own. The plane
 * mapping is plain arithmetic in both directions. The way back from a chart column or a circle
 * angle is a search over the points 0 .. 400, since several points can share a column or an angle.
 * Curve heights are scaled by the maximum that groesster finds again on each call.
 */
#include "bearbeitung/geometrie.h"

#include "model/diagrammlage.h"
#include "model/zahltext.h"

#include <algorithm>
#include <cmath>

namespace taktomat {

namespace {

constexpr Real zwei_pi = 6.283185307179586477L;

const Frequenzdiagramm& lage(Diagramm d) {
    return d == Diagramm::betrag ? betrag_diagramm : phase_diagramm;
}

// Largest finite value over the points 1 .. 400, as the magnitude chart scales.
Real groesster(const Ergebnisreihe& r) {
    // Infinite and NaN values are skipped; a series with no finite value yields -infinity.
    Real m = -HUGE_VALL;
    for (int i = 1; i <= n_freq; ++i)
        if (std::isfinite(r[i]) && r[i] > m) m = r[i];
    return m;
}

} // namespace

Pixel plan_pixel(Real re, Real im) {
    // Pixel rows grow downwards, so the imaginary part is subtracted: 0.5 + 0.5j lands on (337,
    // 119).
    return {plan_x0 + Round(100 * re), plan_y0 - Round(100 * im)};
}

Ebenenpunkt plan_punkt(int x, int y) {
    return {static_cast<Real>(x - plan_x0) / 100, static_cast<Real>(plan_y0 - y) / 100};
}

bool im_plan(int x, int y) {
    return x >= 167 && x <= 407 && y >= 49 && y <= 289;
}

Ebenenpunkt auf_plan_begrenzen(Ebenenpunkt p) {
    return {std::clamp(p.re, -plan_grenze, plan_grenze),
            std::clamp(p.im, -plan_grenze, plan_grenze)};
}

bool im_plan_gezeichnet(Real re, Real im) {
    return std::fabs(re) <= plan_grenze && std::fabs(im) <= plan_grenze;
}

std::optional<Diagramm> diagramm_bei(int x, int y) {
    if (x < 724 || x > 1015) return std::nullopt;
    if (y >= 0 && y < 339) return Diagramm::betrag;
    if (y >= 339 && y < 678) return Diagramm::phase;
    return std::nullopt;
}

int frequenz_x(Diagramm d, int i) {
    return frequenz_x(lage(d), i);
}

int frequenzpunkt_bei(Diagramm d, int x) {
    // Two points often share a column: the first of them wins, so that every column the
    // curve covers reaches a point drawn in it.
    int best = 0;
    int abstand = std::abs(frequenz_x(d, 0) - x);
    for (int i = 1; i <= n_freq; ++i) {
        const int a = std::abs(frequenz_x(d, i) - x);
        if (a < abstand) {
            best = i;
            abstand = a;
        }
    }
    return best;
}

Real frequenz_fs(const Zustand& z, int i) {
    return static_cast<Real>(i) * (z.fmax_fs / n_freq);
}

int frequenzpunkt_am_kreis(const Zustand& z, Ebenenpunkt p, int bisher) {
    const Real winkel = std::atan2(p.im, p.re);
    int best = bisher;
    Real best_abstand = HUGE_VALL;
    for (int i = 0; i <= n_freq; ++i) {
        const Real w = zwei_pi * frequenz_fs(z, i);
        // Angular distance, folded into 0 .. π.
        const Real a = std::fabs(std::remainder(w - winkel, zwei_pi));
        // The tolerance treats angles a whole turn apart as equal despite rounding; closeness to
        // `bisher` then decides. With fmax_fs = 2, points 50 and 250 (f/fs = 0.25 and 1.25) share
        // an angle, and bisher = 240 selects 250.
        const bool naeher = a < best_abstand - 1E-12L;
        const bool gleich = !naeher && a <= best_abstand + 1E-12L;
        if (naeher || (gleich && std::abs(i - bisher) < std::abs(best - bisher))) {
            best = i;
            best_abstand = a;
        }
    }
    return best;
}

int betrag_y(const Zustand& z, int i) {
    const Frequenzdiagramm& d = betrag_diagramm;
    const int hoehe = d.y_unten - d.y_oben;
    if (z.fg_linear) return d.y_unten - Round(z.fg_betrag[i] / groesster(z.fg_betrag) * hoehe);
    // The maximum sits on y_oben, and a value |db_min| below it on y_unten.
    return d.y_oben -
           Round((z.fg_db_begrenzt[i] - groesster(z.fg_db_begrenzt)) * hoehe / (-db_min));
}

int phase_y(const Zustand& z, int i) {
    // 253 rows span 360° around row 516: +90° gives 516 - 63 = 453.
    return 516 - Round(253 * z.fg_phi[i] / 360);
}

} // namespace taktomat
