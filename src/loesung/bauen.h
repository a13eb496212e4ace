#pragma once
// Builds the worked solution's document (loesung/dokument.h) from the expansion: the German
// sentences, the formulas as trees and the check table, for g(k) or for h(k).

#include "analysis/partialbruch.h"
#include "loesung/dokument.h"

#include <string>

namespace taktomat {

// The solution for g(k) (sprung = false) or h(k). The check table compares the closed form
// with the state's g or h, the responses of the difference equation.
Loesungsdokument loesungsdokument_bauen(const Zustand& z, const Entwicklung& e, bool sprung);

// The sentence that says why there is no expansion ("" for keiner).
std::string fehlermeldung(Partialbruchfehler f);

// The warning above a closed form that does not reproduce the recursion; folge is "g(k)" or
// "h(k)". Where the verdict names a cancelled pole outside the unit circle, the recursion is
// what departs, and the warning says so.
std::string probe_warnung(const Formelprobe& p, const char* folge, const Stabilitaetsurteil& u);

// An angle in degrees as a fraction of π when it is one with a denominator up to 24 (to
// 1E-9 degrees): "π/4", "−2π/3", "π"; empty otherwise.
std::string pi_bruch(Real grad);

} // namespace taktomat
