#include "entwurf/iir.h"

#include "analysis/nullstellen.h"
#include "entwurf/elliptisch.h"

#include <algorithm>
#include <cmath>

namespace taktomat {

namespace {

// 10^(x/10) - 1 without the loss of digits for a small x.
Real zehntel_potenz_m1(Real x) {
    return std::expm1(x / 10 * std::log(Real{10}));
}

// The member of a conjugate pair kept in the lists; a real root stays as it is.
Komplex oben(Komplex w) {
    return w.imag() < 0 ? std::conj(w) : w;
}

Polnullstellen butterworth(int n) {
    Polnullstellen a;
    for (int m = -n + 1; m <= 0; m += 2) {
        if (m == 0) {
            a.pole.emplace_back(-1, 0);
        } else {
            const Real t = pi * m / (2 * n);
            a.pole.emplace_back(-std::cos(t), -std::sin(t));
        }
    }
    return a;
}

Polnullstellen tschebyscheff1(int n, Real rp) {
    Polnullstellen a;
    const Real eps = std::sqrt(zehntel_potenz_m1(rp));
    const Real mu = std::asinh(1 / eps) / n;
    for (int m = -n + 1; m <= 0; m += 2) {
        const Real t = pi * m / (2 * n);
        if (m == 0)
            a.pole.emplace_back(-std::sinh(mu), 0);
        else
            a.pole.emplace_back(-std::sinh(mu) * std::cos(t), -std::cosh(mu) * std::sin(t));
    }
    return a;
}

Polnullstellen tschebyscheff2(int n, Real rs) {
    Polnullstellen a;
    const Real mu = std::asinh(std::sqrt(zehntel_potenz_m1(rs))) / n;
    for (int m = -n + 1; m <= 0; m += 2) {
        const Real t = pi * m / (2 * n);
        if (m == 0) {
            a.pole.emplace_back(-1 / std::sinh(mu), 0);
            continue;
        }
        a.nullstellen.emplace_back(0, 1 / std::fabs(std::sin(t)));
        const Komplex p(-std::sinh(mu) * std::cos(t), -std::cosh(mu) * std::sin(t));
        a.pole.push_back(oben(Real{1} / p));
    }
    return a;
}

Polnullstellen cauer(int n, Real rp, Real rs) {
    Polnullstellen a;
    const Real eps2 = zehntel_potenz_m1(rp);
    const Real eps = std::sqrt(eps2);
    if (n == 1) {
        a.pole.emplace_back(-1 / eps, 0);
        return a;
    }
    // g: the squared ratio of the ripples; m: the selectivity parameter of order n.
    const Real g = eps2 / zehntel_potenz_m1(rs);
    const Parameter mp = ellip_grad(n, g, 1 - g);
    const Real m = mp.m;
    const Real k_m = ellip_k(mp.m1);
    const Real k_g = ellip_k(1 - g);
    const Real v0 = k_m * ellip_f(std::atan(1 / eps), 1 - g) / (n * k_g);
    const Jacobi v = ellip_j(v0, mp.m1, m);
    for (int j = 1 - n % 2; j < n; j += 2) {
        const Jacobi e = ellip_j(j * k_m / n, m, mp.m1);
        if (e.sn > 0) a.nullstellen.emplace_back(0, 1 / (std::sqrt(m) * e.sn));
        const Real nenner = 1 - (e.dn * v.sn) * (e.dn * v.sn);
        a.pole.emplace_back(-(e.cn * e.dn * v.sn * v.cn) / nenner, e.sn * v.dn / nenner);
    }
    return a;
}

Komplex polynom_wert(const Koeffizienten& k, int grad, Komplex s) {
    Komplex w = k[grad];
    for (int i = grad - 1; i >= 0; --i) w = w * s + k[i];
    return w;
}

// |H(j w)|² of an all-pole prototype with H(0) = 1, in logarithms.
Real log_betrag2(const std::vector<Komplex>& pole, Real w) {
    Real s = 0;
    for (const Komplex& p : pole) {
        const Komplex j_w(0, w);
        Real f = std::norm(j_w - p) / std::norm(p);
        if (p.imag() != 0) f *= std::norm(j_w - std::conj(p)) / std::norm(p);
        s -= std::log(f);
    }
    return s;
}

Polnullstellen bessel(int n) {
    // theta_n(s) = sum a_k s^k with a_k = (2n - k)! / (2^(n-k) k! (n - k)!): from a_n = 1
    // down by the ratio a_k-1 / a_k = (2n - k + 1) k / (2 (n - k + 1)), all exact integers.
    Koeffizienten c{};
    c[n] = 1;
    for (int k = n; k > 0; --k)
        c[k - 1] = c[k] * static_cast<Real>(2 * n - k + 1) * k / (2 * (n - k + 1));
    Nullstellen ns = nullstellensuche(c);
    Polnullstellen a;
    for (int i = 1; i <= ns.anzahl; ++i) {
        Komplex w(ns.wurzel_re[i], ns.wurzel_im[i]);
        if (w.imag() < 0) continue;
        // Newton's steps on theta_n itself polish the root to the last bit.
        for (int schritt = 0; schritt < 4; ++schritt) {
            Komplex ableitung = Real{0};
            for (int k = n; k >= 1; --k) ableitung = ableitung * w + c[k] * static_cast<Real>(k);
            const Komplex f = polynom_wert(c, n, w);
            if (std::abs(ableitung) == 0) break;
            w -= f / ableitung;
            if (ns.wurzel_im[i] == 0) w.imag(0);
        }
        a.pole.push_back(w);
    }
    // The -3 dB frequency of theta_n(0)/theta_n(s) by bisection (the magnitude falls
    // monotonically), then every pole divided by it.
    Real unten = 0, oben_w = 16;
    const Real ziel = -std::log(Real{2});
    for (int schritt = 0; schritt < 80; ++schritt) {
        const Real mitte = (unten + oben_w) / 2;
        (log_betrag2(a.pole, mitte) > ziel ? unten : oben_w) = mitte;
    }
    const Real w3 = (unten + oben_w) / 2;
    for (Komplex& p : a.pole) p /= w3;
    return a;
}

// Adds `anzahl` copies of w.
void anhaengen(std::vector<Komplex>& liste, Komplex w, int anzahl) {
    for (int i = 0; i < anzahl; ++i) liste.push_back(w);
}

// s -> (s² + wo²) / (s bw) for the band-pass, s -> s bw / (s² + wo²) for the band-stop:
// each root r becomes the two roots of s² - a s + wo² with a = r bw (band-pass) or
// bw / r (band-stop).
std::vector<Komplex> bandwurzeln(const std::vector<Komplex>& liste, Real wo, Real bw, bool sperre) {
    std::vector<Komplex> neu;
    for (const Komplex& r : liste) {
        const Komplex a = sperre ? bw / r / Real{2} : r * bw / Real{2};
        if (r.imag() == 0) {
            const Real d = a.real() * a.real() - wo * wo;
            if (d < 0) {
                neu.emplace_back(a.real(), std::sqrt(-d));
            } else {
                neu.emplace_back(a.real() + std::sqrt(d), 0);
                neu.emplace_back(a.real() - std::sqrt(d), 0);
            }
        } else {
            const Komplex d = std::sqrt(a * a - wo * wo);
            neu.push_back(oben(a + d));
            neu.push_back(oben(a - d));
        }
    }
    return neu;
}

Komplex bilinear(Komplex s) {
    if (s.imag() == 0) return Komplex((1 + s.real()) / (1 - s.real()), 0);
    return oben((Real{1} + s) / (Real{1} - s));
}

Komplex auswerten(const Polnullstellen& d, Komplex z) {
    Komplex w = Real{1};
    for (const Komplex& r : d.nullstellen) {
        w *= z - r;
        if (r.imag() != 0) w *= z - std::conj(r);
    }
    for (const Komplex& r : d.pole) {
        w /= z - r;
        if (r.imag() != 0) w /= z - std::conj(r);
    }
    return w;
}

Real vorverzerrt(Real f) {
    return std::tan(pi * f);
}

} // namespace

int wurzelgrad(const std::vector<Komplex>& w) {
    int n = 0;
    for (const Komplex& r : w) n += r.imag() != 0 ? 2 : 1;
    return n;
}

Polnullstellen analog_prototyp(Methode m, int n, Real rp, Real rs) {
    switch (m) {
    case Methode::butterworth:
        return butterworth(n);
    case Methode::tschebyscheff1:
        return tschebyscheff1(n, rp);
    case Methode::tschebyscheff2:
        return tschebyscheff2(n, rs);
    case Methode::cauer:
        return cauer(n, rp, rs);
    case Methode::bessel:
        return bessel(n);
    }
    return {};
}

Polnullstellen iir_entwerfen(Methode m, Filterart art, int n, Real f1, Real f2, Real rp, Real rs) {
    const Polnullstellen p = analog_prototyp(m, n, rp, rs);
    const int grad = wurzelgrad(p.pole) - wurzelgrad(p.nullstellen);
    const Real w1 = vorverzerrt(f1);
    Polnullstellen s;
    Komplex bezug(1, 0);
    switch (art) {
    case Filterart::tiefpass:
        for (const Komplex& r : p.nullstellen) s.nullstellen.push_back(r * w1);
        for (const Komplex& r : p.pole) s.pole.push_back(r * w1);
        break;
    case Filterart::hochpass:
        for (const Komplex& r : p.nullstellen) s.nullstellen.push_back(oben(w1 / r));
        for (const Komplex& r : p.pole)
            s.pole.push_back(r.imag() == 0 ? Komplex(w1 / r.real(), 0) : oben(w1 / r));
        anhaengen(s.nullstellen, Komplex(0, 0), grad);
        bezug = Komplex(-1, 0);
        break;
    case Filterart::bandpass:
    case Filterart::bandsperre: {
        const bool sperre = art == Filterart::bandsperre;
        const Real w2 = vorverzerrt(f2);
        const Real wo = std::sqrt(w1 * w2), bw = w2 - w1;
        s.nullstellen = bandwurzeln(p.nullstellen, wo, bw, sperre);
        s.pole = bandwurzeln(p.pole, wo, bw, sperre);
        anhaengen(s.nullstellen, sperre ? Komplex(0, wo) : Komplex(0, 0), grad);
        if (!sperre) bezug = bilinear(Komplex(0, wo));
        break;
    }
    }
    Polnullstellen d;
    for (const Komplex& r : s.nullstellen) d.nullstellen.push_back(bilinear(r));
    for (const Komplex& r : s.pole) d.pole.push_back(bilinear(r));
    anhaengen(d.nullstellen, Komplex(-1, 0), wurzelgrad(d.pole) - wurzelgrad(d.nullstellen));
    const bool welligkeit_oben =
        (m == Methode::tschebyscheff1 || m == Methode::cauer) && n % 2 == 0;
    const Real ziel = welligkeit_oben ? std::pow(Real{10}, -rp / 20) : Real{1};
    d.k = ziel / auswerten(d, bezug).real();
    return d;
}

Ordnungswahl mindestordnung(Methode m, Filterart art, Real fd1, Real fd2, Real fs1, Real fs2,
                            Real rp, Real rs) {
    const Real p1 = vorverzerrt(fd1), p2 = vorverzerrt(fd2);
    const Real s1 = vorverzerrt(fs1), s2 = vorverzerrt(fs2);
    // The prototype's stopband edge: the worse of the (one or two) edges mapped.
    Real nat = 0;
    switch (art) {
    case Filterart::tiefpass:
        nat = s1 / p1;
        break;
    case Filterart::hochpass:
        nat = p1 / s1;
        break;
    case Filterart::bandpass:
        nat = std::min(std::fabs((s1 * s1 - p1 * p2) / (s1 * (p1 - p2))),
                       std::fabs((s2 * s2 - p1 * p2) / (s2 * (p1 - p2))));
        break;
    case Filterart::bandsperre:
        nat = std::min(std::fabs(s1 * (p1 - p2) / (s1 * s1 - p1 * p2)),
                       std::fabs(s2 * (p1 - p2) / (s2 * s2 - p1 * p2)));
        break;
    }
    const Real gp = zehntel_potenz_m1(rp), gs = zehntel_potenz_m1(rs);
    Real n_reell = 0;
    switch (m) {
    case Methode::butterworth:
        n_reell = std::log10(gs / gp) / (2 * std::log10(nat));
        break;
    case Methode::tschebyscheff1:
    case Methode::tschebyscheff2:
        n_reell = std::acosh(std::sqrt(gs / gp)) / std::acosh(nat);
        break;
    case Methode::cauer: {
        // K(1/nat²) K'(gp/gs) / (K'(1/nat²) K(gp/gs)); ellip_k takes the complement.
        const Real k = 1 / (nat * nat), g = gp / gs;
        n_reell = ellip_k(1 - k) * ellip_k(g) / (ellip_k(k) * ellip_k(1 - g));
        break;
    }
    case Methode::bessel:
        break;
    }
    Ordnungswahl o;
    o.n = static_cast<int>(std::ceil(n_reell));
    if (!(o.n >= 1)) o.n = 1;
    if (o.n > 1000) o.n = 1000;
    o.f1 = fd1;
    o.f2 = fd2;
    if (m == Methode::tschebyscheff2) {
        o.f1 = fs1;
        o.f2 = fs2;
        if (art == Filterart::bandpass || art == Filterart::bandsperre) {
            // The design's band is centred where the passband is (wo² = p1 p2), and its
            // width puts the attenuation rs exactly at the stopband edge that set the order;
            // the other stopband edge then gets more. Centred on the stopband edges instead,
            // the passband of an unsymmetric scheme would miss its ripple by up to 27 dB.
            const Real wo2 = p1 * p2;
            const Real bw = art == Filterart::bandpass ? nat * (p2 - p1) : (p2 - p1) / nat;
            const Real w1 = (std::sqrt(bw * bw + 4 * wo2) - bw) / 2;
            o.f1 = std::atan(w1) / pi;
            o.f2 = std::atan(wo2 / w1) / pi;
        }
    } else if (m == Methode::butterworth) {
        // The -3 dB edge at which the passband edge(s) get exactly rp.
        const Real w0 = std::pow(gp, -1 / (2 * static_cast<Real>(o.n)));
        Real wn1 = 0, wn2 = 0;
        switch (art) {
        case Filterart::tiefpass:
            wn1 = w0 * p1;
            break;
        case Filterart::hochpass:
            wn1 = p1 / w0;
            break;
        case Filterart::bandsperre: {
            const Real d = std::sqrt((p2 - p1) * (p2 - p1) + 4 * w0 * w0 * p1 * p2);
            wn1 = std::fabs(((p2 - p1) - d) / (2 * w0));
            wn2 = std::fabs(((p2 - p1) + d) / (2 * w0));
            break;
        }
        case Filterart::bandpass: {
            const Real r = std::sqrt(w0 * w0 / 4 * (p2 - p1) * (p2 - p1) + p1 * p2);
            wn1 = std::fabs(-w0 * (p2 - p1) / 2 + r);
            wn2 = std::fabs(w0 * (p2 - p1) / 2 + r);
            break;
        }
        }
        if (wn1 > wn2 && wn2 != 0) std::swap(wn1, wn2);
        o.f1 = std::atan(wn1) / pi;
        o.f2 = std::atan(wn2) / pi;
    }
    return o;
}

} // namespace taktomat
