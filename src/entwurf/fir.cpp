#include "entwurf/fir.h"

#include <cmath>

namespace taktomat {

namespace {

// sin(pi x) / (pi x), 1 at 0.
Real si(Real x) {
    if (x == 0) return 1;
    return std::sin(pi * x) / (pi * x);
}

// The modified Bessel function I0 by its power series, which converges for every argument
// the Kaiser window meets (beta up to 20 needs about 40 terms).
Real bessel_i0(Real x) {
    Real summe = 1, glied = 1;
    const Real q = x * x / 4;
    for (int k = 1; k < 200; ++k) {
        glied *= q / (static_cast<Real>(k) * k);
        summe += glied;
        if (glied < summe * 1E-21L) break;
    }
    return summe;
}

} // namespace

std::vector<Real> fenster_werte(Fenster f, int laenge, Real beta) {
    std::vector<Real> w(static_cast<std::size_t>(laenge), 1);
    if (laenge < 2) return w;
    const Real m = laenge - 1;
    for (int i = 0; i < laenge; ++i) {
        const Real t = 2 * pi * i / m;
        Real v = 1;
        switch (f) {
        case Fenster::rechteck:
            break;
        case Fenster::hann:
            v = Real{0.5} - Real{0.5} * std::cos(t);
            break;
        case Fenster::hamming:
            v = Real{0.54} - Real{0.46} * std::cos(t);
            break;
        case Fenster::blackman:
            v = Real{0.42} - Real{0.5} * std::cos(t) + Real{0.08} * std::cos(2 * t);
            break;
        case Fenster::kaiser: {
            const Real r = 2 * i / m - 1;
            v = bessel_i0(beta * std::sqrt(std::fmax(Real{0}, 1 - r * r))) / bessel_i0(beta);
            break;
        }
        }
        // Blackman's ends are 0.42 - 0.5 + 0.08 = 0, which keeps a rounding residue of 1E-20
        // that would make the two-point window a mean value instead of nothing, as Hann's.
        if (std::fabs(v) < 1E-15L) v = 0;
        w[static_cast<std::size_t>(i)] = v;
    }
    return w;
}

std::vector<Real> fir_entwerfen(Fenster f, Filterart art, int n, Real f1, Real f2, Real beta) {
    // The ideal response as passbands [links, rechts] in f/fs.
    struct Band {
        Real links, rechts;
    };
    std::vector<Band> baender;
    switch (art) {
    case Filterart::tiefpass:
        baender = {{0, f1}};
        break;
    case Filterart::hochpass:
        baender = {{f1, Real{0.5}}};
        break;
    case Filterart::bandpass:
        baender = {{f1, f2}};
        break;
    case Filterart::bandsperre:
        baender = {{0, f1}, {f2, Real{0.5}}};
        break;
    }
    // The passband's centre, where the gain is made exactly 1.
    Real f_mitte = 0;
    if (art == Filterart::hochpass) f_mitte = Real{0.5};
    if (art == Filterart::bandpass) f_mitte = (f1 + f2) / 2;

    const std::vector<Real> w = fenster_werte(f, n + 1, beta);
    std::vector<Real> h(static_cast<std::size_t>(n + 1), 0);
    Real skala = 0, summe_betrag = 0;
    for (int i = 0; i <= n; ++i) {
        const Real m = i - static_cast<Real>(n) / 2;
        Real v = 0;
        // Each band adds 2 f si(2 f m) at its right edge and takes it away at its left.
        for (const Band& b : baender)
            v += 2 * b.rechts * si(2 * b.rechts * m) - 2 * b.links * si(2 * b.links * m);
        v *= w[static_cast<std::size_t>(i)];
        h[static_cast<std::size_t>(i)] = v;
        skala += v * std::cos(2 * pi * f_mitte * m);
        summe_betrag += std::fabs(v);
    }
    if (!(std::fabs(skala) > 1E-12L * summe_betrag)) return {};
    // A tap that should be 0 - where si(2 f m) crosses zero, or at the ends of the Hann and
    // Blackman windows (0.42 - 0.5 + 0.08) - keeps a rounding residue, which would become a
    // root far out in the plane that the root search can't reach. Below 1E-15 of the largest
    // tap it is that residue.
    Real groesster = 0;
    for (Real& v : h) {
        v /= skala;
        groesster = std::fmax(groesster, std::fabs(v));
    }
    for (Real& v : h)
        if (std::fabs(v) < 1E-15L * groesster) v = 0;
    return h;
}

} // namespace taktomat
