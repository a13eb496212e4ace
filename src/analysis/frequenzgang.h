#pragma once
// G(z) on the unit circle at n_freq + 1 points from f/fs = 0 to fmax_fs.
//
// Each point is first summed in long double, term by term; that value stands wherever a
// bound of its rounding error promises 1E-12 relative. Where the sums cancel further (the
// poles of a narrow filter crowd near the unit circle and its denominator nearly vanishes
// in the pass band) the point is evaluated again by Horner's scheme in __float128, without
// any floor under |D|². A denominator that is 0 within rounding there is a pole on the
// unit circle (fg_art). The multiples of fs are z = 1 itself, unless D(1) = 0.

#include "model/zustand.h"

namespace taktomat {

// Writes fg_re, fg_im, fg_betrag, fg_db, fg_phi and fg_art at 0 .. n_freq.
void frequenzgang_berechnen(Zustand& z);

} // namespace taktomat
