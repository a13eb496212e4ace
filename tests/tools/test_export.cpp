#include "aufruf_hilfen.h"
#include "export_befehle.h"
#include "stapel.h"

#include "model/zahltext.h"

#include <gtest/gtest.h>

#include <QImage>

#include <algorithm>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

using namespace taktomat;
namespace fs = std::filesystem;

namespace {

using Aufruf = test::Ergebnis;
using test::inhalt;
using test::rufen;
using test::zeilen_von;

class Export : public test::Dateiordner {
  protected:
    Export() : Dateiordner("export") {}
};

TEST_F(Export, FalscheAufrufeUndFehlerhafteDateien) {
    EXPECT_EQ(rufen({}).code, 2);
    EXPECT_EQ(rufen({"zeit"}).code, 2);
    // Too few words for a picture call. The next call has the right number of words but an unknown
    // view, so both end at the usage text with 2.
    EXPECT_EQ(rufen({"bild", "x.dat"}).code, 2);
    EXPECT_EQ(rufen({"bild", "zeitverhalten", "x.dat", "x.png"}).code, 2);
    Aufruf hilfe = rufen({"--help"});
    EXPECT_EQ(hilfe.code, 0);
    EXPECT_NE(hilfe.aus.find("produktform|zeit|frequenz"), std::string::npos);

    // The call itself is well formed, so a file that cannot be read gives 1 and not 2. Standard
    // output must stay empty, and the message must be exactly one line that names the file.
    Aufruf fehlt = rufen({"zeit", (ordner_ / "TAKTOMAT99.DAT").string()});
    EXPECT_EQ(fehlt.code, 1);
    EXPECT_EQ(fehlt.aus, "");
    EXPECT_NE(fehlt.fehler.find("TAKTOMAT99.DAT"), std::string::npos);
    EXPECT_EQ(std::count(fehlt.fehler.begin(), fehlt.fehler.end(), '\n'), 1);

    // Here the file exists and can be read, but all seven numerator coefficients are zero. That
    // also counts as an unusable file.
    Aufruf null = rufen({"produktform", datei("NULL.DAT", {}, {1})});
    EXPECT_EQ(null.code, 1);
    EXPECT_NE(null.fehler.find("Zähler ist null"), std::string::npos);
}

TEST_F(Export, ProduktformEinesSystemsZweiterOrdnung) {
    // G(1/z) = (1 - 0.25 z^-2) / (1 - z^-1 + 0.5 z^-2): zeros +-0.5, poles 0.5 +- j0.5.
    std::string pfad = datei("T.DAT", {1, 0, -0.25L}, {1, -1, 0.5L});
    Aufruf a = rufen({"produktform", pfad});
    ASSERT_EQ(a.code, 0) << a.fehler;
    EXPECT_EQ(a.fehler, "");
    auto z = zeilen_von(a.aus);
    // Nz, Qz, two zeros, Nn, Qn, one pole row, the rows b, a, c, d and erfolg make 12 lines. The
    // complex pole pair takes a single row with multiplicity 1, although Nn is 2.
    ASSERT_EQ(z.size(), 12u);
    EXPECT_EQ(z[0], "Nz,2");
    EXPECT_EQ(z[1], "Qz,1.00000000000000000000e+00");
    EXPECT_EQ(z[4], "Nn,2");
    EXPECT_EQ(z[6].substr(0, 4), "pol,");
    EXPECT_EQ(z[6].substr(z[6].size() - 2), ",1");
    EXPECT_EQ(z[7].substr(0, 2), "b,");
    // Multiplying 1 - 0.25 z^-2 by z^2 gives z^2 - 0.25. Row c lists this by rising powers of z,
    // hence -0.25, 0, 1 and then zeros up to index 6.
    EXPECT_EQ(z[9], "c,-2.50000000000000000000e-01,0.00000000000000000000e+00,"
                    "1.00000000000000000000e+00,0.00000000000000000000e+00,"
                    "0.00000000000000000000e+00,0.00000000000000000000e+00,"
                    "0.00000000000000000000e+00");
    EXPECT_EQ(z.back(), "erfolg,1,1");
    // Two real zeros, one complex pole pair.
    EXPECT_EQ(z[2].substr(0, 11), "nullstelle,");
    EXPECT_EQ(z[3].substr(0, 11), "nullstelle,");
    EXPECT_EQ(rufen({"produktform", pfad}).aus, a.aus); // bit-identical on a second run
}

TEST_F(Export, ZeitUndFrequenztabellen) {
    std::string pfad = datei("T.DAT", {1}, {1, -0.5L}, " 1.00000000000000E-0001");
    auto zeit = zeilen_von(rufen({"zeit", pfad}).aus);
    ASSERT_EQ(zeit.size(), 122u);
    EXPECT_EQ(zeit[0], "k,g,h");
    EXPECT_EQ(zeit[2], "1,5.00000000000000000000e-01,1.50000000000000000000e+00");
    EXPECT_EQ(zeit[121].substr(0, 4), "120,");

    auto frequenz = zeilen_von(rufen({"frequenz", pfad}).aus);
    ASSERT_EQ(frequenz.size(), 402u);
    EXPECT_EQ(frequenz[0], "i,f_fs,betrag,db,phi,re,im");
    // At f = 0 itself G(1) = 1 / (1 - 0.5) = 2 with phase 0; the f_fs of the last row is 0.1.
    EXPECT_EQ(frequenz[1], "0,0.00000000000000000000e+00,2.00000000000000000000e+00,"
                           "6.02059991327962390440e+00,0.00000000000000000000e+00,"
                           "2.00000000000000000000e+00,0.00000000000000000000e+00");
    EXPECT_EQ(frequenz[401].substr(0, 24), "400,1.000000000000000000"); // i·fmax/n, nominal
}

// A pole on the unit circle gives inf for betrag and db and nan for the rest, a finite answer
// by right: no warning, exit 0. Beside a pole at z = 1, f_fs names where the row was computed.
TEST_F(Export, FrequenzAnPolenDesEinheitskreises) {
    const Aufruf minus_eins = rufen({"frequenz", datei("M.DAT", {1}, {1, 1})});
    EXPECT_EQ(minus_eins.code, 0);
    EXPECT_EQ(minus_eins.fehler, "");
    const auto m = zeilen_von(minus_eins.aus);
    ASSERT_EQ(m.size(), 402u);
    EXPECT_EQ(m[101], "100,5.00000000000000000000e-01,inf,inf,nan,nan,nan");
    EXPECT_EQ(m[301], "300,1.50000000000000000000e+00,inf,inf,nan,nan,nan");
    EXPECT_EQ(std::count(minus_eins.aus.begin(), minus_eins.aus.end(), 'n'), 2 * 3 * 2 + 2 * 2);

    const Aufruf eins = rufen({"frequenz", datei("E.DAT", {1}, {1, -1})});
    EXPECT_EQ(eins.code, 0);
    EXPECT_EQ(eins.fehler, "");
    const auto e = zeilen_von(eins.aus);
    EXPECT_EQ(e[1].substr(0, 29), "0,9.99999999999999999958e-04,");
    EXPECT_EQ(e[201].substr(0, 31), "200,1.00100000000000000002e+00,");
    EXPECT_EQ(e[401].substr(0, 31), "400,2.00100000000000000002e+00,");
}

// A six-fold pole at -0.5, which the search one root at a time gave up on, is found: every
// command answers without a message and with exit 0. (A file can no longer make the search
// fail: the reader's cut keeps every polynomial within ten decades, where it finds all roots.)
TEST_F(Export, SechsfacherPolWirdGefunden) {
    std::string pfad = datei("T.DAT", {1}, {1, 3, 3.75L, 2.5L, 0.9375L, 0.1875L, 0.015625L});
    Aufruf a = rufen({"produktform", pfad});
    EXPECT_EQ(a.code, 0);
    EXPECT_EQ(a.fehler, "");
    auto z = zeilen_von(a.aus);
    EXPECT_EQ(z[0], "Nz,6"); // G(z) = z^6 / (z + 0.5)^6
    EXPECT_EQ(z[3], "Nn,6");
    EXPECT_EQ(z[5], "pol,-5.00000000000000000000e-01,0.00000000000000000000e+00,6");
    EXPECT_EQ(z.back(), "erfolg,1,1");

    const std::string png = (ordner_ / "T.png").string();
    for (const std::vector<std::string>& aufruf : {std::vector<std::string>{"zeit", pfad},
                                                   {"frequenz", pfad},
                                                   {"bild", "uebersicht", pfad, png}}) {
        const Aufruf b = rufen(aufruf);
        EXPECT_EQ(b.code, 0) << aufruf[0];
        EXPECT_EQ(b.fehler, "") << aufruf[0];
    }
    EXPECT_TRUE(fs::exists(png));
}

} // namespace

