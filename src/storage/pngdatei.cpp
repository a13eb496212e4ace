#include "storage/pngdatei.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace taktomat {

namespace {

void u32_anhaengen(std::string& s, std::uint32_t v) {
    s.push_back(static_cast<char>(v >> 24));
    s.push_back(static_cast<char>(v >> 16));
    s.push_back(static_cast<char>(v >> 8));
    s.push_back(static_cast<char>(v));
}

// The CRC-32 of PNG chunks (polynomial 0xEDB88320), zlib's, which takes several bytes a step.
std::uint32_t crc32_von(std::string_view bytes) {
    return static_cast<std::uint32_t>(
        ::crc32(0, reinterpret_cast<const Bytef*>(bytes.data()), static_cast<uInt>(bytes.size())));
}

void chunk_anhaengen(std::string& png, const char* typ, std::string_view daten) {
    u32_anhaengen(png, static_cast<std::uint32_t>(daten.size()));
    const std::size_t anfang = png.size();
    png.append(typ, 4);
    png.append(daten);
    u32_anhaengen(png, crc32_von(std::string_view(png).substr(anfang)));
}

// At most 256 colours, found with a small open-addressed table; more gives up.
class Palette {
  public:
    // The index of colour c (0xRRGGBB), or -1 once there would be more than 256.
    int index(std::uint32_t c) {
        std::uint32_t h = (c * 2654435761u) >> 23; // 9 bits: 512 slots for 256 colours
        for (;; h = (h + 1) & 511u) {
            if (belegt_[h] == 0) {
                if (farben_.size() == 256) {
                    uebergelaufen_ = true;
                    return -1;
                }
                belegt_[h] = 1;
                schluessel_[h] = c;
                indizes_[h] = static_cast<std::uint8_t>(farben_.size());
                farben_.push_back(c);
                return indizes_[h];
            }
            if (schluessel_[h] == c) return indizes_[h];
        }
    }
    const std::vector<std::uint32_t>& farben() const { return farben_; }
    // Whether a 257th colour was asked for.
    bool uebergelaufen() const { return uebergelaufen_; }

  private:
    std::array<std::uint8_t, 512> belegt_{};
    std::array<std::uint32_t, 512> schluessel_{};
    std::array<std::uint8_t, 512> indizes_{};
    std::vector<std::uint32_t> farben_;
    bool uebergelaufen_ = false;
};

// One row of a palette picture behind its filter byte 0 (none): the canvas holds long runs
// of one colour and repeated rows, which zlib finds without a filter. The palette takes the
// colours as they first appear, row by row; null once there would be more than 256. Run by
// run: a run of one pixel word is one look-up and one fill. Words that differ in the unused
// alpha byte only end a run but find the same colour.
unsigned char* palettenzeile(const std::uint32_t* zeile, int b, Palette& palette,
                             unsigned char* z) {
    *z++ = 0;
    std::uint32_t letzte = 0;
    int index = -1;
    for (int x = 0; x < b;) {
        const std::uint32_t wort = zeile[x];
        int ende = x + 1;
        while (ende < b && zeile[ende] == wort) ++ende;
        if ((wort & 0xFFFFFFu) != letzte || index < 0) {
            letzte = wort & 0xFFFFFFu;
            index = palette.index(letzte);
            if (index < 0) return nullptr;
        }
        std::memset(z, index, static_cast<std::size_t>(ende - x));
        z += ende - x;
        x = ende;
    }
    return z;
}

// One row of an RGB picture, without a filter as well: on an overview "Sub" gave a larger
// file, and trying every filter on every row is what made QImage::save slow.
unsigned char* rgb_zeile(const std::uint32_t* zeile, int b, unsigned char* z) {
    *z++ = 0;
    for (int x = 0; x < b; ++x) {
        const std::uint32_t c = zeile[x];
        *z++ = static_cast<unsigned char>(c >> 16);
        *z++ = static_cast<unsigned char>(c >> 8);
        *z++ = static_cast<unsigned char>(c);
    }
    return z;
}

// The zlib stream IDAT wants, at level 3: its fast matcher took half the time of level 6
// on an overview and gave smaller files than level 1 or the run-length strategy. Each thread
// keeps its compressor and its buffers: a batch encodes picture after picture, and setting
// zlib up and clearing a fresh megabyte for every one cost a tenth of the batch. A reset
// compressor gives the same bytes as a new one.
//
// The rows are made and handed to zlib a few at a time, never all at once: the stream is the
// same however its input is cut (zlib waits for more input without a flush), and a picture's
// rows in one piece were up to 2 MB of fresh memory to touch.
class Kompressor {
  public:
    Kompressor() { bereit_ = deflateInit(&strom_, 3) == Z_OK; }
    ~Kompressor() {
        if (bereit_) deflateEnd(&strom_);
    }
    Kompressor(const Kompressor&) = delete;
    Kompressor& operator=(const Kompressor&) = delete;

    // Starts a stream of `n` bytes in all.
    bool anfangen(std::size_t n) {
        if (!bereit_ || deflateReset(&strom_) != Z_OK) return false;
        const std::size_t platz = deflateBound(&strom_, static_cast<uLong>(n));
        if (aus_groesse_ < platz) {
            aus_.reset(new unsigned char[platz]);
            aus_groesse_ = platz;
        }
        strom_.next_out = aus_.get();
        strom_.avail_out = static_cast<uInt>(platz);
        return true;
    }

