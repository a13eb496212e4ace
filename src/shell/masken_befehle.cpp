// Opening the four input masks from the data-set combo box.

#include "shell/hauptfenster.h"

namespace taktomat {

void TForm1::maske_oeffnen(int) {}

} // namespace taktomat
