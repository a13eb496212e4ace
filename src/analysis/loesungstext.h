#pragma once
// Builds the worked solution (model/loesungsdokument.h) from the partial fraction expansion,
// and writes it as plain text (UTF-8), as Markdown or as a LaTeX fragment.

#include "analysis/partialbruch.h"
#include "model/loesungsdokument.h"

#include <array>
#include <string>
#include <vector>

namespace taktomat {

// The solution for g(k) (sprung = false) or h(k). g_rekursion, h_rekursion: the responses of
// the difference equation the check table compares with (the state's g and h).
Loesungstext loesungstext_bauen(const Zustand& z, const Loesungsweg& l, bool sprung);

std::string als_text(const Loesungstext& t);
std::string als_markdown(const Loesungstext& t);
std::string als_latex(const Loesungstext& t);

// The sentence that says why there is no expansion ("" for keiner).
std::string fehlermeldung(Partialbruchfehler f);

// The warning above a closed form that does not reproduce the recursion; folge is "g(k)" or
// "h(k)".
std::string probe_warnung(const Formelprobe& p, const char* folge);

// An angle in degrees as a fraction of π when it is one with a denominator up to 24 (to
// 1E-9 degrees): "π/4", "−2π/3", "π"; empty otherwise.
std::string pi_bruch(Real grad);

} // namespace taktomat
