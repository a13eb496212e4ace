#pragma once
// The numbered files in the working folder: TAKTOMATnn.DAT for data sets, TAKTOMATnn.BMP for
// pictures of the screen. The free number, the list of stored data sets and deleting.

#include <optional>
#include <string>
#include <vector>

namespace taktomat {

// "TAKTOMAT" + two digits + ".BMP".
std::string bitmap_dateiname(int nr);

// Whether a name is taken: anything of that name (a file we can't read, a folder, a
// link) or a name whose state we can't learn. Saving never replaces what it can't see.
bool name_belegt(const std::string& name);

// The lowest number 1 .. 99 whose name (from `dateiname`) is not taken, or nothing.
std::optional<int> freie_nummer(std::string (*dateiname)(int));

// One stored data set: its number and its first line, Windows-1252 bytes, whole.
struct Listeneintrag {
    int nr;
    std::string erste_zeile;
};

// Every data set file von .. 99 that can be opened and read, in ascending order.
std::vector<Listeneintrag> datensaetze_auflisten(int von);

// Whether the file can be opened for reading and read (a folder or a pipe can't).
bool datei_lesbar(const std::string& name);

// Deletes the file; on failure returns false and leaves errno set.
bool datei_loeschen(const std::string& name);

} // namespace taktomat
