#pragma once
// The memory under the exact canvas: 1024 x 740 words of 32 bits, about 3 MB. Touching a
// fresh buffer of that size page by page cost a sixth of a whole export, so it is asked for
// in large pages where the system offers them; the pixels are the same either way.

#include "model/pixelbild.h"

#include <cstddef>
#include <cstdint>
#include <memory>

namespace taktomat {

// Room for `anzahl` pixels, uninitialised; std::bad_alloc when there is none.
std::uint32_t* pixel_anfordern(std::size_t anzahl);
// Gives back what pixel_anfordern gave (nullptr is allowed).
void pixel_freigeben(void* pixel);

// An image of our own: 0xFFRRGGBB words, row after row without gaps, the layout of Qt's
// RGB32 images, so the window can show it without a copy.
class Bildpuffer {
  public:
    // Uninitialised pixels.
    Bildpuffer(int breite, int hoehe);

    int breite() const { return breite_; }
    int hoehe() const { return hoehe_; }
    std::ptrdiff_t zeilenlaenge() const { return breite_; }
    std::uint32_t* pixel() { return pixel_.get(); }
    const std::uint32_t* pixel() const { return pixel_.get(); }
    std::uint32_t pixel(int x, int y) const {
        return pixel_[static_cast<std::size_t>(y) * static_cast<std::size_t>(breite_) +
                      static_cast<std::size_t>(x)];
    }
    void fuellen(std::uint32_t farbe);
    Pixelbild ansicht() const { return {pixel_.get(), zeilenlaenge(), breite_, hoehe_}; }

    // The same size and every pixel the same.
    friend bool operator==(const Bildpuffer& a, const Bildpuffer& b);

  private:
    struct Freigabe {
        void operator()(std::uint32_t* p) const { pixel_freigeben(p); }
    };
    int breite_, hoehe_;
    std::unique_ptr<std::uint32_t[], Freigabe> pixel_;
};

} // namespace taktomat
