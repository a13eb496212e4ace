#include "analysis/partialbruch.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <utility>

namespace taktomat {

namespace {

using Polynom = std::vector<Real>; // ascending powers of w = z^-1

constexpr Real kreis_toleranz = 1E-10L;
// A system pole this close to z = 1 is the step's pole: merging keeps the closed form free of
// two huge, cancelling terms.
constexpr Real eins_toleranz = 1E-12L;
// The root search cannot tell an imaginary part below 1E-6·|z| from zero (it makes such a
// root real), so two poles closer than twice that are one multiple pole within its accuracy.
constexpr Real gleich_toleranz = 2E-6L;
// What rounding can leave over, relative to the sizes that make up a number: a product of up
// to seven factors rounds each coefficient up to seven times, the root search reproduces the
// coefficients within a few units of the last place more, and a residue passes through as
// many products again. 64 units of the last place (7E-18) hold all of that and still tell a
// zero 1E-16 from its pole apart.
constexpr Real rundung = 64 * std::numeric_limits<Real>::epsilon();

Polynom mal(const Polynom& p, const Polynom& q) {
    Polynom r(p.size() + q.size() - 1, 0);
    for (std::size_t i = 0; i < p.size(); ++i)
        for (std::size_t j = 0; j < q.size(); ++j) r[i + j] += p[i] * q[j];
    return r;
}

// Skipping zero top coefficients gives polynomteil a divisor that is not 0. An all-zero polynomial
// also yields 0.
int grad(const Polynom& p) {
    for (int i = static_cast<int>(p.size()) - 1; i > 0; --i)
        if (p[static_cast<std::size_t>(i)] != 0) return i;
    return 0;
}

// The factor (1 − p·w) of a real root, or (1 − 2·Re p·w + |p|²·w²) of a pair.
Polynom linearfaktor(Komplex p, bool paar) {
    if (paar) return {1, -2 * p.real(), std::norm(p)};
    return {1, -p.real()};
}

struct Wurzel {
    Komplex p;
    int M;
    bool paar;
};

Real betrag_max(const Polynom& p) {
    Real m = 0;
    for (Real x : p) m = std::max(m, std::fabs(x));
    return m;
}

// The product of the factors of every root in the list, one factor of the entry `ohne` left
// out (none when it is past the end).
Polynom wurzelprodukt(const std::vector<Wurzel>& liste,
                      std::size_t ohne = std::numeric_limits<std::size_t>::max()) {
    Polynom p{1};
    for (std::size_t i = 0; i < liste.size(); ++i)
        for (int m = (i == ohne ? 1 : 0); m < liste[i].M; ++m)
            p = mal(p, linearfaktor(liste[i].p, liste[i].paar));
    return p;
}

// Whether the zero `nullstellen[i]` cancels the pole `pole[j]`: replacing the zero's factor
// and the pole's by their mean, the common factor, changes the numerator and the denominator
// by no more than rounding of their coefficients. Then the two are the same root, which the
// root search found in each polynomial on its own.
bool kuerzt(const std::vector<Wurzel>& nullstellen, std::size_t i, const std::vector<Wurzel>& pole,
            std::size_t j) {
    const Wurzel& n = nullstellen[i];
    const Wurzel& p = pole[j];
    if (n.paar != p.paar || n.p == Komplex(0)) return false;
    Polynom halbe_differenz = linearfaktor(n.p, n.paar);
    const Polynom fp = linearfaktor(p.p, p.paar);
    for (std::size_t k = 0; k < fp.size(); ++k)
        halbe_differenz[k] = (halbe_differenz[k] - fp[k]) / 2;
    auto klein = [&](const std::vector<Wurzel>& liste, std::size_t ohne) {
        return betrag_max(mal(halbe_differenz, wurzelprodukt(liste, ohne))) <=
               rundung * betrag_max(wurzelprodukt(liste));
    };
    return klein(nullstellen, i) && klein(pole, j);
}

// The used entries of one side of the product form, identical entries merged, and whether
// they add up to the degree. A pair is stored with its positive imaginary part.
bool wurzeln_lesen(const Wurzeln& re, const Wurzeln& im, const Vielfachheiten& v, int grad_soll,
                   std::vector<Wurzel>& liste) {
    int anzahl = 0;
    for (int i = 1; i <= 6; ++i) {
        if (v[i] == 0) continue;
        const bool paar = im[i] != 0;
        const Komplex p(re[i], std::fabs(im[i]));
        // A pair counts twice: a pair with v = 2 and a simple real root add up to 5.
        anzahl += v[i] * (paar ? 2 : 1);
        auto gleich =
            std::find_if(liste.begin(), liste.end(), [&](const Wurzel& w) { return w.p == p; });
        if (gleich != liste.end())
            gleich->M += v[i];
        else
            liste.push_back({p, v[i], paar});
    }
    return anzahl == grad_soll;
}

// Poles closer than the root search's accuracy merged into one pole of the summed
// multiplicity at their weighted mean. Each member of a pair takes part on its own, so a pair
// that lies within the accuracy of the real axis becomes a real pole of twice its multiplicity.
std::vector<Wurzel> pole_zusammenfassen(const std::vector<Wurzel>& pole) {
    struct Einzelpol {
        Komplex p;
        int M;
        int gruppe;
    };
    std::vector<Einzelpol> einzeln;
    for (const Wurzel& w : pole) {
        einzeln.push_back({w.p, w.M, 0});
        if (w.paar) einzeln.push_back({std::conj(w.p), w.M, 0});
    }
    for (std::size_t i = 0; i < einzeln.size(); ++i) einzeln[i].gruppe = static_cast<int>(i);
    // Joins groups until no two members of different groups lie within the tolerance.
    for (bool geaendert = true; geaendert;) {
        geaendert = false;
        for (std::size_t i = 0; i < einzeln.size(); ++i)
            for (std::size_t j = i + 1; j < einzeln.size(); ++j) {
                const Real groesse = std::max(std::abs(einzeln[i].p), std::abs(einzeln[j].p));
                if (einzeln[i].gruppe == einzeln[j].gruppe ||
                    std::abs(einzeln[i].p - einzeln[j].p) > gleich_toleranz * groesse)
                    continue;
                const int alt = einzeln[j].gruppe, neu = einzeln[i].gruppe;
                for (Einzelpol& e : einzeln)
                    if (e.gruppe == alt) e.gruppe = neu;
                geaendert = true;
            }
    }
    std::vector<Wurzel> aus;
    for (std::size_t g = 0; g < einzeln.size(); ++g) {
        Komplex summe = 0;
        int M = 0, glieder = 0;
        for (const Einzelpol& e : einzeln)
            if (e.gruppe == static_cast<int>(g)) {
                summe += e.p * static_cast<Real>(e.M);
                M += e.M;
                ++glieder;
            }
        if (M == 0) continue;
        if (glieder == 1) { // untouched: keep the pole exactly as it was
            const Komplex p = einzeln[g].p;
            if (p.imag() >= 0) aus.push_back({p, M, p.imag() > 0});
            continue;
        }
        const Komplex mitte = summe / static_cast<Real>(M);
        // A group symmetric to the real axis holds the conjugates of its own members.
        const bool reell = std::abs(mitte.imag()) <= gleich_toleranz * std::abs(mitte);
        if (reell)
            aus.push_back({Komplex(mitte.real(), 0), M, false});
        else if (mitte.imag() > 0)
            aus.push_back({mitte, M, true});
    }
    return aus;
}

// Coefficients 0 .. L-1 of P(w0 + t) in powers of t, by repeated synthetic division.
std::vector<Komplex> taylor_polynom(const Polynom& P, Komplex w0, int L) {
    std::vector<Komplex> a(P.begin(), P.end());
    const int n = static_cast<int>(a.size()) - 1;
    std::vector<Komplex> t(static_cast<std::size_t>(L), 0);
    // Pass l leaves coefficient l in a[l] and the next quotient above it. For 1 + w² at w0 = 2 the
    // passes give 5, 4, 1, that is 5 + 4t + t². Entries beyond the degree stay 0.
    for (int l = 0; l < L && l <= n; ++l) {
        for (int i = n - 1; i >= l; --i)
            a[static_cast<std::size_t>(i)] += w0 * a[static_cast<std::size_t>(i + 1)];
        t[static_cast<std::size_t>(l)] = a[static_cast<std::size_t>(l)];
    }
    return t;
}

Real binomial(int k, int m) { // C(k + m − 1, m − 1)
    Real c = 1;
    // Multiplying before dividing keeps each intermediate value a whole binomial: k = 2, m = 3
    // runs through 1, 3, 6.
    for (int i = 1; i < m; ++i) c = c * (k + i) / i;
    return c;
}

// r_{j,m} for one pole: the Taylor series of φ(w) = G(w)·(1 − p_j·w)^M at w0 = 1/p_j, read in
// powers of u = 1 − p_j·w = −p_j·(w − w0). Beside each coefficient goes the size of what it
// is summed from (the same steps on the magnitudes): a coefficient within rounding of that
// size is 0, the rest of a zero that cancels the pole or of a term that is 0 exactly.
std::vector<Komplex> koeffizienten_am_pol(const Polynom& P, const std::vector<Wurzel>& pole,
                                          std::size_t j) {
    const Komplex pj = pole[j].p;
    const int M = pole[j].M;
    const Komplex w0 = Komplex(1) / pj;
    std::vector<Komplex> reihe = taylor_polynom(P, w0, M);
    Polynom betraege(P.size());
    std::transform(P.begin(), P.end(), betraege.begin(), [](Real x) { return std::fabs(x); });
    std::vector<Real> groesse(static_cast<std::size_t>(M));
    {
        const std::vector<Komplex> t = taylor_polynom(betraege, std::abs(w0), M);
        for (int l = 0; l < M; ++l)
            groesse[static_cast<std::size_t>(l)] = t[static_cast<std::size_t>(l)].real();
    }

    auto faktor_einrechnen = [&](Komplex pi, int Mi) {
        // (1 − pi·(w0 + t))^-Mi = α^-Mi · Σ C(n + Mi − 1, n)·β^n·t^n
        const Komplex alpha = Komplex(1) - pi * w0;
        const Komplex beta = pi / alpha;
        std::vector<Komplex> f(static_cast<std::size_t>(M));
        Komplex potenz = std::pow(alpha, -Mi);
        for (int n = 0; n < M; ++n) {
            f[static_cast<std::size_t>(n)] = binomial(n, Mi) * potenz;
            potenz *= beta;
        }
        std::vector<Komplex> neu(static_cast<std::size_t>(M), 0);
        std::vector<Real> neu_groesse(static_cast<std::size_t>(M), 0);
        for (int a = 0; a < M; ++a)
            for (int b = 0; a + b < M; ++b) {
                const std::size_t ia = static_cast<std::size_t>(a),
                                  ib = static_cast<std::size_t>(b);
                neu[ia + ib] += reihe[ia] * f[ib];
                neu_groesse[ia + ib] += groesse[ia] * std::abs(f[ib]);
            }
        reihe = neu;
        groesse = neu_groesse;
    };
    for (std::size_t i = 0; i < pole.size(); ++i) {
        if (i != j) faktor_einrechnen(pole[i].p, pole[i].M);
        if (pole[i].paar) faktor_einrechnen(std::conj(pole[i].p), pole[i].M);
    }

    std::vector<Komplex> r(static_cast<std::size_t>(M));
    const Komplex schritt = Komplex(-1) / pj;
    Komplex potenz = 1;
    for (int l = 0; l < M; ++l) { // l = M − m
        const std::size_t il = static_cast<std::size_t>(l);
        Komplex& x = r[static_cast<std::size_t>(M - l - 1)];
        x = reihe[il] * potenz;
        if (std::isfinite(groesse[il]) && std::abs(reihe[il]) <= rundung * groesse[il]) x = 0;
        potenz *= schritt;
    }
    if (!pole[j].paar)
        for (Komplex& x : r) x = Komplex(x.real(), 0);
    return r;
}

// The quotient of P / Q by long division from the highest powers; empty when deg P < deg Q.
std::vector<Real> polynomteil(Polynom P, const Polynom& Q) {
    const int gp = grad(P), gq = grad(Q);
    if (gp < gq) return {};
    std::vector<Real> K(static_cast<std::size_t>(gp - gq + 1), 0);
    // P serves as the running remainder. What is left of it at the end is not needed, as the pole
    // coefficients come from the undivided P.
    for (int n = gp - gq; n >= 0; --n) {
        const Real q = P[static_cast<std::size_t>(n + gq)] / Q[static_cast<std::size_t>(gq)];
        K[static_cast<std::size_t>(n)] = q;
        for (int i = 0; i <= gq; ++i)
            P[static_cast<std::size_t>(n + i)] -= q * Q[static_cast<std::size_t>(i)];
    }
    return K;
}

} // namespace

Partialbruch partialbruch_berechnen(const Zustand& z, bool sprung, bool zusammenfassen) {
    Partialbruch pb;
    std::vector<Wurzel> nullstellen, pole;
    const bool zaehler_ganz = wurzeln_lesen(z.zo_re, z.zo_im, z.vo, z.Nz, nullstellen);
    const bool nenner_ganz = wurzeln_lesen(z.zp_re, z.zp_im, z.vp, z.Nn, pole);
    if (!zaehler_ganz || !nenner_ganz) {
        pb.fehler = Partialbruchfehler::produktform_unvollstaendig;
        return pb;
    }
    if (z.Qn == 0) {
        pb.fehler = Partialbruchfehler::kein_nenner;
        return pb;
    }
    if (z.Nz > z.Nn) {
        pb.fehler = Partialbruchfehler::nicht_kausal;
        return pb;
    }

    // G = Qz/Qn · w^(Nn − Nz) · Π (1 − z_i·w) / Π (1 − p_j·w)^M_j with w = z^-1: every root
    // at the origin gives the factor 1, so poles at 0 only raise the power of w.
    Polynom P(static_cast<std::size_t>(z.Nn - z.Nz) + 1, 0);
    P.back() = z.Qz / z.Qn;
    for (const Wurzel& n : nullstellen)
        if (n.p != Komplex(0))
            for (int m = 0; m < n.M; ++m) P = mal(P, linearfaktor(n.p, n.paar));
    std::erase_if(pole, [](const Wurzel& p) { return p.p == Komplex(0); });
    if (zusammenfassen) pole = pole_zusammenfassen(pole);
    if (sprung) {
        const Real toleranz = zusammenfassen ? gleich_toleranz : eins_toleranz;
        auto eins = std::find_if(pole.begin(), pole.end(), [&](const Wurzel& p) {
            return !p.paar && std::fabs(p.p.real() - 1) <= toleranz;
        });
        if (eins != pole.end()) {
            eins->p = 1;
            ++eins->M;
        } else {
            pole.push_back({1, 1, false});
        }
    }

    // A zero that cancels a pole lowers the order of the pole in G (or H) by its
    // multiplicity: the coefficients of the orders above the rest are 0, not what rounding
    // leaves of them.
    std::vector<int> rest(pole.size());
    for (std::size_t j = 0; j < pole.size(); ++j) rest[j] = pole[j].M;
    std::vector<int> frei(nullstellen.size());
    for (std::size_t i = 0; i < nullstellen.size(); ++i) frei[i] = nullstellen[i].M;
    for (std::size_t j = 0; j < pole.size(); ++j)
        for (std::size_t i = 0; i < nullstellen.size() && rest[j] > 0; ++i) {
            if (frei[i] == 0 || !kuerzt(nullstellen, i, pole, j)) continue;
            const int gekuerzt = std::min(frei[i], rest[j]);
            frei[i] -= gekuerzt;
            rest[j] -= gekuerzt;
        }

    pb.direkt = polynomteil(P, wurzelprodukt(pole));
    for (std::size_t j = 0; j < pole.size(); ++j) {
        std::vector<Komplex> r = koeffizienten_am_pol(P, pole, j);
        for (std::size_t m = static_cast<std::size_t>(rest[j]); m < r.size(); ++m) r[m] = 0;
        pb.pole.push_back({pole[j].p, pole[j].M, pole[j].paar, std::move(r)});
    }
    return pb;
}

Real formel_wert(const Partialbruch& pb, int k) {
    Real summe = 0;
    if (k >= 0 && static_cast<std::size_t>(k) < pb.direkt.size())
        summe += pb.direkt[static_cast<std::size_t>(k)];
    for (const Partialbruchpol& pol : pb.pole) {
        for (int m = 1; m <= pol.M; ++m) {
            const Komplex r = pol.r[static_cast<std::size_t>(m - 1)];
            const Real c = binomial(k, m);
            if (pol.paar) {
                // r·p^k and its conjugate add up to twice the real part, which is why the pair
                // needs no complex sum.
                const Real rho = std::abs(pol.p);
                const Real omega = std::arg(pol.p);
                summe += 2 * std::abs(r) * c * std::pow(rho, k) * std::cos(k * omega + std::arg(r));
            } else {
                summe += r.real() * c * std::pow(pol.p.real(), k);
            }
        }
    }
    return summe;
}

Komplex partialbruch_auswerten(const Partialbruch& pb, Komplex w) {
    Komplex summe = 0, potenz = 1;
    for (Real K : pb.direkt) {
        summe += K * potenz;
        potenz *= w;
    }
    for (const Partialbruchpol& pol : pb.pole) {
        for (int m = 1; m <= pol.M; ++m) {
            const Komplex r = pol.r[static_cast<std::size_t>(m - 1)];
            summe += r / std::pow(Komplex(1) - pol.p * w, m);
            // w may be complex, so the two partners are not conjugate values here and each has to
            // be added by itself.
            if (pol.paar) summe += std::conj(r) / std::pow(Komplex(1) - std::conj(pol.p) * w, m);
        }
    }
    return summe;
}

Real groesster_summand(const Partialbruch& pb) {
    Real groesster = 0;
    for (Real K : pb.direkt) groesster = std::max(groesster, std::fabs(K));
    for (const Partialbruchpol& pol : pb.pole) {
        const Real rho = std::abs(pol.p);
        for (int m = 1; m <= pol.M; ++m) {
            // The cosine of a pair is left out, so this is the amplitude of the term, not its
            // value at k.
            const Real betrag =
                std::abs(pol.r[static_cast<std::size_t>(m - 1)]) * (pol.paar ? 2 : 1);
            for (int k = 0; k <= 120; ++k)
                groesster = std::max(groesster, betrag * binomial(k, m) * std::pow(rho, k));
        }
    }
    return groesster;
}

int wirksame_vielfachheit(const Partialbruchpol& pol) {
    for (int m = static_cast<int>(pol.r.size()); m > 0; --m)
        if (pol.r[static_cast<std::size_t>(m - 1)] != Komplex(0)) return m;
    return 0;
}

namespace {

// How poles of modulus rho and multiplicity M rank: inside the circle, simple on it, outside
// it or multiple on it.
Stabilitaet einordnen(Real rho, int M) {
    if (M == 0 || rho < 1 - kreis_toleranz) return Stabilitaet::stabil;
    if (rho > 1 + kreis_toleranz || M > 1) return Stabilitaet::instabil;
    return Stabilitaet::grenzstabil;
}

} // namespace

Folgenverhalten verhalten(const Partialbruch& pb) {
    Folgenverhalten v = Folgenverhalten::klingt_ab;
    for (const Partialbruchpol& p : pb.pole) {
        const Stabilitaet s = einordnen(std::abs(p.p), wirksame_vielfachheit(p));
        if (s == Stabilitaet::instabil) return Folgenverhalten::waechst;
        if (s == Stabilitaet::grenzstabil) v = Folgenverhalten::beschraenkt;
    }
    return v;
}

Stabilitaetsurteil stabilitaet_beurteilen(const Partialbruch& g, const Partialbruch& h) {
    Stabilitaetsurteil u;
    u.g = verhalten(g);
    u.h = verhalten(h);
    std::vector<Stabilitaetspol> grenz, instabil;
    Stabilitaet folge = Stabilitaet::stabil; // the system G reduced to its sequence
    std::vector<Gekuerzterpol> gekuerzt;
    for (const Partialbruchpol& p : g.pole) {
        const Real rho = std::abs(p.p);
        const Stabilitaet s = einordnen(rho, p.M);
        if (s == Stabilitaet::instabil)
            instabil.push_back({p.p, p.M});
        else if (s == Stabilitaet::grenzstabil)
            grenz.push_back({p.p, p.M});
        const int rest = wirksame_vielfachheit(p);
        folge = std::max(folge, einordnen(rho, rest));
        if (s != Stabilitaet::stabil && rest < p.M) gekuerzt.push_back({p.p, p.paar, p.M, rest});
    }
    if (!instabil.empty()) {
        u.art = Stabilitaet::instabil;
        u.pole = instabil;
    } else if (!grenz.empty()) {
        u.art = Stabilitaet::grenzstabil;
        u.pole = grenz;
    }
    if (folge < u.art) u.gekuerzt = std::move(gekuerzt);
    return u;
}

namespace {

struct Probe {
    std::array<Real, 121> formel{};
    bool heikel = false;
    Real abweichung = 0; // the largest |formula − recursion| over k = 0 .. 120
    int k_abweichung = 0;
    Real groesster_wert = 0; // max |recursion|
};

Probe pruefen(const Partialbruch& pb, const Ergebnisreihe& rekursion) {
    Probe p;
    if (!pb.erfolg()) return p;
    Real groesster = 0;
    for (int k = 0; k <= 120; ++k) {
        const std::size_t i = static_cast<std::size_t>(k);
        p.formel[i] = formel_wert(pb, k);
        groesster = std::max(groesster, std::fabs(p.formel[i]));
        p.groesster_wert = std::max(p.groesster_wert, std::fabs(rekursion[i]));
        // A non-finite value on either side counts as the largest deviation; the first one
        // is kept, so the check names where the values stop being finite.
        const Real d = std::fabs(p.formel[i] - rekursion[i]);
        if (!std::isinf(p.abweichung) && !(d <= p.abweichung)) {
            p.abweichung = std::isnan(d) ? std::numeric_limits<Real>::infinity() : d;
            p.k_abweichung = k;
        }
    }
    p.heikel = groesster_summand(pb) > 1E+6L * groesster;
    return p;
}

bool stimmt(const Probe& p) {
    return std::isfinite(p.abweichung) && std::isfinite(p.groesster_wert) &&
           p.abweichung <= 1E-6L * p.groesster_wert;
}

} // namespace

Entwicklung entwicklung_berechnen(const Zustand& z) {
    Entwicklung l;
    // The merged expansion unless keeping the poles apart reproduces the recursion better.
    auto waehlen = [&](bool sprung, Partialbruch& pb, Probe& probe) {
        const Ergebnisreihe& rekursion = sprung ? z.h : z.g;
        pb = partialbruch_berechnen(z, sprung, true);
        probe = pruefen(pb, rekursion);
        if (stimmt(probe)) return;
        Partialbruch getrennt = partialbruch_berechnen(z, sprung, false);
        Probe p2 = pruefen(getrennt, rekursion);
        if (p2.abweichung < probe.abweichung) {
            pb = std::move(getrennt);
            probe = p2;
        }
    };
    Probe pg, ph;
    waehlen(false, l.g, pg);
    waehlen(true, l.h, ph);
    l.g_formel = pg.formel;
    l.h_formel = ph.formel;
    l.g_heikel = pg.heikel;
    l.h_heikel = ph.heikel;
    l.g_probe = {stimmt(pg), pg.abweichung, pg.k_abweichung, pg.groesster_wert};
    l.h_probe = {stimmt(ph), ph.abweichung, ph.k_abweichung, ph.groesster_wert};
    l.urteil = stabilitaet_beurteilen(l.g, l.h);
    return l;
}

} // namespace taktomat
