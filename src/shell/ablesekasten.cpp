/*
 * Draws text boxes, filled dots and lines on a Leinwand. kasten_rechteck measures the lines and
 * places the box, and textkasten draws that same rectangle, so both rely on one font and one set
 * of margins. The box and the dot leave the brush empty but their pen settings in force; strecke
 * sets no pen and draws with the current one.
 */
#include "shell/ablesekasten.h"

#include <QFont>
#include <QFontMetrics>

#include <algorithm>

namespace taktomat {

namespace {

QFont readout_schrift() {
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(11);
    f.setStyleStrategy(QFont::NoAntialias);
    return f;
}

} // namespace

QRect kasten_rechteck(const std::vector<std::string>& zeilen, QPoint nahe) {
    const QFontMetrics m(readout_schrift());
    int breite = 0;
    for (const std::string& s : zeilen)
        breite = std::max(breite, m.horizontalAdvance(QString::fromStdString(s)));
    const int w = breite + 10, h = m.height() * static_cast<int>(zeilen.size()) + 6;
    // Keeps the far edge x + w at most on the last pixel column. std::clamp needs an upper limit
    // of at least 0, so the box has to fit the canvas.
    const int x = std::clamp(nahe.x(), 0, Leinwand::breite - w - 1);
    const int y = std::clamp(nahe.y(), 0, Leinwand::hoehe - h - 1);
    return {x, y, w + 1, h + 1};
}

void textkasten(Leinwand& l, const Zustand& z, const std::vector<std::string>& zeilen,
                QPoint nahe) {
    const QFontMetrics m(readout_schrift());
    const QRect r = kasten_rechteck(zeilen, nahe);
    l.stiftfarbe_setzen(farbe_cursor);
    l.stiftart_setzen(Stiftart::durchgezogen);
    l.pinselfarbe_setzen(fensterfarbe(z));
    l.pinselart_setzen(Pinselart::voll);
    l.Rectangle(r.x(), r.y(), r.x() + r.width(), r.y() + r.height());
    l.pinselart_setzen(Pinselart::leer);
    l.schriftfarbe_setzen(z.farbe_vordergrund);
    // The offsets 5 and 3 are half of the 10 and 6 that kasten_rechteck adds to the text's size.
    for (std::size_t k = 0; k < zeilen.size(); ++k)
        l.TextOut(r.x() + 5, r.y() + 3 + static_cast<int>(k) * m.height(), zeilen[k]);
}

void punkt_fuellen(Leinwand& l, QPoint c) {
    l.stiftfarbe_setzen(farbe_cursor);
    l.stiftart_setzen(Stiftart::durchgezogen);
    l.pinselfarbe_setzen(farbe_cursor);
    l.pinselart_setzen(Pinselart::voll);
    l.Ellipse(c.x() - 3, c.y() - 3, c.x() + 4, c.y() + 4);
    l.pinselart_setzen(Pinselart::leer);
}

void strecke(Leinwand& l, QPoint von, QPoint bis) {
    l.MoveTo(von.x(), von.y());
    l.LineTo(bis.x(), bis.y());
    // One step further, so that the end pixel is drawn too: a line to (8, 5) runs on to (9, 5).
    l.LineTo(bis.x() + 1, bis.y());
}

} // namespace taktomat
