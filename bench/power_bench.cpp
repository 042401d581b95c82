// Simulation ticks of a 999-slot sheet of supplies, fuses, connection dots and wires: one timer
// tick (letter reset) and the paint that evaluates its eight passes, on a device context that
// draws nothing. Reports ticks per second.
#include <benchmark/benchmark.h>

#include "model/doc.h"
#include "model/globals.h"
#include "model/view.h"
#include "platform/null_dc.h"
#include "platform/window.h"
#include "sheet_fixture.h"

namespace {

void BM_PowerSheetTick(benchmark::State& state) {
    CZentorvikDoc doc;
    doc.m_dZoom = 3;
    doc.m_bGrid = 0;
    CZentorvikView view;
    view.SetDocument(&doc);
    HeadlessWindow window({0, 0, 1600, 1000});
    view.SetWindow(&window);
    if (!view.ParseSchematicText(PowerSheetText())) {
        state.SkipWithError("tests/data/power_bench_999.cad could not be read");
        return;
    }
    g_bSplashShown = 1;
    NullDC dc({0, 0, 1600, 1000});
    view.OnModeSimulate();

    for (auto _ : state) {
        view.OnTimer(1);
        view.OnDraw(dc);
    }
    if (view.m_bSimulating != 1) state.SkipWithError("the simulation stopped");
    state.counters["slots"] = view.m_nCount;
    state.counters["ticks/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_PowerSheetTick)->Unit(benchmark::kMicrosecond)->MinTime(0.5);

}  // namespace
