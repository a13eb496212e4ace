#include "analysis/zeitverhalten.h"
#include "model/eingangsfolge.h"
#include "sollwerte_antwort.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>

namespace taktomat::soll {
// A failing row is named, not dumped as bytes.
void PrintTo(const Sollantwort& f, std::ostream* os) {
    *os << f.name;
}
} // namespace taktomat::soll

namespace taktomat {
namespace {

Real groesster_betrag(const Eingangswerte& w) {
    Real m = 0;
    for (Real v : w) m = std::max(m, std::fabs(v));
    return m;
}

class Antwort : public testing::TestWithParam<soll::Sollantwort> {};

// Systems: order 1 with a0 ≠ 1, a complex pole pair, sixth order, FIR, a double pole driven
// by its own pole and poles on the unit circle driven at their frequency.
// x(k) from its definition and y(k) from the difference equation, both at 40 digits and
// compared in long double (gtest's EXPECT_NEAR would round both to double first): the input
// within 1E-16 (the chirp's phase grows to about 150 rad, and the rounding of so large an
// argument sets that bound), the response within 1E-12 of its largest value (the sixth-order
// system's poles lie close together and amplify the last bits most).
TEST_P(Antwort, GleichDerUnabhaengigenRechnung) {
    const soll::Sollantwort& f = GetParam();
    const soll::Sollsystem& s = soll::antwort_systeme[f.system];
    const Eingangswerte x = eingang_werte(f.eingang);
    const Real x_max = std::max<Real>(1, groesster_betrag(f.x));
    for (int k = 0; k <= n_eingang; ++k)
        EXPECT_LE(std::fabs(x[k] - f.x[k]), 1e-16L * x_max) << "x(" << k << ")";

    Ergebnisreihe y;
    y.fill(7); // what an earlier call left
    antwort_berechnen(s.b, s.a, x, y);
    const Real y_max = std::max<Real>(1, groesster_betrag(f.y));
    for (int k = 0; k <= n_eingang; ++k)
        EXPECT_LE(std::fabs(y[k] - f.y[k]), 1e-12L * y_max) << "y(" << k << ")";
    for (int k = n_eingang + 1; k <= 300; ++k) ASSERT_EQ(y[k], 0) << k;
}

INSTANTIATE_TEST_SUITE_P(SystemeMalEingaenge, Antwort, testing::ValuesIn(soll::antworten),
                         [](const testing::TestParamInfo<soll::Sollantwort>& i) {
                             return std::string(i.param.name);
                         });

// The unit impulse goes through the very division g comes from: the same bits, also where
// b and a share a factor z^-1 and where a system has no response at all (a0 = 0 remains).
TEST(AntwortAufImpuls, BitGleichDerImpulsantwort) {
    const struct {
        const char* name;
        Koeffizienten b, a;
    } faelle[] = {
        {"ordnung6", soll::antwort_systeme[2].b, soll::antwort_systeme[2].a},
        {"a0_ungleich_1", {0.4L}, {2, -1.6L}},
        {"gemeinsames_z_hoch_minus_1", {0, 1}, {0, 1, 0.5L}},
        {"nicht_kausal", {1}, {0, 1}},
    };
    for (const auto& f : faelle) {
        Zustand z;
        z.b = f.b;
        z.a = f.a;
        zeitverhalten_berechnen(z);
        Ergebnisreihe y;
        antwort_berechnen(f.b, f.a, eingang_werte(Eingangsfolge{}), y);
        for (int k = 0; k <= 300; ++k) {
            if (std::isnan(z.g[k])) {
                EXPECT_TRUE(std::isnan(y[k])) << f.name << " k = " << k;
            } else {
                EXPECT_EQ(y[k], z.g[k]) << f.name << " k = " << k;
            }
        }
    }
}

// SplitMix64: the first words of seed 0 are the generator's published reference values, and
// every word maps exactly onto (w − 2^63)·2^-63, so the noise is the same on every machine.
TEST(Rauschen, ErsteWerteFest) {
    Rauschquelle null(0);
    EXPECT_EQ(null.naechstes_wort(), 0xE220A8397B1DCDAFULL);
    EXPECT_EQ(null.naechstes_wort(), 0x6E789E6AA1B965F4ULL);
    EXPECT_EQ(null.naechstes_wort(), 0x06C45D188009454FULL);

    Eingangsfolge e;
    e.art = Eingangsart::rauschen;
    e.saat = 42;
    e.amplitude = 2;
    e.verzoegerung = 1;
    const Eingangswerte x = eingang_werte(e);
    EXPECT_EQ(x[0], 0);
    EXPECT_EQ(x[1], 2 * std::ldexp(Real(4456085495900499605LL), -63));
    EXPECT_EQ(x[2], 2 * std::ldexp(Real(-6273545944727883517LL), -63));
    EXPECT_EQ(x[3], 2 * std::ldexp(Real(-4084088288392011950LL), -63));
    for (Real v : x) {
        EXPECT_GE(v, -2);
        EXPECT_LT(v, 2);
    }
}

} // namespace
} // namespace taktomat
