// The file commands from every view, their way back into it, the undo of a load and the
// data set list's entry after each command.

#include "dateibefehle.h"
#include "graphics/qbild.h"

#include <QAction>

#include <filesystem>
#include <functional>
#include <optional>

namespace taktomat {
namespace {

namespace fs = std::filesystem;

// The picture view `a` must show for the state: the results brought up to date on a copy,
// then the document's drawing of that view.
QImage ansicht_von(const Zustand& z, Ansicht a) {
    Dokument d;
    d.zustand() = z;
    d.ansicht_waehlen(a);
    d.berechnen();
    Rasterleinwand l;
    d.ansichtszeichnung()(l, d.zustand());
    return qbild(l);
}

struct Ansichtsfall {
    const char* name;
    int listeneintrag;             // of CBwahl
    std::optional<int> umschalter; // RG_hide or RG_loesung item chosen in the view
    Ansicht ansicht;
    Sichtbarkeit sichtbar;
};
void PrintTo(const Ansichtsfall& f, std::ostream* o) {
    *o << f.name;
}

class DateibefehleInAnsicht : public Dateibefehle,
                              public testing::WithParamInterface<Ansichtsfall> {
  protected:
    void ansicht_oeffnen() {
        const Ansichtsfall& f = GetParam();
        waehlen(g().st().CBwahl, f.listeneintrag);
        if (f.umschalter)
            anklicken(ist_bild_3d(f.ansicht) ? g().st().RG_hide_auswahl
                                             : g().st().RG_loesung_auswahl,
                      *f.umschalter);
        ASSERT_EQ(g().f().dokument().ansicht(), f.ansicht);
    }
    // The view the user chose, with its controls, showing the data set as it is now.
    void in_der_ansicht() {
        const Ansichtsfall& f = GetParam();
        EXPECT_EQ(g().f().dokument().ansicht(), f.ansicht);
        EXPECT_EQ(sichtbarkeit(g().st()), f.sichtbar);
        if (f.umschalter) {
            EXPECT_EQ(auswahl(ist_bild_3d(f.ansicht) ? g().st().RG_hide_auswahl
                                                     : g().st().RG_loesung_auswahl),
                      *f.umschalter);
        }
        // The 3D image takes long to draw twice and shows no number.
        if (!ist_bild_3d(f.ansicht)) {
            EXPECT_EQ(g().bild(), ansicht_von(g().z(), f.ansicht));
        }
        EXPECT_EQ(g().st().CBeinwahl->currentIndex(), 0) << "the list's first entry again";
    }
    void liste_offen() {
        QComboBox* c = g().st().CBdatensaetze;
        EXPECT_TRUE(c->isVisible());
        EXPECT_TRUE(c->hasFocus());
        // Only the way back stays of the view's controls: its switches would draw the view
        // under the list.
        EXPECT_TRUE(g().st().RG_hide->isHidden());
        EXPECT_TRUE(g().st().RG_loesung->isHidden());
    }
};

// Saving, loading and deleting work in each view as in the overview, and leave the user in
// the view they were in; a list opened there is shown over the view and has the focus.
TEST_P(DateibefehleInAnsicht, SpeichernLadenLoeschenUndZurueckInDieAnsicht) {
    anlegen("TAKTOMAT05.DAT", datei("F\xDCNF", b_bsp, a_bsp, "LOG", "40"));
    g().f().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&g().f()));
    ansicht_oeffnen();

    // Save through the menu's command: the number shows where the view shows it.
    antworten({Antwort::ja});
    g().f().datensatzbefehl(Datensatzbefehl::speichern);
    EXPECT_EQ(boxen().size(), 2u);
    EXPECT_TRUE(fs::exists("TAKTOMAT01.DAT"));
    EXPECT_EQ(g().z().datensatz_nr, 1);
    in_der_ansicht();

    // The loading list; a save meanwhile closes it and goes back into the view.
    g().f().datensatzbefehl(Datensatzbefehl::einlesen);
    liste_offen();
    antworten({Antwort::ja});
    g().f().datensatzbefehl(Datensatzbefehl::speichern);
    EXPECT_TRUE(fs::exists("TAKTOMAT02.DAT"));
    in_der_ansicht();

