#pragma once
// Calling taktomat-export in-process as the shell would, and reading what it wrote.

#include "export_befehle.h"
#include "model/zahltext.h"

#include <gtest/gtest.h>

#include <unistd.h>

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

// A folder of its own for each test (named by `art` and the process), removed afterwards,
// and data set files of 18 lines written into it.
class Dateiordner : public ::testing::Test {
  protected:
    explicit Dateiordner(const std::string& art)
        : ordner_(std::filesystem::temp_directory_path() /
                  ("taktomat-" + art + "-" + std::to_string(::getpid()))) {}
    void SetUp() override { std::filesystem::create_directories(ordner_); }
    void TearDown() override { std::filesystem::remove_all(ordner_); }

    std::string datei(const std::string& name, const Koeffizienten& b, const Koeffizienten& a,
                      const std::string& fmax = " 2.00000000000000E+0000") {
        std::ofstream f(ordner_ / name, std::ios::binary);
        f << "TEST\r\n";
        for (int i = 0; i <= 6; ++i) f << text_datei(b[i]) << "\r\n";
        for (int i = 0; i <= 6; ++i) f << text_datei(a[i]) << "\r\n";
        f << "LIN\r\n60\r\n" << fmax << "\r\n";
        return (ordner_ / name).string();
    }
    std::filesystem::path ordner_;
};

} // namespace taktomat::test
