/*
 * Gauss-Newton fit that moves the values of the distinct roots while their multiplicities stay
 * fixed. Each step multiplies the group factors out to a trial polynomial, compares its
 * coefficients with W in weighted form, and gets the parameter changes from normal equations
 * solved by elimination. The work runs on 113-bit copies of the values, and the caller's groups
 * are written only at the very end, so every early return leaves them as they came.
 */
#include "analysis/wurzelverfeinerung.h"

#include "analysis/quadkomplex.h"

#include <array>
#include <cmath>
#include <cstddef>

namespace taktomat {

using namespace quad;

namespace {

constexpr int schritte_max = 4;
constexpr int unbekannte_max = 6;

// p·q into r; degrees dp + dq ≤ 6.
QPolynom mal(const QPolynom& p, int dp, const QPolynom& q, int dq) {
    QPolynom r{};
    for (int i = 0; i <= dp; ++i)
        for (int j = 0; j <= dq; ++j) r[i + j] = r[i + j] + p[i] * q[j];
    return r;
}

// Repeated multiplication, with d carrying the degree of the result: {-2, 1} with k = 2 becomes
// {4, -4, 1} and d = 2. For k = 0 it gives the constant 1 with d = 0, which the derivative of a
// simple root relies on.
QPolynom potenz(const QPolynom& p, int dp, int k, int& d) {
    QPolynom r{};
    r[0] = 1;
    d = 0;
    for (int i = 0; i < k; ++i) {
        r = mal(r, d, p, dp);
        d += dp;
    }
    return r;
}

// A x = b by elimination with partial pivoting; false when the system is singular.
bool loesen(std::array<std::array<Quad, unbekannte_max>, unbekannte_max>& A,
            std::array<Quad, unbekannte_max>& b, int m) {
    // Both A and b are overwritten; on success b holds the solution.
    for (int s = 0; s < m; ++s) {
        int p = s;
        for (int i = s + 1; i < m; ++i)
            if (q_abs(A[static_cast<std::size_t>(i)][static_cast<std::size_t>(s)]) >
                q_abs(A[static_cast<std::size_t>(p)][static_cast<std::size_t>(s)]))
                p = i;
        // Only an exactly zero pivot column counts as singular; a nearly dependent system is still
        // solved.
        if (A[static_cast<std::size_t>(p)][static_cast<std::size_t>(s)] == 0) return false;
        std::swap(A[static_cast<std::size_t>(p)], A[static_cast<std::size_t>(s)]);
        std::swap(b[static_cast<std::size_t>(p)], b[static_cast<std::size_t>(s)]);
        const auto us = static_cast<std::size_t>(s);
        for (int i = s + 1; i < m; ++i) {
            const auto ui = static_cast<std::size_t>(i);
            const Quad f = A[ui][us] / A[us][us];
            for (int j = s; j < m; ++j)
                A[ui][static_cast<std::size_t>(j)] -= f * A[us][static_cast<std::size_t>(j)];
            b[ui] -= f * b[us];
        }
    }
    // Back substitution from the last row up: the entries of b above index s already hold solved
    // unknowns.
    for (int s = m - 1; s >= 0; --s) {
        const auto us = static_cast<std::size_t>(s);
        Quad x = b[us];
        for (int j = s + 1; j < m; ++j)
            x -= A[us][static_cast<std::size_t>(j)] * b[static_cast<std::size_t>(j)];
        b[us] = x / A[us][us];
    }
    return true;
}

} // namespace

void gruppen_verfeinern(const Koeffizienten& W, int n, std::vector<Wurzelgruppe>& gruppen) {
    const std::size_t G = gruppen.size();
    std::vector<Quad> a(G), b(G);
    int unbekannte = 0;
    for (std::size_t g = 0; g < G; ++g) {
        a[g] = gruppen[g].re;
        b[g] = gruppen[g].im;
        unbekannte += gruppen[g].im != 0 ? 2 : 1;
    }
    // The Jacobian has room for six columns, and with more unknowns than the n coefficient rows
    // the normal matrix would be singular.
    if (unbekannte > unbekannte_max || unbekannte > n) return;

    // The weights: 1 / (|lc|·Π(z + |r|)^v)_j, the rounding that roots of these sizes carry.
    QPolynom e{};
    e[0] = std::fabs(W[n]);
    int de = 0;
    for (const Wurzelgruppe& g : gruppen) {
        const Quad r = std::sqrt(g.re * g.re + g.im * g.im);
        // A pair enters twice per multiplicity, once for each conjugate. With leading coefficient
        // 2 and the roots 1 and -3 the product is 2·(z + 1)·(z + 3), so e = {6, 8, 2}.
        const QPolynom f{r, 1};
        for (int k = 0; k < (g.im != 0 ? 2 : 1) * g.v; ++k) {
            e = mal(e, de, f, 1);
            ++de;
        }
    }
    // The multiplicities must add up to the full degree, otherwise the coefficients of the product
    // and of W do not correspond.
    if (de != n) return;
    // These values become divisors below; a root at the origin, for example, makes e[0] zero.
    for (int j = 0; j < n; ++j)
        if (e[static_cast<std::size_t>(j)] == 0) return;

    const Quad lc = W[n];
    for (int schritt = 0; schritt < schritte_max; ++schritt) {
        // Each group's factor and its derivatives by its parameters.
        std::vector<QPolynom> basis(G), faktor(G);
        std::vector<int> db(G), df(G);
        for (std::size_t g = 0; g < G; ++g) {
            if (gruppen[g].im != 0) {
                basis[g] = {a[g] * a[g] + b[g] * b[g], -2 * a[g], 1};
                db[g] = 2;
            } else {
                basis[g] = {-a[g], 1};
                db[g] = 1;
            }
            faktor[g] = potenz(basis[g], db[g], gruppen[g].v, df[g]);
        }
        QPolynom F{};
        F[0] = lc;
        int dF = 0;
        for (std::size_t g = 0; g < G; ++g) {
            F = mal(F, dF, faktor[g], df[g]);
            dF += df[g];
        }
        // Columns of the Jacobian, rows j = 0 … n-1 (the leading coefficient is lc exactly).
        std::array<QPolynom, unbekannte_max> J{};
        int spalte = 0;
        for (std::size_t g = 0; g < G; ++g) {
            QPolynom rest{};
            // By the chain rule, the derivative of f^v is v·f^(v-1) times the derivative of f. The
            // factor v, the other groups and f^(v-1) are gathered here, since both columns of a
            // pair share them.
            rest[0] = lc * gruppen[g].v;
            int dr = 0;
            for (std::size_t h = 0; h < G; ++h) {
                if (h == g) continue;
                rest = mal(rest, dr, faktor[h], df[h]);
                dr += df[h];
            }
            int dp = 0;
            const QPolynom p = potenz(basis[g], db[g], gruppen[g].v - 1, dp);
            rest = mal(rest, dr, p, dp);
            dr += dp;
            if (gruppen[g].im != 0) {
                // The pair's factor z² - 2az + a² + b² has the derivative 2a - 2z by a and 2b by
                // b.
                J[static_cast<std::size_t>(spalte++)] = mal(rest, dr, QPolynom{2 * a[g], -2}, 1);
                J[static_cast<std::size_t>(spalte++)] = mal(rest, dr, QPolynom{2 * b[g]}, 0);
            } else {
                J[static_cast<std::size_t>(spalte++)] = mal(rest, dr, QPolynom{-1}, 0);
            }
        }
        // The weighted normal equations.
        std::array<std::array<Quad, unbekannte_max>, unbekannte_max> A{};
        std::array<Quad, unbekannte_max> rechts{};
        // Each row divided by its weight's root: no square of a tiny weight underflows.
        for (int j = 0; j < n; ++j) {
            const auto uj = static_cast<std::size_t>(j);
            const Quad r = (F[uj] - W[uj]) / e[uj];
            std::array<Quad, unbekannte_max> t{};
            for (int k = 0; k < unbekannte; ++k)
                t[static_cast<std::size_t>(k)] = J[static_cast<std::size_t>(k)][uj] / e[uj];
            for (int k = 0; k < unbekannte; ++k) {
                const auto uk = static_cast<std::size_t>(k);
                // The minus sign makes the solution the change to add to the values, not to
                // subtract.
                rechts[uk] -= t[uk] * r;
                for (int l = 0; l < unbekannte; ++l)
                    A[uk][static_cast<std::size_t>(l)] += t[uk] * t[static_cast<std::size_t>(l)];
            }
        }
        if (!loesen(A, rechts, unbekannte)) return;
        Quad groesste = 0;
        // The solution is read back in the order in which the columns were filled: one entry for a
        // real root, two for a pair.
        spalte = 0;
        for (std::size_t g = 0; g < G; ++g) {
            const Quad da = rechts[static_cast<std::size_t>(spalte++)];
            const Quad dbb = gruppen[g].im != 0 ? rechts[static_cast<std::size_t>(spalte++)] : 0;
            // This gives up the whole fit, including the steps already taken for other groups,
            // because a and b are only local copies.
            if (gruppen[g].im != 0 && b[g] + dbb <= 0) return;
            a[g] += da;
            b[g] += dbb;
            // The 1 in the divisor keeps the measure finite for roots near zero: a change of 2E-32
            // at a = 3 counts as 0.5E-32 and ends the loop.
            const Quad s = (q_abs(da) + q_abs(dbb)) / (1 + q_abs(a[g]) + q_abs(b[g]));
            if (s > groesste) groesste = s;
        }
        if (groesste <= static_cast<Quad>(1E-32L)) break;
    }
    // Reached after the last permitted step too, even if the changes had not yet become that
    // small.
    for (std::size_t g = 0; g < G; ++g) {
        gruppen[g].re = static_cast<Real>(a[g]);
        if (gruppen[g].im != 0) gruppen[g].im = static_cast<Real>(b[g]);
    }
}

} // namespace taktomat
