#pragma once
// Systems for the pseudo-3D tests, built directly in the product form.

#include "model/zustand.h"

#include <cmath>
#include <limits>

namespace taktomat::test {

inline Zustand identitaet(bool hell = true) {
    Zustand z;
    datensatz_ruecksetzen(z);
    z.hintergrund_hell = hell;
    z.farbe_vordergrund = hell ? 0x000000 : 0xFFFFFF;
    z.farbe_hintergrund = hell ? farbe_hintergrund_hell : farbe_hintergrund_dunkel;
    return z;
}

inline void pol_setzen(Zustand& z, int n, Real re, Real im, int v = 1) {
    z.zp_re[n] = re;
    z.zp_im[n] = im;
    z.vp[n] = static_cast<std::uint8_t>(v);
}

inline void nullstelle_setzen(Zustand& z, int n, Real re, Real im, int v = 1) {
    z.zo_re[n] = re;
    z.zo_im[n] = im;
    z.vo[n] = static_cast<std::uint8_t>(v);
}

// A resonant pole pair close to the unit circle with a zero pair on it: one tall ridge.
inline Zustand resonanz(bool hell = true) {
    Zustand z = identitaet(hell);
    const Real w = 1.0L;
    pol_setzen(z, 1, 0.95L * std::cos(w), 0.95L * std::sin(w));
    nullstelle_setzen(z, 1, std::cos(2.2L), std::sin(2.2L));
    return z;
}

// Six poles and six zeros (degree 6 each), a multiple root and entries in later rows.
inline Zustand sechs_pole_sechs_nullstellen(bool hell = true) {
    Zustand z = identitaet(hell);
    z.Qz = 0.5L;
    z.Qn = 2;
    pol_setzen(z, 1, 0.8L, 0.45L);
    pol_setzen(z, 2, -0.3L, -0.7L);
    pol_setzen(z, 4, 0.5L, 0, 2);
    nullstelle_setzen(z, 1, -1, 0);
    nullstelle_setzen(z, 2, 0.2L, 1.1L);
    nullstelle_setzen(z, 5, -0.6L, 0.5L);
    nullstelle_setzen(z, 6, 1.5L, 0);
    return z;
}

} // namespace taktomat::test
