#include "analysis/zeitverhalten.h"

#include <algorithm>
#include <limits>

namespace taktomat {

namespace {

constexpr int k_max = 120;     // responses are computed for k = 0 … 120
constexpr int geloescht = 300; // entries 0 … 300 are cleared on every call

// Lowest index with a coefficient that is not exactly 0, or 8 for an all-zero array.
int niedrigster_index(const Koeffizienten& k) {
    for (int i = 0; i < 8; ++i)
        if (k[i] != 0) return i;
    return 8;
}

Koeffizienten verschieben(const Koeffizienten& k, int um) {
    Koeffizienten r{};
    for (int i = 0; i + um < 8; ++i) r[i] = k[i + um];
    return r;
}

} // namespace

void polynom_division(Koeffizienten zaehler, Koeffizienten nenner, Ergebnisreihe& reihe) {
    for (int k = 0; k <= geloescht; ++k) reihe[k] = 0;
    std::array<Real, k_max + 8> R{};
    for (int i = 0; i < 8; ++i) R[i] = zaehler[i];

    for (int k = 0; k <= k_max; ++k) {
        // A true division at every step, not a multiplication by 1/nenner[0].
        reihe[k] = R[k] / nenner[0];
        for (int j = 1; j <= 7; ++j) R[k + j] = R[k + j] - nenner[j] * reihe[k];
    }
}

void zeitverhalten_berechnen(Zustand& z) {
    // A difference equation may start both sides with zeros: b0 = a0 = 0 is a common factor
    // z^-1 of numerator and denominator. Removing it gives the same system with a0 ≠ 0, so
    // the long division no longer divides by zero.
    const int um = std::min(niedrigster_index(z.b), niedrigster_index(z.a)) % 8;
    const Koeffizienten b = verschieben(z.b, um);
    const Koeffizienten a = verschieben(z.a, um);

    if (a[0] == 0) {
        // Still a0 = 0: the numerator starts earlier than the denominator (no causal system)
        // or the denominator is all zero. Such a system has no response to show.
        for (int k = 0; k <= geloescht; ++k) {
            z.g[k] = 0;
            z.h[k] = 0;
        }
        for (int k = 0; k <= k_max; ++k) {
            z.g[k] = std::numeric_limits<Real>::quiet_NaN();
            z.h[k] = std::numeric_limits<Real>::quiet_NaN();
        }
        return;
    }

    polynom_division(b, a, z.g);

    // (1 - z^-1)·a: the loop runs downward so that a_esa[n-1] still holds a[n-1].
    Koeffizienten a_esa = a;
    for (int n = 7; n >= 1; --n) a_esa[n] = a_esa[n] - a_esa[n - 1];
    polynom_division(b, a_esa, z.h);
}

} // namespace taktomat
