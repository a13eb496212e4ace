// The frequency cursor's geometric reading agrees with the computed frequency response.

#include "bearbeitung/frequenzablesung.h"

#include "analysis/frequenzgang.h"
#include "analysis/umformung.h"

#include <gtest/gtest.h>

#include <cmath>

namespace taktomat {
namespace {

Zustand system_aus(Koeffizienten b, Koeffizienten a) {
    Zustand z;
    datensatz_ruecksetzen(z);
    z.b = b;
    z.a = a;
    koeffizienten_umkehren(z.b, z.a, z.c, z.d);
    summe_nach_produkt(z);
    z.fmax_fs = 0.5L;
    frequenzgang_berechnen(z);
    return z;
}

TEST(Frequenzablesung, AbstandsproduktUndWinkelsummeErgebenDenFrequenzgang) {
    // A resonator with a zero pair on the circle, a double real pole with a negative gain, and
    // a real zero with a pole pair.
    for (const Zustand& z :
         {system_aus({0.2L, 0, 0.2L}, {1, -1.3L, 0.8L}), system_aus({-0.5L}, {1, -1, 0.25L}),
          system_aus({0.3L, -0.27L}, {1, 0.4L, 0.5L})}) {
        for (int i : {1, 37, 123, 250, 399}) {
            const Frequenzablesung a = frequenz_ablesen(z, i);
            EXPECT_NEAR(static_cast<double>(a.betrag_geometrisch() / a.betrag), 1.0, 1e-9) << i;
            // Phases compared on the circle.
            const Real d = std::remainder(a.phase_geometrisch_grad() - a.phase_grad, 360.0L);
            EXPECT_NEAR(static_cast<double>(d), 0.0, 1e-7) << i;
        }
    }
}

TEST(Frequenzablesung, AblesezeilenNutzenDieZahltexte) {
    const Zustand z = system_aus({-0.5L}, {1, -1, 0.25L});
    const Frequenzablesung a = frequenz_ablesen(z, 200);
    EXPECT_EQ(a.f_fs, 0.25L);
    const auto zeilen = ablesung_zeilen(a);
    ASSERT_EQ(zeilen.size(), 7u);
    EXPECT_EQ(zeilen[0], "f / f s = 2.500000E-001   (Punkt 200)");
    EXPECT_EQ(zeilen[4].rfind("       = 5.000E-001 · ", 0), 0u);
    EXPECT_NE(zeilen[6].find("180.00° + "), std::string::npos);
    EXPECT_EQ(wurzel_zeilen(-0.5L, 0.5L),
              (std::vector<std::string>{"Re = -5.000000E-001", "Im = +5.000000E-001",
                                        "| z | = 7.071068E-001", "Winkel = 135.00°"}));
}

} // namespace
} // namespace taktomat
