#pragma once
// The commands of taktomat-export, callable in-process so that tests need no child process.

#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

class QGuiApplication;

namespace taktomat {

class Rasterleinwand;

// Runs one call (the arguments without the program name). Returns the exit code: 0 done,
// 1 the file could not be used (with --ausgabe: at least one of them), 2 a wrong call.
// With `fortschritt` a run over many files shows its progress on `fehler`, one line
// rewritten in place.
int export_ausfuehren(const std::vector<std::string>& argumente, std::ostream& aus,
                      std::ostream& fehler, bool fortschritt = false);

// Text needs a QGuiApplication: one on the offscreen platform (unless the caller chose
// another) when there is none yet, else null.
std::unique_ptr<QGuiApplication> grafik_starten();

// What a data set file is turned into: the command, and for "bild" the view and the scheme.
struct Exportart {
    std::string befehl, ansicht;
    bool dunkel = false;
};

// The output of one file: the CSV text or the PNG bytes, and the lines for standard error.
// `gelungen` is false when the file could not be used; `meldungen` then says why.
struct Exportergebnis {
    bool gelungen = false;
    std::string bytes, meldungen;
};

// Loads, computes and, for a picture, draws on `l` (which every picture may reuse; only
// pictures need it). With `datei_nennen` a failed root search names the file.
Exportergebnis datei_exportieren(const Exportart& art, const std::string& datei, Rasterleinwand* l,
                                 bool datei_nennen);

} // namespace taktomat
