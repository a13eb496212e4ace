#pragma once
// The usage text of taktomat-export, for --help and every wrong call without a message of its
// own.

#include <string>

namespace taktomat {

// The views it lists are the names of the view table.
std::string aufruf();

} // namespace taktomat
