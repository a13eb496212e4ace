#include "graphics/wertetabellen.h"

#include "graphics/rasterleinwand.h"
#include "pixel_hilfen.h"

#include <gtest/gtest.h>

#include <limits>

using namespace taktomat;
using namespace taktomat::test;

namespace {

// The results of G = 1 as the overview redraw leaves them.
Zustand identitaet(Real fmax_fs = 2) {
    Zustand z;
    datensatz_ruecksetzen(z);
    z.kenntext = kenntext_vorgabe;
    z.fmax_fs = fmax_fs;
    z.g[0] = 1;
    for (int k = 0; k <= 120; ++k) z.h[k] = 1;
    for (int i = 0; i <= n_freq; ++i) z.fg_betrag[i] = z.fg_re[i] = 1;
    return z;
}

// The dB column shows fg_db in linear mode and the values the dB chart shows in dB mode,
// whichever chart was drawn before.
TEST(Wertetabellen, DbSpalteFolgtDerBetragsart) {
    Zustand z = identitaet();
    z.fg_db[8] = -100;
    z.fg_db_begrenzt[8] = -80;
    EXPECT_NE(frequenztabelle_zeile(z, 1).find("-1.000000E+002"), std::string::npos);
    z.fg_linear = false;
    EXPECT_NE(frequenztabelle_zeile(z, 1).find("-8.000000E+001"), std::string::npos);
}

// A row on a pole of the unit circle says so instead of numbers; a row beside a pole at z = 1
// names the frequency it was computed at, and a note beside the title says why.
TEST(Wertetabellen, PolzeilenUndVerschobeneZeilen) {
    Zustand z = identitaet();
    z.fg_art[0] = Frequenzpunkt::verschoben;
    z.fg_art[200] = Frequenzpunkt::verschoben;
    z.fg_art[96] = Frequenzpunkt::pol;
    z.fg_betrag[96] = z.fg_db[96] = std::numeric_limits<Real>::infinity();
    z.fg_phi[96] = z.fg_re[96] = z.fg_im[96] = std::numeric_limits<Real>::quiet_NaN();
    EXPECT_EQ(frequenztabelle_zeile(z, 0).substr(0, 6), " 0.001");
    EXPECT_EQ(frequenztabelle_zeile(z, 25).substr(0, 6), " 1.001");
    EXPECT_EQ(frequenztabelle_zeile(z, 12),
              " 0.480 _____ unendlich     _____ unendlich     _____ Pol auf dem Einheitskreis");
    Rasterleinwand l;
    frequenztabelle_zeichnen(l, z);
    const int breite = l.textbreite("Pol bei z = 1: f/fs + 0.001");
    EXPECT_GT(pixel_der_farbe(l, QRect(1008 - breite, 23, breite, 12), rot).size(), 100u);
    // The pole is no INF/NAN fault: nothing in the warning colour beside the heading line.
    EXPECT_TRUE(pixel_der_farbe(l, QRect(700, 0, 324, 20), rot).empty());
}

TEST(Wertetabellen, ZeilentexteDerIdentitaet) {
    Zustand z = identitaet();
    EXPECT_EQ(zeittabelle_zeile(z, 0), " 0 ________ 1.000000E+000 _____ 1.000000E+000     |     50 "
                                       "________ 0.000000E+000 _____ 1.000000E+000");
    EXPECT_EQ(zeittabelle_zeile(z, 49).substr(0, 2), "49");
    EXPECT_NE(zeittabelle_zeile(z, 49).find("|     99 "), std::string::npos);
    EXPECT_EQ(frequenztabelle_zeile(z, 0), " 0.000 _____ 1.000000E+000 _____ 0.000000E+000 _____ "
                                           "0.000000E+000 _____ 1.000000E+000 _____ 0.000000E+000");
    EXPECT_EQ(frequenztabelle_zeile(z, 1).substr(0, 6), " 0.040");
    EXPECT_EQ(frequenztabelle_zeile(z, 50).substr(0, 6), " 2.000");
    EXPECT_EQ(frequenztabelle_zeile(identitaet(0.1L), 50).substr(0, 6), " 0.100");
    EXPECT_EQ(frequenztabelle_zeile(identitaet(0.1L), 1).substr(0, 6), " 0.002");

    // A negative value takes the leading blank's place: the columns stay aligned.
    Zustand negativ = z;
    negativ.g[3] = -0.5L;
    negativ.fg_phi[8] = -180;
    EXPECT_EQ(zeittabelle_zeile(negativ, 3).size(), zeittabelle_zeile(z, 3).size());
    EXPECT_NE(zeittabelle_zeile(negativ, 3).find("________-5.000000E-001"), std::string::npos);
    EXPECT_EQ(frequenztabelle_zeile(negativ, 1).size(), frequenztabelle_zeile(z, 1).size());

    z.datensatz_nr = 7;
    z.kenntext = "\xC4NDERUNG"; // Windows-1252
    EXPECT_EQ(tabellen_kopfzeile(z), "DATENSATZ NR. 07     KENNTEXT : ÄNDERUNG");
}

TEST(Wertetabellen, ZeilenInFuenfergruppen) {
    EXPECT_EQ(tabellenzeile_y(65, 0), 70);
    EXPECT_EQ(tabellenzeile_y(65, 4), 114);
    EXPECT_EQ(tabellenzeile_y(65, 5), 130);
    EXPECT_EQ(tabellenzeile_y(65, 49), 654);
    EXPECT_EQ(tabellenzeile_y(55, 50), 660);
}

TEST(Wertetabellen, AnIhrenPlaetzenInBeidenFarbschemen) {
    for (bool hell : {true, false}) {
        Zustand z = identitaet();
        z.hintergrund_hell = hell;
        z.farbe_vordergrund = hell ? schwarz : weiss;
        const Farbe grund = hell ? weiss : schwarz;
        Rasterleinwand l;
        zeichenflaeche_loeschen(l, z);
        zeittabelle_zeichnen(l, z);
        // The rule under the column header leaves out its end pixel.
        EXPECT_EQ(l.farbe_bei(182, 62), z.farbe_vordergrund);
        EXPECT_EQ(l.farbe_bei(921, 62), z.farbe_vordergrund);
        EXPECT_EQ(l.farbe_bei(922, 62), grund);
        // Text in the heading, the first and the last row; nothing left of the table.
        EXPECT_FALSE(gesetzte_pixel(l, QRect(202, 2, 300, 18), grund).empty());
        EXPECT_FALSE(gesetzte_pixel(l, QRect(212, 70, 300, 11), grund).empty());
        EXPECT_FALSE(gesetzte_pixel(l, QRect(212, 654, 300, 11), grund).empty());
        EXPECT_TRUE(gesetzte_pixel(l, QRect(0, 0, 180, 740), grund).empty());
        // The canvas state comes back as it was.
        EXPECT_EQ(l.stiftfarbe(), z.farbe_vordergrund);
        EXPECT_FALSE(l.festschrift_aktiv());

        zeichenflaeche_loeschen(l, z);
        frequenztabelle_zeichnen(l, z);
        EXPECT_EQ(l.farbe_bei(192, 58), z.farbe_vordergrund);
        EXPECT_EQ(l.farbe_bei(942, 58), grund);
        EXPECT_FALSE(gesetzte_pixel(l, QRect(192, 660, 300, 11), grund).empty());
        EXPECT_TRUE(gesetzte_pixel(l, QRect(0, 675, 1024, 65), grund).empty());
    }
}

// Every column whole inside the frame (its right line at x = 1015), and each heading of the
// column header over its column: the last heading ends over the last column of numbers.
TEST(Wertetabellen, JedeSpalteGanzImRahmen) {
    struct Fall {
        const char* name;
        void (*zeichnen)(Leinwand&, const Zustand&);
        QRect kopf, zeilen; // the column header's rows and the table's rows
    };
    const Fall faelle[] = {
        {"Zeittabelle", zeittabelle_zeichnen, QRect(142, 45, 874, 16), QRect(142, 65, 874, 600)},
        {"Frequenztabelle", frequenztabelle_zeichnen, QRect(142, 40, 874, 17),
         QRect(142, 59, 874, 615)},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Zustand z = identitaet();
        // Negative values throughout: every number takes its full 14 characters.
        for (int i = 0; i <= n_freq; ++i) z.fg_im[i] = -0.5L;
        for (int k = 0; k < 100; ++k) z.h[k] = -1;
        Rasterleinwand l;
        zeichenflaeche_loeschen(l, z);
        f.zeichnen(l, z);
        const QRect kopf = huelle(l, f.kopf), zeilen = huelle(l, f.zeilen);
        EXPECT_LT(zeilen.right(), 1015);
        EXPECT_LT(kopf.right(), 1015);
        // The last column of numbers is 14 characters of about 7 to 8 pixels.
        EXPECT_GT(kopf.right(), zeilen.right() - 98);
        EXPECT_LE(kopf.right(), zeilen.right());
    }
}

} // namespace
