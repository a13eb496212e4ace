// The menu bar: its menus and keys (each key bound once in the window), its items running the
// bottom bar's handlers, greyed out where the bar can't be used, the views from any view, the
// history's undo and redo, and opening and saving through the file dialog.

#include "fenster_hilfen.h"
#include "shell/direktbedienung.h"
#include "shell/menueleiste.h"
#include "shell/zeichenflaeche.h"

#include "bearbeitung/geometrie.h"
#include "masks/maskensteuerung.h"

#include <QAction>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QShortcut>
#include <QTimer>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>

namespace taktomat {
namespace {

namespace fs = std::filesystem;

// Drives the started window through its menu items and shortcuts, then compares the data set, the
// picture, the files on disk and the recorded message boxes with what is expected. Items are
// looked up by object name, and keys go to the window, which has to be active first. The tests
// that touch files use a fixture whose file question is answered by a stored value instead of a
// dialog. Only the last two tests open real modal dialogs, and they answer them from a timer
// queued beforehand.
QAction* aktion(TForm1& f, const char* name) {
    auto* a = f.findChild<QAction*>(QString::fromLatin1(name));
    EXPECT_NE(a, nullptr) << name;
    return a;
}

// Shortcuts fire only in the active window, so tests that send keys call this first.
void aktiv(GestartetesFenster& g) {
    g.fenster->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(g.fenster.get()));
}

// Ctrl is the default modifier, so a plain key needs an explicit {}. The events still queued are
// processed before returning, so that the caller sees their effect.
void taste(GestartetesFenster& g, Qt::Key k, Qt::KeyboardModifiers m = Qt::ControlModifier) {
    QTest::keyClick(g.fenster.get(), k, m);
    QApplication::processEvents();
}

std::string lesen(const fs::path& p) {
    // Binary mode leaves the "\r\n" line ends untouched, which the byte for byte comparisons with
    // datensatz_text rely on.
    std::ifstream d(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(d), {}};
}

TEST(Menueleiste, MenuesUndIhreTastenJeEinmalImFenster) {
    GestartetesFenster g;
    QStringList titel;
    for (QAction* m : g.f().menueleiste().leiste()->actions()) titel << m->text();
    EXPECT_EQ(titel, QStringList({"&Datei", "&Bearbeiten", "&Eingabe", "&Ansicht", "&Hilfe"}));

    // The key the menu shows for each item.
    struct Taste {
        const char* aktion;
        QKeySequence taste;
    };
    // Only the first entry names its type; that fixes the type of the list, and the braces after
    // it follow.
    for (const Taste& t : {Taste{"oeffnen", QKeySequence(Qt::CTRL | Qt::Key_O)},
                           {"speichern", QKeySequence(Qt::CTRL | Qt::Key_S)},
                           {"speichern_unter", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)},
                           {"bild_exportieren", QKeySequence(Qt::CTRL | Qt::Key_E)},
                           {"beenden", QKeySequence(Qt::CTRL | Qt::Key_Q)},
                           {"rueckgaengig", QKeySequence(Qt::CTRL | Qt::Key_Z)},
                           {"wiederholen", QKeySequence(Qt::CTRL | Qt::Key_Y)},
                           {"kopieren", QKeySequence(Qt::CTRL | Qt::Key_C)},
                           {"vergroessern", QKeySequence(Qt::CTRL | Qt::Key_Plus)},
                           {"verkleinern", QKeySequence(Qt::CTRL | Qt::Key_Minus)},
                           {"originalgroesse", QKeySequence(Qt::CTRL | Qt::Key_0)},
                           {"vollbild", QKeySequence(Qt::Key_F11)},
                           {"handbuch", QKeySequence(Qt::Key_F1)},
                           {"tastenkuerzel", QKeySequence(Qt::SHIFT | Qt::Key_F1)}}) {
        QAction* a = aktion(g.f(), t.aktion);
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->shortcut(), t.taste) << t.aktion;
    }

    // A key bound twice in one window fires neither ("ambiguous"): every key once, the
    // items' keys and the window's other shortcuts (the cursor's keys, F10) together.
    std::map<QString, int> gebunden;
    // Counts the keys of the actions attached to the window itself. All the shortcuts of an action
    // are counted, not just the first one that the menu shows.
    for (QAction* a : g.f().actions())
        for (const QKeySequence& k : a->shortcuts()) ++gebunden[k.toString()];
    // A shortcut whose parent widget belongs to another window can't clash with the keys here, so
    // it is left out.
    for (QShortcut* s : g.f().findChildren<QShortcut*>())
        if (auto* w = qobject_cast<QWidget*>(s->parent()); w && w->window() == g.fenster.get())
            for (const QKeySequence& k : s->keys()) ++gebunden[k.toString()];
    // Guards against an empty count, with which the loop below would pass without checking
    // anything. The fourteen keys listed above are not enough to get past 15, so further bindings
    // must have been found too.
    EXPECT_GT(gebunden.size(), 15u);
    for (const auto& [k, n] : gebunden) EXPECT_EQ(n, 1) << k.toStdString();
}

