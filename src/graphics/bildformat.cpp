/*
 * Resolves picture formats through one shared table, with file extensions reduced to a table name
 * first, and encodes a drawn raster picture or a crop of it as PNG.
 */
#include "graphics/bildformat.h"

#include "graphics/rasterleinwand.h"
#include "storage/pngdatei.h"

#include <algorithm>
#include <cctype>

namespace taktomat {

std::optional<Bildformat> bildformat_namens(std::string_view name) {
    for (const Bildformatname& n : bildformatnamen)
        if (name == n.name) return n.format;
    return std::nullopt;
}

const char* bildformat_name(Bildformat format) {
    for (const Bildformatname& n : bildformatnamen)
        if (n.format == format) return n.name;
    return "";
}

std::optional<Bildformat> bildformat_aus_endung(const std::filesystem::path& pfad) {
    std::string endung = pfad.extension().string();
    // A name such as ".png" has no extension, as its leading dot belongs to the stem.
    if (endung.empty()) return std::nullopt;
    std::transform(endung.begin(), endung.end(), endung.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return bildformat_namens(std::string_view(endung).substr(1));
}

std::string exaktes_png(const Zeichnung& zeichnen, Rasterleinwand& l, bool viele_farben,
                        const Bildausschnitt& ausschnitt) {
    zeichnen(l);
    Pixelbild bild = l.bild().ansicht();
    // Cropping copies nothing: for links 10, oben 2 and rows of 1024 pixels the start moves by
    // 2058, and zeilenlaenge stays the full row's. The rectangle must lie inside the picture.
    bild.pixel += ausschnitt.oben * bild.zeilenlaenge + ausschnitt.links;
    bild.breite = ausschnitt.breite;
    bild.hoehe = ausschnitt.hoehe;
    return png_kodieren(bild, viele_farben);
}

} // namespace taktomat
