#pragma once
// The design command of taktomat-export: `entwurf ...` designs a system and writes it as a
// data set file, as the program's save would.

#include <iosfwd>
#include <string>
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

} // namespace taktomat
