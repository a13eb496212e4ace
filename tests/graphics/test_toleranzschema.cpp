// The tolerance scheme as an overlay of the magnitude chart: its regions for each kind of
// filter, in lin and dB, over every period and mirror image the frequency axis shows; their
// pixels on the exact canvas; and a designed filter's curve, which meets its own scheme.

#include "analysis/ergebnisse.h"
#include "entwurf/entwurf.h"
#include "graphics/rasterleinwand.h"
#include "graphics/toleranzschema.h"
#include "model/diagrammlage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>
#include <vector>

namespace taktomat {
namespace {

Toleranzschema schema(Filterart a, long double fd1, long double fd2, long double fs1,
                      long double fs2) {
    Toleranzschema s;
    s.art = a;
    s.durchlass = s.sperr = true;
    s.fd1 = fd1;
    s.fd2 = fd2;
    s.fs1 = fs1;
    s.fs2 = fs2;
    s.rp = 1;
    s.rs = 40;
    return s;
}

// G = 1 over the axis to fmax, shown linear or in dB.
Zustand eins(long double fmax, bool linear) {
    Zustand z;
    datensatz_ruecksetzen(z);
    z.fmax_fs = fmax;
    z.fg_linear = linear;
    ergebnisse_berechnen(z);
    return z;
}

// The regions of each kind over G = 1 (largest value 1): linear, the passband forbidden above
// 1 (rows 40 to 50) and below -1 dB (0.891, rows 78 to 304), the stopband above -40 dB (0.01,
// rows 40 to 301); in dB at 2.54 rows per dB below the top at 50, -1 dB at row 53 and -40 dB
// at row 152. Each band again at every mirror image and period the axis shows, cut at its end.
TEST(Toleranzschema, FlaechenJeFilterartUndFrequenzachse) {
    struct Band {
        int y1, y2;
    };
    struct Zeilen {
        Band oben, unten, sperr;
    };
    const Zeilen linear{{40, 50}, {78, 304}, {40, 301}};
    const Zeilen db{{40, 50}, {53, 304}, {40, 152}};
    struct Fall {
        const char* name;
        Toleranzschema s;
        long double fmax;
        bool linear;
        // Passbands and stopbands as intervals of f/fs.
        std::vector<std::array<long double, 2>> durchlass, sperr;
    };
    const Fall faelle[] = {
        {"tiefpass",
         schema(Filterart::tiefpass, 0.1L, 0, 0.15L, 0),
         0.5L,
         true,
         {{0, 0.1L}},
         {{0.15L, 0.5L}}},
        {"tiefpass_db",
         schema(Filterart::tiefpass, 0.1L, 0, 0.15L, 0),
         0.5L,
         false,
         {{0, 0.1L}},
         {{0.15L, 0.5L}}},
        {"hochpass_bis_1",
         schema(Filterart::hochpass, 0.3L, 0, 0.2L, 0),
         1,
         true,
         {{0.3L, 0.5L}, {0.5L, 0.7L}},
         {{0, 0.2L}, {0.8L, 1}}},
        {"bandsperre_db",
         schema(Filterart::bandsperre, 0.1L, 0.4L, 0.2L, 0.3L),
         0.5L,
         false,
         {{0, 0.1L}, {0.4L, 0.5L}},
         {{0.2L, 0.3L}}},
        {"bandpass_bis_0_25",
         schema(Filterart::bandpass, 0.15L, 0.2L, 0.1L, 0.3L),
         0.25L,
         true,
         {{0.15L, 0.2L}},
         {{0, 0.1L}}},
        {"bandpass_bis_2",
         schema(Filterart::bandpass, 0.15L, 0.2L, 0.1L, 0.3L),
         2,
         false,
         {{0.15L, 0.2L}, {0.8L, 0.85L}, {1.15L, 1.2L}, {1.8L, 1.85L}},
         {{0, 0.1L},
          {0.9L, 1},
          {1, 1.1L},
          {1.9L, 2},
          {0.3L, 0.5L},
          {0.5L, 0.7L},
          {1.3L, 1.5L},
          {1.5L, 1.7L}}},
    };
    for (const Fall& f : faelle) {
        const Zustand z = eins(f.fmax, f.linear);
        const Zeilen& r = f.linear ? linear : db;
        // The curve's column of f/fs: point f · 400 / fmax at 771 + Round(200 · i / 399).
        auto x = [&](long double fs) { return 771 + Round(200 * (fs * 400 / f.fmax) / 399); };
        std::multiset<std::array<int, 5>> erwartet, gefunden;
        auto dazu = [&](Band b, std::array<long double, 2> i, int grenze) {
            erwartet.insert({x(i[0]), b.y1, x(i[1]), b.y2, grenze});
        };
        for (const auto& i : f.durchlass) {
            dazu(r.oben, i, r.oben.y2);
            dazu(r.unten, i, r.unten.y1);
        }
        for (const auto& i : f.sperr) dazu(r.sperr, i, r.sperr.y2);
        for (const Sperrflaeche& s : sperrflaechen(z, f.s))
            gefunden.insert({s.x1, s.y1, s.x2, s.y2, s.grenze_y});
        EXPECT_EQ(gefunden, erwartet) << f.name;
    }
}

// On the exact canvas every pixel of a region with x + y a multiple of 6 is hatched, every
// pixel of a limit row across its region's width is the limit's colour, and nothing else
// changes: no pixel beside a region, none of the picture outside the chart.
TEST(Toleranzschema, SchraffurUndGrenzenGenauAufDenFlaechen) {
    const Zustand z = eins(1, true);
    const Toleranzschema s = schema(Filterart::bandpass, 0.15L, 0.2L, 0.1L, 0.3L);
    const std::vector<Sperrflaeche> flaechen = sperrflaechen(z, s);
    ASSERT_EQ(flaechen.size(), 8u);
    Rasterleinwand l;
    // A pen state of the caller's that the overlay must hand back.
    l.stiftfarbe_setzen(0x123456);
    l.stiftbreite_setzen(3);
    toleranzschema_zeichnen(l, z, s);
    EXPECT_EQ(l.stiftfarbe(), 0x123456u);
    EXPECT_EQ(l.stiftbreite(), 3);
    int schraffiert = 0;
    for (int y = 0; y < Leinwand::hoehe; ++y)
        for (int x = 0; x < Leinwand::breite; ++x) {
            Farbe soll = 0xFFFFFF;
            for (const Sperrflaeche& f : flaechen)
                if (x >= f.x1 && x < f.x2 && y >= f.y1 && y < f.y2 && (x + y) % 6 == 0)
                    soll = farbe_schraffur;
            for (const Sperrflaeche& f : flaechen)
                if (x >= f.x1 && x < f.x2 && y == f.grenze_y) soll = farbe_toleranzgrenze;
            ASSERT_EQ(l.farbe_bei(x, y), soll) << x << ", " << y;
            schraffiert += soll == farbe_schraffur;
        }
    EXPECT_GT(schraffiert, 1000);
}

// A designed filter meets its own scheme: nowhere does its curve run into a forbidden region
// (within the pixel the curve's rounding may take), in lin and in dB, and the stopband's
// limit lies where the chart puts -40 dB.
TEST(Toleranzschema, EinEntwurfHaeltSeinSchemaEin) {
    Entwurfsparameter p;
    p.methode = Methode::cauer;
    const Entwurf e = std::get<Entwurf>(filter_entwerfen(p));
    ASSERT_TRUE(e.schema.durchlass && e.schema.sperr);
    struct Fall {
        const char* name;
        bool linear;
        long double fmax;
        int sperrgrenze_y;
    };
    // Linear: 0.01 of the largest value (0.99996), 304 - Round(2.54) = 301. In dB: -40 dB
    // below the top at 50, 2.54 rows per dB: row 152.
    for (const Fall& f : {Fall{"linear", true, 2, 301}, Fall{"db", false, 0.5L, 152}}) {
        Zustand z;
        entwurf_uebernehmen(e, z);
        z.fg_linear = f.linear;
        z.fmax_fs = f.fmax;
        ergebnisse_berechnen(z);
        const std::vector<Sperrflaeche> flaechen = sperrflaechen(z, e.schema);
        ASSERT_FALSE(flaechen.empty()) << f.name;
        const Real gmax = f.linear ? groesster_auf_der_kurve(z.fg_art, z.fg_betrag)
                                   : groesster_auf_der_kurve(z.fg_art, z.fg_db_begrenzt);
        int geprueft = 0;
        for (const Sperrflaeche& s : flaechen) {
            if (s.y1 == sperrflaeche_oben_y && s.y2 > 100) {
                EXPECT_EQ(s.grenze_y, f.sperrgrenze_y) << f.name;
            }
            for (int i = 1; i <= n_freq; ++i) {
                const int x = frequenz_x(betrag_diagramm, i);
                if (x <= s.x1 || x >= s.x2 - 1) continue;
                const int y = f.linear ? betrag_linear_y(z.fg_betrag[i], gmax)
                                       : betrag_db_y(z.fg_db_begrenzt[i], gmax);
                const bool oberhalb = s.grenze_y == s.y2;
                if (oberhalb)
                    EXPECT_GE(y, s.grenze_y - 1) << f.name << " point " << i;
                else
                    EXPECT_LE(y, s.grenze_y + 1) << f.name << " point " << i;
                ++geprueft;
            }
        }
        EXPECT_GT(geprueft, 300) << f.name;
    }
}

} // namespace
} // namespace taktomat
