#include "graphics/leinwand.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <cstdint>
#include <cstdlib>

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

Schrift schrift_vermessen(const QFont& f) {
    const QFontMetrics m(f);
    return {f, m.ascent(), m.height()};
}

// The window's font: "Arial" with a character height of 11 pixels. Where Arial itself is
// missing, fontconfig gives its metric twin Liberation Sans.
Schrift grundschrift_erzeugen() {
    QFont f(QStringLiteral("Arial"));
    f.setStyleHint(QFont::SansSerif);
    f.setPixelSize(11);
    scharf_zeichnen(f);
    return schrift_vermessen(f);
}

// The fixed-pitch face, stretched to the wanted step and then corrected by letter spacing,
// so that every character advances exactly `breite` pixels and columns of text line up.
QFont festschrift_erzeugen(int hoehe, int breite) {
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

} // namespace

Leinwand::Leinwand() : grundschrift_(grundschrift_erzeugen()), schrift_(grundschrift_) {}

Leinwand::~Leinwand() = default;

void Leinwand::stiftbreite_setzen(int b) {
    stiftbreite_ = std::clamp(b, 1, 16);
}

void Leinwand::Rectangle(int x1, int y1, int x2, int y2) {
    rechteck(std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2));
}

void Leinwand::Ellipse(int x1, int y1, int x2, int y2) {
    ellipse(std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2));
}

void Leinwand::Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
    bogen(std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2), {x3, y3},
          {x4, y4});
}

void Leinwand::Polygon(std::span<const Punkt> punkte) {
    if (punkte.size() < 2) return;
    polygon(punkte);
}

void Leinwand::TextOut(int x, int y, std::string_view text) {
    if (text.empty()) return;
    const QString s = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    const std::int64_t breite_text = QFontMetrics(schrift_.font).horizontalAdvance(s);
    // Text far outside is left out before QPainter sees its coordinates; a cell height of
    // margin keeps overhanging glyph parts.
    const std::int64_t rand = schrift_.zellenhoehe;
    if (std::int64_t{x} >= breite + rand || std::int64_t{y} >= hoehe + rand ||
        std::int64_t{x} + breite_text + rand <= 0 ||
        std::int64_t{y} + schrift_.zellenhoehe + rand <= 0)
        return;
    text_ausgeben(x, y, s, static_cast<int>(breite_text));
}

const Schrift& Leinwand::festschrift_holen(int hoehe, int breite) {
    const int h =
        hoehe == 0
            ? grundschrift_.font.pixelSize()
            : static_cast<int>(std::min<std::int64_t>(std::llabs(std::int64_t{hoehe}), 1000));
    const int b = std::clamp(breite, 0, 1000);
    auto it = festschriften_.find({h, b});
    if (it == festschriften_.end())
        it = festschriften_.emplace(std::pair{h, b}, schrift_vermessen(festschrift_erzeugen(h, b)))
                 .first;
    return it->second;
}

void Leinwand::festschrift_waehlen(int hoehe, int breite) {
    const Schrift& neu = festschrift_holen(hoehe, breite);
    schrift_vorher_ = schrift_;
    schrift_ = neu;
    festschrift_aktiv_ = true;
}

void Leinwand::grundschrift_waehlen(int pixel, bool fett) {
    const int h = std::clamp(pixel, 1, 1000);
    auto it = grundschriften_.find({h, fett});
    if (it == grundschriften_.end()) {
        QFont f = grundschrift_.font;
        f.setPixelSize(h);
        f.setBold(fett);
        it = grundschriften_.emplace(std::pair{h, fett}, schrift_vermessen(f)).first;
    }
    festschrift_freigeben();
    schrift_ = it->second;
}

int Leinwand::textbreite(std::string_view text) const {
    const QString s = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    return QFontMetrics(schrift_.font).horizontalAdvance(s);
}

void Leinwand::festschrift_freigeben() {
    if (!festschrift_aktiv_) return;
    schrift_ = schrift_vorher_;
    festschrift_aktiv_ = false;
}

void Leinwand::grundzustand_setzen(Farbe vordergrund) {
    stiftfarbe_setzen(vordergrund);
    stiftbreite_ = 1;
    stiftart_ = Stiftart::durchgezogen;
    pinselart_ = Pinselart::leer;
    schriftfarbe_ = vordergrund;
    schrift_ = grundschrift_;
    festschrift_aktiv_ = false;
}

Zeichenzustand Leinwand::zustand() const {
    return {stiftfarbe_,   stiftbreite_, stiftart_,          pinselfarbe_,   pinselart_,
            schriftfarbe_, schrift_,     festschrift_aktiv_, schrift_vorher_};
}

void Leinwand::zustand_setzen(const Zeichenzustand& z) {
    stiftfarbe_setzen(z.stiftfarbe);
    stiftbreite_ = z.stiftbreite;
    stiftart_ = z.stiftart;
    pinselfarbe_ = z.pinselfarbe;
    pinselart_ = z.pinselart;
    schriftfarbe_ = z.schriftfarbe;
    schrift_ = z.schrift;
    festschrift_aktiv_ = z.festschrift_aktiv;
    schrift_vorher_ = z.schrift_vorher;
}

void zeichenflaeche_loeschen(Leinwand& l, const Zustand& z) {
    const Farbe fenster = fensterfarbe(z);
    l.stiftfarbe_setzen(fenster);
    l.stiftbreite_setzen(1);
    l.stiftart_setzen(Stiftart::durchgezogen);
    l.pinselart_setzen(Pinselart::voll);
    l.pinselfarbe_setzen(fenster);
    l.Rectangle(0, 0, Leinwand::breite, Leinwand::hoehe);
    l.grundzustand_setzen(z.farbe_vordergrund);
}

} // namespace taktomat
