// Where a dragged or nudged root goes: on the grid of 0.01 by whole pixels, off it by exactly
// the pointer's motion (Alt held), and by key steps to the next line of 0.01 or 0.001.

#include "bearbeitung/zugraster.h"

#include <gtest/gtest.h>

#include <string>

namespace taktomat {
namespace {

struct ZugFall {
    const char* name;
    Ebenenpunkt wurzel;
    Real x0, y0; // the press
    Real x, y;   // the pointer now
    bool raster;
    Ebenenpunkt erwartet;
};

class Zugziel : public testing::TestWithParam<ZugFall> {};

TEST_P(Zugziel, LandetWoDieRegelSagt) {
    const ZugFall& f = GetParam();
    const Ebenenpunkt p = zugziel({f.wurzel, f.x0, f.y0}, f.x, f.y, f.raster);
    // Without the grid the sum of the root and the motion is rounded once.
    const Real toleranz = f.raster ? 0 : 1E-18L;
    EXPECT_NEAR(static_cast<double>(p.re - f.erwartet.re), 0, static_cast<double>(toleranz));
    EXPECT_NEAR(static_cast<double>(p.im - f.erwartet.im), 0, static_cast<double>(toleranz));
    if (f.raster) {
        // On the grid the very values a typed "0.37" gives.
        EXPECT_EQ(p.re, f.erwartet.re);
        EXPECT_EQ(p.im, f.erwartet.im);
    }
}

// The example's pole 0.65 + j0.61 lies at the pixel (352, 108).
INSTANTIATE_TEST_SUITE_P(
    Faelle, Zugziel,
    testing::Values(
        ZugFall{"raster_ganze_pixel", {0.65L, 0.61L}, 352, 108, 324, 88, true, {0.37L, 0.81L}},
        // Pressed 2 pixels beside the mark's centre, at fractions of a pixel (a zoom): the
        // mark keeps its whole-pixel offset from the pixel under the pointer.
        ZugFall{
            "raster_versatz", {0.65L, 0.61L}, 354.7L, 110.2L, 326.9L, 90.5L, true, {0.37L, 0.81L}},
        // A root typed off the grid goes onto it with the first step.
        ZugFall{
            "raster_nimmt_die_stellen", {0.653L, 0.6149L}, 352, 108, 324, 88, true, {0.37L, 0.81L}},
        ZugFall{"frei_behaelt_die_stellen",
                {0.653L, 0.6149L},
                352,
                108,
                324,
                88,
                false,
                {0.373L, 0.8149L}},
        ZugFall{
            "frei_halbe_pixel", {0.65L, 0.61L}, 352, 108, 324.5L, 88.5L, false, {0.375L, 0.805L}},
        ZugFall{"raster_am_rand", {0.65L, 0.61L}, 352, 108, 600, 20, true, {1.2L, 1.2L}},
        ZugFall{"frei_am_rand", {0.65L, 0.61L}, 352, 108, -100, 700, false, {-1.2L, -1.2L}}),
    [](const testing::TestParamInfo<ZugFall>& info) { return std::string(info.param.name); });

TEST(Zugraster, PaarLandetAufDerAchseNurMitRasterImFangbereich) {
    struct Fall {
        Real im;
        bool raster, landet;
    };
    for (const Fall& f :
         {Fall{0.04L, true, true}, Fall{-0.03L, true, true}, Fall{0.05L, true, false},
          Fall{0.03L, false, false}, Fall{0, false, true}}) {
        EXPECT_EQ(landet_auf_achse({0.5L, f.im}, f.raster), f.landet) << f.im << " " << f.raster;
    }
}

struct TastenFall {
    const char* name;
    Ebenenpunkt p;
    int dx, dy;
    bool fein;
    Ebenenpunkt erwartet;
};

class Tastenziel : public testing::TestWithParam<TastenFall> {};

TEST_P(Tastenziel, GehtZurNaechstenLinie) {
    const TastenFall& f = GetParam();
    const Ebenenpunkt p = tastenziel(f.p, f.dx, f.dy, f.fein);
    // Exactly the value of the pixel or the typed text, never one step's rounding added up.
    EXPECT_EQ(p.re, f.erwartet.re);
    EXPECT_EQ(p.im, f.erwartet.im);
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, Tastenziel,
    testing::Values(
        TastenFall{"rechts", {0.37L, 0.81L}, 1, 0, false, {0.38L, 0.81L}},
        TastenFall{"hoch", {0.37L, 0.81L}, 0, 1, false, {0.37L, 0.82L}},
        TastenFall{"runter_ueber_null", {0.37L, 0}, 0, -1, false, {0.37L, -0.01L}},
        TastenFall{"links_negativ", {-0.01L, 0}, -1, 0, false, {-0.02L, 0}},
        TastenFall{"zwischen_linien_links", {0.373L, 0.5L}, -1, 0, false, {0.37L, 0.5L}},
        TastenFall{"zwischen_linien_rechts", {0.373L, 0.5L}, 1, 0, false, {0.38L, 0.5L}},
        TastenFall{"fein", {0.37L, 0.81L}, -1, 0, true, {0.369L, 0.81L}},
        TastenFall{"fein_zwischen_linien", {0.3735L, 0.81L}, 1, 0, true, {0.374L, 0.81L}},
        TastenFall{"am_rand", {1.2L, -1.2L}, 1, -1, false, {1.2L, -1.2L}}),
    [](const testing::TestParamInfo<TastenFall>& info) { return std::string(info.param.name); });

} // namespace
} // namespace taktomat
