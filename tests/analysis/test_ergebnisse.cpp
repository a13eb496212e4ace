// The computation step: what it derives, that it recomputes exactly the stale groups, and
// the limited dB values.

#include "analysis/ergebnisse.h"
#include "analysis/frequenzgang.h"
#include "analysis/umformung.h"
#include "analysis/zeitverhalten.h"
#include "gemeinsam/systeme.h"
#include "pruefhilfen.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

namespace taktomat {
namespace {

using pruefung::gleiche_bits;

// A resonant pair with a zero pair, every form filled as a completed mask leaves them.
Zustand resonanz() {
    Zustand z = datensatz_aus({0.2L, 0, 0.2L}, {1, -1.3L, 0.8L});
    z.fg_linear = false;
    return z;
}

TEST(Ergebnisse, ErsterLaufLeitetJedesErgebnisWieDieEinzelschritteAb) {
    Zustand z = resonanz();
    z.zo_wink[1] = 77; // a stale angle the polar form replaces
    Zustand soll = z;
    soll.zo_betr = soll.zp_betr = soll.zo_wink = soll.zp_wink = Wurzeln{};
    kartesisch_nach_polar(soll);
    zeitverhalten_berechnen(soll);
    frequenzgang_berechnen(soll);

    const Neuberechnet neu = ergebnisse_berechnen(z);
    EXPECT_TRUE(neu.polarform && neu.zeitverhalten && neu.frequenzgang);
    for (auto feld : {&Zustand::zo_betr, &Zustand::zo_wink, &Zustand::zp_betr, &Zustand::zp_wink})
        EXPECT_TRUE(gleiche_bits(z.*feld, soll.*feld));
    for (auto feld : {&Zustand::g, &Zustand::h, &Zustand::fg_betrag, &Zustand::fg_db,
                      &Zustand::fg_phi, &Zustand::fg_re, &Zustand::fg_im})
        EXPECT_TRUE(gleiche_bits(z.*feld, soll.*feld));
    EXPECT_TRUE(gleiche_bits(z.fg_db_begrenzt, db_begrenzen(soll.fg_db, soll.fg_art)));
    // The zero pair on the unit circle lies far below the maximum: the limit is in effect.
    EXPECT_FALSE(gleiche_bits(z.fg_db_begrenzt, z.fg_db));
}

// One edit to an already computed state, with the groups the next run must report as recomputed.
struct Aenderung {
    const char* was;
    std::function<void(Zustand&)> aendern;
    bool polarform, zeitverhalten, frequenzgang;
};

TEST(Ergebnisse, RechnetGenauDieVeraltetenGruppenNeu) {
    // The rows fix which input belongs to which group: b and a to the time response, c, Nn and
    // fmax_fs to the frequency response, the roots to the polar form. Editing b alone therefore
    // leaves the frequency response current until c and d are derived again. The polar values
    // count as inputs too, so a typed one makes its group stale. The +0 to -0 row needs a bitwise
    // comparison, because == calls the two equal.
    const Aenderung faelle[] = {
        {"nothing", [](Zustand&) {}, false, false, false},
        {"n_zeit", [](Zustand& z) { z.n_zeit = 10; }, false, false, false},
        {"magnitude mode", [](Zustand& z) { z.fg_linear = true; }, false, false, false},
        {"colours and view",
         [](Zustand& z) {
             z.hintergrund_hell = false;
             z.farbe_vordergrund = 0xFFFFFF;
             z.nur_sichtbare = true;
             z.kenntext.assign(1, 'X');
         },
         false, false, false},
        {"fmax_fs", [](Zustand& z) { z.fmax_fs = 0.5L; }, false, false, true},
        {"b", [](Zustand& z) { z.b[2] = 0.3L; }, false, true, false},
        {"a5 from +0 to -0", [](Zustand& z) { z.a[5] = -0.0L; }, false, true, false},
        {"c", [](Zustand& z) { z.c[0] = 0.3L; }, false, false, true},
        {"Nn", [](Zustand& z) { z.Nn = 3; }, false, false, true},
        {"a pole", [](Zustand& z) { z.zp_re[1] = 0.1L; }, true, false, false},
        {"a typed magnitude", [](Zustand& z) { z.zo_betr[1] = 5; }, true, false, false},
        {"a typed angle", [](Zustand& z) { z.zp_wink[2] = 5; }, true, false, false},
        {"the sum form re-derived",
         [](Zustand& z) {
             // Changing b touches the time response, deriving c and d again the frequency
             // response, and the new roots the polar form, hence three times true.
             z.b[1] = 0.1L;
             koeffizienten_umkehren(z.b, z.a, z.c, z.d);
             summe_nach_produkt(z);
         },
         true, true, true},
        {"everything dropped", [](Zustand& z) { ergebnisse_verwerfen(z); }, true, true, true},
    };
    for (const Aenderung& f : faelle) {
        SCOPED_TRACE(f.was);
        // Each row starts from a fresh state. The first run sets the baseline; without it the run
        // after the edit would report all groups, whatever the edit was.
        Zustand z = resonanz();
        ergebnisse_berechnen(z);
        f.aendern(z);
        const Neuberechnet neu = ergebnisse_berechnen(z);
        EXPECT_EQ(neu.polarform, f.polarform);
        EXPECT_EQ(neu.zeitverhalten, f.zeitverhalten);
        EXPECT_EQ(neu.frequenzgang, f.frequenzgang);

        // Whatever was skipped is what a full run gives.
        Zustand voll = z;
        // Dropping the results on the copy forces a full computation from the same inputs, while z
        // keeps what the partial run left.
        ergebnisse_verwerfen(voll);
        ergebnisse_berechnen(voll);
        for (auto feld :
             {&Zustand::zo_betr, &Zustand::zo_wink, &Zustand::zp_betr, &Zustand::zp_wink})
            EXPECT_TRUE(gleiche_bits(z.*feld, voll.*feld));
        for (auto feld : {&Zustand::g, &Zustand::h, &Zustand::fg_betrag, &Zustand::fg_db,
                          &Zustand::fg_phi, &Zustand::fg_db_begrenzt})
            EXPECT_TRUE(gleiche_bits(z.*feld, voll.*feld));

        // With no edit in between, a further run must report nothing. This catches a run that
        // recomputes a group but doesn't remember the inputs it used.
        const Neuberechnet nochmal = ergebnisse_berechnen(z);
        EXPECT_FALSE(nochmal.polarform || nochmal.zeitverhalten || nochmal.frequenzgang);
    }
}

// A NaN input never equals itself: that group is computed every time, never left stale.
TEST(Ergebnisse, NanEingabeGiltNieAlsUnveraendert) {
    Zustand z = resonanz();
    // Set after resonanz() has derived c and d, so the NaN reaches the inputs of the time response
    // but not those of the frequency response.
    z.a[3] = std::numeric_limits<Real>::quiet_NaN();
    ergebnisse_berechnen(z);
    EXPECT_TRUE(ergebnisse_berechnen(z).zeitverhalten);
    // Already the third run: the frequency response stays current although the time response is
    // computed again each time.
    EXPECT_FALSE(ergebnisse_berechnen(z).frequenzgang);
}

TEST(Ergebnisse, DbGrenzeHebtNurEndlichePunkteDerKurve) {
    const Real unendlich = std::numeric_limits<Real>::infinity();
    const Real nan = std::numeric_limits<Real>::quiet_NaN();
    Ergebnisreihe db;
    db.fill(-100);
    db[0] = -300;
    db[7] = 20;
    db[8] = -79.5L;
    db[9] = -80.5L;
    db[10] = nan;
    db[11] = unendlich;
    db[12] = -unendlich;
    // Beside a pole at z = 1 and on a pole: neither the maximum nor the raising.
    Punktarten art{};
    db[13] = 50;
    art[13] = Frequenzpunkt::verschoben;
    db[14] = -300;
    art[14] = Frequenzpunkt::verschoben;
    db[15] = unendlich;
    art[15] = Frequenzpunkt::pol;
    const Ergebnisreihe r = db_begrenzen(db, art);
    EXPECT_EQ(r[0], -80) << "point 0 is part of the chart";
    EXPECT_EQ(r[1], -80);
    EXPECT_EQ(r[13], 50);
    EXPECT_EQ(r[14], -300);
    EXPECT_EQ(r[15], unendlich);
    EXPECT_EQ(r[7], 20);
    EXPECT_EQ(r[8], -79.5L);
    EXPECT_EQ(r[9], -80);
    EXPECT_TRUE(std::isnan(r[10]));
    EXPECT_EQ(r[11], unendlich) << "the maximum is taken over the finite points";
    EXPECT_EQ(r[12], -80);

    // Without a finite point there is no maximum and nothing is raised.
    Ergebnisreihe leer;
    leer.fill(nan);
    leer[3] = -unendlich;
    EXPECT_EQ(db_begrenzen(leer, Punktarten{})[3], -unendlich);
}

} // namespace
} // namespace taktomat
