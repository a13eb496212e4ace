// The program: one window over the off-screen picture of the overview.

#include <QApplication>
#include <QWidget>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    // Without a display Qt aborts with a long text; say in one line what is missing.
    if (std::getenv("QT_QPA_PLATFORM") == nullptr && std::getenv("DISPLAY") == nullptr &&
        std::getenv("WAYLAND_DISPLAY") == nullptr) {
        std::fprintf(stderr, "taktomat: keine grafische Anzeige gefunden (weder DISPLAY noch "
                             "WAYLAND_DISPLAY ist gesetzt).\n");
        return 1;
    }
    QApplication app(argc, argv);
    QWidget fenster;
    fenster.setWindowTitle(QStringLiteral("TAKTOMAT"));
    fenster.setFixedSize(1024, 740);
    fenster.setStyleSheet(QStringLiteral("background: white"));
    fenster.show();
    return app.exec();
}
