#include "shell/start.h"

#include <QGuiApplication>
#include <QLocale>
#include <QScreen>

#include "graphics/leinwand.h"
#include "storage/systemfehler.h"

#include <algorithm>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace taktomat {

Bildschirm bildschirm_abfragen() {
    const QScreen* s = QGuiApplication::primaryScreen();
    if (s == nullptr) return {1024, 768, 96.0};
    const QRect r = s->geometry();
    const QRect f = s->availableGeometry();
    return {r.width(), r.height(), s->logicalDotsPerInchX(), f.x(), f.y(), f.width(), f.height()};
}

Bereich verfuegbar(const Bildschirm& b) {
    if (b.frei_breite <= 0 || b.frei_hoehe <= 0) return {0, 0, b.breite, b.hoehe};
    return {b.frei_links, b.frei_oben, b.frei_breite, b.frei_hoehe};
}

Groesse fenstergroesse(double massstab) {
    const int breite = static_cast<int>(std::ceil(Leinwand::breite * massstab - 1e-9));
    return {std::max(breite, Leinwand::breite),
            static_cast<int>(std::ceil(bildbereich_hoehe * massstab - 1e-9)) + leistenhoehe};
}

double passender_massstab(int breite, int hoehe) {
    return std::min(static_cast<double>(breite) / Leinwand::breite,
                    static_cast<double>(hoehe - leistenhoehe) / bildbereich_hoehe);
}

double startmassstab(const Bildschirm& b, int rahmenhoehe) {
    const Bereich f = verfuegbar(b);
    // Only the height can shrink the picture: the bar keeps its width.
    const double m = static_cast<double>(f.hoehe - rahmenhoehe - leistenhoehe) / bildbereich_hoehe;
    if (m >= 1) return 1;
    return std::max(0.25, std::floor(m * 100) / 100);
}

std::optional<std::string> bildschirm_meldung(double startmassstab) {
    if (startmassstab >= 1) return std::nullopt;
    const int prozent = static_cast<int>(std::lround(startmassstab * 100));
    return "Der Bildschirm ist kleiner als das Bild in Originalgröße (1024 × 740 Bildpunkte).\r"
           "Das Fenster wurde deshalb auf " +
           std::to_string(prozent) +
           " % verkleinert.\r\rMit Strg++ und Strg+- ändern Sie die Größe, mit Strg+0 zeigen "
           "Sie das Bild in Originalgröße (100 %).";
}

Fensterposition fensterposition(const Bildschirm& b, int fensterbreite, int fensterhoehe) {
    const Bereich f = verfuegbar(b);
    Fensterposition p{(b.breite - fensterbreite) / 2, (b.hoehe - 28 - fensterhoehe) / 2};
    p.links = std::max(std::min(p.links, f.links + f.breite - fensterbreite), f.links);
    p.oben = std::max(std::min(p.oben, f.oben + f.hoehe - fensterhoehe), f.oben);
    return p;
}

void dezimalpunkt_setzen() {
    QLocale::setDefault(QLocale::c());
    std::setlocale(LC_NUMERIC, "C");
}

std::optional<std::filesystem::path> dokumentordner(const char* dokumente, const char* heim) {
    namespace fs = std::filesystem;
    // A relative path in these variables is invalid and ignored, as the XDG rules say: it
    // would mean a different folder from every working folder the program is started in.
    auto absolut = [](const char* v) { return v != nullptr && fs::path(v).is_absolute(); };
    if (absolut(dokumente)) return fs::path(dokumente) / "TAKTOMAT";
    if (absolut(heim)) return fs::path(heim) / "TAKTOMAT";
    return std::nullopt;
}

std::optional<std::string> dokumentordner_wechseln() {
    namespace fs = std::filesystem;
    const std::optional<fs::path> ordner =
        dokumentordner(std::getenv("XDG_DOCUMENTS_DIR"), std::getenv("HOME"));
    if (!ordner)
        return std::string("Der Dokumentordner kann nicht bestimmt werden: weder "
                           "XDG_DOCUMENTS_DIR noch HOME nennt einen absoluten Pfad.\r\rTAKTOMAT "
                           "arbeitet im aktuellen Ordner.");
    std::error_code f;
    fs::create_directories(*ordner, f);
    const bool angelegt = !f;
    if (angelegt) fs::current_path(*ordner, f);
    if (!f) return std::nullopt;
    std::error_code art;
    // The system's reason in German; a file where the folder should be is said as such.
    const std::string grund = fs::exists(*ordner, art) && !fs::is_directory(*ordner, art)
                                  ? std::string("An seiner Stelle liegt eine Datei.")
                                  : fehlergrund(f.value());
    std::string text = "Der Dokumentordner  ";
    text.append(ordner->string())
        .append(angelegt ? "  kann nicht geöffnet werden: " : "  kann nicht angelegt werden: ")
        .append(grund)
        .append("\r\rTAKTOMAT arbeitet im aktuellen Ordner.");
    return text;
}

} // namespace taktomat
