// What the bitmap export saves: the screen or the program's window, by the session and by
// the screen copy itself, and the size of the file it names beforehand.

#include "storage/aufnahmewahl.h"
#include "storage/bitmapdatei.h"

#include <gtest/gtest.h>

#include <QImage>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <unistd.h>

namespace taktomat {
namespace {

struct Quellenfall {
    const char* name;
    Sitzung sitzung;
    bool einfarbig;
    Aufnahmequelle erwartet;
};

class Quelle : public testing::TestWithParam<Quellenfall> {};

TEST_P(Quelle, NachSitzungUndBildschirmkopie) {
    const Quellenfall& f = GetParam();
    EXPECT_EQ(aufnahmequelle(f.sitzung, f.einfarbig), f.erwartet);
}

constexpr auto bildschirm = Aufnahmequelle::bildschirm;
constexpr auto fenster = Aufnahmequelle::fenster;

INSTANTIATE_TEST_SUITE_P(
    Aufnahme, Quelle,
    testing::Values(
        // X11 as it always was: the whole screen.
        Quellenfall{"x11", {"", "x11", "xcb"}, false, bildschirm},
        Quellenfall{"xvfb_ohne_sitzungsart", {"", "", "xcb"}, false, bildschirm},
        Quellenfall{"konsole_sitzung", {"", "tty", "xcb"}, false, bildschirm},
        // A copy in one colour is no picture of a desktop with the window on it.
        Quellenfall{"x11_einfarbig", {"", "x11", "xcb"}, true, fenster},
        // XWayland: Qt on xcb, the session says Wayland by either variable.
        Quellenfall{"xwayland_display", {"wayland-0", "", "xcb"}, false, fenster},
        Quellenfall{"xwayland_sitzungsart", {"", "wayland", "xcb"}, false, fenster},
        Quellenfall{"xwayland_sitzungsart_gross", {"", "Wayland", "xcb"}, false, fenster},
        Quellenfall{"xwayland_in_x11_sitzung", {"wayland-1", "x11", "xcb"}, false, fenster},
        // Natively, also where Qt found the compositor by its default socket alone.
        Quellenfall{"nativ", {"wayland-0", "wayland", "wayland"}, false, fenster},
        Quellenfall{"nativ_ohne_variablen", {"", "", "wayland-egl"}, false, fenster}),
    [](const testing::TestParamInfo<Quellenfall>& i) { return std::string(i.param.name); });

TEST(Aufnahme, SitzungKommtAusDerUmgebung) {
    struct Variable {
        const char* name;
        std::optional<std::string> alt;
    };
    Variable vars[] = {{"WAYLAND_DISPLAY", {}}, {"XDG_SESSION_TYPE", {}}};
    for (Variable& v : vars)
        if (const char* w = std::getenv(v.name)) v.alt = w;
    ::setenv("WAYLAND_DISPLAY", "wayland-1", 1);
    ::setenv("XDG_SESSION_TYPE", "x11", 1);
    const Sitzung s = sitzung_aus_umgebung("xcb");
    EXPECT_EQ(s.wayland_display, "wayland-1");
    EXPECT_EQ(s.sitzungsart, "x11");
    EXPECT_EQ(s.plattform, "xcb");
    ::unsetenv("WAYLAND_DISPLAY");
    ::unsetenv("XDG_SESSION_TYPE");
    EXPECT_FALSE(wayland_sitzung(sitzung_aus_umgebung("xcb")));
    for (const Variable& v : vars)
        if (v.alt) ::setenv(v.name, v.alt->c_str(), 1);
}

TEST(Aufnahme, EinfarbigErstAbEinemAnderenPixel) {
    // Rootless XWayland's copy: the right size, black all over.
    QImage schwarz(1920, 1080, QImage::Format_RGB32);
    schwarz.fill(0);
    EXPECT_TRUE(einfarbig(schwarz));
    EXPECT_TRUE(einfarbig(QImage()));
    QImage bild = schwarz;
    bild.setPixel(1919, 1079, qRgb(0, 0, 1)); // the very last pixel, by one step of blue
    EXPECT_FALSE(einfarbig(bild));
    bild = schwarz;
    bild.setPixel(0, 0, qRgb(255, 255, 255));
    EXPECT_FALSE(einfarbig(bild));
    // Alpha is no colour; other formats are read as their colours.
    QImage alpha(4, 3, QImage::Format_ARGB32);
    alpha.fill(qRgba(10, 20, 30, 255));
    alpha.setPixel(2, 1, qRgba(10, 20, 30, 254));
    EXPECT_TRUE(einfarbig(alpha));
    QImage rgb888(5, 2, QImage::Format_RGB888);
    rgb888.fill(qRgb(1, 2, 3));
    EXPECT_TRUE(einfarbig(rgb888));
    rgb888.setPixel(4, 1, qRgb(1, 2, 4));
    EXPECT_FALSE(einfarbig(rgb888));
}

TEST(Aufnahme, GroesseIstDieDerGeschriebenenDatei) {
    const auto ordner = std::filesystem::temp_directory_path() /
                        std::string("taktomat-aufnahme-").append(std::to_string(::getpid()));
    std::filesystem::remove_all(ordner);
    std::filesystem::create_directories(ordner);
    // Widths whose rows need no padding and widths that need 1, 2 or 3 bytes of it.
    for (const QSize m :
         {QSize(1024, 768), QSize(1023, 5), QSize(1, 1), QSize(2, 3), QSize(3, 2)}) {
        QImage bild(m, QImage::Format_RGB32);
        bild.fill(qRgb(1, 2, 3));
        const auto datei =
            ordner / std::string("b").append(std::to_string(m.width())).append(".bmp");
        bitmap_schreiben(bild, datei.string());
        EXPECT_EQ(std::filesystem::file_size(datei), bitmap_groesse(m.width(), m.height()))
            << m.width() << " x " << m.height();
    }
    std::filesystem::remove_all(ordner);
}

TEST(Aufnahme, GroesseInMegabyteWieDieBoxSieNennt) {
    const std::pair<std::uint64_t, const char*> faelle[] = {
        {2'359'350, "2,4 MB"}, // the 1024 x 768 screen
        {2'273'334, "2,3 MB"}, // the window of 1024 x 740
        {9'949'999, "9,9 MB"}, // the last with a decimal
        {9'950'000, "10 MB"},  // rounds to ten: whole megabytes
        {24'883'254, "25 MB"}, // a 3840 x 2160 screen
        {54, "0,1 MB"},        // never nothing
        {1'050'000, "1,1 MB"}, // halves round up
    };
    for (const auto& [bytes, text] : faelle) EXPECT_EQ(groesse_in_mb(bytes), text) << bytes;
}

} // namespace
} // namespace taktomat
