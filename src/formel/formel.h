#pragma once
// The worked solution as a document: blocks (headings, sentences, formulas, the check table),
// each formula a tree of nodes. The builder (loesung/bauen.h) makes it once from the
// expansion; every writer visits the same tree: plain text, Markdown and LaTeX
// (loesung/schreiber.h) and the drawing on the canvas (graphics/loesung_zeichnen.h), so all of
// them say the same. This header needs only the model, so the drawing layer can read the
// document without depending on the analysis.

#include "model/zahltext.h"
#include "model/zustand.h"

#include <array>
#include <string>
#include <variant>
#include <vector>

namespace taktomat {

struct Formelknoten;

// A formula or a sentence: its nodes one after the other.
using Formel = std::vector<Formelknoten>;

// Math text in UTF-8 (π, Ω, φ, ρ, δ, ε, ·, −, ○—●, °, ±).
struct Formeltext {
    std::string text;
};

// A real, written with the worked solution's number text.
struct Formelzahl {
    Real wert = 0;
};

// A superscript (the power of what stands before it) and a subscript, as plain text.
struct Hochzahl {
    std::string text;
};
struct Index {
    std::string text;
};

struct Bruch {
    Formel zaehler, nenner;
};

// C(oben, unten).
struct Binomial {
    std::string oben, unten;
};

// A long formula, or a numerator or denominator, may continue on the next line here.
struct Umbruchstelle {};

struct Formelknoten {
    std::variant<Formeltext, Formelzahl, Hochzahl, Index, Bruch, Binomial, Umbruchstelle> inhalt;
};

// The nodes between the allowed breaks at the top level of f: the parts a writer or the
// drawing may break it into. Each part after the first begins with its operator.
inline std::vector<Formel> formel_teile(const Formel& f) {
    std::vector<Formel> teile(1);
    for (const Formelknoten& k : f) {
        if (std::holds_alternative<Umbruchstelle>(k.inhalt))
            teile.emplace_back();
        else
            teile.back().push_back(k);
    }
    return teile;
}

enum class Blockart { ueberschrift, prosa, formel, tabelle };

struct Block {
    Blockart art = Blockart::prosa;
    Formel formel;                                  // ueberschrift and prosa: mostly one text
    std::vector<std::array<std::string, 3>> zeilen; // tabelle: the head first
};

struct Loesungsdokument {
    std::vector<Block> bloecke;
};

// Calls the overload of `besucher` that fits the node's kind: every writer walks a formula
// this way.
template <class... F>
struct Knotenbesucher : F... {
    using F::operator()...;
};
template <class... F>
Knotenbesucher(F...) -> Knotenbesucher<F...>;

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
