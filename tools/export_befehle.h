#pragma once
// The commands of taktomat-export, callable in-process so that tests need no child process.

#include <iosfwd>
#include <string>
#include <vector>

namespace taktomat {

// Runs one call (the arguments without the program name). Returns the exit code: 0 done,
// 1 the file could not be used, 2 a wrong call.
int export_ausfuehren(const std::vector<std::string>& argumente, std::ostream& aus,
                      std::ostream& fehler);

} // namespace taktomat
