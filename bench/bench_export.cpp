// The export of one picture: PNG encoding of an overview, our encoder against
// QImage::save, and one whole file of a batch run (load, compute, draw, encode).

#include "export_befehle.h"
#include "graphics/qbild.h"
#include "graphics/rasterleinwand.h"
#include "storage/pngdatei.h"

#include <QBuffer>
#include <QImage>

#include <benchmark/benchmark.h>

using namespace taktomat;

namespace {

const char* const beispiel = TAKTOMAT_BEISPIEL;

// The overview of the example data set, as the batch tool draws it.
QImage uebersicht() {
    Rasterleinwand l;
    datei_exportieren({nullptr, Ansicht::uebersicht, false}, beispiel, &l, false);
    return qbild(l);
}

void BM_PngUebersicht(benchmark::State& state) {
    const QImage bild = uebersicht();
    std::size_t bytes = 0;
    for (auto _ : state) {
        std::string png = png_kodieren(pixelbild_von(bild));
        bytes = png.size();
        benchmark::DoNotOptimize(png.data());
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_PngUebersicht)->Unit(benchmark::kMillisecond);

// The same overview reduced to at most 256 colours, as a palette picture is written: what
// the overview becomes once its text is drawn without anti-aliasing.
void BM_PngUebersichtPalette(benchmark::State& state) {
    const QImage bild = uebersicht()
                            .convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither)
                            .convertToFormat(QImage::Format_RGB32);
    std::size_t bytes = 0;
    for (auto _ : state) {
        std::string png = png_kodieren(pixelbild_von(bild));
        bytes = png.size();
        benchmark::DoNotOptimize(png.data());
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_PngUebersichtPalette)->Unit(benchmark::kMillisecond);

void BM_PngQImageSave(benchmark::State& state) {
    const QImage bild = uebersicht();
    std::size_t bytes = 0;
    for (auto _ : state) {
        QByteArray png;
        QBuffer puffer(&png);
        puffer.open(QIODevice::WriteOnly);
        bild.save(&puffer, "PNG");
        bytes = static_cast<std::size_t>(png.size());
        benchmark::DoNotOptimize(png.data());
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_PngQImageSave)->Unit(benchmark::kMillisecond);

// One file of a batch run on a canvas that stays, without writing the file.
void BM_DateiExportieren(benchmark::State& state) {
    Rasterleinwand l;
    for (auto _ : state) {
        Exportergebnis e =
            datei_exportieren({nullptr, Ansicht::uebersicht, false}, beispiel, &l, false);
        benchmark::DoNotOptimize(e.bytes.data());
    }
}
BENCHMARK(BM_DateiExportieren)->Unit(benchmark::kMillisecond);

} // namespace
