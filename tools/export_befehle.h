#pragma once
// The commands of taktomat-export, callable in-process so that tests need no child process.

#include "dokument/ansicht.h"
#include "entwurf/entwurf.h"
#include "graphics/bildformat.h"
#include "model/eingangsfolge.h"

#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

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

struct Exportart;

// A CSV command's text of one loaded and computed data set, with the root search's outcome
// and the kind of export (which holds the input of a response).
using Csvschreiber = void (*)(std::ostream& aus, const Zustand& z, const Umformungsfehler& suche,
                              const Exportart& art);

// Which columns a CSV command writes (for the check of values that are not finite).
enum class Csvinhalt { produktform, zeit, frequenz, antwort };

// What a data set file is turned into: a CSV text by its writer, or (without one) a picture
// of the view in the scheme, in the format and (for PNG) at the scale.
struct Exportart {
    Csvschreiber csv = nullptr;
    Ansicht ansicht = Ansicht::uebersicht;
    bool dunkel = false;
    Csvinhalt inhalt = Csvinhalt::produktform;
    Bildformat format = Bildformat::png;
    double skala = 1;
    // --toleranz: the scheme drawn over the overview's magnitude chart, and the words that
    // named it, which a batch hands on to the painter tool with the files it draws.
    std::optional<Toleranzschema> toleranz = std::nullopt;
    std::vector<std::string> toleranz_worte = {};
    // Without the empty band below the view's drawing (--zuschneiden).
    bool zuschneiden = false;
    // The input sequence of a response (--eingang and its options).
    std::optional<Eingangsfolge> eingang = std::nullopt;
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
// `meldungen` names them, and the call fails. `text_fehlt`: the exact picture has a text that
// only a font engine can draw and there is none in this process; it must be drawn by the
// painter tool (the bytes are not the picture). `gefunden` is false when the root search of
// the numerator or the denominator failed: the output is written all the same (the product
// form holds only what was found), `meldungen` says so, and the call fails.
struct Exportergebnis {
    bool gelungen = false;
    bool endlich = true;
    bool gefunden = true;
    bool text_fehlt = false;
    std::string bytes, meldungen;
};

// Loads, computes and, for a picture, draws it: the exact picture on `l` (which every such
// picture may reuse; only they need it), any other through the registered painter
// (malerei.h). With `datei_nennen` a failed root search names the file.
Exportergebnis datei_exportieren(const Exportart& art, const std::string& datei, Rasterleinwand* l,
                                 bool datei_nennen);

// A picture call that needs the painter tool, run there: through the registered Malerweg,
// or (without one) refused with a message. Returns the exit code.
int maler_uebergeben(const std::vector<std::string>& argumente, std::ostream& fehler);

} // namespace taktomat
