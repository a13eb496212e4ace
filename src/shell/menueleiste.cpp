/*
 * Turns a table of menus into a menu bar and keeps its items in step with the program's state. The
 * constructor creates one action per entry, and entries with a condition are also kept in
 * bedingt_. erneuern asks those conditions again after each handler, when a menu is about to show
 * and before F10 opens the first menu.
 */
#include "shell/menueleiste.h"

#include "shell/steuerelemente.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>

#include <algorithm>
#include <map>

namespace taktomat {

std::string ueber_text() {
    return "<h3>TAKTOMAT</h3><p>Version " TAKTOMAT_VERSION "</p>"
           "<p>Ein Lehrprogramm für lineare, zeitinvariante, zeitdiskrete Systeme: Sie geben "
           "ein System als Differenzengleichung, als G(1/z) oder als G(z) in Summen- oder "
           "Produktform ein und sehen seinen PN-Plan, sein Zeitverhalten und seinen "
           "Frequenzgang.</p>"
           "<p>Copyright (c) 2026 TAKTOMAT maintainers.<br>Freie Software unter der "
           "MIT-Lizenz.</p>";
}

// Keeps the order of `eigene` and appends only keys not yet in the list. With Ctrl+Y and
// Ctrl+Shift+Z given, a desktop that binds Redo to Ctrl+Shift+Z adds nothing.
std::vector<QKeySequence> tasten(std::initializer_list<QKeySequence> eigene,
                                 std::optional<QKeySequence::StandardKey> standard) {
    std::vector<QKeySequence> t(eigene);
    if (standard)
        for (const QKeySequence& k : QKeySequence::keyBindings(*standard))
            if (std::find(t.begin(), t.end(), k) == t.end()) t.push_back(k);
    return t;
}

Menueleiste::Menueleiste(QWidget& f, std::vector<Menue> menues, Ausfuehrung ausfuehren)
    : QObject(&f), leiste_(new QMenuBar(&f)) {
    leiste_->setObjectName(QStringLiteral("Menueleiste"));
    // In the window, whatever the desktop: the picture's place below it stays the same.
    leiste_->setNativeMenuBar(false);
    // The desktop's font and colours, not the picture's (the window turns black with it).
    QFont schrift = QApplication::font(leiste_);
    // Setting a value to itself is not idle: Qt marks the attribute as explicitly set, and only
    // such attributes hold against the font inherited from the window. A font sized in pixels
    // reports a point size of -1 and is left out.
    schrift.setFamilies(schrift.families().isEmpty() ? QStringList{schrift.family()}
                                                     : schrift.families());
    if (schrift.pointSizeF() > 0) schrift.setPointSizeF(schrift.pointSizeF());
    leiste_->setFont(schrift);
    leiste_->setPalette(eigene_farben());
    leiste_->setAutoFillBackground(true);

    // Keyed by the text, not the pointer, so equal group names meet in one group, across menus
    // too.
    std::map<std::string, QActionGroup*> gruppen;
    for (Menue& menue : menues) {
        QMenu* m = leiste_->addMenu(QString::fromUtf8(menue.titel));
        for (Menueintrag& e : menue.eintraege) {
            if (e.trenner_davor) m->addSeparator();
            auto* a = m->addAction(QString::fromStdString(e.text));
            a->setObjectName(QString::fromStdString(e.name));
            a->setShortcuts(QList<QKeySequence>(e.tasten.begin(), e.tasten.end()));
            // Added to the window as well, so that the keys work while the menu is closed.
            f.addAction(a);
            connect(a, &QAction::triggered, this,
                    [this, ausfuehren, handler = std::move(e.handler)] {
                        // A checkable action has already toggled itself when triggered arrives;
                        // erneuern then sets the mark back to what the condition says.
                        ausfuehren(handler);
                        erneuern();
                    });
            if (e.angekreuzt) a->setCheckable(true);
            if (e.gruppe) {
                QActionGroup*& g = gruppen[e.gruppe];
                if (g == nullptr) {
                    g = new QActionGroup(this);
                    g->setExclusive(true);
                }
                g->addAction(a);
            }
            // The conditions are moved out here, so the tests of e.angekreuzt have to come before.
            if (e.frei || e.angekreuzt)
                bedingt_.push_back({a, std::move(e.frei), std::move(e.angekreuzt)});
        }
        // Every menu shows the state of the moment it opens.
        connect(m, &QMenu::aboutToShow, this, [this] { erneuern(); });
    }
    // Qt leaves F10 to the desktop; here it opens the first menu.
    auto* f10 = new QShortcut(QKeySequence(Qt::Key_F10), &f);
    connect(f10, &QShortcut::activated, this, [this] { oeffnen(); });
}

// An empty condition leaves its property alone. setChecked does not emit triggered, so refreshing
// runs no handler.
void Menueleiste::erneuern() {
    for (const Bedingt& b : bedingt_) {
        if (b.frei) b.aktion->setEnabled(b.frei());
        if (b.angekreuzt) b.aktion->setChecked(b.angekreuzt());
    }
}

void Menueleiste::oeffnen() {
    const QList<QAction*> menues = leiste_->actions();
    if (menues.isEmpty()) return;
    // Needed before the search below, which skips greyed-out items and separators.
    erneuern();
    leiste_->setActiveAction(menues.front());
    // With its first item chosen, as desktop menus open from the keyboard: Enter runs it.
    if (QMenu* m = menues.front()->menu())
        for (QAction* a : m->actions())
            if (a->isEnabled() && !a->isSeparator()) {
                m->setActiveAction(a);
                break;
            }
}

} // namespace taktomat
