#include "malerei_qt.h"

#include "malerei.h"

#include "graphics/bildausgabe.h"
#include "graphics/schriftmaschine_qt.h"

#include <QGuiApplication>

#include <cstdlib>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace taktomat {

namespace {

// Set by the tool's main only: there the process ends right after the export.
bool anwendung_behalten = false;
// An application kept to the end, as a pointer the leak checker counts as still reachable.
QGuiApplication* bleibende_anwendung = nullptr;

class QtMalerei final : public Malerei {
  public:
    std::shared_ptr<void> sitzung() const override {
        return std::shared_ptr<QGuiApplication>(grafik_starten().release(), Grafikende{});
    }
    std::string erzeugen(Bildformat format, const Zeichnung& zeichnen, double skala,
                         const Bildausschnitt& ausschnitt) const override {
        return bild_erzeugen(format, zeichnen, skala, ausschnitt);
    }
};

const QtMalerei qt_malerei;

} // namespace

void anwendung_bis_zum_ende_behalten() {
    anwendung_behalten = true;
}

void Grafikende::operator()(QGuiApplication* app) const {
    if (app == nullptr) return;
    if (anwendung_behalten && !schriftmaschine_benutzt())
        bleibende_anwendung = app;
    else
        delete app;
}

// A batch tool has no display, so it takes the offscreen platform unless the caller chose
// one.
Grafiksitzung grafik_starten() {
    if (QGuiApplication::instance() != nullptr) return nullptr;
    if (std::getenv("QT_QPA_PLATFORM") == nullptr) ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    if (std::getenv("XDG_RUNTIME_DIR") == nullptr) {
        std::string ordner = "/tmp/taktomat-export-" + std::to_string(::getuid());
        ::mkdir(ordner.c_str(), 0700);
        ::setenv("XDG_RUNTIME_DIR", ordner.c_str(), 1);
    }
    static int argc = 1;
    static char name[] = "taktomat-export";
    static char* argv[] = {name, nullptr};
    return Grafiksitzung(new QGuiApplication(argc, argv));
}

void qt_malerei_anmelden() {
    qt_schriftmaschine_anmelden();
    malerei_anmelden(&qt_malerei);
}

} // namespace taktomat
