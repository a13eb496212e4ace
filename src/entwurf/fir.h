#pragma once
// Non-recursive filters by the window method: the ideal response's impulse response, cut to
// n + 1 taps around its centre, weighted by a symmetric window and scaled so that the gain
// at the passband's centre is exactly 1.

#include "entwurf/iir.h"
#include "model/zustand.h"

#include <vector>

namespace taktomat {

enum class Fenster { rechteck, hann, hamming, blackman, kaiser };

// The symmetric window of `laenge` points; Kaiser with the shape parameter beta.
std::vector<Real> fenster_werte(Fenster f, int laenge, Real beta);

// The taps h[0 .. n] (f/fs edges at the -6 dB points of the ideal response; f2 only for
// the band filters). Empty when the gain at the centre comes out as 0 (the window leaves
// nothing of the ideal response), which the caller refuses.
std::vector<Real> fir_entwerfen(Fenster f, Filterart art, int n, Real f1, Real f2, Real beta);

} // namespace taktomat