// The window turns black with "Bild invertieren"; the menu bar keeps the desktop's colours.
TEST(Menueleiste, BehaeltImDunklenBildDieFarbenDesDesktops) {
    GestartetesFenster g;
    QMenuBar* leiste = g.f().menueleiste().leiste();
    // Both colours are read before the switch, as they are the reference for the comparison after
    // it.
    const QColor grund = leiste->palette().color(QPalette::Window);
    const QColor schrift = leiste->palette().color(QPalette::ButtonText);
    aktion(g.f(), "invertieren")->trigger();
    ASSERT_FALSE(g.z().hintergrund_hell);
    EXPECT_EQ(g.f().palette().color(QPalette::Window), QColor(Qt::black));
    EXPECT_EQ(leiste->palette().color(QPalette::Window), grund);
    EXPECT_EQ(leiste->palette().color(QPalette::ButtonText), schrift);
    // Equal colours before and after would also hold for unreadable text, so background and
    // writing must differ by more than 100 of the 255 grey levels.
    EXPECT_GT(std::abs(qGray(grund.rgb()) - qGray(schrift.rgb())), 100);
}

TEST(Menueleiste, F10OeffnetDasErsteMenue) {
    GestartetesFenster g;
    aktiv(g);
    QMenuBar* leiste = g.f().menueleiste().leiste();
    taste(g, Qt::Key_F10, {});
    ASSERT_EQ(leiste->activeAction(), leiste->actions().front());
    EXPECT_TRUE(leiste->actions().front()->menu()->isVisible());
    // An open menu is a popup that takes the input, so it is closed before the window goes away.
    leiste->actions().front()->menu()->close();
}

// Fixture for commands that touch files. It puts a function in place of the file dialog, which
// records the kind of question and the suggested name and returns antwort_. A test therefore sets
// antwort_ before it sends the key, and checks gefragt_ and vorschlag_ afterwards.
class MenueImOrdner : public FensterImOrdner {
  protected:
    void SetUp() override {
        FensterImOrdner::SetUp();
        aktiv(g());
        g().f().dateifrage_setzen([this](Dateiwahl art, const std::string& vorschlag) {
            gefragt_.push_back(art);
            vorschlag_ = vorschlag;
            return antwort_;
        });
    }
    // Hands over the answers for the coming boxes and empties the record of those shown so far, so
    // that box counts and indices start at zero for the next step.
    void antworten(std::deque<Antwort> a) {
        g_->meldungen.antworten(std::move(a));
        boxen().clear();
    }

    // The path the file question returns. While it is empty, the question counts as cancelled.
    std::optional<std::string> antwort_;
    std::vector<Dateiwahl> gefragt_;
    std::string vorschlag_;
};

