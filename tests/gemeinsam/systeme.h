#pragma once
// Test systems as the program has them after a difference-equation entry: b and a, G(z) from
// them, the product form by the root search; system_aus adds every result of the
// computation step.

#include "analysis/ergebnisse.h"
#include "analysis/umformung.h"
#include "model/zustand.h"

namespace taktomat {

inline Zustand datensatz_aus(const Koeffizienten& b, const Koeffizienten& a) {
    Zustand z;
    datensatz_ruecksetzen(z);
    z.b = b;
    z.a = a;
    koeffizienten_umkehren(z.b, z.a, z.c, z.d);
    summe_nach_produkt(z);
    return z;
}

inline Zustand system_aus(const Koeffizienten& b, const Koeffizienten& a, Real fmax_fs = 2.0L) {
    Zustand z = datensatz_aus(b, a);
    z.fmax_fs = fmax_fs;
    ergebnisse_berechnen(z);
    return z;
}

// The resonant example the documents show (docs/TAKTOMAT01.DAT): a pole pair at
// 0.65 ± j0.61 and a zero pair on the unit circle, in either colour scheme, with every result.
inline Zustand resonanz_beispiel(bool hell = true) {
    Zustand z = datensatz_aus({0.2L, 0, 0.2L}, {1, -1.3L, 0.8L});
    farbschema_setzen(z, hell);
    ergebnisse_berechnen(z);
    return z;
}

} // namespace taktomat
