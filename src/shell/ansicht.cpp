// The view switch: the overview, the two value tables, the pseudo-3D image and the worked
// solution.

#include "graphics/koeffizienten.h"
#include "graphics/loesung_zeichnen.h"
#include "graphics/wertetabellen.h"
#include "loesung/loesung.h"
#include "pseudo3d/bild3d.h"
#include "shell/hauptfenster.h"
#include "shell/zeichenflaeche.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>

namespace taktomat {

void TForm1::CBwahl_click() {
    const int ansicht = st_.CBwahl->currentIndex();
    if (ansicht == 0) {
        uebersicht_zeichnen();
        return;
    }
    zeichenflaeche_loeschen(leinwand_, z_);
    vollbildleiste_zeigen(st_);
    koeffizienten_zeichnen(leinwand_, z_);
    if (ansicht == 1) {
        zeittabelle_zeichnen(leinwand_, z_);
    } else if (ansicht == 2) {
        frequenztabelle_zeichnen(leinwand_, z_);
    } else if (ansicht == 3) {
        st_.RG_hide->show();
        bild_3d_zeichnen(leinwand_, z_);
    } else {
        st_.RG_loesung->show();
        loesungsweg_anzeigen();
    }
    neu_anzeigen();
}

void TForm1::Btabende_click() {
    st_.CBwahl->setCurrentIndex(0);
    uebersicht_zeichnen();
}

void TForm1::rg_hide_click() {
    z_.nur_sichtbare = auswahl(st_.RG_hide_auswahl) == 1;
    bild_3d_zeichnen(leinwand_, z_);
    neu_anzeigen();
}

void TForm1::rg_loesung_click() {
    zeichenflaeche_loeschen(leinwand_, z_);
    koeffizienten_zeichnen(leinwand_, z_);
    loesungsweg_anzeigen();
    neu_anzeigen();
}

void TForm1::loesungsweg_anzeigen() {
    // Compute the expansion and its document, then draw it.
    const Loesung w = loesung_berechnen(z_);
    loesung_zeichnen(leinwand_, z_, auswahl(st_.RG_loesung_auswahl) == 1 ? w.sprung : w.impuls);
}

} // namespace taktomat
