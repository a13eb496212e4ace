#pragma once
// The exit checks of the entry fields, free of widgets. The field's text goes in (UTF-8, as
// the edit field holds it); out comes either the text of the error box, or the field's
// rewritten text together with the value to store into the field's variable. The widget shows
// the box and gives the field the focus back, or sets the text and stores the value.

#include "model/zustand.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace taktomat {

// Bounds of the real fields and of the multiplicity fields, with the texts the range
// messages show for them.
inline constexpr Real ext_min = -1E+10L;
inline constexpr Real ext_max = +1E+10L;
inline constexpr char ext_min_text[] = "-1E+10";
inline constexpr char ext_max_text[] = "+1E+10";
inline constexpr int int_min = 0;
inline constexpr int int_max = 5;
inline constexpr char int_min_text[] = " 0";
inline constexpr char int_max_text[] = " 5";

// The Enter key's character code: the key handlers discard it and move to the next field.
inline constexpr int taste_enter = 13;

template <class T>
struct Feldpruefung {
    std::string fehlermeldung; // text of the error box; empty when the text was accepted
    std::string neuer_text;    // the field's new text, when accepted
    T wert{};                  // the value for the field's variable, when accepted
    bool angenommen() const { return fehlermeldung.empty(); }
};

// What a real field stores: the value itself, or its absolute value (imaginary parts and
// angles, whose entries stand for a conjugate pair).
enum class Ablage { wert, betrag };

// Real fields. "," is read as "."; the text must follow the number syntax exactly (leading
// blanks, sign, digits, ".", digits, exponent); the value must lie within ext_min … ext_max.
// Accepted texts are rewritten to "+1.500000E+000" or "+0.000". A rejected text is "keine
// gültige Zahl" when it holds only characters of numbers ("1.2.3", "--1"), else it "enthält
// unzulässige Zeichen" ("1.5x").
Feldpruefung<Real> Ext_pruefen(std::string_view text, Ablage ablage = Ablage::wert);

// Multiplicity fields: a decimal or hexadecimal ("$", "x", "X", "0x", "0X") 32-bit integer
// within int_min … int_max; a number beyond 32 bits is out of range too. Accepted texts are
// rewritten to three blanks and the value.
Feldpruefung<std::uint8_t> Int_pruefen(std::string_view text);

// The range test of the real fields; a value that compares unordered lies outside.
bool ext_im_wertebereich(Real x);

struct Kenntextpruefung {
    std::string feldtext; // UTF-8: the converted first 29 characters (more when "ß" occurred)
    std::string kenntext; // Windows-1252 bytes, at most kenntext_laenge of them
};

// Kenntext fields; never rejects anything. Upper case, ä ö ü to Ä Ö Ü, ß to SS. Line breaks
// and other control characters become blanks, because the Kenntext is one line of the data
// set file; characters Windows-1252 cannot hold stay in the field but are "?" in kenntext.
Kenntextpruefung Str_pruefen(std::string_view text);

} // namespace taktomat
