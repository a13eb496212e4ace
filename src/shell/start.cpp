/*
 * Turns what the screen and the environment report into start-up decisions: platform, first zoom,
 * window place, number format and working folder. bildschirm_von and anzeigeumgebung gather facts
 * into plain structs; anzeige_waehlen and the zoom and position functions work on those structs
 * alone. Zoom and position start from verfuegbar, while fenstergroesse and passender_massstab
 * convert between zoom and client size in opposite directions. The platform must be chosen before
 * Qt's application object exists, whereas the screen can be queried only after.
 */
#include "shell/start.h"

#include <QDir>
#include <QGuiApplication>
#include <QLibraryInfo>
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

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace taktomat {

namespace {

bool gesetzt(const char* v) {
    return v != nullptr && *v != 0;
}

} // namespace

bool rand_unbekannt(const std::string& plattform, const char* wayland_anzeige,
                    const char* sitzungsart) {
    if (plattform.starts_with("wayland")) return true;
    return plattform == "xcb" && (gesetzt(wayland_anzeige) ||
                                  (gesetzt(sitzungsart) && std::string(sitzungsart) == "wayland"));
}

Bildschirm bildschirm_von(const QScreen* s) {
    // Without a screen the free area stays at its default of 0, so verfuegbar hands out the full
    // 1024 × 768, and rand_unbekannt stays false, so no panel strip is deducted.
    if (s == nullptr) return {1024, 768, 96.0};
    const QRect r = s->geometry();
    const QRect f = s->availableGeometry();
    return {r.width(),
            r.height(),
            s->logicalDotsPerInchX(),
            f.x(),
            f.y(),
            f.width(),
            f.height(),
            rand_unbekannt(QGuiApplication::platformName().toStdString(),
                           std::getenv("WAYLAND_DISPLAY"), std::getenv("XDG_SESSION_TYPE"))};
}

Bildschirm bildschirm_abfragen() {
    return bildschirm_von(QGuiApplication::primaryScreen());
}

Bereich verfuegbar(const Bildschirm& b) {
    const bool ganz = b.frei_breite <= 0 || b.frei_hoehe <= 0 ||
                      (b.frei_breite == b.breite && b.frei_hoehe == b.hoehe);
    // A free area as large as the screen says nothing where panels go untold: one is
    // reckoned with, wherever it stands.
    if (ganz && b.rand_unbekannt) return {0, 0, b.breite, b.hoehe - leistenrand};
    if (b.frei_breite <= 0 || b.frei_hoehe <= 0) return {0, 0, b.breite, b.hoehe};
    return {b.frei_links, b.frei_oben, b.frei_breite, b.frei_hoehe};
}

int rahmenhoehe(const Bildschirm& b, int gemessen) {
    // A measured 0 is believed where the platform can report frames; elsewhere it means not known
    // yet and becomes 33.
    return gemessen > 0 || !b.rand_unbekannt ? gemessen : titelrand;
}

double massstab_im_raum(const Bildschirm& b, int rahmenbreite, int rahmenhoehe_gemessen, int menue,
                        double m) {
    const Bereich f = verfuegbar(b);
    const int breite = f.breite - rahmenbreite;
    const int hoehe = f.hoehe - rahmenhoehe(b, rahmenhoehe_gemessen) - menue;
    const Groesse g = fenstergroesse(m);
    if (g.breite <= breite && g.hoehe <= hoehe) return m;
    // Raising the width to at least the bar's keeps its quotient at 1 or more, so only a lack of
    // height can push the zoom below 100 %.
    return std::min(m, passender_massstab(std::max(breite, Leinwand::breite), hoehe));
}

Groesse fenstergroesse(double massstab) {
    // The 1e-9 absorbs floating-point error before rounding up: 680 * 0.55 comes out a hair above
    // 374, and a plain ceil would make it 375.
    const int breite = static_cast<int>(std::ceil(Leinwand::breite * massstab - 1e-9));
    return {std::max(breite, Leinwand::breite),
            static_cast<int>(std::ceil(bildbereich_hoehe * massstab - 1e-9)) + leistenhoehe};
}

double passender_massstab(int breite, int hoehe) {
    // The bar does not scale, so its 60 pixels come off before the division: a height of 400 gives
    // 340 / 680 = 0.5.
    return std::min(static_cast<double>(breite) / Leinwand::breite,
                    static_cast<double>(hoehe - leistenhoehe) / bildbereich_hoehe);
}

double startmassstab(const Bildschirm& b, int rahmenhoehe) {
    const Bereich f = verfuegbar(b);
    // Only the height can shrink the picture: the bar keeps its width.
    const double m = static_cast<double>(f.hoehe - rahmenhoehe - leistenhoehe) / bildbereich_hoehe;
    if (m >= 1) return 1;
    // Rounding down keeps the window within the height: 720 free pixels less a 33-pixel frame and
    // the bar leave 627, and 627 / 680 = 0.922 becomes 0.92. The zoom stops at 0.25 even if the
    // window then sticks out.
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
    // The lower bound is applied last so that it wins for a window larger than the area: 1100 wide
    // on a fully free 1024-pixel screen gives -38, then -76, and finally 0.
    p.links = std::max(std::min(p.links, f.links + f.breite - fensterbreite), f.links);
    p.oben = std::max(std::min(p.oben, f.oben + f.hoehe - fensterhoehe), f.oben);
    return p;
}

// Fields left empty leave the start to Qt's own rules. That is also the result for platforms other
// than Wayland and for lists with a semicolon. DISPLAY is only checked for being set, not for
// answering.
Anzeigewahl anzeige_waehlen(const Anzeigeumgebung& u) {
    const std::string plattform = gesetzt(u.plattform) ? u.plattform : "";
    const bool x = gesetzt(u.x_anzeige), w = gesetzt(u.wayland_anzeige);
    // Qt's own default where WAYLAND_DISPLAY is unset.
    const std::string name = w ? u.wayland_anzeige : "wayland-0";
    const std::string grund = !u.wayland_modul
                                  ? "Qts Wayland-Anbindung fehlt (Paket qt6-wayland)"
                                  : "die Wayland-Anzeige " + name + " nimmt keine Verbindung an";
    Anzeigewahl a;
    if (plattform.empty()) {
        // Qt tries Wayland first where WAYLAND_DISPLAY is set, then X11.
        if (!x && !w) {
            a.fehler = "taktomat: keine grafische Anzeige gefunden (weder DISPLAY noch "
                       "WAYLAND_DISPLAY ist gesetzt).";
        } else if (w && !(u.wayland_modul && u.wayland_erreichbar)) {
            if (!x) {
                a.fehler = "taktomat: keine grafische Anzeige nutzbar: " + grund +
                           ", und DISPLAY ist nicht gesetzt.";
            } else {
                // The X11 display of the same desktop (Xwayland) works: start there, without
                // Qt's warning about a plugin it could not load.
                a.plattform = "xcb";
                // Only a missing plugin is reported; a Wayland display that does not answer leads
                // to xcb silently.
                if (!u.wayland_modul)
                    a.hinweis = "taktomat: " + grund + "; TAKTOMAT läuft über X11 (DISPLAY " +
                                u.x_anzeige + ").";
            }
        }
    } else if (plattform.starts_with("wayland") && plattform.find(';') == std::string::npos) {
        // Asked for Wayland alone: nothing else is tried.
        if (!(u.wayland_modul && u.wayland_erreichbar))
            a.fehler =
                "taktomat: QT_QPA_PLATFORM=" + plattform + " verlangt Wayland, aber " + grund + ".";
    }
    return a;
}

namespace {

bool wayland_modul_da() {
    QStringList orte{QLibraryInfo::path(QLibraryInfo::PluginsPath)};
    if (const char* p = std::getenv("QT_PLUGIN_PATH"); gesetzt(p))
        orte += QString::fromLocal8Bit(p).split(QLatin1Char(':'), Qt::SkipEmptyParts);
    for (const QString& ort : orte)
        if (!QDir(ort + QStringLiteral("/platforms"))
                 .entryList({QStringLiteral("libqwayland*")}, QDir::Files)
                 .isEmpty())
            return true;
    return false;
}

// Whether the compositor's socket takes a connection, found as the Wayland library finds it.
bool wayland_antwortet(const char* anzeige) {
    // The variable carries the descriptor of a connection already opened by the parent process, so
    // there is no path to probe.
    if (gesetzt(std::getenv("WAYLAND_SOCKET"))) return true;
    const std::string name = gesetzt(anzeige) ? anzeige : "wayland-0";
    const char* laufzeit = std::getenv("XDG_RUNTIME_DIR");
    if (name[0] != '/' && !gesetzt(laufzeit)) return false;
    const std::string pfad = name[0] == '/' ? name : std::string(laufzeit) + "/" + name;
    sockaddr_un adresse{};
    adresse.sun_family = AF_UNIX;
    // One byte must stay free for the terminating zero, which copy does not write; it comes from
    // the zeroed struct.
    if (pfad.size() >= sizeof(adresse.sun_path)) return false;
    pfad.copy(adresse.sun_path, pfad.size());
    const int s = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (s < 0) return false;
    // Connecting tells more than looking for the file: a socket left behind by a dead compositor
    // still exists but refuses.
    const bool ja = ::connect(s, reinterpret_cast<const sockaddr*>(&adresse), sizeof adresse) == 0;
    ::close(s);
    return ja;
}

} // namespace

// The pointers lead straight into the process environment, so the result has to be used before one
// of these variables is changed. Where nothing points to Wayland, plugin and socket are not probed
// and both flags stay false, which does not affect anzeige_waehlen's result.
Anzeigeumgebung anzeigeumgebung() {
    Anzeigeumgebung u;
    u.plattform = std::getenv("QT_QPA_PLATFORM");
    u.x_anzeige = std::getenv("DISPLAY");
    u.wayland_anzeige = std::getenv("WAYLAND_DISPLAY");
    const bool wayland = gesetzt(u.wayland_anzeige) ||
                         (gesetzt(u.plattform) && std::string(u.plattform).starts_with("wayland"));
    if (wayland) {
        u.wayland_modul = wayland_modul_da();
        u.wayland_erreichbar = wayland_antwortet(u.wayland_anzeige);
    }
    return u;
}

void dezimalpunkt_setzen() {
    // Must run after the application object is constructed, which would otherwise set the C locale
    // from the environment again. The default reaches only QLocale objects made later, and the
    // other locale categories stay as they are.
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
    // An existing folder is no error, so success is read from f and not from the return value. If
    // creating fails, current_path is skipped and f keeps the first reason.
    const bool angelegt = !f;
    if (angelegt) fs::current_path(*ordner, f);
    if (!f) return std::nullopt;
    // A second error code, since exists and is_directory would overwrite the reason in f that
    // fehlergrund needs.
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
