// Simulation ticks of a 999-slot sheet of supplies, converters, fuses, terminals, connection
// dots and wires: one timer tick (letter reset) and the paint that evaluates its eight
// passes, on a device context that draws nothing (the headless simulation) and on one that
// takes every primitive (what a window's paint works out). Reports ticks per second.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "model/doc.h"
#include "model/globals.h"
#include "model/view.h"
#include "platform/null_dc.h"
#include "platform/window.h"
#include "sheet_fixture.h"

namespace {

// The sheet that zvsim bench times too, written by the program (tests/families/power/
// fixtures_test.cpp builds it).
std::string SheetText() {
    const std::filesystem::path here = std::filesystem::path(__FILE__).parent_path();
    std::ifstream in(here / ".." / "tests" / "data" / "power_bench_999.cad", std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

template <class DC>
void RunPowerSheet(benchmark::State& state) {
    CZentorvikDoc doc;
    doc.m_dZoom = 3;
    doc.m_bGrid = 0;
    CZentorvikView view;
    view.SetDocument(&doc);
    HeadlessWindow window({0, 0, 1600, 1000});
    view.SetWindow(&window);
    if (!view.ParseSchematicText(SheetText())) {
        state.SkipWithError("tests/data/power_bench_999.cad could not be read");
        return;
    }
    g_bSplashShown = 1;
    DC dc;
    window.SetPainter(&view, &dc);
    view.OnModeSimulate();

    for (auto _ : state) {
        view.OnTimer(1);
        view.OnDraw(dc);
    }
    window.SetPainter(nullptr, nullptr);
    if (view.m_bSimulating != 1) state.SkipWithError("the simulation stopped");
    state.counters["slots"] = view.m_nCount;
    state.counters["ticks/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

// Headless: the context draws nothing.
void BM_PowerSheetTick(benchmark::State& state) { RunPowerSheet<NullDC>(state); }
BENCHMARK(BM_PowerSheetTick)->Unit(benchmark::kMicrosecond)->MinTime(0.5);

// Every primitive worked out and handed to the context.
void BM_PowerSheetTickDrawing(benchmark::State& state) { RunPowerSheet<DrawingSink>(state); }
BENCHMARK(BM_PowerSheetTickDrawing)->Unit(benchmark::kMicrosecond)->MinTime(0.5);

}  // namespace
