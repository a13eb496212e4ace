#pragma once
// A drawn view as a picture file: the exact PNG, a PNG at a larger scale, SVG and PDF. Each
// takes the drawing as a function that draws the view on a canvas, so any view of the
// window or of the batch tool comes out in every format the same way:
//
//     bild_schreiben(pfad, Bildformat::svg, [&](Leinwand& l) { uebersicht_rendern(l, z); });
//
// Scale 1 as PNG is the exact picture, byte for byte what the window shows. A larger scale
// and the two documents are drawn by the painter back end: lines stay lines and text stays
// text (in the SVG searchable and editable, in the PDF with its fonts embedded), the page is
// the picture, 1024 x 740 pixels at 96 dpi.

#include "graphics/bildformat.h"

#include <QImage>

#include <filesystem>
#include <string>

namespace taktomat {

// The picture drawn by the painter back end at `skala` (> 0): an image of 1024 x 740 (or of
// `ausschnitt`) times the scale, rounded up, white before the drawing starts. For the window
// at a device pixel ratio, and for the scaled PNG.
QImage gemaltes_bild(const Zeichnung& zeichnen, double skala,
                     const Bildausschnitt& ausschnitt = {});

// The file's bytes. `skala` counts for PNG only and must lie in 1 .. skala_max (else
// std::invalid_argument); 1 gives the exact picture. The same picture gives the same bytes
// within a process; a PDF gives the same bytes in every process only where the program
// fixed Qt's hash seed (QHashSeed::setDeterministicGlobalSeed() before the QGuiApplication),
// because Qt's writer puts the embedded fonts in the order of a hash table.
// `ausschnitt` is the part of the picture the file shows (a cropped export); the page or
// the image takes its size.
std::string png_erzeugen(const Zeichnung& zeichnen, double skala = 1,
                         const Bildausschnitt& ausschnitt = {});
std::string svg_erzeugen(const Zeichnung& zeichnen, const Bildausschnitt& ausschnitt = {});
std::string pdf_erzeugen(const Zeichnung& zeichnen, const Bildausschnitt& ausschnitt = {});
std::string bild_erzeugen(Bildformat format, const Zeichnung& zeichnen, double skala = 1,
                          const Bildausschnitt& ausschnitt = {});

// Writes the picture to `pfad` in one step (storage's atomic writer, replacing a file that
// is there); returns 0 or the errno of the step that failed.
int bild_schreiben(const std::filesystem::path& pfad, Bildformat format, const Zeichnung& zeichnen,
                   double skala = 1, const Bildausschnitt& ausschnitt = {});

} // namespace taktomat
