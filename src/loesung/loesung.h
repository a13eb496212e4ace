#pragma once
// The worked solution's one entry point: everything the view and taktomat-export need, from
// the state after the computation step. The view draws one of the two documents with
// loesung_zeichnen (graphics/loesung_zeichnen.h); the export writes them with the writers of
// loesung/schreiber.h and the expansion's numbers.

#include "analysis/partialbruch.h"
#include "formel/formel.h"

namespace taktomat {

struct Loesung {
    Entwicklung entwicklung;         // the expansions, the closed forms' values, the verdict
    Loesungsdokument impuls, sprung; // the worked solution for g(k) and for h(k)
};

// A pure function of the state: it reads the data set in its forms and the responses g and h
// of the computation step (the check table compares with them) and changes nothing.
Loesung loesung_berechnen(const Zustand& z);

} // namespace taktomat
