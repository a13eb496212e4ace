#pragma once
// The check that a root list is right, and the search for the polynomials where the
// one-root-at-a-time Newton search is not: all roots at once by the Aberth-Ehrlich iteration,
// polished in 113-bit arithmetic, with multiplicities taken from the backward error.

#include "analysis/nullstellen.h"

namespace taktomat {

// The largest backward error of the list, in units of the extended precision's rounding:
// the coefficients of leitkoeff·Π(z − r) (a conjugate pair as its quadratic factor, as the
// product form holds it) against koeff, each relative to the same coefficient of
// |leitkoeff|·Π(z + |r|), the rounding that any set of roots of that size carries. The
// product is formed in 113-bit arithmetic, so its own rounding does not count.
Real rueckwaertsfehler(const Koeffizienten& koeff, const Nullstellen& liste);

// Whether the list reproduces the polynomial within its rounding: rueckwaertsfehler at most
// this many units.
inline constexpr Real rueckwaertsfehler_grenze = 1024;

// rueckwaertsfehler(koeff, liste) <= rueckwaertsfehler_grenze, mostly without the 113 bits.
bool innerhalb_rundung(const Koeffizienten& koeff, const Nullstellen& liste);

// All roots of koeff at once. Roots at the origin are split off exactly; the others come from
// the Aberth-Ehrlich iteration, are polished by Newton's method in 113-bit arithmetic and
// grouped: a cluster becomes one multiple root when the product form with that multiple root
// still passes the backward-error test. Conjugate pairs are exactly conjugate, the entries of
// a multiple root exactly equal. `fehler` is `konvergiert_nicht` when no grouping passes.
Nullstellen simultansuche(const Koeffizienten& koeff);

} // namespace taktomat
