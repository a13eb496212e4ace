#pragma once
// The history of the edits made in the plan, for undo and redo. Each step keeps the data set
// before and after the edit; undo puts the earlier one back exactly as it was.
//
// The data set can also change another way (a mask, loading a file). The history then no
// longer fits it: an undo or redo that would jump over such a change empties the history
// and changes nothing.

#include "model/zustand.h"

#include <cstddef>
#include <vector>

namespace taktomat {

class Verlauf {
  public:
    static constexpr std::size_t hoechstens = 500;

    // One edit: the data set before it and after it.
    void merken(const Datensatz& vorher, const Datensatz& nachher);
    // Both return whether the data set changed.
    bool rueckgaengig(Datensatz& d);
    bool wiederholen(Datensatz& d);
    // Whether an undo or a redo would change `d` now (not when it would only empty the
    // history because `d` was changed another way).
    bool kann_rueckgaengig(const Datensatz& d) const;
    bool kann_wiederholen(const Datensatz& d) const;
    void leeren();

  private:
    struct Schritt {
        Datensatz vorher, nachher;
    };
    std::vector<Schritt> zurueck_, vor_;
};

} // namespace taktomat
