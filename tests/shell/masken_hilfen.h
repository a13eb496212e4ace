#pragma once
// The main window with the masks driven like a user: keys and clicks into the real fields,
// with the window active so that focus events flow.

#include "fenster_hilfen.h"
#include "masks/datensatzbefehle.h"

#include <QLineEdit>

#include <string>
#include <vector>

namespace taktomat {

// Typed character by character; QTest knows keys only for ASCII, so the others come as their
// text alone, as an input method delivers them.
inline void tippen(QWidget* w, const QString& t) {
    for (QChar c : t) {
        if (c.unicode() < 128)
            QTest::keyClick(w, static_cast<char>(c.unicode()));
        else
            QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(c), {});
    }
}

// The masks are opened through their commands in the data-set list.
using D = Datensatzbefehl;

struct Masken : GestartetesFenster {
    Masken() {
        fenster->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(fenster.get()));
    }

    void oeffnen(Datensatzbefehl b) { waehlen(st().CBeinwahl, listenplatz(b)); }
    QLineEdit* feld(const char* name) { return fenster->findChild<QLineEdit*>(name); }
    QPushButton* knopf(const char* name) { return fenster->findChild<QPushButton*>(name); }
    QString text(const char* name) { return feld(name)->text(); }
    std::string fokus() {
        QWidget* w = QApplication::focusWidget();
        return w ? w->objectName().toStdString() : std::string("(keiner)");
    }
    void taste(Qt::Key k, Qt::KeyboardModifiers m = {}) {
        QTest::keyClick(QApplication::focusWidget(), k, m);
    }
    // A click into the field selects its text, so the typing replaces it; Tab leaves it.
    void eingeben(const char* name, const QString& t) {
        QTest::mouseClick(feld(name), Qt::LeftButton);
        tippen(feld(name), t);
        taste(Qt::Key_Tab);
    }
    std::vector<std::string> texte() {
        std::vector<std::string> t;
        for (const auto& m : meldungen.gezeigt) t.push_back(m.text);
        return t;
    }
};

} // namespace taktomat
