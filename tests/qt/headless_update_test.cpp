// UpdateWindow paints at once on the headless host as on the Qt surface: a sheet large enough
// for Simulate to leave the erase to the first tick gets the same letters after that tick.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "model/doc.h"
#include "model/globals.h"
#include "model/view.h"
#include "platform/null_dc.h"
#include "platform/qt/surface_widget.h"
#include "platform/window.h"
#include "qt_test_util.h"

namespace zvt_qt_headless_update_test {
namespace {

namespace {

constexpr int kSlots = 140;

// A supply L at (20, 20) and a chain of wires running right from it, in reverse slot order:
// the wire farthest from the supply comes first.
void BuildReverseChain(CZentorvikView& v) {
    const int supply = v.AppendSlot();
    v.m_nType[supply] = 3000;
    v.m_nX[supply] = 20;
    v.m_nY[supply] = 20;
    v.m_strName[supply] = "-G1";
    for (int k = kSlots - 2; k >= 0; --k) {
        const int i = v.AppendSlot();
        v.m_nType[i] = 4000;
        v.m_nX[i] = 20 + 10 * k;
        v.m_nY[i] = 20;
        v.m_nX2[i] = 30 + 10 * k;
        v.m_nY2[i] = 20;
    }
}

std::string Letters(const CZentorvikView& v) {
    std::string out;
    for (int i = 0; i < v.m_nCount; ++i) out += v.m_szPotential[i][0];
    return out;
}

// Passes the window's calls on to the view, counting the paints.
struct CountingClient : WindowClient {
    explicit CountingClient(CZentorvikView& v) : view(v) {}
    void OnDraw(CDC& dc) override {
        ++draws;
        view.OnDraw(dc);
    }
    void OnEraseBkgnd(CDC& dc) override { view.OnEraseBkgnd(dc); }
    CZentorvikView& view;
    int draws = 0;
};

struct Sheet {
    Sheet() {
        doc.m_dZoom = 1;
        view.SetDocument(&doc);
        BuildReverseChain(view);
    }
    CZentorvikDoc doc;
    CZentorvikView view;
    CountingClient paints{view};
};

TEST(HeadlessUpdate, ReverseChainOfTheFirstTickMatchesTheQtSurface) {
    g_bSplashShown = 1;

    // Headless: Simulate, its paint, one tick and its paint.
    Sheet headless;
    HeadlessWindow window({0, 0, 400, 300});
    NullDC dc;
    headless.view.SetWindow(&window);
    window.SetPainter(&headless.paints, &dc);
    headless.view.OnModeSimulate();
    window.PaintNow(headless.paints, dc);
    headless.view.OnTimer(1);
    window.PaintNow(headless.paints, dc);
    window.SetPainter(nullptr, nullptr);
    ASSERT_EQ(headless.view.m_nCount, kSlots);
    ASSERT_EQ(headless.view.m_bSimulating, 1);

    // Through the Qt surface, its own timer stopped so that exactly one tick runs.
    Sheet shown;
    SurfaceWidget widget;
    widget.SetClient(&shown.paints);
    shown.view.SetWindow(&widget);
    widget.resize(400, 300);
    widget.show();
    ASSERT_TRUE(qttest::SpinUntil([&] { return !widget.PaintPending(); }));
    shown.paints.draws = 0;
    shown.view.OnModeSimulate();
    widget.KillTimer(1);
    ASSERT_TRUE(qttest::SpinUntil([&] { return !widget.PaintPending(); }));
    shown.view.OnTimer(1);
    widget.KillTimer(1);
    ASSERT_TRUE(qttest::SpinUntil([&] { return !widget.PaintPending(); }));
    ASSERT_EQ(shown.view.m_bSimulating, 1);

    // Simulate left the erase to the tick, which paints it at once and then paints the tick.
    EXPECT_EQ(headless.paints.draws, 2);
    EXPECT_EQ(shown.paints.draws, 2);
    const std::string letters = Letters(headless.view);
    EXPECT_EQ(letters, Letters(shown.view));
    // The chain is one run: the letter has reached every piece of it.
    const size_t live = static_cast<size_t>(std::count(letters.begin(), letters.end(), '1'));
    EXPECT_EQ(live, letters.size() - 1);
    shown.view.SetWindow(nullptr);
}

}  // namespace

}  // namespace
}  // namespace zvt_qt_headless_update_test
