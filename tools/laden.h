#pragma once
// The program's load of one data set file, as every command of taktomat-export does it.

#include "dokument/dokument.h"

#include <optional>
#include <string>

namespace taktomat {

// Puts the document into the state the program has after start-up (G = 1, the default
// Kenntext, the colour scheme, the number of a file named TAKTOMATnn.DAT), then loads
// `datei` as the program does. Returns the outcome of the root search, or nothing with the
// reason in `meldungen` when the file can't be used. A file shorter than 18 lines loads with
// a warning in `meldungen`; a failed root search appends its line
// to `meldungen` (naming the file with `datei_nennen`), as the program goes on with the
// roots it found.
std::optional<Umformungsfehler> datensatz_laden(const std::string& datei, bool hell,
                                                bool datei_nennen, Dokument& d,
                                                std::string& meldungen);
// The same for a caller that needs the state alone.
std::optional<Umformungsfehler> datensatz_laden(const std::string& datei, bool hell,
                                                bool datei_nennen, Zustand& z,
                                                std::string& meldungen);

} // namespace taktomat
