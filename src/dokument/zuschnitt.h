#pragma once
// The part of a view a cropped export keeps ("--zuschneiden", the export dialog's check box):
// the picture without the empty band below its drawing, which in the window lies under the
// bottom bar. Decided per view from the layout, not from the pixels, so every data set of a
// view gives a picture of the same size.

#include "dokument/ansicht.h"
#include "graphics/bildformat.h"
#include "model/diagrammlage.h"

namespace taktomat {

// The ground plane's label row of the 3D image and the height of its text line.
inline constexpr int bild_3d_beschriftung_y = 640;
inline constexpr int textzeilen_hoehe = 20;

constexpr Bildausschnitt zuschnitt(Ansicht a) {
    // The 3D image ends with the labels below its ground plane; the overview, the tables and
    // the worked solution with the frame line along the phase chart's foot.
    if (a == Ansicht::bild_3d || a == Ansicht::bild_3d_sichtbar)
        return {0, 0, Leinwand::breite, bild_3d_beschriftung_y + textzeilen_hoehe};
    return {0, 0, Leinwand::breite, phase_diagramm.unten};
}

} // namespace taktomat
