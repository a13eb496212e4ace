// The drawing of the plan and the mouse's hit test read one table: a root is hit exactly at
// the pixel where its symbol is drawn, and its mirror image at the mirrored symbol.

#include "bearbeitung/produktform_bearbeiten.h"
#include "graphics/pn_plan.h"
#include "graphics/rasterleinwand.h"
#include "pixel_hilfen.h"

#include <gtest/gtest.h>

using namespace taktomat;
using namespace taktomat::test;

namespace {

struct Fall {
    const char* name;
    Wurzelart art;
    Real re, im;
};

// The values keep every symbol off the dotted grid, so all of its pixels show in the
// difference; the halves test the rounding of both directions.
const Fall faelle[] = {
    {"pol_paar", Wurzelart::pol, 0.1L, 0.3L},
    {"pol_paar_halbe_pixel", Wurzelart::pol, -0.515L, 0.715L},
    {"pol_reell", Wurzelart::pol, 0.9L, 0},
    {"nullstelle_paar", Wurzelart::nullstelle, -0.7L, -0.5L},
    {"nullstelle_reell", Wurzelart::nullstelle, -0.31L, 0},
};

Zustand leerer_plan() {
    Zustand z;
    datensatz_ruecksetzen(z);
    z.hintergrund_hell = true;
    z.farbe_vordergrund = schwarz;
    z.farbe_hintergrund = farbe_hintergrund_hell;
    z.vo.fill(0);
    z.vp.fill(0);
    return z;
}

// The centre of the box of the pixels that the root's symbol changed within the rows.
QPoint symbolmitte(const Rasterleinwand& ohne, const Rasterleinwand& mit, int y_von, int y_bis) {
    QRect r;
    for (int y = y_von; y <= y_bis; ++y)
        for (int x = 142; x < 434; ++x)
            if (ohne.farbe_bei(x, y) != mit.farbe_bei(x, y)) r |= QRect(x, y, 1, 1);
    return r.center();
}

class PlanTreffer : public ::testing::TestWithParam<Fall> {};

TEST_P(PlanTreffer, WurzelWirdAmGezeichnetenPixelGetroffen) {
    const Fall& f = GetParam();
    const Zustand leer = leerer_plan();
    Zustand z = leer;
    if (f.art == Wurzelart::pol) {
        z.zp_re[3] = f.re;
        z.zp_im[3] = f.im;
        z.vp[3] = 1;
    } else {
        z.zo_re[3] = f.re;
        z.zo_im[3] = f.im;
        z.vo[3] = 1;
    }
    Rasterleinwand ohne, mit;
    zeichenflaeche_loeschen(ohne, leer);
    pn_plan_zeichnen(ohne, leer);
    zeichenflaeche_loeschen(mit, z);
    pn_plan_zeichnen(mit, z);

    // The upper half holds the mark of im > 0, the lower one its mirror image.
    const int mitte_y = plan_pixel(0, 0).y;
    struct Marke {
        Real im;
        bool gespiegelt;
    };
    std::vector<Marke> marken{{f.im, false}};
    if (f.im != 0) marken.push_back({-f.im, true});
    for (const Marke& m : marken) {
        const bool oben = m.im >= 0;
        const QPoint c = f.im == 0 ? symbolmitte(ohne, mit, 40, 300)
                         : oben    ? symbolmitte(ohne, mit, 40, mitte_y - 1)
                                   : symbolmitte(ohne, mit, mitte_y + 1, 300);
        EXPECT_EQ((Pixel{c.x(), c.y()}), plan_pixel(f.re, m.im)) << m.gespiegelt;
        const std::optional<Griff> g = treffer(z, c.x(), c.y(), 0);
        ASSERT_TRUE(g) << m.gespiegelt;
        EXPECT_EQ(*g, (Griff{f.art, 3, m.gespiegelt}));
    }
}

INSTANTIATE_TEST_SUITE_P(Wurzeln, PlanTreffer, ::testing::ValuesIn(faelle),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
