#pragma once
// What start-up needs from the screen, and the decisions made from it: the one message
// about an unsuitable screen and the window's place. The screen comes in through
// Bildschirm, so tests can hand in screens other than the one they run on.

#include <functional>
#include <optional>
#include <string>

namespace taktomat {

struct Bildschirm {
    int breite = 0;
    int hoehe = 0;
    // Horizontal logical pixel density in dots per inch.
    double dpi_x = 96.0;
};

// The primary screen as the window system reports it.
Bildschirm bildschirm_abfragen();
using Bildschirmquelle = std::function<Bildschirm()>;

bool bildschirm_96dpi(const Bildschirm& b);

// The information text for a screen smaller than 1024 x 768 or not at 96 dpi; none for a
// suitable screen.
std::optional<std::string> bildschirm_meldung(const Bildschirm& b);

// The window's outer top-left corner: centred horizontally, and vertically in the height
// above a 28-pixel task bar; the divisions truncate towards zero, so a narrow screen gives
// a negative left.
struct Fensterposition {
    int links, oben;
};
Fensterposition fensterposition(const Bildschirm& b, int fensterbreite, int fensterhoehe);

// "." as the decimal separator of every number text, in Qt and in the C library, whatever
// the user's locale says (QApplication has adopted the environment's locale).
void dezimalpunkt_setzen();

// The caption of the main window after start-up.
extern const char* const fenstertitel;

} // namespace taktomat
