/*
 * Drives a shown SurfaceWidget with a recording client and checks when it paints, which region it
 * paints and what ends up on its surface. The fixture waits for the first paint and then clears
 * the record, so the counts in a test start at zero. A test invalidates, scrolls or resizes, runs
 * the event loop until PaintPending() is false, and then reads the client's counters and the
 * surface's pixels. Drawing through GetClientDC() reaches the same surface without OnDraw.
 */
#include <gtest/gtest.h>

#include <QScrollBar>
#include <functional>

#include "platform/qt/qt_dc.h"
#include "platform/qt/qt_text_mask.h"
#include "platform/qt/surface_widget.h"
#include "platform/services.h"
#include "qt_test_util.h"

namespace zvt_qt_surface_widget_test {
namespace {

using qttest::SpinUntil;
using qttest::SpinUntilIdle;

namespace {

constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kWhite = RGB(255, 255, 255);

// Records what the widget asks of its client; clip and org hold the values of the latest OnDraw
// only. OnEraseBkgnd paints nothing, so white pixels after an erase come from the widget.
struct ProbeView : WindowClient {
    int draws = 0;
    int erases = 0;
    int ticks = 0;
    CRect clip{};
    CPoint org{};
    std::function<void(CDC&)> draw;
    std::function<void(int)> tick;

    void OnDraw(CDC& dc) override {
        // Counted before the hook runs, so a hook reads the number of its own paint in draws, and
        // a paint that throws is counted too.
        ++draws;
        clip = dc.GetClipBox();
        org = dc.GetViewportOrg();
        if (draw) draw(dc);
    }
    void OnEraseBkgnd(CDC&) override { ++erases; }
    void OnTimer(int id) override {
        ++ticks;
        if (tick) tick(id);
    }
};

class SurfaceTest : public ::testing::Test {
protected:
    void SetUp() override {
        widget.SetClient(&view);
        widget.resize(240, 180);
        widget.show();
        // Both conditions are needed: draws > 0 shows that a paint has run, and no pending paint
        // shows that none will spill into the test.
        ASSERT_TRUE(SpinUntil([&] { return view.draws > 0 && !widget.PaintPending(); }));
        // Assigned in place: counters and hooks are reset while the pointer given to SetClient
        // stays good.
        view = ProbeView{};
    }
    // QRgb and COLORREF keep red and blue in opposite places, hence the conversion before
    // comparing.
    COLORREF At(int x, int y) const { return QtDC::FromQRgb(widget.Surface().pixel(x, y)); }
    void Blacken() {
        auto dc = widget.GetClientDC();
        dc->FillSolidRect(0, 0, 100, 100, kBlack);
    }

