#pragma once
// Every number text the user sees or a file holds, and the one rounding of reals to pixels.
// Nothing here depends on the locale: the decimal separator is always ".".

#include "model/zustand.h"

#include <string>

namespace taktomat {

// Scientific text with the given number of significant digits: one digit, ".", the other
// digits, "E", the exponent's sign and at least three exponent digits; "-" in front of a
// negative value. text_e(1.5, 7) is "1.500000E+000", text_e(2, 4) is "2.000E+000". Zero
// (of either sign) is "0.000000E+000". Non-finite values give "INF", "-INF" or "NAN".
std::string text_e(Real x, int stellen);
inline std::string text_e7(Real x) {
    return text_e(x, 7);
}
inline std::string text_e4(Real x) {
    return text_e(x, 4);
}

// Fixed-point text, right-aligned with blanks to at least `breite` characters.
std::string text_fest(Real x, int breite, int nachkomma);
// The same, but a negative value that rounds to zero at the given decimals is written
// without its minus sign: 20·log10 of a product that lands just below 1 reads "0.00".
std::string text_fest_ohne_minus_null(Real x, int breite, int nachkomma);

// Coefficient column: "+" for values >= 0, a blank after the sixth character (15 in all);
// |x| < 1E-100 gives " 0.000".
std::string text_koeffizient(Real x);
// The same, but |x| < 1E-100 gives "+0.000" and nine blanks.
std::string text_diffgl_koeffizient(Real x);
// "+" in front of values >= 0, nothing else changed.
std::string text_vorzeichen(Real x);
// Value tables: a blank in front of values >= 0, so every value takes 14 characters.
std::string text_tabelle(Real x);

// Texts of the entry fields as the fill routines write them.
// b, a, c, d and real parts: "+" and the scientific text for values >= 0; exactly 0 is "+0.000".
std::string feldtext_koeffizient(Real x);
// Imaginary parts: a blank and the scientific text; exactly 0 is "+0.000".
std::string feldtext_imaginaer(Real x);
// Qz, Qn in the cartesian mask: as a coefficient, but exactly 1 is "+1.000" and 0 has no
// special text.
std::string feldtext_konstante(Real x);
// Qz, Qn in the polar mask: a blank and the scientific text for values >= 0.
std::string feldtext_konstante_polar(Real x);
// Polar magnitudes: "%9.6f" with one more blank in front for values >= 0; 0 is " 0.000".
std::string feldtext_betrag(Real x);
// Polar angles: a blank and "%8.4f"; 0 is " 0.000".
std::string feldtext_winkel(Real x);
// Multiplicities: three blanks and the decimal value.
std::string feldtext_vielfachheit(int v);
// The text a checked real field is rewritten to: the scientific text, or "0.000" for zero,
// with "+" in front for values >= 0 (negative zero included).
std::string feldtext_geprueft(Real x);

// The 23-character real of the data set files: sign position (blank or "-"), 15 significant
// digits rounded half up on the decimal digit string, "E", exponent sign, four exponent digits.
std::string text_datei(Real x);

// The value of a decimal text that the caller has already checked against its own syntax
// (sign, digits, ".", digits, "e" or "E", exponent): correctly rounded, "." whatever the
// locale. Too large for the type gives an infinity, too small zero or a subnormal value.
Real dezimaltext_lesen(const std::string& text);

// Nearest integer, halves to the even neighbour. Non-finite and huge values are clamped to
// +-1E9 (NaN gives 0), so that no pixel position is undefined behaviour.
int Round(Real x);

// Decimal integer with a leading "0" below 10 (data-set numbers).
std::string text_nummer(int nr);

} // namespace taktomat
