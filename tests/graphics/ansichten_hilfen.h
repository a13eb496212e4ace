#pragma once
// Every view of a few data sets as drawings for any canvas: the overview, both value tables,
// the pseudo-3D image in both modes and the worked solution, in either colour scheme.

#include "analysis/ergebnisse.h"
#include "analysis/umformung.h"
#include "dokument/dokument.h"
#include "gemeinsam/systeme.h"
#include "graphics/bildausgabe.h"
#include "loesung/loesung.h"

#include <cstdint>
#include <memory>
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

// Every view the tool names, each drawn by the document's own view switch.
inline std::vector<Ansicht> ansichten(const Zustand& z) {
    const auto loesung = std::make_shared<const Loesung>(loesung_berechnen(z));
    std::vector<Ansicht> aus;
    for (const Ansichtsname& a : ansichtsnamen) {
        if (a.name == nullptr) continue;
        aus.push_back({a.name, [z, a = a.ansicht, loesung](Leinwand& l) {
                           ansicht_zeichnen(l, z, a, &loesung->impuls);
                       }});
    }
    return aus;
}

} // namespace taktomat::test
