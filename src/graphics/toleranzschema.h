#pragma once
// The tolerance scheme of a designed filter over the magnitude chart: the forbidden regions
// hatched, at the chart's own scale (linear or dB, the largest value at the top) and at the
// curve's frequency mapping, repeated over every period and mirror image the frequency axis
// shows, each with its limit as a solid line. It is an overlay: drawn on a canvas over the
// picture (the window's screen, an export with the overlays, the tool's --toleranz), never
// into the exact image the window keeps. Hatching rather than a see-through tint keeps the
// picture's few colours and is the same in every back end, the exact PNG, SVG and PDF.

#include "entwurf/entwurf.h"
#include "model/zustand.h"

#include <optional>
#include <vector>

namespace taktomat {

class Leinwand;

// One forbidden region in picture pixels, x1 .. x2-1 by y1 .. y2-1 as a rectangle covers
// them, and the row of its limit: the row below a region above the limit, the top row of
// one below it.
struct Sperrflaeche {
    int x1, y1, x2, y2;
    int grenze_y;
    bool operator==(const Sperrflaeche&) const = default;
};

// Regions above a limit reach up to this row, below the chart's texts at its top; the
// hatch lines are this far apart along a row.
inline constexpr int sperrflaeche_oben_y = 40;
inline constexpr int schraffur_abstand = 6;
// The limit's colour and the hatching's (0x00BBGGRR): red for "forbidden".
inline constexpr Farbe farbe_toleranzgrenze = 0x0000C8;
inline constexpr Farbe farbe_schraffur = 0x6E6EE6;

// The regions of scheme `s` over the magnitude chart as the state's results draw it, clipped
// to the chart; none while the chart has no finite value to scale by.
std::vector<Sperrflaeche> sperrflaechen(const Zustand& z, const Toleranzschema& s);

// Draws the regions: every pixel (x, y) of a region with x + y a multiple of the hatch step
// in the hatching's colour, then the limit across the region's width.
void toleranzschema_zeichnen(Leinwand& l, const Zustand& z, const Toleranzschema& s);

// The window's scheme: the design shown last, which it draws only while the state still
// holds the very data set designed (an edit by mouse or mask, a load or an undo to another
// system leaves it out, an undo back to the design brings it back).
class Toleranzanzeige {
  public:
    // The design now shown: its data set as the computation step left it, and its scheme.
    void merken(const Datensatz& d, const Toleranzschema& s);
    bool gilt(const Zustand& z) const;
    void zeichnen(Leinwand& l, const Zustand& z) const;

  private:
    std::optional<Datensatz> entworfen_;
    Toleranzschema schema_;
};

} // namespace taktomat
