#pragma once
// The worked solution from G(z) to g(k) and h(k): the partial fraction expansion in powers of
// z^-1, built from the product form exactly as the program holds it (so the solution matches
// the pole-zero plan the student sees), the closed forms it gives, and the stability verdict.
//
//   G(z) = Σ K_n·z^-n + Σ_j Σ_m r_{j,m} / (1 − p_j·z^-1)^m
//   g(k) = Σ K_n·δ(k − n) + Σ_j Σ_m r_{j,m}·C(k+m−1, m−1)·p_j^k
//
// Poles at z = 0 end up in the polynomial part K. The step response uses
// H(z) = G(z) / (1 − z^-1); a system pole at z = 1 merges with the step's pole.

#include "model/zustand.h"

#include <array>
#include <complex>
#include <vector>

namespace taktomat {

using Komplex = std::complex<Real>;

enum class Partialbruchfehler {
    keiner,
    produktform_unvollstaendig, // the root search found fewer roots than the degree
    nicht_kausal,               // more zeros than poles: G has positive powers of z
    kein_nenner,                // Qn is 0
};

// One distinct pole p ≠ 0 with its multiplicity M and the coefficients r[m − 1], m = 1 .. M.
// A conjugate pair is one entry: p has the positive imaginary part, the partner p̄ carries
// the conjugate coefficients. A coefficient that is 0 within rounding is exactly 0: so are
// those of the orders that a zero cancelling the pole takes away.
struct Partialbruchpol {
    Komplex p;
    int M = 1;
    bool paar = false;
    std::vector<Komplex> r;
};

struct Partialbruch {
    Partialbruchfehler fehler = Partialbruchfehler::keiner;
    std::vector<Real> direkt; // K_0, K_1, ... (empty when there is no polynomial part)
    std::vector<Partialbruchpol> pole;
    bool erfolg() const { return fehler == Partialbruchfehler::keiner; }
};

// The expansion of G(z) (sprung = false) or of H(z) = G(z) / (1 − z^-1) (sprung = true).
// With zusammenfassen, poles closer than the root search's accuracy (2E-6 of their
// magnitude) count as one multiple pole at their mean, and the step's pole takes a system
// pole that close to 1 into itself; without, only identical poles are one and the step's
// pole merges within 1E-12.
Partialbruch partialbruch_berechnen(const Zustand& z, bool sprung, bool zusammenfassen = true);

// The closed form at k ≥ 0; a pair enters as 2·|r|·C·ρ^k·cos(k·Ω + φ).
Real formel_wert(const Partialbruch& pb, int k);

// The expansion evaluated at w = z^-1 (away from the poles): Σ K_n·w^n + Σ r/(1 − p·w)^m.
Komplex partialbruch_auswerten(const Partialbruch& pb, Komplex w);

// The largest single term |r|·C(k+m−1, m−1)·|p|^k (doubled for a pair) over k = 0 .. 120.
Real groesster_summand(const Partialbruch& pb);

enum class Stabilitaet { stabil, grenzstabil, instabil };

// How a response behaves for k → ∞: from its transform's poles on and outside the unit
// circle and the orders they keep in the sequence.
enum class Folgenverhalten { klingt_ab, beschraenkt, waechst };

// The order a pole keeps in the sequence: the highest m whose coefficient is not 0 (0 when a
// zero cancels the pole entirely).
int wirksame_vielfachheit(const Partialbruchpol& pol);

// Poles within 1E-10 of the unit circle count as on it; a pole counts with its order in the
// sequence, so a cancelled one does not count.
Folgenverhalten verhalten(const Partialbruch& pb);

// A pole of the system with |p| ≥ 1 that the verdict names (pairs once, positive imaginary
// part), with its multiplicity.
struct Stabilitaetspol {
    Komplex p;
    int M = 1;
};

// A pole of the system on or outside the unit circle that zeros cancel, entirely (rest 0)
// or down to the order rest.
struct Gekuerzterpol {
    Komplex p;
    bool paar = false;
    int M = 1, rest = 0;
};

struct Stabilitaetsurteil {
    Stabilitaet art = Stabilitaet::stabil;
    Folgenverhalten g = Folgenverhalten::klingt_ab, h = Folgenverhalten::beschraenkt;
    // grenzstabil: the simple poles on the unit circle; instabil: the poles outside it and
    // the multiple ones on it.
    std::vector<Stabilitaetspol> pole;
    // Where cancelled poles make g(k) behave better than the system is: those poles (else
    // empty). g(k) is then bounded, the system itself grenzstabil or instabil.
    std::vector<Gekuerzterpol> gekuerzt;
};

// The system's verdict from the poles of G's expansion with their multiplicities in the
// product form, g's and h's behaviour from the orders the poles of G and H keep in the
// sequences (H adds the step's pole at 1).
Stabilitaetsurteil stabilitaet_beurteilen(const Partialbruch& g, const Partialbruch& h);

// The closed form against the recursion over k = 0 .. 120.
struct Formelprobe {
    bool stimmt = true; // abweichung ≤ 1E-6 · groesster_wert, and every value finite
    Real abweichung = 0;
    int k = 0; // where the largest deviation is
    Real groesster_wert = 0;
};

// The numbers of the worked solution for g and h: both expansions, the closed forms' values,
// their check against the recursion and the stability verdict.
struct Entwicklung {
    Partialbruch g, h;
    std::array<Real, 121> g_formel{}, h_formel{};
    // The closed form adds terms that are far larger than the response and cancel: more than
    // 1E+6 times max |g(k)| (or max |h(k)|) over k = 0 .. 120.
    bool g_heikel = false, h_heikel = false;
    Formelprobe g_probe, h_probe;
    Stabilitaetsurteil urteil;
};

Entwicklung entwicklung_berechnen(const Zustand& z);

} // namespace taktomat
