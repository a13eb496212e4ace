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
    }
}

} // namespace taktomat
