// The view switch: the tables and the pseudo-3D image and back to the overview.

#include "export_befehle.h"
#include "fenster_hilfen.h"
#include "graphics/koeffizienten.h"
#include "graphics/loesung_zeichnen.h"
#include "graphics/rasterleinwand.h"
#include "graphics/wertetabellen.h"
#include "loesung/loesung.h"
#include "pseudo3d/bild3d.h"

#include <QGroupBox>
#include <QPushButton>

namespace taktomat {
namespace {

// What view 1, 2 or 3 must show for the state.
QImage ansicht_von(const Zustand& z, int ansicht) {
    Rasterleinwand l;
    zeichenflaeche_loeschen(l, z);
    koeffizienten_zeichnen(l, z);
    if (ansicht == 1)
        zeittabelle_zeichnen(l, z);
    else if (ansicht == 2)
        frequenztabelle_zeichnen(l, z);
    else
        bild_3d_zeichnen(l, z);
    return qbild(l);
}

TEST(Ansicht, JedeAnsichtUndZurueckZurUebersicht) {
    GestartetesFenster g;
    beispiel_laden(g);
    waehlen(g.st().CBnzeit, 3);
    const Zustand vorher = g.z();
    const QImage uebersicht = g.bild();
    for (int ansicht : {1, 2, 3}) {
        SCOPED_TRACE(ansicht);
        waehlen(g.st().CBwahl, ansicht);
        EXPECT_EQ(sichtbarkeit(g.st()), ansicht == 3 ? sichtbar_3d : sichtbar_tabelle);
        EXPECT_EQ(g.bild(), ansicht_von(g.z(), ansicht));
        if (ansicht == 3) {
            EXPECT_EQ(auswahl(g.st().RG_hide_auswahl), 0);
        }
        // The views compute nothing of the data set.
        EXPECT_EQ(g.z().g, vorher.g);
        EXPECT_EQ(g.z().fg_betrag, vorher.fg_betrag);

        QTest::mouseClick(g.st().Btabende, Qt::LeftButton);
        EXPECT_EQ(g.st().CBwahl->currentIndex(), 0);
        EXPECT_EQ(sichtbarkeit(g.st()), sichtbar_uebersicht);
        EXPECT_EQ(g.bild(), uebersicht);
    }
    // Choosing the overview itself redraws it.
    waehlen(g.st().CBwahl, 0);
    EXPECT_EQ(sichtbarkeit(g.st()), sichtbar_uebersicht);
    EXPECT_EQ(g.bild(), uebersicht);
}

// Drawing the picture again (a step of a drag, an undo) keeps the view and its controls and
// shows the changed data set in it: it is no switch to the overview.
TEST(Ansicht, BildErneuernBleibtInDerAnsicht) {
    GestartetesFenster g;
    beispiel_laden(g);
    for (int ansicht : {1, 2}) {
        SCOPED_TRACE(ansicht);
        waehlen(g.st().CBwahl, ansicht);
        const QImage vorher = g.bild();
        g.z().b[0] *= 2;
        g.f().bild_erneuern();
        EXPECT_NE(g.bild(), vorher);
        EXPECT_EQ(g.f().modus(), Fenstermodus{Fensterart::vollbild});
        EXPECT_EQ(sichtbarkeit(g.st()), sichtbar_tabelle);
        EXPECT_EQ(g.bild(), ansicht_von(g.z(), ansicht));
        QTest::mouseClick(g.st().Btabende, Qt::LeftButton);
    }
}

// The window and taktomat-export draw each view the same way: the window's picture of every
// view it offers, in both schemes, is the tool's picture of the same file.
TEST(Ansicht, JedeAnsichtGleichDemBildDesWerkzeugs) {
    GestartetesFenster g;
    beispiel_laden(g);
    // The tool takes the number from the file's name.
    g.z().datensatz_nr = 1;
    for (const bool dunkel : {false, true}) {
        if (dunkel) QTest::mouseClick(g.st().Bhintergrund, Qt::LeftButton);
        for (const Ansichtsname& n : ansichtsnamen) {
            if (n.name == nullptr) continue;
            SCOPED_TRACE(std::string(n.name) + (dunkel ? " dunkel" : " hell"));
            if (n.ansicht == Ansicht::bild_3d_sichtbar) {
                waehlen(g.st().CBwahl, 3);
                anklicken(g.st().RG_hide_auswahl, 1);
            } else {
                int platz = 0;
                while (ansicht_der_liste(platz) != n.ansicht) ++platz;
                waehlen(g.st().CBwahl, platz);
            }
            Rasterleinwand l;
            const Exportergebnis e = datei_exportieren(*exportart_namens("bild", n.name, dunkel),
                                                       TAKTOMAT_BEISPIEL, &l, false);
            ASSERT_TRUE(e.gelungen) << e.meldungen;
            EXPECT_EQ(g.bild(), qbild(l));
            QTest::mouseClick(g.st().Btabende, Qt::LeftButton);
        }
    }
}

TEST(Ansicht, VerdeckteLinienUmschaltenUndNachNeuzeichnenWiederAlle) {
    GestartetesFenster g;
    beispiel_laden(g);
    waehlen(g.st().CBwahl, 3);
    const QImage alle = g.bild();
    // One item below the other.
    EXPECT_LT(g.st().RG_hide_auswahl->button(0)->y(), g.st().RG_hide_auswahl->button(1)->y());

    anklicken(g.st().RG_hide_auswahl, 1);
    EXPECT_TRUE(g.z().nur_sichtbare);
    EXPECT_EQ(g.bild(), ansicht_von(g.z(), 3));
    EXPECT_NE(g.bild(), alle);
    EXPECT_EQ(sichtbarkeit(g.st()), sichtbar_3d);

    anklicken(g.st().RG_hide_auswahl, 0);
    EXPECT_FALSE(g.z().nur_sichtbare);
    EXPECT_EQ(g.bild(), alle);

    anklicken(g.st().RG_hide_auswahl, 1);
    QTest::mouseClick(g.st().Btabende, Qt::LeftButton);
    EXPECT_EQ(auswahl(g.st().RG_hide_auswahl), 0);
    EXPECT_FALSE(g.z().nur_sichtbare);
    EXPECT_EQ(sichtbarkeit(g.st()), sichtbar_uebersicht);
    // The next visit starts with all lines again.
    waehlen(g.st().CBwahl, 3);
    EXPECT_EQ(auswahl(g.st().RG_hide_auswahl), 0);
    EXPECT_EQ(g.bild(), alle);
}

// The frequency table shows the dB values of the current magnitude mode, whichever chart
// was drawn before: G = 1 + 1/z has its zero at f/fs = 0.5, table row 25 with fmax_fs = 1,
// far below the maximum.
TEST(Ansicht, FrequenztabelleFolgtDerBetragsartNichtIhrerVorgeschichte) {
    GestartetesFenster g;
    Zustand& z = g.z();
    z.b = {1, 1, 0, 0, 0, 0, 0, 0};
    z.a = {1, 0, 0, 0, 0, 0, 0, 0};
    koeffizienten_umkehren(z.b, z.a, z.c, z.d);
    summe_nach_produkt(z);
    z.fmax_fs = 1;
    waehlen(g.st().CBwahl, 0);
    ASSERT_TRUE(z.fg_linear);
    waehlen(g.st().CBwahl, 2);
    const QImage linear = g.bild();
    QTest::mouseClick(g.st().Btabende, Qt::LeftButton);

    anklicken(g.st().RGlinear_auswahl, 1);
    waehlen(g.st().CBwahl, 2);
    const QImage db = g.bild();
    EXPECT_NE(db, linear);
    QTest::mouseClick(g.st().Btabende, Qt::LeftButton);

    anklicken(g.st().RGlinear_auswahl, 0);
    waehlen(g.st().CBwahl, 2);
    EXPECT_EQ(g.bild(), linear);
}

QImage loesung_von(const Zustand& z, bool sprung) {
    Rasterleinwand l;
    zeichenflaeche_loeschen(l, z);
    koeffizienten_zeichnen(l, z);
    const Loesung w = loesung_berechnen(z);
    loesung_zeichnen(l, z, sprung ? w.sprung : w.impuls);
    return qbild(l);
}

TEST(Ansicht, LoesungswegFuerGUndH) {
    GestartetesFenster g;
    beispiel_laden(g);
    const Zustand vorher = g.z();
    const QImage uebersicht = g.bild();
    waehlen(g.st().CBwahl, 4);
    EXPECT_EQ(sichtbarkeit(g.st()), sichtbar_loesung);
    EXPECT_EQ(auswahl(g.st().RG_loesung_auswahl), 0);
    const QImage fuer_g = g.bild();
    EXPECT_EQ(fuer_g, loesung_von(g.z(), false));

    anklicken(g.st().RG_loesung_auswahl, 1);
    EXPECT_EQ(g.bild(), loesung_von(g.z(), true));
    EXPECT_NE(g.bild(), fuer_g);
    EXPECT_EQ(sichtbarkeit(g.st()), sichtbar_loesung);
    anklicken(g.st().RG_loesung_auswahl, 0);
    EXPECT_EQ(g.bild(), fuer_g);
    // The view computes nothing of the data set.
    EXPECT_EQ(g.z().g, vorher.g);
    EXPECT_EQ(g.z().h, vorher.h);

    anklicken(g.st().RG_loesung_auswahl, 1);
    QTest::mouseClick(g.st().Btabende, Qt::LeftButton);
    EXPECT_EQ(sichtbarkeit(g.st()), sichtbar_uebersicht);
    EXPECT_EQ(g.bild(), uebersicht);
    // The next visit starts with g(k) again.
    waehlen(g.st().CBwahl, 4);
    EXPECT_EQ(auswahl(g.st().RG_loesung_auswahl), 0);
    EXPECT_EQ(g.bild(), fuer_g);
}

} // namespace
} // namespace taktomat
