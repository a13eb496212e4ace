#pragma once
// The charts of the magnitude (linear or in dB) and the phase of the frequency response.

#include "graphics/leinwand.h"

namespace taktomat {

// In dB mode it raises the entries of fg_db that lie more than -db_min below their maximum
// to that limit and stores them back, so the value table shows what the chart shows.
void betrag_zeichnen(Leinwand& l, Zustand& z);
void phase_zeichnen(Leinwand& l, const Zustand& z);

} // namespace taktomat
