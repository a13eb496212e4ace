// taktomat-export entwurf: the call's words and numbers, the refusals and the file written.

#include "export_befehle.h"

#include "analysis/umformung.h"
#include "storage/datensatzdatei.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace taktomat {
namespace {

namespace fs = std::filesystem;

// Gives a test its own folder and one target path, datei_, which is named here but not created. A
// test can therefore take the file's existence as proof that a call wrote it.
class EntwurfBefehl : public ::testing::Test {
  protected:
    void SetUp() override {
        // The process id keeps test processes that run side by side out of one another's folder.
        // Tests within one process get the same path again, so they depend on TearDown having
        // removed it.
        ordner_ = fs::temp_directory_path() / ("taktomat-entwurf-" + std::to_string(::getpid()));
        fs::create_directories(ordner_);
        datei_ = (ordner_ / "E.DAT").string();
    }
    void TearDown() override { fs::remove_all(ordner_); }

    // Completes a call around the words a test varies: "entwurf" goes in front and the target file
    // at the end. The list comes by value, so the caller's table row stays as it was. The exit
    // code is returned, fehler is overwritten with the error text, and the standard output is
    // dropped.
    int rufen(std::vector<std::string> a, std::string& fehler) {
        a.insert(a.begin(), "entwurf");
        a.push_back(datei_);
        std::ostringstream aus, f;
        const int code = export_ausfuehren(a, aus, f);
        fehler = f.str();
        return code;
    }
    fs::path ordner_;
    std::string datei_;
};

// The exit code tells two kinds of refusal apart: 2 for a call that is wrong in itself (unknown
// word, missing, repeated or unfitting option, malformed number), 1 for a well-formed call whose
// values are refused.
TEST_F(EntwurfBefehl, FalscheAufrufeUndUnzulaessigeWerteSchreibenNichts) {
    struct Fall {
        std::vector<std::string> a;
        int code;
        const char* meldung;
    };
    // "0,1" counts as two frequencies, where a low pass takes one. For N = 109, the Butterworth
    // order formula with tan(π·f/fs) and the limits 0.1 dB at 0.1 and 80 dB at 0.11 gives about
    // 108.1, rounded up. A symmetric FIR filter of odd order has a zero at f/fs = 0.5, which rules
    // out a high pass. Blackman's window is 0.42 − 0.5 + 0.08 = 0 at its ends, and N = 1 has no
    // values but these two.
    const Fall faelle[] = {
        {{"cauer", "tiefpas", "--ordnung", "4", "--grenze", "0.1"}, 2, "\"tiefpas\""},
        {{"elliptisch", "tiefpass"}, 2, "\"elliptisch\""},
        {{"butterworth", "tiefpass", "--ordnung", "4"}, 2, "es fehlt --grenze"},
        {{"cauer", "tiefpass", "--ordnung", "4", "--grenze", "0.1", "--welligkeit", "1"},
         2,
         "es fehlt --daempfung"},
        {{"butterworth", "tiefpass", "--ordnung", "4", "--grenze", "0.1", "--welligkeit", "1"},
         2,
         "--welligkeit passt nicht"},
        {{"butterworth", "tiefpass", "--ordnung", "4.5", "--grenze", "0.1"}, 2, "\"4.5\""},
        {{"butterworth", "tiefpass", "--ordnung", "4", "--grenze", "0,1"}, 2, "eine Frequenz"},
        {{"butterworth", "bandpass", "--ordnung", "2", "--grenze", "0.1"}, 2, "zwei Frequenzen"},
        {{"butterworth", "tiefpass", "--ordnung", "4", "--grenze", "0.1x"}, 2, "\"0.1x\""},
        {{"butterworth", "tiefpass", "--ordnung", "4", "--ordnung", "3", "--grenze", "0.1"},
         2,
         "doppelt"},
        {{"fir", "hamming", "tiefpass", "--ordnung", "4", "--grenze", "0.1", "--beta", "3"},
         2,
         "--beta passt nicht"},
        {{"vorlage", "resonator", "--radius", "0.9"}, 2, "es fehlt --winkel"},
        {{"cauer", "tiefpass", "--ordnung", "4", "--grenze", "--welligkeit", "1", "--daempfung",
          "40"},
         2,
         "--grenze ohne Wert"},
        {{"butterworth", "tiefpass", "--ordnung", "7", "--grenze", "0.1"}, 1, "N = 7"},
        {{"butterworth", "tiefpass", "--ordnung", "4", "--grenze", "0.5"}, 1, "f/fs = 0.5"},
        {{"cauer", "bandsperre", "--ordnung", "2", "--grenze", "0.3,0.2", "--welligkeit", "1",
          "--daempfung", "40"},
         1,
         "0.3 muss kleiner sein als die obere 0.2"},
        {{"cauer", "tiefpass", "--ordnung", "4", "--grenze", "0.1", "--welligkeit", "-1",
          "--daempfung", "40"},
         1,
         "RP = -1 dB"},
        {{"cauer", "tiefpass", "--ordnung", "4", "--grenze", "0.1", "--welligkeit", "3",
          "--daempfung", "2"},
         1,
         "RS = 2 dB"},
        {{"butterworth", "tiefpass", "--durchlass", "0.1", "--sperr", "0.11", "--welligkeit", "0.1",
          "--daempfung", "80"},
         1,
         "N = 109"},
        {{"fir", "kaiser", "hochpass", "--ordnung", "3", "--grenze", "0.3", "--beta", "5"},
         1,
         "N = 3 ist ungerade"},
        {{"vorlage", "allpass2", "--radius", "1.5", "--winkel", "30"}, 1, "r = 1.5"},
        // A limit passed by less than ten digits show: the value as it was given.
        {{"cauer", "tiefpass", "--ordnung", "4", "--grenze", "0.1", "--welligkeit", "1",
          "--daempfung", "200.00000000000023"},
         1,
         "RS = 200.00000000000023 dB ist nicht zulässig"},
        {{"vorlage", "resonator", "--radius", "1.0000000000001", "--winkel", "30"},
         1,
         "r = 1.0000000000001 ist"},
        {{"butterworth", "tiefpass", "--ordnung", "4", "--grenze", "0.50000000000001"},
         1,
         "f/fs = 0.50000000000001 liegt"},
        // A design its own 15-digit file would not carry, and Blackman's two zeros.
        {{"butterworth", "tiefpass", "--ordnung", "6", "--grenze", "0.001"},
         1,
         "Die Datensatzdatei hält die Koeffizienten mit 15 Stellen; so gespeichert wiche"},
        {{"fir", "blackman", "tiefpass", "--ordnung", "1", "--grenze", "0.1"},
         1,
         "bei der Ordnung N = 1 in der Mitte des Durchlassbereichs nichts übrig"},
    };
    for (const Fall& f : faelle) {
        std::string fehler;
        // EXPECT lets the remaining rows run after a failure. The file is not removed between
        // rows, so one written by mistake fails the later rows too; the first row reported is then
        // the one to look at.
        EXPECT_EQ(rufen(f.a, fehler), f.code) << f.meldung;
        EXPECT_NE(fehler.find(f.meldung), std::string::npos) << fehler;
        EXPECT_FALSE(fs::exists(datei_)) << f.meldung;
    }
}

TEST_F(EntwurfBefehl, SchreibtDenDatensatzMitKenntextUndErsetztNurAufVerlangen) {
    struct Fall {
        std::vector<std::string> a;
        const char* kenntext;
        int nn;
    };
    // The band pass gives no order: 1 dB at 0.2 and 0.3 with 30 dB at 0.1 and 0.4 needs about
    // 2.86, so N becomes 3. Its 3 dB edges then lie slightly outside the pass band, at .188 and
    // .312. The nn of that row is 6 because a band pass has twice the degree of its low-pass
    // prototype.
    const Fall faelle[] = {
        {{"cauer", "tiefpass", "--ordnung", "4", "--grenze", "0.1", "--welligkeit", "1",
          "--daempfung", "40"},
         "CAUER-TP N4 F.1 RP1 RS40",
         4},
        {{"butterworth", "bandpass", "--durchlass", "0.2,0.3", "--sperr", "0.1,0.4", "--welligkeit",
          "1", "--daempfung", "30"},
         "BUTTER-BP N3 F.188/.312",
         6},
        {{"fir", "kaiser", "bandsperre", "--ordnung", "6", "--grenze", "0.1,0.35", "--beta", "5"},
         "FIR-KAISER-BS N6 F.1/.35 B5",
         6},
        {{"vorlage", "kamm", "--ordnung", "5", "--radius", "0.8"}, "KAMM N5 R.8", 5},
        {{"vorlage", "allpass1", "--radius", "0.5"}, "ALLPASS1 R.5 W0", 1},
    };
    for (const Fall& f : faelle) {
        std::string fehler;
        std::vector<std::string> a = f.a;
        // The rows share one target file, so from the second row on the call meets the file of the
        // row before and would be refused without this word.
        a.push_back("--ersetzen");
        ASSERT_EQ(rufen(a, fehler), 0) << fehler;
        // A fresh state for each row, so that no value read for the row before can satisfy the
        // checks. The coefficients are turned round into c and d before summe_nach_produkt, and Nn
        // is compared after that.
        Zustand z;
        datensatz_datei_lesen(datei_, z);
        koeffizienten_umkehren(z.b, z.a, z.c, z.d);
        summe_nach_produkt(z);
        EXPECT_EQ(z.kenntext, f.kenntext);
        EXPECT_EQ(z.Nn, f.nn) << f.kenntext;
        EXPECT_FALSE(z.fg_linear);
        EXPECT_EQ(z.fmax_fs, 0.5L);
    }
    // Without --ersetzen the file of the last call stays as it is.
    std::string fehler;
    // A different design from the one in the file, so that an overwrite would change the first
    // line. The call itself is well formed, hence code 1 and not 2.
    EXPECT_EQ(rufen({"vorlage", "differenzierer"}, fehler), 1);
    EXPECT_NE(fehler.find("gibt es schon"), std::string::npos) << fehler;
    std::ifstream f(datei_);
    std::string erste;
    std::getline(f, erste);
    // getline strips the line feed but keeps the carriage return, so this also checks the CR LF
    // line ends. The text belongs to the last row of the table above; reordering the rows changes
    // it.
    EXPECT_EQ(erste, "ALLPASS1 R.5 W0\r");
}

// bild uebersicht … --toleranz names a recursive design as entwurf does; a call that names
// none, or a view without the magnitude chart, is a wrong call and writes nothing.
TEST_F(EntwurfBefehl, ToleranzImBildNenntDenEntwurfWieEntwurf) {
    std::string fehler;
    // This data set is the one all the pictures below are drawn from. It is a differentiator and
    // not the Cauer low pass named after --toleranz.
    ASSERT_EQ(rufen({"vorlage", "differenzierer"}, fehler), 0) << fehler;
    // Left without --daempfung on purpose: a case adds none to get the missing-option message, 0.5
    // to be refused for lying below the ripple of 1 dB, or 40 for a complete design.
    const std::vector<std::string> cauer{"cauer",    "tiefpass", "--ordnung",    "4",
                                         "--grenze", "0.1",      "--welligkeit", "1"};
    struct Fall {
        const char* name;
        std::vector<std::string> zusatz;
        const char* meldung;
    };
    auto mit = [&](std::vector<std::string> v) {
        std::vector<std::string> a{"--toleranz"};
        a.insert(a.end(), cauer.begin(), cauer.end());
        a.insert(a.end(), v.begin(), v.end());
        return a;
    };
    // The refused value RS = 0.5 dB gives code 2 here like the other rows, although entwurf itself
    // answers refused values with 1.
    const Fall faelle[] = {
        {"fehlt", mit({}), "--toleranz: es fehlt --daempfung"},
        {"ohne_entwurf", {"--toleranz"}, "--toleranz: es fehlt die Methode"},
        {"fir",
         {"--toleranz", "fir", "hamming", "tiefpass", "--ordnung", "4", "--grenze", "0.1"},
         "ein FIR-Entwurf hat kein Toleranzschema"},
        {"vorlage", {"--toleranz", "vorlage", "akkumulator"}, "eine Lehrvorlage hat kein"},
        {"abgelehnt", mit({"--daempfung", "0.5"}), "RS = 0.5 dB"},
        {"doppelt",
         [&] {
             auto a = mit({"--daempfung", "40"});
             // The copy is needed: insert must not be given a range of the vector it is growing,
             // as its iterators may become invalid.
             const auto b = a;
             a.insert(a.end(), b.begin(), b.end());
             return a;
         }(),
         "--toleranz ist mehrfach angegeben"},
    };
    const std::string bild = (ordner_ / "B.png").string();
    for (const Fall& f : faelle) {
        std::vector<std::string> a{"bild", "uebersicht", datei_, bild};
        a.insert(a.end(), f.zusatz.begin(), f.zusatz.end());
        std::ostringstream aus, err;
        EXPECT_EQ(export_ausfuehren(a, aus, err), 2) << f.name;
        EXPECT_NE(err.str().find(f.meldung), std::string::npos) << f.name << ": " << err.str();
        EXPECT_FALSE(fs::exists(bild)) << f.name;
    }
    // The scheme over a view without the magnitude chart.
    std::vector<std::string> a{"bild", "zeittabelle", datei_, bild};
    for (const std::string& w : mit({"--daempfung", "40"})) a.push_back(w);
    std::ostringstream aus, err;
    EXPECT_EQ(export_ausfuehren(a, aus, err), 2);
    EXPECT_NE(err.str().find("nur für die Ansicht uebersicht"), std::string::npos) << err.str();
    // Over any data set's overview, even one that is no such design, it is drawn.
    a[1] = "uebersicht";
    // aus and err still hold the text of the refused call before, so the exit code is what counts
    // here.
    EXPECT_EQ(export_ausfuehren(a, aus, err), 0) << err.str();
    const std::string ohne = (ordner_ / "C.png").string();
    EXPECT_EQ(export_ausfuehren({"bild", "uebersicht", datei_, ohne}, aus, err), 0) << err.str();
    auto lesen = [](const std::string& p) {
        std::ifstream f(p, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(f), {});
    };
    // The two calls differ in the --toleranz words alone, so different bytes show that the scheme
    // reached the picture.
    EXPECT_NE(lesen(bild), lesen(ohne));
}

} // namespace
} // namespace taktomat
