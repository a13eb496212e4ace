/*
 * Turns the primary screen's size and density into at most one message and a window position, and
 * fixes the number format. Both decisions work only on the Bildschirm passed in; the screen query
 * and the locale setting use process-wide state.
 */
#include "shell/start.h"

#include <QGuiApplication>
#include <QLocale>
#include <QScreen>

#include <clocale>

namespace taktomat {

const char* const fenstertitel = "PROGRAMM    TAKTOMAT      [ NUR FÜR KAUSALE FUNKTIONEN ]      "
                                 "Version 12.01    Stand 06.09.15";

Bildschirm bildschirm_abfragen() {
    const QScreen* s = QGuiApplication::primaryScreen();
    // With no screen, these values meet the limits checked below, so no message results.
    if (s == nullptr) return {1024, 768, 96.0};
    const QRect r = s->geometry();
    return {r.width(), r.height(), s->logicalDotsPerInchX()};
}

bool bildschirm_96dpi(const Bildschirm& b) {
    // The comparison is exact: 96.5 already counts as a different density.
    return b.dpi_x == 96.0;
}

std::optional<std::string> bildschirm_meldung(const Bildschirm& b) {
    // One short side is enough: 1280 x 720 counts as too small.
    const bool klein = b.breite < 1024 || b.hoehe < 768;
    const bool dpi96 = bildschirm_96dpi(b);
    if (dpi96 && klein)
        return "Für einen optimalen Betrieb des Programms  TAKTOMAT\r"
               "ist die folgende Eistellung für die Anzeige erforderlich:\r\r"
               "  +  Minimalauflösung   1024 pixel * 768 pixel \r\r"
               "Einstellung unter   Systemsteuerung / Anzeige / Einstellungen";
    if (!dpi96 && klein)
        return "Für einen optimalen Betrieb des Programms  TAKTOMAT\r"
               "sind die folgenden Eistellungen für die Anzeige erforderlich:\r\r"
               "  +  Minimalauflösung   1024 pixel * 768 pixel \r"
               "  +  Systemschrift   k l e i n   ( 96 dpi )\r\r"
               "Einstellung unter   Systemsteuerung / Anzeige / Einstellungen / Weitere Optionen";
    if (!dpi96)
        return "Für einen optimalen Betrieb des Programms  TAKTOMAT\r"
               "ist die folgende Eistellung für die Anzeige erforderlich:\r\r"
               "  +  Systemschrift   k l e i n   ( 96 dpi )\r\r"
               "Einstellung unter   Systemsteuerung / Anzeige / Einstellungen / Weitere Optionen";
    return std::nullopt;
}

Fensterposition fensterposition(const Bildschirm& b, int fensterbreite, int fensterhoehe) {
    // A 1024 x 740 window on 1920 x 1080 gets left 448 and top (1080 - 28 - 740) / 2 = 156; a 600
    // pixel high screen gives top -84.
    return {(b.breite - fensterbreite) / 2, (b.hoehe - 28 - fensterhoehe) / 2};
}

void dezimalpunkt_setzen() {
    QLocale::setDefault(QLocale::c());
    // Only the numeric category changes; the C library's other categories keep their locale.
    std::setlocale(LC_NUMERIC, "C");
}

} // namespace taktomat
