// The overview without a mouse, driven with real key events where the focus is: Tab into the
// drawing area and through its stops, the frequency cursor and the roots moved by the arrow
// keys, the context menu from the Menu key, and what the area announces to a screen reader.

#include "bearbeitung/produktform_bearbeiten.h"
#include "direkt_hilfen.h"
#include "masks/abschluss.h"

#include <QTimer>

namespace taktomat {
namespace {

// Chooses item n of the context menu (Down n times, then Return) once the next key has
// opened it.
void waehle(int n) {
    QTimer::singleShot(50, [n] {
        QWidget* popup = QApplication::activePopupWidget();
        ASSERT_NE(popup, nullptr);
        for (int k = 0; k < n; ++k) QTest::keyClick(popup, Qt::Key_Down);
        QTest::keyClick(popup, Qt::Key_Return);
    });
}

using Fenster = DirektFenster;

TEST(Tastaturbedienung, FrequenzcursorUndStellenOhneMaus) {
    Fenster g;
    const QImage ohne = g.schirm();
    ASSERT_TRUE(g.hinein_tabben());
    // Entered, the area changes nothing on the screen yet and says what its keys do.
    EXPECT_EQ(g.schirm(), ohne);
    EXPECT_EQ(g.beschreibung().rfind("Frequenz-Cursor ausgeblendet: die Pfeiltasten", 0), 0u)
        << g.beschreibung();
    // The cursor from the keys, with its reading as the description, before the data set's.
    g.taste(Qt::Key_Right);
    EXPECT_EQ(g.db().frequenzcursor(), 1);
    g.taste(Qt::Key_End);
    ASSERT_EQ(g.db().frequenzcursor(), n_freq);
    const std::string b = g.beschreibung();
    EXPECT_EQ(b.rfind("Frequenz-Cursor: f / f s = 1.000000E+000   (Punkt 400); | G | = ", 0), 0u)
        << b;
    EXPECT_NE(b.find("φ = "), std::string::npos) << b;
    EXPECT_NE(b.find(". Kenntext RESONANZ"), std::string::npos) << b;
    EXPECT_EQ(g.schirm().pixel(frequenz_x(Diagramm::betrag, n_freq), 60), orange);
    g.taste(Qt::Key_PageDown);
    EXPECT_EQ(g.db().frequenzcursor(), n_freq - 10);
    EXPECT_EQ(orange_pixel(g.bild(), QRect(0, 0, 1024, 740)), 0);

    // Tab steps through the roots, zeros first, and Tab after the last leaves the area.
    g.taste(Qt::Key_Tab);
    EXPECT_EQ(g.beschreibung().rfind("Nullstelle 1: z = ", 0), 0u) << g.beschreibung();
    g.taste(Qt::Key_Tab);
    EXPECT_EQ(g.beschreibung().rfind("Polstelle 1: z = 0.65 ± j0.614", 0), 0u) << g.beschreibung();
    ASSERT_EQ(g.db().gewaehlte_wurzel(), (Griff{Wurzelart::pol, 1, false}));
    // The chosen root wears a ring on the screen, not on the canvas.
    EXPECT_GT(orange_pixel(g.schirm(), QRect(g.pol_oben() - QPoint(12, 12), QSize(25, 25))), 10);

    // Arrows move it to the next line of 0.01, with Shift of 0.001: the system of the
    // cartesian mask.
    const Zustand start = g.z();
    g.taste(Qt::Key_Up);
    g.taste(Qt::Key_Left, Qt::ShiftModifier);
    EXPECT_EQ(g.z().zp_re[1], 0.649L);
    EXPECT_EQ(g.z().zp_im[1], 0.62L);
    Zustand erwartet = start;
    erwartet.zp_re[1] = 0.649L;
    erwartet.zp_im[1] = 0.62L;
    ASSERT_TRUE(Bgzprod_reim_ende(erwartet).erfolg);
    EXPECT_EQ(g.z().a, erwartet.a);
    EXPECT_EQ(g.z().zp_betr, erwartet.zp_betr);
    EXPECT_EQ(g.bild(), uebersicht_von(g.z()));
    EXPECT_EQ(g.beschreibung().rfind("Polstelle 1: z = 0.649 ± j0.62", 0), 0u) << g.beschreibung();
    // Each step is one edit.
    QTest::keyClick(g.fenster.get(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(g.z().zp_re[1], start.zp_re[1]);
    EXPECT_EQ(g.z().zp_im[1], 0.62L);
    EXPECT_TRUE(g.fl().hasFocus());

    // In the window's Tab order the picture lies between the lin/dB switch and "N zeit".
    g.taste(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), g.st().CBnzeit);
    EXPECT_EQ(g.db().frequenzcursor(), std::nullopt);
    // Back with Shift+Tab: the last root first, then the zero, the cursor, and out.
    g.taste(Qt::Key_Tab, Qt::ShiftModifier);
    ASSERT_TRUE(g.fl().hasFocus());
    EXPECT_EQ(g.db().gewaehlte_wurzel(), (Griff{Wurzelart::pol, 1, false}));
    g.taste(Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(g.db().gewaehlte_wurzel(), (Griff{Wurzelart::nullstelle, 1, false}));
    g.taste(Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(g.db().gewaehlte_wurzel(), std::nullopt);
    EXPECT_EQ(g.db().frequenzcursor(), n_freq - 10);
    g.taste(Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), g.st().RGlinear_auswahl->checkedButton());

    // Over a value table the picture offers nothing to the keys: Tab from "Anzeige als
    // BMP-Datei", the last control shown before it, passes it by to the first one after it.
    waehlen(g.st().CBwahl, 1);
    g.st().Bdruck->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(g.st().Bdruck->hasFocus());
    g.taste(Qt::Key_Tab);
    EXPECT_FALSE(g.fl().hasFocus());
    EXPECT_EQ(QApplication::focusWidget(), g.st().Btabende);
    EXPECT_EQ(g.beschreibung().rfind("Frequenz-Cursor", 0), std::string::npos);
    EXPECT_TRUE(g.meldungen.gezeigt.empty());
}

TEST(Tastaturbedienung, PaarAufDieAchseUndKontextmenueMitMenuetaste) {
    Fenster g;
    ASSERT_TRUE(g.hinein_tabben());
    g.taste(Qt::Key_Tab);
    g.taste(Qt::Key_Tab);
    ASSERT_EQ(g.db().gewaehlte_wurzel(), (Griff{Wurzelart::pol, 1, false}));
    // Down to the catch distance of the axis, from j0.6144 in steps to j0.61 ... j0.05, j0.04:
    // the pair lands there as a double real pole.
    int schritte = 0;
    for (; schritte < 70 && g.z().zp_im[1] != 0; ++schritte) g.taste(Qt::Key_Down);
    EXPECT_EQ(schritte, 58);
    EXPECT_EQ(g.z().zp_im[1], 0);
    EXPECT_EQ(g.z().vp[1], 2);
    EXPECT_EQ(g.beschreibung().rfind("Polstelle 1: z = 0.65, Vielfachheit 2", 0), 0u)
        << g.beschreibung();

    // The menu key opens the plan's menu at the chosen root: "Vielfachheit +1" is its fourth
    // item.
    waehle(4);
    g.taste(Qt::Key_Menu);
    EXPECT_EQ(g.z().vp[1], 3);
    EXPECT_TRUE(g.fl().hasFocus());
    // Escape goes back to the cursor; Shift+F10 there opens the menu at z = 0, and the pole
    // it inserts is chosen at once.
    g.taste(Qt::Key_Escape);
    EXPECT_EQ(g.db().gewaehlte_wurzel(), std::nullopt);
    waehle(1);
    g.taste(Qt::Key_F10, Qt::ShiftModifier);
    EXPECT_EQ(g.z().Nn, 4);
    EXPECT_EQ(g.z().zp_re[2], 0);
    EXPECT_EQ(g.z().zp_im[2], 0);
    EXPECT_EQ(g.db().gewaehlte_wurzel(), (Griff{Wurzelart::pol, 2, false}));
    EXPECT_EQ(g.beschreibung().rfind("Polstelle 2: z = 0.00", 0), 0u) << g.beschreibung();
    g.taste(Qt::Key_Right);
    EXPECT_EQ(g.z().zp_re[2], 0.01L);
    EXPECT_EQ(g.bild(), uebersicht_von(g.z()));
    EXPECT_TRUE(g.meldungen.gezeigt.empty());
}

// A root the keyboard chose and the menu bar's undo then took away: the area no longer names
// it, and the next arrow key moves the cursor instead of writing into the emptied slot.
TEST(Tastaturbedienung, WurzelNachRueckgaengigNichtMehrGewaehlt) {
    Fenster g;
    ASSERT_TRUE(g.hinein_tabben());
    QTimer::singleShot(50, [] {
        QWidget* popup = QApplication::activePopupWidget();
        ASSERT_NE(popup, nullptr);
        QTest::keyClick(popup, Qt::Key_Down);
        QTest::keyClick(popup, Qt::Key_Return);
    });
    g.taste(Qt::Key_Menu);
    ASSERT_EQ(g.db().gewaehlte_wurzel(), (Griff{Wurzelart::pol, 2, false}));
    QTest::keyClick(g.fenster.get(), Qt::Key_Z, Qt::ControlModifier);
    QApplication::processEvents();
    const Datensatz nach_rueckgaengig = g.z().datensatz();
    ASSERT_EQ(g.z().vp[2], 0);
    EXPECT_TRUE(g.fl().hasFocus());
    EXPECT_EQ(g.beschreibung().rfind("Polstelle 2", 0), std::string::npos) << g.beschreibung();
    g.taste(Qt::Key_Right);
    EXPECT_EQ(g.z().datensatz(), nach_rueckgaengig);
    EXPECT_TRUE(g.f().dokument().kann_wiederholen());
    EXPECT_EQ(g.db().gewaehlte_wurzel(), std::nullopt);
    EXPECT_EQ(g.beschreibung().rfind("Frequenz-Cursor: ", 0), 0u) << g.beschreibung();

    // A value table shown while the area keeps the focus: it announces nothing of the plan.
    g.taste(Qt::Key_Tab);
    ASSERT_EQ(g.db().gewaehlte_wurzel(), (Griff{Wurzelart::nullstelle, 1, false}));
    waehlen(g.st().CBwahl, 1);
    ASSERT_TRUE(g.fl().hasFocus());
    EXPECT_EQ(g.beschreibung().rfind("Nullstelle", 0), std::string::npos) << g.beschreibung();
    EXPECT_TRUE(g.meldungen.gezeigt.empty());
}

// A pole inserted on a zero hides the zero's mark; the keyboard still chooses the zero, and
// the menu key's "Entfernen" removes the zero it chose, not the pole on top of it.
TEST(Tastaturbedienung, KontextmenueWirktAufDieGewaehlteStelleUnterEinerAnderen) {
    Fenster g;
    ASSERT_TRUE(g.hinein_tabben());
    // At the cursor the menu stands at z = 0: a pole there, then a zero on it.
    waehle(1);
    g.taste(Qt::Key_Menu);
    g.taste(Qt::Key_Escape);
    waehle(2);
    g.taste(Qt::Key_Menu);
    ASSERT_EQ(g.db().gewaehlte_wurzel(), (Griff{Wurzelart::nullstelle, 2, false}));
    ASSERT_EQ(g.z().vp[2], 1);
    // Its items: the two inserts, then "Entfernen".
    waehle(3);
    g.taste(Qt::Key_Menu);
    EXPECT_EQ(g.z().vo[2], 0);
    EXPECT_EQ(g.z().vp[2], 1);
    EXPECT_EQ(g.bild(), uebersicht_von(g.z()));
    EXPECT_TRUE(g.meldungen.gezeigt.empty());
}

} // namespace
} // namespace taktomat
