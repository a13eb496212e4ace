#pragma once
// The worked-solution view: the coefficient column stays on the left; the steps from G(z) in
// product form to the closed form of g(k) or h(k) are typeset into the area beside it, the
// check table and the stability verdict in a column on the right. It draws the solution it
// is given and computes nothing.

#include "formel/formel.h"
#include "graphics/leinwand.h"

namespace taktomat {

// The view without the coefficient column, which the view switch draws first: the heading
// line of the data set from z, then the document d (one of loesung_berechnen's two).
void loesung_zeichnen(Leinwand& l, const Zustand& z, const Loesungsdokument& d);

// Where the typeset text goes: the main column, and the right column from the check on.
inline constexpr int loesung_links = 192;
inline constexpr int loesung_rechts = 766;
inline constexpr int loesung_ende = 1012;
inline constexpr int loesung_oben = 46;
inline constexpr int loesung_unten = 615;

} // namespace taktomat
