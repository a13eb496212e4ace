// The program: the application object, the main window, the event loop.

#include "masks/meldung_qt.h"
#include "shell/hauptfenster.h"
#include "shell/zeichenflaeche.h"
#include "storage/atomar.h"

#include <QApplication>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

constexpr const char* hilfe =
    "Aufruf: taktomat [--version | --help]\n"
    "\n"
    "TAKTOMAT untersucht lineare, zeitinvariante, zeitdiskrete Systeme: Differenzengleichung,\n"
    "G(1/z), G(z) in Summen- und Produktform, PN-Plan, Zeitverhalten und Frequenzgang.\n"
    "Datensätze liegen als TAKTOMAT00.DAT bis TAKTOMAT99.DAT im Arbeitsordner, Bilder\n"
    "des Bildschirms als TAKTOMAT01.BMP bis TAKTOMAT99.BMP. Weitere Argumente gibt es\n"
    "nicht; Näheres in man taktomat.\n";

// The window program takes no arguments but these two, which need no display. Returns the
// exit code, or -1 when the program is to start.
int argumente_behandeln(int argc, char** argv) {
    if (argc < 2) return -1;
    if (argc == 2 && std::strcmp(argv[1], "--version") == 0) {
        std::printf("taktomat %s\n", TAKTOMAT_VERSION);
        return 0;
    }
    if (argc == 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
        std::fputs(hilfe, stdout);
        return 0;
    }
    std::fputs(hilfe, stderr);
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    if (int code = argumente_behandeln(argc, argv); code >= 0) return code;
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
