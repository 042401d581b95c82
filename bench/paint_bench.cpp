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

namespace {

void FillSheet(CZentorvikView& view, CZentorvikDoc& doc) {
    PixelImage img{16, 16, std::vector<COLORREF>(256, RGB(200, 30, 30))};
    doc.m_pBitmap[0] = std::make_shared<CDIB>(img, 24);
    const int kinds[] = {CT_LINE,   CT_RECTANGLE, CT_ELLIPSE, CT_FILLED_RECTANGLE, CT_FILLED_ELLIPSE,
                         CT_FILL,   CT_TEXT,      CT_TEXT,    CT_TEXT,             CT_PICTURE};
    for (int n = 0; n < CZentorvikView::kMaxCount; ++n) {
        const int i = view.AppendSlot();
        const int type = kinds[n % 10];
        const int x = 10 + (n * 7) % 300;
        const int y = 10 + (n * 13) % 200;
        view.m_nType[i] = type;
        view.m_nX[i] = x;
        view.m_nY[i] = y;
        view.m_nX2[i] = x + 12;
        view.m_nY2[i] = y + 8;
        view.m_nVariant[i] = type == CT_PICTURE ? 0 : static_cast<int>(RGB(0, 0, (n * 37) % 256));
        view.m_nLineSize[i] = n % 4;
        if (type == CT_LINE) view.m_nNet1[i] = 1 + n % 4;
        if (type == CT_TEXT) {
            view.m_strContent[i] = "Texto " + std::to_string(n);
            if (n % 20 == 6) {  // a text with its own font
                view.m_nNet1[i] = 15;
                view.m_bShowFunction[i] = 700;
                view.m_strText4[i] = "0";
                view.m_strText9[i] = "Times New Roman";
            }
        }
    }
}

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
