#pragma once
// The numbered files in the working folder: TAKTOMATnn.DAT for data sets, TAKTOMATnn.BMP for
// pictures of the screen. The free number, the list of stored data sets and deleting.

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace taktomat {

// "TAKTOMAT" + two digits + ".BMP".
std::string bitmap_dateiname(int nr);

// Whether a name is taken: anything of that name (a file we can't read, a folder, a
// link) or a name whose state we can't learn. Saving never replaces what it can't see.
bool name_belegt(const std::string& name);

// The working folder can't be searched; what() is one German line naming it and the reason.
class Ordnerfehler : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// The lowest number 1 .. 99 whose name (from `dateiname`) is not taken, or nothing. Throws
// Ordnerfehler when the folder does not let us learn whether a name is taken.
std::optional<int> freie_nummer(std::string (*dateiname)(int));

// One stored data set: its number and its first line, Windows-1252 bytes, whole.
struct Listeneintrag {
    int nr;
    std::string erste_zeile;
};

// Every data set file von .. 99 that can be opened and read, in ascending order. A name that
// is a symbolic link is not listed: what it points to is not a data set of this folder.
std::vector<Listeneintrag> datensaetze_auflisten(int von);

// Whether the file can be opened for reading and read (a folder, a pipe or a symbolic link
// can't).
bool datei_lesbar(const std::string& name);

// Deletes the file; on failure returns false and leaves errno set.
bool datei_loeschen(const std::string& name);

} // namespace taktomat
