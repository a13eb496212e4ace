#pragma once
// What the window says about itself besides the picture: its caption, the drawing area's
// description for screen readers, and the bottom bar's tooltips, accessible names and Tab
// order. The texts are made from the data set; the window sets them after every change.

#include "model/zustand.h"

#include <string>

namespace taktomat {

struct Steuerelemente;

// "TAKTOMAT – 05 RESONANZ MIT NULLSTELLENPAAR[*]" and the program's version; the number
// only for a data set that has one (1 .. 99), the Kenntext in UTF-8 without trailing blanks.
// "[*]" is where Qt shows the modified marker.
std::string fenstertitel_text(int datensatz_nr, const std::string& kenntext_utf8);

// The drawing area's accessible description: number, Kenntext and the product form in words.
std::string zeichnung_beschreibung(const Zustand& z);

// Tooltips and accessible names of the bottom bar, its labels tied to their lists, and the
// Tab order from left to right.
void leiste_beschriften(Steuerelemente& st);

} // namespace taktomat
