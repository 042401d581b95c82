// One simulation tick (timer tick and paint: 8 sweeps, 17 wire passes, lamp passes) of a sheet
// of wires, junction dots, hoses and inlets on a device context that draws nothing; and the
// simulation start that numbers the nets and lists the joins.
#include <benchmark/benchmark.h>

#include "../tests/tools/zvsim/sample_sheets.h"
#include "engine/dispatch.h"
#include "model/doc.h"
#include "model/globals.h"
#include "model/view.h"
#include "platform/null_dc.h"
#include "platform/window.h"

namespace {

// A spare type code: a feed that puts L1 on the wires starting at its point in every pass.
constexpr int kFeedType = 10991;

void Feed(CZentorvikView& v, CDC&, double, int, int) {
    if (v.m_bSimulating != 1) return;
    const int x = v.m_nX[v.m_nCur], y = v.m_nY[v.m_nCur];
    for (int i = 0; i < v.m_nCount; ++i)
        if (v.m_nType[i] == 4000 && v.m_nX[i] == x && v.m_nY[i] == y) v.m_szPotential[i][0] = '1';
}

struct Sheet {
    explicit Sheet(int slots, bool engineOnly) {
        view.SetDocument(&doc);
        view.SetWindow(&window);
        doc.m_dZoom = 2.0;
        Families().Add(kFeedType, Feed);
        if (engineOnly)
            for (int code : {4001, 4003, 4004}) saved.push_back({code, Families().Add(code, nullptr)});
        sample::Place(view, sample::WireGrid(slots, kFeedType));
        g_bSplashShown = 1;
    }
    ~Sheet() {
        for (auto& [code, fn] : saved) Families().Add(code, fn);
    }
    void Tick() {
        view.OnTimer(1);
        window.Invalidate(false);
        window.PaintNow(view, dc);
    }
    CZentorvikDoc doc;
    HeadlessWindow window;
    CZentorvikView view;
    NullDC dc;
    std::vector<std::pair<int, FamilyFn>> saved;
};

void RunTicks(benchmark::State& state, bool engineOnly) {
    Sheet s(static_cast<int>(state.range(0)), engineOnly);
    s.view.OnModeSimulate();
    for (int k = 0; k < 3; ++k) s.Tick();  // the start's erase and the first grid
    for (auto _ : state) s.Tick();
    if (s.view.m_bSimulating != 1) state.SkipWithError("the simulation stopped");
    int lettered = 0;
    for (int i = 0; i < s.view.m_nCount; ++i) lettered += s.view.m_szPotential[i][0] != '0';
    state.counters["slots"] = s.view.m_nCount;
    state.counters["lettered"] = lettered;
}

// With the families of the program (junction dot and inlet drawing) as registered.
void BM_Tick(benchmark::State& state) { RunTicks(state, false); }
// The engine alone: no family draws the dots and inlets.
void BM_TickEngineOnly(benchmark::State& state) { RunTicks(state, true); }

void BM_Simulate(benchmark::State& state) {
    Sheet s(static_cast<int>(state.range(0)), false);
    for (auto _ : state) {
        s.view.OnModeSimulate();
        benchmark::DoNotOptimize(s.view.m_nNextNet);
    }
}

}  // namespace

BENCHMARK(BM_Tick)->Arg(999)->Arg(100)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TickEngineOnly)->Arg(999)->Arg(100)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Simulate)->Arg(999)->Arg(100)->Unit(benchmark::kMillisecond);
