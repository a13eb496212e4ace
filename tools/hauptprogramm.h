#pragma once
// The main routine taktomat-export and taktomat-export-maler share once each has registered
// what it draws with: the call, then its output written to standard output in one piece.

#include <iosfwd>
#include <string>

namespace taktomat {

// Runs the call of argv and writes its output; the exit code.
int hauptprogramm(int argc, char** argv);

// Writes `text` to the descriptor `fd`, all of it; on a failure (a full disk, /dev/full, a
// closed descriptor) the line for standard error that says why, else an empty text.
std::string ausgabe_schreiben(int fd, const std::string& text);

} // namespace taktomat
