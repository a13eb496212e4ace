// The window at another size on a screen at 96 dpi: the zoom follows the window, the picture
// is painted, centred, with the bar below it; back at 100 % the screen is the exact picture.

#include "fenster_hilfen.h"
#include "graphics/frequenzdiagramme.h"
#include "shell/menueleiste.h"
#include "shell/start.h"
#include "shell/zeichenflaeche.h"

#include <QMenuBar>

namespace taktomat {
namespace {

TEST(Fenstergroesse, MassstabFolgtDemFensterUndKehrtExaktZurueck) {
    GestartetesFenster g;
    g.fenster->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(g.fenster.get()));
    Zeichenflaeche& fl = g.f().zeichenflaeche();
    ASSERT_TRUE(fl.exakt());

    // A window dragged wider than the picture: the height below the menu bar decides, the
    // picture is centred.
    const int menue = g.f().menuehoehe();
    g.f().resize(1800, 1000 + menue);
    QApplication::processEvents();
    const double m = (1000.0 - 60) / 680;
    EXPECT_DOUBLE_EQ(g.f().massstab(), m);
    EXPECT_FALSE(fl.exakt());
    EXPECT_EQ(fl.ursprung(), QPoint((1800 - static_cast<int>(std::lround(1024 * m))) / 2, 0));
    EXPECT_EQ(g.st().Bende->geometry(),
              QRect((1800 - 1024) / 2 + 946, std::lround(680 * m), 69, 30));
    EXPECT_EQ(g.f().menueleiste().leiste()->geometry(), QRect(0, 0, 1800, menue));
    // Every mask panel stands above the bar's row, the design mask too.
    for (QFrame* p : {g.st().Pdiffgl, g.st().Psz, g.st().Ppz, g.st().Pbwz, g.st().Pentwurf})
        EXPECT_EQ(p->pos(), QPoint((1800 - 1024) / 2, 0)) << p->objectName().toStdString();
    // The mouse maps back to the picture pixel under it.
    for (QPoint p : {QPoint(0, 0), QPoint(433, 339), QPoint(1023, 739), QPoint(7, 3)})
        EXPECT_EQ(fl.bildpunkt(QPointF(fl.fensterpunkt(p))), p);
    // Left and right of the picture the window colour; inside it the painted frame lines.
    const QImage s = fl.grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(s.pixel(5, 300), qRgb(255, 255, 255));
    const QPoint ecke = fl.fensterpunkt({142, 100});
    EXPECT_LT(qGray(s.pixel(ecke.x(), ecke.y())), 128);

    // Ctrl+0: 100 % again, the window of the exact picture, the screen its very pixels.
    QTest::keyClick(g.fenster.get(), Qt::Key_0, Qt::ControlModifier);
    QApplication::processEvents();
    EXPECT_EQ(g.f().massstab(), 1.0);
    EXPECT_EQ(g.f().size(), QSize(1024, 740 + menue));
    EXPECT_TRUE(fl.exakt());
    EXPECT_EQ(fl.grab().toImage().convertToFormat(QImage::Format_RGB32), g.bild());
}

// An open mask keeps the window's other controls out of reach at every zoom: the mask panel
// keeps its size, so in a window taller than the picture the bar's row lies below it and
// must not be shown there (a view or a second mask chosen under an open mask).
TEST(Fenstergroesse, UnterDerMaskeIstKeinSchalterErreichbar) {
    GestartetesFenster g;
    g.f().resize(1800, 1000 + g.f().menuehoehe());
    QApplication::processEvents();
    ASSERT_GT(g.f().massstab(), 1.0);
    g.f().datensatzbefehl(Datensatzbefehl::differenzengleichung);
    QApplication::processEvents();
    const QRect maske = g.st().Pdiffgl->geometry();
    for (QWidget* w : std::initializer_list<QWidget*>{
             g.st().Panel15, g.st().Panel1, g.st().Panel2, g.st().Bhintergrund, g.st().Bdruck,
             g.st().Bende, g.st().Btabende, g.st().RGlinear, g.st().CBdatensaetze})
        EXPECT_TRUE(w->isHidden() || maske.contains(w->geometry()))
            << w->objectName().toStdString();
}

// The lin/dB group keeps its size at every zoom and never covers a label of the magnitude
// chart's frequency axis nor reaches into the phase chart: below 100 % the picture's room
// under the axis is smaller than the group.
std::string text(const QRect& r) {
    return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) +
           "x" + std::to_string(r.height());
}

