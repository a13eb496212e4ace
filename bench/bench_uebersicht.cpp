// The whole overview: computations and drawing into the image, one call of the renderer.

#include "analysis/umformung.h"
#include "graphics/uebersicht.h"

#include <QGuiApplication>
#include <benchmark/benchmark.h>

#include <cstdlib>

using namespace taktomat;

namespace {

// A resonant second-order system with a zero pair on the unit circle.
Zustand beispiel() {
    Zustand z;
    datensatz_ruecksetzen(z);
    z.kenntext = "RESONANZ MIT NULLSTELLENPAAR";
    farbschema_setzen(z, true);
    z.b = {0.2L, 0, 0.2L, 0, 0, 0, 0, 0};
    z.a = {1, -1.3L, 0.8L, 0, 0, 0, 0, 0};
    koeffizienten_umkehren(z.b, z.a, z.c, z.d);
    summe_nach_produkt(z);
    return z;
}

void BM_Uebersicht(benchmark::State& state) {
    Leinwand l;
    Zustand z = beispiel();
    for (auto _ : state) {
        uebersicht_rendern(l, z);
        benchmark::DoNotOptimize(l.bild().constBits());
    }
}
BENCHMARK(BM_Uebersicht)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
