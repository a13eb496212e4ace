#pragma once
// The frequency cursor over the magnitude and phase charts: which computed frequency point it
// shows, set by the pointer over the charts, by dragging its point e^{jΩ} along the unit circle
// in the plan, or by the keys; and its overlay: the line through both charts, the dots on the
// curves, the vectors from every root to e^{jΩ} in the plan and the readout of |G| and φ.

#include "bearbeitung/geometrie.h"
#include "shell/bedienumgebung.h"

#include <QObject>
#include <QPoint>
#include <QRect>

#include <optional>
#include <string>

class QShortcut;
class QWidget;

namespace taktomat {

class Leinwand;

class Frequenzcursor : public QObject {
  public:
    // `fenster` takes the cursor's keys while it is shown.
    Frequenzcursor(const Bedienumgebung& u, QWidget& fenster);

    std::optional<int> punkt() const { return punkt_; }
    // Shows the point (or hides the cursor); `ablesung_y` is where the readout's box starts
    // when the cursor is set on the charts.
    void setzen(std::optional<int> punkt, int ablesung_y);
    // One point further (d = +1) or back, from the point shown, kept within 0 .. 400.
    void schritt(int d);

    // A press near the unit circle in the plan takes the cursor's point along; returns
    // whether it took it.
    bool druecken(QPoint pos);
    bool zieht() const { return kreis_zug_; }
    // The pointer over the picture: on the circle while it is dragged, else over the charts
    // (which set the cursor) or elsewhere (which hides one set on the charts).
    void bewegen(QPoint pos);
    void loslassen() { kreis_zug_ = false; }
    // The readout follows the pointer's height, also while a root is dragged.
    void zeiger(QPoint pos) { ablesung_y_ = pos.y(); }

    void ueberlagerung_zeichnen(Leinwand& l) const;
    // Where the readout box stands now (the cursor shown).
    QRect ablesung_rechteck() const;
    // The readout in one line, for the screen reader.
    std::string ansage() const;

  private:
    void zeigen(std::optional<int> punkt);
    QPoint ablesung_ort() const;

    Bedienumgebung u_;
    std::optional<int> punkt_;
    // Set on the circle (the readout beside the plan) or on the charts (beside the pointer).
    bool am_kreis_ = false;
    bool kreis_zug_ = false;
    int ablesung_y_ = 0;
    QShortcut* links_ = nullptr;
    QShortcut* rechts_ = nullptr;
    QShortcut* escape_ = nullptr;
};

} // namespace taktomat
