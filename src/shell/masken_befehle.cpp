// Opening the input masks from the data-set combo box. The masks are built into their
// panels when one is first opened; from then on the computation step's new polar forms refill
// the polar mask (TForm1::berechnen).

#include "masks/maskensteuerung.h"
#include "shell/hauptfenster.h"
#include "shell/zeichenflaeche.h"

#include <QComboBox>
#include <QGroupBox>

namespace taktomat {

void TForm1::maske_oeffnen(Maske m) {
    if (!masken_) {
        masken_ =
            new Maskensteuerung(this, dok_, meldungen_,
                                {st_.Pdiffgl, st_.Psz, st_.Ppz, st_.Pbwz, st_.Pentwurf}, [this] {
                                    uebersicht_zeichnen();
                                    // The keyboard goes on where the mask was chosen;
                                    // the hidden panel hands the focus on to the
                                    // drawing area otherwise.
                                    st_.CBeinwahl->setFocus(Qt::OtherFocusReason);
                                });
        // The scheme is kept with the data set as the overview's computation step left it,
        // so that the comparison sees every later change and nothing else.
        masken_->entwurf_verbinden([this] { return ersetzen_erlaubt(); },
                                   [this](const Toleranzschema& s) {
                                       toleranz_.merken(z_.datensatz(), s);
                                       flaeche_->update();
                                   });
    }
    modus_setzen({Fensterart::maske, m});
    masken_->oeffnen(m);
}

bool TForm1::ersetzen_erlaubt() {
    if (z_.datensatz() == gesichert_ || toleranz_.gilt(z_)) return true;
    return meldungen_.melden("Der aktuelle Datensatz ist nicht abgespeichert.\r\rMöchten Sie "
                             "ihn durch den Entwurf ersetzen ?\r",
                             Meldungsart::bestaetigung, Knoepfe::ja_nein) == Antwort::ja;
}

} // namespace taktomat
