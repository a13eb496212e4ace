// What a user meets beyond the numbers: the real message boxes handing the activation back,
// the mouse wheel over the combo boxes, leaving a mask by Escape, the controls' texts and
// the radio buttons' look. The window runs with the toolkit's boxes where the focus after a
// box matters, answered by keys once the box is active.

#include "fenster_hilfen.h"
#include "masks/meldung_qt.h"

#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QTimer>
#include <QWheelEvent>

#include <functional>
#include <string>

namespace taktomat {
namespace {

// Typing as the keyboard does it, into whatever widget has the focus.
void tippen_ins_fokusfeld(const QString& t) {
    for (QChar c : t) QTest::keyClick(QApplication::focusWidget(), static_cast<char>(c.unicode()));
}
void taste(Qt::Key k) {
    QTest::keyClick(QApplication::focusWidget(), k);
}

// The main window with the toolkit's own boxes, active; `beantworten` acts on each box once
// it is shown and active and records its text.
struct MitEchtenBoxen {
    MitEchtenBoxen()
        : fenster(std::make_unique<TForm1>(meldungen, [] {
              return Bildschirm{1024, 768, 96.0};
          })) {
        meldungen.eltern_setzen(fenster.get());
        fenster->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(fenster.get()));
        fenster->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(fenster.get()));
    }

    // The next box is answered by this key, from the event loop the box runs.
    void naechste_box(Qt::Key k) {
        QTimer::singleShot(0, [this, k] {
            QWidget* box = QApplication::activeModalWidget();
            if (box == nullptr) {
                ADD_FAILURE() << "no box";
                return;
            }
            box->activateWindow();
            if (!QTest::qWaitForWindowActive(box)) ADD_FAILURE() << "the box is not active";
            texte.push_back(
                box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))->text().toStdString());
            QTest::keyClick(box, k);
        });
    }

    QLineEdit* feld(const char* n) { return fenster->findChild<QLineEdit*>(n); }
    QPushButton* knopf(const char* n) { return fenster->findChild<QPushButton*>(n); }
    std::string fokus() {
        QWidget* w = QApplication::focusWidget();
        return w ? w->objectName().toStdString() : std::string("(keiner)");
    }

    MeldungenQt meldungen;
    std::unique_ptr<TForm1> fenster;
    std::vector<std::string> texte;
};

// After every box, whatever its answer, the window is active again before the next key: a
// Tab then enters the next field with its text selected, and leaving it runs its check.
TEST(Bedienung, NachJederBoxIstDasFensterAktivUndDerFokusDort) {
    struct Fall {
        const char* wie;
        Qt::Key antwort;
    };
    for (const Fall& f : {Fall{"Nein", Qt::Key_N}, Fall{"Escape", Qt::Key_Escape}}) {
        SCOPED_TRACE(f.wie);
        MitEchtenBoxen g;
        waehlen(g.fenster->steuerelemente().CBeinwahl,
                listenplatz(Datensatzbefehl::differenzengleichung));
        QTest::mouseClick(g.feld("Eb0"), Qt::LeftButton);
        tippen_ins_fokusfeld("1");
        taste(Qt::Key_Tab);
        g.naechste_box(f.antwort);
        QTest::mouseClick(g.knopf("Bdiffglreset"), Qt::LeftButton);
        ASSERT_EQ(g.texte.size(), 1u);
        EXPECT_EQ(QApplication::activeWindow(), g.fenster.get());
        EXPECT_EQ(g.fokus(), "Bdiffglreset");
        // Tab from the last control of the mask comes round to b0, selected.
        taste(Qt::Key_Tab);
        ASSERT_EQ(g.fokus(), "Eb0");
        tippen_ins_fokusfeld("7");
        taste(Qt::Key_Tab);
        EXPECT_EQ(g.feld("Eb0")->text(), QStringLiteral("+7.000000E+000"));
        EXPECT_EQ(g.fenster->zustand().b[0], 7.0L);
    }

    // A rejected field: the error box, then the field has the focus back in an active window
    // and the next try replaces the rejected text.
    MitEchtenBoxen g;
    waehlen(g.fenster->steuerelemente().CBeinwahl,
            listenplatz(Datensatzbefehl::differenzengleichung));
    QTest::mouseClick(g.feld("Eb1"), Qt::LeftButton);
    tippen_ins_fokusfeld("x");
    g.naechste_box(Qt::Key_Return);
    taste(Qt::Key_Tab);
    ASSERT_EQ(g.texte.size(), 1u);
    EXPECT_EQ(QApplication::activeWindow(), g.fenster.get());
    EXPECT_EQ(g.fokus(), "Eb1");
    tippen_ins_fokusfeld("2");
    taste(Qt::Key_Tab);
    EXPECT_EQ(g.feld("Eb1")->text(), QStringLiteral("+2.000000E+000"));
    EXPECT_EQ(g.fokus(), "Eb2");
}

