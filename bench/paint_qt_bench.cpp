// Paints drawn for real: QtDC on a 1600 x 1000 surface image, the way the window surface
// paints. The full erased repaint of the paint benchmark; the 999-slot power sheet while
// simulating: one tick (the timer and the paint that evaluates its passes over the previous
// tick's pixels) and a full erased repaint; and the LOGO! sheet, its modules drawn as pictures,
// repainted at the large zooms a print uses, where the surface shows a small part of each.
//
// Any other sheet is timed the same way, simulating at zoom 3, when given as an argument:
//   paint_qt_bench [benchmark flags] [FILE.cad ...]
// Without one, the all-family sheet tests/data/mixed_all_bench_999.cad is.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/composition.h"
#include "model/doc.h"
#include "model/globals.h"
#include "model/view.h"
#include "platform/qt/qt_dc.h"
#include "platform/qt/qt_text_mask.h"
#include "platform/window.h"
#include "sheet_fixture.h"

namespace {

// One erased repaint of the whole view on the surface image, white first; with the surface's
// text places when given, as the window's surface keeps them.
void RepaintWhole(HeadlessWindow& window, CZentorvikView& view, QImage& image,
                  platform::TextPlacements* places = nullptr) {
    image.fill(Qt::white);
    QtDC dc(image, QRegion(image.rect()), places);
    g_bViewInvalidated = 1;
    g_bIncrementalPaint = 0;
    window.Invalidate(true);
    window.PaintNow(view, dc);
}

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

    for (auto _ : state) RepaintWhole(window, view, image);
}
BENCHMARK(BM_FullRepaintEditModeQt)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);

// A sheet simulating at zoom 3 on a surface image, painted once. The image keeps the places
// of the texts drawn on it from paint to paint, as the window's surface does, so a tick draws
// its texts as in the window: again where they were.
struct SimulatingSheet {
    CZentorvikDoc doc;
    CZentorvikView view;
    HeadlessWindow window{{0, 0, 1600, 1000}};
    QImage image{1600, 1000, QImage::Format_RGB32};
    platform::TextPlacements places;

    SimulatingSheet(benchmark::State& state, const std::string& text, const std::string& name) {
        doc.m_dZoom = 3;
        doc.m_bGrid = 0;
        view.SetDocument(&doc);
        view.SetWindow(&window);
        if (text.empty() || !view.ParseSchematicText(text)) {
            state.SkipWithError((name + " could not be read").c_str());
            return;
        }
        g_bSplashShown = 1;
        image.fill(Qt::white);
        view.OnModeSimulate();
        QtDC dc(image, QRegion(image.rect()), &places);
        view.OnDraw(dc);
    }
    ~SimulatingSheet() { view.SetWindow(nullptr); }
};

// One tick: the timer and the paint that evaluates its passes over the previous tick's pixels.
void SheetTick(benchmark::State& state, const std::string& text, const std::string& name) {
    SimulatingSheet s(state, text, name);
    for (auto _ : state) {
        s.view.OnTimer(1);
        QtDC dc(s.image, QRegion(s.image.rect()), &s.places);
        s.view.OnDraw(dc);
    }
    if (s.view.m_bSimulating != 1) state.SkipWithError("the simulation stopped");
}

void SheetFullRepaint(benchmark::State& state, const std::string& text, const std::string& name) {
    SimulatingSheet s(state, text, name);
    for (auto _ : state) RepaintWhole(s.window, s.view, s.image, &s.places);
    if (s.view.m_bSimulating != 1) state.SkipWithError("the simulation stopped");
}

void BM_PowerSheetTickQt(benchmark::State& state) { SheetTick(state, PowerSheetText(), "power_bench_999.cad"); }
BENCHMARK(BM_PowerSheetTickQt)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);

void BM_PowerSheetFullRepaintQt(benchmark::State& state) {
    SheetFullRepaint(state, PowerSheetText(), "power_bench_999.cad");
}
BENCHMARK(BM_PowerSheetFullRepaintQt)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);

// The LOGO! sheet in edit mode at zoom range(0) / 10, one full erased repaint of the
// surface: the sheet's top-left corner (range(1) = 0), where no module shows, or scrolled to
// the first module's corner (range(1) = 1), the surface covered by its picture.
void BM_LogoSheetZoomedRepaintQt(benchmark::State& state) {
    CZentorvikDoc doc;
    CZentorvikView view;
    HeadlessWindow window({0, 0, 1600, 1000});
    view.SetDocument(&doc);
    view.SetWindow(&window);
    if (!view.ParseSchematicText(DataSheetText("logo_bench_999.cad"))) {
        state.SkipWithError("tests/data/logo_bench_999.cad could not be read");
        return;
    }
    doc.m_dZoom = static_cast<double>(state.range(0)) / 10.0;
    if (state.range(1) == 1)
        window.ScrollToPosition({static_cast<int>(view.m_nX[0] * doc.m_dZoom), static_cast<int>(view.m_nY[0] * doc.m_dZoom)});
    g_bSplashShown = 1;
    QImage image(1600, 1000, QImage::Format_RGB32);
    RepaintWhole(window, view, image);  // the pictures' bitmaps are drawn at their first use
    for (auto _ : state) RepaintWhole(window, view, image);
    view.SetWindow(nullptr);
}
BENCHMARK(BM_LogoSheetZoomedRepaintQt)
    ->ArgsProduct({{200, 355, 500}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
    ComposeProgram();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    // What is left after the benchmark flags are the sheets to time.
    std::vector<std::pair<std::string, std::string>> sheets;  // name, text
    for (int a = 1; a < argc; ++a) {
        std::ifstream in(argv[a], std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        sheets.emplace_back(std::filesystem::path(argv[a]).filename().string(), text.str());
    }
    if (argc <= 1) sheets.emplace_back("mixed_all_bench_999.cad", DataSheetText("mixed_all_bench_999.cad"));
    for (const auto& [name, text] : sheets) {
        benchmark::RegisterBenchmark(("BM_SheetTickQt/" + name).c_str(), SheetTick, text, name)
            ->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);
        benchmark::RegisterBenchmark(("BM_SheetFullRepaintQt/" + name).c_str(), SheetFullRepaint, text, name)
            ->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
