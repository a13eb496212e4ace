#pragma once
// The memory under the exact canvas: 1024 x 740 words of 32 bits, about 3 MB. Touching a
// fresh buffer of that size page by page cost a sixth of a whole export, so it is asked for
// in large pages where the system offers them; the pixels are the same either way.

#include <cstddef>
#include <cstdint>

namespace taktomat {

// Room for `anzahl` pixels, uninitialised; std::bad_alloc when there is none.
std::uint32_t* pixel_anfordern(std::size_t anzahl);
// Gives back what pixel_anfordern gave (nullptr is allowed).
void pixel_freigeben(void* pixel);

} // namespace taktomat
