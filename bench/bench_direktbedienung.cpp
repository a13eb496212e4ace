// One step of dragging a pole in the overview, as the window runs it: the motion event, the
// edit of the product form with its conversions, the whole overview computed and drawn, and
// the drawing area painted with its overlay (the readout beside the pointer).

#include "analysis/umformung.h"
#include "bearbeitung/geometrie.h"
#include "model/meldung.h"
#include "shell/direktbedienung.h"
#include "shell/hauptfenster.h"
#include "shell/zeichenflaeche.h"

#include <QApplication>
#include <QMouseEvent>
#include <QtGlobal>

#include <benchmark/benchmark.h>

#include <cmath>

using namespace taktomat;

namespace {

class KeineMeldungen : public Meldungen {
  public:
    Antwort melden(std::string_view, Meldungsart, Knoepfe) override { return Antwort::ok; }
};

void maus(QWidget& w, QEvent::Type typ, QPoint p) {
    QMouseEvent e(typ, QPointF(p), w.mapToGlobal(QPointF(p)),
                  typ == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                  typ == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton,
                  Qt::NoModifier);
    QApplication::sendEvent(&w, &e);
}

void BM_Zugschritt(benchmark::State& state) {
    KeineMeldungen meldungen;
    TForm1 f(meldungen, [] { return Bildschirm{1024, 768, 96.0}; });
    f.show();
    QApplication::processEvents();
    Zustand& z = f.zustand();
    z.b = {0.2L, 0, 0.2L, 0, 0, 0, 0, 0};
    z.a = {1, -1.3L, 0.8L, 0, 0, 0, 0, 0};
    koeffizienten_umkehren(z.b, z.a, z.c, z.d);
    summe_nach_produkt(z);
    kartesisch_nach_polar(z);
    f.uebersicht_zeichnen();
    Zeichenflaeche& fl = f.zeichenflaeche();
    const Pixel p = plan_pixel(z.zp_re[1], z.zp_im[1]);
    maus(fl, QEvent::MouseButtonPress, {p.x, p.y});
    int k = 0;
    for (auto _ : state) {
        // Round the unit circle and back, one pixel row at a time.
        const QPoint ziel(p.x - 40 + (k % 80), p.y + ((k / 80) % 2 ? 1 : -1) * (k % 7));
        ++k;
        maus(fl, QEvent::MouseMove, ziel);
        QApplication::processEvents();
        benchmark::DoNotOptimize(fl.grab());
    }
    maus(fl, QEvent::MouseButtonRelease, {p.x, p.y});
}
BENCHMARK(BM_Zugschritt)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
