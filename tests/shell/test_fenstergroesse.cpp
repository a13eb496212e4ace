// The window at another size on a screen at 96 dpi: the zoom follows the window, the picture
// is painted, centred, with the bar below it; back at 100 % the screen is the exact picture.

#include "fenster_hilfen.h"
#include "shell/menueleiste.h"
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

} // namespace
} // namespace taktomat
