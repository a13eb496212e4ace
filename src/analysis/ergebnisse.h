#pragma once
// The one computation step between a change of the data set and the drawing. Every path
// from an event to a new picture runs: the handler changes the data set, then
// ergebnisse_berechnen brings the results up to date, then the drawing routines read the
// state (const) and draw.
//
// What it derives, and from what (Zustand::stand keeps the inputs of the last run):
//   polar form (zo_betr, zo_wink, zp_betr, zp_wink)  from the cartesian zeros and poles
//   g, h                                              from b, a
//   fg_re, fg_im, fg_betrag, fg_db, fg_phi, fg_art,
//   fg_db_begrenzt                                    from c, d, Nz, Nn, fmax_fs
// A group is recomputed only when one of its inputs differs bit for bit from the last run
// (or the polar arrays no longer hold what it wrote). So n_zeit, the magnitude mode, the
// colours, nur_sichtbare and the Kenntext recompute nothing, and fmax_fs only the frequency
// response. The product form itself is not derived here: which form follows from which
// depends on the form the user entered, so the handlers convert before they call this.

#include "model/zustand.h"

namespace taktomat {

// Which groups the last call recomputed. The window refills its polar mask when the polar
// form is new.
struct Neuberechnet {
    bool polarform = false;
    bool zeitverhalten = false;
    bool frequenzgang = false;
};

Neuberechnet ergebnisse_berechnen(Zustand& z);

// Marks every result stale, so the next call recomputes them all.
void ergebnisse_verwerfen(Zustand& z);

// fg_db with every point of the magnitude curve (auf_der_kurve) that lies more than -db_min
// below the largest finite one raised to that limit; the points beside or on a pole, NaN
// and +inf stay. Without a finite point nothing is raised.
Ergebnisreihe db_begrenzen(const Ergebnisreihe& fg_db, const Punktarten& art);

} // namespace taktomat
