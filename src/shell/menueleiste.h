#pragma once
// The menu bar of the main window, built from a table of actions that the window owns: each
// item's text, keys, handler, and when it is offered and checked. The bar knows nothing of the
// window but that table and how the window runs a handler (under the general error report);
// the keys live on the items, so that no key is bound twice.
//
// An item not offered is greyed out and its key does nothing. The window calls erneuern()
// after every handler and whenever its mode or the history of the edits changes.

#include <QKeySequence>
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

// The text of "Über TAKTOMAT" (rich text).
std::string ueber_text();

// One item of a menu. Empty conditions mean "always offered" and "not checkable".
struct Menueintrag {
    std::string name; // the action's objectName
    std::string text; // with its access key
    std::vector<QKeySequence> tasten;
    std::function<void()> handler;
    std::function<bool()> frei = {};
    std::function<bool()> angekreuzt = {};
    // Items of one group are checked one at a time (shown as radio items).
    const char* gruppe = nullptr;
    bool trenner_davor = false;
};

struct Menue {
    const char* titel;
    std::vector<Menueintrag> eintraege;
};

// How the owner runs a handler: under its error report, then showing what the handler left.
using Ausfuehrung = std::function<void(const std::function<void()>&)>;

// The program's own keys first (the first one is the one the menu shows), then what the
// desktop binds to the standard action as well.
std::vector<QKeySequence> tasten(std::initializer_list<QKeySequence> eigene,
                                 std::optional<QKeySequence::StandardKey> standard = {});

class Menueleiste : public QObject {
  public:
    // Builds the bar as a child of `fenster` from the table; the items' keys act in the whole
    // window, also while no menu is open.
    Menueleiste(QWidget& fenster, std::vector<Menue> menues, Ausfuehrung ausfuehren);

    QMenuBar* leiste() const { return leiste_; }
    // Enables and checks the items as their conditions say now.
    void erneuern();
    // F10: opens the first menu, as desktop programs do.
    void oeffnen();

  private:
    struct Bedingt {
        QAction* aktion;
        std::function<bool()> frei, angekreuzt;
    };
    QMenuBar* leiste_;
    std::vector<Bedingt> bedingt_;
};

} // namespace taktomat
