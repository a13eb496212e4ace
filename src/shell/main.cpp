// The program: the application object, the main window, the event loop.

#include "masks/meldung_qt.h"
#include "shell/hauptfenster.h"
#include "shell/zeichenflaeche.h"
#include "storage/atomar.h"

#include <QApplication>
#include <QTimer>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    // Without a display Qt aborts with a long text; say in one line what is missing.
    if (std::getenv("QT_QPA_PLATFORM") == nullptr && std::getenv("DISPLAY") == nullptr &&
        std::getenv("WAYLAND_DISPLAY") == nullptr) {
        std::fprintf(stderr, "taktomat: keine grafische Anzeige gefunden (weder DISPLAY noch "
                             "WAYLAND_DISPLAY ist gesetzt).\n");
        return 1;
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("taktomat"));
    QApplication::setDesktopFileName(QStringLiteral("taktomat"));

    // Temporary files of a save that a crash cut short, in the folder where files are saved.
    taktomat::zwischendateien_entfernen(".");

    taktomat::MeldungenQt meldungen;
    taktomat::TForm1 fenster(meldungen);
    meldungen.eltern_setzen(&fenster);
    // For timing the start-up: end as soon as the first overview is on the screen.
    if (qEnvironmentVariableIsSet("TAKTOMAT_NACH_ERSTEM_BILD_BEENDEN"))
        fenster.zeichenflaeche().nach_erstem_bild(
            [] { QTimer::singleShot(0, qApp, &QCoreApplication::quit); });
    fenster.show();
    return app.exec();
}
