// The data set commands of the main window in a temporary working folder: saving, the lists,
// loading, deleting, the exit and the bitmap export, with every box they show.

#include "dateibefehle.h"
#include "shell/zeichenflaeche.h"
#include "storage/dateinummern.h"

#include <QAbstractItemView>
#include <QImage>
#include <QScreen>

#include <cstdlib>

#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace taktomat {
namespace {

namespace fs = std::filesystem;

TEST_F(Dateibefehle, SpeichernNimmtDieKleinsteFreieNummerUndErsetztNie) {
    for (const char* n : {"TAKTOMAT01.DAT", "TAKTOMAT02.DAT", "TAKTOMAT04.DAT"})
        anlegen(n, "x\r\n");
    // A name that exists but can't be read is taken too, and stays.
    fs::create_symlink("nirgendwo", "TAKTOMAT03.DAT");
    g().z().kenntext = "\xC4NDERUNG"; // Windows-1252 in the state, UTF-8 in the box
    antworten({Antwort::ja, Antwort::ja});
    waehlen(g().st().CBeinwahl, speichern);
    waehlen(g().st().CBeinwahl, speichern);

    ASSERT_EQ(boxen().size(), 4u);
    EXPECT_EQ(boxen()[0].text, "Möchten Sie den aktuellen Datensatz \r\rmit dem Kenntext "
                               ">>ÄNDERUNG<<\r\runter der Nummer >>5<< auf der Festplatte "
                               "abspeichern ?\r\r");
    EXPECT_EQ(boxen()[0].knoepfe, Knoepfe::ja_nein);
    EXPECT_EQ(boxen()[1].text, "Der aktuelle Datensatz\r\rmit dem Kenntext >>ÄNDERUNG<< "
                               "wurde\r\runter der Nummer >>5<< auf der Festplatte "
                               "abgespeichert.\r\r");
    EXPECT_EQ(boxen()[1].art, Meldungsart::bestaetigung);
    EXPECT_EQ(boxen()[1].knoepfe, Knoepfe::ok);
    EXPECT_NE(boxen()[2].text.find(">>6<<"), std::string::npos);
    // Two saves in a row: the same contents under consecutive numbers.
    EXPECT_EQ(lesen("TAKTOMAT05.DAT"), datensatz_text(g().z()));
    EXPECT_EQ(lesen("TAKTOMAT06.DAT"), lesen("TAKTOMAT05.DAT"));
    EXPECT_EQ(g().z().datensatz_nr, 6);
    EXPECT_TRUE(fs::is_symlink("TAKTOMAT03.DAT"));
    EXPECT_EQ(lesen("TAKTOMAT01.DAT"), "x\r\n");
    // RGlinear waits for the next redraw.
    EXPECT_TRUE(g().st().RGlinear->isHidden());
    EXPECT_EQ(g().st().CBeinwahl->currentIndex(), 0) << "the list's first entry again";
}

TEST_F(Dateibefehle, SpeichernMitNeinOderOhneFreieNummerSchreibtNichts) {
    antworten({Antwort::nein});
    waehlen(g().st().CBeinwahl, speichern);
    EXPECT_EQ(boxen().size(), 1u);
    EXPECT_FALSE(fs::exists("TAKTOMAT01.DAT"));

    // The refused save left number 1 free, so all 99 numbers are filled here.
    for (int nr = 1; nr <= 99; ++nr) anlegen(datensatz_dateiname(nr), "x\r\n");
    // No answer is queued, because with no free number the warning comes at once, without the
    // question.
    antworten({});
    waehlen(g().st().CBeinwahl, speichern);
    ASSERT_EQ(boxen().size(), 1u);
    EXPECT_EQ(boxen()[0].art, Meldungsart::warnung);
    // substr counts bytes: the sentence has 58 characters, and the ü takes two bytes in UTF-8,
    // which makes 59.
    EXPECT_EQ(boxen()[0].text.substr(0, 59),
              "Keine freie Nummner für den aktuellen Datensatz vorhanden.");
    EXPECT_EQ(g().z().datensatz_nr, 0);
    for (int nr = 1; nr <= 99; ++nr) EXPECT_EQ(lesen(datensatz_dateiname(nr)), "x\r\n");
}

TEST_F(Dateibefehle, GescheitertesSpeichernAendertNichtsUndNenntDateiUndGrund) {
    // /proc takes no new files, not even from root.
    fs::current_path("/proc");
    // A number the save would not produce: the free one is 1, so a 7 afterwards shows that the
    // failed save left the field alone.
    g().z().datensatz_nr = 7;
    antworten({Antwort::ja});
    waehlen(g().st().CBeinwahl, speichern);
    // The folder "weg" below is created by a relative name, so the working directory has to be
    // back first.
    fs::current_path(ordner_);
    ASSERT_EQ(boxen().size(), 2u);
    EXPECT_EQ(boxen()[1].art, Meldungsart::fehler);
    // rfind with position 0 can match only at the start, so this tests the beginning of the text
    // and leaves the system's reason open.
    EXPECT_EQ(boxen()[1].text.rfind("TAKTOMAT01.DAT kann nicht geschrieben werden: ", 0), 0u)
        << boxen()[1].text;
    EXPECT_EQ(g().z().datensatz_nr, 7);

    // A working folder deleted while the program runs is named as the cause.
    fs::create_directory("weg");
    fs::current_path("weg");
    // Linux lets an empty directory go even while it is a process's working directory. After that
    // no file can be created in it by a relative name.
    fs::remove(ordner_ / "weg");
    antworten({Antwort::ja});
    waehlen(g().st().CBeinwahl, speichern);
    fs::current_path(ordner_);
    ASSERT_EQ(boxen().size(), 2u);
    EXPECT_EQ(boxen()[1].text, "TAKTOMAT01.DAT kann nicht geschrieben werden: Der Ordner der "
                               "Datei existiert nicht (mehr).");
    EXPECT_EQ(g().z().datensatz_nr, 7);
}

TEST_F(Dateibefehle, ListenZeigenDieDateienUeberDerGeloeschtenFlaeche) {
    anlegen("TAKTOMAT00.DAT", datei(kenntext_letzter, b_bsp, a_bsp));
    const std::string lang = "EIN SEHR LANGER KENNTEXT UEBER 29 ZEICHEN";
    anlegen("TAKTOMAT04.DAT", datei(lang, b_bsp, a_bsp));
    // The literal is split because B is a hex digit: "\xDCBUNG" would be read as one longer
    // escape. In "\xC4NDERUNG" above, N ends the escape by itself.
    anlegen("TAKTOMAT12.DAT", datei("\xDC"
                                    "BUNG",
                                    b_bsp, a_bsp));
    for (int zweimal = 0; zweimal < 2; ++zweimal) // each file is listed once
        waehlen(g().st().CBeinwahl, einlesen);
    QComboBox* c = g().st().CBdatensaetze;
    EXPECT_FALSE(c->isHidden());
    // Nothing is selected yet, which is what makes the combo box show its placeholder text.
    EXPECT_EQ(c->currentIndex(), -1);
    EXPECT_EQ(c->placeholderText().toStdString(), " Wählen Sie hier den gewünschten Datensatz");
    // The entries come in the order of their numbers with the whole Kenntext, although loading
    // cuts it to 29 characters, and the Windows-1252 byte of file 12 appears as Ü.
    EXPECT_EQ(listeneintraege(), (std::vector<std::string>{
                                     "  >>00<<     >>LETZTER VERWENDETER DATENSATZ<<",
                                     "  >>04<<     >>" + lang + "<<", "  >>12<<     >>ÜBUNG<<"}));
    // The frame: outline of 50 .. 499 by 50 .. 299 in the foreground colour, inside cleared.
    const QImage& bild = g().bild();
    const QRgb vorne = qrgb_aus_farbe(g().z().farbe_vordergrund);
    const QRgb hinten = bild.pixel(20, 20);
    // Two opposite corners and a point on the top and on the left edge: the outline includes 499
    // and 299 themselves.
    for (QPoint p : {QPoint(50, 50), QPoint(499, 299), QPoint(300, 50), QPoint(50, 200)})
        EXPECT_EQ(bild.pixel(p), vorne) << p.x() << "," << p.y();
    // (500, 300) lies just outside the corner. (453, 200) is where the overview draws its impulse,
    // so the background colour there shows that the old drawing is gone.
    for (QPoint p : {QPoint(500, 300), QPoint(300, 250), QPoint(453, 200), QPoint(800, 50)})
        EXPECT_EQ(bild.pixel(p), hinten) << p.x() << "," << p.y();

    waehlen(g().st().CBeinwahl, loeschen);
    EXPECT_EQ(c->placeholderText().toStdString(), " Wählen Sie hier den zu löschenden Datensatz");
    EXPECT_EQ(listeneintraege().size(), 2u); // 00 is not offered for deleting
    EXPECT_TRUE(boxen().empty());
}

TEST_F(Dateibefehle, LeereListeSagtEsUndKehrtZurUebersichtZurueck) {
    // File 00 is never offered for deleting, so the delete list is empty although a data set file
    // exists.
    anlegen("TAKTOMAT00.DAT", datei(kenntext_letzter, b_bsp, a_bsp));
    // A copy of the picture that later painting does not change, because QImage detaches when it
    // is written to. It is compared pixel by pixel once the box is gone.
    const QImage uebersicht = g().bild();
    waehlen(g().st().CBeinwahl, loeschen);
    ASSERT_EQ(boxen().size(), 1u);
    EXPECT_EQ(boxen()[0].text,
              "Auf Ihrer Festplatte sind zur Zeit ( noch ) keine Datensätze abgespeichert !\r\r");
    EXPECT_EQ(boxen()[0].art, Meldungsart::information);
    EXPECT_EQ(sichtbarkeit(g().st()), sichtbar_uebersicht);
    EXPECT_EQ(g().bild(), uebersicht);
}

// With nothing to list, the frame and the headings are on the screen behind the box.
TEST_F(Dateibefehle, LeereListeZeigtIhrenRahmenVorDerBox) {
    QImage hinter_der_box;
    g().meldungen.beim_zeigen = [this, &hinter_der_box](const GezeigteMeldung&) {
        hinter_der_box = g().f().screen()->grabWindow(g().f().winId()).toImage();
    };
    waehlen(g().st().CBeinwahl, einlesen);
    ASSERT_EQ(boxen().size(), 1u);
    ASSERT_FALSE(hinter_der_box.isNull());
    const QRgb vorne = qrgb_aus_farbe(g().z().farbe_vordergrund);
    // The grab holds the whole window, the menu bar above the picture included.
    for (QPoint p : {QPoint(50, 50), QPoint(300, 50), QPoint(50, 200), QPoint(499, 299)})
        EXPECT_EQ(hinter_der_box.pixel(g().f().zeichenflaeche().mapTo(&g().f(), p)), vorne)
            << p.x() << "," << p.y();
}

// The list shows 20 lines at a time, below its box, however many files there are.
TEST_F(Dateibefehle, DieListeZeigtZwanzigZeilen) {
    for (int nr = 1; nr <= 99; ++nr)
        anlegen("TAKTOMAT" + text_nummer(nr) + ".DAT", datei("DATENSATZ", b_bsp, a_bsp));
    waehlen(g().st().CBeinwahl, einlesen);
    QComboBox* c = g().st().CBdatensaetze;
    ASSERT_EQ(c->count(), 99);
    c->showPopup();
    QWidget* popup = c->view()->window();
    // The popup may be taller than 20 rows by less than one row, which leaves room for its border
    // but not for a 21st line.
    const int zeile = c->view()->sizeHintForRow(0);
    EXPECT_GE(popup->height(), 20 * zeile);
    EXPECT_LT(popup->height(), 21 * zeile);
    EXPECT_GE(popup->y(), c->mapToGlobal(QPoint(0, 0)).y()) << "opens below its box";
    c->hidePopup();
}

TEST_F(Dateibefehle, LadenLiestDieDateiUndSetztDieAuswahlen) {
    Koeffizienten b = b_bsp;
    b[2] = 4E-11L; // below 1E-10 of the largest, b0 = 0.5: loaded as 0
    anlegen("TAKTOMAT03.DAT", datei("EIN SEHR LANGER KENNTEXT UEBER 29 ZEICHEN", b, a_bsp, "lin",
                                    "120", " 1.00000000000000E-0001"));
    waehlen(g().st().CBeinwahl, einlesen);
    eintrag_waehlen(3);
    EXPECT_TRUE(boxen().empty()) << boxen().front().text;
    const Zustand& z = g().z();
    EXPECT_EQ(z.kenntext, "EIN SEHR LANGER KENNTEXT UEBE");
    EXPECT_EQ(z.b, b_bsp);
    EXPECT_EQ(z.a, a_bsp);
    EXPECT_EQ(z.datensatz_nr, 3);
    EXPECT_FALSE(z.fg_linear); // "lin" is not "LIN"
    EXPECT_EQ(auswahl(g().st().RGlinear_auswahl), 1);
    EXPECT_EQ(g().st().CBfmax->currentText().toStdString(), "  0.10");
    EXPECT_EQ(g().st().CBnzeit->currentText().toStdString(), "120");
    EXPECT_EQ(z.n_zeit, 120);
    // The other forms are derived and the overview shows the loaded system.
    EXPECT_EQ(z.Nn, 2);
    EXPECT_EQ(z.Nz, 2);
    EXPECT_EQ(z.c[2], 0.5L);
    EXPECT_EQ(sichtbarkeit(g().st()), sichtbar_uebersicht);
    EXPECT_EQ(g().st().CBdatensaetze->count(), 0);

    // A file that ends after line 15 switches to dB and keeps n_zeit and fmax_fs; an
    // n_zeit of 0 keeps the current one; a value that no item has keeps the selection.
    struct Fall {
        std::string modus, n_zeit, fmax;
        int ab;
        bool linear;
        int n_zeit_danach, nzeit_item, fmax_item;
    };
    for (const Fall& f : {Fall{"", "", "", 16, false, 120, 0, 5},
                          Fall{"LIN", "0", " 4.00000000000000E+0000", 19, true, 120, 0, 0},
                          Fall{"LOG", "33", " 3.00000000000000E+0000", 19, false, 33, 0, 0}}) {
        SCOPED_TRACE(f.n_zeit);
        anlegen("TAKTOMAT03.DAT", datei("K", b_bsp, a_bsp, f.modus, f.n_zeit, f.fmax, f.ab));
        waehlen(g().st().CBeinwahl, einlesen);
        antworten({});
        int pole_beim_zeigen = -1;
        g().meldungen.beim_zeigen = [&](const GezeigteMeldung&) { pole_beim_zeigen = z.Nn; };
        eintrag_waehlen(3);
        g().meldungen.beim_zeigen = nullptr;
        // The shorter file loads and says what it left as it was, once the loaded system is
        // derived and drawn.
        if (f.ab < 19) {
            EXPECT_EQ(pole_beim_zeigen, 2);
            ASSERT_EQ(boxen().size(), 1u);
            EXPECT_EQ(boxen()[0].art, Meldungsart::information);
            EXPECT_EQ(boxen()[0].text,
                      "Die Datei  TAKTOMAT03.DAT  enthält nur 15 ihrer 18 Zeilen.\r\rIhren "
                      "bisherigen Wert behalten: Zahl der Abtastperioden und fmax/fs.\r\rOhne "
                      "Zeile 16 wird der Betrag in dB dargestellt.\r\r");
            EXPECT_EQ(sichtbarkeit(g().st()), sichtbar_uebersicht);
        } else {
            EXPECT_TRUE(boxen().empty());
        }
        EXPECT_EQ(z.fg_linear, f.linear);
        EXPECT_EQ(auswahl(g().st().RGlinear_auswahl), f.linear ? 0 : 1);
        EXPECT_EQ(z.n_zeit, f.n_zeit_danach);
        EXPECT_EQ(g().st().CBnzeit->currentIndex(), f.nzeit_item);
        EXPECT_EQ(g().st().CBfmax->currentIndex(), f.fmax_item);
    }
}

// However a list over the overview ends (a load, a No or a Yes to the deletion, Escape), the
// keyboard goes on in the bar's data-set list it was asked from.
TEST_F(Dateibefehle, NachDerListeIstDerFokusImDatensatzmenue) {
    g().f().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&g().f()));
    struct Fall {
        const char* name;
        int befehl;
        std::deque<Antwort> antworten;
        bool mit_escape;
    };
    for (const Fall& f : {Fall{"laden", einlesen, {}, false},
                          Fall{"loeschen_nein", loeschen, {Antwort::nein}, false},
                          Fall{"loeschen_ja", loeschen, {Antwort::ja}, false},
                          Fall{"escape", einlesen, {}, true}}) {
        SCOPED_TRACE(f.name);
        anlegen("TAKTOMAT03.DAT", datei("DREI", b_bsp, a_bsp));
        waehlen(g().st().CBeinwahl, f.befehl);
        ASSERT_TRUE(g().st().CBdatensaetze->hasFocus());
        antworten(f.antworten);
        if (f.mit_escape)
            QTest::keyClick(g().st().CBdatensaetze, Qt::Key_Escape);
        else
            eintrag_waehlen(3);
        EXPECT_EQ(sichtbarkeit(g().st()), sichtbar_uebersicht);
        EXPECT_EQ(QApplication::focusWidget(), g().st().CBeinwahl);
    }
}

