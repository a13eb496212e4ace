#pragma once
// The two value tables: g[k] and h[k] for k = 0 .. 99, and the frequency response at every
// eighth of its points. They show the results of the last overview redraw and compute nothing.

#include "graphics/leinwand.h"

#include <string>

namespace taktomat {

void zeittabelle_zeichnen(Leinwand& l, const Zustand& z);
void frequenztabelle_zeichnen(Leinwand& l, const Zustand& z);

// The texts and row positions the tables are made of.
std::string tabellen_kopfzeile(const Zustand& z);
std::string zeittabelle_zeile(const Zustand& z, int r);
std::string frequenztabelle_zeile(const Zustand& z, int r);
// Rows are 11 pixels apart in groups of five, each group 5 pixels below the last.
inline int tabellenzeile_y(int y_basis, int r) {
    return y_basis + 11 * r + 5 * (r / 5 + 1);
}

} // namespace taktomat
