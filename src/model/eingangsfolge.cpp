/*
 * Turns the description of an input sequence into samples, and kinds into names and back through
 * one shared table. Samples start as zeros and are filled from the delay onward by the kind's
 * rule; the noise generator is seeded afresh in each call, so equal descriptions give equal
 * samples.
 */
#include "model/eingangsfolge.h"

#include <cmath>

namespace taktomat {

std::optional<Eingangsart> eingangsart_namens(std::string_view name) {
    for (const Eingangsartname& n : eingangsartnamen)
        if (name == n.name) return n.art;
    return std::nullopt;
}

const char* eingangsart_name(Eingangsart art) {
    for (const Eingangsartname& n : eingangsartnamen)
        if (n.art == art) return n.name;
    return "";
}

// The state moves only by a fixed step, wrapping modulo 2^64; the mixing works on a copy. Changing
// a constant changes the sequences that seeds give.
std::uint64_t Rauschquelle::naechstes_wort() {
    zustand_ += 0x9E3779B97F4A7C15ULL;
    std::uint64_t z = zustand_;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

Real Rauschquelle::naechster_wert() {
    // w·2^-63 lies in [0, 2) and is exact, and so is the subtraction of 1: no rounding at all
    // before the amplitude, whatever the machine.
    return std::ldexp(static_cast<Real>(naechstes_wort()), -63) - 1;
}

Eingangswerte eingang_werte(const Eingangsfolge& e) {
    Eingangswerte x{};
    const Real A = e.amplitude;
    const int n0 = e.verzoegerung;
    Rauschquelle rauschen(e.saat);
    // a^κ by repeated multiplication, so the powers do not depend on the library's pow.
    Real potenz = 1;
    // n0 must not be negative, as it is the first index written; above n_eingang the loop never
    // runs and x stays 0.
    for (int k = n0; k <= n_eingang; ++k) {
        const int kappa = k - n0;
        const Real kr = kappa;
        switch (e.art) {
        case Eingangsart::impuls:
            x[k] = kappa == 0 ? A : 0;
            break;
        case Eingangsart::sprung:
            x[k] = A;
            break;
        case Eingangsart::rampe:
            x[k] = A * kr;
            break;
        case Eingangsart::exponential:
            x[k] = A * potenz;
            potenz = potenz * e.basis;
            break;
        case Eingangsart::sinus:
        case Eingangsart::kosinus: {
            const Real winkel = 2 * pi * e.frequenz * kr + e.phase * pi / 180;
            x[k] = A * (e.art == Eingangsart::sinus ? std::sin(winkel) : std::cos(winkel));
            break;
        }
        case Eingangsart::rechteck:
            x[k] = kappa < e.laenge ? A : 0;
            break;
        case Eingangsart::rechteckfolge:
            // periode must not be 0. With laenge 2 and periode 5, κ = 0, 1, 5, 6 are on, 2 to 4
            // off.
            x[k] = kappa % e.periode < e.laenge ? A : 0;
            break;
        case Eingangsart::folge:
            x[k] = static_cast<std::size_t>(kappa) < e.werte.size() ? A * e.werte[kappa] : 0;
            break;
        case Eingangsart::rauschen:
            x[k] = A * rauschen.naechster_wert();
            break;
        case Eingangsart::chirp: {
            // Cycles are the integral of a linearly changing frequency, hence the 2: from 0 to 0.5
            // they reach 0.5·120²/240 = 30 at κ = 120.
            const Real phase =
                e.frequenz0 * kr + (e.frequenz1 - e.frequenz0) * kr * kr / (2 * Real(n_eingang));
            x[k] = A * std::cos(2 * pi * phase);
            break;
        }
        }
    }
    return x;
}

} // namespace taktomat
