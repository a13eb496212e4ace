#pragma once
// Roots of a real polynomial of degree at most 6, one root at a time: Newton's method on the
// (m-1)-th derivative, m being the multiplicity detected on the way, with rescaling before
// and deflation after every root.

#include "model/zustand.h"

#include <cstdint>
#include <string>

namespace taktomat {

enum class Nullstellenfehler {
    keiner,
    vielfachheit_zu_gross, // the multiplicity estimate passed 5
    konvergiert_nicht,     // 700 Newton steps (or the bounded flat-spot moves) without a root
    polynom_null,          // all coefficients are 0: there is nothing to search
};

struct Ableitung {
    Real re = 0, im = 0, betrag = 0;
};

// The m-th derivative of W at X + jY by Horner's scheme (m = 0 gives W itself).
Ableitung ableitung_auswerten(const Koeffizienten& W, int m, Real X, Real Y);

struct Nullstellen {
    std::uint8_t grad = 0;            // highest index with |koeff| > 1E-100
    Real leitkoeff = 0;               // koeff[grad]
    Wurzeln wurzel_re{}, wurzel_im{}; // entries 1 .. anzahl, each root repeated by its multiplicity
    int anzahl = 0;                   // entries actually written
    Nullstellenfehler fehler = Nullstellenfehler::keiner;
    bool erfolg() const { return fehler == Nullstellenfehler::keiner; }
};

Nullstellen nullstellensuche(Koeffizienten koeff);

// What every search finds first: the degree and the leading coefficient. A polynomial without
// a single coefficient that counts has no degree and no roots: its leading coefficient is 0,
// must not be divided by, and `fehler` says `polynom_null`.
Nullstellen nullstellen_kopf(const Koeffizienten& koeff);

// The text of the error box for a failed search (empty for `keiner`); lines end with "\n".
std::string nullstellen_fehlertext(Nullstellenfehler fehler);

} // namespace taktomat
