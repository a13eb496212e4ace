// Benchmarks that draw text need a QGuiApplication; without a display they take the
// offscreen platform.

#include "graphics/schriftmaschine_qt.h"

#include <QGuiApplication>
#include <QtGlobal>

#include <benchmark/benchmark.h>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    taktomat::qt_schriftmaschine_anmelden();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
