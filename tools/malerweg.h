#pragma once
// The way of the Qt-free taktomat-export to its painter tool: taktomat-export-maler, found
// at a fixed place beside this program's own file (never on PATH), run with the same command
// line.

#include "malerei.h"

#include <filesystem>
#include <optional>

namespace taktomat {

// The places the painter tool is looked for, in order: the folder of this program's file
// (the build tree's tools/) and the installed libexec folder relative to it.
std::vector<std::filesystem::path> malerorte();

// The painter tool's file where one of those places has it.
std::optional<std::filesystem::path> maler_finden();

// Registers the way to the painter tool for the whole process.
void malerweg_zum_programm_anmelden();

} // namespace taktomat
