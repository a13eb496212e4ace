// The numbered files in a temporary working folder: free numbers, the list of stored data
// sets, deleting, and the BMP file that is written in one step and never replaces another.

#include "storage/atomar.h"
#include "storage/bitmapdatei.h"
#include "storage/dateinummern.h"
#include "storage/datensatzdatei.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

using namespace taktomat;
namespace fs = std::filesystem;

namespace {

// Exercises the numbered TAKTOMATnn files against a real directory. The fixture gives each of its
// tests a fresh folder and makes it the working directory, so tests and storage functions meet on
// the same bare relative names. A test plants files, folders and symbolic links, calls the storage
// functions, then compares return values, file bytes and the folder's listing. The working
// directory belongs to the whole process, so these tests can't run in parallel threads. The
// name-parsing cases and the /proc case need no folder and run without the fixture.
class Arbeitsordner : public testing::Test {
  protected:
    void SetUp() override {
        // Read before the change below, or TearDown would have nowhere to go back to.
        alt_ = fs::current_path();
        // Process id and test name keep test processes that run at the same time out of each
        // other's folders.
        ordner_ = fs::temp_directory_path() /
                  ("taktomat-nummern-" + std::to_string(::getpid()) + "-" +
                   testing::UnitTest::GetInstance()->current_test_info()->name());
        // An aborted run whose process id comes round again may have left files that would count
        // as taken numbers.
        fs::remove_all(ordner_);
        fs::create_directories(ordner_);
        fs::current_path(ordner_);
    }
    void TearDown() override {
        // Leave the folder before removing it: otherwise the process would stand in a deleted
        // directory and the next SetUp could not read its path.
        fs::current_path(alt_);
        fs::remove_all(ordner_);
    }
    static void anlegen(const std::string& name, const std::string& inhalt = "x\r\n") {
        // Binary mode keeps line ends as given. The temporary stream closes at the end of the
        // statement, so the bytes are in the file before the next call looks at it.
        std::ofstream(name, std::ios::binary) << inhalt;
    }
    static std::string lesen(const std::string& name) {
        // A missing file reads as an empty string, so only a comparison with non-empty text also
        // proves that the file exists.
        std::ifstream f(name, std::ios::binary);
        return {std::istreambuf_iterator<char>(f), {}};
    }
    // Names in the folder other than the given ones: no temporary file stays behind.
    static std::vector<std::string> inhalt() {
        std::vector<std::string> namen;
        // The iterator also yields names that begin with a dot, which is how a leftover temporary
        // file shows up. Its order is unspecified, hence the sort.
        for (const auto& e : fs::directory_iterator(".")) namen.push_back(e.path().filename());
        std::sort(namen.begin(), namen.end());
        return namen;
    }
    fs::path alt_, ordner_;
};

// The one rule for the number a file's name gives its data set, which the window's Öffnen and
// the tool's commands share: a data set that went over a FAT stick or Windows and came back in
// lower case keeps its number.
struct Namensfall {
    // Becomes the test's name suffix: letters, digits and underscores only, and unique within the
    // list.
    const char* name;
    const char* pfad;
    int nr; // -1: no number
};

class Datensatznummer : public testing::TestWithParam<Namensfall> {};

TEST_P(Datensatznummer, AusDemDateinamen) {
    const Namensfall& f = GetParam();
    const std::optional<int> nr = datensatz_nummer(f.pfad);
    // The streamed *nr is evaluated only when the expectation fails, which is just when nr holds a
    // value.
    if (f.nr < 0)
        EXPECT_EQ(nr, std::nullopt) << *nr;
    else
        EXPECT_EQ(nr, f.nr);
}

// A number needs exactly two digits, and only the last path component counts:
// /x/TAKTOMAT07.DAT/b.dat has none, although its folder's name would give 7.
INSTANTIATE_TEST_SUITE_P(
    Namen, Datensatznummer,
    testing::Values(
        Namensfall{"gross", "TAKTOMAT05.DAT", 5}, Namensfall{"klein", "taktomat05.dat", 5},
        Namensfall{"gemischt", "Taktomat42.Dat", 42}, Namensfall{"null", "TAKTOMAT00.DAT", 0},
        Namensfall{"neunundneunzig", "TAKTOMAT99.DAT", 99},
        Namensfall{"im_ordner", "/tmp/taktomat.d/TAKTOMAT07.DAT", 7},
        Namensfall{"ordner_zaehlt_nicht", "/x/TAKTOMAT07.DAT/b.dat", -1},
        Namensfall{"eine_ziffer", "TAKTOMAT5.DAT", -1},
        Namensfall{"drei_ziffern", "TAKTOMAT123.DAT", -1},
        Namensfall{"keine_ziffer", "TAKTOMATx5.DAT", -1},
        Namensfall{"andere_endung", "TAKTOMAT05.BMP", -1},
        Namensfall{"ohne_endung", "TAKTOMAT05", -1}, Namensfall{"anderer_name", "resonanz.dat", -1},
        Namensfall{"angehaengt", "TAKTOMAT05.DAT~", -1}, Namensfall{"leer", "", -1}),
    [](const testing::TestParamInfo<Namensfall>& i) { return std::string(i.param.name); });

TEST_F(Arbeitsordner, FreieNummerIstDieKleinsteAufKeineWeiseBelegte) {
    EXPECT_EQ(freie_nummer(datensatz_dateiname), 1);
    anlegen("TAKTOMAT01.DAT");
    anlegen("TAKTOMAT02.DAT");
    anlegen("TAKTOMAT04.DAT");
    anlegen("TAKTOMAT03.BMP"); // a picture does not take a data set number
    // 01, 02 and 04 are taken, so the gap at 3 wins over the end of the row.
    EXPECT_EQ(freie_nummer(datensatz_dateiname), 3);
    EXPECT_EQ(freie_nummer(bitmap_dateiname), 1);

    // Names that exist but can't be opened for reading are taken, not free: a folder and a
    // link that leads nowhere.
    fs::create_directory("TAKTOMAT03.DAT");
    fs::create_symlink("nirgendwo", "TAKTOMAT05.DAT");
    // The folder at 03 and the link at 05 close the row 01 to 05.
    EXPECT_EQ(freie_nummer(datensatz_dateiname), 6);

    // The check matters: writing to the dangling link 05 would create its target "nirgendwo" as an
    // additional file.
    for (int nr = 1; nr <= 99; ++nr)
        if (!name_belegt(datensatz_dateiname(nr))) anlegen(datensatz_dateiname(nr));
    EXPECT_EQ(freie_nummer(datensatz_dateiname), std::nullopt);
    anlegen("TAKTOMAT00.DAT"); // 00 is never offered for saving
    EXPECT_EQ(freie_nummer(datensatz_dateiname), std::nullopt);
}

TEST_F(Arbeitsordner, ListeHaeltLesbareDateienGeordnetMitGanzerErsterZeile) {
    // 48 characters, to show that the list doesn't shorten the line to the 29 that loading keeps.
    const std::string lang = "EIN KENNTEXT MIT MEHR ALS NEUNUNDZWANZIG ZEICHEN";
    anlegen("TAKTOMAT07.DAT", lang + "\r\nrest\r\n");
    anlegen("TAKTOMAT00.DAT", "LETZTER VERWENDETER DATENSATZ\r\n");
    anlegen("TAKTOMAT02.DAT", "nur LF\nzweite\n");
    anlegen("TAKTOMAT03.DAT", "");
    anlegen("TAKTOMAT05.DAT", "\xC4nderung"); // Windows-1252, no line end
    fs::create_directory("TAKTOMAT04.DAT");
    fs::create_symlink("nirgendwo", "TAKTOMAT06.DAT");
    // A link to a readable file, planted to show another file's first line: not listed.
    fs::create_symlink("TAKTOMAT07.DAT", "TAKTOMAT10.DAT");
    anlegen("TAKTOMAT11.DAT", "\xEF\xBB\xBFMIT BOM\r\n"); // listed as it loads
    anlegen("TAKTOMAT08.BMP");

    auto liste = datensaetze_auflisten(0);
    std::vector<std::pair<int, std::string>> gefunden;
    for (const auto& e : liste) gefunden.emplace_back(e.nr, e.erste_zeile);
    // Left out are the folder 04, the links 06 and 10, and the picture 08. The empty file 03
    // stays, with an empty line.
    const std::vector<std::pair<int, std::string>> erwartet{{0, "LETZTER VERWENDETER DATENSATZ"},
                                                            {2, "nur LF"},
                                                            {3, ""},
                                                            {5, "\xC4nderung"},
                                                            {7, lang},
                                                            {11, "MIT BOM"}};
    EXPECT_EQ(gefunden, erwartet);
    EXPECT_EQ(datensaetze_auflisten(1).front().nr, 2); // the deleting list starts at 01

    EXPECT_TRUE(datei_lesbar("TAKTOMAT03.DAT"));
    EXPECT_FALSE(datei_lesbar("TAKTOMAT04.DAT"));
    EXPECT_FALSE(datei_lesbar("TAKTOMAT09.DAT"));
    EXPECT_FALSE(datei_lesbar("TAKTOMAT10.DAT"));
}

TEST_F(Arbeitsordner, NeuerDatensatzUebergehtInzwischenBelegteNummern) {
    Zustand z;
    datensatz_ruecksetzen(z);
    anlegen("TAKTOMAT03.DAT", "fremd");
    fs::create_symlink("nirgendwo", "TAKTOMAT04.DAT");
    // The search starts at 3, passes the file there and the dangling link at 04, and returns 5,
    // the number really written.
    EXPECT_EQ(datensatz_neu_schreiben(z, 3), 5);
    EXPECT_EQ(lesen("TAKTOMAT05.DAT"), datensatz_text(z));
    EXPECT_EQ(lesen("TAKTOMAT03.DAT"), "fremd");
    EXPECT_TRUE(fs::is_symlink("TAKTOMAT04.DAT"));
    for (int nr = 6; nr <= 99; ++nr) anlegen(datensatz_dateiname(nr));
    EXPECT_EQ(datensatz_neu_schreiben(z, 6), std::nullopt);
    EXPECT_EQ(inhalt().size(), 97u); // 03 .. 99, no temporary file
}

TEST_F(Arbeitsordner, UndurchsuchbarerOrdnerWirdAlsUrsacheGenannt) {
    anlegen("TAKTOMAT01.DAT");
    // Read without execute permission: the folder's names can be listed, but none of them can be
    // looked up.
    fs::permissions(".", fs::perms::owner_read | fs::perms::owner_write);
    // Root searches any folder: the check runs as an ordinary user in a child process.
    EXPECT_EXIT(
        {
            if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) std::_Exit(2);
            try {
                freie_nummer(datensatz_dateiname);
            } catch (const Ordnerfehler& e) {
                const std::string erwartet = "Im Ordner " + ordner_.string() +
                                             " kann nicht nach freien Nummern gesucht werden: "
                                             "Zugriff verweigert.";
                // The child reports only through its exit code: 0 for the expected message, 2 if
                // it could not give up root, 3 for another message, 4 if nothing was thrown.
                std::_Exit(e.what() == erwartet ? 0 : 3);
            }
            std::_Exit(4);
        },
        testing::ExitedWithCode(0), "");
    // Without search permission an ordinary user's TearDown could not remove the folder's
    // contents.
    fs::permissions(".", fs::perms::owner_all);
}

