// Text: cell position, transparency, the fixed-pitch font's exact steps, and the guard
// that restores pen, brush and font.

#include "graphics/rasterleinwand.h"
#include "graphics/schriftmaschine_qt.h"
#include "model/zeichensatz.h"
#include "pixel_hilfen.h"

#include <QFontInfo>
#include <QFontMetricsF>

#include <gtest/gtest.h>

#include <climits>
#include <string>

using namespace taktomat;
using namespace taktomat::test;

namespace {

// The pixels of an area, for comparing two drawings of the same text.
std::vector<std::uint32_t> pixelblock(const Rasterleinwand& l, int x0, int y0, int b, int h) {
    std::vector<std::uint32_t> p;
    for (int y = y0; y < y0 + h; ++y)
        for (int x = x0; x < x0 + b; ++x) p.push_back(l.bild().pixel(x, y));
    return p;
}

TEST(Text, ZelleBeginntObenLinksAmPunktGrundlinieBeiOberlaenge) {
    Rasterleinwand l;
    ASSERT_GT(l.schrift().oberlaenge, 0);
    l.TextOut(100, 100, "H");
    const QRect h = huelle(l);
    ASSERT_FALSE(h.isEmpty());
    EXPECT_GE(h.left(), 100);
    EXPECT_LE(h.left(), 101);
    EXPECT_GE(h.top(), 100);
    // "H" stands on the baseline and reaches most of the ascent.
    EXPECT_EQ(h.bottom(), 100 + l.schrift().oberlaenge - 1);
    EXPECT_LE(h.top(), 100 + l.schrift().oberlaenge / 3);

    // Whole pixels move the text by whole pixels, without changing a single one.
    l.TextOut(337, 511, "H");
    EXPECT_EQ(pixelblock(l, 337, 511, 20, 20), pixelblock(l, 100, 100, 20, 20));

    // Umlauts still begin inside the cell.
    Rasterleinwand u;
    u.TextOut(100, 100, "ÄÖÜ");
    EXPECT_GE(huelle(u).top(), 100);
}

TEST(Text, HintergrundDurchsichtigMitLeeremPinselSonstInPinselfarbe) {
    Rasterleinwand l;
    l.pinselart_setzen(Pinselart::voll);
    l.pinselfarbe_setzen(gruen);
    l.stiftfarbe_setzen(gruen);
    l.Rectangle(90, 90, 200, 130);
    l.pinselart_setzen(Pinselart::leer);
    l.schriftfarbe_setzen(rot);
    l.TextOut(100, 100, "Hallo Welt");
    // Every pixel of the area is the green background or the red font colour: nothing of a
    // white box, and no blend of the two.
    int rot_gedeckt = 0;
    for (int y = 90; y < 130; ++y)
        for (int x = 90; x < 200; ++x) {
            const Farbe p = l.farbe_bei(x, y);
            ASSERT_TRUE(p == gruen || p == rot) << x << "," << y << ": " << std::hex << p;
            rot_gedeckt += p == rot;
        }
    EXPECT_GT(rot_gedeckt, 10);

    // A solid brush puts a box of its colour behind the text.
    l.pinselart_setzen(Pinselart::voll);
    l.pinselfarbe_setzen(weiss);
    l.TextOut(100, 100, "Hallo Welt");
    const int breite = QFontMetrics(qfont_von(l.schrift())).horizontalAdvance("Hallo Welt");
    EXPECT_TRUE(gesetzte_pixel(l, QRect(100, 100, breite, l.schrift().zellenhoehe), gruen).size() ==
                static_cast<std::size_t>(breite * l.schrift().zellenhoehe))
        << "no green left in the cell";
}

// The coefficient blocks are drawn again over themselves at every save: text drawn twice
// at the same place must leave exactly the pixels of one drawing, in both fonts and on a
// dark background too, with no colour but the background's and the font's.
TEST(Text, ZweimalGezeichnetGleichEinmalGezeichnetOhneMischfarben) {
    struct Fall {
        int hoehe, breite; // 0, 0: the base font
        Farbe grund, schrift;
    };
    for (const Fall& f : {Fall{0, 0, weiss, schwarz}, Fall{-11, 6, weiss, schwarz},
                          Fall{-15, 7, schwarz, weiss}, Fall{-12, 8, gruen, rot}}) {
        SCOPED_TRACE(testing::Message() << f.hoehe << " x " << f.breite);
        auto zeichnen = [&f](Leinwand& l, int mal) {
            l.pinselart_setzen(Pinselart::voll);
            l.pinselfarbe_setzen(f.grund);
            l.stiftfarbe_setzen(f.grund);
            l.Rectangle(0, 0, 300, 60);
            l.pinselart_setzen(Pinselart::leer);
            l.schriftfarbe_setzen(f.schrift);
            if (f.hoehe != 0) l.festschrift_waehlen(f.hoehe, f.breite);
            for (int i = 0; i < mal; ++i) l.TextOut(10, 10, "Nz = 0  +0.000 000E+00  |G(z)|");
        };
        Rasterleinwand einmal, fuenfmal;
        zeichnen(einmal, 1);
        zeichnen(fuenfmal, 5);
        EXPECT_EQ(pixelblock(fuenfmal, 0, 0, 300, 60), pixelblock(einmal, 0, 0, 300, 60));
        int tinte = 0;
        for (int y = 0; y < 60; ++y)
            for (int x = 0; x < 300; ++x) {
                const Farbe p = einmal.farbe_bei(x, y);
                ASSERT_TRUE(p == f.grund || p == f.schrift) << x << "," << y;
                tinte += p == f.schrift;
            }
        EXPECT_GT(tinte, 100);
    }
}

// A zero of the fixed-pitch font is a plain oval: the middle of its ink is background, at
// every size the charts use (a dot or a slash there made "0" read as a theta at 11 pixels).
TEST(Festschrift, NullIstEinLeeresOval) {
    for (auto [hoehe, breite] :
         {std::pair{-11, 6}, {-15, 7}, {-12, 8}, {-18, 10}, {-14, 0}, {-11, 0}}) {
        SCOPED_TRACE(testing::Message() << hoehe << " x " << breite);
        Rasterleinwand l;
        l.festschrift_waehlen(hoehe, breite);
        l.TextOut(100, 100, "0");
        const QRect h = huelle(l);
        ASSERT_GE(h.width(), 3);
        ASSERT_GE(h.height(), 5);
        const QPoint m = h.center();
        // The middle pixel and its neighbours in the same row and column are all hollow.
        for (auto [dx, dy] : {std::pair{0, 0}, {0, -1}, {0, 1}})
            EXPECT_EQ(l.farbe_bei(m.x() + dx, m.y() + dy), weiss)
                << "ink at " << m.x() + dx << "," << m.y() + dy;
        // Both sides of the oval are inked in the middle row.
        EXPECT_FALSE(gesetzte_pixel(l, QRect(h.left(), m.y(), m.x() - h.left(), 1)).empty());
        EXPECT_FALSE(gesetzte_pixel(l, QRect(m.x() + 1, m.y(), h.right() - m.x(), 1)).empty());
    }
}

TEST(Text, GrundschriftIstArialOderIhrErsatz) {
    Rasterleinwand l;
    const QFontInfo info(qfont_von(l.schrift()));
    EXPECT_TRUE(info.family() == "Arial" || info.family() == "Liberation Sans")
        << info.family().toStdString();
    EXPECT_EQ(info.pixelSize(), 11);
}

TEST(Festschrift, JederSchrittIstGenauDieVerlangteBreite) {
    struct Fall {
        int hoehe, breite;
    };
    // The sizes the coefficient column, the product form and the value tables use.
    const Fall faelle[] = {{-15, 7}, {-11, 6}, {-12, 8}, {-18, 10}, {-14, 0}, {-11, 0}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.hoehe << " x " << f.breite);
        Rasterleinwand l;
        l.festschrift_waehlen(f.hoehe, f.breite);
        const QFont schrift = qfont_von(l.schrift());
        EXPECT_TRUE(QFontInfo(schrift).fixedPitch());
        EXPECT_EQ(QFontInfo(schrift).pixelSize(), -f.hoehe);

        const QFontMetricsF m(schrift);
        const qreal schritt = m.horizontalAdvance(QStringLiteral("0"));
        if (f.breite > 0) {
            EXPECT_EQ(schritt, f.breite);
        } else {
            EXPECT_EQ(schritt, qRound(schritt)) << "a whole number of pixels";
        }
        EXPECT_EQ(m.horizontalAdvance(QString(20, u'0')), 20 * schritt);
        EXPECT_EQ(m.horizontalAdvance(QStringLiteral("Wi.|MMm_0123456789")), 18 * schritt);

        // On the image: the inner cells of a row of equal characters are equal pixel for
        // pixel, so the glyphs stand at exact whole steps.
        const int w = qRound(schritt), h = l.schrift().zellenhoehe;
        l.TextOut(100, 100, std::string(20, 'M'));
        for (int i = 2; i < 19; ++i)
            EXPECT_EQ(pixelblock(l, 100 + i * w, 100, w, h), pixelblock(l, 100 + w, 100, w, h))
                << "cell " << i;
        const QRect tinte = huelle(l);
        EXPECT_GE(tinte.left(), 100 - 1);
        EXPECT_LE(tinte.right(), 100 + 20 * w);
        EXPECT_GT(tinte.right(), 100 + 19 * w);
    }
}

