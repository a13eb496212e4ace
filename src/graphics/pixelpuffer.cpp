#include "graphics/pixelpuffer.h"

#include <algorithm>
#include <cstdlib>
#include <new>
#include <thread>

#include <sys/mman.h>

namespace taktomat {

namespace {

// The size of a large page on x86-64 Linux; elsewhere the alignment merely costs nothing.
constexpr std::size_t grosse_seite = std::size_t{2} << 20;

} // namespace

std::uint32_t* pixel_anfordern(std::size_t anzahl) {
    std::size_t bytes = anzahl * sizeof(std::uint32_t);
    // The canvas's 3 MB take two large pages rather than one and 256 small ones: a megabyte
    // more of memory, but the small pages' faults cost a tenth of an overview's export.
    if (bytes >= grosse_seite) bytes = (bytes + grosse_seite - 1) / grosse_seite * grosse_seite;
    void* p = nullptr;
    if (posix_memalign(&p, grosse_seite, bytes) != 0) throw std::bad_alloc();
#ifdef MADV_HUGEPAGE
    // Only a hint: where large pages are off or used up, the buffer is made of small ones.
    if (bytes >= grosse_seite) ::madvise(p, bytes, MADV_HUGEPAGE);
#endif
    // The kernel clears a large page in the thread that first touches it, a millisecond for
    // the canvas's two. A second core takes every page but the first, so they are cleared at
    // the same time; a write of zero into fresh memory changes nothing.
    if (bytes > grosse_seite) {
        auto* const b = static_cast<volatile unsigned char*>(p);
        std::thread helfer([b, bytes] {
            for (std::size_t a = grosse_seite; a < bytes; a += grosse_seite) b[a] = 0;
        });
        b[0] = 0;
        helfer.join();
    }
    return static_cast<std::uint32_t*>(p);
}

void pixel_freigeben(void* pixel) {
    std::free(pixel);
}

Bildpuffer::Bildpuffer(int breite, int hoehe)
    : breite_(breite), hoehe_(hoehe),
      pixel_(pixel_anfordern(static_cast<std::size_t>(breite) * static_cast<std::size_t>(hoehe))) {}

void Bildpuffer::fuellen(std::uint32_t farbe) {
    std::fill_n(pixel_.get(), static_cast<std::size_t>(breite_) * static_cast<std::size_t>(hoehe_),
                farbe);
}

bool operator==(const Bildpuffer& a, const Bildpuffer& b) {
    if (a.breite_ != b.breite_ || a.hoehe_ != b.hoehe_) return false;
    return std::equal(a.pixel_.get(),
                      a.pixel_.get() +
                          static_cast<std::size_t>(a.breite_) * static_cast<std::size_t>(a.hoehe_),
                      b.pixel_.get());
}

} // namespace taktomat
