#pragma once
// The shown view as a picture file or on the clipboard: the drawing the drawing area shows,
// with its overlays or without, as PNG at any scale, SVG or PDF.

#include "graphics/bildausgabe.h"

#include <QString>

#include <filesystem>
#include <optional>

class QMimeData;

namespace taktomat {

class Zeichenflaeche;

// The view as the drawing area shows it, with the overlays visible now or without them.
Zeichnung gezeigte_zeichnung(const Zeichenflaeche& f, bool mit_ueberlagerungen);

// The file a choice of the dialog names, and its format: a known extension decides;
// otherwise the format of the filter (its place in the format table), with its extension
// appended.
struct Exportziel {
    std::filesystem::path pfad;
    Bildformat format;
};
Exportziel exportziel(const QString& gewaehlt, int filter);

// Writes the view, or the part `ausschnitt` of it; 0, or the errno of the step that failed.
int ansicht_exportieren(const Zeichenflaeche& f, const Exportziel& ziel, double skala,
                        bool mit_ueberlagerungen, const Bildausschnitt& ausschnitt = {});
// The message for a failed export.
std::string exportfehler_text(const std::filesystem::path& pfad, int fehler);

// The clipboard's contents for the view, as plain data of exactly two types: "image/png",
// the PNG file of the view at `skala` (1 is the exact picture), and "image/svg+xml".
QMimeData* ansicht_als_mime(const Zeichenflaeche& f, double skala);

} // namespace taktomat