TEST(Festschrift, ZwanzigZeichenInElfMalSechsSindGenau120PixelBreit) {
    Rasterleinwand l;
    l.festschrift_waehlen(-11, 6);
    const std::string zeile = "b[0]= +1.000 000E+00";
    ASSERT_EQ(zeile.size(), 20u);
    EXPECT_EQ(
        QFontMetricsF(qfont_von(l.schrift())).horizontalAdvance(QString::fromStdString(zeile)),
        120.0);
    // Text after it, started 120 pixels further right, joins without gap or overlap: it
    // gives the same pixels as the 21 characters in one go.
    l.TextOut(10, 10, zeile);
    l.TextOut(130, 10, "0");
    Rasterleinwand eins;
    eins.festschrift_waehlen(-11, 6);
    eins.TextOut(10, 10, zeile + "0");
    EXPECT_EQ(pixelblock(l, 0, 0, 160, 30), pixelblock(eins, 0, 0, 160, 30));
}

TEST(Festschrift, FreigebenKehrtZurVorherigenSchriftZurueck) {
    Rasterleinwand l;
    const QFont grund = qfont_von(l.schrift());
    l.festschrift_waehlen(-11, 6);
    EXPECT_TRUE(l.festschrift_aktiv());
    l.TextOut(10, 10, std::string(10, 'M'));
    l.TextOut(10, 30, std::string(10, 'M'));
    l.festschrift_freigeben();
    EXPECT_FALSE(l.festschrift_aktiv());
    EXPECT_EQ(qfont_von(l.schrift()), grund);
    l.TextOut(10, 50, std::string(10, 'M'));
    // Ten characters of 6 pixels end before x = 70; in the base font "M" is much wider.
    EXPECT_LT(huelle(l, QRect(0, 0, 200, 20)).right(), 70);
    EXPECT_LT(huelle(l, QRect(0, 20, 200, 20)).right(), 70);
    EXPECT_GT(huelle(l, QRect(0, 40, 200, 20)).right(), 80);

    // Releasing twice, or without a selection, changes nothing.
    l.festschrift_freigeben();
    EXPECT_EQ(qfont_von(l.schrift()), grund);
}