TEST_F(Dateibefehle, FehlerhafteDateiWirdAbgelehntUndNichtsAendertSich) {
    // The baseline differs from the bad files in Kenntext, mode and n_zeit (LIN and 40 against LOG
    // and 80), so even a partly applied load would show.
    anlegen("TAKTOMAT01.DAT", datei("GUT", b_bsp, a_bsp, "LIN", "40"));
    waehlen(g().st().CBeinwahl, einlesen);
    eintrag_waehlen(1);
    std::string kaputt = datei("KAPUTT", b_bsp, a_bsp, "LOG", "80");
    kaputt.replace(kaputt.find(" 1.00000000000000E+0000"), 23, " 1.0000000000000OE+0000");
    const Koeffizienten null{};
    struct Fall {
        // grund is a piece of text the error box has to contain. Where it is just the file name,
        // the wording of the reason is left open.
        std::string inhalt, grund;
    };
    const std::string gut = datei("KAPUTT", b_bsp, a_bsp, "LOG", "80");
    for (const Fall& f : {Fall{kaputt, "1.0000000000000OE+0000"},
                          Fall{gut.substr(0, 51), "Zeile 3: Die Datei endet mitten in der Zeile"},
                          Fall{std::string(64, '\0'), "Steuerzeichen 0x00"},
                          Fall{datei("KAPUTT", b_bsp, a_bsp, "LOG", "80", "-2"), "Zeile 18"},
                          Fall{datei("KAPUTT", null, a_bsp, "LOG", "80"), "TAKTOMAT02.DAT"},
                          Fall{datei("KAPUTT", b_bsp, null, "LOG", "80"), "TAKTOMAT02.DAT"},
                          Fall{datei("KAPUTT", {0, 1}, {0, 0, 1}, "LOG", "80"), "kausal"},
                          Fall{datei("KAPUTT", {1}, {0, 1}, "LOG", "80"), "kausal"}}) {
        SCOPED_TRACE(f.grund);
        anlegen("TAKTOMAT02.DAT", f.inhalt);
        waehlen(g().st().CBeinwahl, einlesen);
        const Zustand vorher = g().z();
        // Taken after the list was opened, so the comparison below demands that a rejected file
        // leaves the list's screen as it is, without a return to the overview.
        const QImage bild = g().bild();
        antworten({});
        eintrag_waehlen(2);
        ASSERT_EQ(boxen().size(), 1u);
        EXPECT_EQ(boxen()[0].art, Meldungsart::fehler);
        EXPECT_EQ(boxen()[0].text.rfind("TAKTOMAT02.DAT", 0), 0u) << boxen()[0].text;
        EXPECT_NE(boxen()[0].text.find(f.grund), std::string::npos) << boxen()[0].text;
        const Zustand& z = g().z();
        EXPECT_EQ(z.kenntext, "GUT");
        EXPECT_EQ(z.datensatz_nr, 1); // the number of the data set still shown
        EXPECT_EQ(z.b, vorher.b);
        EXPECT_EQ(z.a, vorher.a);
        EXPECT_EQ(z.c, vorher.c);
        EXPECT_EQ(z.n_zeit, 40);
        EXPECT_TRUE(z.fg_linear);
        EXPECT_EQ(g().st().CBnzeit->currentText().toStdString(), "  40");
        EXPECT_EQ(auswahl(g().st().RGlinear_auswahl), 0);
        EXPECT_EQ(g().bild(), bild);
    }
}

