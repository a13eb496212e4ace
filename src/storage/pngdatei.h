#pragma once
// The canvas picture as a PNG file, encoded here rather than by QImage::save, which tries
// every row filter at zlib level 6 and took half the time of a whole export.

#include "model/pixelbild.h"

#include <string>

namespace taktomat {

// The picture's PNG bytes: with at most 256 colours an 8-bit palette picture (colours in
// the order they first appear, row by row), otherwise 8-bit RGB. The alpha channel is left
// out; every pixel decodes to the colour it has in the picture, and the same picture always
// gives the same bytes. No pixels give no bytes.
//
// `viele_farben` only says what is likely (the 3D image has more than 256 colours): then the
// colours are counted first, else the picture is written as a palette picture right away
// and again as RGB when its 257th colour turns up. The bytes are the same either way.
std::string png_kodieren(const Pixelbild& bild, bool viele_farben = false);

} // namespace taktomat
