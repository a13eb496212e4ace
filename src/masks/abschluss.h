#pragma once
// The "Eingabe beenden" buttons of the four masks, free of widgets. Each handler checks the
// entered system as a whole from the program state (never from the field texts), and on
// success completes the data set in all forms. The widget then applies the outcome:
//
//   for (const auto& m : ergebnis.meldungen) meldungen.melden(m.text, m.art, Knoepfe::ok);
//   if (!ergebnis.erfolg) { move the focus back ergebnis.schritte_zurueck times; return; }
//   hide the mask; show ergebnis.rechenfehler the same way; show RGlinear;
//   uebersicht_zeichnen();

#include "model/meldung.h"
#include "model/zustand.h"

#include <string>
#include <vector>

namespace taktomat {

// One box with an OK button: an error box or a note (Meldungsart::information).
struct Maskenmeldung {
    Meldungsart art = Meldungsart::fehler;
    std::string text; // UTF-8; "\r" breaks the line, the root finder's texts use "\n"
};

struct Abschluss {
    bool erfolg = false;
    // The boxes of the checks in the order shown: after a failure the one error box, after a
    // success the notes that did not stop it (often none).
    std::vector<Maskenmeldung> meldungen;
    // After a failure: the control that ends up with the focus, reached from the completion
    // button by this many steps back through the tab order; each step runs the exit check
    // of the field it leaves.
    std::string fokus;
    int schritte_zurueck = 0;
    // After a success: failed root searches of the conversions, numerator first. They belong
    // after the mask is hidden and before the overview is drawn.
    std::vector<Maskenmeldung> rechenfehler;
};

// Which header the mask Pdiffgl shows; only the wording of its messages depends on it.
enum class Diffglkopf { diffgl, g1z };

// Pdiffgl: b and a. Success: c, d by koeffizienten_umkehren, then the product form and the
// polar form.
Abschluss BdiffglendeClick(Zustand& z, Diffglkopf kopf);
// Psz: c and d. Success: b, a by koeffizienten_umkehren, then the product form and the polar
// form.
Abschluss BgzsummendeClick(Zustand& z);
// Ppz: Qz, Qn, zeros and poles as real and imaginary parts, vo, vp. Writes Nz and Nn (also
// when a later check fails). Success: c, d, the polar form, then b, a.
Abschluss Bgzprod_reim_ende(Zustand& z);
// Pbwz: as Ppz with magnitudes and angles. Success: the cartesian form, c, d, then b, a.
Abschluss prod_betrwink_ende(Zustand& z);

} // namespace taktomat
