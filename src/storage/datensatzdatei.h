#pragma once
// The data set file TAKTOMATnn.DAT: 18 lines ended by CR LF, Windows-1252. Kenntext,
// b[0..6], a[0..6], "LIN" or "LOG", n_zeit, fmax_fs.

#include "model/zustand.h"

#include <array>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace taktomat {

// "TAKTOMAT" + two digits + ".DAT".
std::string datensatz_dateiname(int nr);

// The number a file's name gives its data set, in any folder: "TAKTOMAT", two digits, ".DAT",
// in any case (a file copied over a FAT stick or from Windows may come back as
// taktomat05.dat); nothing for any other name.
std::optional<int> datensatz_nummer(const std::string& pfad);

// The 18 lines of the current data set, as bytes.
std::string datensatz_text(const Zustand& z);

// What a file holds. A line the file does not reach stays empty: the value it would set
// keeps its old value.
struct Dateiinhalt {
    std::optional<std::string> kenntext; // Windows-1252 bytes, at most 29
    std::array<std::optional<Real>, 7> b, a;
    std::optional<std::string> modus;
    std::optional<int> n_zeit;
    std::optional<Real> fmax_fs;
};

// How much of its 18 lines a file held. A shorter file loads: the values it does not reach
// keep their old values, and a missing line 16 means the dB display. Every caller tells the
// user in its own words.
struct Lesebericht {
    int zeilen = 18; // how many of the 18 lines the file held
    // The values that kept their old value, in file order and as the user knows them: "b0" …
    // "b6", "a0" … "a6", "Zahl der Abtastperioden", "fmax/fs".
    std::vector<std::string> behalten;
    bool vollstaendig() const { return zeilen >= 18; }
    // Line 16 is missing: the display is dB whatever it was.
    bool ohne_darstellung() const { return zeilen < 16; }
};

// What `inhalt` leaves as it was.
Lesebericht lesebericht(const Dateiinhalt& inhalt);

// The names of `behalten` as a German list, runs of coefficients joined: "b3 bis b6, a0 bis
// a6, Zahl der Abtastperioden und fmax/fs".
std::string werte_aufzaehlen(const std::vector<std::string>& behalten);

// A file that can't be read, holds a malformed number or an impossible data set. what() is
// one German line (UTF-8) naming the file and, where there is one, the line.
class Datensatzfehler : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// A file that could not be opened as a data set file at all: missing, a symbolic link, not
// a regular file, not allowed. grund() is the German reason alone.
class Oeffnungsfehler : public Datensatzfehler {
  public:
    Oeffnungsfehler(const std::string& dateiname, const std::string& grund)
        : Datensatzfehler(dateiname + " kann nicht geöffnet werden: " + grund), grund_(grund) {}
    const std::string& grund() const { return grund_; }

  private:
    std::string grund_;
};

// Reads the bytes of a data set file. `dateiname` only names the file in error texts.
// A line ends at CR LF, LF CR, a lone LF or a lone CR. A UTF-8 byte-order mark at the start
// is skipped, one end-of-file mark (0x1A) as the last byte too. Reading a real or an integer
// skips blanks and line ends before it and takes the characters up to the next blank or
// control character; only blanks may follow it on its line. Refused with the line named:
// control characters other than CR, LF and TAB; no number at all; a line that stops without
// a line end before the last one (a cut-off file); a last line without a line end whose
// number is not complete in the writer's format while every other number is in it (cut
// inside its last number); f max / f s outside (0, 4]; anything but blanks and empty lines
// after line 18.
Dateiinhalt datensatz_parsen(std::string_view bytes, const std::string& dateiname);

// Applies what was read to the state, all or nothing: b and a (every coefficient below 1E-10
// of the largest coefficient of its own polynomial in magnitude becomes 0, read or not),
// Kenntext, fg_linear (exactly "LIN"), n_zeit (0 keeps the old value), fmax_fs. A data set whose
// numerator or denominator is all zero, or that is not causal, is refused with Datensatzfehler and
// nothing changes. Converts nothing.
void datensatz_uebernehmen(const Dateiinhalt& inhalt, const std::string& dateiname, Zustand& z);

// Reads file `pfad` and applies it; throws Datensatzfehler, changing nothing, on any fault,
// Oeffnungsfehler when it can't be opened. The file is opened once, without waiting (a pipe
// never blocks) and without following a symbolic link of that name, and read only when it
// is a regular file. Returns what a file shorter than 18 lines left as it was.
Lesebericht datensatz_datei_lesen(const std::filesystem::path& pfad, Zustand& z);

// Writes the data set to `pfad` through a temporary file in the same folder that replaces
// `pfad` only when complete; with `ersetzen` false an existing `pfad` is never replaced.
// Throws Datensatzfehler when the file can't be written; `pfad` is then as it was.
void datensatz_datei_schreiben(const std::filesystem::path& pfad, const Zustand& z, bool ersetzen);

// Writes the data set as a new file in the working folder under the lowest number from `nr`
// to 99 whose name is free at the moment of writing: a number that another program took in
// the meantime is passed over. Returns the number, or nothing when none is left; throws
// Datensatzfehler when the file can't be written.
std::optional<int> datensatz_neu_schreiben(const Zustand& z, int nr);

} // namespace taktomat
