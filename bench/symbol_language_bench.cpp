// Throughput of the symbol drawing language on a device context that draws nothing: the
// cost a simulation pays for every terminal of every component in every pass.
#include <benchmark/benchmark.h>

#include <string_view>

#include "model/doc.h"
#include "model/globals.h"
#include "model/view.h"
#include "platform/null_dc.h"

namespace {

// A mix of the lines a contact or a coil draws.
constexpr std::string_view kMix[] = {
    "LINE,+000,-010,+000,+000",
    "NUME,+005,+000,13",
    "LINE,+000,+045,+000,+035",
    "ELIP,-005,-020,+005,-010",
    "NUME,+005,+045,14",
    "ARCO,-010,-010,+010,+010,+010,+000,-010,+000",
    "TEXT,-010,-023,  -K1,2",
    "LINE,-010,+010,+000,+035",
};
constexpr int kMixSize = static_cast<int>(sizeof kMix / sizeof kMix[0]);

struct Bench {
    CZentorvikDoc doc;
    CZentorvikView view;
    NullDC dc;

    explicit Bench(int orientation) {
        view.SetDocument(&doc);
        doc.m_bShowConnections = 1;
        view.m_bSimulating = 1;
        const int i = view.AppendSlot();
        view.m_nType[i] = 7000;
        view.m_nOrientation[i] = orientation;
        view.m_nX[i] = 40;
        view.m_nY[i] = 60;
        view.m_nCur = i;
        view.m_bDrawPlaced = 1;
    }
};

void BM_SymbolLanguageMix(benchmark::State& state) {
    Bench b(static_cast<int>(state.range(0)));
    const double zoom = 2.5;
    long long sum = 0;
    for (auto _ : state) {
        for (const std::string_view line : kMix) {
            b.view.DrawSymbolCommand(b.dc, line, zoom / 5, 100, 150);
            sum += g_nPinX;
        }
    }
    benchmark::DoNotOptimize(sum);
    state.SetItemsProcessed(state.iterations() * kMixSize);
    state.counters["lines/s"] =
        benchmark::Counter(static_cast<double>(state.iterations() * kMixSize), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_SymbolLanguageMix)->Arg(0)->Arg(5);

void BM_SymbolLanguageNume(benchmark::State& state) {
    Bench b(0);
    long long sum = 0;
    for (auto _ : state) {
        b.view.DrawSymbolCommand(b.dc, "NUME,+005,+045,14", 0.4, 100, 150);
        sum += g_nPinY;
    }
    benchmark::DoNotOptimize(sum);
    state.counters["lines/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_SymbolLanguageNume);

}  // namespace