namespace {

TEST_F(Export, UebersichtsbildInBeidenFarbschemen) {
    std::string pfad = datei("T.DAT", {1, 0, -0.25L}, {1, -1, 0.5L});
    for (bool dunkel : {false, true}) {
        std::string png = (ordner_ / (dunkel ? "dunkel.png" : "hell.png")).string();
        std::vector<std::string> argumente{"bild", "uebersicht", pfad, png};
        if (dunkel) argumente.push_back("--dunkel");
        Aufruf a = rufen(argumente);
        ASSERT_EQ(a.code, 0) << a.fehler;
        QImage bild(QString::fromStdString(png));
        // An image that could not be read has size 0 x 0, so this check also guards the pixel
        // probes below.
        ASSERT_EQ(bild.size(), QSize(1024, 740));
        const QRgb hintergrund = dunkel ? qRgb(0, 0, 0) : qRgb(255, 255, 255);
        const QRgb vordergrund = dunkel ? qRgb(255, 255, 255) : qRgb(0, 0, 0);
        EXPECT_EQ(bild.pixel(1020, 100), hintergrund); // right of the outer frame
        EXPECT_EQ(bild.pixel(142, 100), vordergrund);  // the outer frame's left edge
        EXPECT_EQ(bild.pixel(1015, 100), vordergrund); // and its right edge
    }
    // The file name lies in a folder where no file can be created, so drawing succeeds and only
    // the writing fails. That gives 1, not 2.
    EXPECT_EQ(rufen({"bild", "uebersicht", pfad, "/proc/x.png"}).code, 1);

    // The other views: the tables keep the coefficient column and the outer frame, the
    // 3D image uses the whole area (its base plane's front edge runs along y = 630).
    for (const char* ansicht : {"zeittabelle", "frequenztabelle", "3d", "3d-sichtbar"}) {
        std::string png = (ordner_ / (std::string(ansicht) + ".png")).string();
        Aufruf a = rufen({"bild", ansicht, pfad, png});
        ASSERT_EQ(a.code, 0) << ansicht << a.fehler;
        QImage bild(QString::fromStdString(png));
        ASSERT_EQ(bild.size(), QSize(1024, 740));
        // The names of both 3D views begin with '3', those of the tables do not.
        const bool tabelle = ansicht[0] != '3';
        // Comparing two bools tests both directions: a table must have a black frame pixel here,
        // and a 3D view must not.
        EXPECT_EQ(bild.pixel(142, 100) == qRgb(0, 0, 0), tabelle) << ansicht;
        EXPECT_EQ(bild.pixel(0, 100) == qRgb(0, 0, 0), tabelle) << ansicht; // column frame
    }
    // Light is the default and has no option of its own, so an unknown fifth word makes the call
    // wrong.
    EXPECT_EQ(rufen({"bild", "uebersicht", pfad, "x.png", "--hell"}).code, 2);
}

} // namespace

