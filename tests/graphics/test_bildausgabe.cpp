// Every view drawn by the painter back end, as an image at scale 1 and 2, as SVG drawn back
// and as PDF drawn back, against the exact picture; and the files themselves.

#include "abgleich.h"
#include "ansichten_hilfen.h"
#include "graphics/qbild.h"
#include "graphics/rasterleinwand.h"
#include "graphics/uebersicht.h"
#include "storage/pngdatei.h"

#include <QByteArray>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QStandardPaths>
#include <QSvgRenderer>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <stdexcept>

namespace taktomat {
namespace {

using test::Abgleich;
using test::abgleichen;

QImage exakt(const Zeichnung& zeichnen) {
    Rasterleinwand l;
    zeichnen(l);
    return qbild(l);
}

// The data sets and schemes every view is checked in.
struct Fall {
    std::string name;
    Zustand z;
};
const std::vector<Fall>& faelle() {
    static const std::vector<Fall> f = {{"resonanz hell", test::resonanz(true)},
                                        {"sechs Pole dunkel", test::sechs_pole(false)}};
    return f;
}

// At most this share of inked pixels finds no partner within a pixel, or none of its
// colour. The painter's anti-aliased diagonals, its unhinted text and the blends where the
// 3D mesh's colours meet stay well below; a line, a text or a fill left out or two pixels
// off, or drawn in another colour, goes above.
void gleicht(const Abgleich& e, double hoechstens_fehlend = 0.015) {
    EXPECT_LT(e.fehlend(), hoechstens_fehlend) << e.text();
    EXPECT_LT(e.farbfremd(), 0.05) << e.text();
}

TEST(Malerleinwand, JedeAnsichtGleichtDemExaktenBild) {
    for (const Fall& f : faelle())
        for (const test::Ansicht& a : test::ansichten(f.z)) {
            SCOPED_TRACE(f.name + ", " + a.name);
            gleicht(abgleichen(exakt(a.zeichnen), gemaltes_bild(a.zeichnen, 1), fensterfarbe(f.z)));
        }
}

// Half the size by the mean of each 2 x 2 block.
QImage halbiert(const QImage& gross) {
    QImage klein(gross.width() / 2, gross.height() / 2, QImage::Format_RGB32);
    for (int y = 0; y < klein.height(); ++y)
        for (int x = 0; x < klein.width(); ++x) {
            int r = 0, g = 0, b = 0;
            for (int k = 0; k < 4; ++k) {
                const QRgb p = gross.pixel(2 * x + k % 2, 2 * y + k / 2);
                r += qRed(p);
                g += qGreen(p);
                b += qBlue(p);
            }
            klein.setPixel(x, y, qRgb(r / 4, g / 4, b / 4));
        }
    return klein;
}

// Twice the size is drawn anew, not blown up: a blown-up picture has four equal pixels in
// every 2 x 2 block; text and slopes drawn at the size have many blocks that are not.
TEST(Malerleinwand, DoppelteGroesseIstNeuGezeichnet) {
    for (const Fall& f : faelle())
        for (const test::Ansicht& a : test::ansichten(f.z)) {
            SCOPED_TRACE(f.name + ", " + a.name);
            const QImage gross = gemaltes_bild(a.zeichnen, 2);
            ASSERT_EQ(gross.size(), QSize(2048, 1480));
            gleicht(abgleichen(exakt(a.zeichnen), halbiert(gross), fensterfarbe(f.z)));
            int bloecke = 0, ungleich = 0;
            for (int y = 0; y < gross.height(); y += 2)
                for (int x = 0; x < gross.width(); x += 2) {
                    const QRgb p = gross.pixel(x, y);
                    if (p == qrgb_aus_farbe(fensterfarbe(f.z))) continue;
                    ++bloecke;
                    ungleich += gross.pixel(x + 1, y) != p || gross.pixel(x, y + 1) != p ||
                                gross.pixel(x + 1, y + 1) != p;
                }
            EXPECT_GT(ungleich, bloecke / 5) << ungleich << " von " << bloecke;
        }
}

QImage svg_gezeichnet(const std::string& svg) {
    QSvgRenderer r(QByteArray::fromStdString(svg));
    EXPECT_TRUE(r.isValid());
    QImage bild(Leinwand::breite, Leinwand::hoehe, QImage::Format_RGB32);
    bild.fill(Qt::white);
    QPainter p(&bild);
    r.render(&p);
    return bild;
}

TEST(Svg, ZeichnetJedeAnsichtZurueckUndBehaeltDenText) {
    for (const Fall& f : faelle())
        for (const test::Ansicht& a : test::ansichten(f.z)) {
            SCOPED_TRACE(f.name + ", " + a.name);
            const std::string svg = svg_erzeugen(a.zeichnen);
            EXPECT_NE(svg.find("viewBox=\"0 0 1024 740\""), std::string::npos);
            // Qt's SVG renderer lays text out with the hinted advances of its face, where
            // the document fits each text to the face's own; characters of a long line of
            // the tables land up to a pixel off, so a little more finds no partner.
            gleicht(abgleichen(exakt(a.zeichnen), svg_gezeichnet(svg), fensterfarbe(f.z)), 0.03);
        }
    // Texts are text elements, with their characters: searchable, in the face drawn.
    const Zustand& z = faelle()[0].z;
    const std::string svg = svg_erzeugen([&](Leinwand& l) { uebersicht_rendern(l, z); });
    for (const char* text : {">PLAN DER POL (", ">g max = 3.780000E-001<", ">ZÄHLER  G ( 1/z )<",
                             "font-family=\"Arial\"", "font-family=\"OCR B\""})
        EXPECT_NE(svg.find(text), std::string::npos) << text;
}

// Runs a poppler tool; its standard output.
std::string poppler(const QString& programm, const QStringList& argumente) {
    if (QStandardPaths::findExecutable(programm).isEmpty()) {
        ADD_FAILURE() << programm.toStdString() << " fehlt (Paket poppler-utils)";
        return {};
    }
    QProcess p;
    p.start(programm, argumente);
    EXPECT_TRUE(p.waitForFinished(30000));
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    return p.readAllStandardOutput().toStdString();
}

TEST(Pdf, EineSeiteMitEingebettetenSchriftenWieDasBild) {
    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    for (const Fall& f : faelle())
        for (const test::Ansicht& a : test::ansichten(f.z)) {
            SCOPED_TRACE(f.name + ", " + a.name);
            const std::string pdf = pdf_erzeugen(a.zeichnen);
            // The same picture gives the same bytes.
            EXPECT_EQ(pdf_erzeugen(a.zeichnen), pdf);
            const QString datei = ordner.filePath("bild.pdf");
            std::ofstream(datei.toStdString(), std::ios::binary) << pdf;
            const std::string info = poppler("pdfinfo", {datei});
            EXPECT_NE(info.find("Pages:           1\n"), std::string::npos) << info;
            EXPECT_NE(info.find("Page size:       768 x 555 pts"), std::string::npos) << info;
            // Below the header, one line per font, each embedded ("yes" in the column "emb").
            const std::string schriften = poppler("pdffonts", {datei});
            int zeilen = 0;
            for (std::size_t i = schriften.find("---"); i != std::string::npos;
                 i = schriften.find('\n', i + 1)) {
                const std::string zeile =
                    schriften.substr(i + 1, schriften.find('\n', i + 1) - i - 1);
                if (zeile.empty() || zeile.starts_with("---")) continue;
                ++zeilen;
                EXPECT_NE(zeile.find(" yes "), std::string::npos) << zeile;
            }
            EXPECT_GE(zeilen, 1) << schriften;
            if (&f == &faelle()[0] && a.name == "uebersicht") {
                // Text is text: a reader finds it.
                const std::string text = poppler("pdftotext", {datei, "-"});
                for (const char* s : {"PLAN DER POL (", "g max = 3.780000E-001", "ZÄHLER"})
                    EXPECT_NE(text.find(s), std::string::npos) << s << " in " << text;
            }
            poppler("pdftoppm",
                    {"-r", "96", "-png", "-singlefile", datei, ordner.filePath("seite")});
            const QImage seite(ordner.filePath("seite.png"));
            ASSERT_EQ(seite.size(), QSize(1024, 740));
            gleicht(abgleichen(exakt(a.zeichnen), seite, fensterfarbe(f.z)));
        }
}

TEST(Png, SkalaEinsIstDasExakteBildGroessereSindGemalt) {
    const Zustand& z = faelle()[0].z;
    const Zeichnung zeichnen = [&](Leinwand& l) { uebersicht_rendern(l, z); };
    EXPECT_EQ(png_erzeugen(zeichnen), png_kodieren(pixelbild_von(exakt(zeichnen))));
    EXPECT_EQ(bild_erzeugen(Bildformat::png, zeichnen, 1),
              png_kodieren(pixelbild_von(exakt(zeichnen))));
    const std::string png = png_erzeugen(zeichnen, 3);
    QImage gelesen;
    ASSERT_TRUE(gelesen.loadFromData(QByteArray::fromStdString(png), "PNG"));
    EXPECT_EQ(gelesen.size(), QSize(3072, 2220));
    EXPECT_EQ(gelesen.convertToFormat(QImage::Format_RGB32), gemaltes_bild(zeichnen, 3));
    for (double skala : {0.5, 8.5, std::numeric_limits<double>::quiet_NaN()})
        EXPECT_THROW(png_erzeugen(zeichnen, skala), std::invalid_argument) << skala;
}

TEST(Bildausgabe, FormatNachDerEndung) {
    const struct {
        const char* datei;
        std::optional<Bildformat> format;
    } faelle[] = {
        {"a.png", Bildformat::png},     {"b.SVG", Bildformat::svg}, {"c/d.Pdf", Bildformat::pdf},
        {"e.bmp", std::nullopt},        {"png", std::nullopt},      {"f.png.txt", std::nullopt},
        {"ordner.svg/g", std::nullopt},
    };
    for (const auto& f : faelle) EXPECT_EQ(bildformat_aus_endung(f.datei), f.format) << f.datei;
}

TEST(Bildausgabe, SchreibtDieDateiOderNenntDenFehler) {
    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    const Zustand& z = faelle()[0].z;
    const Zeichnung zeichnen = [&](Leinwand& l) { uebersicht_rendern(l, z); };
    const std::filesystem::path ziel = ordner.filePath("bild.svg").toStdString();
    std::ofstream(ziel) << "alt";
    ASSERT_EQ(bild_schreiben(ziel, Bildformat::svg, zeichnen), 0);
    std::ifstream ein(ziel, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(ein), {}), svg_erzeugen(zeichnen));
    EXPECT_EQ(
        bild_schreiben(ordner.filePath("fehlt/bild.pdf").toStdString(), Bildformat::pdf, zeichnen),
        ENOENT);
}

} // namespace
} // namespace taktomat
