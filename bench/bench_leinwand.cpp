// The canvas under the load of the pseudo-3D mesh: about 45 000 short segments, each with
// its own pen colour, the text of a value table, and formula text with Greek letters and
// combining marks among Latin ones.

#include "graphics/rasterleinwand.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <string>
#include <vector>

using namespace taktomat;

namespace {

constexpr int n = 301;

// A surface shaped like the pseudo-3D image's: screen column 250 + i + j, height above the
// base plane 0 .. 300, and a colour per grid point.
struct Netz {
    std::vector<int> y = std::vector<int>(n * n);
    std::vector<Farbe> farbe = std::vector<Farbe>(n * n);
    Netz() {
        for (int i = 0; i < n; ++i)
            for (int j = 0; j < n; ++j) {
                const double pegel =
                    0.5 + 0.45 * std::sin(i * 0.05) * std::cos(j * 0.04 + 0.3 * std::sin(i * 0.02));
                y[i * n + j] = 630 - j - static_cast<int>(pegel * 300);
                const auto s = static_cast<Farbe>(pegel * 255);
                farbe[i * n + j] = s | ((255 - s) << 8) | ((s * 7 % 256) << 16);
            }
    }
};

void BM_Netz(benchmark::State& state) {
    const Netz netz;
    Rasterleinwand l;
    std::int64_t segmente = 0;
    for (auto _ : state) {
        segmente = 0;
        for (int j = 0; j < n; j += 4) {
            l.MoveTo(250 + j, netz.y[j]);
            for (int i = 0; i < n; ++i, ++segmente) {
                l.stiftfarbe_setzen(netz.farbe[i * n + j]);
                l.LineTo(250 + i + j, netz.y[i * n + j]);
            }
        }
        for (int i = 0; i < n; i += 4) {
            l.MoveTo(250 + i, netz.y[i * n]);
            for (int j = 0; j < n; ++j, ++segmente) {
                l.stiftfarbe_setzen(netz.farbe[i * n + j]);
                l.LineTo(250 + i + j, netz.y[i * n + j]);
            }
        }
        benchmark::DoNotOptimize(l.bild().pixel());
    }
    state.counters["segmente"] = static_cast<double>(segmente);
    state.SetItemsProcessed(state.iterations() * segmente);
}
BENCHMARK(BM_Netz)->Unit(benchmark::kMillisecond);

void BM_Wertetabelle(benchmark::State& state) {
    Rasterleinwand l;
    const std::string zeile = " 0 ________ 1.000000E+000 _____ 1.000000E+000     |     50 "
                              "________ 0.000000E+000 _____ 1.000000E+000";
    for (auto _ : state) {
        l.festschrift_waehlen(-11, 0);
        for (int r = 0; r < 50; ++r) l.TextOut(212, 70 + 11 * r + 5 * (r / 5), zeile);
        l.festschrift_freigeben();
        benchmark::DoNotOptimize(l.bild().pixel());
    }
}
BENCHMARK(BM_Wertetabelle)->Unit(benchmark::kMillisecond);

// The frequency cursor's readout and a line of the worked solution: Greek among Latin text
// and a conjugate's bar, in the base face.
void BM_Formeltext(benchmark::State& state) {
    Rasterleinwand l;
    const std::string zeilen[] = {
        "| G | = | Q | · Π| e^jΩ − z0i | / Π| e^jΩ − zpi |",
        "φ = Σ arg( e^jΩ − z0i ) − Σ arg( e^jΩ − zpi )   (mod 360°)",
        "φ = −171.06°",
        ", p̄ mit dem Koeffizienten r = |r|·e",
        " + r̄·p̄",
    };
    for (auto _ : state) {
        for (int r = 0; r < 50; ++r) l.TextOut(40, 20 + 13 * r, zeilen[r % 5]);
        benchmark::DoNotOptimize(l.bild().pixel());
    }
}
BENCHMARK(BM_Formeltext)->Unit(benchmark::kMillisecond);

} // namespace
