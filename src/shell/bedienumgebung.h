#pragma once
// What the parts of the direct manipulation in the overview (the root edits, the frequency
// cursor, the context menu, the keyboard) are handed by their owner: the document they change,
// the drawing area they read the pointer from and draw over, the message boxes, and the
// owner's answers and callbacks. None of them knows the window.

#include "dokument/dokument.h"
#include "model/meldung.h"

#include <functional>
#include <string>

namespace taktomat {

class Zeichenflaeche;

struct Bedienumgebung {
    Dokument& dok;
    Zeichenflaeche& flaeche;
    Meldungen& meldungen;
    // Whether the plan and the charts take the mouse and the keys now (the overview shown,
    // nothing over it).
    std::function<bool()> bedienbar;
    // Follows every change of the data set: the owner redraws the picture.
    std::function<void()> geaendert;
    // Follows every change of the history, so that undo and redo show whether they can act.
    std::function<void()> verlauf_geaendert;

    // A refused edit's error box.
    void melden(const std::string& text) const {
        meldungen.melden(text, Meldungsart::fehler, Knoepfe::ok);
    }
};

} // namespace taktomat
