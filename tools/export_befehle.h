#pragma once
// The commands of taktomat-export, callable in-process so that tests need no child process.

#include "dokument/ansicht.h"
#include "graphics/bildausgabe.h"

#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QGuiApplication;

namespace taktomat {

class Leinwand;
class Rasterleinwand;
struct Zustand;
struct Umformungsfehler;

// Runs one call (the arguments without the program name). Returns the exit code: 0 done,
// 1 the file could not be used (with --ausgabe: at least one of them), 2 a wrong call.
// With `fortschritt` a run over many files shows its progress on `fehler`, one line
// rewritten in place.
int export_ausfuehren(const std::vector<std::string>& argumente, std::ostream& aus,
                      std::ostream& fehler, bool fortschritt = false);

// Ends the application grafik_starten made. In the tool's own process (after
// anwendung_bis_zum_ende_behalten) and where no Qt font was made (the exact picture draws
// its text from the glyph tables) the application stays until the process ends:
// destroying it makes Qt's font database load the whole fontconfig setup only to free it
// again, a tenth of a picture's export. Where fonts were used, or the caller goes on (the
// tests), it is destroyed, so that everything it holds is given back.
struct Grafikende {
    void operator()(QGuiApplication* app) const;
};
using Grafiksitzung = std::unique_ptr<QGuiApplication, Grafikende>;

// Called by the tool's main, whose process ends right after the export.
void anwendung_bis_zum_ende_behalten();

// Text needs a QGuiApplication: one on the offscreen platform (unless the caller chose
// another) when there is none yet, else null.
Grafiksitzung grafik_starten();

// A CSV command's text of one loaded and computed data set, with the root search's outcome.
using Csvschreiber = void (*)(std::ostream& aus, const Zustand& z, const Umformungsfehler& suche);

// Which columns a CSV command writes (for the check of values that are not finite).
enum class Csvinhalt { produktform, zeit, frequenz };

// What a data set file is turned into: a CSV text by its writer, or (without one) a picture
// of the view in the scheme, in the format and (for PNG) at the scale.
struct Exportart {
    Csvschreiber csv = nullptr;
    Ansicht ansicht = Ansicht::uebersicht;
    bool dunkel = false;
    Csvinhalt inhalt = Csvinhalt::produktform;
    Bildformat format = Bildformat::png;
    double skala = 1;
    bool bild() const { return csv == nullptr; }
    // The exact picture of the raster canvas, which the caller's canvas draws.
    bool exaktes_bild() const { return bild() && format == Bildformat::png && skala == 1; }
};

// The kind of export of a command and view named as on the command line ("bild" takes the
// view, the CSV commands none), or nothing when there is no such.
std::optional<Exportart> exportart_namens(const std::string& befehl, const std::string& ansicht,
                                          bool dunkel);

// The output of one file: the CSV text or the picture file's bytes, and the lines for standard
// error. `gelungen` is false when the file could not be used; `meldungen` then says why. `endlich`
// is false when the output holds values that are not finite: it is written all the same,
// `meldungen` names them, and the call fails.
struct Exportergebnis {
    bool gelungen = false;
    bool endlich = true;
    std::string bytes, meldungen;
};

// Loads, computes and, for a picture, draws it: the exact picture on `l` (which every such
// picture may reuse; only they need it), any other through the painter back end. With
// `datei_nennen` a failed root search names the file.
Exportergebnis datei_exportieren(const Exportart& art, const std::string& datei, Rasterleinwand* l,
                                 bool datei_nennen);

} // namespace taktomat
