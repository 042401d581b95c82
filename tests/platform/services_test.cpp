/*
 * Exercises message boxes and windows with no screen: a recording backend collects the boxes and
 * hands back scripted answers, while HeadlessWindow gathers invalidated areas and timers and
 * paints on request. Drawing code is reached through a WindowClient and draws into a NullDC. Both
 * paint tests act from inside OnDraw, where a box or a further paint has to wait until the running
 * paint is over.
 */
#include <gtest/gtest.h>

#include "platform/null_dc.h"
#include "platform/services.h"
#include "platform/window.h"

namespace zvt_platform_services_test {
namespace {

namespace {
struct BoxDuringPaint : WindowClient {
    size_t seenDuringPaint = 0;
    RecordingMessageBox* rec = nullptr;
    void OnDraw(CDC&) override {
        msgbox::Show("Se ha producido un cortocircuito", "Error", MB_ICONSTOP);
        // Taken straight after Show while the paint still runs, so 0 means the box was held back.
        seenDuringPaint = rec->Boxes().size();
    }
};
}  // namespace

TEST(MessageBoxes, ABoxAskedForDuringAPaintIsShownAfterIt) {
    RecordingMessageBox rec;
    msgbox::SetBackend(&rec);
    HeadlessWindow w;
    BoxDuringPaint client;
    client.rec = &rec;
    w.Invalidate(false);
    NullDC dc;
    ASSERT_TRUE(w.PaintNow(client, dc));
    EXPECT_EQ(client.seenDuringPaint, 0u);
    ASSERT_EQ(rec.Boxes().size(), 1u);
    EXPECT_EQ(rec.Boxes()[0].caption, "Error");
    EXPECT_EQ(rec.Boxes()[0].flags, unsigned(MB_ICONSTOP));
    EXPECT_FALSE(msgbox::InPaint());

    // Outside a paint the box is shown at once and the scripted answer comes back.
    rec.Script({IDNO});
    // The script holds one answer, so this call gets IDNO and the next one, with the same flags,
    // falls back to IDCANCEL.
    EXPECT_EQ(msgbox::Show("\xBFGuardar cambios?", MB_YESNOCANCEL), IDNO);
    EXPECT_EQ(rec.Boxes().back().caption, "Zentorvik");
    EXPECT_EQ(msgbox::Show("x", MB_YESNOCANCEL), IDCANCEL);
    // The backend is a local of this test and must not stay installed once it is destroyed.
    msgbox::SetBackend(nullptr);
}

TEST(HeadlessWindow, CollectsInvalidationAndRaisesShortTimers) {
    HeadlessWindow w({0, 0, 800, 600});
    w.InvalidateRect({10, 10, 20, 20}, false);
    w.InvalidateRect({50, 5, 40, 30}, true);  // unsorted corners
    EXPECT_TRUE(w.PaintPending());
    EXPECT_TRUE(w.EraseRequested());
    // The union of both areas, once the second is sorted to {40, 5, 50, 30}. The erase flags join
    // too: one true is enough.
    EXPECT_EQ(w.PendingRect(), (CRect{10, 5, 50, 30}));
    w.SetTimer(1, 1);
    EXPECT_EQ(w.TimerInterval(1), kMinTimerInterval);
    w.SetTimer(1, 250);
    EXPECT_EQ(w.TimerInterval(1), 250);
    w.KillTimer(1);
    EXPECT_EQ(w.TimerInterval(1), 0);
}

TEST(HeadlessWindow, UpdateWindowPaintsAtOnceOnlyWithAPainterAndNotFromInsideAPaint) {
    struct Client : WindowClient {
        HeadlessWindow* window = nullptr;
        int draws = 0, erases = 0;
        void OnDraw(CDC&) override {
            ++draws;
            // An update asked for inside the paint waits for the next paint.
            window->Invalidate(false);
            // Painting here would enter OnDraw again without end.
            window->UpdateWindow();
        }
        void OnEraseBkgnd(CDC&) override { ++erases; }
    } client;
    HeadlessWindow w({0, 0, 800, 600});
    client.window = &w;
    NullDC dc;
    w.Invalidate(true);
    w.UpdateWindow();  // no painter: the paint stays pending
    EXPECT_EQ(client.draws, 0);
    EXPECT_TRUE(w.PaintPending());

    int cleared = 0;
    w.SetPainter(&client, &dc, [&] { ++cleared; });
    w.UpdateWindow();
    EXPECT_EQ(client.draws, 1);
    EXPECT_EQ(client.erases, 1);
    EXPECT_EQ(cleared, 1);
    EXPECT_TRUE(w.PaintPending());  // what the paint asked for
    w.UpdateWindow();
    EXPECT_EQ(client.draws, 2);
    EXPECT_EQ(cleared, 1);  // no erase asked for
    w.SetPainter(nullptr, nullptr);
}

}  // namespace
}  // namespace zvt_platform_services_test
