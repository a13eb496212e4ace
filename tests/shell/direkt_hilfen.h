#pragma once
// The started window of the direct manipulation's tests: the resonant example shown in the
// overview, the window active, and what the tests read and do there: the screen with its
// overlays, the drawing area's description as a screen reader reads it, keys where the focus
// is, drags and the cursor's orange pixels.

#include "bearbeitung/geometrie.h"
#include "fenster_hilfen.h"
#include "shell/direktbedienung.h"
#include "shell/zeichenflaeche.h"

#include <QAccessible>

#include <cmath>
#include <string>

namespace taktomat {

inline constexpr QRgb orange = qrgb_aus_farbe(farbe_cursor);

inline int orange_pixel(const QImage& bild, QRect r) {
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) n += bild.pixel(x, y) == orange;
    return n;
}

struct DirektFenster : GestartetesFenster {
    DirektFenster() {
        fenster->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(fenster.get()));
        beispiel_laden(*this);
    }
    Zeichenflaeche& fl() { return f().zeichenflaeche(); }
    Direktbedienung& db() { return f().direktbedienung(); }
    // What the screen shows: the canvas with the overlays.
    QImage schirm() { return fl().grab().toImage().convertToFormat(QImage::Format_RGB32); }
    QPoint pol_oben() {
        // The upper mark of the example's pole pair.
        const Pixel p = plan_pixel(z().zp_re[1], std::fabs(z().zp_im[1]));
        return {p.x, p.y};
    }
    // What a screen reader reads as the drawing area's description.
    std::string beschreibung() {
        return QAccessible::queryAccessibleInterface(&fl())
            ->text(QAccessible::Description)
            .toStdString();
    }
    // A key where the focus is, as the user types it.
    void taste(int k, Qt::KeyboardModifiers m = {}) {
        QWidget* w = QApplication::focusWidget();
        ASSERT_NE(w, nullptr);
        QTest::keyClick(w, static_cast<Qt::Key>(k), m);
        QApplication::processEvents();
    }
    // Tab from the bar's first list until the drawing area has the focus; false when it
    // never does.
    bool hinein_tabben() {
        st().CBnzeit->setFocus(Qt::TabFocusReason);
        for (int k = 0; k < 30 && !fl().hasFocus(); ++k) taste(Qt::Key_Tab);
        return fl().hasFocus();
    }
    void ziehen(QPoint von, QPoint nach, Qt::KeyboardModifiers beim_loslassen = {}) {
        QTest::mousePress(&fl(), Qt::LeftButton, {}, von);
        QTest::mouseMove(&fl(), (von + nach) / 2);
        QTest::mouseMove(&fl(), nach);
        QApplication::processEvents();
        QTest::mouseRelease(&fl(), Qt::LeftButton, beim_loslassen, nach);
        QApplication::processEvents();
    }
};

} // namespace taktomat
