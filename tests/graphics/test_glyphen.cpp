// The glyph tables against the font engine they were made from: every face of the tables,
// drawn and measured from the tables, must give exactly the pixels and widths Qt gives for
// the same font, over every character, every kerned pair and mixed texts.

#include "graphics/glyphen.h"
#include "graphics/schriften.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace taktomat {
namespace {

constexpr int bild_b = 640, bild_h = 60, start_x = 20, grundlinie = 38;

QFont font_von(const glyphen::Schriftbild& s) {
    switch (s.art) {
    case glyphen::Art::grund:
        return s.schritt < 0 ? grundschrift_font() : grundschrift_font(s.hoehe, false);
    case glyphen::Art::grund_fett:
        return grundschrift_font(s.hoehe, true);
    case glyphen::Art::fest:
        return festschrift_font(s.hoehe, s.schritt);
    }
    return {};
}

std::string utf8(const std::u32string& t) {
    return QString::fromUcs4(t.data(), static_cast<qsizetype>(t.size())).toStdString();
}

QImage aus_tabelle(const glyphen::Schriftbild& s, const std::string& text) {
    QImage bild(bild_b, bild_h, QImage::Format_RGB32);
    bild.fill(0xFFFFFFFFu);
    const raster::Ziel z{reinterpret_cast<std::uint32_t*>(bild.bits()), bild.bytesPerLine() / 4,
                         bild.width(), bild.height()};
    EXPECT_TRUE(glyphen::text_zeichnen(z, s, text, start_x, grundlinie, 0xFF123456u));
    return bild;
}

QImage von_qt(const QFont& f, const std::string& text) {
    QImage bild(bild_b, bild_h, QImage::Format_RGB32);
    bild.fill(0xFFFFFFFFu);
    QPainter p(&bild);
    p.setRenderHint(QPainter::TextAntialiasing, false);
    p.setFont(f);
    p.setPen(QColor(0xFF123456u));
    p.drawText(QPoint(start_x, grundlinie), QString::fromStdString(text));
    return bild;
}

// Every character in runs of 12, every kerned pair, and mixed texts of a fixed seed.
std::vector<std::u32string> proben(const glyphen::Schriftbild& s) {
    std::vector<std::u32string> t;
    for (std::size_t i = 0; i < s.n_zeichen; i += 12) {
        std::u32string lauf;
        for (std::size_t k = i; k < std::min(s.n_zeichen, i + 12); ++k)
            lauf.push_back(s.zeichen[k].code);
        t.push_back(lauf);
    }
    for (std::size_t i = 0; i < s.n_paare; ++i)
        t.push_back({U'x', s.paare[i].links, s.paare[i].rechts, U'x'});
    std::mt19937 zufall(24);
    std::uniform_int_distribution<std::size_t> welches(0, s.n_zeichen - 1);
    std::uniform_int_distribution<int> laenge(1, 30);
    for (int n = 0; n < 60; ++n) {
        std::u32string m;
        for (int k = laenge(zufall); k > 0; --k) m.push_back(s.zeichen[welches(zufall)].code);
        t.push_back(m);
    }
    return t;
}

TEST(Glyphen, JedesGesichtZeichnetUndMisstWieQt) {
    ASSERT_GT(glyphen::n_schriftbilder, 0u);
    for (std::size_t g = 0; g < glyphen::n_schriftbilder; ++g) {
        const glyphen::Schriftbild& s = glyphen::schriftbilder[g];
        const QFont f = font_von(s);
        const QFontMetrics m(f);
        SCOPED_TRACE("Gesicht " + std::to_string(static_cast<int>(s.art)) + "/" +
                     std::to_string(s.hoehe) + "/" + std::to_string(s.schritt));
        EXPECT_EQ(s.oberlaenge, m.ascent());
        EXPECT_EQ(s.zellenhoehe, m.height());
        for (const std::u32string& t : proben(s)) {
            const std::string text = utf8(t);
            SCOPED_TRACE(text);
            EXPECT_EQ(glyphen::textbreite(s, text),
                      m.horizontalAdvance(QString::fromStdString(text)));
            EXPECT_TRUE(aus_tabelle(s, text) == von_qt(f, text));
        }
    }
}

TEST(Glyphen, FehlendeZeichenUndKaputteBytesBleibenDemFontUeberlassen) {
    const glyphen::Schriftbild* s = glyphen::schriftbild_suchen(glyphen::Art::fest, 11, 6);
    ASSERT_NE(s, nullptr);
    struct Fall {
        const char* name;
        std::string text;
    };
    const Fall faelle[] = {
        {"Zeichen ohne Glyphe", "a\u4E2Db"},
        {"abgebrochene Folge", std::string("ab\xC3", 3)},
        {"ueberlange Form", std::string("\xC0\xAF", 2)},
        {"Ersatzhaelfte", std::string("\xED\xA0\x80", 3)},
        {"falsches Folgebyte", std::string("\xC3\x41", 2)},
    };
    QImage leer(bild_b, bild_h, QImage::Format_RGB32);
    leer.fill(0xFFFFFFFFu);
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        EXPECT_FALSE(glyphen::textbreite(*s, f.text));
        QImage bild = leer.copy();
        const raster::Ziel z{reinterpret_cast<std::uint32_t*>(bild.bits()), bild_b, bild_b, bild_h};
        EXPECT_FALSE(glyphen::text_zeichnen(z, *s, f.text, 0, 20, 0xFF000000u));
        EXPECT_TRUE(bild == leer);
    }
    // Text at the picture's edges is clipped, not written outside.
    QImage bild = leer.copy();
    const raster::Ziel z{reinterpret_cast<std::uint32_t*>(bild.bits()), bild_b, bild_b, bild_h};
    EXPECT_TRUE(glyphen::text_zeichnen(z, *s, "WWWW", -12, 4, 0xFF000000u));
    EXPECT_TRUE(glyphen::text_zeichnen(z, *s, "WWWW", bild_b - 8, bild_h + 3, 0xFF000000u));
}

} // namespace
} // namespace taktomat