// The window with scripted boxes, active, for the faults that need no real box.
struct Aktiv : GestartetesFenster {
    Aktiv() {
        fenster->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(fenster.get()));
    }
    QLineEdit* feld(const char* n) { return fenster->findChild<QLineEdit*>(n); }
    QPushButton* knopf(const char* n) { return fenster->findChild<QPushButton*>(n); }
    QFrame* panel(const char* n) { return fenster->findChild<QFrame*>(n); }
    void eingeben(const char* n, const QString& t) {
        QTest::mouseClick(feld(n), Qt::LeftButton);
        tippen_ins_fokusfeld(t);
        taste(Qt::Key_Tab);
    }
};

// Escape in a mask asks; Ja puts back the data set, the Kenntext and the Kenntext field as
// they were when the mask was opened and returns to the overview; Nein keeps the entries.
TEST(Bedienung, EscapeVerlaesstDieMaskeUndStelltDenDatensatzWiederHer) {
    const std::string frage =
        "Eingabe abbrechen? Der Datensatz wird auf den Stand vor dem Öffnen der Maske "
        "zurückgesetzt.";
    struct Fall {
        Datensatzbefehl befehl;
        const char* panel;
        const char* feld;
        const char* kenn;
    };
    for (const Fall& f : {Fall{Datensatzbefehl::differenzengleichung, "Pdiffgl", "Eb1", "Ekenn1"},
                          Fall{Datensatzbefehl::gz_summenform, "Psz", "Ec1", "Ekenn2"},
                          Fall{Datensatzbefehl::produktform_kartesisch, "Ppz", "Erez1", "Ekenn3"},
                          Fall{Datensatzbefehl::produktform_polar, "Pbwz", "Epbz1", "Ekenn4"}}) {
        SCOPED_TRACE(f.panel);
        Aktiv g;
        beispiel_laden(g);
        g.z().b[1] = 1.0L / 3; // more digits than a field shows
        const Zustand vorher = g.z();
        waehlen(g.st().CBeinwahl, listenplatz(f.befehl));
        const QString kenn_vorher = g.feld(f.kenn)->text();
        g.eingeben(f.feld, "0.25");
        g.eingeben(f.kenn, "anders");
        ASSERT_NE(g.z().kenntext, vorher.kenntext);

        g.meldungen.antworten({Antwort::nein});
        taste(Qt::Key_Escape);
        ASSERT_EQ(g.meldungen.gezeigt.size(), 1u);
        EXPECT_EQ(g.meldungen.gezeigt[0].text, frage);
        // Giving up loses the entries for good: Enter alone keeps them.
        EXPECT_EQ(g.meldungen.gezeigt[0].knoepfe, Knoepfe::ja_nein_endgueltig);
        EXPECT_TRUE(g.panel(f.panel)->isVisible());
        EXPECT_EQ(g.feld(f.kenn)->text(), QStringLiteral("ANDERS"));

        g.meldungen.antworten({Antwort::ja});
        taste(Qt::Key_Escape);
        EXPECT_FALSE(g.panel(f.panel)->isVisible());
        EXPECT_TRUE(g.st().RGlinear->isVisible());
        EXPECT_EQ(g.f().modus(), Fenstermodus{});
        EXPECT_EQ(QApplication::focusWidget(), g.st().CBeinwahl);
        EXPECT_EQ(g.z().b, vorher.b);
        EXPECT_EQ(g.z().a, vorher.a);
        EXPECT_EQ(g.z().zo_re, vorher.zo_re);
        EXPECT_EQ(g.z().zo_betr, vorher.zo_betr);
        EXPECT_EQ(g.z().vo, vorher.vo);
        EXPECT_EQ(g.z().Qz, vorher.Qz);
        EXPECT_EQ(g.z().Nz, vorher.Nz);
        EXPECT_EQ(g.z().kenntext, vorher.kenntext);
        EXPECT_EQ(g.z().n_zeit, vorher.n_zeit);
        EXPECT_EQ(g.feld(f.kenn)->text(), kenn_vorher);
        EXPECT_EQ(g.meldungen.gezeigt.size(), 2u);
    }
}

