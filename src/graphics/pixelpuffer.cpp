#include "graphics/pixelpuffer.h"

#include <cstdlib>
#include <new>

#include <sys/mman.h>

namespace taktomat {

namespace {

// The size of a large page on x86-64 Linux; elsewhere the alignment merely costs nothing.
constexpr std::size_t grosse_seite = std::size_t{2} << 20;

} // namespace

std::uint32_t* pixel_anfordern(std::size_t anzahl) {
    const std::size_t bytes = anzahl * sizeof(std::uint32_t);
    void* p = nullptr;
    if (posix_memalign(&p, grosse_seite, bytes) != 0) throw std::bad_alloc();
#ifdef MADV_HUGEPAGE
    // Only a hint: where large pages are off or used up, the buffer is made of small ones.
    // Only whole large pages inside the buffer are asked for; a large page for the rest
    // would hold a megabyte that is never used.
    if (const std::size_t ganz = bytes / grosse_seite * grosse_seite; ganz > 0)
        ::madvise(p, ganz, MADV_HUGEPAGE);
#endif
    return static_cast<std::uint32_t*>(p);
}

void pixel_freigeben(void* pixel) {
    std::free(pixel);
}

} // namespace taktomat
