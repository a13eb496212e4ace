#pragma once
// Calling taktomat-export in-process as the shell would, and reading what it wrote.

#include "export_befehle.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace taktomat::test {

// The exit code and both output streams of one call.
struct Ergebnis {
    int code;
    std::string aus, fehler;
};

inline Ergebnis rufen(const std::vector<std::string>& argumente) {
    std::ostringstream aus, fehler;
    const int code = export_ausfuehren(argumente, aus, fehler);
    return {code, aus.str(), fehler.str()};
}

// A text's lines, without their line ends.
inline std::vector<std::string> zeilen_von(const std::string& text) {
    std::vector<std::string> z;
    std::istringstream s(text);
    for (std::string zeile; std::getline(s, zeile);) z.push_back(zeile);
    return z;
}

// The bytes of a file, empty when there is none.
inline std::string inhalt(const std::filesystem::path& p) {
    std::ifstream f(p, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

} // namespace taktomat::test