TEST_F(MenueImOrdner, BefehleLaufenWieInDerLeiste) {
    // Ctrl+S: the bar's save, its question, its number, its boxes.
    antworten({Antwort::ja});
    taste(g(), Qt::Key_S);
    // The first box is the question, answered with Yes, and the second reports the number under
    // which the data set was saved.
    ASSERT_EQ(boxen().size(), 2u);
    // A result of 0 from rfind with start position 0 means that the text begins with these words.
    EXPECT_EQ(boxen()[0].text.rfind("Möchten Sie den aktuellen Datensatz", 0), 0u);
    EXPECT_NE(boxen()[1].text.find("unter der Nummer >>1<<"), std::string::npos);
    EXPECT_EQ(lesen("TAKTOMAT01.DAT"), datensatz_text(g().z()));
    EXPECT_EQ(g().z().datensatz_nr, 1);

    // Ctrl+Q: the bar's exit question; No keeps everything.
    antworten({Antwort::nein});
    taste(g(), Qt::Key_Q);
    ASSERT_EQ(boxen().size(), 1u);
    EXPECT_EQ(boxen()[0].text, "Programm   TAKTOMAT   beenden ?");
    EXPECT_TRUE(g().f().isVisible());
    EXPECT_FALSE(fs::exists("TAKTOMAT00.DAT"));

    // Each item of "Eingabe" opens the bar's mask of the same command.
    for (const Befehlseintrag& b : befehle_tabelle) {
        // Commands without a mask have no panel to look for.
        if (!b.maske) continue;
        SCOPED_TRACE(b.name);
        QAction* a = aktion(g().f(), b.name);
        ASSERT_TRUE(a->isEnabled());
        a->trigger();
        auto* panel =
            g().f().findChild<QFrame*>(QString::fromLatin1(maskeneintrag(*b.maske).panel));
        ASSERT_NE(panel, nullptr);
        EXPECT_FALSE(panel->isHidden());
        EXPECT_EQ(g().st().CBeinwahl->currentIndex(), listenplatz(b.befehl));
        EXPECT_EQ(g().f().modus(), (Fenstermodus{Fensterart::maske, *b.maske}));
        // Yes is ready in case cancelling the mask asks. The mask must be closed before the next
        // round, which opens another one from the menu.
        antworten({Antwort::ja});
        g().f().masken()->abbrechen();
        EXPECT_FALSE(g().f().maske_offen());
    }
}

TEST_F(MenueImOrdner, UeberEinerMaskeSagtDieDateitasteWarumSieWartet) {
    // With a mask open Ctrl+S saves nothing: the mask's input is no data set yet, and one
    // line says so instead of a key that does nothing.
    g().f().datensatzbefehl(Datensatzbefehl::differenzengleichung);
    // Runs the command selected just before, which opens its mask; the check at the end confirms
    // that the mask is still open.
    g().f().ausfuehren([] {});
    antworten({Antwort::ja});
    taste(g(), Qt::Key_S);
    // Exactly one box: the hint alone, without the save question that would have used the Yes
    // prepared above.
    ASSERT_EQ(boxen().size(), 1u);
    EXPECT_EQ(boxen().front().text,
              "Speichern ist erst möglich, wenn die Eingabemaske geschlossen ist.");
    EXPECT_FALSE(fs::exists("TAKTOMAT01.DAT"));
    EXPECT_TRUE(g().f().maske_offen());
}

TEST(Menueleiste, AnsichtenAusJederAnsichtMitIhrenSchaltern) {
    GestartetesFenster g;
    struct Schritt {
        const char* aktion;
        Ansicht ansicht;
        Sichtbarkeit sichtbar;
    };
    // From one full-area view straight to another: the earlier one's switches go.
    for (const Schritt& s : {Schritt{"ansicht_1", Ansicht::zeittabelle, sichtbar_tabelle},
                             {"ansicht_3", Ansicht::bild_3d, sichtbar_3d},
                             {"ansicht_4", Ansicht::loesungsweg, sichtbar_loesung},
                             {"ansicht_2", Ansicht::frequenztabelle, sichtbar_tabelle},
                             {"ansicht_0", Ansicht::uebersicht, sichtbar_uebersicht}}) {
        SCOPED_TRACE(s.aktion);
        QAction* a = aktion(g.f(), s.aktion);
        a->trigger();
        EXPECT_EQ(g.f().dokument().ansicht(), s.ansicht);
        // Compares the visibility as a whole, so a switch left over from the previous view fails
        // the test just like a missing one.
        EXPECT_EQ(sichtbarkeit(g.st()), s.sichtbar);
        EXPECT_TRUE(a->isChecked());
    }
    // The round ends in the overview, so the selection list must be back at its first entry and
    // the picture must equal a freshly drawn overview.
    EXPECT_EQ(g.st().CBwahl->currentIndex(), 0);
    EXPECT_EQ(g.bild(), uebersicht_von(g.z()));
}

