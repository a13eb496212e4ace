#pragma once
// Conversions between the four forms of the data set.

#include "analysis/nullstellen.h"
#include "model/zustand.h"

namespace taktomat {

// G(1/z) <-> G(z): reverses both coefficient orders over their common length. Called as
// (b, a, c, d) or as (c, d, b, a).
void koeffizienten_umkehren(Koeffizienten zaehler_von, Koeffizienten nenner_von,
                            Koeffizienten& zaehler_nach, Koeffizienten& nenner_nach);

struct Umformungsfehler {
    Nullstellenfehler zaehler = Nullstellenfehler::keiner;
    Nullstellenfehler nenner = Nullstellenfehler::keiner;
};

// c, d -> Nz, Qz, zeros, vo, then Nn, Qn, poles, vp. After a failed search the product form
// holds only the roots that were found; Nz, Qz (Nn, Qn) come from the coefficients anyway.
// The caller shows the failures' texts, numerator first.
Umformungsfehler summe_nach_produkt(Zustand& z);

// Qz, Qn, zeros, poles, multiplicities -> c, d. Nz and Nn are not changed.
void produkt_nach_summe(Zustand& z);
Koeffizienten polynom_produkt(Koeffizienten p, Koeffizienten q);

void polar_nach_kartesisch(Zustand& z);
// Whether magnitude and angle (degrees) give a real root in polar_nach_kartesisch: its
// imaginary part is cleaned to 0 below 1E-6 in magnitude (180, 360, -720 degrees, or a
// magnitude of 0).
bool polar_ist_reell(Real betrag, Real winkel);
void kartesisch_nach_polar(Zustand& z);

} // namespace taktomat