    // Loading shows the loaded data set in the view.
    const Datensatz vor_dem_laden = g().z().datensatz();
    g().f().datensatzbefehl(Datensatzbefehl::einlesen);
    liste_offen();
    antworten({});
    eintrag_waehlen(5);
    EXPECT_TRUE(boxen().empty()) << boxen().front().text;
    EXPECT_EQ(g().z().kenntext, "F\xDCNF");
    EXPECT_EQ(g().z().datensatz_nr, 5);
    EXPECT_EQ(g().z().b, b_bsp);
    EXPECT_EQ(g().z().n_zeit, 40);
    in_der_ansicht();
    // The load is undone in the view it was made in, and made again.
    QTest::keyClick(&g().f(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(g().z().datensatz_nr, 2);
    EXPECT_EQ(g().z().datensatz(), vor_dem_laden);
    in_der_ansicht();
    QTest::keyClick(&g().f(), Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(g().z().datensatz_nr, 5);
    EXPECT_EQ(g().z().b, b_bsp);
    in_der_ansicht();

    // Deleting: No and Yes both go back into the view.
    for (Antwort a : {Antwort::nein, Antwort::ja}) {
        g().f().datensatzbefehl(Datensatzbefehl::loeschen);
        liste_offen();
        antworten({a});
        eintrag_waehlen(2);
        EXPECT_EQ(fs::exists("TAKTOMAT02.DAT"), a == Antwort::nein);
        EXPECT_EQ(g().z().datensatz_nr, 5);
        in_der_ansicht();
    }

    // Escape in either list gives it up and goes back into the view, changing nothing.
    for (Datensatzbefehl b : {Datensatzbefehl::einlesen, Datensatzbefehl::loeschen}) {
        g().f().datensatzbefehl(b);
        liste_offen();
        antworten({});
        QTest::keyClick(g().st().CBdatensaetze, Qt::Key_Escape);
        EXPECT_TRUE(boxen().empty());
        EXPECT_EQ(g().f().modus(), Fenstermodus{Fensterart::vollbild});
        EXPECT_EQ(g().z().datensatz_nr, 5);
        in_der_ansicht();
        EXPECT_EQ(QApplication::focusWidget(), g().st().Btabende);
    }

    // "Öffnen …" from another folder, as the menu runs it.
    fs::create_directory("anderswo");
    anlegen("anderswo/ZWEITER.DAT", datei("ZWEITER", {1}, a_bsp));
    g().f().dateifrage_setzen([](Dateiwahl, const std::string&) {
        return std::optional<std::string>("anderswo/ZWEITER.DAT");
    });
    antworten({});
    g().f().oeffnen_fragen();
    EXPECT_EQ(g().z().kenntext, "ZWEITER");
    EXPECT_EQ(g().z().datensatz_nr, 0);
    in_der_ansicht();
}

INSTANTIATE_TEST_SUITE_P(
    Ansichten, DateibefehleInAnsicht,
    testing::Values(
        Ansichtsfall{"Zeittabelle", 1, std::nullopt, Ansicht::zeittabelle, sichtbar_tabelle},
        Ansichtsfall{"Frequenztabelle", 2, std::nullopt, Ansicht::frequenztabelle,
                     sichtbar_tabelle},
        Ansichtsfall{"Bild3dNurSichtbare", 3, 1, Ansicht::bild_3d_sichtbar, sichtbar_3d},
        Ansichtsfall{"LoesungswegSprung", 4, 1, Ansicht::loesungsweg_sprung, sichtbar_loesung}),
    [](const testing::TestParamInfo<Ansichtsfall>& i) { return std::string(i.param.name); });

// Ctrl+Z right after loading the wrong file brings back the data set there was, with its
// Kenntext, number and picture; Ctrl+Y loads it again. The display settings the file
// brought stay, as every change of a setting does.
TEST_F(Dateibefehle, StrgZNachDemLadenBringtDenVorigenDatensatz) {
    anlegen("TAKTOMAT02.DAT", datei("ERSTER", b_bsp, a_bsp));
    anlegen("TAKTOMAT03.DAT", datei("FALSCH", {1, 0.5L}, {1, -0.9L}, "LOG", "120"));
    g().f().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&g().f()));
    auto taste = [this](Qt::Key k) {
        QTest::keyClick(&g().f(), k, Qt::ControlModifier);
        QApplication::processEvents();
    };
    auto laden = [this](int nr) {
        waehlen(g().st().CBeinwahl, einlesen);
        eintrag_waehlen(nr);
    };
    const Zustand anfang = g().z();
    laden(2);
    const Zustand erster = g().z();
    laden(3);
    const Zustand falsch = g().z();
    ASSERT_EQ(falsch.kenntext, "FALSCH");
    EXPECT_EQ(g().st().CBeinwahl->currentIndex(), 0) << "the list's first entry again";

    struct Schritt {
        Qt::Key taste;
        const Zustand* erwartet;
    };
    for (const Schritt& s : {Schritt{Qt::Key_Z, &erster}, Schritt{Qt::Key_Z, &anfang},
                             Schritt{Qt::Key_Y, &erster}, Schritt{Qt::Key_Y, &falsch}}) {
        SCOPED_TRACE(s.erwartet->kenntext);
        taste(s.taste);
        EXPECT_EQ(g().z().datensatz(), s.erwartet->datensatz());
        EXPECT_EQ(g().z().kenntext, s.erwartet->kenntext);
        EXPECT_EQ(g().z().datensatz_nr, s.erwartet->datensatz_nr);
        EXPECT_EQ(g().z().n_zeit, 120);
        EXPECT_EQ(g().bild(), uebersicht_von(g().z()));
        EXPECT_TRUE(g().f().windowTitle().contains(QString::fromUtf8(s.erwartet->kenntext)));
    }
    EXPECT_TRUE(boxen().empty()) << boxen().front().text;
}

// While a mask is open its input is not the data set yet: every file command says so in
// one line and changes nothing.
TEST_F(Dateibefehle, MitOffenerMaskeSagtJederDateibefehlWarumNicht) {
    anlegen("TAKTOMAT05.DAT", datei("F\xDCNF", b_bsp, a_bsp));
    g().f().dateifrage_setzen(
        [](Dateiwahl, const std::string&) { return std::optional<std::string>("TAKTOMAT05.DAT"); });
    waehlen(g().st().CBeinwahl, listenplatz(Datensatzbefehl::produktform_polar));
    struct Fall {
        const char* befehl;
        std::function<void(TForm1&)> ausfuehren;
    };
    for (const Fall& f :
         {Fall{"Speichern", [](TForm1& w) { w.datensatzbefehl(Datensatzbefehl::speichern); }},
          Fall{"Datensatz einlesen",
               [](TForm1& w) { w.datensatzbefehl(Datensatzbefehl::einlesen); }},
          Fall{"Datensatz löschen",
               [](TForm1& w) { w.datensatzbefehl(Datensatzbefehl::loeschen); }},
          Fall{"Öffnen", [](TForm1& w) { w.oeffnen_fragen(); }},
          Fall{"Speichern unter", [](TForm1& w) { w.speichern_unter(); }}}) {
        SCOPED_TRACE(f.befehl);
        ASSERT_TRUE(g().f().maske_offen());
        const Zustand vorher = g().z();
        antworten({Antwort::ja, Antwort::ja});
        f.ausfuehren(g().f());
        ASSERT_EQ(boxen().size(), 1u);
        EXPECT_EQ(boxen()[0].text, std::string(f.befehl) +
                                       " ist erst möglich, wenn die Eingabemaske geschlossen ist.");
        EXPECT_EQ(boxen()[0].art, Meldungsart::information);
        EXPECT_TRUE(g().f().maske_offen());
        EXPECT_TRUE(g().st().CBdatensaetze->isHidden());
        EXPECT_EQ(g().z().datensatz(), vorher.datensatz());
        EXPECT_EQ(g().z().kenntext, vorher.kenntext);
        EXPECT_EQ(g().z().datensatz_nr, vorher.datensatz_nr);
        EXPECT_FALSE(fs::exists("TAKTOMAT01.DAT"));
        EXPECT_TRUE(fs::exists("TAKTOMAT05.DAT"));
    }
}

// Before a file is replaced, as before one is deleted, Enter alone answers No.
TEST_F(Dateibefehle, ErsetzenFragtMitNeinAlsVorgabe) {
    anlegen("ANDERS.DAT", "alt");
    g().f().dateifrage_setzen(
        [](Dateiwahl, const std::string&) { return std::optional<std::string>("ANDERS.DAT"); });
    antworten({Antwort::nein});
    g().f().speichern_unter();
    ASSERT_EQ(boxen().size(), 1u);
    EXPECT_EQ(boxen()[0].knoepfe, Knoepfe::ja_nein_endgueltig);
    EXPECT_EQ(lesen("ANDERS.DAT"), "alt");
}

} // namespace
} // namespace taktomat
