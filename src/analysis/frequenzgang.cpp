#include "analysis/frequenzgang.h"

#include <algorithm>
#include <cmath>

namespace taktomat {

namespace {

constexpr Real toleranz = 1E-6L;
constexpr Real nenner_min = 1E-10L; // floor of |D|², keeps the division defined
constexpr Real betrag_min = 1E-10L; // floor of |G|, keeps the logarithm defined
constexpr Real re_min = 1E-100L;    // smallest real part the phase divides by

// z = 1 at every multiple of the sampling frequency; those points are evaluated slightly
// beside it so that a pole at z = 1 gives a large finite value instead of the floor.
Real verschoben(Real x) {
    if (std::fabs(x) < toleranz) x = 0.001L;
    if (std::fabs(x - 1) < toleranz) x = 1.001L;
    if (std::fabs(x - 2) < toleranz) x = 2.001L;
    if (std::fabs(x - 3) < toleranz) x = 3.001L;
    if (std::fabs(x - 4) < toleranz) x = 4.001L;
    return x;
}

struct Komplex {
    Real re = 0, im = 0;
};

// Σ k_j·e^(jθ_j) for j = 0 … grad with θ_j = (j·2π)·x, summed in ascending j.
Komplex auf_einheitskreis(const Koeffizienten& k, int grad, Real x) {
    Komplex s;
    for (int j = 0; j <= grad; ++j) {
        const Real theta = (static_cast<Real>(j) * (2 * pi)) * x;
        s.re = s.re + k[j] * std::cos(theta);
        s.im = s.im + k[j] * std::sin(theta);
    }
    return s;
}

// The largest binary exponent of the first grad + 1 coefficients: dividing them by 2^e
// (exactly) brings the largest below 1 in magnitude.
int exponent_max(const Koeffizienten& k, int grad) {
    int e_max = 0;
    bool erster = true;
    for (int j = 0; j <= grad; ++j) {
        if (k[j] == 0) continue;
        int e = 0;
        std::frexp(k[j], &e);
        if (erster || e > e_max) e_max = e;
        erster = false;
    }
    return e_max;
}

Komplex skaliert(const Koeffizienten& k, int grad, int e, Real x) {
    Koeffizienten s{};
    for (int j = 0; j <= grad; ++j) s[j] = std::ldexp(k[j], -e);
    return auf_einheitskreis(s, grad, x);
}

struct Punktwert {
    Real re, im, betrag, db, phi;
};

// One point again where the plain evaluation overflowed on the way (a coefficient near the
// top of the range): numerator and denominator are scaled by powers of two, their quotient
// is formed at the scale of 1 and only then brought to its size, so every value that can be
// represented comes out finite. The floors keep their meaning for the true |D|².
Punktwert ohne_ueberlauf(const Zustand& z, int nz, int nn, Real x) {
    const int ec = exponent_max(z.c, nz), ed = exponent_max(z.d, nn);
    const Komplex N = skaliert(z.c, nz, ec, x);
    const Komplex D = skaliert(z.d, nn, ed, x);
    // |D| = m · 2^ed with m = |D'|; D'/m has magnitude 1, so N'·conj(D'/m) stays small.
    const Real m = std::sqrt(D.re * D.re + D.im * D.im);
    // The floor of |D|² at 1E-10 in logarithms, so that neither side overflows.
    const bool boden = m == 0 || std::log10(m) + ed * std::log10(2.0L) < std::log10(nenner_min) / 2;
    Real re_s, im_s; // G = (re_s + j·im_s) · 2^e
    int e;
    if (boden) {
        // N·conj(D) / 1E-10.
        re_s = (N.re * D.re + N.im * D.im) / nenner_min;
        im_s = (N.im * D.re - N.re * D.im) / nenner_min;
        e = ec + ed;
    } else {
        const Real ur = D.re / m, ui = D.im / m;
        re_s = (N.re * ur + N.im * ui) / m;
        im_s = (N.im * ur - N.re * ui) / m;
        e = ec - ed;
    }
    Punktwert p;
    p.re = std::ldexp(re_s, e);
    p.im = std::ldexp(im_s, e);
    const Real betrag_s = std::sqrt(re_s * re_s + im_s * im_s);
    p.betrag = std::ldexp(betrag_s, e);
    if (p.betrag < betrag_min) p.betrag = betrag_min;
    p.db = 20 * std::log10(p.betrag);
    if (p.db < db_min) p.db = db_min;
    // The phase of G is that of re_s + j·im_s; only a real part below 1E-100 is guarded.
    Real phi = std::fabs(p.re) < re_min ? std::atan(p.im / re_min) : std::atan(im_s / re_s);
    if ((std::fabs(p.re) < re_min ? re_min : p.re) < 0) phi = phi - pi;
    phi = (phi * 180) / pi;
    if (phi < -180) phi = phi + 360;
    p.phi = phi;
    return p;
}

} // namespace

void frequenzgang_berechnen(Zustand& z) {
    // The degrees come with the data set; slot 7 is the last one the arrays have.
    const int nz = std::min<int>(z.Nz, 7);
    const int nn = std::min<int>(z.Nn, 7);
    const Real df = z.fmax_fs / n_freq;

    for (int i = 0; i <= n_freq; ++i) {
        const Real x = verschoben(static_cast<Real>(i) * df);
        const Komplex N = auf_einheitskreis(z.c, nz, x);
        const Komplex D = auf_einheitskreis(z.d, nn, x);

        Real q = D.re * D.re + D.im * D.im;
        if (q < nenner_min) q = nenner_min;
        const Real re = (N.re * D.re + N.im * D.im) / q;
        const Real im = (N.im * D.re - N.re * D.im) / q;
        z.fg_re[i] = re;
        z.fg_im[i] = im;

        Real betrag = std::sqrt(re * re + im * im);
        if (betrag < betrag_min) betrag = betrag_min;
        z.fg_betrag[i] = betrag;

        Real db = 20 * std::log10(betrag);
        if (db < db_min) db = db_min;
        z.fg_db[i] = db;

        // Only the phase sees the guarded real part; fg_re keeps re.
        const Real r = std::fabs(re) < re_min ? re_min : re;
        Real phi = std::atan(im / r);
        if (r < 0) phi = phi - pi;
        phi = (phi * 180) / pi;
        if (phi < -180) phi = phi + 360;
        z.fg_phi[i] = phi;

        // |D|² beyond the range makes a quotient of 0 or nan that is not G.
        if (!std::isfinite(q) || !std::isfinite(betrag) || !std::isfinite(phi)) {
            const Punktwert p = ohne_ueberlauf(z, nz, nn, x);
            z.fg_re[i] = p.re;
            z.fg_im[i] = p.im;
            z.fg_betrag[i] = p.betrag;
            z.fg_db[i] = p.db;
            z.fg_phi[i] = p.phi;
        }
    }
}

} // namespace taktomat
