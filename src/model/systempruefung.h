#pragma once
// Whether coefficients describe a system the program can treat: numerator and denominator
// not all zero, and causal. The data set reader, the masks and the mouse edits all ask here;
// each words its own message.

#include "model/zustand.h"

namespace taktomat {

enum class Systemfehler { keiner, zaehler_null, nenner_null, nicht_kausal };

struct Systempruefung {
    Systemfehler fehler = Systemfehler::keiner;
    // The indices the rule compared (see below); -1 for a polynomial that is all zero.
    int zaehler = -1, nenner = -1;
};

// b and a of the difference equation, index = delay: causal when the newest input term is
// not newer than the newest output term, i.e. the first b that is not 0 has an index at least
// that of the first a that is not 0.
Systempruefung differenzengleichung_pruefen(const Koeffizienten& b, const Koeffizienten& a);

// c and d of G(z) as polynomials in z: causal when the numerator's degree (its highest index
// that is not 0) is not above the denominator's.
Systempruefung summenform_pruefen(const Koeffizienten& c, const Koeffizienten& d);

// Degrees of a product form: causal when the numerator's is not above the denominator's.
inline bool kausal(int zaehlergrad, int nennergrad) {
    return zaehlergrad <= nennergrad;
}

} // namespace taktomat