TEST(Fenstergroesse, LinDbGruppeDecktBeiKeinemMassstabEtwasZu) {
    GestartetesFenster g;
    Zeichenflaeche& fl = g.f().zeichenflaeche();
    // The axis labels as the chart writes them, in picture pixels.
    Rasterleinwand l;
    const int h = l.schrift().zellenhoehe;
    auto kasten = [&](int x, int y, const std::string& text) {
        return QRect(x, y, l.textbreite(text), h);
    };
    const QRect beschriftungen[] = {kasten(769, 312, "0"),
                                    kasten(961, 311, fmax_text(g.z().fmax_fs)),
                                    kasten(985, 297, "f / f s")};
    const QRect phase(724, 339, 292, 339);
    for (const double m : {0.5, 0.75, 1.0, 1.5, 2.0}) {
        SCOPED_TRACE(m);
        const Groesse soll = fenstergroesse(m);
        g.f().resize(soll.breite, soll.hoehe + g.f().menuehoehe());
        QApplication::processEvents();
        ASSERT_DOUBLE_EQ(g.f().massstab(), m);
        QGroupBox* gruppe = g.st().RGlinear;
        ASSERT_TRUE(gruppe->isVisible());
        EXPECT_EQ(gruppe->size(), QSize(120, 30));
        const QRect r = gruppe->geometry();
        const QRect im_bild(fl.bildpunkt(QPointF(r.topLeft())),
                            fl.bildpunkt(QPointF(r.bottomRight() + QPoint(1, 1))) - QPoint(1, 1));
        for (const QRect& b : beschriftungen) EXPECT_FALSE(im_bild.intersects(b)) << text(im_bild);
        EXPECT_FALSE(im_bild.intersects(phase)) << text(im_bild);
        // In the window, clear of the bar.
        EXPECT_TRUE(gruppe->parentWidget()->rect().contains(r));
        for (QWidget* w :
             {static_cast<QWidget*>(g.st().Panel15), static_cast<QWidget*>(g.st().Panel1),
              static_cast<QWidget*>(g.st().Panel2), static_cast<QWidget*>(g.st().Bhintergrund),
              static_cast<QWidget*>(g.st().Bdruck), static_cast<QWidget*>(g.st().Bende)})
            EXPECT_FALSE(r.intersects(w->geometry())) << w->objectName().toStdString();
        // From 100 % on it stands at its place in the picture, below the frequency axis.
        if (m >= 1) {
            EXPECT_EQ(r.topLeft(), fl.fensterpunkt({800, 306}));
        }
    }
}

// The 3D view's and the worked solution's switches: at their place in the picture's corner
// from 100 % on; below, in the bar's row, clear of the way back and the export button.
TEST(Fenstergroesse, SchalterDerVollbildansichtenDeckenDieLeisteNichtZu) {
    GestartetesFenster g;
    Zeichenflaeche& fl = g.f().zeichenflaeche();
    struct Fall {
        const char* name;
        int ansicht;
        QGroupBox* gruppe;
        QPoint im_bild;
    };
    const Fall faelle[] = {{"3D-Bild", 3, g.st().RG_hide, {912, 623}},
                           {"Lösungsweg", 4, g.st().RG_loesung, {912, 623}}};
    for (const Fall& f : faelle) {
        waehlen(g.st().CBwahl, f.ansicht);
        for (const double m : {0.5, 0.75, 0.8, 1.0, 1.5, 2.0}) {
            SCOPED_TRACE(testing::Message() << f.name << " " << m);
            const Groesse soll = fenstergroesse(m);
            g.f().resize(soll.breite, soll.hoehe + g.f().menuehoehe());
            QApplication::processEvents();
            ASSERT_DOUBLE_EQ(g.f().massstab(), m);
            ASSERT_TRUE(f.gruppe->isVisible());
            const QRect r = f.gruppe->geometry();
            EXPECT_TRUE(f.gruppe->parentWidget()->rect().contains(r)) << text(r);
            for (QWidget* w :
                 {static_cast<QWidget*>(g.st().Btabende), static_cast<QWidget*>(g.st().Bdruck)}) {
                ASSERT_TRUE(w->isVisible());
                EXPECT_FALSE(r.intersects(w->geometry()))
                    << w->objectName().toStdString() << " " << text(r);
            }
            if (m >= 1) {
                EXPECT_EQ(r.topLeft(), fl.fensterpunkt(f.im_bild));
            }
        }
        g.f().resize(fenstergroesse(1).breite, fenstergroesse(1).hoehe + g.f().menuehoehe());
        g.st().Btabende->click();
        QApplication::processEvents();
    }
}

