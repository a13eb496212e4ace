#pragma once
// Many data set files in one run: taktomat-export with --ausgabe ORDNER.

#include "export_befehle.h"

#include <filesystem>
#include <iosfwd>
#include <string>
#include <vector>

namespace taktomat {

struct Stapelauftrag {
    Exportart art;
    std::filesystem::path ordner;
    std::vector<std::string> dateien;
};

// Where the output of `datei` goes: its name with the picture format's extension or .csv
// in the folder.
std::filesystem::path ausgabe_pfad(const Stapelauftrag& s, const std::string& datei);

// Exports every file into the folder, spread over `arbeiter` threads (0: one per processor this
// process may run on), each with its own canvas for exact pictures. A file that fails is reported
// on `fehler` and the others are still written. Returns 0, 1 when any file failed, 2 when two files
// would give the same output name or the painter tool could not be run. Exact pictures with a
// text this process cannot draw (no font engine) go to the painter tool afterwards, all in one
// run of it; a run that ends without saying why is reported with its files.
int stapel_ausfuehren(const Stapelauftrag& s, std::ostream& fehler, unsigned arbeiter,
                      bool fortschritt);

} // namespace taktomat
