#pragma once
// Checks of what taktomat-export is about to write: whether an output is one of the inputs,
// which columns hold values that are not finite, and the warning for a file shorter than its
// 18 lines.

#include "export_befehle.h"
#include "model/zustand.h"
#include "storage/datensatzdatei.h"

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <sys/types.h>

namespace taktomat {

// The warning line for a file that held fewer than its 18 lines: how many, and which values
// kept those of the start-up state.
std::string kurze_datei_warnung(const std::string& datei, const Lesebericht& bericht);

// The input files by device and inode, to find an output that is one of them (by any name:
// a hard link or a symbolic link to an input counts too).
class Eingabedateien {
  public:
    explicit Eingabedateien(const std::vector<std::string>& eingaben);
    // The input that `ausgabe` is, or nothing when it does not exist or is none of them.
    std::optional<std::string> welche(const std::filesystem::path& ausgabe) const;

  private:
    std::map<std::pair<dev_t, ino_t>, std::string> dateien_;
};

// The argument of a call that names the same file as the descriptor `fd` (standard output
// redirected onto an input), or nothing.
std::optional<std::string> ausgabe_als_argument(const std::vector<std::string>& argumente, int fd);

// The line for standard error that refuses writing `ausgabe` over the input `eingabe`.
std::string eingabe_ueberschreiben_text(const std::filesystem::path& ausgabe,
                                        const std::string& eingabe);

// One column of an output: its name, its values, and how its rows are counted: by k from 0,
// by the frequency point i from 0 (every `schritt`-th one), or by the place in the list
// from 1.
struct Wertespalte {
    enum class Zeilen { k, frequenzpunkt, stelle };
    std::string name;
    std::vector<Real> werte;
    Zeilen zeilen = Zeilen::stelle;
    int schritt = 1;
};

// The columns of what an export of kind `art` (a CSV command, or a picture of a view) writes
// or shows for the state `z`. The pseudo-3D image and the worked solution draw values of
// their own and have none here.
std::vector<Wertespalte> ausgegebene_spalten(const Exportart& art, const Zustand& z);

// One German line for standard error naming every column of `spalten` that holds a value
// that is not finite, each with its first such row (k, or the frequency point i with its
// f/fs); empty when every value is finite. `vorsatz` goes in front (the file, in a batch).
std::string nicht_endliche_werte(const std::vector<Wertespalte>& spalten, const Zustand& z,
                                 const std::string& vorsatz);

} // namespace taktomat
