#pragma once
// The worked solution's sentences on stability: the system's verdict, how g(k) and h(k)
// behave, what cancelled poles change, and the warning above a closed form that misses the
// recursion.

#include "analysis/partialbruch.h"

#include <string>
#include <vector>

namespace taktomat {

// The sentences of the stability section, one a paragraph: the system's verdict from the
// product form's poles, g(k)'s and h(k)'s behaviour, and between them, where cancelled poles
// make g(k) behave better than the system is, the sentence that says so.
std::vector<std::string> stabilitaetssaetze(const Stabilitaetsurteil& u);

// The warning above a closed form that does not reproduce the recursion; folge is "g(k)" or
// "h(k)". Where the verdict names a cancelled pole outside the unit circle, the recursion is
// what departs, and the warning says so.
std::string probe_warnung(const Formelprobe& p, const char* folge, const Stabilitaetsurteil& u);

} // namespace taktomat