TEST_F(Dateibefehle, UnoeffnbareDateiSagtWarumUndAendertNichts) {
    anlegen("TAKTOMAT05.DAT", datei("WEG", b_bsp, a_bsp));
    anlegen("TAKTOMAT06.DAT", datei("GUT", b_bsp, a_bsp));
    fs::create_symlink("TAKTOMAT06.DAT", "TAKTOMAT07.DAT");
    // Loading file 06 gives the state that each failed attempt below has to leave untouched, with
    // 6 as its number.
    waehlen(g().st().CBeinwahl, einlesen);
    eintrag_waehlen(6);
    const Zustand vorher = g().z();
    struct Fall {
        int nr;
        // Runs after the list was filled and before the pick, so the entry still names a file that
        // has since changed.
        std::function<void()> vorbereiten;
        std::string grund;
    };
    // Gone; swapped for a pipe (which must not block); swapped for a link to a readable
    // file, planted between the list and the pick.
    for (const Fall& f :
         {Fall{5, [] { fs::remove("TAKTOMAT05.DAT"); }, "Die Datei existiert nicht."},
          Fall{5,
               [] {
                   // mkfifo fails if the name exists, so the regular file has to go first.
                   fs::remove("TAKTOMAT05.DAT");
                   ::mkfifo("TAKTOMAT05.DAT", 0600);
               },
               "Das ist eine Pipe, keine gewöhnliche Datei."},
          Fall{6,
               [] {
                   // The contents stay readable under the new name, so opening through the link
                   // would work. The refusal can only come from the name being a link.
                   fs::rename("TAKTOMAT06.DAT", "ECHT.DAT");
                   fs::create_symlink("ECHT.DAT", "TAKTOMAT06.DAT");
               },
               "Der Name ist eine symbolische Verknüpfung; ihr wird nicht gefolgt."}}) {
        SCOPED_TRACE(f.grund);
        // After the pipe case this name is still a pipe, and opening a pipe for writing blocks
        // until somebody reads from it. Removing a file that is already gone is no error.
        fs::remove("TAKTOMAT05.DAT");
        anlegen("TAKTOMAT05.DAT", datei("WEG", b_bsp, a_bsp));
        waehlen(g().st().CBeinwahl, einlesen);
        f.vorbereiten();
        antworten({});
        eintrag_waehlen(f.nr);
        ASSERT_EQ(boxen().size(), 1u);
        EXPECT_EQ(boxen()[0].text,
                  "Fehler beim Öffnen der Datei  " + datensatz_dateiname(f.nr) + "\r\r" + f.grund);
        EXPECT_EQ(boxen()[0].art, Meldungsart::fehler);
        // Unlike a file with bad contents, one that can't be opened also takes the list off the
        // screen.
        EXPECT_TRUE(g().st().CBdatensaetze->isHidden());
        EXPECT_EQ(g().z().datensatz_nr, 6);
        EXPECT_EQ(g().z().b, vorher.b);
        EXPECT_EQ(g().z().kenntext, "GUT");
    }
    // A link is not even listed.
    waehlen(g().st().CBeinwahl, einlesen);
    // By now 06 is a link as well as 07, and only 05, written anew in the last round, is a regular
    // file.
    EXPECT_EQ(listeneintraege(), (std::vector<std::string>{"  >>05<<     >>WEG<<"}));
}

