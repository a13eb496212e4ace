#pragma once
// Pixels in memory as the layers pass them on: the canvas draws them, the PNG writer encodes
// them, the window shows them. 0xAARRGGBB words, row by row.

#include <cstddef>
#include <cstdint>

namespace taktomat {

// A view of pixels owned elsewhere, `zeilenlaenge` words from one row to the next.
struct Pixelbild {
    const std::uint32_t* pixel;
    std::ptrdiff_t zeilenlaenge;
    int breite;
    int hoehe;
};

} // namespace taktomat
