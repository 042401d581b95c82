/*
 * Runs the drawing commands and BeginPlacing on a view without a real window and checks the state
 * they leave behind. That state is spread out: the tool, its variant, the pick and the new text
 * are globals, the zoom belongs to the document, the scroll position to the window, and the
 * selection, ghost and guide lines to the view. The drawing commands release the pick but keep the
 * group and the ghost, whereas BeginPlacing also drops the selection and moves the ghost to a
 * fixed starting point.
 */
#include <gtest/gtest.h>

#include "model/doc.h"
#include "model/globals.h"
#include "model/view.h"
#include "platform/services.h"

namespace zvt_editing_draw_tools_test {
namespace {

namespace {

class DrawTools : public ::testing::Test {
protected:
    void SetUp() override {
        view_.SetDocument(&doc_);
        view_.SetWindow(&window_);
        g_nCurrentTool = 0;
        g_bComponentPicked = 0;
        g_nToolVariant = 0;
        // Not empty, so that a cancelled text dialog can be seen to clear it.
        g_strNewText = "old";
    }
    void TearDown() override {
        g_fnRunTextDialog = nullptr;
        g_nCurrentTool = 0;
        g_bComponentPicked = 0;
        g_nToolVariant = 0;
        g_strNewText.clear();
    }

    // The document and the window come before view_, which is given their addresses: members are
    // destroyed in reverse order, so the view goes first.
    CZentorvikDoc doc_;
    HeadlessWindow window_{CRect{0, 0, 800, 600}};
    CZentorvikView view_;
};

}  // namespace

TEST_F(DrawTools, EachCommandChoosesItsToolReleasesThePickAndKeepsTheGroup) {
    using Command = void (CZentorvikView::*)();
    const std::pair<Command, int> commands[] = {
        {&CZentorvikView::OnDrawRedraw, 0},          {&CZentorvikView::OnDrawLine, 1},
        {&CZentorvikView::OnDrawRectangle, 2},       {&CZentorvikView::OnDrawEllipse, 3},
        {&CZentorvikView::OnDrawFilledRectangle, 4}, {&CZentorvikView::OnDrawFilledEllipse, 5},
        {&CZentorvikView::OnDrawFill, 6},            {&CZentorvikView::OnDrawPickColour, 7},
        {&CZentorvikView::OnDrawLibrary, 0},
    };
    for (auto [command, tool] : commands) {
        SCOPED_TRACE(tool);
        // Set again for each command, with values that differ from the expected results: 1000 is
        // none of the tools 0 to 7, so a command that left the tool alone would fail.
        g_nCurrentTool = 1000;
        g_bComponentPicked = 1;
        view_.m_nToolOrientation = 3;
        view_.m_bGroupSelected = 1;
        view_.m_bSelected[2] = 1;
        view_.m_nGhostPosX = 123;
        (view_.*command)();
        EXPECT_EQ(g_nCurrentTool, tool);
        EXPECT_EQ(g_bComponentPicked, 0);
        EXPECT_EQ(view_.m_nToolOrientation, 0);
        EXPECT_EQ(view_.m_bGroupSelected, 1);
        EXPECT_EQ(view_.m_bSelected[2], 1);
        EXPECT_EQ(view_.m_nGhostPosX, 123);
        EXPECT_TRUE(window_.EraseRequested());
    }
    EXPECT_FALSE(doc_.IsModified());
}

TEST_F(DrawTools, TheTextToolFollowsTheDialogsAnswer) {
    // Without a dialog (headless) the text is cancelled.
    view_.OnDrawText();
    EXPECT_EQ(g_nCurrentTool, 0);
    EXPECT_EQ(g_strNewText, "");

    g_fnRunTextDialog = [] { return IDCANCEL; };
    view_.OnDrawText();
    EXPECT_EQ(g_nCurrentTool, 0);

    // The dialog hands its text over through g_strNewText; the return value tells OnDrawText
    // whether to take up the text tool.
    g_fnRunTextDialog = [] {
        g_strNewText = "Motor";
        return IDOK;
    };
    g_bComponentPicked = 1;
    view_.OnDrawText();
    EXPECT_EQ(g_nCurrentTool, CT_TEXT);
    EXPECT_EQ(g_strNewText, "Motor");
    EXPECT_EQ(g_bComponentPicked, 0);
}

TEST_F(DrawTools, BeginPlacingDropsPickAndSelectionAndParksTheGhost) {
    doc_.m_dZoom = 3;
    window_.ScrollToPosition({30, 12});
    g_nCurrentTool = 10106;
    g_nToolVariant = 10109;
    view_.m_nToolOrientation = 2;
    view_.m_nType[1] = 7000;
    view_.m_bSelected[1] = 1;
    view_.m_nType[2] = 7000;
    view_.m_bSelected[2] = 1;
    view_.m_bDeleted[2] = 1;  // removed slots keep their flag
    view_.m_bSelectAll = 1;
    view_.m_bRubberBand = 1;
    g_bComponentPicked = 1;
    view_.BeginPlacing();
    EXPECT_EQ(g_nToolVariant, 10109);  // kept for the link tool
    EXPECT_EQ(view_.m_nToolOrientation, 0);
    EXPECT_EQ(g_bComponentPicked, 0);
    EXPECT_EQ(view_.m_bSelected[1], 0);
    EXPECT_EQ(view_.m_bSelected[2], 1);
    EXPECT_EQ(view_.m_bSelectAll, 0);
    EXPECT_EQ(view_.m_bRubberBand, 0);
    // The starting point is 60, 30 at zoom 3 before scrolling. With the window scrolled by 30, 12
    // the ghost stands at 30, 18, and dragging starts from the same x.
    EXPECT_EQ(view_.m_nGhostPosX, 60 - 30);
    EXPECT_EQ(view_.m_nGhostPosY, 30 - 12);
    EXPECT_EQ(view_.m_nDragX, view_.m_nGhostPosX);
    EXPECT_EQ(view_.m_nGhostX1, -30);
    EXPECT_EQ(view_.m_nGhostY2, 50);
    EXPECT_TRUE(window_.PaintPending());

    g_nCurrentTool = 1000;
    view_.BeginPlacing();
    // The variant survived tool 10106 above but is cleared for tool 1000, so a leftover variant
    // does not reach an ordinary tool.
    EXPECT_EQ(g_nToolVariant, 0);
}

TEST_F(DrawTools, BeginPlacingMovesTheGuideLinesToTheParkedGhost) {
    doc_.m_dZoom = 3;
    window_.ScrollToPosition({30, 12});
    view_.m_nCursorX = view_.m_nCursorY = 400;
    view_.m_nMarkerX = view_.m_nMarkerY = 400;

    // Without guide lines nothing of them changes.
    g_nCurrentTool = 1000;
    view_.BeginPlacing();
    EXPECT_EQ(view_.m_nCursorX, 400);
    EXPECT_EQ(view_.m_nMarkerX, 400);

    doc_.m_bCrossHair = 1;
    view_.BeginPlacing();
    EXPECT_EQ(view_.m_nCursorX, 60 - 30);
    EXPECT_EQ(view_.m_nCursorY, 30 - 12);
    EXPECT_EQ(view_.m_nMarkerX, 60 - 30);
    EXPECT_EQ(view_.m_nMarkerY, 30 - 12);

    // A wire tool has no guide lines: the marker is hidden.
    g_nCurrentTool = 4000;
    view_.BeginPlacing();
    // The cursor lines keep the 30 from the step before; the marker alone moves, to a negative
    // position outside the window.
    EXPECT_EQ(view_.m_nCursorX, 60 - 30);
    EXPECT_EQ(view_.m_nMarkerX, -10);
    EXPECT_EQ(view_.m_nMarkerY, -10);

    // No tool: the guide lines stay where they are.
    view_.m_nCursorX = 400;
    g_nCurrentTool = 0;
    view_.BeginPlacing();
    EXPECT_EQ(view_.m_nCursorX, 400);
}

}  // namespace
}  // namespace zvt_editing_draw_tools_test
