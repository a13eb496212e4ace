#pragma once
// The pieces the overlays of the direct manipulation draw with: the cursor's colour, a box of
// text lines kept inside the canvas (the frequency cursor's readout, a root's coordinates),
// a filled dot and a line with both end pixels. All of it is drawn on a canvas over the
// picture, never into it.

#include "bearbeitung/geometrie.h"
#include "graphics/leinwand.h"
#include "model/zustand.h"

#include <QPoint>
#include <QRect>

#include <string>
#include <vector>

namespace taktomat {

inline constexpr Farbe farbe_cursor = 0x008CFF; // orange, in both colour schemes

inline QPoint qpunkt(Pixel p) {
    return {p.x, p.y};
}

// The box of text lines with its top-left corner near `nahe`, kept inside the canvas.
QRect kasten_rechteck(const std::vector<std::string>& zeilen, QPoint nahe);
void textkasten(Leinwand& l, const Zustand& z, const std::vector<std::string>& zeilen, QPoint nahe);
void punkt_fuellen(Leinwand& l, QPoint c);
// A line with both end pixels.
void strecke(Leinwand& l, QPoint von, QPoint bis);

} // namespace taktomat
