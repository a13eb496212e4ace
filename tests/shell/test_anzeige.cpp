// The display handlers of the bottom bar and the general error report around them.

#include "analysis/ergebnisse.h"
#include "fenster_hilfen.h"
#include "graphics/frequenzdiagramme.h"
#include "graphics/rasterleinwand.h"
#include "graphics/uebersicht.h"

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include <stdexcept>

namespace taktomat {
namespace {

// The overview the window must show for its current state.
QImage uebersicht_von(const Zustand& z) {
    Zustand kopie = z;
    Rasterleinwand l;
    ergebnisse_berechnen(kopie);
    uebersicht_rendern(l, kopie);
    return l.bild();
}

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
    EXPECT_EQ(g.bild().pixel(453 + 10 * 24, 500), qrgb_aus_farbe(farbe_kurve));
    EXPECT_NE(g.bild().pixel(457, 500), qrgb_aus_farbe(farbe_kurve));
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
            if (g.bild().pixel(x, y) != vorher.pixel(x, y))
                ++(betrag.contains(x, y) ? anders_innen : anders_ausserhalb);
    EXPECT_EQ(anders_ausserhalb, 0);
    EXPECT_GT(anders_innen, 0);
    // The flat |G| = 1 lies at 0 dB, the top of the dB chart: the line at y = 50 stays.
    EXPECT_EQ(g.bild().pixel(871, 50), qrgb_aus_farbe(farbe_kurve));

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
    EXPECT_EQ(g.bild().pixel(600, 500), qrgb_aus_farbe(0x000000));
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

// A fault no check catches ends the handler in an error box with its text; the window then
// takes the next event as usual.
TEST(Anzeige, UngepruefteAusnahmeEndetDenBefehlInEinerFehlerbox) {
    GestartetesFenster g;
    g.f().polarmaske_anmelden([] { throw std::runtime_error("Datei nicht lesbar"); });
    waehlen(g.st().CBnzeit, 5);
    ASSERT_EQ(g.meldungen.gezeigt.size(), 1u);
    EXPECT_EQ(g.meldungen.gezeigt[0].text, "Datei nicht lesbar");
    EXPECT_EQ(g.meldungen.gezeigt[0].art, Meldungsart::fehler);
    EXPECT_EQ(g.meldungen.gezeigt[0].knoepfe, Knoepfe::ok);
    // The state stays as the handler left it.
    EXPECT_EQ(g.z().n_zeit, 20);

    g.f().polarmaske_anmelden([] { throw 42; });
    QTest::mouseClick(g.st().Bhintergrund, Qt::LeftButton);
    ASSERT_EQ(g.meldungen.gezeigt.size(), 2u);
    EXPECT_EQ(g.meldungen.gezeigt[1].art, Meldungsart::fehler);

    g.f().polarmaske_anmelden({});
    waehlen(g.st().CBfmax, 2);
    EXPECT_EQ(g.meldungen.gezeigt.size(), 2u);
    EXPECT_EQ(g.bild(), uebersicht_von(g.z()));
}

// The redraw computes first (every stale result, the polar form among them), then refills
// the polar mask, then draws.
TEST(Anzeige, PolarmaskeWirdNachDemRechnenVorDemZeichnenGefuellt) {
    GestartetesFenster g;
    waehlen(g.st().CBwahl, 1);
    const QImage tabelle = g.bild();
    int aufrufe = 0;
    g.f().polarmaske_anmelden([&] {
        ++aufrufe;
        EXPECT_EQ(g.z().zo_betr[1], 0.0L);
        EXPECT_EQ(g.z().g[0], 1.0L);
        EXPECT_EQ(g.bild(), tabelle) << "nothing is drawn before the mask is filled";
    });
    g.z().zo_betr[1] = 9.0L;
    g.z().g[0] = -7.0L;
    ergebnisse_verwerfen(g.z());
    g.f().Btabende_click();
    EXPECT_EQ(aufrufe, 1);
    EXPECT_EQ(g.bild(), uebersicht_von(g.z()));
}

} // namespace
} // namespace taktomat
