#pragma once
// The coefficient column (three blocks left of the views) and the product-form block below
// the pole-zero plan.
//
// Both are written in the fixed-pitch font so that the numbers line up in columns. The
// texts and their places are built by the pure functions below; the drawing routines add
// the frames and put the lines on the canvas.

#include "graphics/leinwand.h"

#include <string>
#include <vector>

namespace taktomat {

// One line of text: the top-left corner of its first character cell, the fixed-pitch font
// as festschrift_waehlen takes it (character height passed negative, character step) and
// the text in UTF-8.
struct Textzeile {
    int x, y;
    int hoehe, breite;
    std::string text;

    bool operator==(const Textzeile&) const = default;
};

// Block 1 (G(1/z): b and a), 2 (G(z): c and d) or 3 (the difference equation) of the
// coefficient column: its title lines and all seven coefficients of each array.
std::vector<Textzeile> koeffizientenblock_zeilen(const Zustand& z, int block);

// The two lines inside the number box: the caption and the two-digit data-set number with
// the Kenntext.
std::vector<Textzeile> nummernkasten_zeilen(const Zustand& z);

// The title of the product form, the degrees and constants, and one line per used zero
// and pole slot (a conjugate pair takes one line).
std::vector<Textzeile> produktform_zeilen(const Zustand& z);

void koeffizienten_zeichnen(Leinwand& l, const Zustand& z);
void produktform_zeichnen(Leinwand& l, const Zustand& z);

} // namespace taktomat
