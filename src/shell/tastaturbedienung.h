#pragma once
// The overview without a mouse. The drawing area takes the focus with Tab; inside it the
// focus has stops: first the frequency cursor, then each root of the plan (the zeros, then the
// poles, by slot; a pair is one stop). Tab goes to the next stop and, after the last root, on
// to the next control of the window; Shift+Tab goes back the same way and, before the cursor,
// to the previous control; entered backwards, the area starts at its last root. Entered
// forwards it changes nothing on the screen until a key is used in it.
//   at the cursor      Left/Right one point, Page Up/Down ten, Home/End the ends; Escape
//                      hides it;
//   at a root          arrow keys move it by 0.01, with Shift by 0.001 (a real root only
//                      along the axis; a pair stepped onto the axis lands there, as a drag
//                      does), each step one undoable edit; Escape goes back to the cursor;
//   anywhere           the Menu key or Shift+F10 opens the plan's context menu at the chosen
//                      root (at z = 0 when none is chosen); a root it inserts is chosen.
// What the stop shows is announced through the drawing area's accessible description: the
// cursor's reading or the root ("Polstelle 2: z = 0.50 ± j0.30").

#include "bearbeitung/produktform_bearbeiten.h"
#include "shell/bedienumgebung.h"

#include <QObject>

#include <optional>
#include <vector>

class QEvent;
class QKeyEvent;

namespace taktomat {

class Frequenzcursor;
class Kontextmenue;
class Leinwand;
class Wurzelbearbeitung;

class Tastaturbedienung : public QObject {
  public:
    Tastaturbedienung(const Bedienumgebung& u, Frequenzcursor& cursor, Wurzelbearbeitung& wurzeln,
                      Kontextmenue& menue);

    // The drawing area's focus and key events; returns whether the event was taken.
    bool ereignis(QEvent* e);
    // The root the keyboard has chosen, if any.
    std::optional<Griff> gewaehlt() const { return gewaehlt_; }
    // Whether a key has been used in the area since it took the focus: the cursor is then the
    // keyboard's, and stays when the pointer leaves the area.
    bool aktiv() const { return aktiv_; }
    // A frame around the chosen root and its coordinates beside it.
    void ueberlagerung_zeichnen(Leinwand& l) const;
    // Opens the context menu from the keyboard.
    void kontextmenue_oeffnen();
    // The picture was drawn anew, perhaps of another data set or view (an undo through the
    // menu, a load): a chosen root that is gone is chosen no more, and the announcement
    // follows what the area shows now.
    void bild_geaendert();

  private:
    // The roots that are stops, in order.
    std::vector<Griff> wurzelhalte() const;
    // Tab within the area: true when it moved to another stop, false when the focus leaves.
    bool weiter(bool vor);
    // Whether a root is chosen and still a stop.
    bool gueltig() const;
    // Forgets a chosen root that is no stop any more.
    void wahl_pruefen();
    bool taste(QKeyEvent* k);
    void waehlen(std::optional<Griff> g);
    // Shows the cursor if it is hidden, at its last point.
    void cursor_zeigen();
    void ansagen();

    Bedienumgebung u_;
    Frequenzcursor& cursor_;
    Wurzelbearbeitung& wurzeln_;
    Kontextmenue& menue_;
    std::optional<Griff> gewaehlt_;
    int letzter_punkt_ = 0;
    bool aktiv_ = false;
};

} // namespace taktomat
