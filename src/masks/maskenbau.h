#pragma once
// One builder for the mask panels: it creates the widgets of a mask table (maskentabellen.h)
// in a panel and chains fields and buttons in the table's tab order. The fields are
// Maskenfeld: each runs its exit check when it is left and stores into its variable. Every
// field and list takes the name a screen reader says from the table.
//
// The exit check opens a modal box on a rejection and then takes the focus back. Opening a box
// and setting the focus move the focus themselves; a check that ran on those moves would nest
// boxes. So a field checks only when it is left by Tab, Backtab, the mouse or one of our own
// moves, and never while another check is running (Feldkontext::pruefung_laeuft).

#include "masks/entwurfsmaske.h"
#include "masks/maskentabellen.h"
#include "masks/meldung_qt.h"
#include "model/meldung.h"
#include "model/zustand.h"

#include <QLineEdit>
#include <QPushButton>

#include <map>
#include <string>
#include <vector>

class QComboBox;
class QFrame;
class QLabel;

namespace taktomat {

// What every field of the masks shares: the state it stores into, the boxes, and the flag
// that keeps a second check from running while one is showing its box.
struct Feldkontext {
    Zustand& z;
    Meldungen& meldungen;
    bool pruefung_laeuft = false;
    // Where the design mask's fields store; the design is no part of the data set until the
    // mask is completed.
    Entwurfseingabe* entwurf = nullptr;
};

class Maskenfeld : public QLineEdit {
  public:
    Maskenfeld(const Element& e, Feldkontext& kontext, QWidget* eltern);

    // The exit check: Ext_pruefen, Int_pruefen or Str_pruefen on the text; on success the text
    // is rewritten and the value stored, on rejection the box is shown and the field takes the
    // focus back. Returns whether the text was accepted.
    bool pruefen();
    // Writes the text of the field's value in the program state (the fill routines); a
    // Kenntext field shows the data set's Kenntext.
    void fuellen();

    const Element& element() const { return e_; }

    // Moves the focus one control back in the window's tab order, as Shift+Tab does.
    void zurueck() { focusPreviousChild(); }

  protected:
    void focusOutEvent(QFocusEvent* ev) override;
    void keyPressEvent(QKeyEvent* ev) override;
    void mouseReleaseEvent(QMouseEvent* ev) override;

  private:
    void Click_focus();
    void ablehnen(const std::string& meldung);

    Element e_;
    Feldkontext& k_;
};

struct GebauteMaske {
    QFrame* panel = nullptr;
    std::map<std::string, QWidget*> nach_name;
    // The same buttons and fields once more by their kind, as the builder made them, so that
    // asking for a name of the wrong kind fails (std::out_of_range) instead of casting.
    std::map<std::string, QPushButton*> knoepfe;
    std::map<std::string, Maskenfeld*> felder;
    std::map<std::string, QComboBox*> listen;
    std::vector<QWidget*> tabfolge;      // fields and buttons in their tab order
    std::vector<Maskenfeld*> wertfelder; // the fields the fill routine writes
    Maskenfeld* kenntextfeld = nullptr;  // filled when the mask opens, not by its fill routine
    std::vector<QLabel*> kopf_diffgl, kopf_g1z;

    QWidget* operator[](const std::string& name) const { return nach_name.at(name); }
    QPushButton* knopf(const std::string& name) const;
    Maskenfeld* feld(const std::string& name) const;
    QComboBox* liste(const std::string& name) const;
};

GebauteMaske maske_bauen(QFrame* panel, const Maskentabelle& t, Feldkontext& kontext);

} // namespace taktomat