// A six-fold pole, which the search one root at a time gave up on, loads without a box, and
// opening the list again derives the same product form once more.
TEST_F(Dateibefehle, EinlesenEinesSechsfachenPolsOhneMeldung) {
    anlegen("TAKTOMAT01.DAT",
            datei("SECHSFACH", {1}, {1, 3, 3.75L, 2.5L, 0.9375L, 0.1875L, 0.015625L}));
    antworten({});
    waehlen(g().st().CBeinwahl, einlesen);
    eintrag_waehlen(1);
    EXPECT_TRUE(boxen().empty()) << boxen().front().text;
    EXPECT_EQ(g().z().zp_re[1], -0.5L);
    EXPECT_EQ(g().z().vp[1], 6);
    const Datensatz geladen = g().z();

    antworten({});
    waehlen(g().st().CBeinwahl, einlesen);
    EXPECT_TRUE(boxen().empty()) << boxen().front().text;
    EXPECT_EQ(g().z().datensatz(), geladen);
    EXPECT_TRUE(g().st().CBdatensaetze->isVisible());
}

TEST_F(Dateibefehle, LoeschenFragtZuerst) {
    anlegen("TAKTOMAT08.DAT", datei("ACHT", b_bsp, a_bsp));
    const std::string loeschfrage =
        "Möchten Sie  DEN AUSGEWÄHLTEN DATENSATZ ENDGÜLTIG  L Ö S C H E N ?\r\r";

    // No changes nothing: not the file, not the data set, not its number, which a later
    // save or export would carry; Enter alone answers No.
    g().z().datensatz_nr = 3;
    const Zustand vorher = g().z();
    antworten({Antwort::nein});
    waehlen(g().st().CBeinwahl, loeschen);
    eintrag_waehlen(8);
    ASSERT_EQ(boxen().size(), 1u);
    EXPECT_EQ(boxen()[0].text, loeschfrage);
    EXPECT_EQ(boxen()[0].knoepfe, Knoepfe::ja_nein_endgueltig);
    EXPECT_TRUE(fs::exists("TAKTOMAT08.DAT"));
    EXPECT_EQ(g().z().datensatz_nr, 3);
    EXPECT_EQ(g().z().datensatz(), vorher.datensatz());
    EXPECT_EQ(g().z().kenntext, kenntext_vorgabe);
    EXPECT_EQ(datensatz_text(g().z()), datensatz_text(vorher));
    EXPECT_EQ(sichtbarkeit(g().st()), sichtbar_uebersicht);
    EXPECT_EQ(g().bild(), uebersicht_von(vorher));

    antworten({Antwort::ja});
    waehlen(g().st().CBeinwahl, loeschen);
    eintrag_waehlen(8);
    EXPECT_EQ(boxen().size(), 1u);
    EXPECT_FALSE(fs::exists("TAKTOMAT08.DAT"));
    EXPECT_EQ(sichtbarkeit(g().st()), sichtbar_uebersicht);
    EXPECT_EQ(g().st().CBdatensaetze->count(), 0);
}

