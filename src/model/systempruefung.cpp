/*
 * Finds the lowest or highest index with a nonzero coefficient in each polynomial and passes the
 * pair, with the causality verdict, to one shared rule that picks the fault code.
 */
#include "model/systempruefung.h"

namespace taktomat {

namespace {

int erster_index(const Koeffizienten& k) {
    for (int i = 0; i <= 6; ++i)
        if (k[i] != 0) return i;
    return -1;
}

int letzter_index(const Koeffizienten& k) {
    for (int i = 6; i >= 0; --i)
        if (k[i] != 0) return i;
    return -1;
}

// The zero tests must come first: an all-zero numerator has index -1, which would pass as causal
// in the sum form.
Systempruefung pruefen(int zaehler, int nenner, bool kausal) {
    Systempruefung p{Systemfehler::keiner, zaehler, nenner};
    if (zaehler < 0)
        p.fehler = Systemfehler::zaehler_null;
    else if (nenner < 0)
        p.fehler = Systemfehler::nenner_null;
    else if (!kausal)
        p.fehler = Systemfehler::nicht_kausal;
    return p;
}

} // namespace

Systempruefung differenzengleichung_pruefen(const Koeffizienten& b, const Koeffizienten& a) {
    const int zb = erster_index(b), na = erster_index(a);
    return pruefen(zb, na, zb >= na);
}

Systempruefung summenform_pruefen(const Koeffizienten& c, const Koeffizienten& d) {
    const int gc = letzter_index(c), gd = letzter_index(d);
    return pruefen(gc, gd, kausal(gc, gd));
}

} // namespace taktomat
