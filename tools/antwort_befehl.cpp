/*
 * Passes the sampled input with the state's b and a to antwort_berechnen and prints both series as
 * CSV rows; an absent input is replaced by a default-constructed Eingangsfolge.
 */
#include "antwort_befehl.h"

#include "analysis/zeitverhalten.h"
#include "ausgabetext.h"

#include <ostream>

namespace taktomat {

Antwortwerte antwort_werte(const Exportart& art, const Zustand& z) {
    Antwortwerte w;
    w.x = eingang_werte(art.eingang.value_or(Eingangsfolge{}));
    antwort_berechnen(z.b, z.a, w.x, w.y);
    return w;
}

void antwort_schreiben(std::ostream& aus, const Zustand& z, const Umformungsfehler&,
                       const Exportart& art) {
    const Antwortwerte w = antwort_werte(art, z);
    aus << "k,x,y\n";
    for (int k = 0; k <= n_eingang; ++k)
        aus << k << ',' << csv_zahl(w.x[k]) << ',' << csv_zahl(w.y[k]) << '\n';
}

} // namespace taktomat
