#pragma once
// Qt's font engine under the canvas, for the text the glyph tables lack: it measures and
// draws through QFontMetrics and QPainter without anti-aliasing, exactly as the canvas drew
// all its text before there were tables. The window program, the painter tool and the tests
// register it; it needs a QGuiApplication.

#include "graphics/leinwand.h"

#include <QFont>

namespace taktomat {

// Makes Qt's engine the canvas's font engine for the whole process.
void qt_schriftmaschine_anmelden();

// The Qt font of a canvas font, made once per process.
QFont qfont_von(const Schrift& s);

// Whether this process has made a Qt font for a canvas: for text the glyph tables lack or for
// the painter back end.
bool schriftmaschine_benutzt();

} // namespace taktomat
