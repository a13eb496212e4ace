#pragma once
// The canvas's two faces as Qt fonts: the window's base face at any pixel size, plain or
// bold, and the fixed-pitch face with an exact character step. The canvas measures and
// draws with them, and the glyph table generator renders its bitmaps with the very same
// fonts, so the tables hold exactly the pixels Qt draws.

#include <QFont>

namespace taktomat {

// The window's face: "Arial" with a character height of 11 pixels; Liberation Sans where
// Arial itself is missing.
QFont grundschrift_font();
// That face at another pixel size, plain or bold.
QFont grundschrift_font(int pixel, bool fett);

// The fixed-pitch face at character height `hoehe`, every character advancing exactly
// `breite` pixels (0: the face's own step, rounded to whole pixels).
QFont festschrift_font(int hoehe, int breite);

} // namespace taktomat
