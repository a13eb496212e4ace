/*
 * Paints the whole overview by running the drawing routines one after another on the same canvas;
 * clearing comes first because it would wipe anything drawn earlier.
 */
#include "graphics/uebersicht.h"

#include "graphics/frequenzdiagramme.h"
#include "graphics/koeffizienten.h"
#include "graphics/pn_plan.h"
#include "graphics/zeitdiagramme.h"

namespace taktomat {

void uebersicht_rendern(Leinwand& l, const Zustand& z) {
    zeichenflaeche_loeschen(l, z);
    koeffizienten_zeichnen(l, z);
    pn_plan_zeichnen(l, z);
    produktform_zeichnen(l, z);
    eia_zeichnen(l, z);
    esa_zeichnen(l, z);
    betrag_zeichnen(l, z);
    phase_zeichnen(l, z);
}

} // namespace taktomat
