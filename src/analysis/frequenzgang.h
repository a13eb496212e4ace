#pragma once
// G(z) on the unit circle at n_freq + 1 points from f/fs = 0 to fmax_fs.

#include "model/zustand.h"

namespace taktomat {

// Writes fg_re, fg_im, fg_betrag, fg_db and fg_phi at 0 .. n_freq.
void frequenzgang_berechnen(Zustand& z);

} // namespace taktomat
