// The overview redraw and the handlers of the display settings in the bottom bar.

#include "graphics/frequenzdiagramme.h"
#include "shell/hauptfenster.h"
#include "shell/zeichenflaeche.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>

namespace taktomat {

void TForm1::uebersicht_zeichnen() {
    auswahl_setzen(st_.RG_hide_auswahl, 0);
    auswahl_setzen(st_.RG_loesung_auswahl, 0);
    dok_.ansicht_waehlen(Ansicht::uebersicht);
    modus_setzen({Fensterart::uebersicht});
    ansicht_zeigen();
}

void TForm1::CBnzeit_click() {
    z_.n_zeit = nzeit_tabelle.at(static_cast<std::size_t>(st_.CBnzeit->currentIndex())).wert;
    uebersicht_zeichnen();
}

void TForm1::CBfmax_click() {
    z_.fmax_fs = fmax_tabelle.at(static_cast<std::size_t>(st_.CBfmax->currentIndex())).wert;
    uebersicht_zeichnen();
}

void TForm1::linear_click() {
    z_.fg_linear = auswahl(st_.RGlinear_auswahl) == 0;
    // The limited dB values are computed with the frequency response: nothing is stale.
    berechnen();
    malen([](Leinwand& l, const Zustand& z) { betrag_zeichnen(l, z); }, false);
}

void TForm1::BhintergrundClick() {
    farbschema_setzen(z_, !z_.hintergrund_hell);
    fensterfarben_setzen(this, st_, z_);
    repaint();
    uebersicht_zeichnen();
}

} // namespace taktomat
