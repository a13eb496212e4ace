// taktomat-export-maler: taktomat-export with Qt, for the pictures only Qt draws (SVG, PDF,
// larger PNGs, text outside the glyph tables). taktomat-export runs it with its own command
// line; it takes every call taktomat-export takes and answers it the same way.

#include "hauptprogramm.h"
#include "malerei_qt.h"

#include <QHashSeed>

int main(int argc, char** argv) {
    // Qt's PDF writer puts the embedded fonts in the order of a hash table; with the seed
    // fixed before the QGuiApplication exists, every run writes the same bytes.
    QHashSeed::setDeterministicGlobalSeed();
    taktomat::qt_malerei_anmelden();
    taktomat::anwendung_bis_zum_ende_behalten();
    return taktomat::hauptprogramm(argc, argv);
}
