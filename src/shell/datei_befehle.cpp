// The data set files in the program: saving, the lists, loading, deleting, the exit and the
// bitmap export.

#include "shell/hauptfenster.h"

namespace taktomat {

void TForm1::datensatz_speichern() {}
void TForm1::liste_zum_laden() {}
void TForm1::liste_zum_loeschen() {}
void TForm1::CBdaten_click() {}
void TForm1::BendeClick() {}
void TForm1::BdruckClick() {}

} // namespace taktomat