    // The next bytes of the stream; `letzte` for its end.
    bool weiter(const unsigned char* daten, std::size_t n, bool letzte) {
        strom_.next_in = const_cast<Bytef*>(daten);
        strom_.avail_in = static_cast<uInt>(n);
        const int r = deflate(&strom_, letzte ? Z_FINISH : Z_NO_FLUSH);
        return letzte ? r == Z_STREAM_END : r == Z_OK && strom_.avail_in == 0;
    }

    std::string_view ergebnis() const {
        return std::string_view(reinterpret_cast<const char*>(aus_.get()), strom_.total_out);
    }

    // Room for the rows of one piece.
    unsigned char* zeilenpuffer(std::size_t n) {
        if (zeilen_groesse_ < n) {
            zeilen_.reset(new unsigned char[n]);
            zeilen_groesse_ = n;
        }
        return zeilen_.get();
    }

  private:
    z_stream strom_{};
    bool bereit_ = false;
    std::unique_ptr<unsigned char[]> aus_;
    std::size_t aus_groesse_ = 0;
    std::unique_ptr<unsigned char[]> zeilen_;
    std::size_t zeilen_groesse_ = 0;
};

// Rows per piece: some 50 KB of palette rows, small enough to stay in the cache.
constexpr int zeilen_je_stueck = 48;

// Whether the picture has more than 256 colours, looked for from the bottom up, where the 3D
// image has its colour scale.
bool mehr_als_256_farben(const Pixelbild& bild) {
    Palette palette;
    for (int y = bild.hoehe - 1; y >= 0; --y) {
        const std::uint32_t* zeile = bild.pixel + y * bild.zeilenlaenge;
        for (int x = 0; x < bild.breite;) {
            const std::uint32_t wort = zeile[x];
            int ende = x + 1;
            while (ende < bild.breite && zeile[ende] == wort) ++ende;
            if (palette.index(wort & 0xFFFFFFu) < 0) return true;
            x = ende;
        }
    }
    return false;
}

// The IDAT stream of palette rows (with `palette`, which collects the colours; nothing when
// there are more than 256) or of RGB rows.
std::optional<std::string_view> idat_komprimieren(const Pixelbild& bild, Palette* palette) {
    thread_local Kompressor k;
    const std::size_t zeilenbytes =
        (palette != nullptr ? 1 : 3) * static_cast<std::size_t>(bild.breite) + 1;
    if (!k.anfangen(zeilenbytes * static_cast<std::size_t>(bild.hoehe))) return std::nullopt;
    unsigned char* puffer = k.zeilenpuffer(zeilenbytes * zeilen_je_stueck);
    for (int y0 = 0; y0 < bild.hoehe; y0 += zeilen_je_stueck) {
        const int y1 = std::min(bild.hoehe, y0 + zeilen_je_stueck);
        unsigned char* z = puffer;
        for (int y = y0; y < y1; ++y) {
            const std::uint32_t* zeile = bild.pixel + y * bild.zeilenlaenge;
            z = palette != nullptr ? palettenzeile(zeile, bild.breite, *palette, z)
                                   : rgb_zeile(zeile, bild.breite, z);
            if (z == nullptr) return std::nullopt;
        }
        if (!k.weiter(puffer, static_cast<std::size_t>(z - puffer), y1 == bild.hoehe))
            return std::nullopt;
    }
    return k.ergebnis();
}

} // namespace

std::string png_kodieren(const Pixelbild& bild, bool viele_farben) {
    if (bild.pixel == nullptr || bild.breite <= 0 || bild.hoehe <= 0) return {};

    // Otherwise a picture of more than 256 colours shows it on the way and is then written
    // as RGB.
    Palette palette;
    std::optional<std::string_view> strom;
    bool mit_palette = !(viele_farben && mehr_als_256_farben(bild));
    if (mit_palette) {
        strom = idat_komprimieren(bild, &palette);
        mit_palette = !palette.uebergelaufen();
    }
    if (!mit_palette) strom = idat_komprimieren(bild, nullptr);
    if (!strom) return {};

    std::string png("\x89PNG\r\n\x1a\n", 8);
    std::string kopf;
    u32_anhaengen(kopf, static_cast<std::uint32_t>(bild.breite));
    u32_anhaengen(kopf, static_cast<std::uint32_t>(bild.hoehe));
    kopf.push_back(8);                   // bits per sample
    kopf.push_back(mit_palette ? 3 : 2); // palette or RGB
    kopf.append(3, '\0');                // deflate, adaptive filters, no interlace
    chunk_anhaengen(png, "IHDR", kopf);
    if (mit_palette) {
        std::string plte;
        for (std::uint32_t c : palette.farben()) {
            plte.push_back(static_cast<char>(c >> 16));
            plte.push_back(static_cast<char>(c >> 8));
            plte.push_back(static_cast<char>(c));
        }
        chunk_anhaengen(png, "PLTE", plte);
    }
    chunk_anhaengen(png, "IDAT", *strom);
    chunk_anhaengen(png, "IEND", {});
    return png;
}

} // namespace taktomat
