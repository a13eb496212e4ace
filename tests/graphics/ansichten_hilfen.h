#pragma once
// Every view of a few data sets as drawings for any canvas: the overview, both value tables,
// the pseudo-3D image in both modes and the worked solution, in either colour scheme.

#include "analysis/ergebnisse.h"
#include "analysis/umformung.h"
#include "gemeinsam/systeme.h"
#include "graphics/bildausgabe.h"
#include "graphics/koeffizienten.h"
#include "graphics/loesung_zeichnen.h"
#include "graphics/uebersicht.h"
#include "graphics/wertetabellen.h"
#include "loesung/loesung.h"
#include "pseudo3d/bild3d.h"

#include <cstdint>
#include <string>
#include <vector>

namespace taktomat::test {

// A resonance with a zero pair on the unit circle, the example the documents show.
inline Zustand resonanz(bool hell) {
    return resonanz_beispiel(hell);
}

// Degree 6 over degree 6, poles close to the unit circle, the magnitude in dB: tall peaks
// in the 3D image, steep curves and a full product form.
inline Zustand sechs_pole(bool hell) {
    Zustand z;
    datensatz_ruecksetzen(z);
    farbschema_setzen(z, hell);
    z.fg_linear = false;
    z.Qz = 0.5L;
    z.Qn = 2;
    const auto pol = [&](int n, Real re, Real im, int v) {
        z.zp_re[n] = re;
        z.zp_im[n] = im;
        z.vp[n] = static_cast<std::uint8_t>(v);
    };
    const auto nullstelle = [&](int n, Real re, Real im) {
        z.zo_re[n] = re;
        z.zo_im[n] = im;
        z.vo[n] = 1;
    };
    pol(1, 0.8L, 0.45L, 1);
    pol(2, -0.3L, -0.7L, 1);
    pol(4, 0.5L, 0, 2);
    nullstelle(1, -1, 0);
    nullstelle(2, 0.2L, 1.1L);
    nullstelle(5, -0.6L, 0.5L);
    nullstelle(6, 1.5L, 0);
    z.Nz = 6;
    z.Nn = 6;
    produkt_nach_summe(z);
    koeffizienten_umkehren(z.c, z.d, z.b, z.a);
    ergebnisse_berechnen(z);
    return z;
}

struct Ansicht {
    std::string name;
    Zeichnung zeichnen;
};

// The views of one state as the view switch draws them.
inline std::vector<Ansicht> ansichten(const Zustand& z) {
    auto mit_spalte = [z](void (*tabelle)(Leinwand&, const Zustand&)) {
        return [z, tabelle](Leinwand& l) {
            zeichenflaeche_loeschen(l, z);
            koeffizienten_zeichnen(l, z);
            tabelle(l, z);
        };
    };
    auto bild_3d = [z](bool sichtbar) {
        return [z, sichtbar](Leinwand& l) {
            Zustand s = z;
            s.nur_sichtbare = sichtbar;
            bild_3d_zeichnen(l, s);
        };
    };
    return {
        {"uebersicht", [z](Leinwand& l) { uebersicht_rendern(l, z); }},
        {"zeittabelle", mit_spalte(zeittabelle_zeichnen)},
        {"frequenztabelle", mit_spalte(frequenztabelle_zeichnen)},
        {"3d", bild_3d(false)},
        {"3d-sichtbar", bild_3d(true)},
        {"loesung",
         [z](Leinwand& l) {
             zeichenflaeche_loeschen(l, z);
             koeffizienten_zeichnen(l, z);
             loesung_zeichnen(l, z, loesung_berechnen(z).impuls);
         }},
    };
}

} // namespace taktomat::test
