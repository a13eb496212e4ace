#pragma once
// Completing a product form: the checks and the conversions that the two product masks and
// the mouse edits in the plan share. Each caller words its own messages from the outcome.

#include "model/zustand.h"

namespace taktomat {

// How the entries give a root: by real and imaginary part, or by magnitude and angle. The
// second coordinate decides whether an entry is a conjugate pair.
enum class Produktkoordinaten { kartesisch, polar };

// The largest degree of numerator and denominator.
inline constexpr int grad_max = 6;

enum class Produktformfehler { keiner, qz_null, qn_null, zaehlergrad, nennergrad, nicht_kausal };

struct Produktformpruefung {
    Produktformfehler fehler = Produktformfehler::keiner;
    // The degrees the entries call for (also beyond grad_max).
    int nz = 0, nn = 0;
};

// The degree of one list: a pair counts twice per multiplicity. The polar coordinates ask
// the conversion's own rule, so an angle of 360 or -720 degrees gives a real root.
int produktgrad(Produktkoordinaten k, const Wurzeln& erste, const Wurzeln& zweite,
                const Vielfachheiten& v);

// The checks in the order the mask shows them: Qz, Qn, the numerator's degree, the
// denominator's, causality.
Produktformpruefung produktform_pruefen(const Zustand& z, Produktkoordinaten k);

// After a passed check: Nz and Nn from the entries, then every other form, in the order the
// masks complete (cartesian: c, d, the polar form, b, a; polar: the cartesian form, c, d,
// b, a). The roots stay in the entries where they are.
void produktform_umrechnen(Zustand& z, Produktkoordinaten k);

} // namespace taktomat
