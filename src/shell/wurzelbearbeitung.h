#pragma once
// The edits of the roots in the plan: dragging a pole or a zero with the mouse, moving one by
// key steps, inserting, removing and changing one. Every edit goes through the document (the
// pure edits of bearbeitung/, with the same checks and conversions as the cartesian mask):
// a drag changes the data set step by step and is kept as one edit when it ends, every other
// edit is one edit at once. A refused edit shows its error box and changes nothing.

#include "bearbeitung/produktform_bearbeiten.h"
#include "bearbeitung/zugraster.h"
#include "shell/bedienumgebung.h"

#include <QObject>
#include <QPoint>
#include <QPointF>

#include <optional>

namespace taktomat {

class Leinwand;

enum class Kontextaktion { pol_einfuegen, nullstelle_einfuegen, entfernen, plus, minus, aufteilen };

class Wurzelbearbeitung : public QObject {
  public:
    explicit Wurzelbearbeitung(const Bedienumgebung& u);

    // A press of the left button at a point of the picture (in picture coordinates, not
    // rounded): takes the mark there, if there is one. Returns whether it took one.
    bool druecken(QPointF bild);
    // The pointer moved while a mark is held. Without `raster` (Alt held) the mark follows the
    // pointer exactly (zugraster.h).
    void bewegen(QPointF bild, bool raster);
    // The button let go: Shift snaps, a pair near the axis lands on it, and the drag is kept
    // as one edit. Returns whether a drag ended.
    bool loslassen(bool einrasten_gewuenscht, bool raster);
    bool zieht() const { return griff_.has_value(); }

    // The edits of the context menu at a pixel of the plan, on the mark there or on `griff`.
    void kontextaktion_ausfuehren(QPoint pos, Kontextaktion a,
                                  std::optional<Griff> griff = std::nullopt);
    // One key step of the entry the handle holds (dy = +1 is up), as one edit.
    void tastenschritt(const Griff& g, int dx, int dy, bool fein);

    // The held root's coordinates beside the pointer.
    void ueberlagerung_zeichnen(Leinwand& l) const;

  private:
    // The last motion since the previous step, applied once: motion events that pile up
    // while the overview is drawn collapse into one step.
    void zugschritt();
    void zug_verschieben(Ebenenpunkt ziel);
    // An edit that runs whole or not at all: its refusal in an error box, its success
    // redrawn and kept in the history.
    void aendern(const std::function<Bearbeitung(Zustand&)>& aenderung);

    Bedienumgebung u_;
    // A drag: the entry held, where it started, the data set before it, the pointer's newest
    // place and whether the grid holds there.
    std::optional<Griff> griff_;
    Zuganfang anfang_;
    Datensatz zug_vorher_;
    QPointF zeiger_;
    bool raster_ = true;
    bool zug_offen_ = false;
};

} // namespace taktomat
