// Writes the |G|² values at which the height or the colour step of the 3D surface changes,
// found by bisection on the very level path the drawing uses. Run by the build: finding the
// 555 edges takes some thousands of extended logarithms, which every picture paid before.
//
// Usage: taktomat_stufenkanten <output file>
// Each line is one edge, ascending: its exponent field, its significand and whether it is
// a height edge (else a colour step edge).

#include "model/zahltext.h"
#include "pseudo3d/flaeche.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <vector>

namespace {

using namespace taktomat;

Pegelstufen stufen_genau(Real betragsquadrat) {
    const Real L = pegel_normiert(std::sqrt(betragsquadrat));
    return {Round(L * hoehe_pegel_1), Round(L * 255)};
}

// The smallest |G|² whose `stufe` (height or colour step) reaches n, by bisection
// between two neighbouring reals. The levels grow with |G|², so below it the step is less.
Real schwelle_suchen(int n, int Pegelstufen::*stufe, Real teiler) {
    const auto erreicht = [&](Real v) { return stufen_genau(v).*stufe >= n; };
    // The edge lies near the level (n - 1/2)/teiler, that is 10^(dB/10) for its dB value.
    const Real schaetzung = std::pow(10.0L, ((n - 0.5L) / teiler * 100 - 40) / 10);
    Real unten = schaetzung, oben = schaetzung;
    for (Real f = 1E-15L; erreicht(unten); f *= 10) unten = schaetzung * (1 - f);
    for (Real f = 1E-15L; !erreicht(oben); f *= 10) oben = schaetzung * (1 + f);
    while (std::nextafter(unten, oben) != oben) {
        const Real mitte = unten + (oben - unten) / 2;
        if (mitte == unten || mitte == oben) break;
        (erreicht(mitte) ? oben : unten) = mitte;
    }
    return oben;
}

struct Kante {
    Real v;
    bool hoehe;
};

} // namespace

int main(int argc, char** argv) {
    static_assert(std::numeric_limits<Real>::digits == 64);
    if (argc != 2) {
        std::fputs("Aufruf: taktomat_stufenkanten <Ausgabedatei>\n", stderr);
        return 2;
    }
    std::vector<Kante> kanten;
    for (int n = 1; n <= hoehe_pegel_1; ++n)
        kanten.push_back({schwelle_suchen(n, &Pegelstufen::hoehe, hoehe_pegel_1), true});
    for (int n = 1; n <= 255; ++n)
        kanten.push_back({schwelle_suchen(n, &Pegelstufen::farbstufe, 255), false});
    // Stable, so that two edges at one value keep the order the steps were counted in.
    std::stable_sort(kanten.begin(), kanten.end(),
                     [](const Kante& a, const Kante& b) { return a.v < b.v; });

    std::FILE* aus = std::fopen(argv[1], "w");
    if (aus == nullptr) {
        std::perror(argv[1]);
        return 1;
    }
    std::fputs("// Made by taktomat_stufenkanten at build time.\n", aus);
    for (const Kante& k : kanten) {
        std::uint64_t signifikand = 0;
        std::uint16_t exponent = 0;
        std::memcpy(&signifikand, &k.v, sizeof signifikand);
        std::memcpy(&exponent, reinterpret_cast<const unsigned char*>(&k.v) + 8, sizeof exponent);
        std::fprintf(aus, "{{0x%04X, 0x%016llXu}, %s},\n", static_cast<unsigned>(exponent),
                     static_cast<unsigned long long>(signifikand), k.hoehe ? "true" : "false");
    }
    return std::fclose(aus) == 0 ? 0 : 1;
}
