// Throughput of the symbol drawing language: lines read at every call and records read once,
// on a context that draws (every primitive worked out) and on one that draws nothing (only
// the terminal points are published).
#include <benchmark/benchmark.h>

#include <string_view>

#include "engine/symbol_language.h"
#include "sheet_fixture.h"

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

// The same mix as records read when the program is compiled.
constexpr symbol::Command kMixRecords[] = {kMix[0], kMix[1], kMix[2], kMix[3], kMix[4], kMix[5], kMix[6], kMix[7]};

struct Bench {
    CZentorvikDoc doc;
    CZentorvikView view;
    NullDC dc;
    DrawingSink drawing;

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

// Arg 0: lines on a context that draws; 1: records on a context that draws; 2: records on
// one that draws nothing.
void BM_SymbolLanguageForms(benchmark::State& state) {
    Bench b(5);
    const int form = static_cast<int>(state.range(0));
    CDC& dc = form == 2 ? static_cast<CDC&>(b.dc) : static_cast<CDC&>(b.drawing);
    long long sum = 0;
    for (auto _ : state) {
        for (int k = 0; k < kMixSize; ++k) {
            if (form == 0)
                b.view.DrawSymbolCommand(dc, kMix[k], 0.5, 100, 150);
            else
                symbol::Draw(b.view, dc, kMixRecords[k], 0.5, 100, 150);
            sum += g_nPinX;
        }
    }
    benchmark::DoNotOptimize(sum);
    state.counters["lines/s"] =
        benchmark::Counter(static_cast<double>(state.iterations() * kMixSize), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_SymbolLanguageForms)->Arg(0)->Arg(1)->Arg(2);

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
