#pragma once
// The texts every command of taktomat-export writes alike: reals for CSV, and a box text of
// the program as one line for standard error.

#include "model/zustand.h"

#include <string>

namespace taktomat {

// 21 significant digits: enough for every long double to come back bit for bit; "." as the
// decimal separator whatever the locale; nan, inf and -inf for what is not finite.
std::string csv_zahl(Real x);

// A box text (lines split by "\n" or "\r", indented with blanks) as one line, its lines
// joined by ": ".
std::string eine_zeile(const std::string& text);

} // namespace taktomat
