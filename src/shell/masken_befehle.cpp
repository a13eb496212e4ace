// Opening the four input masks from the data-set combo box. The masks are built into their
// panels when one is first opened; from then on the computation step's new polar forms refill
// the polar mask (TForm1::berechnen).

#include "masks/maskensteuerung.h"
#include "shell/hauptfenster.h"

#include <QComboBox>
#include <QGroupBox>

namespace taktomat {

void TForm1::maske_oeffnen(int item) {
    if (!masken_) {
        masken_ = new Maskensteuerung(this, dok_, meldungen_,
                                      {st_.Pdiffgl, st_.Psz, st_.Ppz, st_.Pbwz}, [this] {
                                          st_.RGlinear->show();
                                          uebersicht_zeichnen();
                                      });
    }
    st_.RGlinear->hide();
    st_.CBdatensaetze->hide();
    masken_->oeffnen(item);
}

} // namespace taktomat
