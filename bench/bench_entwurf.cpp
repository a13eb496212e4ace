// Designing a filter in-process, from the parameters to the data set in all forms: the
// costliest cases of each kind at the largest order the data set allows.

#include "entwurf/entwurf.h"

#include <benchmark/benchmark.h>

namespace taktomat {
namespace {

Entwurfsparameter fall(int nr) {
    Entwurfsparameter p;
    p.ordnung = 6;
    switch (nr) {
    case 0:
        p.methode = Methode::butterworth;
        break;
    case 1:
        p.methode = Methode::tschebyscheff2;
        p.filter = Filterart::hochpass;
        break;
    case 2:
        p.methode = Methode::cauer;
        break;
    case 3:
        p.methode = Methode::cauer;
        p.filter = Filterart::bandsperre;
        p.ordnung = 3;
        break;
    case 4:
        p.methode = Methode::bessel;
        break;
    case 5:
        p.art = Entwurfsart::iir_mindestordnung;
        p.methode = Methode::cauer;
        p.filter = Filterart::bandpass;
        p.durchlass1 = 0.2L;
        p.durchlass2 = 0.3L;
        p.sperr1 = 0.1L;
        p.sperr2 = 0.4L;
        break;
    case 6:
        p.art = Entwurfsart::fir;
        p.fenster = Fenster::kaiser;
        p.filter = Filterart::bandpass;
        break;
    default:
        p.art = Entwurfsart::vorlage;
        p.vorlage = Vorlage::kamm;
        break;
    }
    return p;
}

void BM_entwerfen(benchmark::State& state) {
    const Entwurfsparameter p = fall(static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(filter_entwerfen(p));
}
// 0 Butterworth TP, 1 Tschebyscheff II HP, 2 Cauer TP, 3 Cauer BS, 4 Bessel TP,
// 5 Cauer BP of minimum order, 6 FIR Kaiser BP, 7 Kammfilter; all of order 6.
BENCHMARK(BM_entwerfen)->DenseRange(0, 7)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace taktomat

BENCHMARK_MAIN();
