#pragma once
// Windows-1252, the 8-bit character set of the Kenntext and of the data set files.

#include <string>
#include <string_view>

namespace taktomat {

// Windows-1252 bytes to UTF-8. The five bytes that Windows-1252 leaves undefined are
// taken as the C1 control characters of the same code.
std::string cp1252_nach_utf8(std::string_view bytes);

// UTF-8 to Windows-1252 bytes. A character the set cannot hold, and a broken UTF-8
// sequence, becomes "?".
std::string utf8_nach_cp1252(std::string_view text);

} // namespace taktomat
