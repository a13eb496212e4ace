#pragma once
// The canvas's pixels as Qt images, for the window and the tests.

#include "graphics/rasterleinwand.h"

#include <QImage>

namespace taktomat {

// The pixels as they are, without a copy: the image is valid only while `bild` lives, and
// shows whatever is drawn into it later. For painting them at once (the window's paint
// event).
QImage qbild_ansicht(const Bildpuffer& bild);

// A copy of the canvas's picture that stays as it is when the canvas draws on.
QImage qbild(const Rasterleinwand& l);

// A Qt image's pixels for the PNG writer; the image must be RGB32 or ARGB32 and outlive the
// view.
Pixelbild pixelbild_von(const QImage& bild);

} // namespace taktomat