TEST(Menueleiste, RueckgaengigUndWiederholenFolgenDemVerlauf) {
    GestartetesFenster g;
    aktiv(g);
    beispiel_laden(g);
    QAction* zurueck = aktion(g.f(), "rueckgaengig");
    QAction* vor = aktion(g.f(), "wiederholen");
    // Loading the example is not a step that can be undone, so the history starts with nothing in
    // either direction.
    EXPECT_FALSE(zurueck->isEnabled());
    EXPECT_FALSE(vor->isEnabled());

    // A drag is kept in the history only when the button is released.
    const Zustand vorher = g.z();
    Zeichenflaeche& fl = g.f().zeichenflaeche();
    // The absolute value picks the point of the pair in the upper half of the plan, whatever sign
    // the stored imaginary part has.
    const Pixel p = plan_pixel(g.z().zp_re[1], std::fabs(g.z().zp_im[1]));
    QTest::mousePress(&fl, Qt::LeftButton, {}, QPoint(p.x, p.y));
    // The pointer moves 20 pixels to the left and 10 up. The horizontal part is what makes the
    // real parts differ, which the checks below compare.
    QTest::mouseMove(&fl, QPoint(p.x - 20, p.y - 10));
    QApplication::processEvents();
    QTest::mouseRelease(&fl, Qt::LeftButton, {}, QPoint(p.x - 20, p.y - 10));
    QApplication::processEvents();
    ASSERT_NE(g.z().zp_re, vorher.zp_re);
    EXPECT_TRUE(zurueck->isEnabled());
    EXPECT_FALSE(vor->isEnabled());

    taste(g, Qt::Key_Z);
    EXPECT_EQ(g.z().zp_re, vorher.zp_re);
    // A single undo empties the history again: press, move and release together made one step.
    EXPECT_FALSE(zurueck->isEnabled());
    EXPECT_TRUE(vor->isEnabled());

    // Ctrl+Y brings the drag back; each step leaves the overview of the data set it made.
    taste(g, Qt::Key_Y);
    EXPECT_NE(g.z().zp_re, vorher.zp_re);
    EXPECT_EQ(g.bild(), uebersicht_von(g.z()));
    EXPECT_TRUE(zurueck->isEnabled());
    // Undone once more so that a redo is waiting. Otherwise the item would be grey at the end of
    // the test anyway, and the check over the open mask would show nothing.
    taste(g, Qt::Key_Z);
    EXPECT_EQ(g.bild(), uebersicht_von(g.z()));
    EXPECT_EQ(g.f().modus(), Fenstermodus{});

    // Over an open mask the plan takes no edits: neither is offered.
    g.f().datensatzbefehl(Datensatzbefehl::produktform_kartesisch);
    g.f().ausfuehren([] {});
    EXPECT_FALSE(vor->isEnabled());
}

TEST_F(MenueImOrdner, OeffnenLaedtAusEinemAnderenOrdnerUndLehntKaputteDateienAb) {
    fs::create_directories(ordner_ / "anderswo");
    const fs::path datei = ordner_ / "anderswo" / "TAKTOMAT05.DAT";
    fs::copy_file(TAKTOMAT_BEISPIEL, datei);
    Zustand erwartet;
    // The expected values come from reading the same file directly, so the test compares the
    // menu's way with the plain reader.
    datensatz_datei_lesen(datei, erwartet);

    antwort_ = datei.string();
    taste(g(), Qt::Key_O);
    ASSERT_EQ(gefragt_, std::vector<Dateiwahl>{Dateiwahl::oeffnen});
    // The streamed text is evaluated only if the expectation fails, and then there is a box, so
    // front() is not called on an empty list.
    EXPECT_TRUE(boxen().empty()) << boxen().front().text;
    EXPECT_EQ(g().z().b, erwartet.b);
    EXPECT_EQ(g().z().a, erwartet.a);
    // The number comes from the file name, TAKTOMAT05.DAT, even though the file lies in another
    // folder.
    EXPECT_EQ(g().z().datensatz_nr, 5);
    EXPECT_TRUE(g().f().windowTitle().startsWith(QStringLiteral("TAKTOMAT – 05 ")));
    EXPECT_FALSE(g().f().isWindowModified());

    // A file the reader refuses changes nothing and is said in the reader's words.
    const Zustand vorher = g().z();
    const fs::path kaputt = ordner_ / "anderswo" / "kaputt.dat";
    // The stream is a temporary, so the file is written and closed at the end of this statement,
    // before the window opens it.
    std::ofstream(kaputt, std::ios::binary) << "TEXT\r\nkeine Zahl\r\n";
    antwort_ = kaputt.string();
    taste(g(), Qt::Key_O);
    ASSERT_EQ(boxen().size(), 1u);
    EXPECT_EQ(boxen()[0].art, Meldungsart::fehler);
    EXPECT_NE(boxen()[0].text.find("kaputt.dat"), std::string::npos) << boxen()[0].text;
    EXPECT_EQ(g().z().datensatz(), vorher.datensatz());
    EXPECT_EQ(g().z().datensatz_nr, 5);

    // Cancelled: nothing at all.
    antworten({});
    // Without a path the file question counts as cancelled.
    antwort_.reset();
    taste(g(), Qt::Key_O);
    EXPECT_TRUE(boxen().empty());
    EXPECT_EQ(g().z().datensatz(), vorher.datensatz());
}

