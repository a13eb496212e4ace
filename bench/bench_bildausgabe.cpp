// The views as documents and large pictures, drawn by the painter back end: the overview as
// SVG and as PDF (with the file sizes), the overview as a PNG at twice and four times the
// size, and the pseudo-3D image with its 45 000 coloured mesh segments through the painter.

#include "analysis/ergebnisse.h"
#include "analysis/umformung.h"
#include "graphics/bildausgabe.h"
#include "graphics/uebersicht.h"
#include "pseudo3d/bild3d.h"

#include <benchmark/benchmark.h>

#include <string>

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
    ergebnisse_berechnen(z);
    return z;
}

// One file of the drawing per iteration; its size as a counter.
template <class Erzeugen>
void datei_messen(benchmark::State& state, const Zeichnung& zeichnen, Erzeugen erzeugen) {
    std::size_t bytes = 0;
    for (auto _ : state) {
        const std::string datei = erzeugen(zeichnen);
        bytes = datei.size();
        benchmark::DoNotOptimize(datei.data());
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}

void BM_SvgUebersicht(benchmark::State& state) {
    const Zustand z = beispiel();
    datei_messen(
        state, [&](Leinwand& l) { uebersicht_rendern(l, z); },
        [](const Zeichnung& zeichnen) { return svg_erzeugen(zeichnen); });
}
BENCHMARK(BM_SvgUebersicht)->Unit(benchmark::kMillisecond);

void BM_PdfUebersicht(benchmark::State& state) {
    const Zustand z = beispiel();
    datei_messen(
        state, [&](Leinwand& l) { uebersicht_rendern(l, z); },
        [](const Zeichnung& zeichnen) { return pdf_erzeugen(zeichnen); });
}
BENCHMARK(BM_PdfUebersicht)->Unit(benchmark::kMillisecond);

// Drawing and PNG encoding at the scale.
void BM_PngUebersicht(benchmark::State& state) {
    const Zustand z = beispiel();
    const double skala = static_cast<double>(state.range(0));
    datei_messen(
        state, [&](Leinwand& l) { uebersicht_rendern(l, z); },
        [&](const Zeichnung& zeichnen) { return png_erzeugen(zeichnen, skala); });
}
BENCHMARK(BM_PngUebersicht)->ArgName("skala")->Arg(2)->Arg(4)->Unit(benchmark::kMillisecond);

// The drawing alone, without encoding: what a window at that device pixel ratio would pay.
void BM_UebersichtGemalt(benchmark::State& state) {
    const Zustand z = beispiel();
    const double skala = static_cast<double>(state.range(0)) / 100;
    for (auto _ : state) {
        const QImage bild = gemaltes_bild([&](Leinwand& l) { uebersicht_rendern(l, z); }, skala);
        benchmark::DoNotOptimize(bild.constBits());
    }
}
BENCHMARK(BM_UebersichtGemalt)
    ->ArgName("prozent")
    ->Arg(100)
    ->Arg(150)
    ->Arg(200)
    ->Unit(benchmark::kMillisecond);

void BM_Bild3dGemalt(benchmark::State& state) {
    Zustand z = beispiel();
    z.nur_sichtbare = state.range(0) != 0;
    for (auto _ : state) {
        const QImage bild = gemaltes_bild([&](Leinwand& l) { bild_3d_zeichnen(l, z); }, 1);
        benchmark::DoNotOptimize(bild.constBits());
    }
}
BENCHMARK(BM_Bild3dGemalt)->ArgName("nur_sichtbare")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_Bild3dSvgPdf(benchmark::State& state) {
    const Zustand z = beispiel();
    const Zeichnung zeichnen = [&](Leinwand& l) { bild_3d_zeichnen(l, z); };
    if (state.range(0) == 0)
        datei_messen(state, zeichnen, [](const Zeichnung& z) { return svg_erzeugen(z); });
    else
        datei_messen(state, zeichnen, [](const Zeichnung& z) { return pdf_erzeugen(z); });
}
BENCHMARK(BM_Bild3dSvgPdf)->ArgName("pdf")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace
