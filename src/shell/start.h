#pragma once
// What start-up needs from the screen, and the decisions made from it: the one message
// about an unsuitable screen and the window's place. The screen comes in through
// Bildschirm, so tests can hand in screens other than the one they run on.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

class QScreen;

namespace taktomat {

struct Bildschirm {
    int breite = 0;
    int hoehe = 0;
    // Horizontal logical pixel density in dots per inch.
    double dpi_x = 96.0;
    // The area windows may take (without task bars and docks); a width of 0 means the whole
    // screen.
    int frei_links = 0, frei_oben = 0, frei_breite = 0, frei_hoehe = 0;
    // The platform tells neither the desktop's panels nor the window's frame before the
    // window is shown, nor lets the program place its window: Wayland, and X11 programs on
    // a Wayland desktop (Xwayland sets no work area and no frame extents).
    bool rand_unbekannt = false;
};

// Room kept free where the platform tells nothing about it: a panel of the desktop (GNOME's
// top bar is 32 pixels high, KDE's panel 44, weston's 32) and a title bar the program draws
// itself (Qt's own is 30 pixels with its lower edge of 3), until the window's real frame is
// known after it is shown.
inline constexpr int leistenrand = 48;
inline constexpr int titelrand = 33;
// Whether a Qt platform of that name in a session with those variables (null: unset) can
// tell panels and frames: not on Wayland, nor on xcb inside a Wayland session.
bool rand_unbekannt(const std::string& plattform, const char* wayland_anzeige,
                    const char* sitzungsart);

// The primary screen as the window system reports it, and any one screen (null: none).
Bildschirm bildschirm_abfragen();
Bildschirm bildschirm_von(const QScreen* s);
using Bildschirmquelle = std::function<Bildschirm()>;

struct Bereich {
    int links, oben, breite, hoehe;
};
Bereich verfuegbar(const Bildschirm& b);

// The window's client size at a zoom (window pixels per picture pixel): the picture above,
// the bottom bar below it at its own size, never narrower than the bar's row.
struct Groesse {
    int breite, hoehe;
};
inline constexpr int bildbereich_hoehe = 680; // the picture's rows above the bar
inline constexpr int leistenhoehe = 60;       // the bar's row and the margin below it
Groesse fenstergroesse(double massstab);
// The largest zoom whose picture and bar fit in a client area of that size.
double passender_massstab(int breite, int hoehe);

// The frame's height to reckon with: the measured one, or a title bar's where the platform
// reports no frame yet and cannot tell one.
int rahmenhoehe(const Bildschirm& b, int gemessen);
// The zoom a window out of full screen takes when asked for m, with its frame (measured) and
// the menu bar: m, or the largest zoom that fits the screen's free area where m would not
// (the width gives way only down to the bar's row).
double massstab_im_raum(const Bildschirm& b, int rahmenbreite, int rahmenhoehe, int menue,
                        double m);

// The zoom the window starts with: 100 %, or less, in whole percent, where the window with
// its frame would not fit in the height of the screen's free area (the width cannot shrink
// below the bar's row, whatever the zoom).
double startmassstab(const Bildschirm& b, int rahmenhoehe);
// The information for a window that started smaller than 100 %; none at 100 %.
std::optional<std::string> bildschirm_meldung(double startmassstab);

// The window's outer top-left corner: centred horizontally, and vertically in the height
// above a 28-pixel task bar, the divisions truncating towards zero; then moved into the
// screen's free area where it would stick out (a window larger than the area keeps its
// top-left corner in it).
struct Fensterposition {
    int links, oben;
};
Fensterposition fensterposition(const Bildschirm& b, int fensterbreite, int fensterhoehe);

// Which platform Qt is to start on, decided before the application object exists (Qt
// aborts with a long text where no platform can be started). Null: the variable is unset.
struct Anzeigeumgebung {
    const char* plattform = nullptr;       // QT_QPA_PLATFORM
    const char* x_anzeige = nullptr;       // DISPLAY
    const char* wayland_anzeige = nullptr; // WAYLAND_DISPLAY
    bool wayland_erreichbar = false;       // the compositor's socket takes a connection
    bool wayland_modul = false;            // Qt's Wayland platform plugin is installed
};
struct Anzeigewahl {
    std::optional<std::string> fehler;    // the one line on standard error; then exit 1
    std::optional<std::string> plattform; // QT_QPA_PLATFORM to set before Qt starts
    std::optional<std::string> hinweis;   // a line on standard error; the program starts
};
Anzeigewahl anzeige_waehlen(const Anzeigeumgebung& u);
// The environment as this process sees it: the variables, the socket, the plugin.
Anzeigeumgebung anzeigeumgebung();

// "." as the decimal separator of every number text, in Qt and in the C library, whatever
// the user's locale says (QApplication has adopted the environment's locale).
void dezimalpunkt_setzen();

// Started from the desktop the program works in the user's documents: the folder
// $XDG_DOCUMENTS_DIR/TAKTOMAT, or ~/TAKTOMAT where that variable is unset or not an
// absolute path, made when missing, becomes the working folder. Returns the error box's
// text (the system's reason in German) when it can't be made or entered; the working folder
// is then unchanged.
std::optional<std::string> dokumentordner_wechseln();
// The folder for the values of XDG_DOCUMENTS_DIR and HOME (null: unset); nothing when
// neither is an absolute path.
std::optional<std::filesystem::path> dokumentordner(const char* dokumente, const char* heim);

} // namespace taktomat
