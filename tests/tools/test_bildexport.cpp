// The picture formats of taktomat-export: the output's extension or --format chooses PNG,
// SVG or PDF, --skala draws a larger PNG, and every wrong call is refused before anything
// is written. The files themselves: a scaled PNG drawn anew, an SVG whose texts are text, a
// PDF of one page with the same bytes in every process.

#include "aufruf_hilfen.h"
#include "export_befehle.h"
#include "malerei_qt.h"

#include "dokument/dokument.h"
#include "graphics/leinwand.h"
#include "model/zahltext.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QGuiApplication>
#include <QImage>
#include <QXmlStreamReader>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

using namespace taktomat;
namespace fs = std::filesystem;

namespace {

using test::Ergebnis;
using test::inhalt;
using test::rufen;

// The format a file's first bytes show.
std::string format_der_bytes(const std::string& b) {
    if (b.starts_with("\x89PNG")) return "png";
    if (b.starts_with("<?xml") && b.find("<svg") != std::string::npos) return "svg";
    if (b.starts_with("%PDF-")) return "pdf";
    return b.empty() ? "leer" : "unbekannt";
}

class Bildexport : public ::testing::Test {
  protected:
    void SetUp() override {
        ordner_ = fs::temp_directory_path() /
                  ("taktomat-bildexport-" + std::to_string(::getpid()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(ordner_);
        fs::copy_file(TAKTOMAT_BEISPIEL, beispiel());
    }
    void TearDown() override { fs::remove_all(ordner_); }

    // The resonant example of the documentation.
    std::string beispiel() const { return (ordner_ / "TAKTOMAT01.DAT").string(); }
    std::string pfad(const std::string& name) const { return (ordner_ / name).string(); }

    fs::path ordner_;
};

// Every row is one call; `ausgabe` is the file a successful call writes in `format`, and a
// refused one must leave it (and the folder) as it was.
TEST_F(Bildexport, FormatNachEndungUndFalscheAufrufe) {
    // g(k) = 1E+4785 (1E+9)^k leaves the range at k = 17.
    {
        std::ofstream f(pfad("WAECHST.DAT"), std::ios::binary);
        f << "TEST\r\n" << text_datei(1E4785L) << "\r\n";
        for (int i = 1; i <= 6; ++i) f << text_datei(0) << "\r\n";
        f << text_datei(1) << "\r\n" << text_datei(-1E9L) << "\r\n";
        for (int i = 2; i <= 6; ++i) f << text_datei(0) << "\r\n";
        f << "LIN\r\n60\r\n 2.00000000000000E+0000\r\n";
    }
    fs::copy_file(beispiel(), pfad("EINGABE.pdf"));
    fs::create_directories(pfad("aus"));
    const std::string d = beispiel(), aus = pfad("aus");
    const struct {
        const char* name;
        std::vector<std::string> aufruf;
        int code;
        const char* ausgabe; // relative to the test folder, or nullptr
        const char* format;  // of the written file
        const char* meldung; // a part of standard error, or "" for none at all
    } faelle[] = {
        {"png", {"bild", "uebersicht", d, pfad("b.png")}, 0, "b.png", "png", ""},
        {"Endung groß", {"bild", "zeittabelle", d, pfad("b.PNG")}, 0, "b.PNG", "png", ""},
        {"svg", {"bild", "3d", d, pfad("b.svg"), "--dunkel"}, 0, "b.svg", "svg", ""},
        {"pdf", {"bild", "loesung", d, pfad("b.pdf")}, 0, "b.pdf", "pdf", ""},
        {"png skaliert",
         {"bild", "uebersicht", "--skala", "2.5", d, pfad("b.png")},
         0,
         "b.png",
         "png",
         ""},
        {"stapel svg",
         {"bild", "uebersicht", "--format", "svg", "--ausgabe", aus, d},
         0,
         "aus/TAKTOMAT01.svg",
         "svg",
         ""},
        {"stapel pdf skaliert nicht",
         {"bild", "uebersicht", "--ausgabe", aus, d, "--format", "pdf", "--skala", "2"},
         2,
         "aus/TAKTOMAT01.pdf",
         nullptr,
         "--skala gilt nur für PNG"},
        {"andere Endung",
         {"bild", "uebersicht", d, pfad("b.jpg")},
         2,
         "b.jpg",
         nullptr,
         "b.jpg: unbekanntes Bildformat; die Ausgabe muss auf .png, .svg oder .pdf enden.\n"},
        {"ohne Endung",
         {"bild", "uebersicht", d, pfad("b")},
         2,
         "b",
         nullptr,
         "unbekanntes Bildformat"},
        {"Ausgabe ist die Eingabe",
         {"bild", "uebersicht", d, d},
         2,
         nullptr,
         nullptr,
         "ist eine der Eingaben"},
        {"Eingabe mit Bildendung",
         {"bild", "uebersicht", pfad("EINGABE.pdf"), pfad("EINGABE.pdf")},
         2,
         nullptr,
         nullptr,
         "ist eine der Eingaben"},
        {"svg skaliert nicht",
         {"bild", "uebersicht", d, pfad("b.svg"), "--skala", "2"},
         2,
         "b.svg",
         nullptr,
         "--skala gilt nur für PNG"},
        {"skala zu klein",
         {"bild", "uebersicht", d, pfad("b.png"), "--skala", "0.5"},
         2,
         "b.png",
         nullptr,
         "--skala 0.5: erwartet wird eine Zahl von 1 bis 8"},
        {"skala zu groß",
         {"bild", "uebersicht", d, pfad("b.png"), "--skala", "8.01"},
         2,
         "b.png",
         nullptr,
         "--skala 8.01: erwartet"},
        {"skala keine Zahl",
         {"bild", "uebersicht", d, pfad("b.png"), "--skala", "2x"},
         2,
         "b.png",
         nullptr,
         "--skala 2x: erwartet"},
        {"skala mit Komma",
         {"bild", "uebersicht", d, pfad("b.png"), "--skala", "1,5"},
         2,
         "b.png",
         nullptr,
         "--skala 1,5: erwartet"},
        {"skala nan",
         {"bild", "uebersicht", d, pfad("b.png"), "--skala", "nan"},
         2,
         "b.png",
         nullptr,
         "--skala nan: erwartet"},
        {"skala zweimal",
         {"bild", "uebersicht", d, pfad("b.png"), "--skala", "2", "--skala", "2"},
         2,
         "b.png",
         nullptr,
         "--skala ist mehrfach angegeben.\n"},
        {"skala ohne Wert",
         {"bild", "uebersicht", d, pfad("b.png"), "--skala"},
         2,
         "b.png",
         nullptr,
         "--skala braucht einen Wert.\n"},
        {"skala zu einer Tabelle", {"zeit", d, "--skala", "2"}, 2, nullptr, nullptr, "Aufruf:"},
        {"format einzeln",
         {"bild", "uebersicht", d, pfad("b.png"), "--format", "png"},
         2,
         "b.png",
         nullptr,
         "--format gilt nur mit --ausgabe ORDNER"},
        {"format unbekannt",
         {"bild", "uebersicht", "--ausgabe", aus, d, "--format", "gif"},
         2,
         "aus/TAKTOMAT01.gif",
         nullptr,
         "--format gif: unbekanntes Bildformat; möglich sind png, svg und pdf.\n"},
        {"format zweimal",
         {"bild", "uebersicht", "--ausgabe", aus, d, "--format", "svg", "--format", "svg"},
         2,
         "aus/TAKTOMAT01.svg",
         nullptr,
         "--format ist mehrfach angegeben.\n"},
        // The check of the values holds for every format: written, named, exit 1.
        {"nicht endlich svg",
         {"bild", "uebersicht", pfad("WAECHST.DAT"), pfad("w.svg")},
         1,
         "w.svg",
         "svg",
         "Nicht endliche Werte (inf oder nan) in g ab k = 17"},
        {"nicht endlich pdf",
         {"bild", "zeittabelle", pfad("WAECHST.DAT"), pfad("w.pdf")},
         1,
         "w.pdf",
         "pdf",
         "Nicht endliche Werte (inf oder nan) in g ab k = 17"},
        {"nicht endlich skaliert",
         {"bild", "uebersicht", pfad("WAECHST.DAT"), pfad("w.png"), "--skala", "2"},
         1,
         "w.png",
         "png",
         "Nicht endliche Werte (inf oder nan) in g ab k = 17"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        const std::string vorher_eingabe = inhalt(beispiel());
        if (f.ausgabe != nullptr) fs::remove(ordner_ / f.ausgabe);
        const Ergebnis e = rufen(f.aufruf);
        EXPECT_EQ(e.code, f.code) << e.fehler;
        if (*f.meldung == '\0') {
            EXPECT_EQ(e.fehler, "");
        } else {
            EXPECT_NE(e.fehler.find(f.meldung), std::string::npos) << e.fehler;
        }
        if (f.ausgabe != nullptr) {
            const bool geschrieben = f.format != nullptr;
            EXPECT_EQ(fs::exists(ordner_ / f.ausgabe), geschrieben);
            if (geschrieben) {
                EXPECT_EQ(format_der_bytes(inhalt(ordner_ / f.ausgabe)), f.format);
            }
        }
        EXPECT_EQ(inhalt(beispiel()), vorher_eingabe);
        EXPECT_EQ(inhalt(pfad("EINGABE.pdf")), vorher_eingabe);
    }
}

// Width and height from a PNG's header, which comes first: an image of 8 times the size is
// larger than Qt's reader accepts by default.
QSize png_groesse(const std::string& png) {
    auto zahl = [&](std::size_t stelle) {
        int n = 0;
        for (std::size_t i = stelle; i < stelle + 4 && i < png.size(); ++i)
            n = n * 256 + static_cast<unsigned char>(png[i]);
        return n;
    };
    return {zahl(16), zahl(20)};
}

QImage png_lesen(const fs::path& p) {
    QImage bild;
    bild.loadFromData(QByteArray::fromStdString(inhalt(p)), "PNG");
    return bild.convertToFormat(QImage::Format_RGB32);
}

// A larger PNG is the picture drawn anew at that size: lines one scaled pixel wide, edges
// smoothed, no block of F x F equal pixels per pixel of the exact picture. --skala 1 is the
// exact picture itself.
TEST_F(Bildexport, SkaliertesPngIstNeuGezeichnet) {
    ASSERT_EQ(rufen({"bild", "uebersicht", beispiel(), pfad("exakt.png")}).code, 0);
    ASSERT_EQ(rufen({"bild", "uebersicht", beispiel(), pfad("eins.png"), "--skala", "1"}).code, 0);
    EXPECT_TRUE(inhalt(pfad("eins.png")) == inhalt(pfad("exakt.png")));

    const struct {
        const char* skala;
        QSize groesse;
    } faelle[] = {{"2", {2048, 1480}}, {"1.5", {1536, 1110}}, {"8", {8192, 5920}}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.skala);
        const Ergebnis e =
            rufen({"bild", "uebersicht", beispiel(), pfad("gross.png"), "--skala", f.skala});
        ASSERT_EQ(e.code, 0) << e.fehler;
        EXPECT_EQ(png_groesse(inhalt(pfad("gross.png"))), f.groesse);
    }

    const QImage exakt = png_lesen(pfad("exakt.png"));
    ASSERT_EQ(rufen({"bild", "uebersicht", beispiel(), pfad("zwei.png"), "--skala", "2"}).code, 0);
    const QImage zwei = png_lesen(pfad("zwei.png"));
    // The outer frame's left edge (x = 142 in the exact picture) is two pixels wide.
    for (int x : {284, 285}) EXPECT_EQ(zwei.pixel(x, 400), qRgb(0, 0, 0)) << x;
    EXPECT_EQ(zwei.pixel(283, 400), qRgb(255, 255, 255));
    EXPECT_EQ(zwei.pixel(286, 400), qRgb(255, 255, 255));
    // A nearest-neighbour upscale has only uniform 2 x 2 blocks and only the exact
    // picture's colours; the drawing anew has many mixed blocks and blended colours.
    int gemischt = 0, fremd = 0;
    for (int y = 0; y < exakt.height(); ++y)
        for (int x = 0; x < exakt.width(); ++x) {
            const QRgb p = zwei.pixel(2 * x, 2 * y);
            if (p != zwei.pixel(2 * x + 1, 2 * y) || p != zwei.pixel(2 * x, 2 * y + 1) ||
                p != zwei.pixel(2 * x + 1, 2 * y + 1))
                ++gemischt;
            if (p != exakt.pixel(x, y)) ++fremd;
        }
    EXPECT_GT(gemischt, 5000);
    EXPECT_GT(fremd, 5000);
}

// The texts of the SVG's text elements, in order.
std::vector<std::string> svg_texte(const std::string& svg, std::string& fehler) {
    std::vector<std::string> texte;
    QXmlStreamReader leser(QByteArray::fromStdString(svg));
    while (!leser.atEnd())
        if (leser.readNext() == QXmlStreamReader::StartElement && leser.name() == u"text")
            texte.push_back(leser.readElementText().toStdString());
    if (leser.hasError()) fehler = leser.errorString().toStdString();
    return texte;
}

// Each view's SVG is well-formed XML holding the view's texts as text elements (a text
// element starts with each expected line), and only that view: a view drawn over another one would
// leave the other's texts searchable.
TEST_F(Bildexport, SvgHaeltDieTexteDerAnsichtAlsText) {
    const std::string plan = "PLAN DER POL (     ) - UND NULLSTELLEN (     )";
    const std::string zaehler = "ZÄHLER  G ( 1/z )";
    const struct {
        const char* ansicht;
        std::vector<std::string> enthalten, fehlen;
    } faelle[] = {
        {"uebersicht",
         {plan, zaehler, "g max = 3.780000E-001"},
         {"Lösungsweg: Impulsantwort g(k)"}},
        {"zeittabelle",
         {zaehler, "WERTETABELLEN ZUM  ZEITVERHALTEN : E I A  ( g[k] )  UND  E S A  ( h[k] )"},
         {plan, "g max = 3.780000E-001"}},
        {"frequenztabelle",
         {zaehler, "WERTETABELLE ZUM  FREQUENZGANG   G ( z )  FÜR  z = exp(j"},
         {plan}},
        {"3d", {"ZUORDNUNG BETRAG -> HÖHE -> FARBE"}, {plan, zaehler}},
        {"3d-sichtbar", {"ZUORDNUNG BETRAG -> HÖHE -> FARBE"}, {plan, zaehler}},
        {"loesung", {zaehler, "Lösungsweg: Impulsantwort g(k)", "6. Stabilität"}, {plan}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.ansicht);
        const Ergebnis e = rufen({"bild", f.ansicht, beispiel(), pfad("a.svg")});
        ASSERT_EQ(e.code, 0) << e.fehler;
        std::string fehler;
        const std::vector<std::string> texte = svg_texte(inhalt(pfad("a.svg")), fehler);
        EXPECT_EQ(fehler, "");
        auto da = [&](const std::string& t) {
            return std::any_of(texte.begin(), texte.end(),
                               [&](const std::string& s) { return s.starts_with(t); });
        };
        for (const std::string& t : f.enthalten) EXPECT_TRUE(da(t)) << t;
        for (const std::string& t : f.fehlen) EXPECT_FALSE(da(t)) << t;
    }
}

// A canvas that keeps the boxes of the texts and of the filled areas, in drawing order.
class Aufzeichnung final : public Leinwand {
  public:
    struct Kasten {
        int x1, y1, x2, y2;
        std::string text; // empty for a filled area
    };
    std::vector<Kasten> kaesten;

  private:
    void linie(Punkt, Punkt) override {}
    void rechteck(int x1, int y1, int x2, int y2) override {
        if (pinselart() == Pinselart::voll) kaesten.push_back({x1, y1, x2, y2, ""});
    }
    void ellipse(int, int, int, int) override {}
    void bogen(int, int, int, int, Punkt, Punkt) override {}
    void polygon(std::span<const Punkt>) override {}
    void text_ausgeben(int x, int y, std::string_view utf8, int textbreite) override {
        const QString text = QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
        if (textbreite > 0 && !text.trimmed().isEmpty())
            kaesten.push_back(
                {x, y, x + textbreite, y + schrift().zellenhoehe, text.toStdString()});
    }
};

// A vector file keeps whatever was drawn, also what a later fill covers: no text of any
// view may lie under an area filled after it, or a reader would find a text nobody sees.
TEST_F(Bildexport, KeinTextUnterEinerSpaeterenFlaeche) {
    const auto app = grafik_starten();
    for (const Ansichtsname& n : ansichtsnamen) {
        SCOPED_TRACE(n.name != nullptr ? n.name : "loesungsweg_sprung");
        Dokument d;
        ASSERT_FALSE(d.laden(beispiel()).fehler);
        d.ansicht_waehlen(n.ansicht);
        Aufzeichnung l;
        d.zeichnen(l);
        int texte = 0;
        std::vector<std::string> verdeckt;
        for (std::size_t i = 0; i < l.kaesten.size(); ++i) {
            const Aufzeichnung::Kasten& t = l.kaesten[i];
            if (t.text.empty()) continue;
            ++texte;
            for (std::size_t j = i + 1; j < l.kaesten.size(); ++j) {
                const Aufzeichnung::Kasten& f = l.kaesten[j];
                if (f.text.empty() && f.x1 < t.x2 && t.x1 < f.x2 && f.y1 < t.y2 && t.y1 < f.y2) {
                    verdeckt.push_back(t.text);
                    break;
                }
            }
        }
        EXPECT_TRUE(verdeckt.empty()) << verdeckt.size() << " texts covered, the first \""
                                      << (verdeckt.empty() ? "" : verdeckt.front()) << "\"";
        EXPECT_GT(texte, 10);
    }
}

// --zuschneiden leaves out the empty band below the view's drawing, decided per view from
// the layout: the rows it keeps are those of the whole picture, in every format, alone and
// in a batch, and the painter tool gets the option with a batch's pictures it draws.
TEST_F(Bildexport, ZugeschnittenOhneDenLeerenStreifen) {
    const struct {
        const char* ansicht;
        int hoehe;
    } faelle[] = {{"uebersicht", 678}, {"zeittabelle", 678}, {"loesung", 678}, {"3d", 660}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.ansicht);
        ASSERT_EQ(rufen({"bild", f.ansicht, beispiel(), pfad("ganz.png")}).code, 0);
        const Ergebnis e = rufen({"bild", f.ansicht, beispiel(), pfad("zu.png"), "--zuschneiden"});
        ASSERT_EQ(e.code, 0) << e.fehler;
        const QImage ganz = png_lesen(pfad("ganz.png"));
        const QImage zu = png_lesen(pfad("zu.png"));
        ASSERT_EQ(zu.size(), QSize(1024, f.hoehe));
        EXPECT_EQ(zu, ganz.copy(0, 0, 1024, f.hoehe));
        // What is cut away is empty: every row of it has the colour of the last row.
        for (int y = f.hoehe; y < ganz.height(); ++y)
            for (int x = 0; x < ganz.width(); x += 7)
                ASSERT_EQ(ganz.pixel(x, y), ganz.pixel(0, ganz.height() - 1)) << x << "," << y;
    }
    ASSERT_EQ(
        rufen({"bild", "uebersicht", beispiel(), pfad("zwei.png"), "--skala", "2", "--zuschneiden"})
            .code,
        0);
    EXPECT_EQ(png_groesse(inhalt(pfad("zwei.png"))), QSize(2048, 1356));
    ASSERT_EQ(rufen({"bild", "uebersicht", beispiel(), pfad("a.svg"), "--zuschneiden"}).code, 0);
    const std::string svg = inhalt(pfad("a.svg"));
    EXPECT_NE(svg.find("viewBox=\"0 0 1024 678\""), std::string::npos) << svg.substr(0, 400);

    // The batch gives the single call's bytes, also for a Kenntext outside the glyph tables.
    std::ofstream(pfad("KENN.DAT"), std::ios::binary)
        << "Kenntext mit \x81" << inhalt(beispiel()).substr(inhalt(beispiel()).find("\r\n"));
    ASSERT_EQ(
        rufen({"bild", "uebersicht", pfad("KENN.DAT"), pfad("kenn.png"), "--zuschneiden"}).code, 0);
    fs::create_directories(pfad("aus"));
    const Ergebnis stapel = rufen({"bild", "uebersicht", "--ausgabe", pfad("aus"), beispiel(),
                                   pfad("KENN.DAT"), "--zuschneiden"});
    ASSERT_EQ(stapel.code, 0) << stapel.fehler;
    ASSERT_EQ(rufen({"bild", "uebersicht", beispiel(), pfad("zu1.png"), "--zuschneiden"}).code, 0);
    EXPECT_TRUE(inhalt(pfad("aus/TAKTOMAT01.png")) == inhalt(pfad("zu1.png")));
    EXPECT_TRUE(inhalt(pfad("aus/KENN.png")) == inhalt(pfad("kenn.png")));
    EXPECT_EQ(png_groesse(inhalt(pfad("aus/KENN.png"))), QSize(1024, 678));

    // Given twice, or for a CSV command, it is a wrong call.
    EXPECT_EQ(
        rufen({"bild", "uebersicht", beispiel(), pfad("x.png"), "--zuschneiden", "--zuschneiden"})
            .code,
        2);
    EXPECT_EQ(rufen({"zeit", beispiel(), "--zuschneiden"}).code, 2);
    EXPECT_FALSE(fs::exists(pfad("x.png")));
}

// Runs the built program; its exit code.
int programm(const std::string& argumente) {
    return std::system((std::string(TAKTOMAT_EXPORT_PROGRAMM) + " " + argumente).c_str());
}

// The PDF as a reader sees it, and the same bytes from every process: twice alone and once
// in a batch with other files, each a process of its own.
TEST_F(Bildexport, PdfEineSeiteUndInJedemProzessGleich) {
    fs::create_directories(pfad("aus"));
    fs::copy_file(beispiel(), pfad("TAKTOMAT02.DAT"));
    const std::string d = beispiel();
    ASSERT_EQ(programm("bild uebersicht " + d + " " + pfad("a.pdf")), 0);
    ASSERT_EQ(programm("bild uebersicht " + d + " " + pfad("b.pdf")), 0);
    ASSERT_EQ(programm("bild uebersicht --format pdf --ausgabe " + pfad("aus") + " " + d + " " +
                       pfad("TAKTOMAT02.DAT")),
              0);
    const std::string pdf = inhalt(pfad("a.pdf"));
    EXPECT_EQ(format_der_bytes(pdf), "pdf");
    EXPECT_TRUE(inhalt(pfad("b.pdf")) == pdf);
    EXPECT_TRUE(inhalt(pfad("aus/TAKTOMAT01.pdf")) == pdf);

    if (std::system("command -v pdfinfo >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "pdfinfo (poppler-utils) fehlt: die Seite wird nicht geprüft.";
    ASSERT_EQ(std::system(("pdfinfo " + pfad("a.pdf") + " >" + pfad("info.txt")).c_str()), 0);
    const std::string info = inhalt(pfad("info.txt"));
    EXPECT_NE(info.find("Pages:           1\n"), std::string::npos) << info;
    EXPECT_NE(info.find("Page size:       768 x 555 pts"), std::string::npos) << info;
}

} // namespace
