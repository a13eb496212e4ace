// What taktomat-export says about its outputs: a file shorter than its 18 lines, values that
// are not finite, and an output that is one of the inputs.

#include "aufruf_hilfen.h"
#include "ausgabepruefung.h"
#include "export_befehle.h"
#include "hauptprogramm.h"

#include "model/zahltext.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>
#include <unistd.h>

using namespace taktomat;
namespace fs = std::filesystem;

namespace {

using test::Ergebnis;
using test::inhalt;
using test::rufen;

std::size_t zeilen(const std::string& text) {
    return static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
}

class Ausgabepruefung : public ::testing::Test {
  protected:
    void SetUp() override {
        ordner_ = fs::temp_directory_path() /
                  ("taktomat-pruefung-" + std::to_string(::getpid()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(ordner_);
    }
    void TearDown() override { fs::remove_all(ordner_); }

    // A data set file; `ersetzt` puts raw texts into lines (1-based), `zeilen` cuts it to
    // its first lines.
    std::string datei(const std::string& name, const Koeffizienten& b, const Koeffizienten& a,
                      std::vector<std::pair<int, std::string>> ersetzt = {}, int zeilen = 18) {
        std::vector<std::string> z{"TEST"};
        for (int i = 0; i <= 6; ++i) z.push_back(text_datei(b[i]));
        for (int i = 0; i <= 6; ++i) z.push_back(text_datei(a[i]));
        z.insert(z.end(), {"LIN", "60", " 2.00000000000000E+0000"});
        for (auto& [nr, text] : ersetzt) z[static_cast<std::size_t>(nr - 1)] = text;
        std::ofstream f(ordner_ / name, std::ios::binary);
        for (int i = 0; i < zeilen; ++i) f << z[static_cast<std::size_t>(i)] << "\r\n";
        return (ordner_ / name).string();
    }
    fs::path ordner_;
};

TEST_F(Ausgabepruefung, KurzeDateiLaedtMitWarnung) {
    const struct {
        int zeilen;
        std::string warnung;
    } faelle[] = {
        {2, "enthält nur 2 der 18 Zeilen eines Datensatzes; b1 bis b6, a0 bis a6, Zahl der "
            "Abtastperioden und fmax/fs behalten den Wert nach dem Programmstart, der Betrag "
            "wird in dB dargestellt.\n"},
        {15, "enthält nur 15 der 18 Zeilen eines Datensatzes; Zahl der Abtastperioden und "
             "fmax/fs behalten den Wert nach dem Programmstart, der Betrag wird in dB "
             "dargestellt.\n"},
        {17, "enthält nur 17 der 18 Zeilen eines Datensatzes; fmax/fs behält den Wert nach dem "
             "Programmstart.\n"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.zeilen);
        const std::string pfad = datei("KURZ.DAT", {0.5L}, {1, -0.5L}, {}, f.zeilen);
        const Ergebnis e = rufen({"zeit", pfad});
        EXPECT_EQ(e.code, 0);
        EXPECT_EQ(e.fehler, "taktomat-export: Warnung: " + pfad + " " + f.warnung);
        EXPECT_EQ(zeilen(e.aus), 122u);
    }
    // In a batch the warning names the file too, and the output is written.
    const std::string kurz = datei("KURZ.DAT", {0.5L}, {1, -0.5L}, {}, 15);
    fs::create_directories(ordner_ / "aus");
    const Ergebnis e = rufen({"frequenz", "--ausgabe", (ordner_ / "aus").string(), kurz});
    EXPECT_EQ(e.code, 0);
    EXPECT_NE(e.fehler.find("Warnung: " + kurz + " enthält nur 15"), std::string::npos);
    EXPECT_EQ(zeilen(inhalt(ordner_ / "aus" / "KURZ.csv")), 402u);
}

// Every output that holds a value that is not finite says where on standard error and ends
// with 1; the output is still written. A magnitude that overflowed only on the way is finite.
TEST_F(Ausgabepruefung, NichtEndlicheWerteWerdenGemeldet) {
    const std::string riesig = " 1.00000000000000E+4000";
    // g(k) = 1E+4785 (1E+9)^k leaves the range at k = 17 (a0 = 1 stays data next to a1: the
    // reader cuts only what lies 10 decades below the largest coefficient).
    const std::string waechst = datei("WAECHST.DAT", {1E4785L}, {1, -1E9L});
    // |G| about 2E+4000: representable, but its square is not.
    const std::string gross = datei("GROSS.DAT", {1}, {1, -0.5L}, {{2, riesig}});
    // G about 1: the products of numerator and denominator are not representable.
    const std::string beide = datei("BEIDE.DAT", {1}, {1, -0.5L}, {{2, riesig}, {9, riesig}});
    // |G| about 2E+4932 is beyond the range; at f = 0 G is real, with no imaginary part.
    const std::string zu_gross =
        datei("ZUGROSS.DAT", {1}, {1E-2L, -0.5E-2L}, {{2, " 1.00000000000000E+4932"}});
    const std::string png = (ordner_ / "bild.png").string();
    const struct {
        std::vector<std::string> aufruf;
        int code;
        std::string meldung;
    } faelle[] = {
        {{"zeit", waechst},
         1,
         "Nicht endliche Werte (inf oder nan) in g ab k = 17, h ab k = 17.\n"},
        {{"frequenz", waechst}, 0, ""},
        {{"frequenz", gross}, 0, ""},
        {{"frequenz", beide}, 0, ""},
        {{"zeit", gross}, 0, ""},
        {{"frequenz", zu_gross},
         1,
         "Nicht endliche Werte (inf oder nan) in betrag ab dem Frequenzpunkt i = 0 (f/fs = 0), db "
         "ab dem Frequenzpunkt i = 0 (f/fs = 0), re ab dem Frequenzpunkt i = 0 (f/fs = 0), im ab "
         "dem Frequenzpunkt i = 1 (f/fs = 0.005).\n"},
        {{"bild", "uebersicht", waechst, png}, 1, "in g ab k = 17, h ab k = 17.\n"},
        {{"bild", "zeittabelle", waechst, png}, 1, "in g ab k = 17, h ab k = 17.\n"},
        {{"bild", "frequenztabelle", zu_gross, png}, 1, "in betrag ab dem Frequenzpunkt i = 0"},
        {{"bild", "frequenztabelle", waechst, png}, 0, ""},
        {{"bild", "uebersicht", gross, png}, 0, ""},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.aufruf[0] + " " + f.aufruf[1] + " " + f.meldung);
        fs::remove(png);
        const Ergebnis e = rufen(f.aufruf);
        EXPECT_EQ(e.code, f.code) << e.fehler;
        if (f.meldung.empty()) {
            EXPECT_EQ(e.fehler, "");
            EXPECT_EQ(e.aus.find("inf"), std::string::npos);
            EXPECT_EQ(e.aus.find("nan"), std::string::npos);
        } else {
            EXPECT_EQ(e.fehler.rfind("taktomat-export: Nicht endliche Werte", 0), 0u) << e.fehler;
            EXPECT_NE(e.fehler.find(f.meldung), std::string::npos) << e.fehler;
        }
        if (f.aufruf[0] == "bild")
            EXPECT_TRUE(fs::exists(png));
        else
            EXPECT_EQ(zeilen(e.aus), f.aufruf[0] == "zeit" ? 122u : 402u);
    }
    // In a batch the message names the file; the other files are unaffected.
    const fs::path aus = ordner_ / "aus";
    fs::create_directories(aus);
    const Ergebnis e = rufen({"zeit", "--ausgabe", aus.string(), waechst, gross});
    EXPECT_EQ(e.code, 1);
    EXPECT_EQ(e.fehler, "taktomat-export: " + waechst +
                            ": Nicht endliche Werte (inf oder nan) in g ab k = 17, h ab k = 17.\n");
    EXPECT_EQ(zeilen(inhalt(aus / "WAECHST.csv")), 122u);
    EXPECT_EQ(zeilen(inhalt(aus / "GROSS.csv")), 122u);
}

TEST_F(Ausgabepruefung, AusgabeDieEineEingabeIstWirdAbgelehnt) {
    const std::string pfad = datei("X.DAT", {1}, {1, -0.5L});
    const std::string vorher = inhalt(pfad);
    fs::create_hard_link(pfad, ordner_ / "Y.DAT");
    fs::create_symlink(pfad, ordner_ / "Z.png");
    for (const std::string& ausgabe :
         {pfad, (ordner_ / "Y.DAT").string(), (ordner_ / "Z.png").string(),
          (ordner_ / "." / "X.DAT").string()}) {
        SCOPED_TRACE(ausgabe);
        const Ergebnis e = rufen({"bild", "uebersicht", pfad, ausgabe});
        EXPECT_EQ(e.code, 2);
        EXPECT_NE(e.fehler.find("taktomat-export: Die Ausgabe " + ausgabe), std::string::npos)
            << e.fehler;
        EXPECT_NE(e.fehler.find("nichts wurde geschrieben"), std::string::npos);
        EXPECT_EQ(inhalt(pfad), vorher);
    }
    EXPECT_TRUE(fs::is_symlink(ordner_ / "Z.png"));

    // Standard output redirected onto an input, appending to it: found among the arguments.
    const int fd = ::open(pfad.c_str(), O_WRONLY | O_APPEND);
    ASSERT_GE(fd, 0);
    EXPECT_EQ(ausgabe_als_argument({"zeit", (ordner_ / "Y.DAT").string()}, fd),
              (ordner_ / "Y.DAT").string());
    EXPECT_EQ(ausgabe_als_argument({"zeit", (ordner_ / "fehlt.DAT").string()}, fd), std::nullopt);
    ::close(fd);
    const int anderes = ::open((ordner_ / "A.csv").c_str(), O_WRONLY | O_CREAT, 0600);
    EXPECT_EQ(ausgabe_als_argument({"zeit", pfad}, anderes), std::nullopt);
    ::close(anderes);
    fs::remove(ordner_ / "A.csv");

    // Batch: an input that lies in the output folder under the name of an output, its own
    // or another input's, is refused before any output is written.
    const fs::path aus = ordner_ / "aus";
    fs::create_directories(aus);
    fs::copy_file(pfad, aus / "X.csv");
    fs::copy_file(pfad, aus / "W.png");
    const struct {
        std::vector<std::string> aufruf;
        std::string eingabe;
    } faelle[] = {
        {{"zeit", "--ausgabe", aus.string(), (ordner_ / "Y.DAT").string(), pfad},
         ""}, // Y and X give Y.csv and X.csv: X.csv in the folder is not X.DAT
        {{"zeit", "--ausgabe", aus.string(), pfad, (aus / "X.csv").string()},
         (aus / "X.csv").string()},
        {{"bild", "uebersicht", "--ausgabe", aus.string(), pfad, (aus / "W.png").string()},
         (aus / "W.png").string()},
    };
    const std::string w_vorher = inhalt(aus / "W.png");
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.eingabe);
        const Ergebnis e = rufen(f.aufruf);
        if (f.eingabe.empty()) {
            EXPECT_EQ(e.code, 0) << e.fehler;
            fs::remove(aus / "Y.csv");
            fs::copy_file(pfad, aus / "X.csv", fs::copy_options::overwrite_existing);
            continue;
        }
        EXPECT_EQ(e.code, 2);
        EXPECT_NE(e.fehler.find("ist eine der Eingaben"), std::string::npos) << e.fehler;
        EXPECT_EQ(inhalt(aus / "X.csv"), vorher);
        EXPECT_EQ(inhalt(aus / "W.png"), w_vorher);
        EXPECT_EQ(std::distance(fs::directory_iterator(aus), fs::directory_iterator{}), 2);
    }
}