TEST(Text, NimmtUtf8UndDenUmgewandeltenKenntext) {
    Rasterleinwand utf8, a, kenntext;
    utf8.TextOut(100, 100, "Ä");
    a.TextOut(100, 100, "A");
    kenntext.TextOut(100, 100, cp1252_nach_utf8("\xC4"));
    EXPECT_EQ(pixelblock(kenntext, 90, 90, 30, 30), pixelblock(utf8, 90, 90, 30, 30));
    // The umlaut is an "A" with dots over it, not two characters of a misread sequence.
    const QRect ae = huelle(utf8), nur_a = huelle(a);
    EXPECT_LT(ae.top(), nur_a.top());
    EXPECT_EQ(ae.bottom(), nur_a.bottom());
    EXPECT_EQ(ae.width(), nur_a.width());
}

TEST(Text, FerneKoordinatenZeichnenNichts) {
    Rasterleinwand l;
    for (auto [x, y] : {std::pair{INT_MAX, INT_MAX},
                        {INT_MIN, INT_MIN},
                        {INT_MIN, 100},
                        {100, INT_MIN},
                        {INT_MAX, 100},
                        {100, INT_MAX},
                        {1100, 100}})
        l.TextOut(x, y, "Hallo");
    EXPECT_TRUE(gesetzte_pixel(l).empty());
    // Partly outside is drawn partly.
    l.TextOut(-4, -3, "HHH");
    EXPECT_FALSE(gesetzte_pixel(l).empty());
}