TEST_F(Dateibefehle, GescheitertesLoeschenSagtEs) {
    anlegen("TAKTOMAT09.DAT", datei("NEUN", b_bsp, a_bsp));
    antworten({Antwort::ja});
    waehlen(g().st().CBeinwahl, loeschen);
    // Gone and replaced by a folder in the meantime: it can't be deleted as a file.
    fs::remove("TAKTOMAT09.DAT");
    // The folder is empty, and both the C function remove() and std::filesystem::remove would
    // delete it. The expected error therefore holds the command to deleting files only.
    fs::create_directory("TAKTOMAT09.DAT");
    eintrag_waehlen(9);
    ASSERT_EQ(boxen().size(), 2u);
    EXPECT_EQ(boxen()[1].text,
              "Die Datei  TAKTOMAT09.DAT  konnte  N I C H T   gelöscht werden !\n\n");
    EXPECT_EQ(boxen()[1].art, Meldungsart::fehler);
    EXPECT_EQ(sichtbarkeit(g().st()), sichtbar_uebersicht);
}

TEST_F(Dateibefehle, BeendenSchreibtDateiNullNurNachBestaetigung) {
    antworten({Antwort::nein});
    QTest::mouseClick(g().st().Bende, Qt::LeftButton);
    ASSERT_EQ(boxen().size(), 1u);
    EXPECT_EQ(boxen()[0].text, "Programm   TAKTOMAT   beenden ?");
    EXPECT_EQ(boxen()[0].knoepfe, Knoepfe::ja_nein);
    EXPECT_FALSE(fs::exists("TAKTOMAT00.DAT"));
    EXPECT_TRUE(g().f().isVisible());

    // A failed write keeps the window open and says why; the old file 00 stays whole.
    anlegen("TAKTOMAT00.DAT", "ALT\r\n");
    fs::current_path("/proc");
    antworten({Antwort::ja});
    QTest::mouseClick(g().st().Bende, Qt::LeftButton);
    fs::current_path(ordner_);
    ASSERT_EQ(boxen().size(), 2u);
    EXPECT_EQ(boxen()[1].art, Meldungsart::fehler);
    EXPECT_EQ(boxen()[1].text.rfind("TAKTOMAT00.DAT kann nicht geschrieben werden: ", 0), 0u);
    EXPECT_TRUE(g().f().isVisible());
    EXPECT_EQ(lesen("TAKTOMAT00.DAT"), "ALT\r\n");

    // A write-protected file 00 is the user's wish, for root too.
    fs::permissions("TAKTOMAT00.DAT", fs::perms::owner_read);
    antworten({Antwort::ja});
    QTest::mouseClick(g().st().Bende, Qt::LeftButton);
    ASSERT_EQ(boxen().size(), 2u);
    EXPECT_EQ(boxen()[1].text, "TAKTOMAT00.DAT kann nicht geschrieben werden: Zugriff verweigert.");
    EXPECT_TRUE(g().f().isVisible());
    EXPECT_EQ(lesen("TAKTOMAT00.DAT"), "ALT\r\n");
    fs::permissions("TAKTOMAT00.DAT", fs::perms::owner_write, fs::perm_options::add);

    g().z().b = b_bsp;
    g().z().a = a_bsp;
    antworten({Antwort::ja});
    QTest::mouseClick(g().st().Bende, Qt::LeftButton);
    EXPECT_FALSE(g().f().isVisible());
    EXPECT_EQ(boxen().size(), 1u) << "the close after \"Beenden\" asks no second time";
    Zustand erwartet = g().z();
    erwartet.kenntext = kenntext_letzter;
    EXPECT_EQ(lesen("TAKTOMAT00.DAT"), datensatz_text(erwartet));
    EXPECT_EQ(lesen("TAKTOMAT00.DAT").substr(0, 31), "LETZTER VERWENDETER DATENSATZ\r\n");
}

