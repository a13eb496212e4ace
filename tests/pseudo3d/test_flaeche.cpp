#include "pseudo3d/bild3d.h"
#include "pseudo3d/flaeche.h"

#include "model/zahltext.h"
#include "systeme.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <complex>
#include <limits>
#include <memory>
#include <random>
#include <thread>
#include <vector>

using namespace taktomat;
using namespace taktomat::test;

namespace {

constexpr Real unendlich = std::numeric_limits<Real>::infinity();
constexpr Real nan = std::numeric_limits<Real>::quiet_NaN();

TEST(Farbrampe, AbschnittAnfangEndeUndAusserhalb) {
    const struct {
        Real L;
        bool hell;
        Farbe farbe;
    } faelle[] = {
        {0, true, 0xFF0000},            // blue
        {43.0L / 255, true, 0xFFFF00},  // s = 43: cyan
        {86.0L / 255, true, 0x00FF00},  // green
        {129.0L / 255, true, 0x00FFFF}, // yellow
        {172.0L / 255, true, 0x0000FF}, // red
        {215.0L / 255, true, 0xFF00FF}, // magenta
        {0.4L, true, 0x00FF60},         // s = 102, between green and yellow
        {1, true, 0x100010},            // towards black on the light area
        {1, false, 0xFFEFFF},           // towards white on the dark area
        {0.4L, false, 0x00FF60},        // the scheme changes the last segment only
        {42.0L / 255, true, 0xFFFB00},  // last step of the first segment
        {1.1L, true, 0xFFFFFF},         // steps outside 0 .. 257 fall in no segment
        {-0.01L, true, 0xFFFFFF},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(farbe_zu_pegel(f.L, f.hell), f.farbe)
            << "L = " << static_cast<double>(f.L) << (f.hell ? " hell" : " dunkel");
}

TEST(Flaeche, PegelWirdAufDasDbFensterBegrenzt) {
    const struct {
        Real betrag;
        Real pegel;
    } faelle[] = {{1, 0.4L},   {10, 0.6L},     {0.01L, 0}, {1000, 1}, {0, 0},       {1E-200L, 0},
                  {1E300L, 1}, {unendlich, 1}, {nan, 0},   {-5, 0},   {0.1L, 0.2L}, {100, 0.8L}};
    for (const auto& f : faelle)
        EXPECT_NEAR(static_cast<double>(pegel_normiert(f.betrag)), static_cast<double>(f.pegel),
                    1E-15)
            << static_cast<double>(f.betrag);
}

// The looked-up height and colour step of |G|² against the extended-precision path: at and
// beside every edge of the table, a few ulps either side of the mathematical rounding
// edges, across the whole range at random and at the special values.
TEST(Flaeche, PegelstufenGleichDemErweitertenWeg) {
    const auto genau = [](Real v) {
        const Real L = pegel_normiert(std::sqrt(v));
        return Pegelstufen{Round(L * 300), Round(L * 255)};
    };
    std::vector<Real> werte = {0,       -1,        1,      1E-4L,
                               1E6L,    1E-300L,   1E300L, 1E-4000L,
                               1E4000L, unendlich, nan,    std::numeric_limits<Real>::denorm_min()};
    const auto kanten = [&](int anzahl, Real teiler) {
        for (int k = 0; k < anzahl; ++k) {
            const Real db = (k + 0.5L) / teiler * 100 - 40;
            Real v = std::pow(10.0L, db / 10);
            for (int n = 0; n < 3; ++n) v = std::nextafter(v, Real{0});
            for (int n = 0; n < 7; ++n, v = std::nextafter(v, unendlich)) werte.push_back(v);
        }
    };
    kanten(300, 300); // heights
    kanten(255, 255); // colour steps
    // The lookup table's own edges and their neighbours: the step changes exactly there.
    std::size_t anzahl = 0;
    const Real* schwellen = stufenschwellen(anzahl);
    EXPECT_EQ(anzahl, 300u + 255u);
    for (std::size_t k = 0; k < anzahl; ++k) {
        if (k > 0) {
            EXPECT_LE(schwellen[k - 1], schwellen[k]);
        }
        werte.push_back(schwellen[k]);
        werte.push_back(std::nextafter(schwellen[k], Real{0}));
        werte.push_back(std::nextafter(schwellen[k], unendlich));
    }
    std::mt19937_64 zufall(7);
    std::uniform_real_distribution<double> exponent(-12, 12);
    for (int n = 0; n < 200000; ++n) werte.push_back(std::pow(10.0L, Real{exponent(zufall)}));

    int fehler = 0;
    for (const Real v : werte) {
        const Pegelstufen soll = genau(v), ist = stufen_zu_betragsquadrat(v);
        if ((ist.hoehe != soll.hoehe || ist.farbstufe != soll.farbstufe) && ++fehler <= 5)
            ADD_FAILURE() << "v = " << static_cast<double>(v) << ": " << ist.hoehe << "/"
                          << ist.farbstufe << " instead of " << soll.hoehe << "/" << soll.farbstufe;
    }
    EXPECT_EQ(fehler, 0);
}

TEST(Flaeche, GitterindizesUndProjektion) {
    // The base-plane grid lines every 0.1, as the drawing uses them.
    const int erwartet[41] = {0,   8,   15,  22,  30,  38,  45,  53,  60,  68,  75,  82,  90,  98,
                              105, 112, 120, 128, 135, 142, 150, 158, 165, 172, 180, 188, 195, 202,
                              210, 218, 225, 233, 240, 248, 255, 262, 270, 278, 285, 292, 300};
    for (int k = 0; k <= 40; ++k) EXPECT_EQ(gitterlinie_index(k), erwartet[k]) << "k = " << k;
    for (int k = 0; k <= gitter_max; ++k) EXPECT_EQ(wert_zu_index(index_zu_wert(k)), k);
    EXPECT_EQ(index_zu_wert(0), -2);
    EXPECT_EQ(index_zu_wert(150), 0);
    EXPECT_EQ(index_zu_wert(300), 2);

    // The corners of the base plane.
    const struct {
        int i, j, x, y;
    } ecken[] = {{0, 0, 250, 630}, {300, 0, 550, 630}, {300, 300, 850, 330}, {0, 300, 550, 330}};
    for (const auto& e : ecken) {
        const Bildpunkt p = projektion(e.i, e.j);
        EXPECT_EQ(p.x, e.x);
        EXPECT_EQ(p.y, e.y);
    }
}

// |Qz/Qn| · Π|z - zero| / Π|z - pole| with complex numbers, conjugates and multiplicities
// spelled out.
Real betrag_komplex(const Zustand& z, Real x, Real y) {
    using C = std::complex<Real>;
    const C p(x, y);
    Real b = std::fabs(z.Qz / z.Qn);
    for (int n = 1; n <= 6; ++n)
        for (int k = 0; k < z.vo[n]; ++k) {
            b *= std::abs(p - C(z.zo_re[n], z.zo_im[n]));
            if (z.zo_im[n] != 0) b *= std::abs(p - C(z.zo_re[n], -z.zo_im[n]));
        }
    for (int n = 1; n <= 6; ++n)
        for (int k = 0; k < z.vp[n]; ++k) {
            b /= std::abs(p - C(z.zp_re[n], z.zp_im[n]));
            if (z.zp_im[n] != 0) b /= std::abs(p - C(z.zp_re[n], -z.zp_im[n]));
        }
    return b;
}

TEST(Flaeche, BetragAusDerProduktform) {
    Zustand z = sechs_pole_sechs_nullstellen();
    // Entries of multiplicity 0 count for nothing, whatever their coordinates.
    z.zo_re[3] = 0.1L;
    z.zp_im[3] = 0.3L;
    for (int i = 0; i <= gitter_max; i += 7)
        for (int j = 0; j <= gitter_max; j += 11) {
            const Real soll = betrag_komplex(z, index_zu_wert(i), index_zu_wert(j));
            EXPECT_NEAR(static_cast<double>(gitter_betrag(z, i, j) / soll), 1.0, 1E-15)
                << i << ", " << j;
        }

    // A pair entry stored with a negative imaginary part is the same pair.
    Zustand gespiegelt = z;
    gespiegelt.zp_im[1] = -z.zp_im[1];
    gespiegelt.zo_im[2] = -z.zo_im[2];
    for (int i = 0; i <= gitter_max; i += 13)
        for (int j = 0; j <= gitter_max; j += 3)
            EXPECT_EQ(gitter_betrag(gespiegelt, i, j), gitter_betrag(z, i, j));
}

// Alone, and with two threads sharing the rows as the drawing does: every row is computed
// once and comes out the same (a row left out keeps its zeros and fails).
TEST(Flaeche, AbgetastetesGitterWieEinzelnePunkte) {
    for (const bool hell : {true, false})
        for (const bool zwei_threads : {false, true}) {
            SCOPED_TRACE(zwei_threads ? "zwei Threads" : "ein Thread");
            const Zustand z = sechs_pole_sechs_nullstellen(hell);
            auto f = std::make_unique<Flaeche>();
            if (zwei_threads) {
                std::atomic<int> naechste_zeile = 0;
                std::thread zweiter([&] { gitter_berechnen(z, *f, naechste_zeile); });
                gitter_berechnen(z, *f, naechste_zeile);
                zweiter.join();
            } else {
                gitter_berechnen(z, *f);
            }
            int fehler = 0;
            for (int i = 0; i <= gitter_max; ++i)
                for (int j = 0; j <= gitter_max; ++j) {
                    const Real L = pegel_normiert(gitter_betrag(z, i, j));
                    const bool gleich = f->gitter_farbe[i][j] == farbe_zu_pegel(L, hell) &&
                                        f->gitter_y[i][j] == projektion(i, j).y - Round(L * 300);
                    if (!gleich && ++fehler <= 5) ADD_FAILURE() << "(" << i << ", " << j << ")";
                }
            EXPECT_EQ(fehler, 0);
        }
}

TEST(Flaeche, IdentitaetIstEineEbeneAufPegel04) {
    const Zustand z = identitaet();
    auto f = std::make_unique<Flaeche>();
    gitter_berechnen(z, *f);
    for (int i = 0; i <= gitter_max; ++i)
        for (int j = 0; j <= gitter_max; ++j) {
            ASSERT_EQ(f->gitter_farbe[i][j], 0x00FF60u) << i << ", " << j;
            ASSERT_EQ(f->gitter_y[i][j], 630 - j - 120) << i << ", " << j;
        }
}

TEST(Flaeche, NullstelleUndPolAufGitterpunkten) {
    Zustand z = identitaet();
    nullstelle_setzen(z, 3, index_zu_wert(60), 0);           // on the grid row j = 150
    pol_setzen(z, 2, index_zu_wert(240), index_zu_wert(90)); // a pair: (240, 90) and (240, 210)
    auto f = std::make_unique<Flaeche>();
    gitter_berechnen(z, *f);

    EXPECT_EQ(gitter_betrag(z, 60, 150), 0);
    EXPECT_EQ(f->gitter_y[60][150], projektion(60, 150).y);
    EXPECT_EQ(f->gitter_farbe[60][150], 0xFF0000u);
    for (const int j : {90, 210}) {
        EXPECT_EQ(f->gitter_y[240][j], projektion(240, j).y - 300) << j;
        EXPECT_EQ(f->gitter_farbe[240][j], 0x100010u) << j;
    }
}

// Overflow, division by zero and NaN coordinates: the surface stays within its 300 pixels
// and its colours on the ramp (the sanitizer build checks that nothing is undefined).
TEST(Flaeche, NichtEndlicheWerteBleibenAufDerRampe) {
    Zustand riesig = identitaet();
    riesig.Qz = 1E4000L;
    riesig.Qn = 1E-4000L;
    Zustand null_nenner = identitaet();
    null_nenner.Qn = 0;
    Zustand fern = identitaet();
    nullstelle_setzen(fern, 1, 1E3000L, -1E3000L, 6);
    pol_setzen(fern, 1, -1E3000L, 1E3000L, 6);
    Zustand nan_wurzeln = identitaet();
    nullstelle_setzen(nan_wurzeln, 1, nan, 0);
    pol_setzen(nan_wurzeln, 2, 0.5L, nan);
    Zustand null_durch_null = identitaet();
    null_durch_null.Qz = 0;
    null_durch_null.Qn = 0;

    auto f = std::make_unique<Flaeche>();
    for (const Zustand* z : {&riesig, &null_nenner, &fern, &nan_wurzeln, &null_durch_null}) {
        gitter_berechnen(*z, *f);
        for (int i = 0; i <= gitter_max; ++i)
            for (int j = 0; j <= gitter_max; ++j) {
                const int hoehe = projektion(i, j).y - f->gitter_y[i][j];
                ASSERT_GE(hoehe, 0);
                ASSERT_LE(hoehe, 300);
                ASSERT_NE(f->gitter_farbe[i][j], 0xFFFFFFu);
            }
    }
}

} // namespace