    // Declared before the widget, so it is destroyed after it and outlives the widget's use of it.
    ProbeView view;
    SurfaceWidget widget;
};

}  // namespace

TEST_F(SurfaceTest, InvalidationsCoalesceIntoOneDeferredPaintOfTheRegion) {
    // The fill is far larger than the window, so only the clip decides which pixels turn black.
    view.draw = [](CDC& dc) { dc.FillSolidRect(-1000, -1000, 3000, 3000, kBlack); };
    widget.InvalidateRect({10, 10, 20, 20}, false);
    widget.InvalidateRect({50, 40, 60, 50}, false);
    EXPECT_EQ(view.draws, 0);  // nothing happens inside the call
    EXPECT_TRUE(widget.PaintPending());
    ASSERT_TRUE(SpinUntil([&] { return !widget.PaintPending(); }));
    // Gives a second, unwanted paint the chance to run before the draws are counted.
    SpinUntilIdle();
    EXPECT_EQ(view.draws, 1);
    EXPECT_EQ(view.erases, 0);
    // The box takes left and top from the first rectangle, right and bottom from the second. (30,
    // 30) lies inside it but in neither rectangle, so it must stay white.
    EXPECT_EQ(view.clip, (CRect{10, 10, 60, 50}));
    // Drawing is clipped to the two rectangles, not to their bounding box.
    EXPECT_EQ(At(15, 15), kBlack);
    EXPECT_EQ(At(55, 45), kBlack);
    EXPECT_EQ(At(30, 30), kWhite);
    EXPECT_EQ(At(9, 9), kWhite);

    // An invalidation outside the window asks for no paint.
    widget.InvalidateRect({-50, -50, -10, -10}, true);
    EXPECT_FALSE(widget.PaintPending());
}

TEST_F(SurfaceTest, EraseOnlyWhenAskedAndThenForTheWholeRegion) {
    Blacken();
    widget.InvalidateRect({10, 10, 20, 20}, false);
    ASSERT_TRUE(SpinUntil([&] { return !widget.PaintPending(); }));
    EXPECT_EQ(view.draws, 1);
    EXPECT_EQ(view.erases, 0);
    EXPECT_EQ(At(15, 15), kBlack);  // what was drawn before stays

    widget.InvalidateRect({10, 10, 20, 20}, false);
    // One request with erase is enough for the whole pending region: (10, 10) and (19, 19) lie
    // outside this small rectangle and still turn white. (20, 20) stays black because right and
    // bottom edges are exclusive.
    widget.InvalidateRect({12, 12, 14, 14}, true);
    ASSERT_TRUE(SpinUntil([&] { return !widget.PaintPending(); }));
    EXPECT_EQ(view.draws, 2);
    EXPECT_EQ(view.erases, 1);
    EXPECT_EQ(At(10, 10), kWhite);
    EXPECT_EQ(At(19, 19), kWhite);
    EXPECT_EQ(At(20, 20), kBlack);
    EXPECT_EQ(At(25, 25), kBlack);

    // UpdateWindow carries out the pending paint at once.
    widget.Invalidate(false);
    widget.UpdateWindow();
    EXPECT_EQ(view.draws, 3);
    EXPECT_FALSE(widget.PaintPending());
}

TEST_F(SurfaceTest, MessageBoxAskedDuringPaintIsShownAfterIt) {
    RecordingMessageBox rec;
    msgbox::SetBackend(&rec);
    // The starting values of these three differ from the expected results, so a hook that never
    // runs fails the test.
    size_t shownDuringPaint = 99;
    bool inPaintWhenShown = true;
    int drawsWhenShown = -1;
    rec.onShow = [&](const RecordingMessageBox::Shown&) {
        inPaintWhenShown = msgbox::InPaint();
        drawsWhenShown = view.draws;
    };
    view.draw = [&](CDC& dc) {
        // Inside a paint, Show returns IDOK at once and the box reaches the backend only when the
        // paint is over.
        EXPECT_EQ(msgbox::Show("Se ha producido un cortocircuito", "Error", MB_ICONSTOP), IDOK);
        shownDuringPaint = rec.Boxes().size();
        dc.FillSolidRect(0, 0, 5, 5, kBlack);  // the paint goes on to its end
    };
    widget.Invalidate(false);
    ASSERT_TRUE(SpinUntil([&] { return !rec.Boxes().empty(); }));
    // The backend points at a local object and must be taken out before the test returns.
    msgbox::SetBackend(nullptr);

    EXPECT_EQ(shownDuringPaint, 0u);
    ASSERT_EQ(rec.Boxes().size(), 1u);
    EXPECT_EQ(rec.Boxes()[0].text, "Se ha producido un cortocircuito");
    EXPECT_EQ(rec.Boxes()[0].caption, "Error");
    EXPECT_EQ(rec.Boxes()[0].flags, unsigned(MB_ICONSTOP));
    EXPECT_FALSE(inPaintWhenShown);
    EXPECT_EQ(drawsWhenShown, 1);
    EXPECT_EQ(At(2, 2), kBlack);
}

TEST_F(SurfaceTest, APaintThatRunsOutOfMemoryEndsReportsAndLeavesTheNextPaintsAlone) {
    RecordingMessageBox rec;
    msgbox::SetBackend(&rec);
    view.draw = [&](CDC& dc) {
        dc.FillSolidRect(0, 0, 5, 5, kBlack);
        // Only the first paint throws, and after its fill, so the black square shows that finished
        // drawing is kept. The second paint runs through and adds no box.
        if (view.draws == 1) throw std::bad_alloc();
    };
    widget.Invalidate(false);
    ASSERT_TRUE(SpinUntil([&] { return !rec.Boxes().empty(); }));
    ASSERT_EQ(rec.Boxes().size(), 1u);
    EXPECT_EQ(rec.Boxes()[0].text, kMsgOutOfMemory);
    EXPECT_EQ(At(2, 2), kBlack);  // what was drawn before the shortage stays

    widget.Invalidate(false);
    ASSERT_TRUE(SpinUntil([&] { return view.draws == 2 && !widget.PaintPending(); }));
    msgbox::SetBackend(nullptr);
    EXPECT_EQ(rec.Boxes().size(), 1u);
}

TEST_F(SurfaceTest, ScrollingMovesTheOriginAndErases) {
    widget.SetScrollSizes(1000, 800);
    widget.ScrollToPosition({30, 40});
    EXPECT_EQ(widget.GetScrollPosition(), (CPoint{30, 40}));
    ASSERT_TRUE(SpinUntil([&] { return view.draws > 0 && !widget.PaintPending(); }));
    // The origin is the negated scroll position, so logical point (30, 40) lands on surface pixel
    // (0, 0). The clip box is in logical coordinates and therefore starts at (30, 40).
    EXPECT_EQ(view.org, (CPoint{-30, -40}));
    EXPECT_GE(view.erases, 1);
    CRect client = widget.GetClientRect();
    EXPECT_EQ(view.clip, (CRect{30, 40, 30 + client.Width(), 40 + client.Height()}));

    // The position never passes the end of the scroll area.
    widget.ScrollToPosition({5000, 5000});
    // The limit is the scroll area less the client area: a client 240 wide would stop at 760.
    EXPECT_EQ(widget.GetScrollPosition(), (CPoint{1000 - client.Width(), 800 - client.Height()}));
    widget.SetScrollSizes(0, 0);
    EXPECT_EQ(widget.GetScrollPosition(), (CPoint{0, 0}));
}

TEST_F(SurfaceTest, ResizeMakesANewSurfaceAndRepaintsAllOfIt) {
    widget.resize(300, 220);
    ASSERT_TRUE(SpinUntil([&] { return view.draws > 0 && !widget.PaintPending(); }));
    CRect client = widget.GetClientRect();
    EXPECT_EQ(widget.Surface().size(), QSize(client.Width(), client.Height()));
    EXPECT_GE(view.erases, 1);
    EXPECT_EQ(view.clip, client);
}

TEST_F(SurfaceTest, TimerIntervalHasAFloorAndTicksCoalesce) {
    widget.SetTimer(1, 1);
    EXPECT_EQ(widget.TimerInterval(1), kMinTimerInterval);
    widget.SetTimer(1, 250);
    EXPECT_EQ(widget.TimerInterval(1), 250);
    widget.KillTimer(1);
    EXPECT_EQ(widget.TimerInterval(1), 0);

    // A tick that finds the previous paint pending does nothing.
    widget.Invalidate(false);
    widget.TimerTick(1);
    EXPECT_EQ(view.ticks, 0);
    widget.UpdateWindow();
    widget.TimerTick(1);
    EXPECT_EQ(view.ticks, 1);

    // Running for real: every tick invalidates, no tick goes unpainted before the next one.
    view = ProbeView{};
    view.tick = [&](int) { widget.Invalidate(false); };
    widget.SetTimer(2, 5);
    ASSERT_TRUE(SpinUntil([&] { return view.ticks >= 5; }));
    widget.KillTimer(2);
    SpinUntilIdle();
    // A tick is dropped while a paint is pending, so two ticks have a paint between them. Only the
    // last tick may still lack its own: 5 ticks need at least 4 draws.
    EXPECT_LE(view.ticks, view.draws + 1);
}

TEST_F(SurfaceTest, ClientDeviceContextDrawsOnTheSurface) {
    {
        auto dc = widget.GetClientDC();
        EXPECT_EQ(dc->GetClipBox(), widget.GetClientRect());
        // This mode gives NOT (pen XOR pixel): the black pen turns white to black and black back
        // to white, so drawing the same rectangle twice restores the surface.
        dc->SetROP2(R2_NOTXORPEN);
        dc->Rectangle(5, 5, 30, 30);
        EXPECT_EQ(dc->GetPixel(5, 5), kBlack);
        dc->Rectangle(5, 5, 30, 30);
        EXPECT_EQ(dc->GetPixel(5, 5), kWhite);
    }
    EXPECT_EQ(view.draws, 0);  // no paint involved
}

// Where texts were drawn on the surface is run state of that surface: the surface a resize
// makes starts without it, and a text drawn again there in another colour, by another context,
// shows only that colour, as on the surface before.
TEST_F(SurfaceTest, TextPlacesGoWithTheSurface) {
    auto text = [&](COLORREF ink) {
        auto dc = widget.GetClientDC();
        CFontSpec font;
        font.face = "Arial";
        font.height = 18;
        dc->SelectFont(font);
        dc->SetBkMode(TRANSPARENT);
        dc->SetTextColor(ink);
        dc->TextOut(20, 30, "-K1 0");
    };
    const COLORREF grey = RGB(128, 128, 128);
    text(RGB(0, 0, 255));
    EXPECT_EQ(widget.TextPlaces().Count(), 1u);
    widget.resize(300, 220);
    ASSERT_TRUE(SpinUntil([&] { return view.draws > 0 && !widget.PaintPending(); }));
    EXPECT_EQ(widget.TextPlaces().Count(), 0u);
    text(RGB(0, 0, 255));
    text(grey);
    // The same text at the same point counts as one place, whatever its colour.
    EXPECT_EQ(widget.TextPlaces().Count(), 1u);
    // The reference gets the grey text once on white. Comparing whole images also catches a trace
    // of blue left at the edges of the letters.
    QImage fresh(widget.Surface().size(), QImage::Format_RGB32);
    fresh.fill(Qt::white);
    {
        QtDC dc(fresh);
        CFontSpec font;
        font.face = "Arial";
        font.height = 18;
        dc.SelectFont(font);
        dc.SetBkMode(TRANSPARENT);
        dc.SetTextColor(grey);
        dc.TextOut(20, 30, "-K1 0");
    }
    EXPECT_TRUE(widget.Surface() == fresh);
}

}  // namespace
}  // namespace zvt_qt_surface_widget_test
