#include "storage/pngdatei.h"

#include <zlib.h>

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

// The CRC-32 of PNG chunks (polynomial 0xEDB88320), one table step per byte.
constexpr std::array<std::uint32_t, 256> crc_tabelle = [] {
    std::array<std::uint32_t, 256> t{};
    for (std::uint32_t n = 0; n < 256; ++n) {
        std::uint32_t c = n;
        for (int k = 0; k < 8; ++k) c = (c & 1u) != 0 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        t[n] = c;
    }
    return t;
}();

std::uint32_t crc32(std::string_view bytes) {
    std::uint32_t c = 0xFFFFFFFFu;
    for (char ch : bytes) c = crc_tabelle[(c ^ static_cast<unsigned char>(ch)) & 0xFFu] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

void chunk_anhaengen(std::string& png, const char* typ, std::string_view daten) {
    u32_anhaengen(png, static_cast<std::uint32_t>(daten.size()));
    const std::size_t anfang = png.size();
    png.append(typ, 4);
    png.append(daten);
    u32_anhaengen(png, crc32(std::string_view(png).substr(anfang)));
}

// At most 256 colours, found with a small open-addressed table; more gives up.
class Palette {
  public:
    // The index of colour c (0xRRGGBB), or -1 once there would be more than 256.
    int index(std::uint32_t c) {
        std::uint32_t h = (c * 2654435761u) >> 23; // 9 bits: 512 slots for 256 colours
        for (;; h = (h + 1) & 511u) {
            if (belegt_[h] == 0) {
                if (farben_.size() == 256) return -1;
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

  private:
    std::array<std::uint8_t, 512> belegt_{};
    std::array<std::uint32_t, 512> schluessel_{};
    std::array<std::uint8_t, 512> indizes_{};
    std::vector<std::uint32_t> farben_;
};

// The rows for zlib, left uninitialised: every byte is written once, and a few megabytes
// cleared first cost as much as the filling.
struct Zeilen {
    std::unique_ptr<unsigned char[]> bytes;
    std::size_t groesse = 0;
};

Zeilen zeilen_anlegen(std::size_t zeilenlaenge, int hoehe) {
    const std::size_t n = zeilenlaenge * static_cast<std::size_t>(hoehe);
    return {std::unique_ptr<unsigned char[]>(new unsigned char[n]), n};
}

// The rows of a palette picture, each behind its filter byte 0 (none): the canvas holds
// long runs of one colour and repeated rows, which zlib finds without a filter. No bytes
// when the picture has more than 256 colours.
Zeilen palettenzeilen(const Pixelbild& bild, Palette& palette) {
    const int b = bild.breite, h = bild.hoehe;
    Zeilen zeilen = zeilen_anlegen(static_cast<std::size_t>(b) + 1, h);
    unsigned char* z = zeilen.bytes.get();
    std::uint32_t letzte = 0;
    int letzter_index = -1;
    for (int y = 0; y < h; ++y) {
        const std::uint32_t* zeile = bild.pixel + y * bild.zeilenlaenge;
        *z++ = 0;
        // Run by run: a run of one pixel word is one look-up and one fill. Words that differ
        // in the unused alpha byte only end a run but find the same colour.
        for (int x = 0; x < b;) {
            const std::uint32_t wort = zeile[x];
            int ende = x + 1;
            while (ende < b && zeile[ende] == wort) ++ende;
            const std::uint32_t c = wort & 0xFFFFFFu;
            if (c != letzte || letzter_index < 0) {
                letzter_index = palette.index(c);
                if (letzter_index < 0) return {};
                letzte = c;
            }
            std::memset(z, letzter_index, static_cast<std::size_t>(ende - x));
            z += ende - x;
            x = ende;
        }
    }
    return zeilen;
}

// The rows of an RGB picture, without a filter as well: on an overview "Sub" gave a larger
// file, and trying every filter on every row is what made QImage::save slow.
Zeilen rgb_zeilen(const Pixelbild& bild) {
    const int b = bild.breite, h = bild.hoehe;
    Zeilen zeilen = zeilen_anlegen(3 * static_cast<std::size_t>(b) + 1, h);
    unsigned char* z = zeilen.bytes.get();
    for (int y = 0; y < h; ++y) {
        const std::uint32_t* zeile = bild.pixel + y * bild.zeilenlaenge;
        *z++ = 0;
        for (int x = 0; x < b; ++x) {
            const std::uint32_t c = zeile[x];
            *z++ = static_cast<unsigned char>(c >> 16);
            *z++ = static_cast<unsigned char>(c >> 8);
            *z++ = static_cast<unsigned char>(c);
        }
    }
    return zeilen;
}

// The zlib stream IDAT wants, at level 3: its fast matcher took half the time of level 6
// on an overview and gave smaller files than level 1 or the run-length strategy. Each thread
// keeps its compressor and output buffer: a batch encodes picture after picture, and setting
// zlib up and clearing a fresh megabyte for every one cost a tenth of the batch. A reset
// compressor gives the same bytes as a new one.
class Kompressor {
  public:
    Kompressor() { bereit_ = deflateInit(&strom_, 3) == Z_OK; }
    ~Kompressor() {
        if (bereit_) deflateEnd(&strom_);
    }
    Kompressor(const Kompressor&) = delete;
    Kompressor& operator=(const Kompressor&) = delete;

    std::optional<std::string_view> komprimieren(const unsigned char* daten, std::size_t n) {
        if (!bereit_ || deflateReset(&strom_) != Z_OK) return std::nullopt;
        const std::size_t platz = deflateBound(&strom_, static_cast<uLong>(n));
        if (aus_groesse_ < platz) {
            aus_.reset(new unsigned char[platz]);
            aus_groesse_ = platz;
        }
        strom_.next_in = const_cast<Bytef*>(daten);
        strom_.avail_in = static_cast<uInt>(n);
        strom_.next_out = aus_.get();
        strom_.avail_out = static_cast<uInt>(platz);
        if (deflate(&strom_, Z_FINISH) != Z_STREAM_END) return std::nullopt;
        return std::string_view(reinterpret_cast<const char*>(aus_.get()), strom_.total_out);
    }

  private:
    z_stream strom_{};
    bool bereit_ = false;
    std::unique_ptr<unsigned char[]> aus_;
    std::size_t aus_groesse_ = 0;
};

std::optional<std::string_view> komprimieren(const Zeilen& zeilen) {
    thread_local Kompressor k;
    return k.komprimieren(zeilen.bytes.get(), zeilen.groesse);
}

} // namespace

std::string png_kodieren(const Pixelbild& bild) {
    if (bild.pixel == nullptr || bild.breite <= 0 || bild.hoehe <= 0) return {};

    Palette palette;
    Zeilen zeilen = palettenzeilen(bild, palette);
    const bool mit_palette = zeilen.bytes != nullptr;
    if (!mit_palette) zeilen = rgb_zeilen(bild);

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
    const std::optional<std::string_view> strom = komprimieren(zeilen);
    if (!strom) return {};
    chunk_anhaengen(png, "IDAT", *strom);
    chunk_anhaengen(png, "IEND", {});
    return png;
}

} // namespace taktomat