// Ending with a mask open (the menu and the window manager offer it there): file 00 holds
// the data set the mask was opened on, not its entries, which were never checked as a system
// (here a non-causal a[0] = 0 and a Kenntext typed but not confirmed).
TEST_F(Dateibefehle, BeendenBeiOffenerMaskeSchreibtDenDatensatzVorDerMaske) {
    g().z().b = b_bsp;
    g().z().a = a_bsp;
    const Zustand vorher = g().z();
    g().f().datensatzbefehl(Datensatzbefehl::differenzengleichung);
    ASSERT_TRUE(g().f().maske_offen());
    // What the fields store as they are left.
    g().z().a[0] = 0;
    g().z().kenntext = "HALB";
    antworten({Antwort::ja});
    EXPECT_TRUE(g().f().close());
    Zustand erwartet = vorher;
    erwartet.kenntext = kenntext_letzter;
    EXPECT_EQ(lesen("TAKTOMAT00.DAT"), datensatz_text(erwartet));
}

TEST_F(Dateibefehle, SchliessenDurchDenFenstermanagerIstDasselbeBeenden) {
    // No: the window stays and nothing is written.
    antworten({Antwort::nein});
    EXPECT_FALSE(g().f().close());
    ASSERT_EQ(boxen().size(), 1u);
    EXPECT_EQ(boxen()[0].text, "Programm   TAKTOMAT   beenden ?");
    EXPECT_TRUE(g().f().isVisible());
    EXPECT_FALSE(fs::exists("TAKTOMAT00.DAT"));

    // A failed write: the error report, and the window stays.
    fs::current_path("/proc");
    antworten({Antwort::ja});
    EXPECT_FALSE(g().f().close());
    fs::current_path(ordner_);
    ASSERT_EQ(boxen().size(), 2u);
    EXPECT_EQ(boxen()[1].text.rfind("TAKTOMAT00.DAT kann nicht geschrieben werden: ", 0), 0u);
    EXPECT_TRUE(g().f().isVisible());

    // Yes: file 00 holds the data set and the window closes; the question comes only once.
    g().z().b = b_bsp;
    g().z().a = a_bsp;
    antworten({Antwort::ja});
    EXPECT_TRUE(g().f().close());
    EXPECT_EQ(boxen().size(), 1u);
    EXPECT_FALSE(g().f().isVisible());
    Zustand erwartet = g().z();
    EXPECT_EQ(lesen("TAKTOMAT00.DAT"), datensatz_text(erwartet));
}

