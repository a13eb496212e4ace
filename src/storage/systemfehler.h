#pragma once
// The reason of a failed system call as the user reads it in an error box.

#include <string>

namespace taktomat {

// One German sentence for every reason; a reason we have no words for is named by its
// number, never by the system's English text.
std::string fehlergrund(int fehler);

// The reason why a new file could not be made: the file does not exist yet, so a missing
// name means that its folder is gone.
std::string schreibfehlergrund(int fehler);

} // namespace taktomat
