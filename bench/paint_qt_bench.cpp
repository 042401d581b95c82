// The full erased repaint of the paint benchmark, drawn for real: QtDC on a 1600 x 1000
// surface image, the way the window surface paints.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>

#include "model/globals.h"
#include "platform/qt/qt_dc.h"
#include "platform/window.h"
#include "sheet_fixture.h"

namespace {

void BM_FullRepaintEditModeQt(benchmark::State& state) {
    CZentorvikDoc doc;
    doc.m_dZoom = 3;
    CZentorvikView view;
    view.SetDocument(&doc);
    HeadlessWindow window({0, 0, 1600, 1000});
    view.SetWindow(&window);
    FillSheet(view, doc);
    g_bSplashShown = 1;
    QImage image(1600, 1000, QImage::Format_RGB32);

    for (auto _ : state) {
        image.fill(Qt::white);
        QtDC dc(image);
        g_bViewInvalidated = 1;
        g_bIncrementalPaint = 0;
        window.Invalidate(true);
        window.PaintNow(view, dc);
    }
}
BENCHMARK(BM_FullRepaintEditModeQt)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
