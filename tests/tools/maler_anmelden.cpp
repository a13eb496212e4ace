// The in-process tool tests draw every format: the Qt painter and font engine are registered
// as in taktomat-export-maler. The Qt-free tool itself is run as a program where a test needs
// it.

#include "malerei_qt.h"

namespace {

const bool angemeldet = [] {
    taktomat::qt_malerei_anmelden();
    return true;
}();

} // namespace
