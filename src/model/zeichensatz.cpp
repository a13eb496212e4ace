/*
 * Converts text between Windows-1252 bytes and UTF-8, with Unicode code points as the step
 * between. One direction looks each byte up and hands its code point to the encoder; the other
 * decodes the whole text first and then searches the same table backwards. Input that cannot be
 * decoded or represented turns into a substitute character, so neither direction reports an error.
 */
#include "model/zeichensatz.h"

#include <array>
#include <cstdint>

namespace taktomat {

namespace {

// Code points of the bytes 0x80 .. 0x9F; the rest of the set equals Latin-1.
constexpr std::array<char32_t, 32> hoch{
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

char byte_zu(char32_t cp) {
    // Code points 0x80 to 0x9F must go on to the table: U+0081 is found there, but U+0080 is not
    // and becomes a question mark. U+20AC sits at index 0 and gives byte 0x80.
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<char>(cp);
    for (std::size_t i = 0; i < hoch.size(); ++i)
        if (hoch[i] == cp) return static_cast<char>(0x80 + i);
    return '?';
}

} // namespace

std::string cp1252_nach_utf8(std::string_view bytes) {
    std::string s;
    s.reserve(bytes.size() * 2);
    for (char ch : bytes) {
        // Where char is signed, bytes from 0x80 up are negative and would miss the table range
        // without this cast.
        auto b = static_cast<unsigned char>(ch);
        utf8_anhaengen(s, b >= 0x80 && b < 0xA0 ? hoch[b - 0x80] : char32_t{b});
    }
    return s;
}

void utf8_anhaengen(std::string& s, char32_t cp) {
    if (cp < 0x80) {
        s.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        s.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        s.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        // U+20AC gives 0xE2 0x82 0xAC.
        s.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        s.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        s.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        s.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        s.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        s.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        s.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

std::vector<char32_t> utf8_lesen(std::string_view text) {
    std::vector<char32_t> zeichen;
    zeichen.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const auto b = static_cast<unsigned char>(text[i]);
        const std::size_t laenge = b < 0x80           ? 1
                                   : (b >> 5) == 0x6  ? 2
                                   : (b >> 4) == 0xE  ? 3
                                   : (b >> 3) == 0x1E ? 4
                                                      : 0;
        bool gut = laenge > 0 && i + laenge <= text.size();
        // Strips the length marker from the lead byte: the mask is 0x1F, 0x0F or 0x07 for two,
        // three or four bytes.
        char32_t cp = laenge <= 1 ? b : b & (0x7F >> laenge);
        for (std::size_t k = 1; gut && k < laenge; ++k) {
            const auto f = static_cast<unsigned char>(text[i + k]);
            gut = (f & 0xC0) == 0x80;
            cp = (cp << 6) | (f & 0x3F);
        }
        if (!gut) {
            zeichen.push_back(U'\uFFFD');
            // The step is one byte, not the announced length, so the bytes that follow are tried
            // as new starts: 0xE2 0x82 0x41 gives U+FFFD twice, then A.
            ++i;
            continue;
        }
        zeichen.push_back(cp);
        i += laenge;
    }
    return zeichen;
}

std::string utf8_nach_cp1252(std::string_view text) {
    std::string s;
    // U+FFFD, for a broken sequence, is not in the set either: it becomes "?" like the rest.
    for (char32_t cp : utf8_lesen(text)) s.push_back(byte_zu(cp));
    return s;
}

} // namespace taktomat
