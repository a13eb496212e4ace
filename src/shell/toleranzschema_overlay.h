#pragma once
// The tolerance scheme of a designed filter over the magnitude chart: the forbidden regions
// shaded, at the chart's own scale (linear or dB, the largest value at the top) and at the
// curve's frequency mapping, repeated over every period and mirror image the frequency axis
// shows. It is painted by the drawing area over the copied canvas image, never into it, and
// only while the data set is the one designed: an edit by mouse or mask, a load or an undo
// to another system leaves it out, an undo back to the design brings it back.

#include "entwurf/entwurf.h"
#include "model/zustand.h"

#include <QRect>

#include <optional>
#include <vector>

class QPainter;

namespace taktomat {

// One forbidden region in pixels and the row of its limit (its lower edge for a region
// above a limit, its upper edge for one below).
struct Sperrflaeche {
    QRect flaeche;
    int grenze_y = 0;
};

// The regions of scheme `s` over the magnitude chart as the state's results draw it; none
// while the chart has no finite value to scale by.
std::vector<Sperrflaeche> sperrflaechen(const Zustand& z, const Toleranzschema& s);

class Toleranzanzeige {
  public:
    // The design now shown: its data set as the computation step left it, and its scheme.
    void merken(const Datensatz& d, const Toleranzschema& s);
    // Whether the state still holds the designed data set.
    bool gilt(const Zustand& z) const;
    // Paints the regions when the state holds the design.
    void zeichnen(QPainter& p, const Zustand& z) const;

  private:
    std::optional<Datensatz> entworfen_;
    Toleranzschema schema_;
};

} // namespace taktomat
