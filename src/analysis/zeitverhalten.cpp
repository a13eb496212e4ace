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

void reihe_division(const Zaehlerfolge& zaehler, const Koeffizienten& nenner,
                    Ergebnisreihe& reihe) {
    for (int k = 0; k <= geloescht; ++k) reihe[k] = 0;
    Zaehlerfolge R = zaehler;

    for (int k = 0; k <= k_max; ++k) {
        // A true division at every step, not a multiplication by 1/nenner[0].
        reihe[k] = R[k] / nenner[0];
        for (int j = 1; j <= 7; ++j) R[k + j] = R[k + j] - nenner[j] * reihe[k];
    }
}

void polynom_division(Koeffizienten zaehler, Koeffizienten nenner, Ergebnisreihe& reihe) {
    Zaehlerfolge R{};
    for (int i = 0; i < 8; ++i) R[i] = zaehler[i];
    reihe_division(R, nenner, reihe);
}

namespace {

// A difference equation may start both sides with zeros: b0 = a0 = 0 is a common factor
// z^-1 of numerator and denominator. Removing it gives the same system with a0 ≠ 0, so the
// long division no longer divides by zero. False when a0 is then still 0: the numerator
// starts earlier than the denominator (no causal system) or the denominator is all zero.
bool kausal_kuerzen(const Koeffizienten& b_ein, const Koeffizienten& a_ein, Koeffizienten& b,
                    Koeffizienten& a) {
    const int um = std::min(niedrigster_index(b_ein), niedrigster_index(a_ein)) % 8;
    b = verschieben(b_ein, um);
    a = verschieben(a_ein, um);
    return a[0] != 0;
}

// Such a system has no response to show: NaN at 0 … 120, zero beyond.
void keine_antwort(Ergebnisreihe& reihe) {
    for (int k = 0; k <= geloescht; ++k) reihe[k] = 0;
    for (int k = 0; k <= k_max; ++k) reihe[k] = std::numeric_limits<Real>::quiet_NaN();
}

} // namespace

void zeitverhalten_berechnen(Zustand& z) {
    Koeffizienten b, a;
    if (!kausal_kuerzen(z.b, z.a, b, a)) {
        keine_antwort(z.g);
        keine_antwort(z.h);
        return;
    }

    polynom_division(b, a, z.g);

    // (1 - z^-1)·a: the loop runs downward so that a_esa[n-1] still holds a[n-1].
    Koeffizienten a_esa = a;
    for (int n = 7; n >= 1; --n) a_esa[n] = a_esa[n] - a_esa[n - 1];
    polynom_division(b, a_esa, z.h);
}

void antwort_berechnen(const Koeffizienten& b_ein, const Koeffizienten& a_ein,
                       const Eingangswerte& x, Ergebnisreihe& y) {
    Koeffizienten b, a;
    if (!kausal_kuerzen(b_ein, a_ein, b, a)) {
        keine_antwort(y);
        return;
    }
    // The numerator series of G(1/z)·X(1/z): (b * x)(k), summed from j = 0 upward. The same
    // long division by a then gives y; for x = δ these are b itself and y is g.
    Zaehlerfolge R{};
    for (int k = 0; k <= k_max; ++k) {
        Real s = 0;
        for (int j = 0; j <= std::min(k, 7); ++j) s = s + b[j] * x[k - j];
        R[k] = s;
    }
    reihe_division(R, a, y);
}

} // namespace taktomat
