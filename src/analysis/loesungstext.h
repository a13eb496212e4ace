#pragma once
// The worked solution as a small typeset document: headings, sentences, formulas made of
// text, numbers, superscripts, subscripts, fractions and binomial coefficients, and the check
// table. The view draws it on the canvas; the export writes it as plain text (UTF-8), as
// Markdown or as a LaTeX fragment. The document is built once, so all four say the same.

#include "analysis/partialbruch.h"

#include <array>
#include <string>
#include <vector>

namespace taktomat {

enum class Stueckart {
    text,         // math text in UTF-8 (π, Ω, φ, ρ, δ, ε, ·, −, ↔, °, ±)
    zahl,         // a real, written with the program's number text
    hoch,         // superscript, plain text
    tief,         // subscript, plain text
    bruch_anfang, // the pieces up to bruch_mitte are the numerator,
    bruch_mitte,  // those up to bruch_ende the denominator
    bruch_ende,
    binom,           // C(text, text2)
    umbruch_erlaubt, // a long formula may continue on the next line here
};

struct Stueck {
    Stueckart art = Stueckart::text;
    std::string text, text2;
    Real zahl = 0;
};

enum class Blockart { ueberschrift, prosa, formel, tabelle };

struct Block {
    Blockart art = Blockart::prosa;
    std::vector<Stueck> stuecke;                    // formel; prosa and ueberschrift: one text
    std::vector<std::array<std::string, 3>> zeilen; // tabelle: the head first
};

struct Loesungstext {
    std::vector<Block> bloecke;
};

// The solution for g(k) (sprung = false) or h(k). g_rekursion, h_rekursion: the responses of
// the difference equation the check table compares with (the state's g and h).
Loesungstext loesungstext_bauen(const Zustand& z, const Loesungsweg& l, bool sprung);

std::string als_text(const Loesungstext& t);
std::string als_markdown(const Loesungstext& t);
std::string als_latex(const Loesungstext& t);

// The number text of the worked solution: four significant digits, as the coefficient
// tables write them.
std::string loesung_zahl(Real x);
// An angle in degrees as a fraction of π when it is one with a denominator up to 24 (to
// 1E-9 degrees): "π/4", "−2π/3", "π"; empty otherwise.
std::string pi_bruch(Real grad);

} // namespace taktomat
