// Pixels of the plan and of the frequency charts and the values they stand for.

#include "bearbeitung/geometrie.h"

#include <gtest/gtest.h>

namespace taktomat {
namespace {

TEST(Geometrie, PlanpixelUndEbenenpunktPassenZurZeichnungDesPlans) {
    struct Fall {
        Real re, im;
        Pixel p;
    };
    for (const Fall& f : {Fall{0, 0, {287, 169}}, Fall{0.5L, 0.5L, {337, 119}},
                          Fall{0.5L, -0.5L, {337, 219}}, Fall{1.2L, 1.2L, {407, 49}},
                          Fall{-1.2L, -1.2L, {167, 289}}, Fall{-0.37L, 0.81L, {250, 88}}}) {
        EXPECT_EQ(plan_pixel(f.re, f.im), f.p) << f.re << " " << f.im;
    }
    // Back from a pixel: the very value a typed "0.37" or "-0.81" gives.
    const Ebenenpunkt q = plan_punkt(324, 250);
    EXPECT_EQ(q.re, 0.37L);
    EXPECT_EQ(q.im, -0.81L);
    EXPECT_EQ(plan_pixel(q.re, q.im), (Pixel{324, 250}));
    EXPECT_TRUE(im_plan(167, 49));
    EXPECT_TRUE(im_plan(407, 289));
    EXPECT_FALSE(im_plan(408, 169));
    EXPECT_FALSE(im_plan(287, 48));
}

TEST(Geometrie, FrequenzpunkteUndDiagrammspalten) {
    struct Fall {
        Diagramm d;
        int i, x;
    };
    // x0 + Round(200·i/399): the first point a pixel right of x0, the last one right of x1.
    for (const Fall& f : {Fall{Diagramm::betrag, 0, 771}, Fall{Diagramm::betrag, 1, 772},
                          Fall{Diagramm::betrag, 399, 971}, Fall{Diagramm::betrag, 400, 972},
                          Fall{Diagramm::phase, 1, 763}, Fall{Diagramm::phase, 200, 862},
                          Fall{Diagramm::phase, 400, 963}}) {
        EXPECT_EQ(frequenz_x(f.d, f.i), f.x) << f.i;
    }
    // Points 1 and 2 share the column 772; the first wins. Beyond the ends the ends.
    EXPECT_EQ(frequenzpunkt_bei(Diagramm::betrag, 772), 1);
    EXPECT_EQ(frequenzpunkt_bei(Diagramm::betrag, 972), 400);
    EXPECT_EQ(frequenzpunkt_bei(Diagramm::betrag, 1010), 400);
    EXPECT_EQ(frequenzpunkt_bei(Diagramm::phase, 730), 0);
    for (Diagramm d : {Diagramm::betrag, Diagramm::phase})
        for (int i = 0; i <= n_freq; ++i)
            EXPECT_EQ(frequenz_x(d, frequenzpunkt_bei(d, frequenz_x(d, i))), frequenz_x(d, i));

    EXPECT_EQ(diagramm_bei(800, 100), Diagramm::betrag);
    EXPECT_EQ(diagramm_bei(1015, 338), Diagramm::betrag);
    EXPECT_EQ(diagramm_bei(800, 339), Diagramm::phase);
    EXPECT_EQ(diagramm_bei(800, 678), std::nullopt);
    EXPECT_EQ(diagramm_bei(700, 100), std::nullopt);
}

TEST(Geometrie, PunktAufDemEinheitskreisFindetSeineFrequenz) {
    Zustand z;
    z.fmax_fs = 0.5L;
    // f/fs = 0.125 is point 100 at fmax 0.5; the lower half of the circle has no point then.
    EXPECT_EQ(frequenzpunkt_am_kreis(z, {0.7071L, 0.7071L}, 0), 100);
    EXPECT_EQ(frequenzpunkt_am_kreis(z, {-1, 0.0001L}, 0), 400);
    // At fmax 2 every angle comes twice; the turn nearest to the last point wins.
    z.fmax_fs = 2;
    EXPECT_EQ(frequenzpunkt_am_kreis(z, {0, 1}, 10), 50);
    EXPECT_EQ(frequenzpunkt_am_kreis(z, {0, 1}, 390), 250);
}

} // namespace
} // namespace taktomat
