#pragma once
// The menu bar of the main window: German menus whose items run the very handlers of the
// bottom bar and of the window's keys, each under the general error report; the keys live
// here, on the items, so that no key is bound twice.
//
// An item that stands for a control of the bottom bar is offered exactly while the bar
// offers that control: an open mask covers the bar and a full-area view hides its lists and
// buttons, and then the item is greyed out and its key does nothing, as a click on the
// covered bar does nothing. The window calls erneuern() after every handler and whenever
// the history of the plan's edits changes.

#include "shell/dateidialog.h"

#include <QObject>

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class QAction;
class QActionGroup;
class QMenu;
class QMenuBar;
class QWidget;

namespace taktomat {

class TForm1;

// The text of "Über TAKTOMAT" (rich text).
std::string ueber_text();

class Menueleiste : public QObject {
  public:
    // Builds the bar as a child of the window and binds every item to its handler.
    explicit Menueleiste(TForm1& fenster);

    QMenuBar* leiste() const { return leiste_; }
    // Enables the items for the window's state now and checks the view shown and the full
    // screen.
    void erneuern();
    // F10: opens the first menu, as desktop programs do.
    void oeffnen();

  private:
    // An item with its keys and its handler; `bedingung` says when it is offered (always
    // when empty).
    QAction* eintrag(QMenu* menue, const char* name, const char* text,
                     std::vector<QKeySequence> tasten, std::function<void()> handler,
                     std::function<bool()> bedingung = {});

    TForm1& f_;
    QMenuBar* leiste_;
    std::vector<std::pair<QAction*, std::function<bool()>>> bedingt_;
    std::vector<QAction*> ansichten_;
    QAction* vollbild_ = nullptr;
};

} // namespace taktomat
