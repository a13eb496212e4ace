#include "bearbeitung/geometrie.h"

#include "model/zahltext.h"

#include <algorithm>
#include <cmath>

namespace taktomat {

namespace {

const Frequenzdiagramm& lage(Diagramm d) {
    return d == Diagramm::betrag ? betrag_diagramm : phase_diagramm;
}

} // namespace

Pixel plan_pixel(Real re, Real im) {
    return {plan_x(re), plan_y(im)};
}

Ebenenpunkt plan_punkt(int x, int y) {
    return {static_cast<Real>(x - plan_mitte_x) / plan_pixel_je_einheit,
            static_cast<Real>(plan_mitte_y - y) / plan_pixel_je_einheit};
}

std::optional<Diagramm> diagramm_bei(int x, int y) {
    if (x < diagramm_links || x >= diagramm_rechts) return std::nullopt;
    // The phase chart's frame overlaps the magnitude chart's bottom row.
    if (y >= betrag_diagramm.oben && y < phase_diagramm.oben) return Diagramm::betrag;
    if (y >= phase_diagramm.oben && y < phase_diagramm.unten) return Diagramm::phase;
    return std::nullopt;
}

int linie_oben(Diagramm d) {
    return lage(d).linie_oben();
}

int linie_unten(Diagramm d) {
    return lage(d).linie_unten();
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
        const Real w = 2 * pi * frequenz_fs(z, i);
        // Angular distance, folded into 0 .. π.
        const Real a = std::fabs(std::remainder(w - winkel, 2 * pi));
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
    // The curve runs off the top beside or on a pole; the cursor's dot follows it.
    if (!auf_der_kurve(z.fg_art, i)) return betrag_pol_y;
    if (z.fg_linear)
        return betrag_linear_y(z.fg_betrag[i], groesster_auf_der_kurve(z.fg_art, z.fg_betrag));
    return betrag_db_y(z.fg_db_begrenzt[i], groesster_auf_der_kurve(z.fg_art, z.fg_db_begrenzt));
}

Real betrag_db_skala(const Zustand& z, int i) {
    return z.fg_db_begrenzt[i] - groesster_auf_der_kurve(z.fg_art, z.fg_db_begrenzt);
}

int phase_y(const Zustand& z, int i) {
    return phase_y(z.fg_phi[i]);
}

} // namespace taktomat
