/*
 * Decides for the bitmap export whether to capture the screen or the window, and works out and
 * words the file size; only sitzung_aus_umgebung reads the environment, the rest works on values
 * passed in.
 */
#include "storage/aufnahmewahl.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <utility>

namespace taktomat {

namespace {

std::string umgebung(const char* name) {
    const char* wert = std::getenv(name);
    // A std::string must not be built from the null pointer that getenv gives for an unset
    // variable.
    return wert != nullptr ? wert : "";
}

bool ist_wayland(const std::string& wort) {
    std::string klein = wort;
    // tolower is undefined for negative char values, hence the unsigned char.
    std::transform(klein.begin(), klein.end(), klein.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    // Searching backwards from position 0 tests the prefix only.
    return klein.rfind("wayland", 0) == 0;
}

} // namespace

Sitzung sitzung_aus_umgebung(std::string plattform) {
    return {umgebung("WAYLAND_DISPLAY"), umgebung("XDG_SESSION_TYPE"), std::move(plattform)};
}

bool wayland_sitzung(const Sitzung& s) {
    // Qt's plug-ins are "wayland", "wayland-egl" and the like. A compositor Qt reaches
    // without the variable (by the default socket name) still shows in the plug-in's name.
    return !s.wayland_display.empty() || ist_wayland(s.sitzungsart) || ist_wayland(s.plattform);
}

Aufnahmequelle aufnahmequelle(const Sitzung& s, bool bildschirm_einfarbig) {
    return wayland_sitzung(s) || bildschirm_einfarbig ? Aufnahmequelle::fenster
                                                      : Aufnahmequelle::bildschirm;
}

std::uint64_t bitmap_groesse(int breite, int hoehe) {
    // Clamped before the cast, which would turn a negative size into a huge one.
    const std::uint64_t b = static_cast<std::uint64_t>(std::max(breite, 0));
    const std::uint64_t h = static_cast<std::uint64_t>(std::max(hoehe, 0));
    // Width 5 gives 15 bytes, padded to 16.
    return 54 + h * ((b * 3 + 3) / 4 * 4);
}

std::string groesse_in_mb(std::uint64_t bytes) {
    const std::uint64_t zehntel = std::max<std::uint64_t>((bytes + 50'000) / 100'000, 1);
    // Rounded afresh from the bytes, not from the tenths: 10,450,000 is 105 tenths, which would
    // round up to 11, but gives "10 MB" here.
    if (zehntel >= 100) return std::to_string((bytes + 500'000) / 1'000'000) + " MB";
    return std::to_string(zehntel / 10) + "," + std::to_string(zehntel % 10) + " MB";
}

} // namespace taktomat
