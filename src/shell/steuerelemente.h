#pragma once
// The controls of the main window: created at their places with their texts, fonts and
// first selections, in the stacking order of the window (later ones in front of earlier
// ones), each with its name as objectName. The helpers below switch them between the
// views and give the radio groups the window's colours.

#include "model/zustand.h"

class QButtonGroup;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;
class QWidget;

namespace taktomat {

struct Steuerelemente {
    QFrame* Panel1;
    QLabel* Label1;
    QComboBox* CBeinwahl;
    QFrame* Panel2;
    QLabel* Label2;
    QComboBox* CBwahl;
    QPushButton* Bdruck;
    QPushButton* Bende;
    QFrame* Panel15;
    QLabel* Label20;
    QLabel* Label21;
    QComboBox* CBnzeit;
    QComboBox* CBfmax;
    QPushButton* Bhintergrund;
    QFrame* Pdiffgl;
    QFrame* Psz;
    QFrame* Ppz;
    QGroupBox* RGlinear;
    QButtonGroup* RGlinear_auswahl;
    QPushButton* Btabende;
    QComboBox* CBdatensaetze;
    QGroupBox* RG_hide;
    QButtonGroup* RG_hide_auswahl;
    QFrame* Pbwz;
    QGroupBox* RG_loesung;
    QButtonGroup* RG_loesung_auswahl;
};

// Creates the controls as children of `fenster`, above whatever it already holds.
Steuerelemente steuerelemente_anlegen(QWidget* fenster);

// The selected item of a radio group, and selecting one without running its handler.
int auswahl(const QButtonGroup* gruppe);
void auswahl_setzen(QButtonGroup* gruppe, int index);

// Places a mask panel at 0, 0 with 1015 x 715 pixels, hidden.
void maske_verbergen(QFrame* maske);

// The bottom bar of the overview and the switches of the full-area views.
void uebersichtsleiste_zeigen(Steuerelemente& st);
void vollbildleiste_zeigen(Steuerelemente& st);

// Window colour (white or black) and farbe_vordergrund on the window and both radio groups.
void fensterfarben_setzen(QWidget* fenster, Steuerelemente& st, const Zustand& z);

} // namespace taktomat
