// The view switch: the overview, the two value tables, the pseudo-3D image and the worked
// solution. The document draws the view it is set to; the window shows the controls each
// view has.

#include "shell/hauptfenster.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>

namespace taktomat {

void TForm1::CBwahl_click() {
    const std::optional<Ansicht> ansicht = ansicht_der_liste(st_.CBwahl->currentIndex());
    if (!ansicht) return;
    if (*ansicht == Ansicht::uebersicht) {
        uebersicht_zeichnen();
        return;
    }
    dok_.ansicht_waehlen(*ansicht);
    modus_setzen({Fensterart::vollbild});
    ansicht_zeigen();
}

// The index goes back to 0 along with the picture, because Direktbedienung::uebersicht_aktiv reads
// it before it lets the mouse edit anything.
void TForm1::Btabende_click() {
    st_.CBwahl->setCurrentIndex(0);
    uebersicht_zeichnen();
}

void TForm1::rg_hide_click() {
    dok_.ansicht_waehlen(auswahl(st_.RG_hide_auswahl) == 1 ? Ansicht::bild_3d_sichtbar
                                                           : Ansicht::bild_3d);
    ansicht_zeigen();
}

void TForm1::rg_loesung_click() {
    dok_.ansicht_waehlen(auswahl(st_.RG_loesung_auswahl) == 1 ? Ansicht::loesungsweg_sprung
                                                              : Ansicht::loesungsweg);
    ansicht_zeigen();
}

} // namespace taktomat
