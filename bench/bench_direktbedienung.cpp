// One step of dragging a pole in the overview, as the window runs it: the motion event, the
// edit of the product form with its conversions, the whole overview computed and drawn, and
// the drawing area painted with its overlay (the readout beside the pointer); at 100 %, the
// exact picture, at 200 % (2048 x 1480 pixels painted) and in full screen on a 3840 x 2160
// screen (3162 x 2286 pixels painted).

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

// The first argument is the zoom in percent, 0 is full screen. The second says whether each
// step waits for its painted picture ("scharf"); without, as in the window, the picture of a
// drag is painted in the background and the step shows the last finished one.
void BM_Zugschritt(benchmark::State& state) {
    KeineMeldungen meldungen;
    TForm1 f(meldungen, [] { return Bildschirm{3840, 2160, 96.0}; });
    f.show();
    QApplication::processEvents();
    if (state.range(0) == 0)
        f.showFullScreen();
    else
        f.massstab_setzen(static_cast<double>(state.range(0)) / 100);
    QApplication::processEvents();
    state.counters["massstab"] = f.massstab();
    Zustand& z = f.zustand();
    z.b = {0.2L, 0, 0.2L, 0, 0, 0, 0, 0};
    z.a = {1, -1.3L, 0.8L, 0, 0, 0, 0, 0};
    koeffizienten_umkehren(z.b, z.a, z.c, z.d);
    summe_nach_produkt(z);
    kartesisch_nach_polar(z);
    f.uebersicht_zeichnen();
    Zeichenflaeche& fl = f.zeichenflaeche();
    const Pixel bp = plan_pixel(z.zp_re[1], z.zp_im[1]);
    const QPoint p = fl.fensterpunkt({bp.x, bp.y});
    maus(fl, QEvent::MouseButtonPress, p);
    if (state.range(1) != 0) fl.fluessig_setzen(false);
    int k = 0;
    for (auto _ : state) {
        // Round the unit circle and back, one pixel row at a time.
        const QPoint ziel =
            fl.fensterpunkt({bp.x - 40 + (k % 80), bp.y + ((k / 80) % 2 ? 1 : -1) * (k % 7)});
        ++k;
        maus(fl, QEvent::MouseMove, ziel);
        QApplication::processEvents();
        benchmark::DoNotOptimize(fl.grab());
    }
    maus(fl, QEvent::MouseButtonRelease, p);
}
BENCHMARK(BM_Zugschritt)
    ->ArgNames({"prozent", "scharf"})
    ->ArgsProduct({{100, 200, 0}, {0, 1}})
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" TAKTOMAT_BENCH_BILDSCHIRM);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
