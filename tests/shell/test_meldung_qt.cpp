// The toolkit's message boxes: captions, icons, button texts, line breaks, and every way
// of answering one (Enter, Escape, access keys, mouse, closing it otherwise).

#include "masks/meldung_qt.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace taktomat {
namespace {

// Builds message boxes with meldungsfenster_bauen and checks them in two ways: by reading a box
// that is never shown, and by running it modally and answering it as a user would. Because exec()
// blocks, each shown box is driven by a zero timer queued beforehand, which fires inside the event
// loop that exec() starts. The handler has to close the box, or exec() does not return; the answer
// is read after that. The last test needs no box and checks how exceptions become messages.
QStringList knopftexte(QMessageBox& box) {
    QStringList l;
    for (QAbstractButton* b : box.buttons()) l << b->text();
    // Sorted so that the comparison does not depend on the order in which the box lists its
    // buttons; the expected lists are written in sorted order too.
    l.sort();
    return l;
}

TEST(MeldungQt, TitelSymbolUndKnoepfeJeArt) {
    struct Fall {
        Meldungsart art;
        Knoepfe knoepfe;
        const char* titel;
        QMessageBox::Icon symbol;
        QStringList knoepfe_texte;
    };
    for (const Fall& f :
         {Fall{Meldungsart::information,
               Knoepfe::ok,
               "Informationen",
               QMessageBox::Information,
               {"OK"}},
          Fall{Meldungsart::warnung, Knoepfe::ok, "Warnung", QMessageBox::Warning, {"OK"}},
          Fall{Meldungsart::fehler, Knoepfe::ok, "Fehler", QMessageBox::Critical, {"OK"}},
          Fall{Meldungsart::bestaetigung,
               Knoepfe::ja_nein,
               "Bestätigen",
               QMessageBox::Question,
               {"&Ja", "&Nein"}}}) {
        // The text mixes both line break characters with markup. Each \r turns into one \n, so
        // "\r\r" leaves an empty line between "Zeile 2" and "Zeile 4", and plain text format keeps
        // "<b>x</b>" as literal characters.
        Meldungsfenster m = meldungsfenster_bauen("Zeile 1\rZeile 2\r\rZeile 4\nZeile 5 <b>x</b>",
                                                  f.art, f.knoepfe, nullptr);
        EXPECT_EQ(m.box->windowTitle(), QString::fromUtf8(f.titel));
        EXPECT_EQ(m.box->icon(), f.symbol);
        EXPECT_EQ(knopftexte(*m.box), f.knoepfe_texte);
        EXPECT_EQ(m.box->text(), QStringLiteral("Zeile 1\nZeile 2\n\nZeile 4\nZeile 5 <b>x</b>"));
        EXPECT_EQ(m.box->textFormat(), Qt::PlainText);
    }
}

// Shows the box, acts on it once it is active, and returns the answer exec() gave.
Antwort beantworten(Knoepfe knoepfe, const std::function<void(QMessageBox&)>& handlung) {
    Meldungsfenster m = meldungsfenster_bauen("Programm   TAKTOMAT   beenden ?",
                                              Meldungsart::bestaetigung, knoepfe, nullptr);
    QMessageBox& box = *m.box;
    // Queued before exec(), since nothing after that call runs until the box is closed. Capturing
    // by reference works because both the box and the action outlive exec().
    QTimer::singleShot(0, &box, [&box, &handlung] {
        // Key presses and access keys depend on the window being active, so the action waits for
        // that.
        box.activateWindow();
        if (!QTest::qWaitForWindowActive(&box)) ADD_FAILURE() << "the box did not become active";
        handlung(box);
    });
    box.exec();
    return m.antwort();
}

TEST(MeldungQt, JedeArtZuAntworten) {
    struct Fall {
        const char* wie;
        Knoepfe knoepfe;
        std::function<void(QMessageBox&)> handlung;
        Antwort antwort;
    };
    // The inner lambda copies the key and modifier, because it runs long after the parameters of
    // this call are gone.
    auto taste = [](Qt::Key k, Qt::KeyboardModifiers mod = Qt::NoModifier) {
        return [k, mod](QMessageBox& b) { QTest::keyClick(&b, k, mod); };
    };
    auto knopf = [](const char* text) {
        return [text](QMessageBox& b) {
            // The button is found by its full text including the ampersand, so "&Ja" matches and
            // "Ja" would not. Without a match nothing is clicked and the box stays open.
            for (QAbstractButton* k : b.buttons())
                if (k->text() == QString::fromUtf8(text)) QTest::mouseClick(k, Qt::LeftButton);
        };
    };
    for (const Fall& f :
         {Fall{"Enter", Knoepfe::ja_nein, taste(Qt::Key_Return), Antwort::ja},
          Fall{"Escape", Knoepfe::ja_nein, taste(Qt::Key_Escape), Antwort::nein},
          Fall{"Alt+J", Knoepfe::ja_nein, taste(Qt::Key_J, Qt::AltModifier), Antwort::ja},
          Fall{"Alt+N", Knoepfe::ja_nein, taste(Qt::Key_N, Qt::AltModifier), Antwort::nein},
          Fall{"Ja", Knoepfe::ja_nein, knopf("&Ja"), Antwort::ja},
          Fall{"Nein", Knoepfe::ja_nein, knopf("&Nein"), Antwort::nein},
          Fall{"closed", Knoepfe::ja_nein, [](QMessageBox& b) { b.close(); }, Antwort::nein},
          Fall{"rejected", Knoepfe::ja_nein, [](QMessageBox& b) { b.reject(); }, Antwort::nein},
          // Before what can't be undone Enter alone says No; Yes takes its own key.
          Fall{"Enter, endgueltig", Knoepfe::ja_nein_endgueltig, taste(Qt::Key_Return),
               Antwort::nein},
          Fall{"Alt+J, endgueltig", Knoepfe::ja_nein_endgueltig, taste(Qt::Key_J, Qt::AltModifier),
               Antwort::ja},
          Fall{"Ja, endgueltig", Knoepfe::ja_nein_endgueltig, knopf("&Ja"), Antwort::ja},
          Fall{"OK by Enter", Knoepfe::ok, taste(Qt::Key_Return), Antwort::ok},
          Fall{"OK by Escape", Knoepfe::ok, taste(Qt::Key_Escape), Antwort::ok}}) {
        // Names the case in a failure message, as all cases share the one expectation below.
        SCOPED_TRACE(f.wie);
        EXPECT_EQ(beantworten(f.knoepfe, f.handlung), f.antwort);
    }
}

// Lines break only where the text breaks them, however long they are, so the indents of
// the following lines stay under each other; the box stays on the screen.
TEST(MeldungQt, ZeilenBrechenNurAmZeilenende) {
    const std::string lang =
        "Möchten Sie  DEN AUSGEWÄHLTEN DATENSATZ ENDGÜLTIG  L Ö S C H E N ?  Sie können danach "
        "die FUNKTIONEN nicht mehr bearbeiten.";
    // The first text has three lines, the middle one empty, and the second has a single long one;
    // both are wider than a typical message.
    for (const std::string& text :
         {lang + "\r\r   eingerückt", "Ihre Eingabe   " + std::string(60, '9') +
                                          "…   liegt ausserhalb des zulässigen Wertebereiches!"}) {
        Meldungsfenster m = meldungsfenster_bauen(text, Meldungsart::fehler, Knoepfe::ok, nullptr);
        QMessageBox& box = *m.box;
        QTimer::singleShot(0, &box, [&box] {
            // This is the object name Qt itself gives the text label of a message box.
            auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
            ASSERT_NE(label, nullptr);
            const QFontMetrics fm(label->font());
            int breiteste = 0;
            // The number of lines sets the height limit below: three lines must stay under four
            // line spacings, so a single wrapped line would already exceed it.
            const QStringList zeilen = label->text().split(u'\n');
            for (const QString& z : zeilen)
                breiteste = std::max(breiteste, fm.horizontalAdvance(z));
            EXPECT_GE(label->width(), breiteste);
            // One text line per line of the text: its height holds no wrapped line.
            EXPECT_LT(label->height(), (zeilen.size() + 1) * fm.lineSpacing());
            EXPECT_TRUE(box.geometry().intersects(QRect(0, 0, 1024, 768)));
            EXPECT_LE(box.width(), 1024);
            box.accept();
        });
        box.exec();
    }
}

TEST(MeldungQt, MeldenZeigtDieBoxModal) {
    MeldungenQt meldungen;
    // melden() creates its box itself and gives no access to it, so the timer has to find it as
    // the active modal widget.
    QTimer::singleShot(0, [] {
        QWidget* box = QApplication::activeModalWidget();
        ASSERT_NE(box, nullptr);
        box->activateWindow();
        if (!QTest::qWaitForWindowActive(box)) ADD_FAILURE() << "the box did not become active";
        QTest::keyClick(box, Qt::Key_N, Qt::AltModifier);
    });
    EXPECT_EQ(meldungen.melden("Sicher?", Meldungsart::bestaetigung, Knoepfe::ja_nein),
              Antwort::nein);
}

TEST(Fehlerbericht, EntkommeneAusnahmeWirdZurFehlerbox) {
    // Records text and kind of each message instead of showing a box, so the error report can be
    // checked without an event loop.
    struct Zaehler : Meldungen {
        std::vector<std::pair<std::string, Meldungsart>> gezeigt;
        Antwort melden(std::string_view t, Meldungsart a, Knoepfe) override {
            gezeigt.emplace_back(std::string(t), a);
            return Antwort::ok;
        }
    } m;
    int weiter = 0;
    mit_fehlerbericht(m, [] { throw std::out_of_range("Index außerhalb"); });
    // A thrown int carries no text, so for this message only the kind is checked further down.
    mit_fehlerbericht(m, [] { throw 3; });
    // A function that doesn't throw runs normally and adds no message, which keeps the count at
    // two.
    mit_fehlerbericht(m, [&] { ++weiter; });
    ASSERT_EQ(m.gezeigt.size(), 2u);
    EXPECT_EQ(m.gezeigt[0],
              (std::pair<std::string, Meldungsart>{"Index außerhalb", Meldungsart::fehler}));
    EXPECT_EQ(m.gezeigt[1].second, Meldungsart::fehler);
    EXPECT_EQ(weiter, 1);
}

} // namespace
} // namespace taktomat