// Where the platform tells no panel and no frame (Wayland), a larger zoom does not make the
// window larger, which the compositor may have placed anywhere and which cannot be moved back:
// the window is maximised and shows the zoom asked for where it fits. Smaller zooms and the
// way back keep the maximised window.
TEST(Fenstergroesse, OhneBekanntenRandMaximiertDasGroessere) {
    GestartetesFenster g(Bildschirm{1920, 1200, 96.0, 0, 0, 0, 0, true});
    const int menue = g.f().menuehoehe();
    ASSERT_FALSE(g.f().isMaximized());
    ASSERT_EQ(g.f().massstab(), 1.0);
    g.f().vergroessern();
    QApplication::processEvents();
    EXPECT_TRUE(g.f().isMaximized());
    // The test's screen is 1024 x 768: 100 % is what fits there.
    const double passt = passender_massstab(g.f().width(), g.f().height() - menue);
    EXPECT_DOUBLE_EQ(g.f().massstab(), std::min(1.1, passt));
    g.f().verkleinern();
    g.f().verkleinern();
    QApplication::processEvents();
    EXPECT_TRUE(g.f().isMaximized());
    EXPECT_DOUBLE_EQ(g.f().massstab(), 0.8);
    g.f().massstab_setzen(1);
    QApplication::processEvents();
    EXPECT_TRUE(g.f().isMaximized());
    EXPECT_DOUBLE_EQ(g.f().massstab(), std::min(1.0, passt));
}

// The window grows with the zoom only in the room its screen gives it, frame and menu bar
// included (the start and the fit once the frame is known take the same room). Where the
// platform tells no panel and no frame, room for both is kept until the frame is measured.
constexpr int menue_test = 22;

struct Raumfall {
    const char* name;
    Bildschirm b;
    int rahmenbreite, rahmenhoehe; // as measured, 0 before the window manager says
    double verlangt, massstab;
};

class Raum : public testing::TestWithParam<Raumfall> {};

TEST_P(Raum, ZoomBleibtImFreienBereich) {
    const Raumfall& f = GetParam();
    constexpr int menue = menue_test;
    const double m = massstab_im_raum(f.b, f.rahmenbreite, f.rahmenhoehe, menue, f.verlangt);
    EXPECT_NEAR(m, f.massstab, 1e-12);
    const Bereich frei = verfuegbar(f.b);
    const int aussen = fenstergroesse(m).hoehe + menue + rahmenhoehe(f.b, f.rahmenhoehe);
    EXPECT_LE(aussen, frei.hoehe);
}

INSTANTIATE_TEST_SUITE_P(
    Fenstergroesse, Raum,
    testing::Values(
        Raumfall{"x11_passt", {1920, 1200, 96.0, 0, 0, 1920, 1160}, 0, 0, 1.25, 1.25},
        Raumfall{"x11_arbeitsbereich",
                 {1280, 720, 96.0, 0, 0, 1280, 690},
                 2,
                 24,
                 1.1,
                 (690.0 - 24 - menue_test - 60) / 680},
        Raumfall{"wayland_rahmen_noch_unbekannt",
                 {1366, 768, 96.0, 0, 0, 0, 0, true},
                 0,
                 0,
                 1.0,
                 (768.0 - 48 - 33 - menue_test - 60) / 680},
        Raumfall{"wayland_rahmen_gemessen",
                 {1366, 768, 96.0, 0, 0, 0, 0, true},
                 6,
                 40,
                 1.0,
                 (768.0 - 48 - 40 - menue_test - 60) / 680},
        Raumfall{"wayland_kleiner", {1366, 768, 96.0, 0, 0, 0, 0, true}, 0, 0, 0.5, 0.5},
        Raumfall{"wayland_skaliert",
                 {1280, 720, 96.0, 0, 0, 1280, 720, true},
                 0,
                 0,
                 1.1,
                 (720.0 - 48 - 33 - menue_test - 60) / 680},
        // Narrower than the bar's row: only the height decides.
        Raumfall{"schmal", {800, 600, 96.0}, 0, 0, 1.0, (600.0 - menue_test - 60) / 680}),
    [](const testing::TestParamInfo<Raumfall>& i) { return std::string(i.param.name); });

} // namespace
} // namespace taktomat
