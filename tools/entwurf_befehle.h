#pragma once
// The design command of taktomat-export: `entwurf ...` designs a system and writes it as a
// data set file, as the program's save would. The same words name a design's tolerance
// scheme for the picture command's --toleranz.

#include "entwurf/entwurf.h"

#include <cstddef>
#include <iosfwd>
#include <string>
#include <variant>
#include <vector>

namespace taktomat {

// The lines of the usage text that belong to `entwurf`.
extern const char* const entwurf_aufruf;

// Runs `entwurf ...` (argumente[0] is "entwurf"; `entwurf --help` writes the usage lines to
// `aus`). Returns 0 written, 1 refused (a value the design does not allow, or the file can't
// be written; the file is then untouched), 2 a wrong call; every failure with a German line
// on `fehler`.
int entwurf_befehl(const std::vector<std::string>& argumente, std::ostream& aus,
                   std::ostream& fehler);

// The tolerance scheme of the recursive design named from a[i] on, as `entwurf` names it
// (METHODE ART and its options, without --ersetzen and the output file), up to the first
// word that is none of the design's options; `i` is left there. Or the German text (without
// the program's name) of why there is none: a wrong word, a missing or unfitting option, a
// window design or a template (they have no scheme), or the design's refusal.
std::variant<Toleranzschema, std::string> toleranz_lesen(const std::vector<std::string>& a,
                                                         std::size_t& i);

} // namespace taktomat
