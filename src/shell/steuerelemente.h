#pragma once
// The controls of the main window: created at their places with their texts, fonts and
// first selections, in the stacking order of the window (later ones in front of earlier
// ones), each with its name as objectName. The helpers below switch them between the
// views and give the radio groups the window's colours.

#include "dokument/ansicht.h"
#include "masks/datensatzbefehle.h"
#include "model/zustand.h"

class QButtonGroup;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QPalette;
class QPushButton;
class QWidget;

namespace taktomat {

// A control's place inside its parent, in pixels.
struct Lage {
    int x, y, breite, hoehe;
};

// The layout table: where each control of the window stands. The bottom bar's lists and
// labels lie inside their panels; everything else inside the window. The window moves some
// controls back to these places when it shows a view, so there is no second copy of them.
namespace lage {
inline constexpr Lage Panel15{0, 680, 255, 30};
inline constexpr Lage Label20{10, 9, 0, 0};  // sized to its text
inline constexpr Lage Label21{120, 9, 0, 0}; // sized to its text
inline constexpr Lage CBnzeit{50, 5, 50, 22};
inline constexpr Lage CBfmax{185, 5, 57, 22};
inline constexpr Lage Panel1{255, 680, 235, 30};
inline constexpr Lage Label1{8, 9, 0, 0}; // sized to its text
inline constexpr Lage CBeinwahl{60, 5, 170, 22};
inline constexpr Lage Panel2{490, 680, 201, 30};
inline constexpr Lage Label2{10, 9, 0, 0}; // sized to its text
inline constexpr Lage CBwahl{64, 5, 129, 22};
inline constexpr Lage Bhintergrund{695, 680, 100, 30};
inline constexpr Lage Bdruck{800, 680, 141, 30};
inline constexpr Lage Bende{946, 680, 69, 30};
inline constexpr Lage Btabende{584, 680, 160, 30};
inline constexpr Lage Maske{0, 0, 1015, 715}; // Pdiffgl, Psz, Ppz, Pbwz, Pentwurf
inline constexpr Lage RGlinear{800, 306, 120, 30};
inline constexpr Lage CBdatensaetze{100, 150, 313, 22};
inline constexpr Lage RG_hide{912, 623, 100, 50};
inline constexpr Lage RG_loesung{912, 623, 100, 50};
} // namespace lage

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
    QFrame* Pentwurf;
    QGroupBox* RG_loesung;
    QButtonGroup* RG_loesung_auswahl;
};

// The toolkit's colours with every role set explicitly: a palette that only equals the
// default would still take the window's colours over.
QPalette eigene_farben();

// Creates the controls as children of `fenster`, above whatever it already holds.
Steuerelemente steuerelemente_anlegen(QWidget* fenster);

// The selected item of a radio group, and selecting one without running its handler.
int auswahl(const QButtonGroup* gruppe);
void auswahl_setzen(QButtonGroup* gruppe, int index);

// Places a mask panel at 0, 0 with 1015 x 715 pixels, hidden.
void maske_verbergen(QFrame* maske);

// The window's mode: the overview, a full-area view (which one is the document's view), an
// input mask over everything, or the data set list over the overview for loading or for
// deleting. The window keeps it as one value and sets its controls and its menu from it.
enum class Fensterart { uebersicht, vollbild, maske, ladeliste, loeschliste };
struct Fenstermodus {
    Fensterart art = Fensterart::uebersicht;
    // The open mask, while art is maske.
    Maske maske = Maske::differenzengleichung;
    bool operator==(const Fenstermodus&) const = default;
};

// The switched controls each mode shows: the bottom bar (Panel15, Panel1, Panel2,
// Bhintergrund, Bende; hidden under an open mask), the export button, the way back, the lin/dB
// switch, the 3D image's and the worked solution's switches and the data set list. The mask
// panels are the masks' own.
struct Leistenbild {
    bool leiste, Bdruck, Btabende, RGlinear, RG_hide, CBdatensaetze, RG_loesung;
    bool operator==(const Leistenbild&) const = default;
};
Leistenbild leistenbild(Fensterart art, Ansicht ansicht);
// Shows and hides the switched controls as leistenbild says.
void leiste_setzen(Steuerelemente& st, Fensterart art, Ansicht ansicht);

// Window colour (white or black) and farbe_vordergrund on the window and both radio groups.
void fensterfarben_setzen(QWidget* fenster, Steuerelemente& st, const Zustand& z);

} // namespace taktomat
