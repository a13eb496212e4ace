// taktomat-export-maler: taktomat-export with Qt, for the pictures only Qt draws (SVG, PDF,
// larger PNGs, text outside the glyph tables). taktomat-export runs it with its own command
// line; it takes every call taktomat-export takes and answers it the same way.

#include "ausgabepruefung.h"
#include "export_befehle.h"
#include "malerei_qt.h"

#include <QHashSeed>

#include <iostream>
#include <unistd.h>

int main(int argc, char** argv) {
    // Qt's PDF writer puts the embedded fonts in the order of a hash table; with the seed
    // fixed before the QGuiApplication exists, every run writes the same bytes.
    QHashSeed::setDeterministicGlobalSeed();
    std::vector<std::string> argumente(argv + 1, argv + argc);
    // Standard output redirected onto an input would write into it while it is read.
    if (std::optional<std::string> ein = taktomat::ausgabe_als_argument(argumente, 1)) {
        std::cerr << "taktomat-export: Die Standardausgabe ist die Eingabe " << *ein
                  << "; sie wird nicht überschrieben, nichts wurde geschrieben.\n";
        return 2;
    }
    taktomat::qt_malerei_anmelden();
    taktomat::anwendung_bis_zum_ende_behalten();
    int code = taktomat::export_ausfuehren(argumente, std::cout, std::cerr, ::isatty(2) == 1);
    std::cout.flush();
    if (!std::cout) return 1;
    return code;
}