TEST_F(Arbeitsordner, AlteTemporaereDateienGehenBeimStart) {
    // The pattern is a dot, the numbered .DAT or .BMP name, another dot and six characters.
    const std::vector<std::string> alt{".TAKTOMAT01.DAT.a1B2c3", ".TAKTOMAT00.DAT.XXXXXX",
                                       ".TAKTOMAT07.BMP.zzzzzz"};
    // Each name misses one condition. The last two fit the pattern and are made old below, so only
    // being a link or a folder keeps them.
    const std::vector<std::string> bleibt{".TAKTOMAT02.DAT.neu123", // younger than ten minutes
                                          ".TAKTOMAT03.DAT.ab",     // not our pattern
                                          ".TAKTOMAT04.TXT.abcdef", "TAKTOMAT05.DAT",
                                          ".TAKTOMAT06.DAT.link01", ".TAKTOMAT08.DAT.ordner"};
    for (const auto& n : alt) anlegen(n);
    for (const auto& n : bleibt) anlegen(n);
    // The loop made a plain file here, and a link can't be created over an existing name.
    fs::remove(".TAKTOMAT06.DAT.link01");
    fs::create_symlink("TAKTOMAT05.DAT", ".TAKTOMAT06.DAT.link01");
    fs::remove(".TAKTOMAT08.DAT.ordner");
    fs::create_directory(".TAKTOMAT08.DAT.ordner");
    const auto vor_elf_minuten = fs::file_time_type::clock::now() - std::chrono::minutes(11);
    for (const auto& n : alt) fs::last_write_time(n, vor_elf_minuten);
    fs::last_write_time(".TAKTOMAT03.DAT.ab", vor_elf_minuten);
    fs::last_write_time(".TAKTOMAT04.TXT.abcdef", vor_elf_minuten);
    fs::last_write_time("TAKTOMAT05.DAT", vor_elf_minuten);
    fs::last_write_time(".TAKTOMAT08.DAT.ordner", vor_elf_minuten);
    // last_write_time would follow the link and change its target. This sets the link's own
    // modification time an hour back and leaves its access time alone.
    const timespec alt_zeit[2] = {{0, UTIME_OMIT}, {std::time(nullptr) - 3600, 0}};
    ::utimensat(AT_FDCWD, ".TAKTOMAT06.DAT.link01", alt_zeit, AT_SYMLINK_NOFOLLOW);

    EXPECT_EQ(zwischendateien_entfernen("."), 3);
    std::vector<std::string> erwartet = bleibt;
    // inhalt() returns sorted names, and the list above isn't in that order.
    std::sort(erwartet.begin(), erwartet.end());
    EXPECT_EQ(inhalt(), erwartet);
}

