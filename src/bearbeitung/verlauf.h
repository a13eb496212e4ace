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

// The data set in all its forms, without the settings and results.
struct Datensatzstand {
    Koeffizienten b{}, a{}, c{}, d{};
    Real Qz = 0, Qn = 0;
    std::uint8_t Nz = 0, Nn = 0;
    Wurzeln zo_re{}, zo_im{}, zp_re{}, zp_im{};
    Wurzeln zo_betr{}, zo_wink{}, zp_betr{}, zp_wink{};
    Vielfachheiten vo{}, vp{};

    static Datensatzstand von(const Zustand& z);
    void zurueckschreiben(Zustand& z) const;
    bool operator==(const Datensatzstand&) const = default;
};

class Verlauf {
  public:
    static constexpr std::size_t hoechstens = 500;

    // One edit: the data set before it and after it.
    void merken(const Datensatzstand& vorher, const Datensatzstand& nachher);
    // Both return whether the data set changed.
    bool rueckgaengig(Zustand& z);
    bool wiederholen(Zustand& z);
    bool kann_rueckgaengig() const { return !zurueck_.empty(); }
    bool kann_wiederholen() const { return !vor_.empty(); }
    void leeren();

  private:
    struct Schritt {
        Datensatzstand vorher, nachher;
    };
    std::vector<Schritt> zurueck_, vor_;
};

} // namespace taktomat
