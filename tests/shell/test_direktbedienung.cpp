// Direct manipulation in the overview, driven with real mouse and key events: drag, snap,
// Alt off the grid, insert and remove, refusals, undo and redo, and the frequency cursor over
// the charts.

#include "bearbeitung/produktform_bearbeiten.h"
#include "direkt_hilfen.h"
#include "masks/abschluss.h"
#include "masks/feldpruefung.h"

#include <QHelpEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QTimer>
#include <QToolTip>

#include <cmath>
#include <filesystem>

namespace taktomat {
namespace {

using Fenster = DirektFenster;

TEST(Direktbedienung, ZiehenEinesPolsGibtDasSystemDerKartesischenMaske) {
    Fenster g;
    ASSERT_EQ(g.z().Nn, 2);
    ASSERT_TRUE(produktform_vollstaendig(g.z()));
    Zustand erwartet = g.z();
    const Real vorzeichen = std::signbit(erwartet.zp_im[1]) ? -1 : 1;
    erwartet.zp_re[1] = 0.37L;
    erwartet.zp_im[1] = vorzeichen * 0.81L;
    ASSERT_TRUE(Bgzprod_reim_ende(erwartet).erfolg);

    const QPoint start = g.pol_oben();
    QTest::mousePress(&g.fl(), Qt::LeftButton, {}, start);
    EXPECT_TRUE(g.db().zieht());
    EXPECT_EQ(g.fl().cursor().shape(), Qt::ClosedHandCursor);
    QTest::mouseMove(&g.fl(), QPoint(324, 88));
    QApplication::processEvents();
    // While the pole moves the overview follows, and the readout beside the pointer shows.
    EXPECT_EQ(g.z().zp_re[1], 0.37L);
    EXPECT_EQ(g.bild(), uebersicht_von(g.z()));
    EXPECT_GT(orange_pixel(g.schirm(), QRect(330, 94, 200, 80)), 20);
    EXPECT_EQ(orange_pixel(g.bild(), QRect(0, 0, 1024, 740)), 0);
    QTest::mouseRelease(&g.fl(), Qt::LeftButton, {}, QPoint(324, 88));
    QApplication::processEvents();
    EXPECT_FALSE(g.db().zieht());

    EXPECT_EQ(g.z().zp_re, erwartet.zp_re);
    EXPECT_EQ(g.z().zp_im, erwartet.zp_im);
    EXPECT_EQ(g.z().c, erwartet.c);
    EXPECT_EQ(g.z().d, erwartet.d);
    EXPECT_EQ(g.z().b, erwartet.b);
    EXPECT_EQ(g.z().a, erwartet.a);
    EXPECT_EQ(g.z().zp_betr, erwartet.zp_betr);
    EXPECT_EQ(g.z().zp_wink, erwartet.zp_wink);
    EXPECT_EQ(g.bild(), uebersicht_von(g.z()));
    EXPECT_TRUE(g.meldungen.gezeigt.empty());

    // The cartesian mask opened on the dragged system and completed unchanged keeps it.
    g.f().maske_oeffnen(Maske::produktform_kartesisch);
    QApplication::processEvents();
    QPushButton* ende = g.f().findChild<QPushButton*>("Bgzprodende");
    ASSERT_NE(ende, nullptr);
    QTest::mouseClick(ende, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(g.z().zp_re, erwartet.zp_re);
    EXPECT_EQ(g.z().zp_im, erwartet.zp_im);
    EXPECT_EQ(g.z().c, erwartet.c);
    EXPECT_EQ(g.z().d, erwartet.d);
    EXPECT_TRUE(g.meldungen.gezeigt.empty());

    // Beyond the plan's edge the mark stops at it.
    g.ziehen(QPoint(324, 88), QPoint(600, 20));
    EXPECT_EQ(g.z().zp_re[1], 1.2L);
    EXPECT_EQ(std::fabs(g.z().zp_im[1]), 1.2L);
}

TEST(Direktbedienung, UmschaltBeimLoslassenRastetEinUndRueckgaengigWiederholenStellenGenauHer) {
    Fenster g;
    const Zustand start = g.z();
    // Released with Shift 2 pixels off the unit circle: the pair lies on it.
    g.ziehen(g.pol_oben(), QPoint(287 + 71, 169 - 72), Qt::ShiftModifier);
    EXPECT_NEAR(static_cast<double>(std::hypot(g.z().zp_re[1], g.z().zp_im[1])), 1.0, 1e-15);
    const Zustand gerastet = g.z();
    // A pair released with Shift near the real axis lands on it: a double real pole.
    g.ziehen(QPoint(287 + 71, 169 - 71), QPoint(330, 171), Qt::ShiftModifier);
    EXPECT_EQ(g.z().zp_im[1], 0);
    EXPECT_EQ(g.z().vp[1], 2);
    EXPECT_EQ(g.z().Nn, 2);

    QTest::keyClick(g.fenster.get(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(g.z().zp_re, gerastet.zp_re);
    EXPECT_EQ(g.z().zp_im, gerastet.zp_im);
    QTest::keyClick(g.fenster.get(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(g.z().c, start.c);
    EXPECT_EQ(g.z().d, start.d);
    EXPECT_EQ(g.z().zp_re, start.zp_re);
    EXPECT_EQ(g.z().zp_im, start.zp_im);
    EXPECT_EQ(g.z().b, start.b);
    EXPECT_EQ(g.z().a, start.a);
    EXPECT_EQ(g.bild(), uebersicht_von(start));
    QTest::keyClick(g.fenster.get(), Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(g.z().zp_re, gerastet.zp_re);
    QTest::keyClick(g.fenster.get(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(g.z().zp_im[1], 0);
    EXPECT_EQ(g.z().vp[1], 2);
}

TEST(Direktbedienung, KontextmenueFuegtEinUndEntferntNachDenMaskenregeln) {
    Fenster g;
    // The menu a right click opens, on a mark and beside one.
    auto texte = [&](QPoint p) {
        // The menu is built without being shown, and the caller owns it, hence the unique_ptr.
        // Separators are skipped, so the lists hold only the entries, in their order.
        std::unique_ptr<QMenu> m(g.db().kontextmenue_bauen(p));
        QStringList t;
        for (QAction* a : m->actions())
            if (!a->isSeparator()) t << a->text();
        return t;
    };
    EXPECT_EQ(texte(QPoint(200, 100)),
              QStringList({"Pol hier einfügen", "Nullstelle hier einfügen"}));
    EXPECT_EQ(texte(g.pol_oben()),
              QStringList({"Pol hier einfügen", "Nullstelle hier einfügen", "Entfernen",
                           "Vielfachheit +1", "Vielfachheit \u22121"}));

    // A real right click, its first item picked with the keyboard: a pole pair at the pointer.
    QTimer::singleShot(50, [] {
        // This runs from a timer armed before the right click, because the menu has to be answered
        // while sendEvent below is still busy with it.
        QWidget* popup = QApplication::activePopupWidget();
        ASSERT_NE(popup, nullptr);
        QTest::keyClick(popup, Qt::Key_Down);
        QTest::keyClick(popup, Qt::Key_Return);
    });
    QContextMenuEvent rechts(QContextMenuEvent::Mouse, QPoint(200, 100),
                             g.fl().mapToGlobal(QPoint(200, 100)));
    QApplication::sendEvent(&g.fl(), &rechts);
    QApplication::processEvents();
    // A pair raises Nn by two, from 2 to 4, and takes the next free entry 2. Its place is (200 -
    // 287) / 100 = -0.87 and (169 - 100) / 100 = 0.69.
    EXPECT_EQ(g.z().Nn, 4);
    EXPECT_EQ(g.z().zp_re[2], -0.87L);
    EXPECT_EQ(g.z().zp_im[2], 0.69L);
    EXPECT_EQ(g.bild(), uebersicht_von(g.z()));

    // Near the real axis a real zero; one more zero breaks causality and is refused.
    const Zustand vorher = g.z();
    // Pixel (250, 172) is 0.03 below the axis, close enough to become a real zero with imaginary
    // part exactly 0, which adds only one to Nz.
    g.db().kontextaktion_ausfuehren(QPoint(250, 172), Kontextaktion::nullstelle_einfuegen);
    EXPECT_EQ(g.z().Nz, 3);
    EXPECT_EQ(g.z().zo_im[2], 0);
    // The first step makes Nz 4, equal to Nn and still allowed. The second would make it 5 and is
    // refused with one message, leaving Nz at 4.
    g.db().kontextaktion_ausfuehren(QPoint(250, 172), Kontextaktion::plus);
    g.db().kontextaktion_ausfuehren(QPoint(250, 172), Kontextaktion::plus);
    EXPECT_EQ(g.z().Nz, 4);
    ASSERT_EQ(g.meldungen.gezeigt.size(), 1u);
    EXPECT_EQ(g.meldungen.gezeigt[0].art, Meldungsart::fehler);
    EXPECT_NE(g.meldungen.gezeigt[0].text.find("NUR KAUSALE FUNKTIONEN"), std::string::npos);
    // Removing takes out the whole entry with its multiplicity of 2, so one call leads back to the
    // state before the insertion.
    g.db().kontextaktion_ausfuehren(QPoint(250, 172), Kontextaktion::entfernen);
    EXPECT_EQ(g.z().zo_re, vorher.zo_re);
    EXPECT_EQ(g.z().c, vorher.c);
}

TEST(Direktbedienung, UnvollstaendigeProduktformLehntJedeBearbeitungAb) {
    Fenster g;
    // What a failed root search leaves: fewer roots than the degree.
    g.z().zp_re[1] = 0, g.z().zp_im[1] = 0, g.z().vp[1] = 0;
    // The state was changed directly, so the overview has to be redrawn by hand. Nn still says 2
    // while entry 1 no longer accounts for any pole.
    g.f().uebersicht_zeichnen();
    const Zustand vorher = g.z();
    const Pixel null = plan_pixel(g.z().zo_re[1], g.z().zo_im[1]);
    g.ziehen({null.x, null.y}, QPoint(200, 200));
    g.db().kontextaktion_ausfuehren(QPoint(200, 100), Kontextaktion::pol_einfuegen);
    // One message per attempt: the drag reports once in spite of its two moves and its release,
    // the menu action once.
    ASSERT_EQ(g.meldungen.gezeigt.size(), 2u);
    for (const GezeigteMeldung& m : g.meldungen.gezeigt)
        EXPECT_EQ(m.text, text_produktform_unvollstaendig);
    EXPECT_EQ(g.z().zo_re, vorher.zo_re);
    EXPECT_EQ(g.z().c, vorher.c);
}

TEST(Direktbedienung, FrequenzcursorFolgtDemZeigerUndBleibtAusserhalbDerLeinwand) {
    Fenster g;
    const QImage ohne = g.schirm();
    EXPECT_EQ(orange_pixel(ohne, QRect(0, 0, 1024, 678)), 0);
    const int x = frequenz_x(Diagramm::betrag, 100);
    QTest::mouseMove(&g.fl(), QPoint(x, 200));
    // The index is read back from the pixel instead of being taken as 100, so the test holds
    // whatever rounding the two mappings do.
    const int i = frequenzpunkt_bei(Diagramm::betrag, x);
    ASSERT_EQ(g.db().frequenzcursor(), i);
    EXPECT_EQ(g.fl().toolTip(), QString::fromUtf8(tooltip_diagramme));
    QImage mit = g.schirm();
    // The line through both charts, the dot on the unit circle, the canvas untouched.
    EXPECT_EQ(mit.pixel(x, 60), orange);
    EXPECT_EQ(mit.pixel(frequenz_x(Diagramm::phase, i), 400), orange);
    // Point i stands for f/fs = i * fmax_fs / 400. With fmax_fs = 0.5, i = 100 would give 0.125,
    // hence omega = π/4 on the unit circle.
    const Real omega = 2 * 3.14159265358979323846L * (i * (g.z().fmax_fs / 400));
    const Pixel e = plan_pixel(std::cos(omega), std::sin(omega));
    EXPECT_EQ(mit.pixel(e.x, e.y), orange);
    EXPECT_EQ(orange_pixel(g.bild(), QRect(0, 0, 1024, 740)), 0);

    QTest::keyClick(g.fenster.get(), Qt::Key_Right);
    EXPECT_EQ(g.db().frequenzcursor(), i + 1);
    QTest::keyClick(g.fenster.get(), Qt::Key_Left);
    QTest::keyClick(g.fenster.get(), Qt::Key_Left);
    EXPECT_EQ(g.db().frequenzcursor(), i - 1);
    QTest::keyClick(g.fenster.get(), Qt::Key_Escape);
    EXPECT_EQ(g.db().frequenzcursor(), std::nullopt);
    // Comparing the whole screen with the first grab shows that hiding the cursor leaves nothing
    // of its line, dot or text behind.
    EXPECT_EQ(g.schirm(), ohne);

    // Leaving the charts hides it; in the plan the tooltip tells what the mouse can do.
    QTest::mouseMove(&g.fl(), QPoint(x, 500));
    EXPECT_TRUE(g.db().frequenzcursor());
    QTest::mouseMove(&g.fl(), QPoint(300, 250));
    EXPECT_EQ(g.db().frequenzcursor(), std::nullopt);
    EXPECT_EQ(g.fl().toolTip(), QString::fromUtf8(tooltip_plan));
    QTest::mouseMove(&g.fl(), g.pol_oben());
    EXPECT_EQ(g.fl().cursor().shape(), Qt::OpenHandCursor);

    // Pressing on the unit circle takes the cursor's point along: e^{jπ/4} is f/fs = 0.125,
    // e^{jπ} is 0.5.
    QTest::mousePress(&g.fl(), Qt::LeftButton, {}, QPoint(358, 98));
    // Pixel (358, 98) is 0.71 + 0.71j, at 45 degrees. Pressing there brings up the cursor, though
    // merely hovering in the plan hid it before.
    ASSERT_TRUE(g.db().frequenzcursor());
    EXPECT_NEAR(static_cast<double>(frequenz_fs(g.z(), *g.db().frequenzcursor())), 0.125, 1e-12);
    QTest::mouseMove(&g.fl(), QPoint(187, 169));
    EXPECT_NEAR(static_cast<double>(frequenz_fs(g.z(), *g.db().frequenzcursor())), 0.5, 1e-12);
    QTest::mouseRelease(&g.fl(), Qt::LeftButton, {}, QPoint(187, 169));
    // The cursor stays at its last point after the release, even with the pointer still in the
    // plan.
    EXPECT_TRUE(g.db().frequenzcursor());
}

TEST(Direktbedienung, BitmapexportZeigtDenCursorWieDerBildschirm) {
    namespace fs = std::filesystem;
    const fs::path alt = fs::current_path();
    const fs::path ordner = fs::temp_directory_path() / "taktomat_direkt_bmp";
    fs::remove_all(ordner);
    fs::create_directories(ordner);
    fs::current_path(ordner);
    {
        Fenster g;
        const int x = frequenz_x(Diagramm::phase, 150);
        QTest::mouseMove(&g.fl(), QPoint(x, 600));
        ASSERT_TRUE(g.db().frequenzcursor());
        g.meldungen.antworten({Antwort::ja});
        g.f().BdruckClick();
        const QImage bild(QString::fromLatin1("TAKTOMAT01.BMP"));
        ASSERT_FALSE(bild.isNull());
        const QPoint stelle = bild.size() == QSize(1024, 768) ? g.fl().mapToGlobal(QPoint(x, 650))
                                                              : QPoint(x, 650) + g.fl().pos();
        EXPECT_EQ(bild.pixel(stelle.x(), stelle.y() - 10), orange);
        EXPECT_NE(g.pixel(x, 640), orange);
    }
    fs::current_path(alt);
    fs::remove_all(ordner);
}

TEST(Direktbedienung, BewegungWaehrendEinesNeuzeichnensWirdEinSchritt) {
    Fenster g;
    const Zustand start = g.z();
    QTest::mousePress(&g.fl(), Qt::LeftButton, {}, g.pol_oben());
    // sendEvent delivers each move at once without running the event loop in between, so three
    // moves pile up before a step can run.
    for (QPoint p : {QPoint(340, 100), QPoint(330, 95), QPoint(324, 88)}) {
        QMouseEvent e(QEvent::MouseMove, QPointF(p), g.fl().mapToGlobal(QPointF(p)), Qt::NoButton,
                      Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&g.fl(), &e);
    }
    // Nothing is computed per event: the step runs once the queue is empty, at the newest
    // position.
    EXPECT_EQ(g.z().zp_re, start.zp_re);
    QApplication::processEvents();
    // Had an earlier position won, the value would differ: (330, 95) would give 0.43.
    EXPECT_EQ(g.z().zp_re[1], 0.37L);
    EXPECT_EQ(g.bild(), uebersicht_von(g.z()));
    QTest::mouseRelease(&g.fl(), Qt::LeftButton, {}, QPoint(324, 88));
}

TEST(Direktbedienung, AltZiehtOhneRasterUndOhneEinrastenAnDerAchse) {
    Fenster g;
    // A pole typed off the grid: the plain drag puts it on the grid, the drag with Alt moves
    // it by exactly the pointer's motion.
    g.z().zp_re[1] = 0.653L;
    g.f().uebersicht_zeichnen();
    const Real im = std::fabs(g.z().zp_im[1]);
    auto bewegen = [&](QPoint p, Qt::KeyboardModifiers m) {
        QMouseEvent e(QEvent::MouseMove, QPointF(p), g.fl().mapToGlobal(QPointF(p)), Qt::NoButton,
                      Qt::LeftButton, m);
        QApplication::sendEvent(&g.fl(), &e);
        QApplication::processEvents();
    };
    const QPoint start = g.pol_oben();
    QTest::mousePress(&g.fl(), Qt::LeftButton, {}, start);
    bewegen(start + QPoint(-28, -20), Qt::AltModifier);
    EXPECT_NEAR(static_cast<double>(g.z().zp_re[1]), 0.373, 1e-15);
    EXPECT_NEAR(static_cast<double>(std::fabs(g.z().zp_im[1]) - im), 0.2, 1e-15);
    // Alt let go: the grid holds again, from the same press.
    bewegen(start + QPoint(-28, -20), {});
    EXPECT_EQ(g.z().zp_re[1], 0.37L);
    // Released with Alt 2 pixels above the axis: the pair stays a pair.
    const int achse = plan_pixel(0, 0).y;
    bewegen(QPoint(start.x(), achse - 2), Qt::AltModifier);
    QTest::mouseRelease(&g.fl(), Qt::LeftButton, Qt::AltModifier, QPoint(start.x(), achse - 2));
    QApplication::processEvents();
    EXPECT_FALSE(g.db().zieht());
    EXPECT_EQ(g.z().vp[1], 1);
    // 169 - 108 - 2 = 59 pixels below where it started.
    EXPECT_NEAR(static_cast<double>(std::fabs(g.z().zp_im[1]) - im), -0.59, 1e-15);
    EXPECT_EQ(g.bild(), uebersicht_von(g.z()));
    // One drag, one history entry.
    QTest::keyClick(g.fenster.get(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(g.z().zp_re[1], 0.653L);
}

// The upper mark of a pair dragged across the axis, on the grid and with Alt: the pair keeps
// a positive imaginary part, as the mask and the root search store it, and is the system the
// cartesian mask makes of the same values.
TEST(Direktbedienung, PaarUeberDieAchseGezogenBehaeltPositivenImaginaerteil) {
    for (const Qt::KeyboardModifiers m :
         {Qt::KeyboardModifiers{}, Qt::KeyboardModifiers{Qt::AltModifier}}) {
        SCOPED_TRACE(m == Qt::AltModifier ? "mit Alt" : "im Raster");
        Fenster g;
        const QPoint start = g.pol_oben();
        const QPoint unten(start.x(), plan_pixel(0, 0).y + 50);
        QTest::mousePress(&g.fl(), Qt::LeftButton, {}, start);
        for (const QPoint p : {(start + unten) / 2, unten}) {
            QMouseEvent e(QEvent::MouseMove, QPointF(p), g.fl().mapToGlobal(QPointF(p)),
                          Qt::NoButton, Qt::LeftButton, m);
            QApplication::sendEvent(&g.fl(), &e);
            QApplication::processEvents();
        }
        QTest::mouseRelease(&g.fl(), Qt::LeftButton, m, unten);
        QApplication::processEvents();
        ASSERT_EQ(g.z().vp[1], 1);
        EXPECT_GT(g.z().zp_im[1], 0);
        EXPECT_NEAR(static_cast<double>(g.z().zp_im[1]), 0.5, 0.01);
        EXPECT_GE(g.z().zp_wink[1], 0);
        Zustand erwartet = g.z();
        ASSERT_TRUE(Bgzprod_reim_ende(erwartet).erfolg);
        EXPECT_EQ(g.z().a, erwartet.a);
        EXPECT_EQ(g.z().zp_wink, erwartet.zp_wink);
        // The mark under the pointer is the one the drag holds on: a further drag from it
        // moves the pair back up.
        g.ziehen(unten, unten - QPoint(0, 20));
        EXPECT_NEAR(static_cast<double>(g.z().zp_im[1]), 0.3, 0.01);
        EXPECT_TRUE(g.meldungen.gezeigt.empty());
    }
}

// The tooltip label Qt shows, if one is up.
QWidget* tipfenster() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->inherits("QTipLabel") && w->isVisible()) return w;
    return nullptr;
}

TEST(Direktbedienung, PaarAufDerAchseWirdDoppelteWurzelUndTeiltSichWieder) {
    Fenster g;
    const Zustand start = g.z();
    const int achse = plan_pixel(0, 0).y;
    // Released 3 pixels above the axis, without Shift: one real pole of twice the multiplicity.
    g.ziehen(g.pol_oben(), QPoint(330, achse - 3));
    EXPECT_EQ(g.z().zp_re[1], 0.43L);
    EXPECT_EQ(g.z().zp_im[1], 0);
    EXPECT_EQ(g.z().vp[1], 2 * start.vp[1]);
    EXPECT_EQ(g.z().Nn, start.Nn);
    EXPECT_EQ(g.bild(), uebersicht_von(g.z()));
    EXPECT_TRUE(g.meldungen.gezeigt.empty());

    // The context menu of the double pole splits it into a pair again.
    const QPoint reell(330, achse);
    std::unique_ptr<QMenu> m(g.db().kontextmenue_bauen(reell));
    QStringList texte;
    for (QAction* a : m->actions()) texte << a->text();
    EXPECT_TRUE(texte.contains("In Paar aufteilen"));
    g.db().kontextaktion_ausfuehren(reell, Kontextaktion::aufteilen);
    EXPECT_EQ(g.z().zp_im[1], paar_im_geteilt);
    EXPECT_EQ(g.z().vp[1], start.vp[1]);

    // A pair of multiplicity 3 would become 6: refused with the multiplicity field's message,
    // and the drag is undone.
    const QPoint oben = QPoint(330, plan_pixel(0, paar_im_geteilt).y);
    g.db().kontextaktion_ausfuehren(oben, Kontextaktion::plus);
    g.db().kontextaktion_ausfuehren(oben, Kontextaktion::plus);
    ASSERT_EQ(g.z().vp[1], 3);
    const Zustand vorher = g.z();
    g.ziehen(oben, QPoint(300, achse + 2));
    ASSERT_EQ(g.meldungen.gezeigt.size(), 1u);
    EXPECT_EQ(g.meldungen.gezeigt[0].text, Int_pruefen("6").fehlermeldung);
    EXPECT_EQ(g.z().zp_re, vorher.zp_re);
    EXPECT_EQ(g.z().zp_im, vorher.zp_im);
    EXPECT_EQ(g.z().vp, vorher.vp);
    EXPECT_EQ(g.bild(), uebersicht_von(vorher));

    // A pair inserted in the lower half is stored as the mask stores it: no sign.
    g.db().kontextaktion_ausfuehren(QPoint(200, achse + 71), Kontextaktion::nullstelle_einfuegen);
    EXPECT_EQ(g.z().zo_re[2], -0.87L);
    EXPECT_EQ(g.z().zo_im[2], 0.71L);
}

TEST(Direktbedienung, FrequenzcursorNachGescheiterterSucheZeigtKeineZeiger) {
    Fenster g;
    g.z().zp_re[1] = 0, g.z().zp_im[1] = 0, g.z().vp[1] = 0;
    g.f().uebersicht_zeichnen();
    QTest::mouseMove(&g.fl(), QPoint(850, 200));
    QApplication::processEvents();
    ASSERT_TRUE(g.db().frequenzcursor());
    // In the plan only the point e^jΩ: no vector from a root.
    EXPECT_LT(orange_pixel(g.schirm(), QRect(142, 0, 292, 340)), 40);
    EXPECT_GT(orange_pixel(g.schirm(), QRect(142, 0, 292, 340)), 0);
}

TEST(Direktbedienung, TooltipsLassenDieAblesungFreiUndGehenMitDemZeigerAusDemPlan) {
    Fenster g;
    const QPoint ueber(850, 100);
    QTest::mouseMove(&g.fl(), ueber);
    QApplication::processEvents();
    ASSERT_TRUE(g.db().frequenzcursor());
    QHelpEvent hilfe(QEvent::ToolTip, ueber, g.fl().mapToGlobal(ueber));
    QApplication::sendEvent(&g.fl(), &hilfe);
    QWidget* tip = tipfenster();
    ASSERT_NE(tip, nullptr);
    // The readout's box starts 16 pixels below the pointer at x = 440: its first lines stay
    // free.
    QFont schrift(QStringLiteral("Arial"));
    schrift.setPixelSize(11);
    const int zeile = QFontMetrics(schrift).height();
    const QRect anfang(g.fl().mapToGlobal(QPoint(440, ueber.y() + 16)), QSize(584, 3 * zeile));
    EXPECT_FALSE(tip->geometry().intersects(anfang)) << tip->geometry().y();

    // The plan's tooltip goes as soon as the pointer leaves the plan.
    const QPoint plan(200, 100);
    QTest::mouseMove(&g.fl(), plan);
    QApplication::processEvents();
    QHelpEvent im_plan(QEvent::ToolTip, plan, g.fl().mapToGlobal(plan));
    QApplication::sendEvent(&g.fl(), &im_plan);
    ASSERT_TRUE(QToolTip::isVisible());
    EXPECT_EQ(QToolTip::text(), QString::fromUtf8(tooltip_plan));
    QTest::mouseMove(&g.fl(), QPoint(600, 500));
    for (int k = 0; k < 50 && QToolTip::isVisible(); ++k) QTest::qWait(20);
    EXPECT_FALSE(QToolTip::isVisible());
}

} // namespace
} // namespace taktomat
