#pragma once
// The picture of the screen as a BMP file.

#include <QImage>

#include <stdexcept>
#include <string>

namespace taktomat {

// A file that could not be written; what() is one German line naming the file and the
// reason.
class Dateifehler : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// The whole primary screen as the window system shows it, or a null image where the
// platform refuses to copy the screen (Wayland, say).
QImage bildschirm_aufnehmen();

// True when every pixel of the picture has one and the same colour (alpha aside), and for
// a picture without pixels: what rootless XWayland gives for a copy of the screen, which no
// real desktop with the program's window on it shows.
bool einfarbig(const QImage& bild);

// Writes the picture as an uncompressed BMP (24 bits per pixel) to a temporary file in the
// same folder, which takes the name `name` only when complete and never replaces an
// existing file. Throws Dateifehler; `name` is then as it was.
void bitmap_schreiben(const QImage& bild, const std::string& name);

} // namespace taktomat