// The session variables for one test, as they were afterwards.
class Sitzungsvariablen {
  public:
    Sitzungsvariablen(const char* wayland_display, const char* sitzungsart) {
        for (Variable& v : vars_)
            if (const char* w = std::getenv(v.name)) v.alt = w;
        setzen("WAYLAND_DISPLAY", wayland_display);
        setzen("XDG_SESSION_TYPE", sitzungsart);
    }
    ~Sitzungsvariablen() {
        for (const Variable& v : vars_) setzen(v.name, v.alt ? v.alt->c_str() : nullptr);
    }
    Sitzungsvariablen(const Sitzungsvariablen&) = delete;
    Sitzungsvariablen& operator=(const Sitzungsvariablen&) = delete;

  private:
    static void setzen(const char* name, const char* wert) {
        if (wert != nullptr)
            ::setenv(name, wert, 1);
        else
            ::unsetenv(name);
    }
    struct Variable {
        const char* name;
        std::optional<std::string> alt;
    };
    Variable vars_[2] = {{"WAYLAND_DISPLAY", {}}, {"XDG_SESSION_TYPE", {}}};
};

std::string bmp_frage(const std::string& groesse) {
    return "Möchten Sie die aktuelle Bildschirm-Anzeige\r\r  wirklich als  BITMAP-DATEI  "
           "abspeichern ?\r\r              [ Dateigröße ca. " +
           groesse + " ] \r\r";
}

