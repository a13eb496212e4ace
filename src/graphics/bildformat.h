#pragma once
// The names of the picture formats and the exact picture as a PNG: what a Qt-free program
// can write itself. SVG, PDF and larger scales are drawn by the painter back end
// (bildausgabe.h).

#include "graphics/leinwand.h"

#include <array>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace taktomat {

class Rasterleinwand;

enum class Bildformat { png, svg, pdf };

// The one table of the formats' names, which are also their file extensions (without the
// dot): the batch tool's --format takes them, an output's extension chooses by them.
struct Bildformatname {
    Bildformat format;
    const char* name;
};
inline constexpr std::array<Bildformatname, 3> bildformatnamen{{
    {Bildformat::png, "png"},
    {Bildformat::svg, "svg"},
    {Bildformat::pdf, "pdf"},
}};

// The format of a name of the table (exactly as there), if any, and a format's name.
std::optional<Bildformat> bildformat_namens(std::string_view name);
const char* bildformat_name(Bildformat format);

using Zeichnung = std::function<void(Leinwand&)>;

// The largest scale a PNG may be asked for.
inline constexpr double skala_max = 8;

// The format named by a file's extension (".png", ".svg", ".pdf", in any case), if any.
std::optional<Bildformat> bildformat_aus_endung(const std::filesystem::path& pfad);

// The exact picture's PNG bytes, byte for byte what the window shows, drawn on `l` (which
// the caller may reuse: every view clears the whole area first). `viele_farben`: the view
// likely has more than 256 colours (the 3D image), a hint for the PNG writer only.
std::string exaktes_png(const Zeichnung& zeichnen, Rasterleinwand& l, bool viele_farben = false);

} // namespace taktomat
