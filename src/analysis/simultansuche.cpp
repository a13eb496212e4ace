#include "analysis/simultansuche.h"

#include "analysis/quadkomplex.h"
#include "analysis/wurzelverfeinerung.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

namespace taktomat {

using namespace quad;

namespace {

constexpr Real aufraeumen = 1E-15L;
constexpr int aberth_schritte_max = 120;
constexpr int aberth_schritte_quad = 12;
constexpr int politur_schritte_max = 8;
// A polished root that lands farther from its start than this share of the distance to the
// nearest other root has run to a neighbour; the unpolished value is kept then.
constexpr Real politur_reichweite = 0.5L;
// A cluster whose centre leaves |P| this many times above the rounding cannot pass the
// backward-error test as one multiple root; it is not tried.
constexpr Real vorpruefung_faktor = 1E4L;

// The coefficients of the m-th derivative, k!/(k-m)!·W[k] moved down to index k - m.
QPolynom ableitung(const Koeffizienten& W, int grad, int m) {
    QPolynom d{};
    for (int k = m; k <= grad; ++k) {
        Quad f = 1;
        for (int l = 0; l < m; ++l) f = f * (k - l);
        d[k - m] = f * static_cast<Quad>(W[k]);
    }
    return d;
}

// Newton's method on the real polynomial P (degree g) from x. It stops when the step falls
// below the 113-bit resolution or stops shrinking (the rounding of P is reached); converged
// tells whether the last step lay far below the extended precision's resolution of x.
constexpr Real politur_ziel = 1E-25L;
constexpr Real politur_ende = 1E-32L;

Quad newton_reell(const QPolynom& P, int g, Quad x, bool& konvergiert) {
    konvergiert = false;
    Real vorher = std::numeric_limits<Real>::infinity();
    for (int s = 0; s < politur_schritte_max; ++s) {
        Quad p = P[g], dp = 0;
        for (int k = g - 1; k >= 0; --k) {
            dp = dp * x + p;
            p = p * x + P[k];
        }
        if (dp == 0) break;
        const Quad dx = p / dp;
        const Real schritt = static_cast<Real>(q_abs(dx));
        if (schritt >= vorher) break; // rounding noise: the step before stays
        x = x - dx;
        vorher = schritt;
        if (schritt <= politur_ende * static_cast<Real>(q_abs(x))) break;
    }
    konvergiert = vorher <= politur_ziel * static_cast<Real>(q_abs(x));
    return x;
}

QK newton_komplex(const QPolynom& P, int g, QK z, bool& konvergiert) {
    konvergiert = false;
    Real vorher = std::numeric_limits<Real>::infinity();
    for (int s = 0; s < politur_schritte_max; ++s) {
        QK p{P[g], 0}, dp{0, 0};
        for (int k = g - 1; k >= 0; --k) {
            const QK t = dp * z;
            dp = {t.re + p.re, t.im + p.im};
            const QK u = p * z;
            p = {u.re + P[k], u.im};
        }
        if (dp.re == 0 && dp.im == 0) break;
        const QK d = p / dp;
        const Real schritt = betrag(d);
        if (schritt >= vorher) break;
        z = {z.re - d.re, z.im - d.im};
        vorher = schritt;
        if (schritt <= politur_ende * betrag(z)) break;
    }
    konvergiert = vorher <= politur_ziel * betrag(z);
    return z;
}

using Gruppe = Wurzelgruppe;

Nullstellen als_liste(const Nullstellen& kopf, int nullen, std::vector<Gruppe> gruppen) {
    Nullstellen n = kopf;
    n.anzahl = 0;
    n.wurzel_re = {};
    n.wurzel_im = {};
    auto anhaengen = [&n](Real re, Real im) {
        ++n.anzahl;
        n.wurzel_re[n.anzahl] = re;
        n.wurzel_im[n.anzahl] = im;
    };
    for (int i = 0; i < nullen; ++i) anhaengen(0, 0);
    std::stable_sort(gruppen.begin(), gruppen.end(), [](const Gruppe& a, const Gruppe& b) {
        return a.re != b.re ? a.re > b.re : a.im > b.im;
    });
    for (const Gruppe& g : gruppen) {
        for (int k = 0; k < g.v; ++k) {
            if (g.im != 0) {
                anhaengen(g.re, g.im);
                anhaengen(g.re, -g.im);
            } else {
                anhaengen(g.re, 0);
            }
        }
    }
    return n;
}

// Aberth-Ehrlich steps on W (degree n, W[0] ≠ 0) in the arithmetic of T, each root updated
// in turn with the others' latest values, until every root's correction falls below `ziel`
// relative to it or |P| there reaches the level of its own rounding `rundung_t`.
template <typename T>
void aberth(const std::array<T, 8>& W, int n, std::vector<Kz<T>>& z, int schritte_max, Real ziel,
            Real rundung_t) {
    std::vector<bool> fertig(z.size(), false);
    for (int schritt = 0; schritt < schritte_max; ++schritt) {
        bool alle = true;
        for (int i = 0; i < n; ++i) {
            const auto ui = static_cast<std::size_t>(i);
            if (fertig[ui]) continue;
            Kz<T>& zi = z[ui];
            Kz<T> p{W[n], 0}, dp{0, 0};
            Real schranke = std::fabs(static_cast<Real>(W[n]));
            const Real r = betrag(zi);
            for (int k = n - 1; k >= 0; --k) {
                const Kz<T> t = dp * zi;
                dp = {t.re + p.re, t.im + p.im};
                const Kz<T> u = p * zi;
                p = {u.re + W[k], u.im};
                schranke = schranke * r + std::fabs(static_cast<Real>(W[k]));
            }
            if (betrag(p) <= 4 * n * rundung_t * schranke) {
                fertig[ui] = true;
                continue;
            }
            alle = false;
            if (dp.re == 0 && dp.im == 0) dp = {static_cast<T>(rundung_t * schranke), 0};
            const Kz<T> N = p / dp;
            Kz<T> summe{0, 0};
            for (int j = 0; j < n; ++j) {
                if (j == i) continue;
                const Kz<T> d = zi - z[static_cast<std::size_t>(j)];
                if (d.re == 0 && d.im == 0) continue;
                const Kz<T> e = Kz<T>{1, 0} / d;
                summe = {summe.re + e.re, summe.im + e.im};
            }
            const Kz<T> ns = N * summe;
            const Kz<T> nenner{1 - ns.re, -ns.im};
            const Kz<T> w = (nenner.re == 0 && nenner.im == 0) ? N : N / nenner;
            zi = zi - w;
            if (betrag(w) <= ziel * betrag(zi)) fertig[ui] = true;
        }
        if (alle) break;
    }
}

std::vector<K> startwerte(const Koeffizienten& W, int n) {
    std::array<int, 7> huelle{};
    std::array<Real, 7> h{};
    int anzahl = 0;
    for (int i = 0; i <= n; ++i) {
        if (W[i] == 0) continue;
        h[static_cast<std::size_t>(i)] = std::log(std::fabs(W[i]));
        // Drop hull points that lie on or below the line from the one before them to i.
        while (anzahl >= 2) {
            const int a = huelle[static_cast<std::size_t>(anzahl - 2)];
            const int b = huelle[static_cast<std::size_t>(anzahl - 1)];
            const Real ha = h[static_cast<std::size_t>(a)], hb = h[static_cast<std::size_t>(b)];
            if ((hb - ha) * (i - a) > (h[static_cast<std::size_t>(i)] - ha) * (b - a)) break;
            --anzahl;
        }
        huelle[static_cast<std::size_t>(anzahl++)] = i;
    }
    std::vector<K> z;
    for (int e = 0; e + 1 < anzahl; ++e) {
        const int a = huelle[static_cast<std::size_t>(e)],
                  b = huelle[static_cast<std::size_t>(e + 1)];
        const Real radius =
            std::exp((h[static_cast<std::size_t>(a)] - h[static_cast<std::size_t>(b)]) / (b - a));
        for (int k = 0; k < b - a; ++k) {
            const Real winkel = 2 * pi * k / (b - a) + 2 * pi * e / n + 0.4L;
            z.push_back({radius * std::cos(winkel), radius * std::sin(winkel)});
        }
    }
    return z;
}

// The pairing of roots into conjugate pairs and real roots: the closest of all distances
// between a root and the conjugate of a root first, a root with itself (twice its imaginary
// part) meaning a real root.
template <typename T>
std::vector<int> paaren(const std::vector<Kz<T>>& z) {
    const int n = static_cast<int>(z.size());
    std::vector<int> partner(z.size(), -1);
    for (;;) {
        Real best = std::numeric_limits<Real>::infinity();
        int bi = -1, bj = -1;
        for (int i = 0; i < n; ++i) {
            if (partner[static_cast<std::size_t>(i)] >= 0) continue;
            for (int j = i; j < n; ++j) {
                if (partner[static_cast<std::size_t>(j)] >= 0) continue;
                const Kz<T> a = z[static_cast<std::size_t>(i)], b = z[static_cast<std::size_t>(j)];
                const Real d = betrag(Kz<T>{a.re - b.re, a.im + b.im});
                if (d < best) {
                    best = d;
                    bi = i;
                    bj = j;
                }
            }
        }
        if (bi < 0) break;
        partner[static_cast<std::size_t>(bi)] = bj;
        partner[static_cast<std::size_t>(bj)] = bi;
    }
    return partner;
}

} // namespace

Nullstellen simultansuche(const Koeffizienten& koeff) {
    Nullstellen kopf = nullstellen_kopf(koeff);
    if (!kopf.erfolg()) return kopf;

    // Roots at the origin are exact: the polynomial is shifted down past its zero constants.
    Koeffizienten W{};
    int nullen = 0;
    while (nullen < kopf.grad && koeff[nullen] == 0) ++nullen;
    const int n = kopf.grad - nullen;
    for (int i = 0; i <= n; ++i) W[i] = koeff[i + nullen];
    if (n == 0) return als_liste(kopf, nullen, {});

    // Start values for the iteration in extended precision: on circles whose radii the
    // Newton polygon of the coefficients gives (the upper convex hull of the points
    // (i, ln|W[i]|)), as many on each as its edge spans, so roots of very different sizes
    // start near their own size.
    const auto un = static_cast<std::size_t>(n);
    std::vector<K> z0 = startwerte(W, n);
    aberth(W, n, z0, aberth_schritte_max, rundung, rundung);
    Nullstellen gescheitert = kopf;
    gescheitert.fehler = Nullstellenfehler::konvergiert_nicht;
    for (const K& z : z0)
        if (!std::isfinite(z.re) || !std::isfinite(z.im)) return gescheitert;
    std::vector<int> partner = paaren(z0);
    // Parts below 1E-15 become 0, as after the search one root at a time.
    auto fertig = [](Nullstellen ergebnis) {
        for (int i = 1; i <= ergebnis.anzahl; ++i) {
            if (std::fabs(ergebnis.wurzel_re[i]) < aufraeumen) ergebnis.wurzel_re[i] = 0;
            if (std::fabs(ergebnis.wurzel_im[i]) < aufraeumen) ergebnis.wurzel_im[i] = 0;
        }
        return ergebnis;
    };

    // Each real root and the upper member of each pair polished by Newton on P in 113 bits.
    const QPolynom P = ableitung(W, n, 0);
    std::vector<QK> w(un);
    std::uint32_t unpoliert = 0; // the roots whose polish did not settle
    for (int i = 0; i < n; ++i) {
        const auto ui = static_cast<std::size_t>(i);
        const int j = partner[ui];
        if (j < i) continue;
        Real naechste = std::numeric_limits<Real>::infinity();
        for (int k = 0; k < n; ++k)
            if (k != i && k != j)
                naechste = std::min(naechste, betrag(z0[ui] - z0[static_cast<std::size_t>(k)]));
        if (j != i) naechste = std::min(naechste, 2 * std::fabs(z0[ui].im));
        bool konvergiert = false;
        if (j == i) {
            const Quad x0 = z0[ui].re;
            const Quad x = newton_reell(P, n, x0, konvergiert);
            konvergiert =
                konvergiert && static_cast<Real>(q_abs(x - x0)) <= politur_reichweite * naechste;
            w[ui] = {konvergiert ? x : x0, 0};
        } else {
            const QK s{z0[ui].re, std::fabs(z0[ui].im)};
            const QK x = newton_komplex(P, n, s, konvergiert);
            konvergiert = konvergiert && betrag(x - s) <= politur_reichweite * naechste && x.im > 0;
            w[ui] = konvergiert ? x : s;
            w[static_cast<std::size_t>(j)] = {w[ui].re, -w[ui].im};
        }
        if (!konvergiert) unpoliert |= (1u << i) | (1u << j);
    }
    // Two starts that ran to the same root leave another root unfound.
    for (int i = 0; i < n; ++i)
        for (int j = i + 1; j < n; ++j)
            if (partner[static_cast<std::size_t>(i)] != j &&
                betrag(w[static_cast<std::size_t>(i)] - w[static_cast<std::size_t>(j)]) <=
                    politur_ziel * betrag(w[static_cast<std::size_t>(i)]))
                unpoliert |= (1u << i) | (1u << j);

    // The grouping, below, of the roots w paired by partner; `offen` are roots that must end
    // in a multiple root because their own values are not settled.
    auto gruppieren = [&](std::uint32_t offen) -> std::pair<Nullstellen, bool> {
        // The roots one by one, each pair once.
        std::vector<Gruppe> einzeln;
        std::vector<std::uint32_t> einzeln_maske;
        for (int i = 0; i < n; ++i) {
            const int j = partner[static_cast<std::size_t>(i)];
            if (j < i) continue;
            const QK& x = w[static_cast<std::size_t>(i)];
            einzeln.push_back({static_cast<Real>(x.re), j == i ? 0 : static_cast<Real>(x.im), 1});
            einzeln_maske.push_back((1u << i) | (1u << j));
        }

        // Candidates for a multiple root: the clusters that joining the two closest roots in
        // turn forms, each closed under conjugation.
        struct Paar {
            Real d;
            int i, j;
        };
        std::vector<Paar> paare;
        for (int i = 0; i < n; ++i)
            for (int j = i + 1; j < n; ++j) {
                const QK a = w[static_cast<std::size_t>(i)], b = w[static_cast<std::size_t>(j)];
                paare.push_back({betrag(QK{a.re - b.re, a.im - b.im}), i, j});
            }
        std::stable_sort(paare.begin(), paare.end(),
                         [](const Paar& a, const Paar& b) { return a.d < b.d; });
        std::vector<std::uint32_t> menge(un);
        for (int i = 0; i < n; ++i) menge[static_cast<std::size_t>(i)] = 1u << i;
        struct Kandidat {
            std::uint32_t maske; // every root the multiple root replaces
            Gruppe g;
        };
        std::vector<Kandidat> kandidaten;
        auto spiegel = [&](std::uint32_t m) {
            std::uint32_t s = 0;
            for (int i = 0; i < n; ++i)
                if (m & (1u << i)) s |= 1u << partner[static_cast<std::size_t>(i)];
            return s;
        };
        // |lc|·Π(x + |r|) over the roots off the origin: the size of the rounding of P at |z| = x.
        auto rundungsgroesse = [&](Real x) {
            Real s = std::fabs(kopf.leitkoeff);
            for (int i = 0; i < n; ++i) s = s * (x + betrag(w[static_cast<std::size_t>(i)]));
            return s;
        };
        for (const Paar& p : paare) {
            const std::uint32_t a = menge[static_cast<std::size_t>(p.i)];
            const std::uint32_t b = menge[static_cast<std::size_t>(p.j)];
            if (a == b) continue;
            const std::uint32_t G = a | b;
            for (int i = 0; i < n; ++i)
                if (G & (1u << i)) menge[static_cast<std::size_t>(i)] = G;
            const std::uint32_t S = spiegel(G);
            const bool reell = (G & S) != 0;
            const std::uint32_t M = G | S;
            auto schwerpunkt = [&](std::uint32_t m) {
                QK s{0, 0};
                for (int i = 0; i < n; ++i)
                    if (m & (1u << i)) {
                        s.re = s.re + w[static_cast<std::size_t>(i)].re;
                        s.im = s.im + w[static_cast<std::size_t>(i)].im;
                    }
                const int k = std::popcount(m);
                return QK{s.re / k, s.im / k};
            };
            // A cluster that holds a root's conjugate is one real multiple root; one that does not
            // is the upper member of a pair, its mirror image the lower.
            std::uint32_t oben = M;
            if (!reell) oben = schwerpunkt(G).im >= 0 ? G : S;
            const int v = std::popcount(oben);
            QK mitte = schwerpunkt(oben);
            if (reell) mitte.im = 0;
            if (std::any_of(kandidaten.begin(), kandidaten.end(), [&](const Kandidat& k) {
                    return k.maske == M && (k.g.im == 0) == reell;
                }))
                continue;
            // A multiple root at c leaves P(c) within the rounding; far above it no merge passes.
            {
                const K c{static_cast<Real>(mitte.re), static_cast<Real>(mitte.im)};
                K pc{W[n], 0};
                for (int k = n - 1; k >= 0; --k) {
                    const K u = pc * c;
                    pc = {u.re + W[k], u.im};
                }
                if (betrag(pc) > vorpruefung_faktor * rueckwaertsfehler_grenze * rundung *
                                     rundungsgroesse(betrag(c)))
                    continue;
            }
            // The multiple root is the simple root of P^(v-1) near the cluster's centre.
            Real radius = 0;
            for (int i = 0; i < n; ++i)
                if (oben & (1u << i)) {
                    const QK x = w[static_cast<std::size_t>(i)];
                    radius = std::max(radius, betrag(QK{x.re - mitte.re, x.im - mitte.im}));
                }
            const QPolynom D = ableitung(W, n, v - 1);
            bool konvergiert = false;
            QK x = mitte;
            if (reell)
                x = {newton_reell(D, n - v + 1, mitte.re, konvergiert), 0};
            else
                x = newton_komplex(D, n - v + 1, mitte, konvergiert);
            const QK d{x.re - mitte.re, x.im - mitte.im};
            if (!konvergiert || betrag(d) > 2 * radius || (!reell && x.im <= 0)) x = mitte;
            kandidaten.push_back({M, {static_cast<Real>(x.re), static_cast<Real>(x.im), v}});
        }

        // Every choice of disjoint candidates, the fewest distinct roots first: a cluster of
        // roots that rounding scattered only passes as a whole, and another cluster left
        // scattered beside it can spoil the test, so the candidates are tried together.
        auto zusammenstellen = [&](std::uint32_t wahl, bool verfeinern = true) {
            std::uint32_t belegt = 0;
            std::vector<Gruppe> gruppen;
            for (std::size_t k = 0; k < kandidaten.size(); ++k)
                if (wahl & (1u << k)) {
                    belegt |= kandidaten[k].maske;
                    gruppen.push_back(kandidaten[k].g);
                }
            for (std::size_t e = 0; e < einzeln.size(); ++e)
                if ((einzeln_maske[e] & belegt) == 0) gruppen.push_back(einzeln[e]);
            // A multiple root's value from its derivative is fitted to P with the others.
            if (wahl != 0 && verfeinern) gruppen_verfeinern(W, n, gruppen);
            int verschiedene = 0; // a pair is two distinct roots, a real double root one
            for (const Gruppe& g : gruppen) verschiedene += g.im != 0 ? 2 : 1;
            return std::pair{verschiedene, als_liste(kopf, nullen, gruppen)};
        };
        struct Wahl {
            int eintraege;
            std::uint32_t wahl;
        };
        std::vector<Wahl> wahlen;
        const std::uint32_t ende = 1u << kandidaten.size();
        for (std::uint32_t wahl = 0; wahl < ende; ++wahl) {
            std::uint32_t belegt = 0;
            bool disjunkt = true;
            for (std::size_t k = 0; k < kandidaten.size() && disjunkt; ++k)
                if (wahl & (1u << k)) {
                    disjunkt = (belegt & kandidaten[k].maske) == 0;
                    belegt |= kandidaten[k].maske;
                }
            if (disjunkt) wahlen.push_back({zusammenstellen(wahl, false).first, wahl});
        }
        std::stable_sort(wahlen.begin(), wahlen.end(),
                         [](const Wahl& a, const Wahl& b) { return a.eintraege < b.eintraege; });
        Nullstellen ergebnis = zusammenstellen(0).second;
        Real bester = rueckwaertsfehler(koeff, ergebnis);
        int beste_eintraege = zusammenstellen(0).first;
        bool bestanden = false;
        for (const Wahl& w : wahlen) {
            if (bestanden && w.eintraege > beste_eintraege) break;
            std::uint32_t belegt = 0;
            for (std::size_t k = 0; k < kandidaten.size(); ++k)
                if (w.wahl & (1u << k)) belegt |= kandidaten[k].maske;
            if ((belegt & offen) != offen) continue;
            const Nullstellen liste = zusammenstellen(w.wahl).second;
            const Real f = rueckwaertsfehler(koeff, liste);
            const bool passt = f <= rueckwaertsfehler_grenze;
            if ((passt && !bestanden) || (passt == bestanden && f < bester)) {
                ergebnis = liste;
                bester = f;
                beste_eintraege = w.eintraege;
                bestanden = passt;
            }
        }
        if (!bestanden) ergebnis.fehler = Nullstellenfehler::konvergiert_nicht;
        return {ergebnis, bestanden};
    };
    if (unpoliert == 0) return fertig(gruppieren(0).first);
    // Roots that the extended precision cannot resolve may all lie in a cluster that is one
    // multiple root; then their own values do not matter.
    if (auto [liste, bestanden] = gruppieren(unpoliert); bestanden) return fertig(liste);
    // Otherwise (a cluster of distinct roots that the extended precision cannot resolve) all
    // roots iterate together in 113 bits and are paired anew.
    {
        for (int i = 0; i < n; ++i) {
            const auto ui = static_cast<std::size_t>(i);
            w[ui] = {z0[ui].re, z0[ui].im};
        }
        aberth(P, n, w, aberth_schritte_quad, 1E-32L, rundung_quad);
        for (const QK& z : w)
            if (!std::isfinite(static_cast<Real>(z.re)) || !std::isfinite(static_cast<Real>(z.im)))
                return gescheitert;
        partner = paaren(w);
        for (int i = 0; i < n; ++i) {
            const auto ui = static_cast<std::size_t>(i);
            const int j = partner[ui];
            if (j == i) w[ui].im = 0;
            if (j <= i) continue;
            if (w[ui].im < 0) w[ui] = {w[ui].re, -w[ui].im};
            w[static_cast<std::size_t>(j)] = {w[ui].re, -w[ui].im};
        }
    }
    return fertig(gruppieren(0).first);
}

} // namespace taktomat
