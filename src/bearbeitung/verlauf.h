#pragma once
// The history of the edits of the data set, for undo and redo. Each step keeps the data set
// before and after the edit; undo puts the earlier one back exactly as it was.
//
// Beside the system an edit may change the data set's Kenntext and number (a load or a mask
// does); a step puts those back only where it changed them, so a number that a save gave
// meanwhile stays with the data set.
//
// The data set can also change another way. The history then no longer fits it: an undo or
// redo that would jump over such a change empties the history and changes nothing.

#include "model/zustand.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace taktomat {

struct Kennung {
    std::string kenntext;
    std::uint8_t datensatz_nr = 0;
    bool operator==(const Kennung&) const = default;
};

class Verlauf {
  public:
    static constexpr std::size_t hoechstens = 500;

    // One edit: the data set before it and after it, with its Kenntext and number.
    void merken(const Datensatz& vorher, const Datensatz& nachher, const Kennung& k_vorher = {},
                const Kennung& k_nachher = {});
    // Both return whether the data set changed; `k`, where given, takes the step's Kenntext
    // and number where the step changed them.
    bool rueckgaengig(Datensatz& d, Kennung* k = nullptr);
    bool wiederholen(Datensatz& d, Kennung* k = nullptr);
    // Whether an undo or a redo would change `d` now (not when it would only empty the
    // history because `d` was changed another way).
    bool kann_rueckgaengig(const Datensatz& d) const;
    bool kann_wiederholen(const Datensatz& d) const;
    void leeren();

  private:
    struct Schritt {
        Datensatz vorher, nachher;
        Kennung k_vorher, k_nachher;
    };
    std::vector<Schritt> zurueck_, vor_;
};

} // namespace taktomat
