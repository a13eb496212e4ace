#pragma once
// The overview as one picture: clears the drawing area, draws the coefficient column, the
// pole-zero plan and the product form from the current forms, derives the polar form, then
// computes each result right before the charts that show it. The main window's redraw and
// the batch tool both call exactly this.

#include "graphics/leinwand.h"

#include <functional>

namespace taktomat {

// nach_polarform runs right after the polar form has been derived and before the time
// responses are computed: the main window refills its polar mask there.
void uebersicht_rendern(Leinwand& l, Zustand& z, const std::function<void()>& nach_polarform = {});

// The colours of the light (hell = true) or the dark scheme: window colour, foreground and
// disc fill always change together.
void farbschema_setzen(Zustand& z, bool hell);

} // namespace taktomat
