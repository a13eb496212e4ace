/*
 * Computes the state's expansion once and builds both worked documents from it.
 */
#include "loesung/loesung.h"

#include "loesung/bauen.h"

namespace taktomat {

Loesung loesung_berechnen(const Zustand& z) {
    Loesung l;
    l.entwicklung = entwicklung_berechnen(z);
    // Both calls read l.entwicklung, so it must be filled first.
    l.impuls = loesungsdokument_bauen(z, l.entwicklung, false);
    l.sprung = loesungsdokument_bauen(z, l.entwicklung, true);
    return l;
}

} // namespace taktomat
