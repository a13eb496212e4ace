#include "pseudo3d/bild3d.h"

#include "graphics/rasterleinwand.h"
#include "model/zahltext.h"
#include "systeme.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>

using namespace taktomat;
using namespace taktomat::test;

namespace {

std::unique_ptr<Rasterleinwand> zeichnen(const Zustand& z) {
    auto l = std::make_unique<Rasterleinwand>();
    bild_3d_zeichnen(*l, z);
    return l;
}

// A system with |G| = 1E10 everywhere: the whole surface sits at level 1, 300 pixels above
// the base plane, so the mesh leaves the base plane free.
Zustand hoch(bool hell) {
    Zustand z = identitaet(hell);
    z.Qz = 1E10L;
    return z;
}

TEST(Bild3d, MarkenInDerGrundebene) {
    Rasterleinwand l;
    const Farbe weiss = 0xFFFFFF, schwarz = 0x000000;

    pol_kreuz_3d(l, 1, 0); // z = 1: the cross around (625, 480)
    for (const auto& [x, y] :
         {std::pair{625, 480}, {621, 476}, {628, 483}, {621, 484}, {628, 477}, {620, 475}})
        EXPECT_EQ(l.farbe_bei(x, y), schwarz) << x << ", " << y;
    EXPECT_EQ(l.farbe_bei(629, 484), weiss); // the end pixel of the line is left out
    EXPECT_EQ(l.farbe_bei(625, 476), weiss);
    EXPECT_EQ(l.stiftbreite(), 1);

    nullstelle_quadrat_3d(l, -1, 0); // z = -1: the square around (475, 480)
    for (const auto& [x, y] :
         {std::pair{471, 476}, {478, 476}, {471, 483}, {478, 483}, {475, 476}, {471, 480}})
        EXPECT_EQ(l.farbe_bei(x, y), schwarz) << x << ", " << y;
    EXPECT_EQ(l.farbe_bei(475, 480), weiss); // an outline only
    EXPECT_EQ(l.stiftbreite(), 1);

    // Outside the square -2 .. +2, or not a number: no marker at all.
    Rasterleinwand leer;
    pol_kreuz_3d(leer, 2.5L, 0);
    pol_kreuz_3d(leer, 0, -2.01L);
    nullstelle_quadrat_3d(leer, std::numeric_limits<Real>::quiet_NaN(), 0);
    nullstelle_quadrat_3d(leer, 0, std::numeric_limits<Real>::infinity());
    for (int y = 0; y < Leinwand::hoehe; ++y)
        for (int x = 0; x < Leinwand::breite; ++x) ASSERT_EQ(leer.farbe_bei(x, y), weiss);
}

TEST(Bild3d, PolBeiEinsImBild) {
    Zustand z = identitaet();
    pol_setzen(z, 1, 1, 0);
    const auto l = zeichnen(z);
    // The cross in the base plane, drawn over the mesh.
    EXPECT_EQ(l->farbe_bei(625, 480), 0x000000u);
    EXPECT_EQ(l->farbe_bei(621, 476), 0x000000u);
    EXPECT_EQ(l->farbe_bei(628, 477), 0x000000u);
    // The thick curve starts at z = 1 on the surface, which the pole lifts to level 1.
    EXPECT_EQ(l->farbe_bei(625, 480 - 300), 0x000000u);
}

// The thin circle in the base plane and the thick one on the surface are closed: every
// corner, the one of 359 degrees included, is drawn.
TEST(Bild3d, BeideKreiseSindGeschlossen) {
    for (const bool hell : {true, false}) {
        const Zustand z = hoch(hell);
        const auto l = zeichnen(z);
        for (int grad = 0; grad < 360; ++grad) {
            const Gitterindex k = kreis_index(grad);
            const Bildpunkt unten = projektion(k.i, k.j);
            EXPECT_EQ(l->farbe_bei(unten.x, unten.y), z.farbe_vordergrund) << grad << " thin";
            EXPECT_EQ(l->farbe_bei(unten.x, unten.y - 300), z.farbe_vordergrund)
                << grad << " thick";
        }
        // z = 1 comes first and last.
        EXPECT_EQ(kreis_index(0).i, kreis_index(360).i);
        EXPECT_EQ(kreis_index(0).j, kreis_index(360).j);
    }
}

TEST(Bild3d, GrundebeneUndGitter) {
    for (const bool hell : {true, false}) {
        const Zustand z = hoch(hell);
        const auto l = zeichnen(z);
        const Farbe gitter = hell ? 0xC0C0C0 : 0x808080;
        // Grid lines every 0.1 on the plane's four edges and inside it.
        for (const auto& [i, j] : {std::pair{0, 75},
                                   {300, 75},
                                   {75, 0},
                                   {75, 300},
                                   {8, 100},
                                   {100, 8},
                                   {292, 40},
                                   {40, 292}})
            EXPECT_EQ(l->farbe_bei(projektion(i, j).x, projektion(i, j).y), gitter)
                << i << ", " << j;
        // No grid line at 0: the axes lie there.
        EXPECT_EQ(l->farbe_bei(projektion(150, 100).x, projektion(150, 100).y),
                  z.farbe_vordergrund);
        EXPECT_EQ(l->farbe_bei(projektion(40, 150).x, projektion(40, 150).y), z.farbe_vordergrund);
        // Between the grid lines the plane is open.
        EXPECT_EQ(l->farbe_bei(projektion(4, 4).x, projektion(4, 4).y), fensterfarbe(z));
    }
}

TEST(Bild3d, FarbskalaLinienUndBeschriftung) {
    // " =", then the dB value right-aligned in seven characters.
    const char* texte[6] = {"1.000E-002 = -40.00 dB", "1.000E-001 = -20.00 dB",
                            "1.000E+000 =   0.00 dB", "1.000E+001 =  20.00 dB",
                            "1.000E+002 =  40.00 dB", "1.000E+003 =  60.00 dB"};
    for (int k = 0; k <= 5; ++k) EXPECT_EQ(skala_text(k), texte[k]);

    for (const bool hell : {true, false}) {
        const Zustand z = identitaet(hell);
        const auto l = zeichnen(z);
        const Farbe vorn = z.farbe_vordergrund;
        for (int p = 0; p <= 300; ++p) {
            const Farbe soll = farbe_zu_pegel(static_cast<Real>(p) / 300, hell);
            for (const int x : {200, 224, 247})
                ASSERT_EQ(l->farbe_bei(x, 629 - p), soll) << "p = " << p << ", x = " << x;
            ASSERT_EQ(l->farbe_bei(199, 629 - p), vorn) << p;
            ASSERT_EQ(l->farbe_bei(248, 629 - p), vorn) << p;
        }
        // The top edge lies under the line of height 300; the other edges stay.
        for (int x = 199; x <= 248; ++x) EXPECT_EQ(l->farbe_bei(x, 630), vorn) << x;
        EXPECT_EQ(l->farbe_bei(199, 329), vorn);
        EXPECT_EQ(l->farbe_bei(248, 329), vorn);
        for (const int y : {630, 570, 510, 450, 390, 330}) {
            for (int x = 190; x < 199; ++x) EXPECT_EQ(l->farbe_bei(x, y), vorn) << x << ", " << y;
            // The label's text lies in its row (smoothed glyph edges included).
            int text_pixel = 0;
            for (int ty = y - 7; ty < y + 7; ++ty)
                for (int x = 50; x < 185; ++x) text_pixel += l->farbe_bei(x, ty) != fensterfarbe(z);
            EXPECT_GT(text_pixel, 100) << y;
        }
    }
}

// The identity's flat surface hides nothing: both line modes give the same picture, the
// mesh in the level's one colour 120 pixels above the base plane.
TEST(Bild3d, IdentitaetGleichInBeidenLinienarten) {
    Zustand z = identitaet();
    const auto alle = zeichnen(z);
    z.nur_sichtbare = true;
    const auto sichtbare = zeichnen(z);
    EXPECT_TRUE(alle->bild() == sichtbare->bild());
    EXPECT_EQ(alle->farbe_bei(projektion(20, 20).x, projektion(20, 20).y - 120), 0x00FF60u);
}

// A peak hides the mesh behind it: fewer mesh pixels with hidden lines left out, and the
// drawing outside the surface is unchanged.
TEST(Bild3d, GipfelVerdecktDasNetzDahinter) {
    Zustand z = resonanz();
    const auto alle = zeichnen(z);
    z.nur_sichtbare = true;
    const auto sichtbare = zeichnen(z);
    int gezeichnet = 0, weggelassen = 0;
    for (int y = 80; y < 640; ++y)
        for (int x = 250; x < 860; ++x) {
            gezeichnet += alle->farbe_bei(x, y) != 0xFFFFFF;
            weggelassen +=
                alle->farbe_bei(x, y) != 0xFFFFFF && sichtbare->farbe_bei(x, y) == 0xFFFFFF;
        }
    EXPECT_GT(weggelassen, gezeichnet / 50);
    for (int y = 280; y < 640; ++y)
        for (int x = 40; x < 249; ++x)
            ASSERT_EQ(sichtbare->bild().pixel(x, y), alle->bild().pixel(x, y)) << x << ", " << y;
}

// Broken numbers draw a complete picture in both modes and leave the canvas state as it was.
TEST(Bild3d, UeberstehtNichtEndlicheWerte) {
    const Real nan = std::numeric_limits<Real>::quiet_NaN();
    Zustand z = identitaet();
    z.Qz = 1E4000L;
    z.Qn = 0;
    nullstelle_setzen(z, 1, nan, 1E3000L);
    nullstelle_setzen(z, 2, 1E3000L, 0, 6);
    pol_setzen(z, 1, -1E3000L, nan, 6);
    pol_setzen(z, 2, 0.5L, 0);
    for (const bool nur_sichtbare : {false, true}) {
        z.nur_sichtbare = nur_sichtbare;
        Rasterleinwand l;
        l.stiftfarbe_setzen(0x123456);
        l.stiftbreite_setzen(3);
        bild_3d_zeichnen(l, z);
        EXPECT_EQ(l.stiftfarbe(), 0x123456u);
        EXPECT_EQ(l.stiftbreite(), 3);
        EXPECT_EQ(l.farbe_bei(224, 629), farbe_zu_pegel(0, true));
    }
}

} // namespace
