#pragma once
// The document: the one open data set with everything derived from it (the Zustand), the
// view it is shown in and the history of the edits made in the plan. The window and
// taktomat-export each hold one and do everything that changes or shows the data set
// through it:
//   load a file      laden: the file, G(z) from G(1/z) and the product form, all or nothing;
//                    faults come back as values and each caller words its own messages;
//   edit, undo, redo bearbeiten, aendern, aenderung_merken, rueckgaengig, wiederholen;
//   choose a view    ansicht_waehlen;
//   draw             zeichnen: the one computation step (with the worked solution where the
//                    view shows it), then the view's drawing on the canvas.
// It shows no box, owns no widget and knows nothing of its callers; what changed is in what
// its functions return.
//
// Every change of the data set is one edit in the history, so one undo takes it back whole:
// an edit in the plan, a drag, a completed mask (with the resets made in it), a design, a
// load. Undo puts back the system and, where the edit changed them, its Kenntext and number;
// the display settings (N zeit, fmax/fs, lin/dB) are no edits and stay as they are, also
// those a file brought. So Ctrl+Z right after loading the wrong file brings back the data
// set there was, with its name and number.

#include "analysis/ergebnisse.h"
#include "analysis/umformung.h"
#include "bearbeitung/produktform_bearbeiten.h"
#include "bearbeitung/verlauf.h"
#include "dokument/ansicht.h"
#include "formel/formel.h"
#include "model/zustand.h"
#include "storage/datensatzdatei.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace taktomat {

class Leinwand;

// Why a file could not be loaded. `text` is one German line naming the file (and the line
// where there is one); for a file that could not be opened at all `grund` is the reason
// alone.
struct Ladefehler {
    bool nicht_geoeffnet = false;
    std::string text, grund;
};

struct Ladeergebnis {
    // Set when the file could not be used; the document is then as it was.
    std::optional<Ladefehler> fehler;
    // The root search of the product form, when the file was loaded.
    Umformungsfehler suche{};
    // How much of the file there was: a file shorter than its 18 lines loads, and the
    // caller says which values stayed as they were.
    Lesebericht bericht{};
};

// A view's drawing of a state, as ansichtszeichnung makes it.
using Ansichtszeichnung = std::function<void(Leinwand&, const Zustand&)>;

class Dokument {
  public:
    Zustand& zustand() { return z_; }
    const Zustand& zustand() const { return z_; }

    Ansicht ansicht() const { return ansicht_; }
    // Also the 3D image's line choice, which is part of the view.
    void ansicht_waehlen(Ansicht a);

    // One edit: the file's data set, Kenntext and settings, and with `nummer` that number.
    Ladeergebnis laden(const std::filesystem::path& datei,
                       std::optional<std::uint8_t> nummer = std::nullopt);

    // The product form derived again from the sum form, as one edit. Returns the root
    // search's outcome when that changed the product form; nothing when it gave the very one
    // there was, whose search, failed or not, was reported when it was made.
    std::optional<Umformungsfehler> produktform_erneuern();

    // One edit of the product form, whole or not at all: its refusal, or nothing when it was
    // made; then the results are brought up to date and the edit is kept in the history.
    Bearbeitung bearbeiten(const std::function<Bearbeitung(Zustand&)>& aenderung);
    // Any change of the state as one edit from the data set before it to the one after it
    // (nothing is kept when it changed neither the data set nor its Kenntext or number);
    // the results are brought up to date first, so the history holds the polar form.
    void aendern(const std::function<void(Zustand&)>& aenderung);
    // A change already made on the state, step by step (a drag, a mask while it is open),
    // kept as one edit from `vorher`: from a whole state with its Kenntext and number, from a
    // data set with the Kenntext and number as they are now.
    void aenderung_merken(const Zustand& vorher);
    void aenderung_merken(const Datensatz& vorher);
    // The end of a drag: aenderung_merken under the name the mouse layer knows.
    void zug_merken(const Datensatz& vorher) { aenderung_merken(vorher); }
    // Both return whether the data set changed.
    bool rueckgaengig();
    bool wiederholen();
    // Whether rueckgaengig or wiederholen would change the data set now.
    bool kann_rueckgaengig() const { return verlauf_.kann_rueckgaengig(z_.datensatz()); }
    bool kann_wiederholen() const { return verlauf_.kann_wiederholen(z_.datensatz()); }

    // The computation step. Returns what was recomputed since the last call of berechnen or
    // zeichnen, edits included, so a caller sees every new polar form.
    Neuberechnet berechnen();
    // The computation step, then the current view on the canvas.
    Neuberechnet zeichnen(Leinwand& l);
    // The current view as a drawing of the results as they are now (no computation step):
    // it holds the view and, for the worked solution's views, the solution, so a caller can
    // draw it again later, at any scale, on a copy of the state it was made from.
    Ansichtszeichnung ansichtszeichnung() const;

  private:
    void aktualisieren();
    void merken(const Datensatz& vorher, const Kennung& k_vorher);
    Kennung kennung() const { return {z_.kenntext, z_.datensatz_nr}; }

    Zustand z_;
    Ansicht ansicht_ = Ansicht::uebersicht;
    Verlauf verlauf_;
    Neuberechnet offen_;
};

// Draws view `a` of the state as its results are: the overview, a value table or the worked
// solution beside the coefficient column on a cleared area, or the 3D image. `loesung` is the
// worked solution's document, needed only by its views.
void ansicht_zeichnen(Leinwand& l, const Zustand& z, Ansicht a, const Loesungsdokument* loesung);

} // namespace taktomat
