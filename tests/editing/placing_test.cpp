/*
 * Drives the editor's mouse placement and checks what lands in the view's slot table. A test picks
 * a tool, clicks or drags on the sheet, then reads the parallel member arrays at the slot index
 * the placement should have taken, so slot order and m_nCount are part of what is checked. Colour,
 * line size, tool variant and text come from globals and view members that must be set before the
 * gesture, and they stay in force for later gestures of the same test. Limits are reached by
 * raising m_nCount directly instead of filling the table.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "editing/type_defaults.h"
#include "pointer_fixture.h"

namespace zvt_editing_placing_test {
namespace {

using pointertest::PointerFixture;

namespace {

// The accented letters are single bytes (E1), and the box text is compared byte for byte. A hex
// escape runs on over following hex digits; here it ends at the s and at the space, but a letter
// from a to f in that place would be swallowed.
const char* const kFull = "No se pueden colocar m\xE1s elementos: el esquema est\xE1 lleno";

class PlacingTest : public PointerFixture {
protected:
    // Gives -1 while the table is empty, so it may index the arrays only after a placement. Where
    // one gesture fills several slots it names the last of them, not the main element.
    int Last() const { return view.m_nCount - 1; }
    // A live wire-like slot written directly.
    int AddTwoPoint(int type, int x, int y, int x2, int y2) {
        // Writing the members directly bypasses the mouse path: no junction dot is added and the
        // ends stay in the order given, which lets the tests predict the slot numbers that follow.
        const int i = view.AppendSlot();
        view.m_nType[i] = type;
        view.m_nX[i] = x;
        view.m_nY[i] = y;
        view.m_nX2[i] = x2;
        view.m_nY2[i] = y2;
        return i;
    }
};

// Places one element of each listed type in a row and compares the new slot with the table. The
// box is relative to the placed point, so the same four numbers hold wherever the element stands.
TEST_F(PlacingTest, ComponentsTakeTheDefaultsOfTheirTypeAtTheGhostPosition) {
    struct Case {
        int type;
        const char* name;
        std::vector<const char*> labels;
        int box[4];
    };
    // Labels are listed in the order of Text(1), Text(2) and so on, and the box as x1, y1, x2, y2.
    // Names are compared exactly, trailing blanks included.
    const Case cases[] = {
        {1000, "-M", {"U1", "V1", "W1", "PE"}, {-12, -6, 24, 24}},
        {9003, "-EV  ", {"A1", "A2"}, {-15, -3, 9, 15}},
        {8000, "-S", {"13", "14"}, {-18, -3, 6, 15}},
        {6009, "-Q", {"1", "3", "5", "2", "4", "6"}, {-21, -3, 18, 24}},
        {10070, "-I", {}, {-21, -3, 3, 3}},
    };
    int x = 30;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        // Cleared in each pass, as otherwise the flag set by the first placement would satisfy the
        // check for the later ones.
        doc.SetModifiedFlag(false);
        PlaceModel(c.type, x, 60);
        const int i = Last();
        EXPECT_EQ(view.m_nId[i], i);
        EXPECT_EQ(view.m_nType[i], c.type);
        EXPECT_EQ(view.m_strName[i], c.name);
        EXPECT_EQ(view.m_nX[i], x);
        EXPECT_EQ(view.m_nY[i], 60);
        EXPECT_EQ(view.m_nBoxX1[i], c.box[0]);
        EXPECT_EQ(view.m_nBoxY1[i], c.box[1]);
        EXPECT_EQ(view.m_nBoxX2[i], c.box[2]);
        EXPECT_EQ(view.m_nBoxY2[i], c.box[3]);
        EXPECT_EQ(view.m_bShowName[i], 1);
        for (size_t k = 0; k < c.labels.size(); ++k) {
            EXPECT_EQ(view.Text(static_cast<int>(k) + 1)[i], c.labels[k]);
            EXPECT_EQ(view.Param(static_cast<int>(k) + 1)[i], 1);
        }
        // The text after the last label must be blank: Text(5) for type 1000 with its four labels,
        // Text(1) for type 10070, which has none.
        EXPECT_EQ(view.Text(static_cast<int>(c.labels.size()) + 1)[i], "");
        EXPECT_EQ(view.m_bDeleted[i], 0);
        EXPECT_TRUE(doc.IsModified());
        EXPECT_EQ(g_nCurrentTool, c.type);  // the tool stays for further placements
        // Sixty units keep neighbouring boxes apart: the first ends at 30 + 24 = 54 and the second
        // begins at 90 - 15 = 75.
        x += 60;
    }
    EXPECT_EQ(view.m_nCount, 5);
}

TEST_F(PlacingTest, ToolOrientationTurnsTheBoxButNotAPneumaticCylinder) {
    view.m_nToolOrientation = 1;
    PlaceModel(1000, 60, 60);
    EXPECT_EQ(view.m_nOrientation[0], 1);
    // A quarter turn takes (x, y) to (-y, x). The unturned box -12, -6, 24, 24 has y from -6 to
    // 24, which becomes x from -24 to 6, while its x from -12 to 24 becomes y unchanged.
    EXPECT_EQ(view.m_nBoxX1[0], -24);
    EXPECT_EQ(view.m_nBoxY1[0], -12);
    EXPECT_EQ(view.m_nBoxX2[0], 6);
    EXPECT_EQ(view.m_nBoxY2[0], 24);

    // The tool orientation is still 1 here, yet the slot must keep orientation 0; its variant is
    // 5.
    PlaceModel(10500, 150, 150);
    EXPECT_EQ(view.m_nOrientation[1], 0);
    EXPECT_EQ(view.m_strName[1], "-A");
    EXPECT_EQ(view.m_nVariant[1], 5);
}

// One click fills two neighbouring slots: the drive itself and a continuation that carries further
// terminal texts. The second shares the position and the right box edge of the first, but has an
// empty, hidden name, so the pair does not show up as two named devices.
TEST_F(PlacingTest, TheDriveWithControlTerminalsTakesTwoSlots) {
    PlaceModel(1056, 60, 90);
    ASSERT_EQ(view.m_nCount, 2);
    EXPECT_EQ(view.m_nType[0], 1056);
    EXPECT_EQ(view.m_strContent[0], "1-0-0-001-200-010-025-050-05-05-00-0");
    EXPECT_EQ(view.m_nType[1], CT_CONTINUATION);
    // The continuation has its own id equal to its slot index, not the id of the drive.
    EXPECT_EQ(view.m_nId[1], 1);
    EXPECT_EQ(view.m_strName[1], "");
    EXPECT_EQ(view.m_bShowName[1], 0);
    EXPECT_EQ(view.m_strText1[1], "R+");
    EXPECT_EQ(view.m_strText6[1], "AO");
    EXPECT_EQ(view.m_nX[1], 60);
    EXPECT_EQ(view.m_nY[1], 90);
    EXPECT_EQ(view.m_nBoxX2[1], view.m_nBoxX2[0]);
}

// Slots above the count may hold old data, so a placement has to blank its slot before writing the
// defaults, and the slots above the new count are blanked as well.
TEST_F(PlacingTest, ANewElementStartsOnABlankSlotAndNothingSurvivesAboveTheCount) {
    // What undo leaves behind: removed slots above the count with all their members.
    for (int i = 0; i < 3; ++i) {
        // Written without raising m_nCount, which stays 0; the next placement therefore takes slot
        // 0 with all this data in it.
        view.m_nType[i] = 9000;
        view.m_bDeleted[i] = 1;
        view.m_strName[i] = "-K9";
        view.m_strText5[i] = "old";
        view.m_nParam5[i] = 1;
        view.m_strFunction[i] = "f";
        view.m_nState[i] = 1;
        view.m_nValue[i] = 7;
        view.m_bSelected[i] = 1;
    }
    // Type 1000 writes no fifth label, so the old text and its flag would show through if the slot
    // were not blanked first.
    PlaceModel(1000, 60, 60);  // labels 1..4 only
    EXPECT_EQ(view.m_nCount, 1);
    EXPECT_EQ(view.m_strText5[0], "");
    EXPECT_EQ(view.m_nParam5[0], 0);
    EXPECT_EQ(view.m_nState[0], 0);
    EXPECT_EQ(view.m_nValue[0], 0);
    EXPECT_EQ(view.m_bSelected[0], 0);
    EXPECT_EQ(view.m_strFunction[0], "");
    for (int i = 1; i < 3; ++i) {
        EXPECT_EQ(view.m_nType[i], 0);
        EXPECT_EQ(view.m_strName[i], "");
        EXPECT_EQ(view.m_bDeleted[i], 0);
    }

    // The same for drawing elements and wires, which set few members themselves.
    view.m_nType[1] = 9000;
    // Slot 1 was emptied by the placement above and is filled with old data again. The count is 1,
    // so the line drawn next lands exactly here.
    view.m_bDeleted[1] = 1;
    view.m_strName[1] = "-K9";
    view.m_nNet2[1] = 4;
    DrawModel(CT_LINE, 30, 30, 60, 60);
    EXPECT_EQ(view.m_strName[1], "");
    EXPECT_EQ(view.m_nNet2[1], 0);
}

// The highest count a placement may reach is 999. A refused placement shows one message and leaves
// the count, the slot above it and the modified flag as they were.
TEST_F(PlacingTest, AFullTableRefusesEveryPlacementWithAMessage) {
    view.m_nCount = 998;
    // 998 + 2 = 1000 is over the limit, so neither of the two slots may be written; a drive
    // without its continuation must not be left behind.
    PlaceModel(1056, 60, 60);  // drive and continuation: two slots
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].text, kFull);
    EXPECT_EQ(boxes.Boxes()[0].caption, "Zentorvik");
    EXPECT_EQ(view.m_nCount, 998);
    EXPECT_EQ(view.m_nType[998], 0);
    EXPECT_FALSE(doc.IsModified());

    PlaceModel(1000, 60, 60);  // one slot still fits
    EXPECT_EQ(view.m_nCount, 999);
    EXPECT_EQ(view.m_nType[998], 1000);
    EXPECT_TRUE(doc.IsModified());

    doc.SetModifiedFlag(false);
    boxes.Clear();
    struct Attempt {
        const char* what;
        int tool;
        bool drag;
    };
    // The drag flag chooses the gesture a tool needs. The drag used below runs down and to the
    // right, since the rectangle tool places nothing in other directions and would then give no
    // message to check.
    const Attempt attempts[] = {
        {"component", 1000, false}, {"wire", CT_WIRE, true},   {"line", CT_LINE, true},
        {"rectangle", 2, true},     {"fill", CT_FILL, false},  {"hose", CT_HOSE, true},
        {"bundle", 4005, true},     {"link", 10106, true},     {"junction dot", CT_JUNCTION_DOT, false},
        {"hose inlet", 4003, false},
    };
    for (const Attempt& a : attempts) {
        SCOPED_TRACE(a.what);
        boxes.Clear();
        // Set by hand, because DragModel and ClickModel use whichever tool is current instead of
        // taking one as an argument.
        g_nCurrentTool = a.tool;
        if (a.drag)
            DragModel(30, 150, 90, 210);
        else
            ClickModel(90, 150);
        EXPECT_EQ(boxes.Boxes().size(), 1u);
        EXPECT_EQ(view.m_nCount, 999);
        // Slot 999 is the first one past the full count, so a write that came before the room
        // check would show here.
        EXPECT_EQ(view.m_nType[999], 0);
        EXPECT_FALSE(doc.IsModified());
    }

    // The text tool places at the press.
    boxes.Clear();
    g_strNewText = "abc";
    g_nCurrentTool = CT_TEXT;
    // Only the press is sent, with no release, so the message has to come from the press itself.
    Press(D(30), D(30));
    EXPECT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(view.m_nType[999], 0);
    EXPECT_FALSE(doc.IsModified());

    // A count that redo raised to 1000 writes nowhere.
    view.m_nCount = 1000;
    // The count is already past the limit, so the check has to hold for values above 999 and not
    // just for 999 itself.
    PlaceModel(1000, 60, 60);
    EXPECT_EQ(view.m_nCount, 1000);
}

// Room is checked for the whole group before anything is written: a wire with its junction dot
// needs two slots, a bundle three, and the divergence four.
TEST_F(PlacingTest, MultiSlotPlacementsNeedRoomForAllTheirSlots) {
    AddTwoPoint(CT_WIRE, 12, 21, 90, 21);
    view.m_nCount = 998;
    // A wire ending inside the first one needs a junction dot as well.
    DrawModel(CT_WIRE, 42, 21, 42, 60);
    // The new wire starts at (42, 21), inside the one from x 12 to 90. Wire and dot would make 998
    // + 2 = 1000, so the wire is refused too instead of being placed without its dot.
    EXPECT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(view.m_nCount, 998);
    // Away from it, the wire alone fits.
    DrawModel(CT_WIRE, 150, 30, 150, 90);
    EXPECT_EQ(view.m_nCount, 999);

    view.m_nCount = 996;
    DrawModel(4005, 150, 150, 150, 210);  // three wires fit exactly
    EXPECT_EQ(view.m_nCount, 999);
    view.m_nCount = 996;
    g_nToolVariant = 10109;  // OR divergence: link plus three slots
    DrawModel(10106, 30, 60, 90, 60);
    // 996 + 4 = 1000 is one too many, while the bundle's 996 + 3 = 999 just fitted. The two
    // messages are those of the refused wire and of this link; the bundle gave none.
    EXPECT_EQ(view.m_nCount, 996);
    EXPECT_EQ(boxes.Boxes().size(), 2u);
}

// Corners are stored as minimum and maximum, which loses the way a line was drawn, so m_nNet1
// keeps the direction: 1 down and right, 2 down and left, 3 up and left, 4 up and right. A level
// line drawn to the right counts as 1.
TEST_F(PlacingTest, LinesKeepTheirDirectionAndShapesNeedADragDownAndRight) {
    struct Case {
        int x1, y1, x2, y2, direction;
    };
    const Case cases[] = {
        {30, 30, 60, 60, 1}, {60, 30, 30, 60, 2}, {60, 60, 30, 30, 3}, {30, 60, 60, 30, 4}, {30, 30, 60, 30, 1},
    };
    view.m_crCurrent = RGB(0, 0, 255);
    g_nLineSize = 2;
    for (const Case& c : cases) {
        DrawModel(CT_LINE, c.x1, c.y1, c.x2, c.y2);
        const int i = Last();
        EXPECT_EQ(view.m_nType[i], CT_LINE);
        EXPECT_EQ(view.m_nX[i], std::min(c.x1, c.x2));
        EXPECT_EQ(view.m_nY[i], std::min(c.y1, c.y2));
        EXPECT_EQ(view.m_nX2[i], std::max(c.x1, c.x2));
        EXPECT_EQ(view.m_nY2[i], std::max(c.y1, c.y2));
        EXPECT_EQ(view.m_nNet1[i], c.direction) << c.x1 << ',' << c.y1 << " to " << c.x2 << ',' << c.y2;
        EXPECT_EQ(view.m_nVariant[i], static_cast<int>(RGB(0, 0, 255)));
        EXPECT_EQ(view.m_nLineSize[i], 2);
    }

    const int count = view.m_nCount;
    doc.SetModifiedFlag(false);
    // Each of these drags is wrong on one axis only, so both axes have to be checked; with neither
    // may a slot or the modified flag change.
    for (int tool : {2, 3, 4, 5}) {
        DrawModel(tool, 60, 60, 90, 30);  // upwards
        DrawModel(tool, 60, 60, 30, 90);  // to the left
    }
    EXPECT_EQ(view.m_nCount, count);
    EXPECT_FALSE(doc.IsModified());

    DrawModel(CT_FILLED_RECTANGLE, 30, 30, 60, 90);
    const int i = Last();
    EXPECT_EQ(view.m_nType[i], CT_FILLED_RECTANGLE);
    EXPECT_EQ(view.m_nX[i], 30);
    EXPECT_EQ(view.m_nY2[i], 90);
    // g_nLineSize is still 2 from the lines above, so the 0 shows that the setting is ignored.
    EXPECT_EQ(view.m_nLineSize[i], 0);  // filled forms take no line size
    EXPECT_TRUE(doc.IsModified());
}

// Both tools act once and then return the current tool to 0, unlike the component tools, which
// stay selected.
TEST_F(PlacingTest, FillPointFillsAtOnceAndColourPickChangesOnlyTheColour) {
    view.m_crCurrent = RGB(0, 255, 0);
    PlaceModel(CT_FILL, 30, 60);
    ASSERT_EQ(view.m_nCount, 1);
    EXPECT_EQ(view.m_nType[0], CT_FILL);
    // The stored point lies 2 units right of and below the click, while the fill itself starts at
    // the clicked pixel.
    EXPECT_EQ(view.m_nX[0], 32);
    EXPECT_EQ(view.m_nY[0], 62);
    EXPECT_EQ(view.m_nX2[0], 34);
    EXPECT_EQ(view.m_nVariant[0], static_cast<int>(RGB(0, 255, 0)));
    EXPECT_EQ(g_nCurrentTool, 0);
    bool filled = false;
    // The click at model (30, 60) is pixel (60, 120) at zoom 2. The list of window operations is
    // searched as a whole, since other drawing may be recorded around the fill.
    for (const auto& op : window.ops) filled = filled || (op.shape == "fill" && op.x1 == 60 && op.y1 == 120);
    EXPECT_TRUE(filled);

    doc.SetModifiedFlag(false);
    window.pixel = RGB(10, 20, 30);
    PlaceModel(CT_PICK_COLOUR, 30, 30);
    EXPECT_EQ(view.m_crCurrent, RGB(10, 20, 30));
    EXPECT_EQ(view.m_nCount, 1);
    EXPECT_EQ(g_nCurrentTool, 0);
    EXPECT_FALSE(doc.IsModified());
}

TEST_F(PlacingTest, TextIsPlacedAtThePressWithItsMeasuredExtent) {
    g_strNewText = "ABCDE";
    g_nEditNet1 = -24;
    g_strEditText9 = "Arial";
    view.m_crCurrent = RGB(255, 0, 0);
    g_nCurrentTool = CT_TEXT;
    CFontSpec measured;
    services::SetTextMeasure([&](const CFontSpec& f, std::string_view t) {
        measured = f;
        return TextSize{static_cast<int>(t.size()) * 7, 13};
    });
    Press(D(99), D(51));
    services::SetTextMeasure(nullptr);
    ASSERT_EQ(view.m_nCount, 1);
    EXPECT_EQ(view.m_nType[0], CT_TEXT);
    EXPECT_EQ(view.m_nX[0], 99);
    EXPECT_EQ(view.m_nY[0], 51);
    // Measured in the font drawn at zoom 2 (height -24 × 2 / 5), rounded up to model units.
    EXPECT_EQ(measured.height, -9);
    EXPECT_EQ(measured.face, "Arial");
    // Five characters measure 35 pixels, 17.5 units at zoom 2, rounded up to 18; the height of 13
    // pixels is 6.5 units, rounded up to 7. Rounding down would cut the text's box short.
    EXPECT_EQ(view.m_nX2[0], 99 + 18);
    EXPECT_EQ(view.m_nY2[0], 51 + 7);
    EXPECT_EQ(view.m_strContent[0], "ABCDE");
    EXPECT_EQ(view.m_nNet1[0], -24);
    EXPECT_EQ(view.m_strText9[0], "Arial");
    EXPECT_EQ(view.m_nVariant[0], static_cast<int>(RGB(255, 0, 0)));
    EXPECT_EQ(g_nCurrentTool, 0);
    EXPECT_TRUE(doc.IsModified());
    // The text already exists, so the release that ends the click must not place a second one.
    Release(D(99), D(51));
    EXPECT_EQ(view.m_nCount, 1);
}

TEST_F(PlacingTest, WiresAreStoredOrderedAndAZeroLengthWireIsNotPlaced) {
    view.m_nType[0] = 9000;  // left over by undo
    view.m_bDeleted[0] = 1;
    g_nCurrentTool = CT_WIRE;
    Click(D(30), D(30));
    EXPECT_EQ(view.m_nCount, 0);
    // The leftover type shows that slot 0 was not even blanked: a wire without length must be
    // turned away before the table is touched.
    EXPECT_EQ(view.m_nType[0], 9000);
    EXPECT_FALSE(doc.IsModified());

    g_nLineSize = 1;
    DrawModel(CT_WIRE_N, 90, 30, 30, 30);
    EXPECT_EQ(view.m_nType[0], CT_WIRE_N);
    // Drawn from right to left but stored with the smaller x first.
    EXPECT_EQ(view.m_nX[0], 30);
    EXPECT_EQ(view.m_nX2[0], 90);
    EXPECT_EQ(view.m_nY[0], 30);
    EXPECT_EQ(view.m_nY2[0], 30);
    EXPECT_EQ(view.m_nLineSize[0], 1);
    EXPECT_TRUE(doc.IsModified());

    // Colour of the phase wire.
    struct Case {
        int coloured;
        COLORREF current;
        int variant;
    };
    // An uncoloured wire stores 0, which is also the value of black. A coloured wire drawn in
    // black therefore stores 1, so that the two stay distinguishable.
    const Case cases[] = {{0, RGB(0, 0, 255), 0}, {1, RGB(0, 0, 255), static_cast<int>(RGB(0, 0, 255))}, {1, 0, 1}};
    int y = 60;
    for (const Case& c : cases) {
        g_bColouredWire = c.coloured;
        view.m_crCurrent = c.current;
        DrawModel(CT_WIRE, 30, y, 90, y);
        EXPECT_EQ(view.m_nVariant[Last()], c.variant);
        y += 30;
    }
}

// A dot is added where an end of the new wire lies strictly inside another wire; ends that meet
// need none. Dots follow their wire in the table, which the slot numbers below rely on.
TEST_F(PlacingTest, AutomaticJunctionDotsWhereAWireEndsInsideAnother) {
    AddTwoPoint(CT_WIRE, 12, 21, 90, 21);
    // A T-joint: the new wire starts inside the horizontal one.
    DrawModel(CT_WIRE, 42, 21, 42, 60);
    ASSERT_EQ(view.m_nCount, 3);
    EXPECT_EQ(view.m_nType[2], CT_JUNCTION_DOT);
    EXPECT_EQ(view.m_nX[2], 42);
    EXPECT_EQ(view.m_nY[2], 21);
    EXPECT_EQ(view.m_nX2[2], 42);
    EXPECT_EQ(view.m_nY2[2], 21);

    // Starting at the other wire's end joins by the ends: no dot.
    DrawModel(CT_WIRE, 12, 21, 12, 60);
    EXPECT_EQ(view.m_nCount, 4);

    // A horizontal wire whose ends lie inside two vertical wires: a dot at each end.
    AddTwoPoint(CT_WIRE, 150, 30, 150, 90);
    AddTwoPoint(CT_WIRE, 210, 30, 210, 90);
    DrawModel(CT_WIRE, 150, 60, 210, 60);
    ASSERT_EQ(view.m_nCount, 9);
    EXPECT_EQ(view.m_nType[7], CT_JUNCTION_DOT);
    EXPECT_EQ(view.m_nType[8], CT_JUNCTION_DOT);
    // The sum is checked because the order of the two dots is left open.
    EXPECT_EQ(view.m_nX[7] + view.m_nX[8], 150 + 210);
    EXPECT_EQ(view.m_nY[7], 60);

    // With automatic connection off no dot is ever added.
    doc.m_bAutoJunction = 0;
    // The wire starts inside the first horizontal one, which would give a dot with the setting on;
    // now only the wire itself is added.
    DrawModel(CT_WIRE, 60, 21, 60, 0);
    EXPECT_EQ(view.m_nCount, 10);
    EXPECT_EQ(view.m_nType[9], CT_WIRE);
}

TEST_F(PlacingTest, TheJunctionDotToolTogglesAConnectionPoint) {
    PlaceModel(CT_JUNCTION_DOT, 30, 30);
    ASSERT_EQ(view.m_nCount, 1);
    EXPECT_EQ(view.m_nType[0], CT_JUNCTION_DOT);
    EXPECT_EQ(view.m_nX2[0], 30);
    EXPECT_EQ(view.m_nBoxX1[0], -6);
    EXPECT_EQ(view.m_nBoxY2[0], 3);

    doc.SetModifiedFlag(false);
    PlaceModel(CT_JUNCTION_DOT, 30, 30);  // on the point: it goes, nothing is added
    // Removing the dot only marks its slot deleted, so the count stays at 1.
    EXPECT_EQ(view.m_nCount, 1);
    EXPECT_EQ(view.m_bDeleted[0], 1);
    EXPECT_TRUE(doc.IsModified());  // the schematic changed

    PlaceModel(CT_JUNCTION_DOT, 30, 30);  // the spot is free again
    // The deleted slot is not used again: the new dot goes into slot 1, and the deleted one must
    // not count as being on this spot.
    EXPECT_EQ(view.m_nCount, 2);
    EXPECT_EQ(view.m_bDeleted[1], 0);
}

TEST_F(PlacingTest, GrafcetBranchToolsAddStepsAndTransitions) {
    struct Case {
        double zoom;
        int left, right;
    };
    // The two outer elements stand 6 units in from the ends of the link at zoom 2 (36 and 84) and
    // 12 units in at zoom 4 (42 and 78), so their distance depends on the zoom.
    for (const Case& c : {Case{2.0, 36, 84}, Case{4.0, 42, 78}}) {
        SCOPED_TRACE(c.zoom);
        view.ClearSlotTable();
        doc.m_dZoom = c.zoom;
        g_nToolVariant = 10109;
        DrawModel(10106, 30, 60, 90, 60);
        ASSERT_EQ(view.m_nCount, 4);
        EXPECT_EQ(view.m_nType[0], 10106);
        EXPECT_EQ(view.m_nType[1], 10101);
        EXPECT_EQ(view.m_strName[1], "1");
        EXPECT_EQ(view.m_bShowName[1], 1);
        // Halfway along the link, (30 + 90) / 2, and 12 units above it.
        EXPECT_EQ(view.m_nX[1], 60);
        EXPECT_EQ(view.m_nY[1], 60 - 12);
        EXPECT_EQ(view.m_nType[2], 10102);
        EXPECT_EQ(view.m_bShowName[2], 0);
        EXPECT_EQ(view.m_nX[2], c.left);
        EXPECT_EQ(view.m_nY[2], 60);
        EXPECT_EQ(view.m_nX[3], c.right);
    }
}

// The second bar starts where the first ends; the new slot then spans both, 30 to 90, and the
// first is marked deleted, so the count still includes it.
TEST_F(PlacingTest, ADoubleBarDrawnOnFromAnotherBarsEndTakesItIn) {
    DrawModel(10112, 30, 60, 60, 60);
    DrawModel(10112, 60, 60, 90, 60);
    ASSERT_EQ(view.m_nCount, 2);
    EXPECT_EQ(view.m_bDeleted[0], 1);
    EXPECT_EQ(view.m_nX[1], 30);
    EXPECT_EQ(view.m_nX2[1], 90);
}

TEST_F(PlacingTest, BundlesPlaceThreeWires) {
    DrawModel(4005, 30, 30, 30, 90);
    ASSERT_EQ(view.m_nCount, 3);
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(view.m_nType[k], CT_WIRE);
        EXPECT_EQ(view.m_nX[k], 30 + 6 * k);
        EXPECT_EQ(view.m_nX2[k], 30 + 6 * k);
        EXPECT_EQ(view.m_nY[k], 30);
        EXPECT_EQ(view.m_nY2[k], 90);
    }
    // The stepped bundle dragged above its press point ends the tool and places nothing.
    DrawModel(4006, 90, 90, 90, 30);
    EXPECT_EQ(view.m_nCount, 3);
    // A drag in the wrong direction still ends the tool.
    EXPECT_EQ(g_nCurrentTool, 0);
}

// Bundles dragged from points drawn from a seed, at zooms with a fraction as well: the three
// wires lie 6 units apart across the bundle (and the stepped ones start 6 units further on),
// however the zoom rounds the pointer.
TEST_F(PlacingTest, BundleWiresLieSixUnitsApartAtAnyZoom) {
    struct Case {
        int tool;
        bool vertical, stepped;
    };
    const Case cases[] = {{4005, true, false}, {4006, true, true}, {4007, false, false}, {4008, false, true}};
    // The fixed seed gives the same drags on each run, so a reported failure can be repeated.
    std::mt19937 seed(4005);
    for (const double zoom : {1.6, 1.1, 0.8, 2.5, 3.0})
        for (const Case& c : cases)
            for (int n = 0; n < 100; ++n) {
                doc.m_dZoom = zoom;
                view.ClearSlotTable();
                const int x = static_cast<int>(seed() % 500), y = static_cast<int>(seed() % 400);
                const int length = 20 + static_cast<int>(seed() % 200);
                SCOPED_TRACE(testing::Message() << c.tool << " at zoom " << zoom << " from (" << x << ", " << y
                                                << "), " << length << " long");
                g_nCurrentTool = c.tool;
                if (c.vertical)
                    Drag(x, y, x, y + length);
                else
                    Drag(x, y, x + length, y);
                ASSERT_EQ(view.m_nCount, 3);
                for (int k = 1; k < 3; ++k) {
                    // Wires are compared with the first one rather than with the pointer. A plain
                    // vertical bundle shifts only x; a stepped one shifts the start in y too,
                    // while the far ends stay level. Horizontal bundles do the same with the axes
                    // swapped.
                    EXPECT_EQ(view.m_nX[k], view.m_nX[0] + (c.vertical || c.stepped ? 6 * k : 0));
                    EXPECT_EQ(view.m_nY[k], view.m_nY[0] + (!c.vertical || c.stepped ? 6 * k : 0));
                    EXPECT_EQ(view.m_nX2[k], view.m_nX2[0] + (c.vertical ? 6 * k : 0));
                    EXPECT_EQ(view.m_nY2[k], view.m_nY2[0] + (c.vertical ? 0 : 6 * k));
                }
                // Stops at the first bad drag, as a spacing error would otherwise be reported for
                // many of the 2000 drags.
                if (HasFailure()) return;
            }
}

TEST_F(PlacingTest, HoseAndItsInlets) {
    DrawModel(CT_HOSE, 90, 30, 30, 30);
    EXPECT_EQ(view.m_nType[0], CT_HOSE);
    // Unlike a wire, a hose is not reordered, so its first point may be the one further right.
    EXPECT_EQ(view.m_nX[0], 90);  // as drawn, press end first
    EXPECT_EQ(view.m_nX2[0], 30);
    PlaceModel(CT_HOSE_INLET_A, 60, 30);
    EXPECT_EQ(view.m_nType[1], CT_HOSE_INLET_A);
    EXPECT_EQ(view.m_nX[1], 60);
    EXPECT_EQ(view.m_nBoxY2[1], 6);
    EXPECT_EQ(view.m_strName[1], "");
}

}  // namespace

// A small font, whose old estimate gave the text no extent at all, still gets a box to pick;
// so does an empty text.
TEST_F(PlacingTest, SmallTextsKeepAPickableBox) {
    // At zoom 2 the font height of -8 comes to about 3 pixels, and the empty string has no width
    // of its own; both still need an end point beyond the start, or the text could not be picked.
    for (const char* text : {"ab", ""}) {
        g_strNewText = text;
        g_nEditNet1 = -8;
        g_nCurrentTool = CT_TEXT;
        Press(D(40), D(40));
        const int i = view.m_nCount - 1;
        ASSERT_EQ(view.m_nType[i], CT_TEXT);
        EXPECT_GT(view.m_nX2[i], view.m_nX[i]) << text;
        EXPECT_GT(view.m_nY2[i], view.m_nY[i]) << text;
        Release(D(40), D(40));
    }
}

}  // namespace
}  // namespace zvt_editing_placing_test
