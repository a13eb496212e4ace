#pragma once
// Direct manipulation in the overview: drag a pole or a zero in the plan, insert and remove
// roots from a context menu, undo and redo those edits, and a frequency cursor over the
// magnitude and phase charts that shows where |G| and φ come from.
//
// Data flow: the mouse handlers below change the product form of the document handed in,
// through the pure edits of bearbeitung/ (the same checks and conversions as the cartesian
// mask) and the document's history, then tell the owner "changed", which redraws. Whether
// the plan takes the mouse at all (the overview shown, nothing over it) the owner says too.
// The layer knows nothing else of the window. What only follows the pointer (the
// cursor, the vectors, the readouts) is painted over the copied canvas image by the drawing
// area, never into the image: with the pointer away and no cursor shown the screen is the
// overview exactly as drawn.

#include "bearbeitung/produktform_bearbeiten.h"
#include "dokument/dokument.h"
#include "model/meldung.h"

#include <QObject>
#include <QPoint>

#include <functional>
#include <optional>

class QHelpEvent;
class QMenu;
class QShortcut;
class QMouseEvent;
class QWidget;

namespace taktomat {

class Leinwand;
class Zeichenflaeche;

inline constexpr Farbe farbe_cursor = 0x008CFF; // orange, in both colour schemes

extern const char* const tooltip_plan;
extern const char* const tooltip_diagramme;

enum class Kontextaktion { pol_einfuegen, nullstelle_einfuegen, entfernen, plus, minus, aufteilen };

class Direktbedienung : public QObject {
  public:
    // `fenster` takes the cursor's keys; `bedienbar` says whether the plan and the charts take
    // the mouse now; `geaendert` follows every change of the data set; `verlauf_geaendert`
    // follows every change of the history (a drag is kept in it only after its last redraw),
    // so that the owner's undo and redo commands show whether they can act.
    Direktbedienung(QWidget& fenster, Dokument& dokument, Zeichenflaeche& flaeche,
                    Meldungen& meldungen, std::function<bool()> bedienbar,
                    std::function<void()> geaendert, std::function<void()> verlauf_geaendert);

    // The overlays for the current pointer state, painted by the drawing area.
    void ueberlagerung_zeichnen(Leinwand& l) const;

    // The frequency point the cursor shows, if it is shown.
    std::optional<int> frequenzcursor() const { return cursor_; }
    bool zieht() const { return griff_.has_value(); }

    // The context menu at a pixel of the plan (the caller owns it), and what its items do.
    QMenu* kontextmenue_bauen(QPoint pos);
    void kontextaktion_ausfuehren(QPoint pos, Kontextaktion a);

    // Undo and redo of the edits in the plan; they act only while the plan takes the mouse.
    void rueckgaengig();
    void wiederholen();
    bool kann_rueckgaengig() const;
    bool kann_wiederholen() const;

  protected:
    bool eventFilter(QObject* o, QEvent* e) override;

  private:
    void druecken(QMouseEvent* e);
    void bewegen(QPoint pos);
    void loslassen(QMouseEvent* e);
    // The last motion since the previous step, applied once: motion events that pile up
    // while the overview is drawn collapse into one step.
    void zugschritt();
    void zug_verschieben(Ebenenpunkt ziel);
    // An edit that runs whole or not at all: its refusal in an error box, its success
    // redrawn and kept in the history.
    void aendern(const std::function<Bearbeitung(Zustand&)>& aenderung);
    void melden(const std::string& text);
    void cursor_setzen(std::optional<int> punkt);
    void zeiger_anpassen(QPoint pos);
    // The tooltip of the area under the pointer, kept off the cursor's readout.
    void tooltip_zeigen(QHelpEvent* h);
    void kontextmenue(QPoint pos, QPoint global);

    Dokument& dok_;
    Zeichenflaeche& flaeche_;
    Meldungen& meldungen_;
    std::function<bool()> bedienbar_;
    std::function<void()> geaendert_;
    std::function<void()> verlauf_geaendert_;

    // A drag: the entry held, the offset from the pointer to the mark's centre, the data set
    // before the drag, the pointer's newest position not yet applied.
    std::optional<Griff> griff_;
    QPoint versatz_;
    Datensatz zug_vorher_;
    QPoint zug_ziel_;
    bool zug_offen_ = false;

    // The frequency cursor and where it was set: over the charts, or by dragging its point
    // on the unit circle in the plan.
    std::optional<int> cursor_;
    bool cursor_am_kreis_ = false;
    bool kreis_zug_ = false;
    QPoint zeiger_;
    QShortcut* links_ = nullptr;
    QShortcut* rechts_ = nullptr;
    QShortcut* escape_ = nullptr;
};

} // namespace taktomat
