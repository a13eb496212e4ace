#pragma once
// The reason of a failed system call as the user reads it in an error box.

#include <string>

namespace taktomat {

// German where we know the reason, else the system's own text.
std::string fehlergrund(int fehler);

} // namespace taktomat
