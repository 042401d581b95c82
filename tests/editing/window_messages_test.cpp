#include <gtest/gtest.h>

#include "model/doc.h"
#include "model/globals.h"
#include "model/view.h"
#include "platform/null_dc.h"

namespace zvt_editing_window_messages_test {
namespace {

namespace {

// A window whose scroll position the test sets.
class WindowMessages : public ::testing::Test {
protected:
    void SetUp() override {
        g_nCurrentTool = 0;
        view_.SetDocument(&doc_);
        view_.SetWindow(&window_);
    }
    void TearDown() override {
        g_nCurrentTool = 0;
        g_bGridDrawn = 0;
        g_bIncrementalPaint = 0;
        g_bViewInvalidated = 0;
    }
    void ScrollTo(int x, int y) { window_.ScrollToPosition({x, y}); }

    CZentorvikDoc doc_;
    HeadlessWindow window_{CRect{0, 0, 800, 600}};
    CZentorvikView view_;
};

}  // namespace

TEST_F(WindowMessages, EraseMakesTheNextPaintAFullOne) {
    const int live = view_.AppendSlot();
    view_.m_nType[live] = CT_MOTOR_3PH;
    const int removed = view_.AppendSlot();
    view_.m_nType[removed] = CT_MOTOR_3PH;
    view_.m_bDeleted[removed] = 1;
    view_.m_nPrevState[live] = view_.m_nPrevState[removed] = 1;
    view_.m_nMarkerX = view_.m_nMarkerY = 50;
    NullDC dc;

    // In edit mode with a tool: the grid again, the marker stays, the states are untouched.
    g_nCurrentTool = CT_MOTOR_3PH;
    view_.m_bGridDrawn = 1;
    g_bIncrementalPaint = 1;
    view_.OnEraseBkgnd(dc);
    EXPECT_EQ(view_.m_bGridDrawn, 0);
    EXPECT_EQ(g_bIncrementalPaint, 0);
    EXPECT_EQ(g_bViewInvalidated, 1);
    EXPECT_EQ(view_.m_nMarkerX, 50);
    EXPECT_EQ(view_.m_nPrevState[live], 1);

    // Without a tool the marker goes; while simulating every live slot redraws its state.
    g_nCurrentTool = 0;
    view_.m_bSimulating = 1;
    view_.m_bGridDrawn = 1;
    view_.OnEraseBkgnd(dc);
    EXPECT_EQ(view_.m_bGridDrawn, 0);
    EXPECT_EQ(view_.m_nMarkerX, -10);
    EXPECT_EQ(view_.m_nMarkerY, -10);
    EXPECT_EQ(view_.m_nPrevState[live], -1);
    EXPECT_EQ(view_.m_nPrevState[removed], 1);
}

TEST_F(WindowMessages, CursorFollowsZoomWindowAndTool) {
    EXPECT_EQ(view_.OnSetCursor(true), CursorShape::Default);
    g_nCurrentTool = CT_WIRE;
    EXPECT_EQ(view_.OnSetCursor(true), CursorShape::Cross);
    EXPECT_EQ(view_.OnSetCursor(false), CursorShape::Arrow);
    view_.m_bZoomWindow = 1;
    EXPECT_EQ(view_.OnSetCursor(true), CursorShape::Zoom);
    EXPECT_EQ(view_.OnSetCursor(false), CursorShape::Zoom);
}

TEST_F(WindowMessages, ScrollingKeepsThePositionForThePreviousZoom) {
    // Line and page scrolls save both axes before the view moves.
    ScrollTo(10, 20);
    view_.OnVScroll(SB_LINEDOWN);
    EXPECT_EQ(doc_.m_nSavedScrollX, 10);
    EXPECT_EQ(doc_.m_nSavedScrollY, 20);
    ScrollTo(30, 40);
    view_.OnHScroll(SB_PAGEUP);
    EXPECT_EQ(doc_.m_nSavedScrollX, 30);
    EXPECT_EQ(doc_.m_nSavedScrollY, 40);

    // A thumb drag saves the position of its first track message only.
    view_.OnVScroll(SB_THUMBTRACK);
    EXPECT_EQ(doc_.m_bVThumbTrack, 1);
    ScrollTo(31, 90);
    view_.OnVScroll(SB_THUMBTRACK);
    view_.OnVScroll(SB_THUMBPOSITION);
    EXPECT_EQ(doc_.m_nSavedScrollY, 40);

    // The end of the gesture clears the flag and parks the ghost on that axis.
    view_.m_nGhostPosX = view_.m_nDragX = 5;
    view_.OnVScroll(SB_ENDSCROLL);
    EXPECT_EQ(doc_.m_bVThumbTrack, 0);
    EXPECT_EQ(doc_.m_nSavedScrollY, 40);
    EXPECT_EQ(view_.m_nGhostPosY, 60000);
    EXPECT_EQ(view_.m_nDragY, 60000);
    EXPECT_EQ(view_.m_nGhostPosX, 5);
    EXPECT_TRUE(window_.PaintPending());
    EXPECT_FALSE(window_.EraseRequested());
    view_.OnHScroll(SB_ENDSCROLL);
    EXPECT_EQ(view_.m_nGhostPosX, 60000);
    EXPECT_EQ(view_.m_nDragX, 60000);

    // With a tool the view is erased too.
    g_nCurrentTool = CT_MOTOR_3PH;
    view_.OnHScroll(SB_LINEUP);
    EXPECT_TRUE(window_.EraseRequested());
    EXPECT_EQ(g_bViewInvalidated, 1);
}

}  // namespace
}  // namespace zvt_editing_window_messages_test
