// The glyph tables against the font engine they were made from: every face of the tables,
// drawn and measured from the tables, must give exactly the pixels and widths Qt gives for
// the same font, over every character, every kerned pair and mixed texts.

#include "ansichten_hilfen.h"
#include "bearbeitung/frequenzablesung.h"
#include "graphics/glyphen.h"
#include "graphics/leinwand.h"
#include "graphics/schriften.h"

#include <QChar>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <random>
#include <set>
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

// Per script run: every character in runs of 12 behind a letter of the script, every kerned
// pair there, every mark on its letter between two others; then mixed texts of a fixed seed
// over all runs' characters and marks, so that runs of different scripts meet and part in
// every way the itemizer splits them.
std::vector<std::u32string> proben(const glyphen::Schriftbild& s) {
    std::vector<std::u32string> t;
    std::vector<char32_t> alle;
    std::vector<std::pair<char32_t, char32_t>> markiert;
    // A letter of each script the face has (none for the neutral run).
    std::vector<std::u32string> buchstabe(s.n_laeufe);
    for (std::size_t l = 0; l < s.n_laeufe; ++l)
        for (std::size_t i = 0; i < s.laeufe[l].n_zeichen && buchstabe[l].empty(); ++i)
            if (QChar::script(s.laeufe[l].zeichen[i].code) == s.laeufe[l].schriftsystem)
                buchstabe[l] = s.laeufe[l].zeichen[i].code;
    for (std::size_t l = 0; l < s.n_laeufe; ++l) {
        const glyphen::Lauf& lauf = s.laeufe[l];
        const std::u32string& vorn = buchstabe[l];
        std::u32string anders;
        for (std::size_t k = 0; k < s.n_laeufe; ++k)
            if (k != l && !buchstabe[k].empty()) anders = buchstabe[k];
        for (std::size_t i = 0; i < lauf.n_zeichen; i += 12) {
            std::u32string stueck = vorn;
            for (std::size_t k = i; k < std::min(lauf.n_zeichen, i + 12); ++k)
                stueck.push_back(lauf.zeichen[k].code);
            t.push_back(stueck);
        }
        for (std::size_t i = 0; i < lauf.n_zeichen; ++i) alle.push_back(lauf.zeichen[i].code);
        for (std::size_t i = 0; i < lauf.n_paare; ++i)
            if (lauf.paare[i].links != 0) {
                // The pair inside its run, at the start (neutral characters there join the
                // script after them), and beside a letter of another script, where a neutral
                // character stays with the run before it.
                const std::u32string paar{lauf.paare[i].links, lauf.paare[i].rechts};
                for (const std::u32string& probe :
                     {vorn + paar + vorn, paar + vorn, anders + paar, paar + anders})
                    t.push_back(probe);
            }
        for (std::size_t i = 0; i < lauf.n_marken; ++i)
            if (lauf.marken[i].basis != 0) {
                const glyphen::Marke& m = lauf.marken[i];
                t.push_back(vorn + U"T" + m.basis + m.marke + U"." + m.basis + m.marke);
                markiert.emplace_back(m.basis, m.marke);
            }
    }
    std::mt19937 zufall(24);
    std::uniform_int_distribution<std::size_t> welches(0, alle.size() - 1);
    std::uniform_int_distribution<std::size_t> welche_marke(
        0, markiert.empty() ? 0 : markiert.size() - 1);
    std::uniform_int_distribution<int> laenge(1, 30), art(0, 9);
    for (int n = 0; n < 150; ++n) {
        std::u32string m;
        for (int k = laenge(zufall); k > 0; --k) {
            if (art(zufall) == 0 && !markiert.empty()) {
                const auto [basis, marke] = markiert[welche_marke(zufall)];
                m += basis;
                m += marke;
            } else {
                m.push_back(alle[welches(zufall)]);
            }
        }
        t.push_back(m);
    }
    return t;
}

