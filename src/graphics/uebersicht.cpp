#include "graphics/uebersicht.h"

#include "analysis/frequenzgang.h"
#include "analysis/umformung.h"
#include "analysis/zeitverhalten.h"
#include "graphics/frequenzdiagramme.h"
#include "graphics/koeffizienten.h"
#include "graphics/pn_plan.h"
#include "graphics/zeitdiagramme.h"

namespace taktomat {

void uebersicht_rendern(Leinwand& l, Zustand& z, const std::function<void()>& nach_polarform) {
    zeichenflaeche_loeschen(l, z);
    koeffizienten_zeichnen(l, z);
    // The plan and the product form show the cartesian form, before the polar one is derived.
    pn_plan_zeichnen(l, z);
    produktform_zeichnen(l, z);
    z.zo_betr = z.zp_betr = z.zo_wink = z.zp_wink = Wurzeln{};
    kartesisch_nach_polar(z);
    if (nach_polarform) nach_polarform();
    zeitverhalten_berechnen(z);
    eia_zeichnen(l, z);
    esa_zeichnen(l, z);
    frequenzgang_berechnen(z);
    betrag_zeichnen(l, z);
    phase_zeichnen(l, z);
}

void farbschema_setzen(Zustand& z, bool hell) {
    z.hintergrund_hell = hell;
    z.farbe_vordergrund = hell ? 0x000000 : 0xFFFFFF;
    z.farbe_hintergrund = hell ? farbe_hintergrund_hell : farbe_hintergrund_dunkel;
}

} // namespace taktomat
