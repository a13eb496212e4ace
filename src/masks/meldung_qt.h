#pragma once
// The message boxes of the window toolkit: a QMessageBox with the German caption of its
// kind, the buttons "OK" or "&Ja" and "&Nein", Enter on the default button (OK or Ja),
// Escape as Nein, and the access keys of the button texts.

#include "model/meldung.h"

#include <QMessageBox>

#include <memory>

class QAbstractButton;
class QWidget;

namespace taktomat {

// One box, built but not yet shown: melden() runs it, tests drive it by keys.
struct Meldungsfenster {
    std::unique_ptr<QMessageBox> box;
    // OK or Ja: the only button whose click gives another answer than nein.
    QAbstractButton* ja_knopf = nullptr;
    Knoepfe knoepfe = Knoepfe::ok;

    // What the box answered after it was closed. It compares the clicked button itself,
    // so a box closed by the window's close button or by Escape counts as nein.
    Antwort antwort() const;
};

Meldungsfenster meldungsfenster_bauen(std::string_view text, Meldungsart art, Knoepfe knoepfe,
                                      QWidget* eltern);

// After a modal box: asks for the window's activation and waits for it a little, since focus
// events, and so the exit checks of the focus moves that follow, flow only in an active
// window. Under X11 the activation arrives as an event; a platform that refuses it costs one
// short wait. User input waits meanwhile, so no key reaches the inactive window.
void fenster_aktivieren(QWidget* fenster);

class MeldungenQt : public Meldungen {
  public:
    // The boxes belong to `eltern` (centred on it) while it is visible. After each box the
    // window that was active before it (or `eltern`'s window) is active again.
    explicit MeldungenQt(QWidget* eltern = nullptr) : eltern_(eltern) {}
    void eltern_setzen(QWidget* eltern) { eltern_ = eltern; }

    Antwort melden(std::string_view text, Meldungsart art, Knoepfe knoepfe) override;

  private:
    QWidget* eltern_;
};

} // namespace taktomat