// Standard output is written whole or said to have failed: a pipe its parent left
// non-blocking takes the text as the reader empties it (a shell or an editor that runs the
// tool may hand on such a pipe), and a full device is reported with its reason.
TEST(Standardausgabe, WirdGanzGeschriebenOderGemeldet) {
    const std::string text(300000, 'x');
    int rohr[2];
    ASSERT_EQ(::pipe(rohr), 0);
    ASSERT_EQ(::fcntl(rohr[1], F_SETFL, ::fcntl(rohr[1], F_GETFL) | O_NONBLOCK), 0);
    std::string gelesen;
    std::thread leser([&] {
        char puffer[4096];
        ::usleep(100000);
        for (ssize_t n; (n = ::read(rohr[0], puffer, sizeof puffer)) > 0;)
            gelesen.append(puffer, static_cast<std::size_t>(n));
    });
    EXPECT_EQ(ausgabe_schreiben(rohr[1], text), "");
    ::close(rohr[1]);
    leser.join();
    ::close(rohr[0]);
    EXPECT_EQ(gelesen.size(), text.size());

    const int voll = ::open("/dev/full", O_WRONLY);
    if (voll >= 0) {
        EXPECT_EQ(ausgabe_schreiben(voll, text),
                  "taktomat-export: Die Standardausgabe kann nicht geschrieben werden: Der "
                  "Datenträger ist voll.\n");
        ::close(voll);
    }
}

} // namespace
