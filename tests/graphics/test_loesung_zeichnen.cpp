// The worked-solution view stays in its area, in both colour schemes, and a failed root search
// leaves the check column empty.

#include "analysis/umformung.h"
#include "analysis/zeitverhalten.h"
#include "gemeinsam/systeme.h"
#include "graphics/loesung_zeichnen.h"
#include "graphics/rasterleinwand.h"
#include "graphics/uebersicht.h"
#include "loesung/bauen.h"
#include "loesung/schreiber.h"
#include "pixel_hilfen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <complex>

namespace taktomat {
namespace {

using test::gesetzte_pixel;

Zustand resonanz(bool hell) {
    return resonanz_beispiel(hell);
}

TEST(Loesungsweg, NebenDerKoeffizientenspalteInDerVordergrundfarbe) {
    for (bool hell : {true, false}) {
        for (bool sprung : {false, true}) {
            SCOPED_TRACE(std::to_string(hell) + std::to_string(sprung));
            const Zustand z = resonanz(hell);
            Rasterleinwand l;
            zeichenflaeche_loeschen(l, z);
            loesung_zeichnen(l, z, loesungsdokument_bauen(z, entwicklung_berechnen(z), sprung));
            const Farbe grund = fensterfarbe(z);
            EXPECT_TRUE(gesetzte_pixel(l, QRect(0, 0, loesung_links - 6, 740), grund).empty());
            EXPECT_TRUE(gesetzte_pixel(l, QRect(0, loesung_unten + 10, 1024, 100), grund).empty());
            // Main column, check column.
            EXPECT_GT(gesetzte_pixel(l, QRect(loesung_links, 60, 500, 300), grund).size(), 2000u);
            EXPECT_GT(gesetzte_pixel(l, QRect(loesung_rechts, 120, 240, 130), grund).size(), 1000u);
            // The text takes the scheme's foreground colour.
            int vordergrund = 0;
            for (int y = loesung_oben; y < loesung_oben + 200; ++y)
                for (int x = loesung_links; x < loesung_links + 500; ++x)
                    vordergrund += l.farbe_bei(x, y) == z.farbe_vordergrund;
            EXPECT_GT(vordergrund, 1000);
            // Bilevel text: nothing but the two colours of the scheme.
            int fremd = 0;
            for (int y = 0; y < Leinwand::hoehe; ++y)
                for (int x = 0; x < Leinwand::breite; ++x) {
                    const Farbe f = l.farbe_bei(x, y);
                    fremd += f != grund && f != z.farbe_vordergrund;
                }
            EXPECT_EQ(fremd, 0);
        }
    }
}

TEST(Loesungsweg, GescheiterteNullstellensucheLaesstDiePruefspalteLeer) {
    Zustand z = resonanz(true);
    z.vp[1] = 0;
    Rasterleinwand l;
    zeichenflaeche_loeschen(l, z);
    loesung_zeichnen(l, z, loesungsdokument_bauen(z, entwicklung_berechnen(z), false));
    EXPECT_TRUE(gesetzte_pixel(l, QRect(loesung_rechts, loesung_oben, 250, 500)).empty());
    EXPECT_FALSE(gesetzte_pixel(l, QRect(loesung_links, loesung_oben, 500, 100)).empty());
}

// The first row from y on with a horizontal run of at least `laenge` set pixels in [x0, x1).
int erste_linie(const Rasterleinwand& l, int x0, int x1, int y, int laenge) {
    const Farbe grund = l.farbe_bei(0, Leinwand::hoehe - 1);
    for (; y < Leinwand::hoehe; ++y) {
        int lauf = 0;
        for (int x = x0; x < x1; ++x) {
            lauf = l.farbe_bei(x, y) != grund ? lauf + 1 : 0;
            if (lauf >= laenge) return y;
        }
    }
    return -1;
}

// Three zero pairs and three pole pairs: the product form is too wide for the column even at
// the layout's text size. It is broken onto a second line above and below the bar instead of
// shrunk into one line of unreadable exponents, and nothing crosses into the check column.
TEST(Loesungsweg, LangeProduktformWirdUmgebrochen) {
    Zustand z;
    datensatz_ruecksetzen(z);
    farbschema_setzen(z, true);
    const std::pair<Real, Real> nullstellen[] = {{0.9L, 0.4L}, {0.8L, 1.2L}, {0.7L, 2.5L}};
    const std::pair<Real, Real> pole[] = {{0.6L, 0.3L}, {0.5L, 1.0L}, {0.45L, 2.0L}};
    z.Qz = 0.3L;
    z.Nz = z.Nn = 6;
    for (int i = 0; i < 3; ++i) {
        const Komplex n = std::polar(nullstellen[i].first, nullstellen[i].second);
        const Komplex p = std::polar(pole[i].first, pole[i].second);
        z.zo_re[i + 1] = n.real();
        z.zo_im[i + 1] = n.imag();
        z.zp_re[i + 1] = p.real();
        z.zp_im[i + 1] = p.imag();
        z.vo[i + 1] = z.vp[i + 1] = 1;
    }
    produkt_nach_summe(z);
    koeffizienten_umkehren(z.c, z.d, z.b, z.a);
    zeitverhalten_berechnen(z);
    Rasterleinwand l;
    zeichenflaeche_loeschen(l, z);
    loesung_zeichnen(l, z, loesungsdokument_bauen(z, entwicklung_berechnen(z), false));
    EXPECT_TRUE(gesetzte_pixel(l, QRect(loesung_rechts - 10, loesung_oben, 10, 400)).empty());
    // The bar of G(z)'s fraction: below two lines of numerator, one line would end near y 85.
    const int strich = erste_linie(l, loesung_links, loesung_rechts, loesung_oben + 14, 150);
    EXPECT_GE(strich, 95);
}

// The head of the check table parts "g(k)" from "Rekursion" by a visible gap.
TEST(Loesungsweg, KopfDerPruefungMitAbstand) {
    const Zustand z = resonanz(true);
    Rasterleinwand l;
    zeichenflaeche_loeschen(l, z);
    loesung_zeichnen(l, z, loesungsdokument_bauen(z, entwicklung_berechnen(z), false));
    // The rule under the head, then the head's text band just above it.
    const int linie = erste_linie(l, loesung_rechts, loesung_ende, loesung_oben, 200);
    ASSERT_GT(linie, 0);
    const Farbe grund = fensterfarbe(z);
    const int x0 = loesung_rechts + 4 * 7;
    int luecke = 0, laengste = 0;
    bool tinte_gesehen = false;
    for (int x = x0; x < x0 + 60; ++x) {
        bool leer = true;
        for (int y = linie - 14; y < linie - 1; ++y) leer = leer && l.farbe_bei(x, y) == grund;
        if (!leer) tinte_gesehen = true;
        luecke = leer && tinte_gesehen ? luecke + 1 : 0;
        laengste = std::max(laengste, luecke);
    }
    EXPECT_GE(laengste, 4);
}

} // namespace
} // namespace taktomat