// The texts the views draw with the Greek letters of formulas and readouts among Latin
// ones, and the bar of a conjugate: the font engine drew them before the tables had runs.
// Then characters that shaping treats in a way of its own.
const std::u32string formeln[] = {
    U"| G | = | Q | · Π| e^jΩ − z0i | / Π| e^jΩ − zpi |",
    U"φ = Σ arg( e^jΩ − z0i ) − Σ arg( e^jΩ − zpi )   (mod 360°)",
    U"φ = −171.06°",
    U"  Ω = ",
    U" + r\u0304·p\u0304",
    U", p\u0304 mit dem Koeffizienten r = |r|·e",
    U" und r\u0304 gibt zusammen die reelle Folge",
    U"Ein Polpaar p = ρ·e",
    U"·cos(k·Ω + φ)",
    U"·δ(k − 1)",
    U"·ε(k)  ○—●  ",
    U"δ(k − n)  ○—●  z",
    U"π/4",
    U"jΩ",
    U"Tα’ Δ.’ V,α",
    // The soft hyphen of a data set's text: invisible, and its neighbours kern across it.
    U"A\u00AD \u00ADΔ",
    U"T\u00AD.\u00ADV",
};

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
        std::vector<std::u32string> texte = proben(s);
        texte.insert(texte.end(), std::begin(formeln), std::end(formeln));
        for (const std::u32string& t : texte) {
            const std::string text = utf8(t);
            SCOPED_TRACE(text);
            EXPECT_EQ(glyphen::textbreite(s, text),
                      m.horizontalAdvance(QString::fromStdString(text)));
            EXPECT_TRUE(aus_tabelle(s, text) == von_qt(f, text));
        }
    }
}

// A canvas that keeps every text with the face it is drawn in, and draws nothing.
class Aufzeichnung : public Leinwand {
  public:
    std::set<std::pair<const glyphen::Schriftbild*, std::string>> texte;
    int ohne_tabelle = 0;

  protected:
    void linie(Punkt, Punkt) override {}
    void rechteck(int, int, int, int) override {}
    void ellipse(int, int, int, int) override {}
    void bogen(int, int, int, int, Punkt, Punkt) override {}
    void polygon(std::span<const Punkt>) override {}
    void text_ausgeben(int, int, std::string_view utf8, int) override {
        if (schrift().glyphen == nullptr)
            ++ohne_tabelle;
        else
            texte.emplace(schrift().glyphen, std::string(utf8));
    }
};

// Every text the views draw, in both schemes, the frequency cursor's readout at every
// seventh point and the readout of a dragged root: the tables must draw and measure each exactly as
// Qt, so the canvas never needs the font engine for a picture of its own.
TEST(Glyphen, JederTextDerAnsichtenKommtAusDenTabellen) {
    Aufzeichnung l;
    for (bool hell : {false, true})
        for (const Zustand& z : {test::resonanz(hell), test::sechs_pole(hell)}) {
            for (const test::Ansicht& a : test::ansichten(z)) a.zeichnen(l);
            l.grundzustand_setzen(z.farbe_vordergrund);
            for (std::size_t i = 0; i < z.fg_betrag.size(); i += 7)
                for (const std::string& zeile :
                     ablesung_zeilen(frequenz_ablesen(z, static_cast<int>(i))))
                    l.TextOut(0, 0, zeile);
            for (int k = 1; k <= 6; ++k)
                for (const std::string& zeile : wurzel_zeilen(z.zp_re[k], z.zp_im[k]))
                    l.TextOut(0, 0, zeile);
        }
    EXPECT_EQ(l.ohne_tabelle, 0);
    ASSERT_GT(l.texte.size(), 100u);
    for (const auto& [s, text] : l.texte) {
        SCOPED_TRACE(text);
        const QFont f = font_von(*s);
        EXPECT_EQ(glyphen::textbreite(*s, text),
                  QFontMetrics(f).horizontalAdvance(QString::fromStdString(text)));
        EXPECT_TRUE(aus_tabelle(*s, text) == von_qt(f, text));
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
        {"Marke am Anfang", "\u0304a"},
        {"Marke ohne Buchstaben", "a \u0304"},
        {"Marke auf neutralem Buchstaben", "a\u00B5\u0304"},
        {"zwei Marken", "ab\u0304\u0304"},
        {"Marke hinter weichem Trennstrich", "ab\u00AD\u0304"},
        {"undefiniertes Byte", "T\u0081."},
        {"Steuerzeichen", "A\u0001V"},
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
