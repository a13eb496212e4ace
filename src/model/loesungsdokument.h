#pragma once
// The worked solution as a small typeset document: headings, sentences, formulas made of
// text, numbers, superscripts, subscripts, fractions and binomial coefficients, and the check
// table. The analysis layer builds it once; the view draws it on the canvas and the export
// writes it as plain text, Markdown or LaTeX, so all of them say the same.

#include "model/zahltext.h"
#include "model/zustand.h"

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

// The number text of the worked solution: four significant digits, as the coefficient
// tables write them.
inline std::string loesung_zahl(Real x) {
    return text_e4(x);
}

// The same number as formulas and sentences write it: with the minus sign "−" for the sign
// and the exponent's sign, so no ASCII "-" stands beside the "−" of the operators.
inline std::string formel_zahl(Real x) {
    std::string aus;
    for (char c : loesung_zahl(x)) {
        if (c == '-')
            aus += "−";
        else
            aus += c;
    }
    return aus;
}

} // namespace taktomat
