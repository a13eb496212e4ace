#pragma once
// The worked-solution commands of taktomat-export: `partialbruch` (the expansion as CSV) and
// `loesung` (the worked solution as text, Markdown or LaTeX, or the closed form's values).

#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace taktomat {

// Run `partialbruch DATEI [--sprung]`, and `loesung DATEI [--format text|markdown|latex]` or
// `loesung DATEI --werte`; the first argument is the command's name, which the caller has
// matched. Return the exit code (0 done, 1 the file could not be used or a written value is
// not finite), or nothing when the arguments are no such call.
std::optional<int> partialbruch_befehl(const std::vector<std::string>& argumente, std::ostream& aus,
                                       std::ostream& fehler);
std::optional<int> loesung_befehl(const std::vector<std::string>& argumente, std::ostream& aus,
                                  std::ostream& fehler);

} // namespace taktomat
