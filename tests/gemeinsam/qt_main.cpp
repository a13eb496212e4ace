// Text and widgets need a QApplication. Run from ctest, the platform and the runtime folder
// come from the test's environment; run by hand, the same offscreen setup is filled in here.

#include "graphics/schriftmaschine_qt.h"

#include <QApplication>
#include <QtGlobal>

#include <gtest/gtest.h>

#include <filesystem>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" TAKTOMAT_OFFSCREEN_JSON);
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
        qputenv("XDG_RUNTIME_DIR", TAKTOMAT_XDG_RUNTIME);
    // Qt wants its runtime folder to exist and to be private.
    const std::filesystem::path laufzeit(qEnvironmentVariable("XDG_RUNTIME_DIR").toStdString());
    std::filesystem::create_directories(laufzeit);
    std::filesystem::permissions(laufzeit, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::replace);

    QApplication app(argc, argv);
    // Text beyond the glyph tables is drawn by Qt, as in the window.
    taktomat::qt_schriftmaschine_anmelden();
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
