// The program: the application object, the main window, the event loop.

#include "graphics/schriftmaschine_qt.h"
#include "masks/meldung_qt.h"
#include "shell/hauptfenster.h"
#include "shell/start.h"
#include "shell/zeichenflaeche.h"
#include "storage/atomar.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTimer>
#include <QTranslator>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

namespace {

constexpr const char* hilfe =
    "Aufruf: taktomat [--dokumentordner] [DATEI.DAT]\n"
    "       taktomat --version | --help\n"
    "\n"
    "TAKTOMAT untersucht lineare, zeitinvariante, zeitdiskrete Systeme: Differenzengleichung,\n"
    "G(1/z), G(z) in Summen- und Produktform, PN-Plan, Zeitverhalten und Frequenzgang.\n"
    "Datensätze liegen als TAKTOMAT00.DAT bis TAKTOMAT99.DAT im Arbeitsordner, Bilder\n"
    "des Bildschirms als TAKTOMAT01.BMP bis TAKTOMAT99.BMP.\n"
    "\n"
    "  DATEI.DAT         öffnet diesen Datensatz beim Start (aus einem beliebigen Ordner);\n"
    "                    eine fehlerhafte Datei wird gemeldet, das Programm beginnt mit G = 1\n"
    "  --dokumentordner  arbeitet in $XDG_DOCUMENTS_DIR/TAKTOMAT (ohne die Variable oder\n"
    "                    mit einem relativen Pfad darin in ~/TAKTOMAT), der Ordner wird\n"
    "                    bei Bedarf angelegt; sonst arbeitet das Programm im aktuellen\n"
    "                    Ordner\n"
    "  --version         zeigt die Version\n"
    "  --help            zeigt diese Hilfe\n"
    "\n"
    "Näheres in man taktomat.\n";

struct Aufruf {
    bool dokumentordner = false;
    std::string datei;
};

// --version and --help need no display and end at once. Returns the exit code, or -1 when
// the program is to start with what `aufruf` says.
int argumente_behandeln(int argc, char** argv, Aufruf& aufruf) {
    if (argc == 2 && std::strcmp(argv[1], "--version") == 0) {
        std::printf("taktomat %s\n", TAKTOMAT_VERSION);
        return 0;
    }
    if (argc == 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
        std::fputs(hilfe, stdout);
        return 0;
    }
    bool nur_dateien = false;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (!nur_dateien && a == "--") {
            nur_dateien = true;
        } else if (!nur_dateien && a == "--dokumentordner") {
            if (aufruf.dokumentordner) {
                std::fputs("taktomat: --dokumentordner ist mehrfach angegeben.\n", stderr);
                return 2;
            }
            aufruf.dokumentordner = true;
        } else if ((nur_dateien || a.empty() || a[0] != '-') && aufruf.datei.empty()) {
            // Made absolute now: the documents folder would change what a relative name means.
            std::error_code f;
            const std::filesystem::path p = std::filesystem::absolute(a, f);
            aufruf.datei = f ? a : p.string();
        } else {
            std::fputs(hilfe, stderr);
            return 2;
        }
    }
    return -1;
}

} // namespace

int main(int argc, char** argv) {
    Aufruf aufruf;
    if (int code = argumente_behandeln(argc, argv, aufruf); code >= 0) return code;
    // Without a display, or with a Wayland display Qt cannot use, Qt aborts with a long
    // text; say in one line what is missing.
    const taktomat::Anzeigewahl anzeige = taktomat::anzeige_waehlen(taktomat::anzeigeumgebung());
    if (anzeige.fehler) {
        std::fprintf(stderr, "%s\n", anzeige.fehler->c_str());
        return 1;
    }
    if (anzeige.hinweis) std::fprintf(stderr, "%s\n", anzeige.hinweis->c_str());
    if (anzeige.plattform)
        qputenv("QT_QPA_PLATFORM", QByteArray::fromStdString(*anzeige.plattform));
    QApplication app(argc, argv);
    // The canvas's text beyond its glyph tables is drawn by Qt, as it always was.
    taktomat::qt_schriftmaschine_anmelden();
    QApplication::setApplicationName(QStringLiteral("taktomat"));
    QApplication::setDesktopFileName(QStringLiteral("taktomat"));
    // The program speaks German whatever the locale: the toolkit's own texts too (the file
    // dialog, the context menus of the fields), where the desktop has their translation.
    QTranslator qt_texte;
    if (qt_texte.load(QLocale(QLocale::German, QLocale::Germany), QStringLiteral("qtbase"),
                      QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qt_texte);

    std::optional<std::string> ordnerfehler;
    if (aufruf.dokumentordner) ordnerfehler = taktomat::dokumentordner_wechseln();

    // Temporary files of a save that a crash cut short, in the folder where files are saved.
    taktomat::zwischendateien_entfernen(".");

    taktomat::MeldungenQt meldungen;
    taktomat::TForm1 fenster(meldungen);
    meldungen.eltern_setzen(&fenster);
    // For timing the start-up: end as soon as the first overview is on the screen. exit, not
    // quit: quit closes the windows first, and closing the window asks the exit question.
    if (qEnvironmentVariableIsSet("TAKTOMAT_NACH_ERSTEM_BILD_BEENDEN"))
        fenster.zeichenflaeche().nach_erstem_bild(
            [] { QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); }); });
    fenster.show();
    // The boxes of the start come over the shown window, the file after the start's reset.
    QTimer::singleShot(0, &fenster, [&] {
        if (ordnerfehler)
            meldungen.melden(*ordnerfehler, taktomat::Meldungsart::fehler, taktomat::Knoepfe::ok);
        if (!aufruf.datei.empty()) fenster.datei_oeffnen(aufruf.datei);
    });
    return app.exec();
}