TEST(Waechter, StelltStiftPinselUndSchriftWiederHer) {
    Rasterleinwand l;
    l.stiftfarbe_setzen(gruen);
    l.festschrift_waehlen(-12, 8);
    const Zeichenzustand vorher = l.zustand();
    {
        LeinwandWaechter w(l);
        l.stiftfarbe_setzen(rot);
        l.stiftbreite_setzen(3);
        l.stiftart_setzen(Stiftart::gepunktet);
        l.pinselart_setzen(Pinselart::voll);
        l.pinselfarbe_setzen(rot);
        l.schriftfarbe_setzen(rot);
        {
            LeinwandWaechter innen(l);
            l.festschrift_freigeben();
            l.festschrift_waehlen(-11, 6); // and never released
            l.stiftbreite_setzen(2);
        }
        EXPECT_EQ(l.stiftbreite(), 3);
        EXPECT_EQ(QFontInfo(qfont_von(l.schrift())).pixelSize(), 12);
        l.festschrift_freigeben();
    }
    EXPECT_EQ(l.stiftfarbe(), gruen);
    EXPECT_EQ(l.stiftbreite(), 1);
    EXPECT_EQ(l.stiftart(), Stiftart::durchgezogen);
    EXPECT_EQ(l.pinselart(), Pinselart::leer);
    EXPECT_EQ(l.pinselfarbe(), vorher.pinselfarbe);
    EXPECT_EQ(l.schriftfarbe(), schwarz);
    EXPECT_TRUE(l.festschrift_aktiv());
    EXPECT_EQ(qfont_von(l.schrift()), qfont_von(vorher.schrift));
    // The restored pen draws in its own colour again.
    l.MoveTo(0, 0);
    l.LineTo(5, 0);
    EXPECT_EQ(l.farbe_bei(2, 0), gruen);
    // And releasing now gives the base font that was there before the selection.
    l.festschrift_freigeben();
    EXPECT_EQ(qfont_von(l.schrift()), qfont_von(Rasterleinwand().schrift()));
}

} // namespace

namespace {

// The process's font engine taken away for one test and put back after it.
class OhneSchriftmaschine {
  public:
    OhneSchriftmaschine() : vorher_(schriftmaschine()) { schriftmaschine_anmelden(nullptr); }
    ~OhneSchriftmaschine() { schriftmaschine_anmelden(vorher_); }
    OhneSchriftmaschine(const OhneSchriftmaschine&) = delete;
    OhneSchriftmaschine& operator=(const OhneSchriftmaschine&) = delete;

  private:
    const Schriftmaschine* vorher_;
};

} // namespace

// Without a font engine (the Qt-free tool) the canvas draws what its tables hold and notes
// any other text instead of drawing or measuring it wrongly: nothing of it, not even its
// box, reaches the picture, and its width is 0.
TEST(Text, OhneSchriftmaschineWirdTextAusserhalbDerTabellenVermerktUndNichtGezeichnet) {
    OhneSchriftmaschine ohne;
    struct Fall {
        const char* name;
        const char* text;
        int festhoehe; // 0: base font
        bool fehlt;
    };
    ASSERT_EQ(glyphen::schriftbild_suchen(glyphen::Art::fest, 37, 0), nullptr);
    const Fall faelle[] = {
        {"Tabellentext", "Hallo 1.5E+000", 0, false},      {"Steuerzeichen", "A\u0081B", 0, true},
        {"fehlendes Zeichen", "z = \u4E2D", 0, true},      {"kein UTF-8", "A\xFF", 0, true},
        {"Feste Schrift ohne Tabelle", "Hallo", 37, true},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Rasterleinwand l;
        if (f.festhoehe != 0) l.festschrift_waehlen(-f.festhoehe, 0);
        l.pinselart_setzen(Pinselart::voll);
        l.pinselfarbe_setzen(rot);
        EXPECT_EQ(l.textbreite(f.text) == 0, f.fehlt);
        l.text_fehlt_zuruecksetzen();
        l.TextOut(20, 20, f.text);
        EXPECT_EQ(l.text_fehlt(), f.fehlt);
        EXPECT_EQ(gesetzte_pixel(l).empty(), f.fehlt);
        l.text_fehlt_zuruecksetzen();
        EXPECT_FALSE(l.text_fehlt());
    }
}

// With Qt's engine registered the same texts are drawn, as the window draws them.
TEST(Text, MitSchriftmaschineWirdJederTextGezeichnet) {
    for (const char* text : {"A\u0081B", "z = \u4E2D"}) {
        SCOPED_TRACE(text);
        Rasterleinwand l;
        l.TextOut(20, 20, text);
        EXPECT_FALSE(l.text_fehlt());
        EXPECT_FALSE(gesetzte_pixel(l).empty());
    }
}
