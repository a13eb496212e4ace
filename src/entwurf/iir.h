#pragma once
// Recursive filters by the bilinear transform with prewarping: the analog prototypes
// (low-pass with its edge at 1 rad/s), the frequency transformations, the bilinear map, the
// gain rule and the minimum-order formulas. Every list of roots holds each conjugate pair
// once, by its member with the positive imaginary part, and each real root with imaginary
// part exactly 0; a multiple root is repeated.

#include "model/zustand.h"

#include <complex>
#include <vector>

namespace taktomat {

using Komplex = std::complex<Real>;

enum class Methode { butterworth, tschebyscheff1, tschebyscheff2, cauer, bessel };
enum class Filterart { tiefpass, hochpass, bandpass, bandsperre };

struct Polnullstellen {
    std::vector<Komplex> nullstellen, pole;
    Real k = 1;
};

// The degree a list stands for: a pair counts twice.
int wurzelgrad(const std::vector<Komplex>& w);

// The low-pass prototype at order n: Butterworth and Bessel -3 dB at 1, Tschebyscheff I and
// Cauer end of the ripple band at 1, Tschebyscheff II the attenuation rs first reached at 1.
// The gain is left at 1; the digital design sets it.
Polnullstellen analog_prototyp(Methode m, int n, Real rp, Real rs);

// The digital design: prototype, transformation to the prewarped edge(s) f1 (and f2 for the
// band filters; frequencies f/fs), bilinear map, and the gain so that the response at the
// passband's reference point (z = 1 for Tiefpass and Bandsperre, z = -1 for Hochpass, the
// band's centre for Bandpass) is the prototype's at 0: 1, or 10^(-rp/20) for Tschebyscheff I
// and Cauer of even order.
Polnullstellen iir_entwerfen(Methode m, Filterart art, int n, Real f1, Real f2, Real rp, Real rs);

// The smallest prototype order that meets passband edge(s) fd, stopband edge(s) fs (f/fs),
// rp and rs, and the edge(s) to design with at that order: for Butterworth the -3 dB edge
// that meets the passband exactly, for Tschebyscheff II the stopband edge (a band filter's
// edges centred on the passband, with rs at the stopband edge that set the order), otherwise
// the passband edge(s). The caller has checked that the edges are ordered as the kind needs.
struct Ordnungswahl {
    int n = 0;
    Real f1 = 0, f2 = 0;
};
Ordnungswahl mindestordnung(Methode m, Filterart art, Real fd1, Real fd2, Real fs1, Real fs2,
                            Real rp, Real rs);

} // namespace taktomat
