#include "pseudo3d/verdeckung.h"

#include <algorithm>

namespace taktomat {

bool punkt_sichtbar(const Flaeche& f, int i, int j) {
    const int y0 = f.gitter_y[i][j];
    const int s = i + j;
    if (s <= gitter_max) {
        for (int m = 0; m <= j; ++m)
            if (f.gitter_y[s - m][m] < y0) return false;
    } else {
        for (int m = 0; m <= gitter_max - i; ++m)
            if (f.gitter_y[gitter_max - m][s - gitter_max + m] < y0) return false;
    }
    return true;
}

void sichtbarkeit_berechnen(const Flaeche& f, Sichtbarkeit& s) {
    for (int spalte = 0; spalte <= 2 * gitter_max; ++spalte) {
        const int j_vorn = std::max(0, spalte - gitter_max);
        const int j_hinten = std::min(spalte, gitter_max);
        // The highest point (smallest y) in front of the current one; nothing in front of
        // the first point, so it is always visible.
        int minimum = 0xFFFF + 1;
        for (int j = j_vorn; j <= j_hinten; ++j) {
            const int i = spalte - j;
            const int y = f.gitter_y[i][j];
            s.sichtbar[i][j] = y <= minimum;
            minimum = std::min(minimum, y);
        }
    }
}

} // namespace taktomat
