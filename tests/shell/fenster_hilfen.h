#pragma once
// A started main window with scripted message boxes and a chosen screen, and the helpers
// the window tests share: choosing like the user, the visibility of the switched controls
// and the pictures the views must show.

#include "analysis/ergebnisse.h"
#include "analysis/umformung.h"
#include "gemeinsam/meldungen_skript.h"
#include "graphics/qbild.h"
#include "graphics/rasterleinwand.h"
#include "graphics/uebersicht.h"
#include "shell/hauptfenster.h"
#include "storage/datensatzdatei.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace taktomat {

struct GestartetesFenster {
    explicit GestartetesFenster(Bildschirm b = {1024, 768, 96.0})
        : fenster(std::make_unique<TForm1>(meldungen, [b] { return b; })) {
        fenster->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(fenster.get()));
    }

    TForm1& f() { return *fenster; }
    Zustand& z() { return fenster->zustand(); }
    Steuerelemente& st() { return fenster->steuerelemente(); }
    // A copy: the canvas draws on in place.
    QImage bild() { return qbild(fenster->leinwand()); }
    // One pixel of the canvas, without copying the picture.
    QRgb pixel(int x, int y) { return fenster->leinwand().bild().pixel(x, y); }

    MeldungenSkript meldungen;
    std::unique_ptr<TForm1> fenster;
};

// A choice in a drop-down list as Qt reports the user's pick; then the pending layouts
// are done, as the event loop would before the user's next move.
inline void waehlen(QComboBox* c, int index) {
    c->setCurrentIndex(index);
    emit c->activated(index);
    QApplication::processEvents();
}

// A click on the round mark of an item of a radio group (the item's widget may be wider
// than what takes clicks).
inline void anklicken(QButtonGroup* g, int index) {
    QAbstractButton* b = g->button(index);
    QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2));
    QApplication::processEvents();
}

// The resonant example data set from docs/, in all forms, shown in the overview.
inline void beispiel_laden(GestartetesFenster& g) {
    Zustand& z = g.z();
    datensatz_datei_lesen(TAKTOMAT_BEISPIEL, z);
    koeffizienten_umkehren(z.b, z.a, z.c, z.d);
    summe_nach_produkt(z);
    waehlen(g.st().CBwahl, 0);
}

// The overview the window must show for its state: the results brought up to date on a
// copy, so that a window which left them stale does not pass.
inline QImage uebersicht_von(const Zustand& z) {
    Zustand kopie = z;
    Rasterleinwand l;
    ergebnisse_berechnen(kopie);
    uebersicht_rendern(l, kopie);
    return qbild(l);
}

// The switched controls in the order of the visibility table's columns.
struct Sichtbarkeit {
    bool leiste; // Panel15, Panel1, Panel2, Bhintergrund, Bende
    bool Bdruck, Btabende, RGlinear, RG_hide, CBdatensaetze, RG_loesung;
    bool operator==(const Sichtbarkeit&) const = default;
};
inline std::ostream& operator<<(std::ostream& o, const Sichtbarkeit& s) {
    return o << "leiste " << s.leiste << " Bdruck " << s.Bdruck << " Btabende " << s.Btabende
             << " RGlinear " << s.RGlinear << " RG_hide " << s.RG_hide << " CBdatensaetze "
             << s.CBdatensaetze << " RG_loesung " << s.RG_loesung;
}

inline Sichtbarkeit sichtbarkeit(Steuerelemente& st) {
    const bool p15 = !st.Panel15->isHidden();
    const bool leiste = p15 && !st.Panel1->isHidden() && !st.Panel2->isHidden() &&
                        !st.Bhintergrund->isHidden() && !st.Bende->isHidden();
    const bool keine = !p15 && st.Panel1->isHidden() && st.Panel2->isHidden() &&
                       st.Bhintergrund->isHidden() && st.Bende->isHidden();
    EXPECT_TRUE(leiste || keine) << "the bottom bar is partly shown";
    return {leiste,
            !st.Bdruck->isHidden(),
            !st.Btabende->isHidden(),
            !st.RGlinear->isHidden(),
            !st.RG_hide->isHidden(),
            !st.CBdatensaetze->isHidden(),
            !st.RG_loesung->isHidden()};
}

inline constexpr Sichtbarkeit sichtbar_uebersicht{true, true, false, true, false, false, false};
inline constexpr Sichtbarkeit sichtbar_tabelle{false, true, true, false, false, false, false};
inline constexpr Sichtbarkeit sichtbar_3d{false, true, true, false, true, false, false};
inline constexpr Sichtbarkeit sichtbar_loesung{false, true, true, false, false, false, true};

// A started window that works in a fresh temporary folder of its own (named after the test),
// for the tests that read and write data set files; the folder goes with the test.
class FensterImOrdner : public testing::Test {
  protected:
    void SetUp() override {
        alt_ = std::filesystem::current_path();
        ordner_ = std::filesystem::temp_directory_path() /
                  ("taktomat-fenster-" + std::to_string(QCoreApplication::applicationPid()) + "-" +
                   testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(ordner_);
        std::filesystem::create_directories(ordner_);
        std::filesystem::current_path(ordner_);
        g_ = std::make_unique<GestartetesFenster>();
    }
    void TearDown() override {
        g_.reset();
        std::filesystem::current_path(alt_);
        std::filesystem::remove_all(ordner_);
    }
    GestartetesFenster& g() { return *g_; }
    std::vector<GezeigteMeldung>& boxen() { return g_->meldungen.gezeigt; }

    std::filesystem::path alt_, ordner_;
    std::unique_ptr<GestartetesFenster> g_;
};

} // namespace taktomat