namespace {

class Stapel : public Export {
  protected:
    // Three data sets with different pictures: a resonance, a first-order low pass and a
    // six-fold pole, whose roots come from the search for all at once.
    std::vector<std::string> drei_dateien() {
        return {datei("TAKTOMAT01.DAT", {1, 0, -0.25L}, {1, -1, 0.5L}),
                datei("TAKTOMAT02.DAT", {1}, {1, -0.5L}, " 1.00000000000000E-0001"),
                datei("TAKTOMAT03.DAT", {1}, {1, 3, 3.75L, 2.5L, 0.9375L, 0.1875L, 0.015625L})};
    }
    fs::path ausgabe(const std::string& name) {
        fs::create_directories(ordner_ / name);
        return ordner_ / name;
    }
};

TEST_F(Stapel, JedeAusgabeGleichDemEinzellauf) {
    const auto dateien = drei_dateien();
    // The batch form names the format with --format, the single call by the extension.
    const struct {
        const char* name;
        std::vector<std::string> befehl, stapel_optionen, einzel_optionen;
        const char* endung;
        Bildformat format;
        double skala;
    } faelle[] = {
        {"png", {"bild", "uebersicht"}, {}, {}, ".png", Bildformat::png, 1},
        {"png dunkel",
         {"bild", "3d-sichtbar"},
         {"--dunkel"},
         {"--dunkel"},
         ".png",
         Bildformat::png,
         1},
        {"png skaliert",
         {"bild", "zeittabelle"},
         {"--skala", "2"},
         {"--skala", "2"},
         ".png",
         Bildformat::png,
         2},
        {"svg", {"bild", "uebersicht"}, {"--format", "svg"}, {}, ".svg", Bildformat::svg, 1},
        {"pdf",
         {"bild", "loesung"},
         {"--format", "pdf", "--dunkel"},
         {"--dunkel"},
         ".pdf",
         Bildformat::pdf,
         1},
        {"csv", {"produktform"}, {}, {}, ".csv", Bildformat::png, 1},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        const bool bild = fall.befehl[0] == "bild";
        const fs::path ordner = ausgabe("stapel");
        std::vector<std::string> stapel_befehl = fall.befehl;
        stapel_befehl.insert(stapel_befehl.end(), fall.stapel_optionen.begin(),
                             fall.stapel_optionen.end());
        stapel_befehl.push_back("--ausgabe");
        stapel_befehl.push_back(ordner.string());
        stapel_befehl.insert(stapel_befehl.end(), dateien.begin(), dateien.end());
        Aufruf stapel = rufen(stapel_befehl);
        ASSERT_EQ(stapel.code, 0) << stapel.fehler;
        EXPECT_EQ(stapel.fehler, "");

        // One worker draws all three on one canvas: what a file leaves behind on the
        // canvas must not show in the next picture.
        std::optional<Exportart> art = exportart_namens(fall.befehl[0], bild ? fall.befehl[1] : "",
                                                        !fall.einzel_optionen.empty() &&
                                                            fall.einzel_optionen[0] == "--dunkel");
        ASSERT_TRUE(art);
        art->format = fall.format;
        art->skala = fall.skala;
        Stapelauftrag ein_arbeiter{*art, ausgabe("ein_arbeiter"), dateien};
        std::ostringstream fehler;
        ASSERT_EQ(stapel_ausfuehren(ein_arbeiter, fehler, 1, false), 0);

        for (const std::string& d : dateien) {
            const std::string name = fs::path(d).stem().string() + fall.endung;
            std::string einzeln;
            if (bild) {
                std::vector<std::string> a{fall.befehl[0], fall.befehl[1], d,
                                           (ordner_ / name).string()};
                a.insert(a.end(), fall.einzel_optionen.begin(), fall.einzel_optionen.end());
                ASSERT_EQ(rufen(a).code, 0);
                einzeln = inhalt(ordner_ / name);
            } else {
                einzeln = rufen({fall.befehl[0], d}).aus;
            }
            ASSERT_FALSE(einzeln.empty()) << name;
            EXPECT_TRUE(inhalt(ordner / name) == einzeln) << name;
            EXPECT_TRUE(inhalt(ordner_ / "ein_arbeiter" / name) == einzeln) << name;
        }
        fs::remove_all(ordner);
        fs::remove_all(ordner_ / "ein_arbeiter");
    }
}

TEST_F(Stapel, FehlerhafteDateiUnterGutenWirdGemeldetUndDerRestGeschrieben) {
    auto dateien = drei_dateien();
    // The bad files stand second and last, so good files come both before and after a failure.
    dateien.insert(dateien.begin() + 1, (ordner_ / "FEHLT.DAT").string());
    dateien.push_back(datei("NULL.DAT", {}, {1}));
    const fs::path ordner = ausgabe("aus");
    std::vector<std::string> a{"zeit", "--ausgabe", ordner.string()};
    a.insert(a.end(), dateien.begin(), dateien.end());
    Aufruf r = rufen(a);
    // One unusable file is enough for 1, even though the other outputs are complete.
    EXPECT_EQ(r.code, 1);
    for (const char* gut : {"TAKTOMAT01.csv", "TAKTOMAT02.csv", "TAKTOMAT03.csv"})
        EXPECT_EQ(zeilen_von(inhalt(ordner / gut)).size(), 122u) << gut;
    // A failed input must leave no output file at all, not even an empty one.
    EXPECT_FALSE(fs::exists(ordner / "FEHLT.csv"));
    EXPECT_FALSE(fs::exists(ordner / "NULL.csv"));
    EXPECT_NE(r.fehler.find("FEHLT.DAT"), std::string::npos) << r.fehler;
    EXPECT_NE(r.fehler.find("Zähler ist null"), std::string::npos) << r.fehler;
    EXPECT_EQ(r.fehler.find('\r'), std::string::npos); // no progress line off a terminal
}

TEST_F(Stapel, UnbeschreibbarerAusgabeordnerUndFalscheAufrufe) {
    const auto dateien = drei_dateien();
    // A file where the folder should be; a folder where nothing can be created.
    std::ofstream(ordner_ / "datei") << "x";
    Aufruf kein_ordner = rufen({"zeit", "--ausgabe", (ordner_ / "datei").string(), dateien[0]});
    EXPECT_EQ(kein_ordner.code, 1);
    EXPECT_NE(kein_ordner.fehler.find("ist kein Ordner"), std::string::npos);
    // A missing folder is made with its parents; one that cannot be made is refused.
    const fs::path neu = ordner_ / "neu" / "bilder";
    Aufruf angelegt = rufen({"zeit", "--ausgabe", neu.string(), dateien[0], dateien[1]});
    EXPECT_EQ(angelegt.code, 0) << angelegt.fehler;
    EXPECT_EQ(zeilen_von(inhalt(neu / "TAKTOMAT02.csv")).size(), 122u);
    Aufruf unter_datei =
        rufen({"zeit", "--ausgabe", (ordner_ / "datei" / "unter").string(), dateien[0]});
    EXPECT_EQ(unter_datei.code, 1);
    EXPECT_NE(unter_datei.fehler.find("ist kein Ordner"), std::string::npos) << unter_datei.fehler;
    Aufruf proc = rufen({"bild", "uebersicht", "--ausgabe", "/proc", dateien[0], dateien[1]});
    EXPECT_EQ(proc.code, 1);
    EXPECT_EQ(std::count(proc.fehler.begin(), proc.fehler.end(), '\n'), 2) << proc.fehler;
    EXPECT_NE(proc.fehler.find("/proc/TAKTOMAT02.png kann nicht geschrieben werden"),
              std::string::npos)
        << proc.fehler;

    const std::string ordner = ausgabe("aus").string();
    fs::create_directories(ordner_ / "b");
    fs::copy_file(dateien[0], ordner_ / "b" / "TAKTOMAT01.DAT");
    Aufruf doppelt = rufen(
        {"zeit", "--ausgabe", ordner, dateien[0], (ordner_ / "b" / "TAKTOMAT01.DAT").string()});
    EXPECT_EQ(doppelt.code, 2);
    EXPECT_TRUE(fs::is_empty(ordner));
    for (std::vector<std::string> falsch :
         {std::vector<std::string>{"zeit", "--ausgabe", ordner},
          {"zeit", "--ausgabe", ordner, "--dunkel", dateien[0]},
          {"bild", "--ausgabe", ordner, dateien[0]},
          {"zeit", "--ausgabe", ordner, dateien[0], "--ausgabe", ordner}})
        EXPECT_EQ(rufen(falsch).code, 2) << falsch.size();
    Aufruf version = rufen({"--version"});
    EXPECT_EQ(version.code, 0);
    EXPECT_EQ(version.aus.rfind("taktomat-export ", 0), 0u);
}

} // namespace
