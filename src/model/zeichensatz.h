#pragma once
// Windows-1252, the 8-bit character set of the Kenntext and of the data set files, and the
// one UTF-8 encoder and decoder of the program. Plain C++: no Qt, no locale.

#include <string>
#include <string_view>
#include <vector>

namespace taktomat {

// Windows-1252 bytes to UTF-8. The five bytes that Windows-1252 leaves undefined are
// taken as the C1 control characters of the same code.
std::string cp1252_nach_utf8(std::string_view bytes);

// UTF-8 to Windows-1252 bytes. A character the set cannot hold, and a broken UTF-8
// sequence, becomes "?".
std::string utf8_nach_cp1252(std::string_view text);

// Appends the UTF-8 form of one code point (one to four bytes).
void utf8_anhaengen(std::string& s, char32_t cp);

// UTF-8 to code points. A byte that starts no valid sequence (a stray continuation byte, a
// sequence cut short or broken by a byte that does not continue it) is one U+FFFD, and
// decoding goes on with the byte after it.
std::vector<char32_t> utf8_lesen(std::string_view text);

} // namespace taktomat