TEST_F(Arbeitsordner, LoeschenMeldetFehlschlag) {
    anlegen("TAKTOMAT01.DAT");
    EXPECT_TRUE(datei_loeschen("TAKTOMAT01.DAT"));
    EXPECT_FALSE(fs::exists("TAKTOMAT01.DAT"));
    EXPECT_FALSE(datei_loeschen("TAKTOMAT01.DAT"));
    // Even an empty folder is refused, though a plain fs::remove would delete it.
    fs::create_directory("TAKTOMAT02.DAT");
    EXPECT_FALSE(datei_loeschen("TAKTOMAT02.DAT"));
}

TEST_F(Arbeitsordner, BitmapIst24BitBmpInEinemSchrittOhneErsetzen) {
    QImage bild(1024, 768, QImage::Format_RGB32);
    bild.fill(qRgb(10, 20, 30));
    // One red corner pixel on another ground shows after reading back whether rows were flipped or
    // red and blue swapped.
    bild.setPixel(0, 0, qRgb(255, 0, 0));
    bitmap_schreiben(bild, "TAKTOMAT01.BMP");
    const std::string bytes = lesen("TAKTOMAT01.BMP");
    // ASSERT, so that a short file ends the test before bytes[28] is read.
    ASSERT_EQ(bytes.size(), 2359350u); // 54 header bytes + 1024 * 768 * 3
    EXPECT_EQ(bytes.substr(0, 2), "BM");
    EXPECT_EQ(static_cast<unsigned char>(bytes[28]), 24); // bits per pixel
    const QImage zurueck(QString::fromLatin1("TAKTOMAT01.BMP"));
    EXPECT_EQ(zurueck.size(), QSize(1024, 768));
    EXPECT_EQ(zurueck.pixel(0, 0), qRgb(255, 0, 0));
    EXPECT_EQ(zurueck.pixel(500, 700), qRgb(10, 20, 30));

    // An existing file stays as it is, whatever it is.
    anlegen("TAKTOMAT02.BMP", "alt");
    try {
        bitmap_schreiben(bild, "TAKTOMAT02.BMP");
        ADD_FAILURE() << "an existing file was replaced";
    } catch (const Dateifehler& e) {
        EXPECT_NE(std::string(e.what()).find("TAKTOMAT02.BMP"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("existiert bereits"), std::string::npos) << e.what();
    }
    EXPECT_EQ(lesen("TAKTOMAT02.BMP"), "alt");
    // The refused write must leave no temporary file either.
    EXPECT_EQ(inhalt(), (std::vector<std::string>{"TAKTOMAT01.BMP", "TAKTOMAT02.BMP"}));
}

TEST(AtomarSchreiben, UnbeschreibbarerOrdnerHinterlaesstNichts) {
    // /proc takes no new files, not even from root.
    EXPECT_NE(atomar_schreiben("/proc/TAKTOMAT01.DAT", "x", false), 0);
    EXPECT_FALSE(fs::exists("/proc/TAKTOMAT01.DAT"));
    QImage bild(4, 4, QImage::Format_RGB32);
    bild.fill(0);
    try {
        // The same failure arrives here as an exception naming the path. The expected text stops
        // at the colon, so the system's reason is left open.
        bitmap_schreiben(bild, "/proc/TAKTOMAT01.BMP");
        ADD_FAILURE() << "no error";
    } catch (const Dateifehler& e) {
        EXPECT_NE(
            std::string(e.what()).find("/proc/TAKTOMAT01.BMP kann nicht geschrieben werden: "),
            std::string::npos)
            << e.what();
    }
}

} // namespace
