// Speed of the analysis layer: the root search on degree-6 polynomials of several kinds and
// the two responses that every overview redraw computes.

#include "analysis/ergebnisse.h"
#include "analysis/frequenzgang.h"
#include "analysis/nullstellen.h"
#include "analysis/simultansuche.h"
#include "analysis/umformung.h"
#include "analysis/zeitverhalten.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <initializer_list>

namespace taktomat {
namespace {

struct Faktor {
    Real re, im; // a root; im ≠ 0 stands for the conjugate pair
    int v;
};

Koeffizienten ausmultipliziert(std::initializer_list<Faktor> faktoren) {
    Koeffizienten p{1};
    for (const Faktor& f : faktoren) {
        Koeffizienten q{};
        if (f.im != 0)
            q = {f.re * f.re + f.im * f.im, -2 * f.re, 1};
        else
            q = {-f.re, 1};
        for (int k = 0; k < f.v; ++k) p = polynom_produkt(p, q);
    }
    return p;
}

const Koeffizienten reelle_wurzeln = ausmultipliziert(
    {{0.9L, 0, 1}, {0.5L, 0, 1}, {0.1L, 0, 1}, {-0.3L, 0, 1}, {-0.7L, 0, 1}, {-1.2L, 0, 1}});
const Koeffizienten komplexe_paare =
    ausmultipliziert({{0.6L, 0.5L, 1}, {-0.3L, 0.8L, 1}, {-1.1L, 0.4L, 1}});
// Multiplicities 2 + 3 + 1 give degree 6 again, so all three cases differ in the kind of roots and
// not in size.
const Koeffizienten doppelt_und_dreifach =
    ausmultipliziert({{0.6L, 0, 2}, {-0.8L, 0, 3}, {1.5L, 0, 1}});

void nullstellensuche_messen(benchmark::State& state, const Koeffizienten& k) {
    for (auto _ : state) {
        Nullstellen r = nullstellensuche(k);
        benchmark::DoNotOptimize(r);
    }
}
BENCHMARK_CAPTURE(nullstellensuche_messen, reell, reelle_wurzeln);
BENCHMARK_CAPTURE(nullstellensuche_messen, paare, komplexe_paare);
BENCHMARK_CAPTURE(nullstellensuche_messen, doppelt_dreifach, doppelt_und_dreifach);

// The denominator of a sixth-order Butterworth low-pass at f/fs = 0.01 as its file holds it:
// six poles crowded near z = 1, which the search one root at a time takes for multiple roots.
const Koeffizienten butterworth_6_001 = {7.84417176889300E-1L,
                                         -4.89692489143373E+0L,
                                         1.27416173292292E+1L,
                                         -1.76873761798940E+1L,
                                         1.38155108060580E+1L,
                                         -5.75724418624657E+0L,
                                         1.0L};
// (z - 0.9)^6: one root of multiplicity 6, scattered by the rounding of its coefficients.
const Koeffizienten sechsfach_09 = ausmultipliziert({{0.9L, 0, 6}});

void simultansuche_messen(benchmark::State& state, const Koeffizienten& k) {
    for (auto _ : state) {
        Nullstellen r = simultansuche(k);
        benchmark::DoNotOptimize(r);
    }
}
BENCHMARK_CAPTURE(simultansuche_messen, butterworth_6, butterworth_6_001);
BENCHMARK_CAPTURE(simultansuche_messen, sechsfach, sechsfach_09);
BENCHMARK_CAPTURE(nullstellensuche_messen, butterworth_6, butterworth_6_001);
BENCHMARK_CAPTURE(nullstellensuche_messen, sechsfach, sechsfach_09);

// G(z) = (z² - 0.2z + 0.5) / ((z - 0.9)(z² - 0.8z + 0.41)(z + 0.5)(z - 0.2)), in all forms.
Zustand beispiel() {
    Zustand z;
    // 0.1² + 0.49 = 0.5 and -2 · 0.1 = -0.2, the numerator given above.
    z.c = ausmultipliziert({{0.1L, std::sqrt(0.49L), 1}});
    z.d = ausmultipliziert({{0.9L, 0, 1}, {0.4L, 0.5L, 1}, {-0.5L, 0, 1}, {0.2L, 0, 1}});
    z.Nz = 2;
    z.Nn = 5;
    // Derives b and a from c and d. The time response reads b and a, the frequency response c and
    // d.
    koeffizienten_umkehren(z.c, z.d, z.b, z.a);
    return z;
}

void zeitverhalten_messen(benchmark::State& state) {
    Zustand z = beispiel();
    for (auto _ : state) {
        // Called directly, because ergebnisse_berechnen would skip the work from the second
        // iteration on, the inputs being unchanged.
        zeitverhalten_berechnen(z);
        benchmark::DoNotOptimize(z.g.data());
        benchmark::DoNotOptimize(z.h.data());
    }
}
BENCHMARK(zeitverhalten_messen);

void frequenzgang_messen(benchmark::State& state) {
    Zustand z = beispiel();
    for (auto _ : state) {
        frequenzgang_berechnen(z);
        benchmark::DoNotOptimize(z.fg_phi.data());
    }
}
BENCHMARK(frequenzgang_messen);

// The computation step after an edit of the coefficients of an ordinary system: the product
// form from the sum form (both root searches), then every result anew.
void rechenschritt_messen(benchmark::State& state) {
    Zustand z = beispiel();
    for (auto _ : state) {
        summe_nach_produkt(z);
        ergebnisse_verwerfen(z);
        ergebnisse_berechnen(z);
        benchmark::DoNotOptimize(z.fg_phi.data());
    }
}
BENCHMARK(rechenschritt_messen);

} // namespace
} // namespace taktomat

BENCHMARK_MAIN();
