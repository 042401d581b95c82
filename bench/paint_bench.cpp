// A full erased repaint in edit mode of a sheet holding 999 drawing elements and texts, at
// zoom 3 on a 1600 x 1000 surface that draws nothing: the cost of the paint routine itself.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "model/dib.h"
#include "model/doc.h"
#include "model/globals.h"
#include "model/view.h"
#include "platform/null_dc.h"
#include "platform/recording_dc.h"
#include "platform/window.h"
#include "sheet_fixture.h"

namespace {

void BM_FullRepaintEditMode(benchmark::State& state) {
    CZentorvikDoc doc;
    doc.m_dZoom = 3;
    CZentorvikView view;
    view.SetDocument(&doc);
    HeadlessWindow window({0, 0, 1600, 1000});
    view.SetWindow(&window);
    FillSheet(view, doc);
    g_bSplashShown = 1;
    NullDC dc({0, 0, 1600, 1000});

    for (auto _ : state) {
        g_bViewInvalidated = 1;
        g_bIncrementalPaint = 0;
        window.Invalidate(true);
        window.PaintNow(view, dc);
    }
    state.counters["slots"] = view.m_nCount;
    // Primitives one such paint draws.
    RecordingDC rec({0, 0, 1600, 1000});
    window.Invalidate(true);
    window.PaintNow(view, rec);
    state.counters["primitives"] = static_cast<double>(rec.Records().size());
}
BENCHMARK(BM_FullRepaintEditMode)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(15)
    ->ReportAggregatesOnly(true)
    ->MinTime(0.05);

}  // namespace
