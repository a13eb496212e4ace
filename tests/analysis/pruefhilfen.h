#pragma once
// Helpers of the analysis tests: bitwise comparison of extended reals and an evaluation of
// polynomials in complex arithmetic that shares no code with the analysis layer.

#include "model/zustand.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <cstdio>
#include <cstring>
#include <limits>
#include <vector>

namespace taktomat::pruefung {

using Komplex = std::complex<Real>;

// An 80-bit extended real occupies 10 of its 16 bytes; the rest is padding of no meaning.
inline bool gleiche_bits(Real x, Real y) {
    static_assert(std::numeric_limits<Real>::digits == 64);
    return std::memcmp(&x, &y, 10) == 0;
}

template <std::size_t N>
bool gleiche_bits(const std::array<Real, N>& x, const std::array<Real, N>& y) {
    for (std::size_t i = 0; i < N; ++i)
        if (!gleiche_bits(x[i], y[i])) return false;
    return true;
}

// |ist - soll| ≤ toleranz in extended precision (EXPECT_NEAR would compare doubles).
inline testing::AssertionResult nahe(Real ist, Real soll, Real toleranz) {
    if (std::fabs(ist - soll) <= toleranz) return testing::AssertionSuccess();
    char text[160];
    std::snprintf(text, sizeof text, "%.21Lg differs from %.21Lg by more than %.3Lg", ist, soll,
                  toleranz);
    return testing::AssertionFailure() << text;
}

// leit · Π (z - w) over the given roots, multiplied out in complex arithmetic.
inline Koeffizienten aus_wurzeln(Real leit, const std::vector<Komplex>& wurzeln) {
    std::vector<Komplex> p{leit};
    for (const Komplex& w : wurzeln) {
        std::vector<Komplex> q(p.size() + 1);
        for (std::size_t i = 0; i < p.size(); ++i) {
            q[i + 1] += p[i];
            q[i] -= w * p[i];
        }
        p = q;
    }
    Koeffizienten k{};
    for (std::size_t i = 0; i < p.size(); ++i) k[i] = p[i].real();
    return k;
}

inline Komplex auswerten(const Koeffizienten& k, int grad, Komplex z) {
    Komplex p = 0;
    for (int i = grad; i >= 0; --i) p = p * z + k[i];
    return p;
}

// z^grad + a·z^(grad-1) + b·z^(grad-2) + 1 with a, b chosen so that Newton's first step from
// the start point -0.707 + j0.705 lands on the origin, where the derivative vanishes to third
// order while P(0) = 1: a flat spot that moving towards the origin never leaves.
inline Koeffizienten flachstellen_polynom(int grad) {
    const Komplex z0(-0.707L, 0.705L);
    // P(z0) = z0·P'(z0)  <=>  (grad-2)·a·z0^(grad-1) + (grad-3)·b·z0^(grad-2) = 1 -
    // (grad-1)·z0^grad
    const Komplex u = std::pow(z0, grad - 2), v = std::pow(z0, grad - 1), w = std::pow(z0, grad);
    const Real g = static_cast<Real>(grad);
    const Real r1 = 1 - (g - 1) * w.real(), r2 = -(g - 1) * w.imag();
    const Real a11 = (g - 2) * v.real(), a12 = (g - 3) * u.real();
    const Real a21 = (g - 2) * v.imag(), a22 = (g - 3) * u.imag();
    const Real det = a11 * a22 - a12 * a21;
    Koeffizienten k{};
    k[0] = 1;
    k[grad] = 1;
    k[grad - 1] = (r1 * a22 - a12 * r2) / det;
    k[grad - 2] = (a11 * r2 - a21 * r1) / det;
    return k;
}

} // namespace taktomat::pruefung
