#pragma once
// What the frequency cursor reads at one computed frequency point: the computed values and
// their geometric reading from the product form. With z = e^{jΩ} on the unit circle,
//   |G| = |Q| · Π|z − z0i| / Π|z − zpi|,   φ = arg Q + Σ arg(z − z0i) − Σ arg(z − zpi),
// each root counted with its multiplicity and a pair with both of its points. After a failed
// root search the product form lacks roots: then only the computed values are read.

#include "model/zustand.h"

#include <string>
#include <vector>

namespace taktomat {

struct Frequenzablesung {
    int punkt = 0;
    // Where the point was evaluated: beside a multiple of fs where G has a pole at z = 1
    // (verschoben), or not at all because a pole lies on e^{jΩ}.
    Frequenzpunkt art = Frequenzpunkt::normal;
    Real f_fs = 0;
    Real omega = 0; // 2π · f/fs
    // The computed response at the point.
    Real betrag = 0, betrag_db = 0, phase_grad = 0;
    // The magnitude chart in dB: the value on its scale, 0 dB at the largest value.
    bool db_modus = false;
    Real db_skala = 0;
    // Whether the product form holds every root, so that the geometric reading stands.
    bool geometrisch = true;
    // The geometric reading.
    Real q_betrag = 0;
    Real produkt_null = 1, produkt_pol = 1;
    Real summe_null_grad = 0, summe_pol_grad = 0;
    bool q_negativ = false;
    Real betrag_geometrisch() const { return q_betrag * produkt_null / produkt_pol; }
    // Folded into (−180°, 180°].
    Real phase_geometrisch_grad() const;
};

Frequenzablesung frequenz_ablesen(const Zustand& z, int punkt);

// The lines of the readout box, in the program's number texts, every minus sign and minus
// operator as "−" (the exponents keep theirs).
std::vector<std::string> ablesung_zeilen(const Frequenzablesung& a);

// The readout beside the pointer while a root is dragged: Re, Im, |z| and the angle.
std::vector<std::string> wurzel_zeilen(Real re, Real im);

// A root of the plan in words, for the screen reader: "Polstelle 2: z = 0.50 ± j0.30" (a
// pair), "Nullstelle 1: z = -0.87, Vielfachheit 2" (a real root); two or three decimals.
std::string wurzel_ansage(bool pol, int slot, Real re, Real im, int vielfachheit);

} // namespace taktomat