// The wheel over the command lists runs nothing; over a setting list it turns the setting
// only while that list has the focus.
TEST(Bedienung, MausradStartetKeinenBefehl) {
    Aktiv g;
    auto rad = [](QComboBox* c, int stufen) {
        const QPoint mitte = c->rect().center();
        QWheelEvent e(mitte, c->mapToGlobal(mitte), QPoint(), QPoint(0, -120 * stufen),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(c, &e);
        QApplication::processEvents();
    };
    for (QComboBox* c : {g.st().CBeinwahl, g.st().CBwahl}) {
        SCOPED_TRACE(c->objectName().toStdString());
        const int vorher = c->currentIndex();
        for (int i = 0; i < 8; ++i) rad(c, 1);
        EXPECT_EQ(c->currentIndex(), vorher);
        EXPECT_FALSE(g.panel("Pdiffgl")->isVisible() || g.panel("Psz")->isVisible() ||
                     g.panel("Ppz")->isVisible() || g.panel("Pbwz")->isVisible());
        EXPECT_EQ(sichtbarkeit(g.st()), sichtbar_uebersicht);
        EXPECT_TRUE(g.meldungen.gezeigt.empty());
    }
    QComboBox* n = g.st().CBnzeit;
    const int n_vorher = g.z().n_zeit;
    // The bar's first list has the focus at start; here another control has it.
    g.st().Bende->setFocus(Qt::OtherFocusReason);
    rad(n, 1);
    EXPECT_EQ(g.z().n_zeit, n_vorher);
    EXPECT_FALSE(n->hasFocus()) << "the wheel gives no focus";
    n->setFocus(Qt::MouseFocusReason);
    rad(n, 1);
    EXPECT_NE(g.z().n_zeit, n_vorher);
}

// After the exit check the Kenntext field shows its converted text from the start.
TEST(Bedienung, KenntextfeldZeigtDenAnfang) {
    Aktiv g;
    waehlen(g.st().CBeinwahl, listenplatz(Datensatzbefehl::gz_summenform));
    g.eingeben("Ekenn2", QStringLiteral("Resonanz mit Nullstellenpaar, grosses Mass"));
    QLineEdit* k = g.feld("Ekenn2");
    EXPECT_TRUE(k->text().startsWith(QStringLiteral("RESONANZ"))) << k->text().toStdString();
    EXPECT_EQ(k->cursorPosition(), 0);
}

// A click on a button that leaves a rejected field: the box comes between press and release,
// and the button must not stay pressed (nor click on the release that follows).
TEST(Bedienung, KnopfBleibtNachDerBoxNichtGedrueckt) {
    Aktiv g;
    waehlen(g.st().CBeinwahl, listenplatz(Datensatzbefehl::differenzengleichung));
    QTest::mouseClick(g.feld("Eb1"), Qt::LeftButton);
    tippen_ins_fokusfeld("x");
    QPushButton* ende = g.knopf("Bdiffglende");
    QTest::mousePress(ende, Qt::LeftButton);
    ASSERT_EQ(g.meldungen.gezeigt.size(), 1u);
    EXPECT_FALSE(ende->isDown());
    QTest::mouseRelease(ende, Qt::LeftButton);
    EXPECT_FALSE(ende->isDown());
    EXPECT_EQ(g.meldungen.gezeigt.size(), 1u) << "the release clicked the button";
    EXPECT_TRUE(g.panel("Pdiffgl")->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), g.feld("Eb1"));
}

