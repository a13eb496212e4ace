// The pseudo-3D image of |G(z)| for a system of six poles and six zeros: the whole image
// (surface sampling and drawing) with all mesh lines and with only the visible ones, and
// its two expensive parts on their own. The image and the sampling are measured twice: in
// a clean process, and right after a QImage has been saved as PNG, which leaves the CPU in
// the state the window is in all the time (Qt's own code has used the wide vector
// registers); the two must not differ much. Last, the whole picture with its PNG, as the
// export tool makes it.

#include "graphics/rasterleinwand.h"
#include "pseudo3d/bild3d.h"
#include "pseudo3d/flaeche.h"
#include "pseudo3d/verdeckung.h"
#include "storage/pngdatei.h"

#include <benchmark/benchmark.h>

#include <memory>

using namespace taktomat;

namespace {

// Degree 6 over degree 6: two pole pairs and a double real pole, two zero pairs and two
// real zeros, one of them outside the unit circle, poles close to it for tall peaks.
Zustand sechs_pole_sechs_nullstellen() {
    Zustand z;
    datensatz_ruecksetzen(z);
    z.Qz = 0.5L;
    z.Qn = 2;
    const auto pol = [&](int n, Real re, Real im, int v) {
        z.zp_re[n] = re;
        z.zp_im[n] = im;
        z.vp[n] = static_cast<std::uint8_t>(v);
    };
    const auto nullstelle = [&](int n, Real re, Real im) {
        z.zo_re[n] = re;
        z.zo_im[n] = im;
        z.vo[n] = 1;
    };
    pol(1, 0.8L, 0.45L, 1);
    pol(2, -0.3L, -0.7L, 1);
    pol(4, 0.5L, 0, 2);
    nullstelle(1, -1, 0);
    nullstelle(2, 0.2L, 1.1L);
    nullstelle(5, -0.6L, 0.5L);
    nullstelle(6, 1.5L, 0);
    z.Nz = 6;
    z.Nn = 6;
    return z;
}

// Encodes the canvas image as PNG into memory, as the batch tool does.
void png_speichern(const Rasterleinwand& l) {
    const std::string png = png_kodieren(l.bild().ansicht(), true);
    benchmark::DoNotOptimize(png.data());
}

// Runs `schritt` once per iteration; with nach_png, a PNG save (not timed) before each.
template <class Schritt>
void messen(benchmark::State& state, const Rasterleinwand& l, bool nach_png, Schritt schritt) {
    for (auto _ : state) {
        if (nach_png) {
            state.PauseTiming();
            png_speichern(l);
            state.ResumeTiming();
        }
        schritt();
    }
}

void BM_Bild3d(benchmark::State& state, bool nach_png) {
    Zustand z = sechs_pole_sechs_nullstellen();
    z.nur_sichtbare = state.range(0) != 0;
    Rasterleinwand l;
    bild_3d_zeichnen(l, z);
    messen(state, l, nach_png, [&] {
        bild_3d_zeichnen(l, z);
        benchmark::DoNotOptimize(l.bild().pixel());
    });
}
BENCHMARK_CAPTURE(BM_Bild3d, sauber, false)
    ->ArgName("nur_sichtbare")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Bild3d, nach_png, true)
    ->ArgName("nur_sichtbare")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond);

void BM_GitterBerechnen(benchmark::State& state, bool nach_png) {
    const Zustand z = sechs_pole_sechs_nullstellen();
    auto f = std::make_unique<Flaeche>();
    Rasterleinwand l;
    messen(state, l, nach_png, [&] {
        gitter_berechnen(z, *f);
        benchmark::DoNotOptimize(f->gitter_y.data());
    });
}
BENCHMARK_CAPTURE(BM_GitterBerechnen, sauber, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_GitterBerechnen, nach_png, true)->Unit(benchmark::kMillisecond);

// The running minimum against the literal scan of every grid point.
void BM_Sichtbarkeit(benchmark::State& state) {
    const Zustand z = sechs_pole_sechs_nullstellen();
    auto f = std::make_unique<Flaeche>();
    gitter_berechnen(z, *f);
    auto s = std::make_unique<Sichtbarkeit>();
    const bool literal = state.range(0) != 0;
    for (auto _ : state) {
        if (literal) {
            for (int i = 0; i <= gitter_max; ++i)
                for (int j = 0; j <= gitter_max; ++j) s->sichtbar[i][j] = punkt_sichtbar(*f, i, j);
        } else {
            sichtbarkeit_berechnen(*f, *s);
        }
        benchmark::DoNotOptimize(s->sichtbar.data());
    }
}
BENCHMARK(BM_Sichtbarkeit)->ArgName("literal")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace

namespace {

// Drawing (the surface sampled on two cores) and the PNG of more than 256 colours: the work
// of one `bild 3d` apart from the process start.
void BM_Bild3dMitPng(benchmark::State& state) {
    const Zustand z = sechs_pole_sechs_nullstellen();
    Rasterleinwand l;
    for (auto _ : state) {
        bild_3d_zeichnen(l, z);
        png_speichern(l);
    }
}
BENCHMARK(BM_Bild3dMitPng)->Unit(benchmark::kMillisecond);

} // namespace
