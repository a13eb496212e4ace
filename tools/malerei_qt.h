#pragma once
// The painter for taktomat-export-maler and the tests: SVG, PDF and larger PNGs through the
// painter back end, and Qt's font engine for the exact picture's text the tables lack.

#include <memory>

class QGuiApplication;

namespace taktomat {

// Ends the application grafik_starten made. In the tool's own process (after
// anwendung_bis_zum_ende_behalten) and where no Qt font was made the application stays until
// the process ends: destroying it makes Qt's font database load the whole fontconfig setup
// only to free it again, a tenth of a picture's export. Where fonts were used, or the caller
// goes on (the tests), it is destroyed, so that everything it holds is given back.
struct Grafikende {
    void operator()(QGuiApplication* app) const;
};
using Grafiksitzung = std::unique_ptr<QGuiApplication, Grafikende>;

// Called by the painter tool's main, whose process ends right after the export.
void anwendung_bis_zum_ende_behalten();

// Text through Qt needs a QGuiApplication: one on the offscreen platform (unless the caller
// chose another) when there is none yet, else null.
Grafiksitzung grafik_starten();

// Registers the Qt painter (malerei.h) and Qt's font engine for the whole process.
void qt_malerei_anmelden();

} // namespace taktomat