// Every control's text fits into its contents at its place and size, with the real font:
// buttons, every item of every drop-down list, the radio buttons (indicator, gap and text)
// side by side or one below the other, the group captions, and the bar's labels before the
// control that follows them.
TEST(Bedienung, JederSteuertextPasstInSeinFeld) {
    Aktiv g;
    // The masks' buttons exist once a mask was opened.
    for (const Befehlseintrag& b : befehle_tabelle) {
        if (!b.maske || *b.maske == Maske::filterentwurf) continue;
        waehlen(g.st().CBeinwahl, listenplatz(b.befehl));
        g.meldungen.antworten({Antwort::ja});
        taste(Qt::Key_Escape);
    }
    g.meldungen.gezeigt.clear();
    auto breite = [](const QWidget* w, const QString& t) {
        return QFontMetrics(w->font()).horizontalAdvance(QString(t).remove(u'&'));
    };
    int geprueft = 0;
    for (QPushButton* b : g.f().findChildren<QPushButton*>()) {
        if (b->objectName().isEmpty() || b->text().isEmpty()) continue;
        QStyleOptionButton o;
        o.initFrom(b);
        o.text = b->text();
        const QRect innen = b->style()->subElementRect(QStyle::SE_PushButtonContents, &o, b);
        EXPECT_LE(breite(b, b->text()), innen.width()) << b->objectName().toStdString();
        ++geprueft;
    }
    for (QComboBox* c : g.f().findChildren<QComboBox*>()) {
        QStyleOptionComboBox o;
        o.initFrom(c);
        o.editable = false;
        const QRect feld =
            c->style()->subControlRect(QStyle::CC_ComboBox, &o, QStyle::SC_ComboBoxEditField, c);
        for (int i = 0; i < c->count(); ++i)
            EXPECT_LE(breite(c, c->itemText(i)), feld.width() - 2)
                << c->objectName().toStdString() << " \"" << c->itemText(i).toStdString() << "\"";
        ++geprueft;
    }
    for (QGroupBox* gr : {g.st().RGlinear, g.st().RG_hide}) {
        gr->show();
        gr->layout()->activate();
        EXPECT_LE(breite(gr, gr->title()) + 8, gr->width()) << gr->objectName().toStdString();
        QRect vorher;
        for (QAbstractButton* r : gr->findChildren<QRadioButton*>()) {
            const std::string n = r->objectName().toStdString();
            QStyleOptionButton o;
            o.initFrom(r);
            const QStyle* st = r->style();
            const int noetig = st->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, &o, r) +
                               st->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, &o, r) +
                               breite(r, r->text());
            EXPECT_LE(noetig, r->width()) << n;
            EXPECT_GE(r->height(), st->pixelMetric(QStyle::PM_ExclusiveIndicatorHeight, &o, r))
                << n;
            EXPECT_TRUE(gr->contentsRect().contains(r->geometry())) << n;
            EXPECT_FALSE(vorher.intersects(r->geometry())) << n;
            vorher = r->geometry();
            ++geprueft;
        }
    }
    // A bar label ends before the control to its right.
    const std::pair<QLabel*, QWidget*> paare[] = {{g.st().Label20, g.st().CBnzeit},
                                                  {g.st().Label21, g.st().CBfmax},
                                                  {g.st().Label1, g.st().CBeinwahl},
                                                  {g.st().Label2, g.st().CBwahl}};
    for (auto [label, rechts] : paare) {
        EXPECT_LE(label->x() + breite(label, label->text()), rechts->x())
            << label->objectName().toStdString();
    }
    EXPECT_GT(geprueft, 20);
    EXPECT_TRUE(g.meldungen.gezeigt.empty());
}

// The selected radio button looks selected on the white and on the black window: a dot of
// the font colour in its ring, the other one hollow in the window colour.
TEST(Bedienung, AuswahlpunktInBeidenFarbschemata) {
    Aktiv g;
    for (bool hell : {true, false}) {
        SCOPED_TRACE(hell ? "hell" : "dunkel");
        if (g.z().hintergrund_hell != hell) g.knopf("Bhintergrund")->click();
        QApplication::processEvents();
        const QColor grund = hell ? Qt::white : Qt::black;
        const QColor vorn = hell ? Qt::black : Qt::white;
        for (QGroupBox* gruppe : {g.st().RGlinear, g.st().RG_hide}) {
            gruppe->show();
            const QImage bild = gruppe->grab().toImage();
            for (QAbstractButton* r : gruppe->findChildren<QRadioButton*>()) {
                SCOPED_TRACE(r->objectName().toStdString());
                QStyleOptionButton o;
                o.initFrom(r);
                const QRect marke = r->style()
                                        ->subElementRect(QStyle::SE_RadioButtonIndicator, &o, r)
                                        .translated(r->mapTo(gruppe, QPoint(0, 0)));
                const QPoint m = marke.center();
                EXPECT_EQ(QColor(bild.pixel(m)), r->isChecked() ? vorn : grund);
                // The ring: left of the centre a pixel nearer the font colour than the window's.
                int ring = 0;
                for (int x = marke.left(); x < m.x() - 2; ++x)
                    ring += std::abs(qGray(bild.pixel(x, m.y())) - qGray(vorn.rgb())) < 100;
                EXPECT_GE(ring, 1);
            }
        }
    }
}

} // namespace
} // namespace taktomat
