#pragma once
// Writing a whole file in one step.

#include <filesystem>
#include <string_view>

namespace taktomat {

// Writes `bytes` to a temporary file in the folder of `pfad` and gives it the name `pfad`
// only when it is complete and on the disk. Without `ersetzen` an existing `pfad` is never
// replaced. Returns 0, or the errno of the step that failed; `pfad` is then as it was and
// no temporary file is left behind. Without `auf_platte` the file is not synced before it
// takes its name: for outputs that can be made again, where a sync per file would cost
// more than making them.
int atomar_schreiben(const std::filesystem::path& pfad, std::string_view bytes, bool ersetzen,
                     bool auf_platte = true);

} // namespace taktomat
