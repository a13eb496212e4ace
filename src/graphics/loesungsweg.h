#pragma once
// The worked-solution view: the coefficient column stays on the left; the steps from G(z) in
// product form to the closed form of g(k) or h(k) are typeset into the area beside it, the
// check table and the stability verdict in a column on the right. It draws the solution it
// is given and computes nothing.

#include "graphics/leinwand.h"
#include "model/loesungsdokument.h"

namespace taktomat {

// The view without the coefficient column, which the view switch draws first.
void loesungsweg_zeichnen(Leinwand& l, const Zustand& z, const Loesungstext& t);

// Where the typeset text goes: the main column, and the right column from the check on.
inline constexpr int loesung_links = 192;
inline constexpr int loesung_rechts = 766;
inline constexpr int loesung_ende = 1012;
inline constexpr int loesung_oben = 46;
inline constexpr int loesung_unten = 615;

} // namespace taktomat
