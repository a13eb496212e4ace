#pragma once
// The plan's context menu: at a pixel of the plan it offers to insert a pole or a zero there
// and, on a mark, to remove it, change its multiplicity or split a double real root into a
// pair. Its items run the root edits (wurzelbearbeitung.h). The mouse opens it at the pointer,
// the keyboard at the chosen root.

#include "shell/bedienumgebung.h"
#include "shell/wurzelbearbeitung.h"

#include <QObject>
#include <QPoint>

#include <optional>

class QMenu;

namespace taktomat {

class Kontextmenue : public QObject {
  public:
    Kontextmenue(const Bedienumgebung& u, Wurzelbearbeitung& wurzeln);

    // The menu at a pixel of the plan; the caller owns it. Its items act on the mark there,
    // or on `griff` where one is given: the root the keyboard chose, which another mark on
    // the same pixel (a pole on a zero) would hide.
    QMenu* bauen(QPoint pos, std::optional<Griff> griff = std::nullopt);
    // Builds the menu at `pos` and runs it at the screen point `global`, when the plan takes
    // the mouse and `pos` lies in it. Returns whether it ran.
    bool zeigen(QPoint pos, QPoint global, std::optional<Griff> griff = std::nullopt);

  private:
    Bedienumgebung u_;
    Wurzelbearbeitung& wurzeln_;
};

} // namespace taktomat
