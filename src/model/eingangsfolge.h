#pragma once
// An input sequence x(k) for k = 0 … 120: its kind, amplitude A, delay n0 and the kind's own
// parameters, and the samples it gives. x(k) = 0 for k < n0; κ = k − n0 counts from the delay.
// Plain C++: the noise comes from a generator defined here, so that a seed gives the same
// sequence on every machine and in every version.

#include "model/zustand.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace taktomat {

enum class Eingangsart {
    impuls,
    sprung,
    rampe,
    exponential,
    sinus,
    kosinus,
    rechteck,
    rechteckfolge,
    folge,
    rauschen,
    chirp
};

// The last k of an input and its response; the chirp sweeps over κ = 0 … n_eingang.
constexpr int n_eingang = 120;
// The most values a typed sequence holds: one for every k.
constexpr int werte_max = n_eingang + 1;

using Eingangswerte = std::array<Real, n_eingang + 1>;

struct Eingangsfolge {
    Eingangsart art = Eingangsart::impuls;
    Real amplitude = 1;
    int verzoegerung = 0;
    Real basis = 1;                    // exponential: A·a^κ
    Real frequenz = 0;                 // sinus, kosinus: F = f/fs
    Real phase = 0;                    // sinus, kosinus: φ in degrees
    int laenge = 1;                    // rechteck, rechteckfolge: samples "on"
    int periode = 1;                   // rechteckfolge
    std::vector<Real> werte;           // folge: x(n0), x(n0 + 1), … (each times A)
    std::uint64_t saat = 0;            // rauschen
    Real frequenz0 = 0, frequenz1 = 0; // chirp: from F0 at κ = 0 to F1 at κ = n_eingang
    bool operator==(const Eingangsfolge&) const = default;
};

struct Eingangsartname {
    Eingangsart art;
    const char* name;
};

// The one name table of the kinds, in the order they are offered.
inline constexpr std::array<Eingangsartname, 11> eingangsartnamen{{
    {Eingangsart::impuls, "impuls"},
    {Eingangsart::sprung, "sprung"},
    {Eingangsart::rampe, "rampe"},
    {Eingangsart::exponential, "exponential"},
    {Eingangsart::sinus, "sinus"},
    {Eingangsart::kosinus, "kosinus"},
    {Eingangsart::rechteck, "rechteck"},
    {Eingangsart::rechteckfolge, "rechteckfolge"},
    {Eingangsart::folge, "folge"},
    {Eingangsart::rauschen, "rauschen"},
    {Eingangsart::chirp, "chirp"},
}};

std::optional<Eingangsart> eingangsart_namens(std::string_view name);
const char* eingangsart_name(Eingangsart art);

// x(k) for k = 0 … n_eingang.
Eingangswerte eingang_werte(const Eingangsfolge& e);

// The noise source: SplitMix64 on the seed, each 64-bit word mapped exactly onto [−1, 1)
// (an 80-bit real holds every 64-bit integer), then scaled by the amplitude.
class Rauschquelle {
  public:
    explicit Rauschquelle(std::uint64_t saat) : zustand_(saat) {}
    std::uint64_t naechstes_wort();
    // The next value in [−1, 1).
    Real naechster_wert();

  private:
    std::uint64_t zustand_;
};

} // namespace taktomat
