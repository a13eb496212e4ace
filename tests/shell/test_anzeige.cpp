// The display handlers of the bottom bar and the general error report around them.

#include "fenster_hilfen.h"
#include "graphics/frequenzdiagramme.h"

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace taktomat {
namespace {

TEST(Anzeige, ZeitUndFrequenzachsenwahlZeichnetDieUebersichtNeu) {
    struct Fall {
        int nzeit_index, fmax_index;
        int n_zeit;
        Real fmax_fs;
    };
    GestartetesFenster g;
    for (const Fall& f : {Fall{5, 3, 20, 0.5L}, Fall{0, 0, 120, 4.0L}, Fall{7, 5, 10, 0.1L}}) {
        waehlen(g.st().CBnzeit, f.nzeit_index);
        waehlen(g.st().CBfmax, f.fmax_index);
        EXPECT_EQ(g.z().n_zeit, f.n_zeit);
        EXPECT_EQ(g.z().fmax_fs, f.fmax_fs);
        EXPECT_EQ(g.bild(), uebersicht_von(g.z())) << f.n_zeit;
    }
    // Ten steps of 24 pixels in the step response: a stem at k = 10, none 4 pixels right of 0.
    EXPECT_EQ(g.pixel(453 + 10 * 24, 500), qrgb_aus_farbe(farbe_kurve));
    EXPECT_NE(g.pixel(457, 500), qrgb_aus_farbe(farbe_kurve));
}

TEST(Anzeige, BetragsskalaZeichnetNurDasBetragsdiagrammNeu) {
    GestartetesFenster g;
    waehlen(g.st().CBnzeit, 4);
    const QImage vorher = g.bild();
    // Marks in the results: a recomputation would overwrite them.
    g.z().g[3] = 0.5L;
    g.z().h[3] = 0.25L;
    g.z().fg_phi[7] = 1.0L;
    anklicken(g.st().RGlinear_auswahl, 1);
    EXPECT_FALSE(g.z().fg_linear);
    EXPECT_EQ(g.z().g[3], 0.5L);
    EXPECT_EQ(g.z().h[3], 0.25L);
    EXPECT_EQ(g.z().fg_phi[7], 1.0L);
    // Outside the magnitude chart (x >= 725, y < 340) nothing changed; inside, the dB chart.
    const QRect betrag(725, 0, 299, 340);
    int anders_ausserhalb = 0, anders_innen = 0;
    for (int y = 0; y < 740; ++y)
        for (int x = 0; x < 1024; ++x)
            if (g.pixel(x, y) != vorher.pixel(x, y))
                ++(betrag.contains(x, y) ? anders_innen : anders_ausserhalb);
    EXPECT_EQ(anders_ausserhalb, 0);
    EXPECT_GT(anders_innen, 0);
    // The flat |G| = 1 lies at 0 dB, the top of the dB chart: the line at y = 50 stays.
    EXPECT_EQ(g.pixel(871, 50), qrgb_aus_farbe(farbe_kurve));

    anklicken(g.st().RGlinear_auswahl, 0);
    EXPECT_TRUE(g.z().fg_linear);
    EXPECT_EQ(g.bild(), vorher);
}

TEST(Anzeige, ZweimalInvertiertGibtJedeFarbeZurueck) {
    GestartetesFenster g;
    auto farben = [&g] {
        return std::vector<QColor>{
            g.f().palette().color(QPalette::Window),
            g.st().RGlinear->palette().color(QPalette::Window),
            g.st().RGlinear->palette().color(QPalette::WindowText),
            g.st().RG_hide->palette().color(QPalette::Window),
            g.st().RG_hide->palette().color(QPalette::WindowText),
            g.st().RGlinear_auswahl->button(0)->palette().color(QPalette::WindowText)};
    };
    const std::vector<QColor> hell = farben();
    // The bottom bar keeps the toolkit's colours in both schemes.
    const QColor leiste = g.st().Panel15->palette().color(QPalette::Window);
    const QColor beschriftung = g.st().Label20->palette().color(QPalette::WindowText);
    EXPECT_NE(leiste, beschriftung);
    const QImage bild_hell = g.bild();
    EXPECT_EQ(hell[0], QColor(Qt::white));
    EXPECT_EQ(hell[2], QColor(Qt::black));

    QTest::mouseClick(g.st().Bhintergrund, Qt::LeftButton);
    EXPECT_FALSE(g.z().hintergrund_hell);
    EXPECT_EQ(g.z().farbe_vordergrund, 0xFFFFFFu);
    EXPECT_EQ(g.z().farbe_hintergrund, farbe_hintergrund_dunkel);
    EXPECT_EQ(farben(), (std::vector<QColor>{Qt::black, Qt::black, Qt::white, Qt::black, Qt::white,
                                             Qt::white}));
    EXPECT_EQ(g.bild(), uebersicht_von(g.z()));
    EXPECT_EQ(g.pixel(600, 500), qrgb_aus_farbe(0x000000));
    EXPECT_EQ(sichtbarkeit(g.st()), sichtbar_uebersicht);
    EXPECT_EQ(g.st().Panel15->palette().color(QPalette::Window), leiste);
    EXPECT_EQ(g.st().Label20->palette().color(QPalette::WindowText), beschriftung);

    QTest::mouseClick(g.st().Bhintergrund, Qt::LeftButton);
    EXPECT_TRUE(g.z().hintergrund_hell);
    EXPECT_EQ(g.z().farbe_vordergrund, 0x000000u);
    EXPECT_EQ(g.z().farbe_hintergrund, farbe_hintergrund_hell);
    EXPECT_EQ(farben(), hell);
    EXPECT_EQ(g.bild(), bild_hell);
}

// The redraw refills the polar mask when its computation step makes a new polar form, also
// while the mask is hidden, and then draws the overview of that data set.
TEST(Anzeige, NeuePolarformFuelltDiePolarmaske) {
    GestartetesFenster g;
    waehlen(g.st().CBeinwahl, listenplatz(Datensatzbefehl::produktform_polar));
    g.st().Pbwz->hide();
    waehlen(g.st().CBwahl, 1);
    auto* feld = g.f().findChild<QLineEdit*>("Epbz1");
    ASSERT_NE(feld, nullptr);
    feld->setText("x");
    g.z().zo_betr[1] = 9.0L;
    g.f().Btabende_click();
    EXPECT_EQ(g.z().zo_betr[1], 0.0L);
    EXPECT_EQ(feld->text(), " 0.000");
    EXPECT_EQ(g.bild(), uebersicht_von(g.z()));
}

} // namespace
} // namespace taktomat