TEST_F(Dateibefehle, BitmapexportSpeichertDenBildschirmUnterDerNaechstenFreienNummer) {
    // An X11 session: the offscreen platform copies its 1024 x 768 screen as X11 does.
    const Sitzungsvariablen x11(nullptr, "x11");
    anlegen("TAKTOMAT01.BMP", "eins");
    anlegen("TAKTOMAT02.BMP", "zwei");
    anlegen("TAKTOMAT03.DAT", "x\r\n"); // a data set does not take a bitmap number
    antworten({Antwort::nein});
    QTest::mouseClick(g().st().Bdruck, Qt::LeftButton);
    ASSERT_EQ(boxen().size(), 1u);
    // 54 + 1024 * 768 * 3 bytes.
    EXPECT_EQ(boxen()[0].text, bmp_frage("2,4 MB"));
    EXPECT_EQ(boxen()[0].knoepfe, Knoepfe::ja_nein);
    EXPECT_FALSE(fs::exists("TAKTOMAT03.BMP"));

    antworten({Antwort::ja});
    QTest::mouseClick(g().st().Bdruck, Qt::LeftButton);
    ASSERT_EQ(boxen().size(), 2u);
    EXPECT_EQ(boxen()[1].text, "Die aktuelle Bildschirm- Anzeige wurde im Verzeichnis mit "
                               "TAKTOMAT\r\rals Datei  >>TAKTOMAT03.BMP<<  abgespeichert.");
    EXPECT_EQ(boxen()[1].art, Meldungsart::bestaetigung);
    EXPECT_EQ(lesen("TAKTOMAT01.BMP"), "eins");
    EXPECT_EQ(fs::file_size("TAKTOMAT03.BMP"), 2'359'350u);
    const QImage bild(QString::fromLatin1("TAKTOMAT03.BMP"));
    ASSERT_EQ(bild.size(), QSize(1024, 768));
    // The drawing area's picture is in it where the screen shows it: the green impulse of
    // G = 1.
    const Zeichenflaeche& fl = g().f().zeichenflaeche();
    EXPECT_EQ(bild.pixel(fl.mapToGlobal(QPoint(453, 200))), g().pixel(453, 200));
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);

    for (int nr = 4; nr <= 99; ++nr) anlegen(bitmap_dateiname(nr), "x");
    antworten({Antwort::ja});
    QTest::mouseClick(g().st().Bdruck, Qt::LeftButton);
    ASSERT_EQ(boxen().size(), 2u);
    EXPECT_EQ(boxen()[1].art, Meldungsart::warnung);
    EXPECT_EQ(boxen()[1].text.substr(0, 24), "     Keine freie Nummner");
}

TEST_F(Dateibefehle, BitmapexportSpeichertAufWaylandDasEigeneFenster) {
    // Either variable makes it a Wayland session, also for Qt on xcb (XWayland), whose copy
    // of the screen would be black; the screen here could be copied, and is not.
    const struct {
        const char* wayland_display;
        const char* sitzungsart;
        const char* datei;
    } faelle[] = {{"wayland-0", nullptr, "TAKTOMAT01.BMP"}, {nullptr, "wayland", "TAKTOMAT02.BMP"}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.datei);
        const Sitzungsvariablen wayland(f.wayland_display, f.sitzungsart);
        antworten({Antwort::ja});
        QTest::mouseClick(g().st().Bdruck, Qt::LeftButton);
        ASSERT_EQ(boxen().size(), 2u);
        // The window with its menu bar, 1024 x 759: 54 + 1024 * 759 * 3 bytes.
        ASSERT_EQ(g().f().size(), QSize(1024, 759));
        EXPECT_EQ(boxen()[0].text, bmp_frage("2,3 MB"));
        EXPECT_EQ(boxen()[1].text.substr(boxen()[1].text.size() - 34),
                  std::string(">>") + f.datei + "<<  abgespeichert.");
        EXPECT_EQ(fs::file_size(f.datei), 2'331'702u);
        const QImage bild(QString::fromLatin1(f.datei));
        ASSERT_EQ(bild.size(), g().f().size());
        const Zeichenflaeche& fl = g().f().zeichenflaeche();
        EXPECT_EQ(bild.pixel(fl.mapTo(&g().f(), QPoint(453, 200))), g().pixel(453, 200));
    }
}

} // namespace
} // namespace taktomat