TEST_F(MenueImOrdner, SpeichernUnterSchreibtUeberallHinUndUeberschreibtKeinenDatensatz) {
    const fs::path anderswo = ordner_ / "anderswo";
    fs::create_directories(anderswo);
    // Takes number 1 in the working folder, so that the next free name suggested below is
    // TAKTOMAT02.DAT.
    datensatz_datei_schreiben(datensatz_dateiname(1), g().z(), false);
    auto speichern_unter = [this](const fs::path& p) {
        antwort_ = p.string();
        taste(g(), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    };

    // Any folder and name; the dialog offers the next free data set name.
    g().z().kenntext = "ERSTER";
    speichern_unter(anderswo / "mein.dat");
    EXPECT_EQ(vorschlag_, "TAKTOMAT02.DAT");
    EXPECT_TRUE(boxen().empty());
    EXPECT_EQ(lesen(anderswo / "mein.dat"), datensatz_text(g().z()));
    // "mein.dat" is no data set name, so the data set has no number after saving.
    EXPECT_EQ(g().z().datensatz_nr, 0);
    EXPECT_FALSE(g().f().isWindowModified());
    EXPECT_TRUE(g().f().windowTitle().contains(QStringLiteral("ERSTER")));

    // An existing file: replaced only on Yes.
    const std::string erster = lesen(anderswo / "mein.dat");
    // The changed text makes the new content differ from the saved one; without it the comparisons
    // after No and Yes could not tell whether the file was replaced.
    g().z().kenntext = "ZWEITER";
    antworten({Antwort::nein});
    speichern_unter(anderswo / "mein.dat");
    ASSERT_EQ(boxen().size(), 1u);
    EXPECT_EQ(boxen()[0].art, Meldungsart::bestaetigung);
    EXPECT_EQ(lesen(anderswo / "mein.dat"), erster);
    antworten({Antwort::ja});
    speichern_unter(anderswo / "mein.dat");
    EXPECT_EQ(lesen(anderswo / "mein.dat"), datensatz_text(g().z()));

    // A saved data set is never replaced, wherever it lies; a free number takes its name's.
    std::ofstream(anderswo / "TAKTOMAT03.DAT", std::ios::binary) << "ALT\r\n";
    // A Yes is ready, yet the only box is a warning and the old content stays: for a numbered data
    // set that exists, there is no question to agree to.
    antworten({Antwort::ja});
    speichern_unter(anderswo / "TAKTOMAT03.DAT");
    ASSERT_EQ(boxen().size(), 1u);
    EXPECT_EQ(boxen()[0].art, Meldungsart::warnung);
    EXPECT_EQ(lesen(anderswo / "TAKTOMAT03.DAT"), "ALT\r\n");
    antworten({});
    speichern_unter(anderswo / "TAKTOMAT07.DAT");
    EXPECT_TRUE(boxen().empty());
    EXPECT_EQ(g().z().datensatz_nr, 7);

    // A folder that isn't there: the general error report, the number as it was.
    g().z().kenntext = "DRITTER";
    speichern_unter(anderswo / "fehlt" / "x.dat");
    ASSERT_EQ(boxen().size(), 1u);
    EXPECT_EQ(boxen()[0].art, Meldungsart::fehler);
    EXPECT_EQ(g().z().datensatz_nr, 7);
    EXPECT_TRUE(g().f().isWindowModified());
}

TEST(Menueleiste, UeberTaktomatNenntVersionUndLizenz) {
    GestartetesFenster g;
    QString titel, text;
    // Queued before the item is triggered, because the modal box holds trigger() until it is
    // closed. If no message box is found, both strings stay empty and the expectations fail.
    QTimer::singleShot(0, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            titel = box->windowTitle();
            text = box->text();
            box->accept();
        }
    });
    aktion(g.f(), "ueber")->trigger();
    EXPECT_EQ(titel, QStringLiteral("Über TAKTOMAT"));
    EXPECT_TRUE(text.contains(QStringLiteral("Version " TAKTOMAT_VERSION))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("MIT-Lizenz")));
}

TEST(Menueleiste, DateidialogImArbeitsordnerMitDenDatensatzfiltern) {
    GestartetesFenster g;
    QStringList filter;
    QString ordner, vorgeschlagen;
    QTimer::singleShot(0, [&] {
        auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (d == nullptr) return;
        filter = d->nameFilters();
        ordner = d->directory().absolutePath();
        // This is the object name of the name field in Qt's own file dialog.
        auto* name = d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        if (name == nullptr) return;
        vorgeschlagen = name->text();
        // Typed without an extension to check that one is added: "neu" comes back as "neu.DAT" in
        // the working folder.
        name->setText(QStringLiteral("neu"));
        QTest::keyClick(name, Qt::Key_Return);
    });
    const std::optional<std::string> gewaehlt =
        datei_im_dialog_waehlen(g.fenster.get(), Dateiwahl::speichern_unter, "TAKTOMAT04.DAT");
    EXPECT_EQ(filter, QStringList({QString::fromUtf8("TAKTOMAT-Datensätze (TAKTOMAT*.DAT *.dat "
                                                     "*.DAT)"),
                                   QStringLiteral("Alle Dateien (*)")}));
    EXPECT_EQ(ordner, QDir::currentPath());
    EXPECT_EQ(vorgeschlagen, QStringLiteral("TAKTOMAT04.DAT"));
    ASSERT_TRUE(gewaehlt.has_value());
    EXPECT_EQ(fs::path(*gewaehlt), fs::current_path() / "neu.DAT");

    // A rejected dialog must give an empty result, not an empty path.
    QTimer::singleShot(0, [] {
        if (auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) d->reject();
    });
    EXPECT_FALSE(datei_im_dialog_waehlen(g.fenster.get(), Dateiwahl::oeffnen, {}).has_value());
}

} // namespace
} // namespace taktomat
