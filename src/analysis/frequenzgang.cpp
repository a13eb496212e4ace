#include "analysis/frequenzgang.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>

namespace taktomat {

namespace {

// The wider type for the points where the sum in long double cancels too much.
__extension__ typedef __float128 Quad;

constexpr Real toleranz = 1E-6L;
constexpr Real nenner_min = 1E-10L; // floor of |D|², keeps the plain division defined
constexpr Real betrag_min = 1E-10L; // floor of |G|, keeps the logarithm defined
constexpr Real re_min = 1E-100L;    // smallest real part the phase divides by
constexpr Real u = std::numeric_limits<Real>::epsilon() / 2; // unit roundoff, 2^-64
// The relative accuracy the plain sums must reach to be kept; the wider evaluation takes
// every point where their error bound does not promise it.
constexpr Real genauigkeit = 1E-12L;

// The multiple k = 0 … 4 of the sampling frequency that x lies on, or -1.
int vielfaches(Real x) {
    for (int k = 0; k <= 4; ++k)
        if (std::fabs(x - k) < toleranz) return k;
    return -1;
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

// What the error bound of one polynomial needs: Σ|k_j| (its reciprocal, so that a point
// only multiplies) and Σ j·|k_j| relative to it.
struct Schranke {
    Real summe = 0;    // Σ|k_j|
    Real kehrwert = 0; // 1 / Σ|k_j|
    Real gewicht = 0;  // Σ j·|k_j| / Σ|k_j|
    int grad = 0;

    Schranke(const Koeffizienten& k, int g) : grad(g) {
        Real a = 0, b = 0;
        for (int j = 0; j <= g; ++j) {
            a += std::fabs(k[j]);
            b += j * std::fabs(k[j]);
        }
        summe = a;
        if (a > 0) {
            kehrwert = 1 / a;
            gewicht = b / a;
        }
        grundfehler = 2 * u * (grad + 3) / genauigkeit;
        fehler_je_x = 2 * u * 20 * gewicht / genauigkeit;
    }

    // The error of the sum of auf_einheitskreis at x relative to Σ|k_j|. It is at most
    // 2u·((grad + 3)·Σ|k_j| + 20·x·Σ j·|k_j|): every angle carries three roundings (2π, j·2π,
    // ·x), so |δθ_j| ≤ 3u·2π·j·x, its cosine, sine and the product three more, and the sum
    // grad more; the factor 2 covers both parts and the library's last bit.
    Real relativer_fehler(Real x) const {
        return 2 * u * ((grad + 3) + 20 * std::fabs(x) * gewicht);
    }

    // Whether the sum s at x is right to `genauigkeit`: the bound over it, with the
    // constant and the slope in x taken out of the loop over the points.
    bool genau(Komplex s, Real x) const {
        const Real relativ = grundfehler + std::fabs(x) * fehler_je_x;
        const Real re = s.re * kehrwert, im = s.im * kehrwert;
        return re * re + im * im >= relativ * relativ;
    }
    Real grundfehler = 0, fehler_je_x = 0;
};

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

Koeffizienten skaliert(const Koeffizienten& k, int grad, int e) {
    Koeffizienten s{};
    for (int j = 0; j <= grad; ++j) s[j] = std::ldexp(k[j], -e);
    return s;
}

struct Punktwert {
    Real re, im, betrag, db, phi;
};

// G = (re_s + j·im_s) · 2^e with its floors and its phase.
Punktwert punktwert(Real re_s, Real im_s, int e) {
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

// One point again where the plain evaluation overflowed on the way (a coefficient near the
// top of the range): numerator and denominator are scaled by powers of two, their quotient
// is formed at the scale of 1 and only then brought to its size, so every value that can be
// represented comes out finite. Nothing where the scaled sums are not accurate or the true
// |D|² lies below the floor: the wider evaluation takes those.
std::optional<Punktwert> ohne_ueberlauf(const Zustand& z, int nz, int nn, Real x) {
    const int ec = exponent_max(z.c, nz), ed = exponent_max(z.d, nn);
    const Koeffizienten cs = skaliert(z.c, nz, ec), ds = skaliert(z.d, nn, ed);
    const Komplex N = auf_einheitskreis(cs, nz, x);
    const Komplex D = auf_einheitskreis(ds, nn, x);
    if (!Schranke(ds, nn).genau(D, x) || !Schranke(cs, nz).genau(N, x)) return std::nullopt;
    // |D| = m · 2^ed with m = |D'|; D'/m has magnitude 1, so N'·conj(D'/m) stays small.
    const Real m = std::sqrt(D.re * D.re + D.im * D.im);
    if (m == 0 || std::log10(m) + ed * std::log10(2.0L) < std::log10(nenner_min) / 2)
        return std::nullopt;
    const Real ur = D.re / m, ui = D.im / m;
    return punktwert((N.re * ur + N.im * ui) / m, (N.im * ur - N.re * ui) / m, ec - ed);
}

// Σ k_j·z^j by Horner's scheme in the wider type.
struct KomplexQ {
    Quad re = 0, im = 0;
};

KomplexQ horner(const Koeffizienten& k, int grad, Quad zr, Quad zi) {
    KomplexQ s{k[grad], 0};
    for (int j = grad - 1; j >= 0; --j) {
        const Quad re = s.re * zr - s.im * zi + static_cast<Quad>(k[j]);
        s.im = s.re * zi + s.im * zr;
        s.re = re;
    }
    return s;
}

// The Taylor coefficients of Σ k_j·z^j at z0 = zr + j·zi on the unit circle, the lowest
// `anzahl` of them, by repeated synthetic division in the wider type, each with the bound of
// what the rounding of z0 (u·(3θ + 2)) and of the coefficients (u·|k_j|) can make of a 0:
// the coefficient of (z − z0)^m is Σ C(j, m)·k_j·z0^(j−m).
struct Taylorreihe {
    std::array<KomplexQ, 8> wert{};
    std::array<Quad, 8> rest{};
};

Taylorreihe taylor(const Koeffizienten& k, int grad, Quad zr, Quad zi, Real theta, int anzahl) {
    Taylorreihe t;
    std::array<KomplexQ, 8> w{};
    for (int j = 0; j <= grad; ++j) w[static_cast<std::size_t>(j)] = {k[j], 0};
    for (int m = 0; m < anzahl && m <= grad; ++m) {
        // One synthetic division by (z − z0) of the quotient left at m … grad: the remainder,
        // at m, is the coefficient of order m; the next quotient stays at m + 1 … grad.
        for (int j = grad - 1; j >= m; --j) {
            const auto o = static_cast<std::size_t>(j + 1), i = static_cast<std::size_t>(j);
            w[i].re = w[i].re + (w[o].re * zr - w[o].im * zi);
            w[i].im = w[i].im + (w[o].re * zi + w[o].im * zr);
        }
        t.wert[static_cast<std::size_t>(m)] = w[static_cast<std::size_t>(m)];
        Real a = 0, b = 0, binom = 1; // binom = C(j, m), from j = m upward
        for (int j = m; j <= grad; ++j) {
            if (j > m) binom = binom * j / (j - m);
            a += binom * std::fabs(k[j]);
            b += binom * (j - m) * std::fabs(k[j]);
        }
        t.rest[static_cast<std::size_t>(m)] = 4 * u * (a + b * (3 * std::fabs(theta) + 2));
    }
    return t;
}

bool null_in_rundung(const KomplexQ& w, Quad rest) {
    return w.re * w.re + w.im * w.im <= rest * rest;
}

// Where D vanishes at z0 within rounding, N may vanish there too: a zero that cancels the
// pole (1 + z⁻¹ over itself is 1 at f/fs = 0.5). G is then the limit, the quotient of the
// first Taylor coefficients of N and D at z0 that D does not lose in rounding, provided N
// loses every lower one; otherwise the pole stays and there is nothing.
std::optional<Punktwert> grenzwert(const Koeffizienten& cs, int nz, const Koeffizienten& ds, int nn,
                                   Quad zr, Quad zi, Real theta, int e) {
    const Taylorreihe N = taylor(cs, nz, zr, zi, theta, nn + 1);
    const Taylorreihe D = taylor(ds, nn, zr, zi, theta, nn + 1);
    for (int m = 0; m <= nn; ++m) {
        const auto i = static_cast<std::size_t>(m);
        const KomplexQ n = m <= nz ? N.wert[i] : KomplexQ{};
        const Quad n_rest = m <= nz ? N.rest[i] : 0;
        if (!null_in_rundung(D.wert[i], D.rest[i])) {
            const Quad q = D.wert[i].re * D.wert[i].re + D.wert[i].im * D.wert[i].im;
            const Quad re = (n.re * D.wert[i].re + n.im * D.wert[i].im) / q;
            const Quad im = (n.im * D.wert[i].re - n.re * D.wert[i].im) / q;
            return punktwert(static_cast<Real>(re), static_cast<Real>(im), e);
        }
        if (!null_in_rundung(n, n_rest)) return std::nullopt;
    }
    return std::nullopt;
}

// G at z = e^(j·2π·x) in the wider type: z itself in long double as the plain sums take
// it, both polynomials scaled by powers of two and evaluated from it by Horner's scheme, so
// that their cancellation costs only the digits the wider type has to spare. Where |D| is
// within what the rounding of z and of the coefficients can make of 0, a pole lies on the
// unit circle there, unless the numerator cancels it (the limit then stands).
std::optional<Punktwert> genau_auswerten(const Zustand& z, int nz, int nn, Real x) {
    const int ec = exponent_max(z.c, nz), ed = exponent_max(z.d, nn);
    const Koeffizienten cs = skaliert(z.c, nz, ec), ds = skaliert(z.d, nn, ed);
    const Real theta = (1 * (2 * pi)) * x;
    const Quad zr = std::cos(theta), zi = std::sin(theta);
    const KomplexQ N = horner(cs, nz, zr, zi);
    const KomplexQ D = horner(ds, nn, zr, zi);
    // z is off by at most u·(3θ + 2), which moves D by Σ j·|d_j| times that; a coefficient
    // rounded on its way into the data set moves it by u·|d_j|.
    Real a = 0, b = 0;
    for (int j = 0; j <= nn; ++j) {
        a += std::fabs(ds[j]);
        b += j * std::fabs(ds[j]);
    }
    const Quad rest = 4 * u * (a + b * (3 * std::fabs(theta) + 2));
    const Quad q = D.re * D.re + D.im * D.im;
    // Far beyond the axis (an fmax_fs no data set has) z itself is not known well enough to
    // tell a pole; only an exact 0 counts there.
    if (q == 0 || (q <= rest * rest && rest < 1E-6L * a))
        return grenzwert(cs, nz, ds, nn, zr, zi, theta, ec - ed);
    const Quad re = (N.re * D.re + N.im * D.im) / q;
    const Quad im = (N.im * D.re - N.re * D.im) / q;
    return punktwert(static_cast<Real>(re), static_cast<Real>(im), ec - ed);
}

void speichern(Zustand& z, std::size_t i, const Punktwert& p) {
    z.fg_re[i] = p.re;
    z.fg_im[i] = p.im;
    z.fg_betrag[i] = p.betrag;
    z.fg_db[i] = p.db;
    z.fg_phi[i] = p.phi;
}

void pol_speichern(Zustand& z, std::size_t i) {
    constexpr Real unendlich = std::numeric_limits<Real>::infinity();
    constexpr Real unbestimmt = std::numeric_limits<Real>::quiet_NaN();
    z.fg_art[i] = Frequenzpunkt::pol;
    z.fg_betrag[i] = z.fg_db[i] = unendlich;
    z.fg_phi[i] = z.fg_re[i] = z.fg_im[i] = unbestimmt;
}

} // namespace

void frequenzgang_berechnen(Zustand& z) {
    // The degrees come with the data set; slot 7 is the last one the arrays have.
    const int nz = std::min<int>(z.Nz, 7);
    const int nn = std::min<int>(z.Nn, 7);
    const Real df = z.fmax_fs / n_freq;
    const Schranke schranke_n(z.c, nz), schranke_d(z.d, nn);
    // At every multiple of fs z = 1: G is evaluated there, unless G has a pole at z = 1.
    // The plain sum D(1) decides where it is clearly away from 0.
    const Real d_eins = auf_einheitskreis(z.d, nn, 0).re;
    const bool pol_bei_eins =
        !(std::fabs(d_eins) > 8 * schranke_d.relativer_fehler(2) * schranke_d.summe) &&
        !genau_auswerten(z, nz, nn, 0);

    for (int i = 0; i <= n_freq; ++i) {
        const auto p = static_cast<std::size_t>(i);
        Real x = static_cast<Real>(i) * df;
        z.fg_art[p] = Frequenzpunkt::normal;
        if (vielfaches(x) >= 0) {
            if (pol_bei_eins) {
                z.fg_art[p] = Frequenzpunkt::verschoben;
                x = frequenz_ausgewertet(z.fmax_fs, i, Frequenzpunkt::verschoben);
            } else {
                x = 0;
            }
        }
        const Komplex N = auf_einheitskreis(z.c, nz, x);
        const Komplex D = auf_einheitskreis(z.d, nn, x);

        Real q = D.re * D.re + D.im * D.im;
        const bool unter_boden = q < nenner_min;
        if (unter_boden) q = nenner_min;
        const Real re = (N.re * D.re + N.im * D.im) / q;
        const Real im = (N.im * D.re - N.re * D.im) / q;

        Real betrag = std::sqrt(re * re + im * im);
        if (betrag < betrag_min) betrag = betrag_min;

        Real db = 20 * std::log10(betrag);
        if (db < db_min) db = db_min;

        // Only the phase sees the guarded real part; fg_re keeps re.
        const Real r = std::fabs(re) < re_min ? re_min : re;
        Real phi = std::atan(im / r);
        if (r < 0) phi = phi - pi;
        phi = (phi * 180) / pi;
        if (phi < -180) phi = phi + 360;

        // The plain value stands where both sums are accurate and |D|² is above its floor;
        // a cancelled numerator does not matter where |G| lies below its floor all the same.
        const bool endlich = std::isfinite(q) && std::isfinite(betrag) && std::isfinite(phi);
        const bool nenner_genau = !unter_boden && schranke_d.genau(D, x);
        auto unter_betrag_min = [&] {
            const Real n_max = std::sqrt(N.re * N.re + N.im * N.im) +
                               schranke_n.relativer_fehler(x) * schranke_n.summe;
            return n_max / std::sqrt(q) < betrag_min * (1 - 1E-9L);
        };
        if (endlich && nenner_genau && (schranke_n.genau(N, x) || unter_betrag_min())) {
            speichern(z, p, {re, im, betrag, db, phi});
            continue;
        }
        // |D|² beyond the range makes a quotient of 0 or nan that is not G.
        if (!endlich && !unter_boden)
            if (const auto w = ohne_ueberlauf(z, nz, nn, x)) {
                speichern(z, p, *w);
                continue;
            }
        if (const auto w = genau_auswerten(z, nz, nn, x))
            speichern(z, p, *w);
        else
            pol_speichern(z, p);
    }
}

} // namespace taktomat
