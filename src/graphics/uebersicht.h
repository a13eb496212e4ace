#pragma once
// The overview as one picture, drawn from the results: clears the drawing area, draws the
// coefficient column, the pole-zero plan and the product form, the impulse and step
// responses and the magnitude and phase of the frequency response. It computes nothing:
// the caller runs ergebnisse_berechnen (analysis/ergebnisse.h) first. The document's view
// drawing (dokument/dokument.h), which the window and the batch tool share, and the
// benchmarks all call exactly this.

#include "graphics/leinwand.h"

namespace taktomat {

void uebersicht_rendern(Leinwand& l, const Zustand& z);

} // namespace taktomat
