// The warning line of the charts and the value tables: drawn, at its place, exactly when the
// view shows a value that is not finite.

#include "graphics/frequenzdiagramme.h"
#include "graphics/nicht_endlich.h"
#include "graphics/rasterleinwand.h"
#include "graphics/wertetabellen.h"
#include "graphics/zeitdiagramme.h"

#include "diagramm_hilfen.h"

#include <gtest/gtest.h>

#include <functional>

using namespace taktomat;
using namespace taktomat::test;

namespace {

// G = 1 with its results, as the overview redraw leaves them.
Zustand identitaet() {
    // Starts from the light scheme and fills in only what is not zero for G = 1; its imaginary
    // part, phase and dB value are all 0.
    Zustand z = zustand_im_schema(true);
    z.kenntext = kenntext_vorgabe;
    z.g[0] = 1;
    // The step response is the running sum of g, so a single 1 at k = 0 gives 1 at every k.
    for (int k = 0; k <= 120; ++k) z.h[k] = 1;
    for (int i = 0; i <= n_freq; ++i) z.fg_betrag[i] = z.fg_re[i] = 1;
    return z;
}

// The warning colour's pixels of one drawing.
QRect rote_huelle(const std::function<void(Leinwand&)>& zeichnen) {
    // Draws on a fresh canvas and returns the smallest rectangle around all red pixels. A null
    // rectangle means that no red was drawn.
    Rasterleinwand l;
    zeichnen(l);
    QRect r;
    // Uniting with the null start rectangle yields the other operand, so the first red pixel sets
    // the hull and later ones widen it.
    for (const auto& p : pixel_der_farbe(l, QRect(0, 0, Leinwand::breite, Leinwand::hoehe), rot))
        r |= QRect(p.first, p.second, 1, 1);
    return r;
}

// Each case draws an ordinary state first, then one with a non-finite value planted by setzen, and
// compares the red hull with that of the expected warning line.
TEST(NichtEndlich, WarnzeileNurWoDieAnsichtSolcheWerteZeigt) {
    using Zeichnen = void (*)(Leinwand&, const Zustand&);
    // x_rechts and y go straight to warnzeile_zeichnen() for the expected picture; cases with an
    // empty text never use them. In the frequency texts index i stands for f/fs = i / 200, so 40
    // gives 0.200.
    const struct {
        const char* name;
        Zeichnen zeichnen;
        std::function<void(Zustand&)> setzen;
        std::string text; // empty: no warning
        int x_rechts, y;
    } faelle[] = {
        {"g from k = 17", eia_zeichnen, [](Zustand& z) { z.g[17] = unendlich; },
         "ab k = 17 nicht endlich", 719, 30},
        {"g beyond n_zeit", eia_zeichnen, [](Zustand& z) { z.g[61] = keine_zahl; }, "", 0, 0},
        {"h from k = 3", esa_zeichnen, [](Zustand& z) { z.h[3] = keine_zahl; },
         "ab k = 3 nicht endlich", 719, 369},
        {"magnitude linear", betrag_zeichnen, [](Zustand& z) { z.fg_betrag[40] = unendlich; },
         "ab f/fs = 0.200 nicht endlich", 1010, 36},
        {"magnitude in dB", betrag_zeichnen,
         [](Zustand& z) {
             // The dB values count only in this mode: the next case plants one while linear is
             // shown and expects no warning. Index 400 gives 400 / 200 = 2.000.
             z.fg_linear = false;
             z.fg_db_begrenzt[400] = unendlich;
         },
         "ab f/fs = 2.000 nicht endlich", 1010, 36},
        {"dB only, linear shown", betrag_zeichnen,
         [](Zustand& z) { z.fg_db_begrenzt[5] = unendlich; }, "", 0, 0},
        {"phase", phase_zeichnen, [](Zustand& z) { z.fg_phi[1] = keine_zahl; },
         "ab f/fs = 0.005 nicht endlich", 1010, 349},
        {"time table, first of g and h", zeittabelle_zeichnen,
         [](Zustand& z) {
             // Both columns are hit, and the smaller index wins: min(60, 42) = 42, although it
             // belongs to h.
             z.g[60] = keine_zahl;
             z.h[42] = unendlich;
         },
         "INF/NAN ab k = 42", 1008, 4},
        {"time table, beyond its rows", zeittabelle_zeichnen,
         [](Zustand& z) { z.g[100] = unendlich; }, "", 0, 0},
        {"frequency table", frequenztabelle_zeichnen, [](Zustand& z) { z.fg_im[16] = unendlich; },
         "INF/NAN ab f/fs = 0.080", 1008, 4},
        {"frequency table, between its rows", frequenztabelle_zeichnen,
         [](Zustand& z) { z.fg_im[17] = unendlich; }, "", 0, 0},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        const Zustand gewoehnlich = identitaet();
        // The control run: red in an ordinary picture would also enter the hull measured below and
        // spoil the comparison.
        EXPECT_TRUE(rote_huelle([&](Leinwand& l) { f.zeichnen(l, gewoehnlich); }).isNull());
        // A new state for each case, so that no planted value carries over to the next.
        Zustand z = identitaet();
        f.setzen(z);
        const QRect ist = rote_huelle([&](Leinwand& l) { f.zeichnen(l, z); });
        if (f.text.empty()) {
            EXPECT_TRUE(ist.isNull()) << ist.x() << "," << ist.y();
            continue;
        }
        // The expected hull comes from the warning line drawn alone on a cleared canvas, so font
        // metrics need not be written into the table.
        const QRect soll = rote_huelle([&](Leinwand& l) {
            zeichenflaeche_loeschen(l, z);
            warnzeile_zeichnen(l, z, f.x_rechts, f.y, f.text);
        });
        // Without this, a warning drawn in neither picture would compare as two equal null
        // rectangles and pass.
        ASSERT_FALSE(soll.isNull());
        EXPECT_EQ(ist, soll) << ist.x() << "," << ist.y() << " " << ist.width() << "x"
                             << ist.height();
    }
}

} // namespace
