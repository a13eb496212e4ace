#pragma once
// The response of a data set's system to an input sequence, as taktomat-export antwort writes
// it and checks it.

#include "export_befehle.h"
#include "model/eingangsfolge.h"
#include "model/zustand.h"

#include <iosfwd>

namespace taktomat {

struct Antwortwerte {
    Eingangswerte x{};
    Ergebnisreihe y{};
};

// x(k) of the export's input and y(k) of the computed state's system, k = 0 … 120.
Antwortwerte antwort_werte(const Exportart& art, const Zustand& z);

// CSV "k,x,y", rows k = 0 … 120, the numbers as every CSV command writes them.
void antwort_schreiben(std::ostream& aus, const Zustand& z, const Umformungsfehler& suche,
                       const Exportart& art);

} // namespace taktomat
