#pragma once
// Writing a whole file in one step.

#include <chrono>
#include <filesystem>
#include <string_view>

namespace taktomat {

// Writes `bytes` to a temporary file in the folder of `pfad` and gives it the name `pfad`
// only when it is complete and, with `auf_platte`, on the disk, folder entry included. The
// temporary file has no name where the file system allows that, so that a crash leaves
// nothing behind; else it is named "." + the file name + "." + six characters. Without
// `ersetzen` an existing `pfad` is never replaced; with it, an existing regular file that
// may not be written is not replaced either (EACCES). Returns 0, or the errno of the step
// that failed; `pfad` is then as it was and no temporary file is left behind. Without
// `auf_platte` nothing is synced: for outputs that can be made again, where a sync per file
// would cost more than making them.
int atomar_schreiben(const std::filesystem::path& pfad, std::string_view bytes, bool ersetzen,
                     bool auf_platte = true);

// Removes from `ordner` the named temporary files that an interrupted save of this user left
// behind: regular files named like those above for a numbered .DAT, .BMP or .PNG file, last
// changed more than `alter` ago. Returns how many were removed.
int zwischendateien_entfernen(const std::filesystem::path& ordner,
                              std::chrono::seconds alter = std::chrono::minutes(10));

} // namespace taktomat
