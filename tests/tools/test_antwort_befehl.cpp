/*
 * These tests run the antwort command in-process through rufen and check its exit code, its CSV
 * text and its messages. Each test first writes its filter into the fixture's temporary folder
 * with datei and then passes the returned path as an argument, so the folder must exist before the
 * call and the tests leave nothing behind. One test checks known values, one compares a batch run
 * with single runs, and a parameterised one goes through calls that must be refused.
 */
#include "aufruf_hilfen.h"

#include "model/zahltext.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

using namespace taktomat;
namespace fs = std::filesystem;

namespace {

using test::inhalt;
using test::rufen;
using test::zeilen_von;

class AntwortBefehl : public test::Dateiordner {
  protected:
    // The name becomes part of the folder, taktomat-antwort- plus the process number, so parallel
    // processes do not write into each other's files.
    AntwortBefehl() : Dateiordner("antwort") {}
};

// 1/(1 − 0.5z^-1) driven by its own pole, 2·0.5^k: resonance, y(k) = 2(k + 1)·0.5^k, every
// value exact in binary, so the row is known to the last digit.
TEST_F(AntwortBefehl, KopfUndZeileWieZeitSieSchreibt) {
    const std::string f = datei("T.DAT", {1}, {1, -0.5L});
    const auto r =
        rufen({"antwort", f, "--eingang", "exponential", "--basis", "0.5", "--amplitude", "2"});
    ASSERT_EQ(r.code, 0) << r.fehler;
    EXPECT_EQ(r.fehler, "");
    const auto z = zeilen_von(r.aus);
    // One header line plus the rows k = 0 to 120, so row k stands at z[k + 1].
    ASSERT_EQ(z.size(), 122u);
    EXPECT_EQ(z[0], "k,x,y");
    EXPECT_EQ(z[4], "3,2.50000000000000000000e-01,1.00000000000000000000e+00");
    // Searching backwards from position 0 can only match at the start, which makes this a prefix
    // test.
    EXPECT_EQ(z[121].rfind("120,", 0), 0u);

    // The unit impulse gives the g column of zeit, digit for digit.
    const auto impuls = zeilen_von(rufen({"antwort", f, "--eingang", "impuls"}).aus);
    const auto zeit = zeilen_von(rufen({"zeit", f}).aus);
    for (int k = 0; k <= 120; ++k) {
        const std::string& zz = zeit[k + 1];
        // Cutting at the last comma drops the final column of zeit and leaves "k,g".
        const std::string g = zz.substr(0, zz.rfind(','));
        const std::string& iz = impuls[k + 1];
        // The x column is cut out of "k,x,y": the part before the first comma is joined to the
        // part from the last comma on, so "3,0,0.125" becomes "3,0.125". The numbers are compared
        // as text, so a different last digit fails too.
        EXPECT_EQ(iz.substr(0, iz.find(',')) + iz.substr(iz.rfind(',')), g) << k;
    }
}

TEST_F(AntwortBefehl, StapelGleichDemEinzellaufUndNichtEndlicheWerte) {
    // The first filter has poles of radius 0.9 (the root of 0.81) and decays; the second has its
    // pole at 2 and doubles with each step.
    const std::vector<std::string> dateien = {datei("A.DAT", {1, 0.5L}, {1, -1.2L, 0.81L}),
                                              datei("B.DAT", {1}, {1, -2})};
    // The amplitude lies far beyond the range of double but within that of long double, so x
    // itself stays finite and only y overflows. The cosine sums up to a factor of about 1.35 =
    // 2^0.43 on the doubling, so k = 109 reaches 2^106.43 and still fits, while k = 110 reaches
    // 2^107.43.
    const std::vector<std::string> eingang = {"--eingang",      "kosinus", "--frequenz",  "0.1",
                                              "--verzoegerung", "3",       "--amplitude", "1e4900"};
    // The test does not create the folder "aus" itself; the command has to.
    std::vector<std::string> stapel = {"antwort", "--ausgabe", (ordner_ / "aus").string()};
    stapel.insert(stapel.end(), dateien.begin(), dateien.end());
    stapel.insert(stapel.end(), eingang.begin(), eingang.end());
    const auto s = rufen(stapel);
    // 1E4900·2^(k − 3) passes the largest long double (about 1.19E4932 = 1E4900·2^106.6)
    // at k = 110: written all the same, named, exit 1.
    EXPECT_EQ(s.code, 1);
    EXPECT_NE(s.fehler.find("B.DAT: Nicht endliche Werte (inf oder nan) in y ab k = 110."),
              std::string::npos)
        << s.fehler;
    for (const std::string& d : dateien) {
        std::vector<std::string> einzeln = {"antwort", d};
        einzeln.insert(einzeln.end(), eingang.begin(), eingang.end());
        const auto e = rufen(einzeln);
        // A.DAT is expected as aus/A.csv. For B.DAT this also compares the rows that are not
        // finite. inhalt returns an empty text for a missing file, which then differs from the
        // printed table.
        EXPECT_EQ(inhalt(ordner_ / "aus" / fs::path(d).filename().replace_extension(".csv")), e.aus)
            << d;
    }
}

// One refused call: name becomes the test's suffix, so it must be unique and use only letters,
// digits and underscores; meldung is the expected text without the program prefix and the line
// end.
struct Falschruf {
    const char* name;
    std::vector<std::string> optionen;
    const char* meldung;
};

// Inherits the folder and datei from AntwortBefehl and adds only the parameter.
class AntwortFalsch : public AntwortBefehl, public ::testing::WithParamInterface<Falschruf> {};

// Every wrong call exits 2 with one German line that names the option.
TEST_P(AntwortFalsch, Exit2MitMeldung) {
    // The filter file is valid, so the options alone cause the refusal.
    std::vector<std::string> a = {"antwort", datei("T.DAT", {1}, {1, -0.5L})};
    a.insert(a.end(), GetParam().optionen.begin(), GetParam().optionen.end());
    const auto r = rufen(a);
    EXPECT_EQ(r.code, 2);
    EXPECT_EQ(r.aus, "");
    // Compared whole, so a second message or a missing line end fails as well.
    EXPECT_EQ(r.fehler, std::string("taktomat-export: ") + GetParam().meldung + "\n");
}

// A leading 0 and 121 ones give 122 values, one more than the rows k = 0 to 120 can take.
const std::string lange_folge = [] {
    std::string s = "0";
    for (int i = 1; i <= 121; ++i) s += ",1";
    return s;
}();

// Where a limit is tested, the value lies just outside it: 0.51 above 0.5, length 5 for period 4,
// delay -1 below 0. In the chirp pair "0,-0.1" only the second value is named, as 0 is allowed.
INSTANTIATE_TEST_SUITE_P(
    Aufrufe, AntwortFalsch,
    ::testing::Values(
        Falschruf{"ohne_eingang", {}, "Es fehlt die Eingangsfolge: --eingang ART."},
        Falschruf{"unbekannte_art",
                  {"--eingang", "dreieck"},
                  "--eingang dreieck: unbekannte Eingangsfolge; möglich sind impuls, sprung, "
                  "rampe, exponential, sinus, kosinus, rechteck, rechteckfolge, folge, rauschen "
                  "und chirp."},
        Falschruf{"fremder_parameter",
                  {"--eingang", "sprung", "--frequenz", "0.1"},
                  "--frequenz gilt nicht für die Eingangsfolge sprung."},
        Falschruf{"fehlender_parameter",
                  {"--eingang", "rechteckfolge", "--laenge", "3"},
                  "Die Eingangsfolge rechteckfolge braucht --periode."},
        Falschruf{"frequenz_ueber_halb",
                  {"--eingang", "sinus", "--frequenz", "0.51"},
                  "--frequenz 0.51: F = f/fs muss zwischen 0 und 0.5 liegen."},
        Falschruf{"chirp_frequenz_negativ",
                  {"--eingang", "chirp", "--frequenzen", "0,-0.1"},
                  "--frequenzen -0.1: F = f/fs muss zwischen 0 und 0.5 liegen."},
        Falschruf{"laenge_null",
                  {"--eingang", "rechteck", "--laenge", "0"},
                  "--laenge 0: erwartet wird eine ganze Zahl ab 1."},
        Falschruf{"periode_null",
                  {"--eingang", "rechteckfolge", "--laenge", "1", "--periode", "0"},
                  "--periode 0: erwartet wird eine ganze Zahl ab 1."},
        Falschruf{"zu_viele_werte",
                  {"--eingang", "folge", "--werte", lange_folge},
                  "--werte: höchstens 121 Werte, angegeben sind 122."},
        Falschruf{"keine_zahl",
                  {"--eingang", "sprung", "--amplitude", "1,5"},
                  "--amplitude: \"1,5\" ist keine Zahl (mit \".\" als Dezimaltrennzeichen)."},
        Falschruf{"nicht_endlich",
                  {"--eingang", "sprung", "--amplitude", "inf"},
                  "--amplitude: \"inf\" ist keine Zahl (mit \".\" als Dezimaltrennzeichen)."},
        Falschruf{"leerer_wert",
                  {"--eingang", "folge", "--werte", "1,,2"},
                  "--werte: \"\" ist keine Zahl (mit \".\" als Dezimaltrennzeichen)."},
        Falschruf{"saat_keine_ganze_zahl",
                  {"--eingang", "rauschen", "--saat", "1.5"},
                  "--saat: \"1.5\" ist keine ganze Zahl."},
        Falschruf{"doppelt",
                  {"--eingang", "sprung", "--amplitude", "2", "--amplitude", "3"},
                  "--amplitude ist mehrfach angegeben."},
        Falschruf{
            "ohne_wert", {"--eingang", "sprung", "--amplitude"}, "--amplitude braucht einen Wert."},
        Falschruf{"laenge_ueber_periode",
                  {"--eingang", "rechteckfolge", "--laenge", "5", "--periode", "4"},
                  "--laenge 5: höchstens so lang wie --periode 4."},
        Falschruf{"basis_null",
                  {"--eingang", "exponential", "--basis", "0"},
                  "--basis 0: die Basis a darf nicht 0 sein."},
        Falschruf{"verzoegerung_negativ",
                  {"--eingang", "sprung", "--verzoegerung", "-1"},
                  "--verzoegerung -1: erwartet wird eine ganze Zahl von 0 bis 120."}),
    [](const ::testing::TestParamInfo<Falschruf>& i) { return std::string(i.param.name); });

} // namespace
