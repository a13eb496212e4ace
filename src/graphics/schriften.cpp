#include "graphics/schriften.h"

#include <QFontMetricsF>
#include <QString>
#include <QStringList>

#include <algorithm>

namespace taktomat {

namespace {

// Text is drawn without anti-aliasing and with the glyphs fitted to the pixel grid, as the
// layout's platform drew it: every pixel is the font colour or left alone, so drawing the
// same text twice over itself changes nothing (blended edges would darken with every redraw
// of the coefficient blocks) and the pictures keep few colours.
void scharf_zeichnen(QFont& f) {
    f.setStyleStrategy(QFont::NoAntialias);
    f.setHintingPreference(QFont::PreferFullHinting);
}

} // namespace

QFont grundschrift_font() {
    QFont f(QStringLiteral("Arial"));
    f.setStyleHint(QFont::SansSerif);
    f.setPixelSize(11);
    scharf_zeichnen(f);
    return f;
}

QFont grundschrift_font(int pixel, bool fett) {
    QFont f = grundschrift_font();
    f.setPixelSize(pixel);
    f.setBold(fett);
    return f;
}

// The fixed-pitch face, stretched to the wanted step and then corrected by letter spacing,
// so that every character advances exactly `breite` pixels and columns of text line up.
QFont festschrift_font(int hoehe, int breite) {
    QFont f;
    // "monospace" does not reliably give a fixed-pitch face here; name one that is there.
    // OCR B (fonts-ocr-b) is a sans typewriter face like the layout's Letter Gothic, and its
    // zero is a plain oval at every size; the zeros of Liberation Mono, DejaVu Sans Mono and
    // Noto Sans Mono carry a dot or a slash that reads as a theta at 11 pixels, and the
    // Courier-like faces with a plain zero (Nimbus Mono PS, FreeMono) fall apart at that
    // size without anti-aliasing. Liberation Mono stays as the last resort. The package
    // also holds inverted and outline variants under the same family: ask for "Regular".
    f.setFamilies({QStringLiteral("Letter Gothic Std"), QStringLiteral("OCR B"),
                   QStringLiteral("Liberation Mono")});
    f.setStyleName(QStringLiteral("Regular"));
    f.setStyleHint(QFont::TypeWriter);
    f.setFixedPitch(true);
    f.setWeight(QFont::Thin);
    f.setPixelSize(hoehe);
    scharf_zeichnen(f);
    const QString probe = QStringLiteral("0");
    const qreal natuerlich = QFontMetricsF(f).horizontalAdvance(probe);
    if (natuerlich <= 0) return f;
    const int schritt = breite > 0 ? breite : qRound(natuerlich);
    f.setStretch(std::clamp(qRound(100.0 * schritt / natuerlich), 1, 4000));
    const qreal gestreckt = QFontMetricsF(f).horizontalAdvance(probe);
    f.setLetterSpacing(QFont::AbsoluteSpacing, schritt - gestreckt);
    return f;
}

} // namespace taktomat
