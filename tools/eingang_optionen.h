#pragma once
// The input sequence of the commands that take one: --eingang ART and the kind's options,
// read into an Eingangsfolge or refused with a German message naming the option.

#include "model/eingangsfolge.h"

#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace taktomat {

// Whether `option` is one of the options of an input sequence (--eingang included).
bool ist_eingangsoption(const std::string& option);

// The options as given, each with its value, in the order of the call.
using Eingangsoptionen = std::vector<std::pair<std::string, std::string>>;

// The input sequence, or the message (without the program's name) that refuses the call.
std::variant<Eingangsfolge, std::string> eingang_lesen(const Eingangsoptionen& optionen);

} // namespace taktomat
