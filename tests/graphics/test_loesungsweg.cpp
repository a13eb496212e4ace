// The worked-solution view stays in its area, in both colour schemes, and a failed root search
// leaves the check column empty.

#include "analysis/loesungstext.h"
#include "analysis/umformung.h"
#include "analysis/zeitverhalten.h"
#include "graphics/loesungsweg.h"
#include "graphics/rasterleinwand.h"
#include "graphics/uebersicht.h"
#include "pixel_hilfen.h"

#include <gtest/gtest.h>

namespace taktomat {
namespace {

using test::gesetzte_pixel;

// A fully computed state in the chosen scheme. The order matters: the reset comes before the
// inputs, and b and a must stand before c and d are formed from them and the later results
// computed. a has the discriminant 1.3 * 1.3 - 4 * 0.8 = -1.51, so its roots are a complex pair;
// those of b are +-j.
Zustand resonanz(bool hell) {
    Zustand z;
    datensatz_ruecksetzen(z);
    farbschema_setzen(z, hell);
    z.b = {0.2L, 0, 0.2L};
    z.a = {1, -1.3L, 0.8L};
    koeffizienten_umkehren(z.b, z.a, z.c, z.d);
    summe_nach_produkt(z);
    zeitverhalten_berechnen(z);
    return z;
}

TEST(Loesungsweg, NebenDerKoeffizientenspalteInDerVordergrundfarbe) {
    for (bool hell : {true, false}) {
        for (bool sprung : {false, true}) {
            // Names the failing combination: "10" is the light scheme with sprung false.
            SCOPED_TRACE(std::to_string(hell) + std::to_string(sprung));
            const Zustand z = resonanz(hell);
            Rasterleinwand l;
            zeichenflaeche_loeschen(l, z);
            loesungsweg_zeichnen(l, z, loesungstext_bauen(z, loesungsweg_berechnen(z), sprung));
            const Farbe grund = fensterfarbe(z);
            // The strip left of the view must hold only window colour, up to 6 pixels before
            // loesung_links; the next check does the same for the rows from 10 below
            // loesung_unten.
            EXPECT_TRUE(gesetzte_pixel(l, QRect(0, 0, loesung_links - 6, 740), grund).empty());
            EXPECT_TRUE(gesetzte_pixel(l, QRect(0, loesung_unten + 10, 1024, 100), grund).empty());
            // Main column, check column.
            EXPECT_GT(gesetzte_pixel(l, QRect(loesung_links, 60, 500, 300), grund).size(), 2000u);
            EXPECT_GT(gesetzte_pixel(l, QRect(loesung_rechts, 120, 240, 130), grund).size(), 1000u);
            // The text takes the scheme's foreground colour.
            int vordergrund = 0;
            // Each match adds 1, so this counts foreground pixels in a window of 500 by 200.
            for (int y = loesung_oben; y < loesung_oben + 200; ++y)
                for (int x = loesung_links; x < loesung_links + 500; ++x)
                    vordergrund += l.farbe_bei(x, y) == z.farbe_vordergrund;
            EXPECT_GT(vordergrund, 1000);
            // Bilevel text: nothing but the two colours of the scheme.
            int fremd = 0;
            // Scans the whole canvas, so a single blended edge pixel anywhere would make the count
            // nonzero.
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
    // Cleared after resonanz() has computed its results and before loesungsweg_berechnen() reads
    // the state.
    z.vp[1] = 0;
    Rasterleinwand l;
    zeichenflaeche_loeschen(l, z);
    loesungsweg_zeichnen(l, z, loesungstext_bauen(z, loesungsweg_berechnen(z), false));
    EXPECT_TRUE(gesetzte_pixel(l, QRect(loesung_rechts, loesung_oben, 250, 500)).empty());
    // Shows that the main column is still drawn; without this a blank canvas would pass the check
    // above.
    EXPECT_FALSE(gesetzte_pixel(l, QRect(loesung_links, loesung_oben, 500, 100)).empty());
}

} // namespace
} // namespace taktomat
