#pragma once
// Direct manipulation in the overview, by mouse and by keyboard: the owner of its four parts,
// which share nothing but what they are handed (bedienumgebung.h):
//   wurzelbearbeitung.h   dragging a root, moving one by keys, inserting and removing roots;
//   frequenzcursor.h      the frequency cursor over the charts and on the unit circle;
//   kontextmenue.h        the plan's context menu, whose items run the root edits;
//   tastaturbedienung.h   the drawing area's focus, its stops and keys, and what it announces.
// This class routes the drawing area's events to them, keeps the tooltips and the pointer's
// shape, paints their overlays in order, and offers undo and redo of the edits.
//
// Data flow: the parts change the product form of the document handed in, through the pure
// edits of bearbeitung/ (the same checks and conversions as the cartesian mask) and the
// document's history, then tell the owner "changed", which redraws the picture. Whether the
// plan takes the mouse and the keys at all (the overview shown, nothing over it) the owner
// says too. What only follows the pointer or the keys (the cursor, the vectors, the readouts,
// the chosen root's frame) is painted over the copied canvas image by the drawing area, never
// into the image: with no cursor shown the screen is the overview exactly as drawn.

#include "shell/ablesekasten.h"
#include "shell/bedienumgebung.h"
#include "shell/frequenzcursor.h"
#include "shell/kontextmenue.h"
#include "shell/tastaturbedienung.h"
#include "shell/wurzelbearbeitung.h"

#include <QObject>
#include <QPoint>

#include <functional>
#include <optional>

class QHelpEvent;
class QMenu;
class QMouseEvent;
class QWidget;

namespace taktomat {

class Leinwand;
class Zeichenflaeche;

extern const char* const tooltip_plan;
extern const char* const tooltip_diagramme;

class Direktbedienung : public QObject {
  public:
    // `fenster` takes the cursor's keys; `bedienbar` says whether the plan and the charts take
    // the mouse now; `geaendert` follows every change of the data set (the owner redraws the
    // current picture); `verlauf_geaendert` follows every change of the history (a drag is kept
    // in it only after its last redraw), so that the owner's undo and redo show whether they
    // can act.
    Direktbedienung(QWidget& fenster, Dokument& dokument, Zeichenflaeche& flaeche,
                    Meldungen& meldungen, std::function<bool()> bedienbar,
                    std::function<void()> geaendert, std::function<void()> verlauf_geaendert);

    // The overlays for the current pointer and key state, painted by the drawing area.
    void ueberlagerung_zeichnen(Leinwand& l) const;

    // The frequency point the cursor shows, if it is shown.
    std::optional<int> frequenzcursor() const { return cursor_.punkt(); }
    bool zieht() const { return wurzeln_.zieht(); }
    // The root the keyboard has chosen in the plan, if any.
    std::optional<Griff> gewaehlte_wurzel() const { return tasten_.gewaehlt(); }

    // The context menu at a pixel of the plan (the caller owns it), and what its items do.
    QMenu* kontextmenue_bauen(QPoint pos) { return menue_.bauen(pos); }
    void kontextaktion_ausfuehren(QPoint pos, Kontextaktion a) {
        wurzeln_.kontextaktion_ausfuehren(pos, a);
    }

    // Undo and redo of the edits in the plan; they act only while the plan takes the mouse.
    void rueckgaengig();
    void wiederholen();
    bool kann_rueckgaengig() const;
    bool kann_wiederholen() const;

  protected:
    bool eventFilter(QObject* o, QEvent* e) override;

  private:
    void druecken(QMouseEvent* e);
    void bewegen(QMouseEvent* e);
    void loslassen(QMouseEvent* e);
    void zeiger_anpassen(QPoint pos);
    // The tooltip of the area under the pointer, kept off the cursor's readout.
    void tooltip_zeigen(QHelpEvent* h);

    Bedienumgebung u_;
    Wurzelbearbeitung wurzeln_;
    Frequenzcursor cursor_;
    Kontextmenue menue_;
    Tastaturbedienung tasten_;
};

} // namespace taktomat
