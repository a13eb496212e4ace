// The whole overview (every result computed anew, then drawn into the image), the path one
// changed coefficient takes up to the new overview, and the two value tables.

#include "analysis/ergebnisse.h"
#include "analysis/umformung.h"
#include "graphics/koeffizienten.h"
#include "graphics/rasterleinwand.h"
#include "graphics/uebersicht.h"
#include "graphics/wertetabellen.h"

#include <benchmark/benchmark.h>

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
    Rasterleinwand l;
    Zustand z = beispiel();
    for (auto _ : state) {
        ergebnisse_verwerfen(z);
        ergebnisse_berechnen(z);
        uebersicht_rendern(l, z);
        benchmark::DoNotOptimize(l.bild().pixel());
    }
}
BENCHMARK(BM_Uebersicht)->Unit(benchmark::kMillisecond);

// The step a drag takes: one coefficient of the difference equation changes, the handler
// derives the other forms, the computation step brings the results up to date, and the
// overview is drawn anew.
void BM_UebersichtNachEinerAenderung(benchmark::State& state) {
    Rasterleinwand l;
    Zustand z = beispiel();
    ergebnisse_berechnen(z);
    uebersicht_rendern(l, z);
    int n = 0;
    for (auto _ : state) {
        z.a[1] = n++ % 2 ? -1.3L : -1.31L;
        koeffizienten_umkehren(z.b, z.a, z.c, z.d);
        summe_nach_produkt(z);
        ergebnisse_berechnen(z);
        uebersicht_rendern(l, z);
        benchmark::DoNotOptimize(l.bild().pixel());
    }
}
BENCHMARK(BM_UebersichtNachEinerAenderung)->Unit(benchmark::kMillisecond);

// Each value table with the coefficient column beside it, as the view switch draws it.
template <void (*tabelle)(Leinwand&, const Zustand&)>
void BM_Tabelle(benchmark::State& state) {
    Rasterleinwand l;
    Zustand z = beispiel();
    ergebnisse_berechnen(z);
    uebersicht_rendern(l, z);
    for (auto _ : state) {
        zeichenflaeche_loeschen(l, z);
        koeffizienten_zeichnen(l, z);
        tabelle(l, z);
        benchmark::DoNotOptimize(l.bild().pixel());
    }
}
BENCHMARK(BM_Tabelle<zeittabelle_zeichnen>)->Name("BM_Zeittabelle")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Tabelle<frequenztabelle_zeichnen>)
    ->Name("BM_Frequenztabelle")
    ->Unit(benchmark::kMillisecond);

} // namespace
