#pragma once
// Jacobi elliptic functions and elliptic integrals of the first kind in the precision of
// Real, as the elliptic (Cauer) design needs them. Every routine takes the parameter m = k²
// together with its complement m1 = 1 - m, so that a parameter close to 1 loses no digits.

#include "model/zustand.h"

namespace taktomat {

// The complete integral K(m) = pi / (2 AGM(1, sqrt(m1))).
Real ellip_k(Real m1);

// The incomplete integral F(phi | m) for 0 <= phi <= pi/2, by Carlson's symmetric form
// R_F(cos² phi, 1 - m sin² phi, 1) and its duplication.
Real ellip_f(Real phi, Real m);

struct Jacobi {
    Real sn = 0, cn = 1, dn = 1;
};

// sn, cn, dn of a real u by the descending AGM (Landen) sequence and its way back.
Jacobi ellip_j(Real u, Real m, Real m1);

// The degree equation: the parameter m with K'(m)/K(m) = K'(g)/(n K(g)) for the given
// parameter g (and its complement), from the nome and the theta series. Below 1/2 m comes
// from its own nome q = q_g^(1/n), above from the complement's, so that m and its
// complement both keep their digits.
struct Parameter {
    Real m = 0, m1 = 1;
};
Parameter ellip_grad(int n, Real g, Real g_komplement);

} // namespace taktomat
