/*
 * Brings the polar form of the roots, the time responses and the frequency response up to date,
 * recomputing just those whose inputs have changed. The record z.stand holds copies of the values
 * each result was last computed from; ergebnisse_berechnen compares them with the current state,
 * recomputes on a difference and then stores new copies. Code that edits coefficients or roots
 * therefore need not report it.
 */
#include "analysis/ergebnisse.h"

#include "analysis/frequenzgang.h"
#include "analysis/umformung.h"
#include "analysis/zeitverhalten.h"
#include "model/diagrammlage.h"

#include <cmath>

namespace taktomat {

namespace {

// Bit for bit: -0 differs from +0 (it can change the sign of a result), and a NaN never
// equals anything, so an input holding one is always recomputed.
bool gleich(Real x, Real y) {
    return x == y && std::signbit(x) == std::signbit(y);
}

template <std::size_t N>
bool gleich(const std::array<Real, N>& x, const std::array<Real, N>& y) {
    for (std::size_t i = 0; i < N; ++i)
        if (!gleich(x[i], y[i])) return false;
    return true;
}

bool polarform_aktuell(const Zustand& z) {
    const Berechnungsstand& s = z.stand;
    // The polar values are compared as well as the Cartesian ones, so overwriting a magnitude or
    // angle alone also triggers the conversion.
    return s.polarform && gleich(s.zo_re, z.zo_re) && gleich(s.zo_im, z.zo_im) &&
           gleich(s.zp_re, z.zp_re) && gleich(s.zp_im, z.zp_im) && gleich(s.zo_betr, z.zo_betr) &&
           gleich(s.zo_wink, z.zo_wink) && gleich(s.zp_betr, z.zp_betr) &&
           gleich(s.zp_wink, z.zp_wink);
}

bool zeitverhalten_aktuell(const Zustand& z) {
    const Berechnungsstand& s = z.stand;
    return s.zeitverhalten && gleich(s.b, z.b) && gleich(s.a, z.a);
}

bool frequenzgang_aktuell(const Zustand& z) {
    const Berechnungsstand& s = z.stand;
    return s.frequenzgang && gleich(s.c, z.c) && gleich(s.d, z.d) && s.Nz == z.Nz && s.Nn == z.Nn &&
           gleich(s.fmax_fs, z.fmax_fs);
}

// The angle of a root at 0 is not written by the conversion: clearing first makes it 0.
void polarform_berechnen(Zustand& z) {
    z.zo_betr = z.zp_betr = z.zo_wink = z.zp_wink = Wurzeln{};
    kartesisch_nach_polar(z);
    Berechnungsstand& s = z.stand;
    s.polarform = true;
    s.zo_re = z.zo_re;
    s.zo_im = z.zo_im;
    s.zp_re = z.zp_re;
    s.zp_im = z.zp_im;
    s.zo_betr = z.zo_betr;
    s.zo_wink = z.zo_wink;
    s.zp_betr = z.zp_betr;
    s.zp_wink = z.zp_wink;
}

void zeitverhalten_neu(Zustand& z) {
    zeitverhalten_berechnen(z);
    z.stand.zeitverhalten = true;
    z.stand.b = z.b;
    z.stand.a = z.a;
}

void frequenzgang_neu(Zustand& z) {
    frequenzgang_berechnen(z);
    // Must follow the computation, since it limits the fresh curve; fg_db itself keeps the
    // unlimited values.
    z.fg_db_begrenzt = db_begrenzen(z.fg_db, z.fg_art);
    Berechnungsstand& s = z.stand;
    s.frequenzgang = true;
    s.c = z.c;
    s.d = z.d;
    s.Nz = z.Nz;
    s.Nn = z.Nn;
    s.fmax_fs = z.fmax_fs;
}

} // namespace

Neuberechnet ergebnisse_berechnen(Zustand& z) {
    Neuberechnet neu;
    if (!polarform_aktuell(z)) {
        polarform_berechnen(z);
        neu.polarform = true;
    }
    if (!zeitverhalten_aktuell(z)) {
        zeitverhalten_neu(z);
        neu.zeitverhalten = true;
    }
    if (!frequenzgang_aktuell(z)) {
        frequenzgang_neu(z);
        neu.frequenzgang = true;
    }
    return neu;
}

void ergebnisse_verwerfen(Zustand& z) {
    // Drops just the record; the old results stay in z until the next ergebnisse_berechnen.
    z.stand = Berechnungsstand{};
}

Ergebnisreihe db_begrenzen(const Ergebnisreihe& fg_db, const Punktarten& art) {
    Ergebnisreihe r = fg_db;
    const Real dmax = groesster_auf_der_kurve(art, fg_db);
    // Without a finite maximum there is no reference for the floor, so the curve is returned
    // unchanged.
    if (!std::isfinite(dmax)) return r;
    for (int i = 0; i <= n_freq; ++i) {
        Real& v = r[static_cast<std::size_t>(i)];
        // The floor is relative to the maximum: if db_min were -100 and dmax 3, a point at -120
        // would rise to -97. Points off the curve keep their value.
        if (auf_der_kurve(art, i) && v - dmax < db_min) v = dmax + db_min;
    }
    return r;
}

} // namespace taktomat
