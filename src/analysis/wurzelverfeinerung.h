#pragma once
// The values of a root list with its multiplicities fixed, fitted to the polynomial: a
// multiple root found as the root of a derivative carries that derivative's rounding, which
// the product form with the root repeated shows many times over.

#include "model/zustand.h"

#include <vector>

namespace taktomat {

// A distinct root of the product form: real (im = 0) or the pair re ± j·im (im > 0).
struct Wurzelgruppe {
    Real re = 0, im = 0;
    int v = 1;
};

// Gauss-Newton steps in 113-bit arithmetic on the values of `gruppen` so that
// W[n]·Π (z − r)^v (pairs as their quadratic factors) comes as close to W (degree n) as it
// can, each coefficient weighed by the rounding that roots of those sizes carry. A pair whose
// imaginary part would vanish keeps the values it had.
void gruppen_verfeinern(const Koeffizienten& W, int n, std::vector<Wurzelgruppe>& gruppen);

} // namespace taktomat
