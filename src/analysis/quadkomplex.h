#pragma once
// The arithmetic the root searches share beyond the extended precision: 113-bit reals
// (__float128, computed by GCC's run-time library) and complex numbers of either type.

#include "model/zustand.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace taktomat::quad {

__extension__ typedef __float128 Quad;

// The unit rounding of the extended precision, 2^-64, and of the 113 bits, 2^-113.
inline constexpr Real rundung = std::numeric_limits<Real>::epsilon() / 2;
inline constexpr Real rundung_quad = 9.62964972193617926528E-35L;

using QPolynom = std::array<Quad, 8>;

inline Quad q_abs(Quad x) {
    return x < 0 ? -x : x;
}

// A complex number in extended precision (Real) or in 113-bit arithmetic (Quad).
template <typename T>
struct Kz {
    T re = 0, im = 0;
};
template <typename T>
Kz<T> operator-(Kz<T> a, Kz<T> b) {
    return {a.re - b.re, a.im - b.im};
}
template <typename T>
Kz<T> operator*(Kz<T> a, Kz<T> b) {
    return {a.re * b.re - a.im * b.im, a.re * b.im + a.im * b.re};
}
// Smith's division: the ratio of the smaller to the larger part of b keeps |b|² from
// overflowing for roots far from 1.
template <typename T>
Kz<T> operator/(Kz<T> a, Kz<T> b) {
    const T bre = b.re < 0 ? -b.re : b.re, bim = b.im < 0 ? -b.im : b.im;
    if (bre >= bim) {
        const T r = b.im / b.re, n = b.re + b.im * r;
        return {(a.re + a.im * r) / n, (a.im - a.re * r) / n};
    }
    const T r = b.re / b.im, n = b.re * r + b.im;
    return {(a.re * r + a.im) / n, (a.im * r - a.re) / n};
}
// The magnitude, scaled by the larger part so that it does not overflow (hypot does the
// same with more care and at several times the cost).
template <typename T>
Real betrag(Kz<T> a) {
    const Real re = std::fabs(static_cast<Real>(a.re)), im = std::fabs(static_cast<Real>(a.im));
    const Real gross = std::max(re, im), klein = std::min(re, im);
    if (gross < 1E2000L && klein > 1E-2000L) return std::sqrt(re * re + im * im);
    if (gross == 0 || !std::isfinite(gross)) return gross;
    const Real q = klein / gross;
    return gross * std::sqrt(1 + q * q);
}
using K = Kz<Real>;
using QK = Kz<Quad>;

} // namespace taktomat::quad
