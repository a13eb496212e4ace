// What the window says about itself: the caption with the open data set and the modified
// marker, the file named at start, the documents folder, and the bottom bar's tooltips,
// accessible names and Tab order.

#include "fenster_hilfen.h"
#include "shell/direktbedienung.h"
#include "shell/start.h"
#include "shell/zeichenflaeche.h"

#include <QLabel>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace taktomat {
namespace {

namespace fs = std::filesystem;

class Beschriftung : public FensterImOrdner {
  protected:
    std::string titel() { return g().f().windowTitle().toStdString(); }
    // The caption as the window system shows it, with Qt's marker replaced.
    bool geaendert() { return g().f().isWindowModified(); }
};

constexpr const char* versionsteil = "      [ NUR FÜR KAUSALE FUNKTIONEN ]      Version ";

TEST_F(Beschriftung, TitelZeigtDenDatensatzUndSeineAenderung) {
    EXPECT_EQ(titel(), std::string("TAKTOMAT – >>NOCH KEIN TEXT EINGEGEBEN<<[*]") + versionsteil +
                           TAKTOMAT_VERSION);
    EXPECT_FALSE(geaendert());

    // Loaded from another folder, named like a data set: number and Kenntext.
    fs::copy_file(TAKTOMAT_BEISPIEL, "TAKTOMAT05.DAT");
    g().f().datei_oeffnen((ordner_ / "TAKTOMAT05.DAT").string());
    EXPECT_TRUE(boxen().empty());
    EXPECT_EQ(titel().substr(0, titel().find("[*]")), "TAKTOMAT – 05 RESONANZ MIT NULLSTELLENPAAR");
    EXPECT_FALSE(geaendert());
    const QString beschreibung = g().f().zeichenflaeche().accessibleDescription();
    EXPECT_TRUE(beschreibung.startsWith(
        QString::fromUtf8("Datensatz 05, Kenntext RESONANZ MIT NULLSTELLENPAAR. G(z) in "
                          "Produktform: Zählerkonstante ")))
        << beschreibung.toStdString();
    EXPECT_EQ(g().f().zeichenflaeche().accessibleName(), QStringLiteral("Grafik"));

    // An edit in the plan marks it, and its undo takes the mark away again.
    g().f().direktbedienung().kontextaktion_ausfuehren(QPoint(250, 172),
                                                       Kontextaktion::pol_einfuegen);
    EXPECT_TRUE(geaendert());
    EXPECT_NE(g().f().zeichenflaeche().accessibleDescription(), beschreibung);
    g().f().direktbedienung().rueckgaengig();
    EXPECT_FALSE(geaendert());
    EXPECT_EQ(g().f().zeichenflaeche().accessibleDescription(), beschreibung);

    // Saved under the next free number: the caption follows and the mark goes.
    g().f().direktbedienung().kontextaktion_ausfuehren(QPoint(250, 172),
                                                       Kontextaktion::pol_einfuegen);
    g().meldungen.antworten({Antwort::ja});
    waehlen(g().st().CBeinwahl, listenplatz(Datensatzbefehl::speichern));
    EXPECT_TRUE(fs::exists("TAKTOMAT01.DAT"));
    EXPECT_EQ(titel().substr(0, titel().find("[*]")), "TAKTOMAT – 01 RESONANZ MIT NULLSTELLENPAAR");
    EXPECT_FALSE(geaendert());
}

TEST_F(Beschriftung, DateiVomStartWirdMitAllenPruefungenGeladen) {
    struct Fall {
        const char* name;
        const char* inhalt; // nullptr: no such file
        const char* meldungsanfang;
    };
    const Fall faelle[] = {
        {"fehlt.DAT", nullptr, "Fehler beim Öffnen der Datei  "},
        {"kaputt.DAT", "KAPUTT\r\nkeine Zahl\r\n", ""},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        if (f.inhalt != nullptr) std::ofstream(f.name, std::ios::binary) << f.inhalt;
        boxen().clear();
        g().f().datei_oeffnen((ordner_ / f.name).string());
        ASSERT_EQ(boxen().size(), 1u);
        EXPECT_EQ(boxen()[0].art, Meldungsart::fehler);
        EXPECT_EQ(boxen()[0].text.rfind(f.meldungsanfang, 0), 0u) << boxen()[0].text;
        // The program goes on with G = 1.
        EXPECT_EQ(g().z().kenntext, kenntext_vorgabe);
        EXPECT_EQ(g().z().b[0], 1.0L);
        EXPECT_EQ(g().z().a[0], 1.0L);
        EXPECT_EQ(g().z().b[1], 0.0L);
        EXPECT_FALSE(geaendert());
    }
    // A good file under any name loads, without a number.
    fs::copy_file(TAKTOMAT_BEISPIEL, "resonanz.dat");
    boxen().clear();
    g().f().datei_oeffnen("resonanz.dat");
    EXPECT_TRUE(boxen().empty());
    EXPECT_EQ(g().z().kenntext, "RESONANZ MIT NULLSTELLENPAAR");
    EXPECT_EQ(g().z().datensatz_nr, 0);
    EXPECT_EQ(titel().substr(0, titel().find("[*]")), "TAKTOMAT – RESONANZ MIT NULLSTELLENPAAR");
}

TEST_F(Beschriftung, DokumentordnerWirdAngelegtUndBetreten) {
    const char* alt_dokumente = std::getenv("XDG_DOCUMENTS_DIR");
    const std::string gerettet = alt_dokumente ? alt_dokumente : "";
    const char* alt_heim = std::getenv("HOME");
    const std::string heim_gerettet = alt_heim ? alt_heim : "";

    setenv("XDG_DOCUMENTS_DIR", (ordner_ / "Dokumente").c_str(), 1);
    EXPECT_EQ(dokumentordner_wechseln(), std::nullopt);
    EXPECT_EQ(fs::current_path(), ordner_ / "Dokumente" / "TAKTOMAT");

    // Without the variable: TAKTOMAT in the home folder, already there this time.
    unsetenv("XDG_DOCUMENTS_DIR");
    setenv("HOME", ordner_.c_str(), 1);
    fs::create_directory(ordner_ / "TAKTOMAT");
    EXPECT_EQ(dokumentordner_wechseln(), std::nullopt);
    EXPECT_EQ(fs::current_path(), ordner_ / "TAKTOMAT");

    // A folder that can't be made: the text names it, and the working folder stays.
    std::ofstream(ordner_ / "datei") << "x";
    setenv("XDG_DOCUMENTS_DIR", (ordner_ / "datei").c_str(), 1);
    const std::optional<std::string> fehler = dokumentordner_wechseln();
    ASSERT_TRUE(fehler.has_value());
    EXPECT_NE(fehler->find((ordner_ / "datei" / "TAKTOMAT").string()), std::string::npos)
        << *fehler;
    EXPECT_EQ(fs::current_path(), ordner_ / "TAKTOMAT");

    if (alt_dokumente)
        setenv("XDG_DOCUMENTS_DIR", gerettet.c_str(), 1);
    else
        unsetenv("XDG_DOCUMENTS_DIR");
    if (alt_heim)
        setenv("HOME", heim_gerettet.c_str(), 1);
    else
        unsetenv("HOME");
}

TEST_F(Beschriftung, LeisteHatTippsNamenUndReihenfolge) {
    Steuerelemente& st = g().st();
    struct Element {
        QWidget* w;
        const char* name;
    };
    // From left to right, as Tab walks them.
    const std::vector<Element> leiste{{st.CBnzeit, "Abtastperioden N zeit"},
                                      {st.CBfmax, "f max / f s"},
                                      {st.CBeinwahl, "Datensatz"},
                                      {st.CBwahl, "Anzeige"},
                                      {st.Bhintergrund, "Bild invertieren"},
                                      {st.Bdruck, "Anzeige als BMP-Datei"},
                                      {st.Bende, "Beenden"}};
    for (const Element& e : leiste) {
        SCOPED_TRACE(e.name);
        EXPECT_EQ(e.w->accessibleName().toStdString(), e.name);
        EXPECT_FALSE(e.w->toolTip().isEmpty());
    }
    for (QLabel* l : {st.Label20, st.Label21, st.Label1, st.Label2}) EXPECT_NE(l->buddy(), nullptr);
    EXPECT_EQ(st.Label20->buddy(), st.CBnzeit);
    EXPECT_EQ(st.Label2->buddy(), st.CBwahl);

    // The first control has the focus, shown as keyboard focus, and Tab walks the bar.
    g().f().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&g().f()));
    EXPECT_EQ(QApplication::focusWidget(), st.CBnzeit);
    EXPECT_TRUE(g().f().testAttribute(Qt::WA_KeyboardFocusChange));
    for (std::size_t i = 1; i < leiste.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), leiste[i].w) << leiste[i].name;
    }
    // The texts on the controls stay as they are.
    EXPECT_EQ(st.Bdruck->text(), QStringLiteral("Anzeige --> BMP- Datei"));
}

} // namespace
} // namespace taktomat
