#include "entwurf/elliptisch.h"

#include <cmath>
#include <limits>

namespace taktomat {

namespace {

constexpr Real genauigkeit = std::numeric_limits<Real>::epsilon();

// Carlson's R_F(x, y, z) by duplication; converges linearly by a factor of 4 per step.
Real carlson_rf(Real x, Real y, Real z) {
    for (int schritt = 0; schritt < 200; ++schritt) {
        const Real mittel = (x + y + z) / 3;
        const Real dx = 1 - x / mittel, dy = 1 - y / mittel, dz = 1 - z / mittel;
        if (std::fmax(std::fabs(dx), std::fmax(std::fabs(dy), std::fabs(dz))) < 1E-4L) {
            // The series in the elementary symmetric functions, to the fifth order.
            const Real e2 = dx * dy - dz * dz, e3 = dx * dy * dz;
            return (1 - e2 / 10 + e3 / 14 + e2 * e2 / 24 - 3 * e2 * e3 / 44) / std::sqrt(mittel);
        }
        const Real sx = std::sqrt(x), sy = std::sqrt(y), sz = std::sqrt(z);
        const Real lambda = sx * sy + sy * sz + sz * sx;
        x = (x + lambda) / 4;
        y = (y + lambda) / 4;
        z = (z + lambda) / 4;
    }
    return std::nan("");
}

} // namespace

Real ellip_k(Real m1) {
    Real a = 1, b = std::sqrt(m1);
    for (int schritt = 0; schritt < 64 && std::fabs(a - b) > genauigkeit * a; ++schritt) {
        const Real neu = (a + b) / 2;
        b = std::sqrt(a * b);
        a = neu;
    }
    return pi / (a + b);
}

Real ellip_f(Real phi, Real m) {
    const Real s = std::sin(phi), c = std::cos(phi);
    return s * carlson_rf(c * c, 1 - m * s * s, 1);
}

Jacobi ellip_j(Real u, Real m, Real m1) {
    // The AGM with the c_n kept: a_n+1 = (a_n + b_n)/2, b_n+1 = sqrt(a_n b_n),
    // c_n+1 = (a_n - b_n)/2; then phi_N = 2^N a_N u and back down
    // phi_n-1 = (phi_n + asin(c_n/a_n sin phi_n)) / 2.
    constexpr int n_max = 32;
    Real a[n_max + 1], c[n_max + 1];
    a[0] = 1;
    Real b = std::sqrt(m1);
    c[0] = std::sqrt(m);
    int n = 0;
    while (n < n_max && std::fabs(c[n]) > genauigkeit * a[n]) {
        a[n + 1] = (a[n] + b) / 2;
        c[n + 1] = (a[n] - b) / 2;
        b = std::sqrt(a[n] * b);
        ++n;
    }
    Real phi = std::ldexp(a[n] * u, n);
    Real phi_oben = phi;
    for (int i = n; i > 0; --i) {
        phi_oben = phi;
        phi = (phi + std::asin(c[i] / a[i] * std::sin(phi))) / 2;
    }
    Jacobi j;
    j.sn = std::sin(phi);
    j.cn = std::cos(phi);
    // dn = cos(phi_0) / cos(phi_1 - phi_0); with m = 0 no step was made and dn is 1.
    j.dn = n > 0 ? j.cn / std::cos(phi_oben - phi) : 1;
    return j;
}

namespace {

// 16 q (sum q^(s(s+1)) / (1 + 2 sum q^(s²)))^4: the parameter of the nome q.
Real aus_nome(Real q) {
    Real zaehler = 0, nenner = 1;
    for (int s = 0; s <= 12; ++s) {
        zaehler += std::pow(q, static_cast<Real>(s * (s + 1)));
        if (s > 0) nenner += 2 * std::pow(q, static_cast<Real>(s * s));
    }
    const Real v = zaehler / nenner;
    return 16 * q * v * v * v * v;
}

} // namespace

Parameter ellip_grad(int n, Real g, Real g_komplement) {
    // ellip_k takes the complement: K'(g) = ellip_k(g), K(g) = ellip_k(g_komplement).
    const Real verhaeltnis = ellip_k(g) / (n * ellip_k(g_komplement)); // K'(m) / K(m)
    Parameter p;
    if (verhaeltnis >= 1) {
        // m <= 1/2: its nome exp(-pi K'/K) is at most exp(-pi).
        p.m = aus_nome(std::exp(-pi * verhaeltnis));
        p.m1 = 1 - p.m;
    } else {
        p.m1 = aus_nome(std::exp(-pi / verhaeltnis));
        p.m = 1 - p.m1;
    }
    return p;
}

} // namespace taktomat
