#pragma once
// Builds the worked solution's document (formel/formel.h) from the expansion: the German
// sentences, the formulas as trees and the check table, for g(k) or for h(k).

#include "analysis/partialbruch.h"
#include "formel/formel.h"
#include "loesung/urteil.h"

#include <string>

namespace taktomat {

// The solution for g(k) (sprung = false) or h(k). The check table compares the closed form
// with the state's g or h, the responses of the difference equation.
Loesungsdokument loesungsdokument_bauen(const Zustand& z, const Entwicklung& e, bool sprung);

// The sentence that says why there is no expansion ("" for keiner).
std::string fehlermeldung(Partialbruchfehler f);

// An angle in degrees as a fraction of π when it is one with a denominator up to 24 (to
// 1E-9 degrees): "π/4", "−2π/3", "π"; empty otherwise.
std::string pi_bruch(Real grad);

} // namespace taktomat
