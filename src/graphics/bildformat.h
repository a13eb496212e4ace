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

// The one table of the formats: their names, which are also their file extensions (without
// the dot: the batch tool's --format takes them, an output's extension chooses by them), the
// window's export dialog's filters in table order, and whether the format is a vector
// document (no scale).
struct Bildformatname {
    Bildformat format;
    const char* name;
    const char* filter;
    bool vektor;
};
inline constexpr std::array<Bildformatname, 3> bildformatnamen{{
    {Bildformat::png, "png", "PNG-Bild (*.png)", false},
    {Bildformat::svg, "svg", "SVG-Grafik (*.svg)", true},
    {Bildformat::pdf, "pdf", "PDF-Dokument (*.pdf)", true},
}};

// The format of a name of the table (exactly as there), if any, and a format's name.
std::optional<Bildformat> bildformat_namens(std::string_view name);
const char* bildformat_name(Bildformat format);

using Zeichnung = std::function<void(Leinwand&)>;

// The largest scale a PNG may be asked for.
inline constexpr double skala_max = 8;

// The format named by a file's extension (".png", ".svg", ".pdf", in any case), if any.
std::optional<Bildformat> bildformat_aus_endung(const std::filesystem::path& pfad);

// The part of the picture a file shows, in picture pixels: the whole by default, or a
// rectangle of it (a cropped export).
struct Bildausschnitt {
    int links = 0, oben = 0, breite = Leinwand::breite, hoehe = Leinwand::hoehe;
    bool ganz() const {
        return links == 0 && oben == 0 && breite == Leinwand::breite && hoehe == Leinwand::hoehe;
    }
};

// The exact picture's PNG bytes, byte for byte what the window shows, drawn on `l` (which
// the caller may reuse: every view clears the whole area first), of the part `ausschnitt`.
// `viele_farben`: the view likely has more than 256 colours (the 3D image), a hint for the
// PNG writer only.
std::string exaktes_png(const Zeichnung& zeichnen, Rasterleinwand& l, bool viele_farben = false,
                        const Bildausschnitt& ausschnitt = {});

} // namespace taktomat
