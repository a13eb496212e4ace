/*
 * Measures and draws text with Qt for the canvas, painting straight into its pixel buffer. One
 * object without state serves all callers once it has been registered. Its methods all get their
 * font from a shared cache, which builds a font on first use and holds a lock while it does so.
 */
#include "graphics/schriftmaschine_qt.h"

#include "graphics/pixelpuffer.h"
#include "graphics/schriften.h"

#include <QColor>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QString>

#include <atomic>
#include <map>
#include <mutex>
#include <tuple>

namespace taktomat {

namespace {

std::atomic<bool> fonts_gemacht{false};

QString als_qstring(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

QFont font_machen(const Schrift& s) {
    switch (s.art) {
    case glyphen::Art::fest:
        return festschrift_font(s.hoehe, s.schritt);
    case glyphen::Art::grund_fett:
        return grundschrift_font(s.hoehe, true);
    case glyphen::Art::grund:
        break;
    }
    // A negative step selects the base face at its built-in size and ignores `hoehe`; otherwise
    // `hoehe` sets the size.
    return s.schritt < 0 ? grundschrift_font() : grundschrift_font(s.hoehe, false);
}

class QtSchriftmaschine final : public Schriftmaschine {
  public:
    // Looks the font up by kind, height and step, so these must be set before the call.
    void vermessen(Schrift& s) const override {
        const QFontMetrics m(qfont_von(s));
        s.oberlaenge = m.ascent();
        s.zellenhoehe = m.height();
        s.vermessen = true;
    }
    int textbreite(const Schrift& s, std::string_view utf8) const override {
        return QFontMetrics(qfont_von(s)).horizontalAdvance(als_qstring(utf8));
    }
    double textbreite_genau(const Schrift& s, std::string_view utf8) const override {
        return QFontMetricsF(qfont_von(s)).horizontalAdvance(als_qstring(utf8));
    }
    void text_zeichnen(Bildpuffer& bild, const Schrift& s, int x, int y, std::string_view utf8,
                       std::uint32_t farbe) const override {
        // The canvas's own pixels, painted in place.
        QImage ziel(reinterpret_cast<uchar*>(bild.pixel()), bild.breite(), bild.hoehe(),
                    static_cast<qsizetype>(bild.zeilenlaenge() * 4), QImage::Format_RGB32);
        // Declared after the image so that it is destroyed first: a painter must finish before its
        // image goes away.
        QPainter p(&ziel);
        p.setRenderHint(QPainter::TextAntialiasing, false);
        p.setFont(qfont_von(s));
        p.setPen(QColor(farbe));
        p.drawText(QPoint(x, y), als_qstring(utf8));
    }
};

const QtSchriftmaschine qt_maschine;

} // namespace

void qt_schriftmaschine_anmelden() {
    schriftmaschine_anmelden(&qt_maschine);
}

QFont qfont_von(const Schrift& s) {
    // Measuring the fixed face to stretch it is slow; the batch's threads share the fonts.
    static std::mutex sperre;
    // Entries are never removed, and fonts that agree in these three values share one.
    static std::map<std::tuple<glyphen::Art, int, int>, QFont> fonts;
    fonts_gemacht = true;
    const std::lock_guard<std::mutex> gesperrt(sperre);
    const auto schluessel = std::tuple{s.art, s.hoehe, s.schritt};
    auto it = fonts.find(schluessel);
    if (it == fonts.end()) it = fonts.emplace(schluessel, font_machen(s)).first;
    // The copy for the caller is made while the lock is still held.
    return it->second;
}

bool schriftmaschine_benutzt() {
    return fonts_gemacht.load();
}

} // namespace taktomat
