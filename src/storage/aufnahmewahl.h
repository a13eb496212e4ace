#pragma once
// What the bitmap export saves and how big its file will be, decided without Qt: the whole
// screen where the window system hands a copy of it to a program (X11), the program's own
// window where it does not. A Wayland compositor lets no client copy the screen, and
// rootless XWayland hands an X11 client a picture of the right size that is black all over,
// so the session decides, and a screen copy in one single colour counts as none.

#include <cstdint>
#include <string>

namespace taktomat {

enum class Aufnahmequelle { bildschirm, fenster };

// What the program knows of the session it runs in; an unset variable is empty.
struct Sitzung {
    std::string wayland_display; // WAYLAND_DISPLAY
    std::string sitzungsart;     // XDG_SESSION_TYPE
    std::string plattform;       // the name of Qt's platform plug-in
};

// The variables of this process's environment, with the platform the caller names.
Sitzung sitzung_aus_umgebung(std::string plattform);

// True on a Wayland session, whichever plug-in Qt uses there (xcb runs through XWayland).
bool wayland_sitzung(const Sitzung& s);

// The screen only outside a Wayland session and only when its copy is not one colour.
Aufnahmequelle aufnahmequelle(const Sitzung& s, bool bildschirm_einfarbig);

// The bytes of the BMP file the export writes for a picture of that size: the 54 bytes of
// the two headers, then 3 bytes a pixel, each row padded to a multiple of 4 bytes.
std::uint64_t bitmap_groesse(int breite, int hoehe);

// A file size as the export's box names it: megabytes with one decimal and a decimal comma
// ("2,4 MB"), whole megabytes from 10 MB on, never less than "0,1 MB".
std::string groesse_in_mb(std::uint64_t bytes);

} // namespace taktomat
