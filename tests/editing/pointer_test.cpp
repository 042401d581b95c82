/*
 * Drives the sheet view's mouse, wheel, key and timer handlers with made-up events and checks what
 * they leave in the slot table, the global tool and selection variables, the document and the log
 * of drawn feedback. A test writes slots straight into the view, plays a gesture as moves, a press
 * and a release, and then reads the members back. Positions on the sheet are model units, which
 * D() turns into device pixels at the current zoom; bare numbers passed to Move or Press are
 * already pixels. With m_bSimulating set, the same presses operate devices instead of editing.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "editing/ghost_boxes.h"
#include "editing/pointer.h"
#include "editing/type_defaults.h"
#include "platform/null_dc.h"
#include "pointer_fixture.h"

namespace zvt_editing_pointer_test {
namespace {

using pointertest::FeedbackOp;
using pointertest::PointerFixture;

namespace {

// Slots made by the helpers skip the placing gesture and leave the modified flag alone, so a
// modified document later in a test comes from the gesture under test.
class PointerTest : public PointerFixture {
protected:
    // A live slot written directly, with the default box of its type when it has one.
    int Put(int type, const std::string& name, int x, int y) {
        const int i = view.AppendSlot();
        view.m_nType[i] = type;
        view.m_strName[i] = name;
        view.m_nX[i] = x;
        view.m_nY[i] = y;
        // The zeros serve types without a default box, since the result of DefaultBox is not
        // checked here. A test that presses on such a type has to write a box itself.
        int box[4] = {0, 0, 0, 0};
        DefaultBox(type, box);
        view.m_nBoxX1[i] = box[0];
        view.m_nBoxY1[i] = box[1];
        view.m_nBoxX2[i] = box[2];
        view.m_nBoxY2[i] = box[3];
        return i;
    }
    // The hit box remains the one Put gave. The second end is stored exactly as passed, so a
    // caller can build an element whose ends run right to left.
    int PutTwoPoint(int type, int x, int y, int x2, int y2) {
        const int i = Put(type, "", x, y);
        view.m_nX2[i] = x2;
        view.m_nY2[i] = y2;
        return i;
    }
    // Scans the whole table rather than the slots in use, so a selection flag left on a free or
    // removed slot shows up in the comparison too.
    std::set<int> Selected() const {
        std::set<int> s;
        for (int i = 0; i < kSlotCount; ++i)
            if (view.m_bSelected[i] == 1) s.insert(i);
        return s;
    }
    // Feedback drawn since the log was cleared, as "shape x1 y1 x2 y2".
    std::vector<std::string> Shapes(const std::string& shape) const {
        // The order of drawing is kept, so a test can tell by index which entry removes an old
        // shape and which draws the new one. Removals appear as ordinary entries.
        std::vector<std::string> out;
        for (const FeedbackOp& op : window.ops)
            if (op.shape == shape)
                out.push_back(std::to_string(op.x1) + ' ' + std::to_string(op.y1) + ' ' + std::to_string(op.x2) + ' ' +
                              std::to_string(op.y2));
        return out;
    }
};

TEST_F(PointerTest, MotionShowsSnappedSheetCoordinatesInPaneZero) {
    // At zoom 2 the 3-unit grid is 6 pixels wide, so pixel 61 becomes 60 and 31 becomes 30. The
    // pane shows sheet coordinates rather than model units: 60 pixels are 30 units, shown as 100,
    // and 30 pixels are 15 units, shown as 50.
    Move(61, 31);
    EXPECT_EQ(bar.GetPaneText(0), "X=100, Y=50 (0) 2");
    EXPECT_EQ(view.m_nCursorX, 60);
    EXPECT_EQ(view.m_nCursorY, 30);
    EXPECT_EQ(view.m_nGhostPosX, 60);
    EXPECT_EQ(view.m_nDragY, 30);

    // With a scroll position the absolute point is shown and kept.
    window.inner.ScrollToPosition({120, 60});
    // The cursor members include the scroll offset, 0 + 120, while the drag members stay relative
    // to the window.
    Move(0, 0);
    EXPECT_EQ(view.m_nCursorX, 120);
    EXPECT_EQ(view.m_nDragX, 0);
}

TEST_F(PointerTest, PressSnapsToTheGridOfTheZoom) {
    g_nCurrentTool = 1000;
    // Both coordinates lie off the 6-pixel grid: 20 falls between 18 and 24, and 13 between 12 and
    // 18.
    Press(20, 13);
    EXPECT_EQ(view.m_nPressX, 18);
    EXPECT_EQ(view.m_nPressY, 12);
    EXPECT_EQ(view.m_bPlacing, 1);
}

TEST_F(PointerTest, GhostBoxFollowsZoomAndToolOrientation) {
    doc.m_dZoom = 5;
    g_nCurrentTool = 1000;
    Move(300, 300);
    EXPECT_EQ((GhostBox{view.m_nGhostX1, view.m_nGhostY1, view.m_nGhostX2, view.m_nGhostY2}),
              (GhostBox{-60, -30, 120, 120}));
    view.m_nToolOrientation = 1;
    // The orientation is a quarter turn that takes (x, y) to (-y, x). The box -60, -30, 120, 120
    // therefore becomes -120, -60, 30, 120. Pixel 315 is the next grid point after 300, as a step
    // is 15 pixels at zoom 5.
    Move(315, 300);
    EXPECT_EQ((GhostBox{view.m_nGhostX1, view.m_nGhostY1, view.m_nGhostX2, view.m_nGhostY2}),
              (GhostBox{-120, -60, 30, 120}));
    // Every orientation keeps the corners ordered.
    for (int o = 0; o < 8; ++o) {
        // A turn negates and swaps edges, so a corner that was the smaller one can come out the
        // larger. Turned boxes have to be put in order again before they are drawn or compared.
        const GhostBox b = TurnGhostBox({-60, -30, 120, 90}, o);
        EXPECT_LT(b.x1, b.x2) << o;
        EXPECT_LT(b.y1, b.y2) << o;
    }
    // Line tools have none; the LOGO! module's depends on its picture style.
    EXPECT_EQ(ToolBoxUnits(CT_WIRE, 0), GhostBox{});
    EXPECT_EQ(ToolBoxUnits(10202, 0), (GhostBox{-15, -15, 495, 495}));
    EXPECT_EQ(ToolBoxUnits(10202, 1), (GhostBox{-15, -15, 435, 525}));
    EXPECT_EQ(ToolBoxUnits(10202, -1), GhostBox{});
}

TEST_F(PointerTest, TheGhostBoxOfEveryToolIsFiveTimesItsDefaultBox) {
    for (int type = 1000; type < 11000; ++type) {
        int box[4];
        // The box is read only after DefaultBox has returned true, because the array is not
        // initialised. Type 10202 is left out since its ghost box changes with the second
        // argument.
        if (!DefaultBox(type, box) || type == 10202) continue;
        const GhostBox g = ToolBoxUnits(type, 1);
        EXPECT_EQ((GhostBox{box[0] * 5, box[1] * 5, box[2] * 5, box[3] * 5}), g) << type;
    }
}

TEST_F(PointerTest, RubberLinesOfWiresStayHorizontalOrVertical) {
    doc.m_dZoom = 1;
    struct Case {
        int x, y;       // pointer
        int ex, ey;     // end of the line drawn
    };
    // The axis follows the signed distances from the press point (102, 102), not the longer of the
    // two. The line is level when the x distance is greater than the y distance: 60 > 9 is level,
    // -60 > 9 fails and gives an upright line, and -60 > -81 is level although the pointer moved
    // further upwards.
    const Case cases[] = {{162, 111, 162, 102}, {42, 111, 102, 111}, {42, 21, 42, 102}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        view.ClearSlotTable();
        g_nCurrentTool = CT_WIRE;
        Move(102, 102);
        Press(102, 102);
        // Cleared after the press, so the log holds just what the drag draws.
        window.ops.clear();
        Move(c.x, c.y, MK_LBUTTON);
        EXPECT_EQ(view.m_nGhostPosX, c.ex);
        EXPECT_EQ(view.m_nGhostPosY, c.ey);
        const std::vector<std::string> lines = Shapes("line");
        const std::string drawn = "102 102 " + std::to_string(c.ex) + ' ' + std::to_string(c.ey);
        // A search instead of an index, because the log also contains the removal of the line
        // drawn before.
        EXPECT_NE(std::find(lines.begin(), lines.end(), drawn), lines.end());
        // With this raster mode, drawing the same shape a second time restores the pixels beneath
        // it. Removal depends on that, so one operation in another mode would leave traces on the
        // sheet.
        for (const FeedbackOp& op : window.ops) EXPECT_EQ(op.rop, R2_NOTXORPEN);
        Release(c.x, c.y);
        ASSERT_EQ(view.m_nType[0], CT_WIRE);
        // The wire is stored with its smaller coordinates first whichever way it was drawn: the
        // third case runs from 102 to 42 and is stored as 42 to 102.
        EXPECT_EQ(view.m_nX[0], std::min(102, c.ex));
        EXPECT_EQ(view.m_nX2[0], std::max(102, c.ex));
        EXPECT_EQ(view.m_nY[0], std::min(102, c.ey));
        EXPECT_EQ(view.m_nY2[0], std::max(102, c.ey));
    }
}

TEST_F(PointerTest, RubberBandFeedbackIsDrawnAndRemovedInAnyDirection) {
    Move(300, 300);
    Press(300, 300);
    ASSERT_EQ(view.m_bRubberBand, 1);
    window.ops.clear();
    Move(240, 240, MK_LBUTTON);  // up and left of the press point
    Move(360, 180, MK_LBUTTON);
    const std::vector<std::string> rects = Shapes("rectangle");
    // Each move removes the last rectangle and draws the new one.
    ASSERT_EQ(rects.size(), 4u);
    // Entry 0 removes the band as it stood before the first move. Entries 1 and 2 are the same
    // rectangle, drawn by the first move and removed by the second; they must match exactly or the
    // removal would miss pixels. Corners come out ordered although the pointer went up and left.
    EXPECT_EQ(rects[1], "240 240 300 300");
    EXPECT_EQ(rects[2], "240 240 300 300");
    EXPECT_EQ(rects[3], "300 180 360 300");
    for (const FeedbackOp& op : window.ops) {
        EXPECT_EQ(op.rop, R2_NOTXORPEN);
        EXPECT_EQ(op.pen, (CPen{PenStyle::Dot, 1, RGB(255, 0, 0)}));
    }
}

TEST_F(PointerTest, RubberBandSelectsWhatLiesWhollyInsideWhicheverWayItIsDragged) {
    // The motor's box reaches from 12 left and 6 above its point to 24 right and below, so it
    // covers 48 to 84 by 54 to 84, wholly inside the band from 30 to 120. The second motor begins
    // at 168.
    const int motor = Put(1000, "-M1", 60, 60);
    const int wire = PutTwoPoint(CT_WIRE, 90, 99, 111, 99);
    const int hose = PutTwoPoint(CT_HOSE, 111, 90, 90, 90);  // stored press end first
    Put(1000, "-M2", 180, 60);                                 // outside
    PutTwoPoint(CT_WIRE, 30, 150, 150, 150);                   // below the band
    struct Span {
        int x1, y1, x2, y2;
    };
    for (const Span& d : {Span{30, 30, 120, 120}, Span{120, 120, 30, 30}, Span{120, 30, 30, 120}, Span{30, 120, 120, 30}}) {
        SCOPED_TRACE(std::to_string(d.x1) + "," + std::to_string(d.y1));
        // Drops the group of the previous round. A press beside an existing group merely clears it
        // and starts no band, so without this the next drag would select nothing.
        view.OnRButtonDown(0, {0, 0});
        DragModel(d.x1, d.y1, d.x2, d.y2);
        EXPECT_EQ(view.m_bGroupSelected, 1);
        EXPECT_EQ(Selected(), (std::set<int>{motor, wire, hose}));
        EXPECT_EQ(g_nSelectedCount, 3);
        // The group rectangle is the dragged band with its corners ordered, not the outline of the
        // selected elements.
        EXPECT_EQ(view.m_nGroupX1, 30);
        EXPECT_EQ(view.m_nGroupY1, 30);
        EXPECT_EQ(view.m_nGroupX2, 120);
        EXPECT_EQ(view.m_nGroupY2, 120);
    }
    // Selecting changes flags in the slots but is no edit of the drawing.
    EXPECT_FALSE(doc.IsModified());
}

TEST_F(PointerTest, PickTakesTheHighestSlotAndMovesItWithThePointer) {
    const int low = Put(1000, "-M1", 60, 60);
    const int high = Put(1000, "-M2", 66, 60);
    // The point (69, 66) lies in both boxes, which cover 48 to 84 and 54 to 90 across, so the slot
    // number has to decide.
    Move(D(69), D(66));
    Press(D(69), D(66));
    EXPECT_EQ(g_bComponentPicked, 1);
    EXPECT_EQ(view.m_nPicked, high);
    EXPECT_EQ(view.m_bRubberBand, 0);
    // The highlight is held in device pixels: the left edge of the box, 66 - 12 = 54 units, times
    // zoom 2.
    EXPECT_EQ(view.m_nHiliteX1, (66 - 12) * 2);
    Move(D(75), D(72), MK_LBUTTON);  // two grid steps right and down
    Release(D(75), D(72));
    EXPECT_EQ(view.m_nX[high], 72);
    EXPECT_EQ(view.m_nY[high], 66);
    EXPECT_EQ(view.m_nX[low], 60);
    EXPECT_TRUE(doc.IsModified());

    // A press beside every element drops the pick only; the next one starts a band.
    Move(D(300), D(300));
    Press(D(300), D(300));
    EXPECT_EQ(g_bComponentPicked, 0);
    Release(D(300), D(300));
    Press(D(300), D(300));
    EXPECT_EQ(view.m_bRubberBand, 1);
}

TEST_F(PointerTest, APickedWireMovesWithBothEnds) {
    doc.m_dZoom = 1;
    const int w = PutTwoPoint(CT_WIRE, 30, 60, 90, 60);
    Move(60, 60);
    Press(60, 60);
    ASSERT_EQ(view.m_nPicked, w);
    // Six units to the right with the row unchanged: 30 and 90 become 36 and 96, so the length of
    // the wire is kept.
    Move(66, 60, MK_LBUTTON);
    Release(66, 60);
    EXPECT_EQ(view.m_nX[w], 36);
    EXPECT_EQ(view.m_nX2[w], 96);
    EXPECT_EQ(view.m_nY[w], 60);
    EXPECT_EQ(view.m_nY2[w], 60);

    // A hose stored right to left is picked as well.
    const int h = PutTwoPoint(CT_HOSE, 150, 120, 90, 120);
    Move(120, 120);
    Press(120, 120);
    EXPECT_EQ(g_bComponentPicked, 1);
    EXPECT_EQ(view.m_nPicked, h);
}

TEST_F(PointerTest, APressOnASelectedElementMovesTheWholeGroup) {
    const int a = Put(1000, "-M1", 60, 60);
    const int b = PutTwoPoint(CT_WIRE, 90, 99, 111, 99);
    const int dot = Put(CT_JUNCTION_DOT, "", 99, 99);
    // The dot gets a second point equal to its position, as the group move shifts that pair as
    // well; it is read back below as 99 + 12 = 111.
    view.m_nX2[dot] = 99;
    view.m_nY2[dot] = 99;
    const int outside = Put(1000, "-M2", 180, 60);
    DragModel(30, 30, 120, 120);
    ASSERT_EQ(g_nSelectedCount, 3);
    doc.SetModifiedFlag(false);

    Move(D(66), D(66));
    Press(D(66), D(66));  // on the motor: the group stays
    EXPECT_EQ(view.m_bGroupSelected, 1);
    EXPECT_EQ(g_nSelectedCount, 3);
    // The drag comes in two moves of 6 and 3 units each. The total must be 12 and 6, so each move
    // may add only the distance since the one before, not the distance since the press.
    Move(D(72), D(69), MK_LBUTTON);
    Move(D(78), D(72), MK_LBUTTON);
    Release(D(78), D(72));
    EXPECT_EQ(view.m_nX[a], 72);
    EXPECT_EQ(view.m_nY[a], 66);
    EXPECT_EQ(view.m_nX[b], 102);
    EXPECT_EQ(view.m_nX2[b], 123);
    EXPECT_EQ(view.m_nY2[b], 105);
    EXPECT_EQ(view.m_nX2[dot], 111);
    EXPECT_EQ(view.m_nX[outside], 180);
    // The group rectangle travels with its elements, 30 + 12 = 42, so a later press can still be
    // matched against it.
    EXPECT_EQ(view.m_nGroupX1, 42);
    EXPECT_TRUE(doc.IsModified());

    // A press beside the group drops it and starts nothing.
    Move(D(300), D(300));
    Press(D(300), D(300));
    EXPECT_EQ(g_nSelectedCount, 0);
    EXPECT_TRUE(Selected().empty());
    EXPECT_EQ(view.m_bRubberBand, 0);
}

TEST_F(PointerTest, RightButtonAndEscEndTheToolThePickAndTheSelection) {
    Put(1000, "-M1", 60, 60);
    for (bool esc : {false, true}) {
        SCOPED_TRACE(esc);
        DragModel(30, 30, 120, 120);
        ASSERT_EQ(g_nSelectedCount, 1);
        // Tool, variant and zoom window are set after the drag, because with any of them active
        // the drag would not have made a selection.
        g_nCurrentTool = 4000;
        g_nToolVariant = 10109;
        view.m_bZoomWindow = 1;
        if (esc)
            view.OnKeyDown(VK_ESCAPE, 1, 0);
        else
            view.OnRButtonDown(0, {10, 10});
        EXPECT_EQ(g_nCurrentTool, 0);
        EXPECT_EQ(g_nToolVariant, 0);
        EXPECT_EQ(view.m_bZoomWindow, 0);
        EXPECT_EQ(g_nSelectedCount, 0);
        EXPECT_EQ(view.m_bGroupSelected, 0);
        EXPECT_TRUE(Selected().empty());
        // -1000 is the parked position of the ghost, meaning that none is shown.
        EXPECT_EQ(view.m_nGhostPosX, -1000);
        EXPECT_TRUE(window.inner.EraseRequested());
    }
    // Holds because the Esc round is the last of the two.
    EXPECT_EQ(view.m_nLastKey, VK_ESCAPE);
}

TEST_F(PointerTest, EscWhileSimulatingCancelsNothingAndOperatesNoDevice) {
    // Placed under client point {0, 0}, so that an Esc handled like a right click there would show
    // in its state.
    const int sel = Put(8020, "-S1", 15, 0);  // its box covers the top-left corner
    view.m_bSimulating = 1;
    g_nCurrentTool = 1000;
    view.OnKeyDown(VK_ESCAPE, 1, 0);
    EXPECT_EQ(view.m_nState[sel], 0);
    EXPECT_EQ(g_nCurrentTool, 1000);
    // The right button there does operate it.
    view.OnRButtonDown(0, {0, 0});
    EXPECT_EQ(view.m_nState[sel], 2);
}

TEST_F(PointerTest, DevicesAreOperatedByDesignationInSimulation) {
    const int button = Put(8000, "-S1", 60, 60);
    const int contact = Put(7000, "-S1", 150, 60);
    const int coil = Put(9000, "-K1", 150, 120);
    const int removed = Put(7001, "-S1", 210, 60);
    view.m_bDeleted[removed] = 1;
    const int loose = Put(8000, "", 60, 150);
    const int looseContact = Put(7000, "", 150, 150);
    view.m_bSimulating = 1;

    // Push button: pressed while held and let go wherever the button comes up; a click
    // between two ticks holds it through the next tick, whatever paints come before it, and
    // the paint after that tick lets it go.
    NullDC dc;
    // A tick is the timer call followed by a paint, and a held press needs both to pass: after the
    // click below, the first tick still leaves state 1 and the second brings it to 0.
    const auto tick = [&] {
        view.OnTimer(1);
        view.OnDraw(dc);
    };
    ClickModel(57, 66);
    EXPECT_EQ(view.m_nState[button], 1);
    view.OnDraw(dc);  // a repaint: no tick
    EXPECT_EQ(view.m_nState[button], 1);
    tick();
    EXPECT_EQ(view.m_nState[button], 1);
    tick();
    EXPECT_EQ(view.m_nState[button], 0);
    Press(D(57), D(66));
    EXPECT_EQ(view.m_nState[button], 1);
    // The contact follows because it carries the same designation. The coil has another name, and
    // the namesake marked as deleted is passed over.
    EXPECT_EQ(view.m_nState[contact], 1);
    EXPECT_EQ(view.m_nState[coil], 0);
    EXPECT_EQ(view.m_nState[removed], 0);
    // Lets the press be seen by a tick, so the release that follows takes effect at once. Without
    // it the state would be held, as after the click above.
    tick();
    Release(D(300), D(300));  // elsewhere
    EXPECT_EQ(view.m_nState[button], 0);
    EXPECT_EQ(view.m_nState[contact], 0);

    // An unnamed device operates itself alone.
    Press(D(57), D(156));
    EXPECT_EQ(view.m_nState[loose], 1);
    EXPECT_EQ(view.m_nState[looseContact], 0);
    EXPECT_EQ(view.m_nState[contact], 0);
    tick();
    Release(D(57), D(156));
    EXPECT_EQ(view.m_nState[loose], 0);

    // Nothing of the editing gestures runs while simulating.
    EXPECT_EQ(g_bComponentPicked, 0);
    EXPECT_EQ(view.m_bRubberBand, 0);
    EXPECT_FALSE(doc.IsModified());
}

TEST_F(PointerTest, SwitchesSelectorsAndProtectiveDevicesFollowTheirRules) {
    const int latch = Put(8008, "-S2", 60, 60);
    const int latchContact = Put(7000, "-S2", 150, 60);
    const int step = Put(8021, "-S3", 60, 120);
    const int sel = Put(8020, "-S4", 60, 180);
    // Three elements share the relay's name, to show that the relay picks its followers by type as
    // well as by name: 8017 follows and 7000 does not.
    const int relay = Put(6007, "-F1", 60, 240);
    const int aux = Put(8017, "-F1", 150, 240);
    const int other = Put(7000, "-F1", 210, 240);
    const int fuse = Put(5000, "-F2", 60, 300);
    const int pre = Put(10074, "-D1", 240, 60);
    view.m_bSimulating = 1;
    // No tick runs between press and release. These devices change on the press and keep their
    // state when the button comes up.
    auto click = [this](int mx, int my) {
        Press(D(mx), D(my));
        Release(D(mx), D(my));
    };

    click(57, 66);
    EXPECT_EQ(view.m_nState[latch], 1);
    EXPECT_EQ(view.m_nState[latchContact], 1);
    click(57, 66);
    EXPECT_EQ(view.m_nState[latch], 0);
    EXPECT_EQ(view.m_nState[latchContact], 0);

    std::vector<int> steps;
    for (int k = 0; k < 3; ++k) {
        click(57, 126);
        steps.push_back(view.m_nState[step]);
    }
    EXPECT_EQ(steps, (std::vector<int>{1, 2, 0}));

    // The right button switches the selector between 0 and 2, the left one between 0 and 1. From 2
    // the left button goes back to 0, not on to 1.
    view.OnRButtonDown(0, {D(57), D(186)});
    EXPECT_EQ(view.m_nState[sel], 2);
    view.OnRButtonDown(0, {D(57), D(186)});
    EXPECT_EQ(view.m_nState[sel], 0);
    click(57, 186);
    EXPECT_EQ(view.m_nState[sel], 1);
    view.m_nState[sel] = 2;
    click(57, 186);
    EXPECT_EQ(view.m_nState[sel], 0);

    click(57, 246);  // thermal relay: its auxiliary contacts only
    EXPECT_EQ(view.m_nState[relay], 1);
    EXPECT_EQ(view.m_nState[aux], 1);
    EXPECT_EQ(view.m_nState[other], 0);

    click(57, 306);
    EXPECT_EQ(view.m_nState[fuse], 1);

    // Preselector: the top zone of the box lowers the digit, the bottom zone raises it. The
    // digit is a member of its own (m_nValue), not the redraw mark.
    click(246, 39);
    EXPECT_EQ(view.m_nValue[pre], 9);
    click(246, 60);
    EXPECT_EQ(view.m_nValue[pre], 0);
}

// A removed namesake (cut, and perhaps undone later) follows latching devices, selectors,
// sensors and the thermal relay, but not push buttons; no release reaches it.
TEST_F(PointerTest, RemovedNamesakesFollowEveryDeviceButTheMomentaryButtons) {
    struct Case {
        int type;
        int afterPress, afterRelease;  // state of the removed namesake
    };
    const Case cases[] = {{8008, 1, 1}, {8021, 1, 1}, {5000, 1, 1}, {7500, 1, 1}, {8000, 0, 0}, {10070, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        // A fresh table for each type, since a device left from the round before would carry the
        // same name and answer the press too.
        view.ClearSlotTable();
        const int device = Put(c.type, "-S9", 60, 60);
        const int gone = Put(7000, "-S9", 150, 60);
        view.m_bDeleted[gone] = 1;
        view.m_bSimulating = 1;
        Press(D(57), D(60));
        EXPECT_EQ(view.m_nState[device], 1);
        EXPECT_EQ(view.m_nState[gone], c.afterPress);
        Release(D(57), D(60));
        EXPECT_EQ(view.m_nState[gone], c.afterRelease);
    }

    view.ClearSlotTable();
    Put(6007, "-F1", 60, 60);
    const int aux = Put(8017, "-F1", 150, 60);
    view.m_bDeleted[aux] = 1;
    // Simulation is not switched on again here; the press relies on the flag still set from the
    // loop above.
    Press(D(57), D(60));
    EXPECT_EQ(view.m_nState[aux], 1);
}

TEST_F(PointerTest, AllFilesModeWritesOperatedDevicesIntoTheSharedTableAtOnce) {
    const int latch = Put(8008, "-S2", 60, 60);
    const int button = Put(8000, "-S3", 60, 180);
    const int loose = Put(8008, "", 60, 120);
    Put(6007, "-F1", 150, 60);
    view.m_bSimulating = 1;

    // In file mode the table is not touched.
    Press(D(57), D(66));
    EXPECT_EQ(FindSharedSignal("-S2"), -1);

    g_bAllFilesMode = 1;
    // The latch was switched on by the press in file mode, so this one switches it off. The entry
    // is created with state 0, so finding a name in the table does not mean that its device is on.
    Press(D(57), D(66));
    EXPECT_EQ(view.m_nState[latch], 0);
    int j = FindSharedSignal("-S2");
    ASSERT_GE(j, 0);
    EXPECT_EQ(g_nSharedState[static_cast<size_t>(j)], 0);
    // Pressed again without a release between, which is enough for a latch: type 8008 has no
    // release rule.
    Press(D(57), D(66));
    EXPECT_EQ(g_nSharedState[static_cast<size_t>(j)], 1);
    EXPECT_EQ(FindSharedSignal("-S2"), j);  // the same entry is written again

    // A push button publishes its press and its release.
    Press(D(57), D(186));
    j = FindSharedSignal("-S3");
    ASSERT_GE(j, 0);
    EXPECT_EQ(g_nSharedState[static_cast<size_t>(j)], 1);
    // A tick lets the press be seen (outside all-files mode, so that no import runs).
    NullDC dc;
    g_bAllFilesMode = 0;
    view.OnTimer(1);
    view.OnDraw(dc);
    g_bAllFilesMode = 1;
    Release(D(57), D(186));
    EXPECT_EQ(g_nSharedState[static_cast<size_t>(j)], 0);
    EXPECT_EQ(view.m_nState[button], 0);

    // An unnamed device and the thermal relay publish nothing.
    Press(D(57), D(126));
    EXPECT_EQ(view.m_nState[loose], 1);
    Press(D(150), D(66));
    EXPECT_EQ(FindSharedSignal("-F1"), -1);
    int named = 0;
    for (int k = 0; k < kSharedSignalCount; ++k) named += g_strSharedName[static_cast<size_t>(k)].empty() ? 0 : 1;
    // The two names are -S2 and -S3; the count would also reveal an entry with an unexpected name.
    EXPECT_EQ(named, 2);
}

TEST_F(PointerTest, AFamilyCanRegisterItsOwnPressRule) {
    static int calls;
    static int seenSlot;
    // Statics keep their values when the test is repeated in one process, so they are reset before
    // use.
    calls = 0;
    seenSlot = -1;
    constexpr int kType = 10990;
    // The lambda captures nothing and reports through the static variables. The rule it replaces
    // is returned and must be kept, because the table is shared by all views and would carry this
    // rule into later tests.
    const DeviceRule old = RegisterPressRule(kType, [](CZentorvikView& v, int slot, double, double) {
        ++calls;
        seenSlot = slot;
        v.m_nState[slot] = 5;
    });
    const int i = Put(kType, "-X1", 60, 60);
    // The box is written by hand so that the press on the element's own point falls inside it.
    view.m_nBoxX1[i] = -10;
    view.m_nBoxY1[i] = -10;
    view.m_nBoxX2[i] = 10;
    view.m_nBoxY2[i] = 10;
    view.m_bSimulating = 1;
    Press(D(60), D(60));
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(seenSlot, i);
    EXPECT_EQ(view.m_nState[i], 5);
    // Function and margin are put back together, and the next press shows that the test's rule is
    // no longer called.
    RegisterPressRule(kType, old.fn, old.topMargin);
    Press(D(60), D(60));
    EXPECT_EQ(calls, 1);
    // The generic rules are in the table from the start.
    EXPECT_NE(FindDeviceRule(DeviceEvent::Press, 8000).fn, nullptr);
    EXPECT_EQ(FindDeviceRule(DeviceEvent::Press, 10070).topMargin, -2);
    // Asking for a rule that does not exist gives one with a null function, which a caller has to
    // check before calling.
    EXPECT_EQ(FindDeviceRule(DeviceEvent::Release, 8008).fn, nullptr);
}

TEST_F(PointerTest, CtrlWheelZoomsAndAnyOtherWheelScrollsAndHidesTheGhost) {
    g_nCurrentTool = 1000;
    Move(60, 60);
    // The result tells whether the wheel was used for zooming: true here, false for the plain
    // wheel below, which is left to scroll. One notch changes the zoom by 1.
    EXPECT_TRUE(view.OnMouseWheel(MK_CONTROL, 120, {60, 60}));
    EXPECT_EQ(doc.m_dZoom, 3.0);
    EXPECT_TRUE(view.OnMouseWheel(MK_CONTROL, -120, {60, 60}));
    EXPECT_EQ(doc.m_dZoom, 2.0);

    // Brings the ghost back first, so that the parked position found below is the work of the
    // plain wheel.
    Move(60, 60);
    EXPECT_FALSE(view.OnMouseWheel(0, -120, {60, 60}));
    EXPECT_EQ(doc.m_dZoom, 2.0);
    EXPECT_EQ(view.m_nGhostPosX, -1000);
    EXPECT_EQ(view.m_nMarkerX, -1000);
    view.OnMouseWheel(MK_LBUTTON | MK_CONTROL, 120, {60, 60});  // not Ctrl alone: no zoom
    EXPECT_EQ(doc.m_dZoom, 2.0);
}

TEST_F(PointerTest, AComponentPlacedRightAfterTheWheelGoesWhereThePointerIs) {
    g_nCurrentTool = 1000;
    Move(D(60), D(60));
    view.OnMouseWheel(0, -120, {D(60), D(60)});
    // No move comes between the wheel and the press, so the ghost is still parked at -1000. The
    // press must take its position from its own point, or the component would land off the sheet.
    Press(D(60), D(60));
    Release(D(60), D(60));
    ASSERT_EQ(view.m_nCount, 1);
    EXPECT_EQ(view.m_nX[0], 60);
    EXPECT_EQ(view.m_nY[0], 60);
}

TEST_F(PointerTest, ZoomWindowDraggedInAnyDirection) {
    struct Span {
        int x1, y1, x2, y2;
    };
    for (const Span& d : {Span{120, 60, 220, 110}, Span{220, 110, 120, 60}}) {
        // Zoom and scroll are reset because the round before changed both, and the expected values
        // start from zoom 2 and an unscrolled window.
        doc.m_dZoom = 2;
        window.inner.ScrollToPosition({0, 0});
        view.m_bZoomWindow = 1;
        window.ops.clear();
        Drag(d.x1, d.y1, d.x2, d.y2);
        EXPECT_EQ(view.m_bZoomWindow, 0);
        EXPECT_EQ(view.m_bZoomDragging, 0);
        // A window 100 pixels wide is stretched to 800, a factor of 8, so zoom 2 becomes 16. Its
        // upper left corner scales alike, from (120, 60) to a scroll position of (960, 480), even
        // when the drag began at the lower right.
        EXPECT_EQ(doc.m_dZoom, 2.0 * (800 / 100));
        EXPECT_EQ(window.inner.GetScrollPosition(), (CPoint{120 * 8, 60 * 8}));
        EXPECT_FALSE(Shapes("rectangle").empty());
    }
    // A click without a drag changes nothing and leaves the zoom window armed.
    doc.m_dZoom = 2;
    view.m_bZoomWindow = 1;
    Click(120, 60);
    EXPECT_EQ(doc.m_dZoom, 2.0);
    EXPECT_EQ(view.m_bZoomWindow, 1);
}

}  // namespace

}  // namespace
}  // namespace zvt_editing_pointer_test
