// The 999-slot power sheet drawn for real: QtDC on a 1600 x 1000 surface image, the way the
// window surface paints. One simulation tick (the timer and the paint that evaluates its eight
// passes over the previous tick's pixels) and a full erased repaint while simulating.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "model/doc.h"
#include "model/globals.h"
#include "model/view.h"
#include "platform/qt/qt_dc.h"
#include "platform/window.h"

namespace {

std::string SheetText() {
    const std::filesystem::path here = std::filesystem::path(__FILE__).parent_path();
    std::ifstream in(here / ".." / "tests" / "data" / "power_bench_999.cad", std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

struct Sheet {
    CZentorvikDoc doc;
    CZentorvikView view;
    HeadlessWindow window{{0, 0, 1600, 1000}};
    QImage image{1600, 1000, QImage::Format_RGB32};

    bool Open() {
        doc.m_dZoom = 3;
        doc.m_bGrid = 0;
        view.SetDocument(&doc);
        view.SetWindow(&window);
        if (!view.ParseSchematicText(SheetText())) return false;
        g_bSplashShown = 1;
        image.fill(Qt::white);
        view.OnModeSimulate();
        QtDC dc(image);
        view.OnDraw(dc);
        return true;
    }
    ~Sheet() { view.SetWindow(nullptr); }
};

void BM_PowerSheetTickQt(benchmark::State& state) {
    Sheet s;
    if (!s.Open()) {
        state.SkipWithError("tests/data/power_bench_999.cad could not be read");
        return;
    }
    for (auto _ : state) {
        s.view.OnTimer(1);
        QtDC dc(s.image);
        s.view.OnDraw(dc);
    }
    if (s.view.m_bSimulating != 1) state.SkipWithError("the simulation stopped");
}
BENCHMARK(BM_PowerSheetTickQt)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);

void BM_PowerSheetFullRepaintQt(benchmark::State& state) {
    Sheet s;
    if (!s.Open()) {
        state.SkipWithError("tests/data/power_bench_999.cad could not be read");
        return;
    }
    for (auto _ : state) {
        s.image.fill(Qt::white);
        QtDC dc(s.image);
        g_bViewInvalidated = 1;
        g_bIncrementalPaint = 0;
        s.window.Invalidate(true);
        s.window.PaintNow(s.view, dc);
    }
    if (s.view.m_bSimulating != 1) state.SkipWithError("the simulation stopped");
}
BENCHMARK(BM_PowerSheetFullRepaintQt)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
