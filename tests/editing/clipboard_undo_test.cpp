/*
 * Runs the view's copy, cut, paste, select-all, undo and redo commands on a small element table
 * and checks the slots, the selection and the clipboards they leave. An element is one index into
 * the view's parallel member arrays, and m_nCount bounds the slots in use. Undo lowers that count
 * and marks the slot in m_bDeleted but keeps its data, which is what redo brings back; paste
 * writes new slots at the count. The internal clipboard holds the same members by entry, with type
 * 0 after the last one. Picking, selection count and current tool are globals, so the fixture
 * resets them around each test.
 */
#include <gtest/gtest.h>

#include <climits>

#include "model/clipboard_entries.h"
#include "model/doc.h"
#include "model/globals.h"
#include "model/view.h"
#include "platform/services.h"

namespace zvt_editing_clipboard_undo_test {
namespace {

namespace {

// The internal clipboard's entries of one member.
template <auto Member>
auto& Clip() {
    // Returns the clipboard's own storage by reference, so index 0 is the first copied entry and a
    // test sees the state left by the latest copy or cut.
    return g_clipEntries.Of<Member>();
}

// A system clipboard that cannot be opened.
class ClosedClipboard final : public ClipboardService {
public:
    // Every access reports failure, which drives the copy command into its error message without
    // needing a real clipboard that is locked.
    bool SetText(const std::string&) override { return false; }
    bool GetText(std::string&) override { return false; }
    bool SetImage(const PixelImage&) override { return false; }
    void Empty() override {}
};

class EditCommands : public ::testing::Test {
protected:
    // The fakes go in before the first command runs, because the copy at the end already uses the
    // view and the clipboard. The globals are reset by hand since they outlive the fixture object.
    void SetUp() override {
        msgbox::SetBackend(&boxes_);
        services::SetClipboard(&clipboard_);
        view_.SetDocument(&doc_);
        view_.SetWindow(&window_);
        g_nCurrentTool = 0;
        g_bComponentPicked = 0;
        g_nSelectedCount = 0;
        view_.OnEditCopy();  // nothing selected: blanks the internal clipboard
        // Clears the flag last, so that a test which finds the document modified knows its own
        // commands did it.
        doc_.SetModifiedFlag(false);
    }
    // The message box and clipboard backends are members of this fixture; unhooking them here
    // keeps the global pointers from outliving them.
    void TearDown() override {
        msgbox::SetBackend(nullptr);
        services::SetClipboard(nullptr);
        g_nCurrentTool = 0;
        g_bComponentPicked = 0;
        g_nSelectedCount = 0;
    }

    // A contact at (x, y) with box (-12, -3, 6, 15).
    int AddContact(int x, int y, const char* name) {
        // The box is stored relative to the position: a contact at (30, 30) covers (18, 27) to
        // (36, 45). Moving an element therefore changes m_nX and m_nY and leaves the box alone.
        const int i = view_.AppendSlot();
        view_.m_nType[i] = 7000;
        view_.m_strName[i] = name;
        view_.m_nX[i] = x;
        view_.m_nY[i] = y;
        view_.m_nBoxX1[i] = -12;
        view_.m_nBoxY1[i] = -3;
        view_.m_nBoxX2[i] = 6;
        view_.m_nBoxY2[i] = 15;
        view_.m_strText1[i] = "13";
        view_.m_nParam1[i] = 1;
        view_.m_nState[i] = 1;  // simulation state: never copied
        return i;
    }
    // A wire has no box; its extent is given by its two end points, both absolute, so a move has
    // to shift both.
    int AddWire(int x, int y, int x2, int y2) {
        const int i = view_.AppendSlot();
        view_.m_nType[i] = 4000;
        view_.m_nX[i] = x;
        view_.m_nY[i] = y;
        view_.m_nX2[i] = x2;
        view_.m_nY2[i] = y2;
        return i;
    }
    // Picking is separate from selecting: it sets the global flag and the view's slot number but
    // leaves m_bSelected alone.
    void Pick(int i) {
        g_bComponentPicked = 1;
        view_.m_nPicked = i;
    }
    // The count is replaced, not added to, so the list must name the whole selection. The
    // rectangle is a fixed (0, 0)..(300, 200) and not the bounds of the slots, which lets a test
    // foresee the shifted one.
    void SelectGroup(std::initializer_list<int> slots) {
        for (int i : slots) view_.m_bSelected[i] = 1;
        view_.m_bGroupSelected = 1;
        g_nSelectedCount = static_cast<int>(slots.size());
        view_.m_nGroupX1 = 0;
        view_.m_nGroupY1 = 0;
        view_.m_nGroupX2 = 300;
        view_.m_nGroupY2 = 200;
    }

    // Members are destroyed in reverse order, so the view goes first while the document and window
    // it was given still exist.
    RecordingMessageBox boxes_;
    MemoryClipboard clipboard_;
    CZentorvikDoc doc_;
    HeadlessWindow window_{CRect{0, 0, 800, 600}};
    CZentorvikView view_;
};

}  // namespace

TEST_F(EditCommands, CopyOfThePickedElementPastesOnePickedElementAtTheWindowCorner) {
    AddWire(0, 0, 40, 0);
    const int k = AddContact(60, 30, "-K1");
    Pick(k);
    view_.OnEditCopy();
    EXPECT_EQ(Clip<&CZentorvikView::m_nType>()[0], 7000);
    EXPECT_EQ(Clip<&CZentorvikView::m_strName>()[0], "-K1");
    // The entry's id is the slot it was copied from (here 1), and the paste below carries it on to
    // the new element.
    EXPECT_EQ(Clip<&CZentorvikView::m_nId>()[0], k);
    EXPECT_EQ(Clip<&CZentorvikView::m_nType>()[1], 0);
    EXPECT_EQ(view_.m_bSelected[k], 0);  // copy leaves the copied element unselected
    EXPECT_EQ(view_.m_bGroupSelected, 1);
    EXPECT_FALSE(doc_.IsModified());

    // Scrolled to (100, 50) at zoom 2: the snap step 6 gives (96, 48), model (48, 24).
    window_.ScrollToPosition({100, 50});
    // The pick is dropped and a tool is set by hand, so the checks after the paste show that it
    // picks the new element itself and ends the tool.
    g_bComponentPicked = 0;
    g_nCurrentTool = 1000;
    view_.OnEditPaste();
    ASSERT_EQ(view_.m_nCount, 3);
    EXPECT_EQ(view_.m_nType[2], 7000);
    // It is the box corner, not the position, that lands on the window corner: 60 - 12 = 48 across
    // and 27 - 3 = 24 down.
    EXPECT_EQ(view_.m_nX[2], 48 + 12);
    EXPECT_EQ(view_.m_nY[2], 24 + 3);
    EXPECT_EQ(view_.m_nId[2], k);  // the id of the copied element
    EXPECT_EQ(view_.m_strText1[2], "13");
    EXPECT_EQ(view_.m_nState[2], 0);
    EXPECT_EQ(g_bComponentPicked, 1);
    EXPECT_EQ(view_.m_nPicked, 2);
    EXPECT_EQ(view_.m_bPastePending, 1);
    EXPECT_EQ(view_.m_bSelected[2], 0);
    EXPECT_EQ(view_.m_bGroupSelected, 0);
    EXPECT_EQ(g_nCurrentTool, 0);
    EXPECT_TRUE(doc_.IsModified());
}

// Both pastes land 15 units from the originals, not 15 and then 30, because pasting does not shift
// the positions held in the clipboard.
TEST_F(EditCommands, AGroupPastedTwiceLiesFifteenUnitsOnAndSelectedEachTime) {
    const int a = AddContact(30, 30, "-K1");
    const int b = AddContact(60, 30, "-K2");
    const int w = AddWire(10, 60, 90, 60);
    SelectGroup({a, b, w});
    view_.OnEditCopy();
    for (int i : {a, b, w}) EXPECT_EQ(view_.m_bSelected[i], 0);

    view_.OnEditPaste();
    view_.OnEditPaste();
    ASSERT_EQ(view_.m_nCount, 9);
    EXPECT_EQ(g_nSelectedCount, 3);
    for (int n = 3; n < 9; ++n) {
        SCOPED_TRACE(n);
        // Slots 3 to 5 are the first paste and 6 to 8 the second, in copy order: slot 7 gives (7 -
        // 3) % 3 = 1, the second contact.
        const int src = (n - 3) % 3;
        EXPECT_EQ(view_.m_nType[n], view_.m_nType[src]);
        EXPECT_EQ(view_.m_nX[n], view_.m_nX[src] + 15);
        EXPECT_EQ(view_.m_nY[n], view_.m_nY[src] + 15);
        EXPECT_EQ(view_.m_nX2[n], view_.m_nX2[src] + 15);
        EXPECT_EQ(view_.m_nBoxX1[n], view_.m_nBoxX1[src]);
        EXPECT_EQ(view_.m_bSelected[n], 1);
    }
    EXPECT_EQ(view_.m_nGroupX1, 15);
    EXPECT_EQ(view_.m_nGroupY2, 215);
    EXPECT_EQ(view_.m_bGroupSelected, 1);
    EXPECT_EQ(g_bComponentPicked, 0);
}

TEST_F(EditCommands, PasteBlanksTheSlotsAboveTheNewCountSoRedoFindsNothing) {
    const int a = AddContact(30, 30, "-K1");
    AddContact(60, 30, "-K2");
    Pick(a);
    view_.OnEditCopy();
    // Undo does nothing while an element is picked, so the pick must go first.
    g_bComponentPicked = 0;
    view_.OnEditUndo();  // slot 1 removed, count 1
    ASSERT_EQ(view_.m_nCount, 1);
    view_.OnEditPaste();  // writes slot 1
    g_bComponentPicked = 0;
    EXPECT_EQ(view_.m_nCount, 2);
    // Type 0 marks an empty slot: the redo below finds no element there and leaves the count at 2.
    EXPECT_EQ(view_.m_nType[2], 0);
    view_.OnEditRedo();
    EXPECT_EQ(view_.m_nCount, 2);
}

// Cut marks the slot removed where it stands and keeps the count, so the other elements keep their
// slot numbers. Undo does not take back the cut: it removes the last slot, here the second
// contact, which was not cut.
TEST_F(EditCommands, CutOfThePickedElementRemovesItInPlaceAndUndoTakesTheLastSlot) {
    const int a = AddContact(30, 30, "-K1");
    AddContact(60, 30, "-K2");
    Pick(a);
    view_.OnEditCut();
    EXPECT_EQ(view_.m_bDeleted[a], 1);
    EXPECT_EQ(view_.m_nCount, 2);
    EXPECT_EQ(g_bComponentPicked, 0);
    EXPECT_EQ(Clip<&CZentorvikView::m_nType>()[0], 7000);
    EXPECT_TRUE(doc_.IsModified());

    doc_.SetModifiedFlag(false);
    view_.OnEditUndo();
    EXPECT_EQ(view_.m_nCount, 1);
    EXPECT_EQ(view_.m_bDeleted[1], 1);
    EXPECT_TRUE(doc_.IsModified());
}

TEST_F(EditCommands, SelectAllThenCutEmptiesTheTableAndRedoBringsSlotsBackOneByOne) {
    AddContact(30, 30, "-K1");
    AddWire(10, 60, 90, 60);
    AddContact(60, 90, "-K2");
    view_.m_bDeleted[2] = 1;  // already removed: not counted, not selected
    view_.OnEditSelectAllElements();
    EXPECT_EQ(g_nSelectedCount, 2);
    EXPECT_EQ(view_.m_bSelectAll, 1);
    // Box element: (30-12, 30-3)..(30+6, 30+15); wire: (10, 60)..(90, 60).
    EXPECT_EQ(view_.m_nGroupX1, 10);
    // The top edge comes from the contact (30 - 3 = 27, above the wire's 60), while the other
    // three sides come from the wire.
    EXPECT_EQ(view_.m_nGroupY1, 27);
    EXPECT_EQ(view_.m_nGroupX2, 90);
    EXPECT_EQ(view_.m_nGroupY2, 60);

    view_.OnEditCut();
    EXPECT_EQ(view_.m_nCount, 0);
    EXPECT_EQ(view_.m_bDeleted[0], 1);
    EXPECT_EQ(view_.m_bDeleted[1], 1);
    EXPECT_EQ(view_.m_bSelectAll, 0);
    EXPECT_EQ(Clip<&CZentorvikView::m_nType>()[0], 7000);
    EXPECT_EQ(Clip<&CZentorvikView::m_nType>()[1], 4000);
    EXPECT_EQ(Clip<&CZentorvikView::m_nType>()[2], 0);

    // Redo walks up from slot 0 and also brings back slot 2, which was removed before the cut. The
    // fourth call finds no element at slot 3, so the count stays at 3.
    for (int expected : {1, 2, 3, 3}) {
        view_.OnEditRedo();
        EXPECT_EQ(view_.m_nCount, expected);
    }
    EXPECT_EQ(view_.m_bDeleted[2], 0);
}

TEST_F(EditCommands, UndoAndRedoAtTheEndsOfTheTable) {
    AddContact(30, 30, "-K1");
    view_.OnEditUndo();
    view_.OnEditUndo();
    EXPECT_EQ(view_.m_nCount, 0);
    EXPECT_EQ(view_.m_bDeleted[0], 1);
    view_.OnEditRedo();
    EXPECT_EQ(view_.m_nCount, 1);
    EXPECT_EQ(view_.m_bDeleted[0], 0);

    // Nothing happens while an element is picked or editing is off.
    Pick(0);
    view_.OnEditUndo();
    EXPECT_EQ(view_.m_nCount, 1);
    g_bComponentPicked = 0;
    view_.m_bEditEnabled = 0;
    view_.OnEditUndo();
    EXPECT_EQ(view_.m_nCount, 1);
    view_.m_bEditEnabled = 1;

    // Undo of an empty table changes nothing that is saved: the document stays unmodified.
    view_.m_nCount = 0;
    doc_.SetModifiedFlag(false);
    view_.OnEditUndo();
    EXPECT_FALSE(doc_.IsModified());
}

TEST_F(EditCommands, RedoNeverRaisesTheCountPastTheTable) {
    for (int i = 0; i < CZentorvikView::kMaxCount; ++i) AddContact(30, 30, "-K");
    ASSERT_EQ(view_.m_nCount, 999);
    // Slot 999 exists in the arrays but lies past the highest count. Marking it removed makes it
    // look like something to bring back, which redo must still refuse.
    view_.m_bDeleted[999] = 1;
    view_.OnEditRedo();
    EXPECT_EQ(view_.m_nCount, 999);
    view_.OnEditUndo();
    EXPECT_EQ(view_.m_nCount, 998);
    view_.OnEditRedo();
    EXPECT_EQ(view_.m_nCount, 999);
}

TEST_F(EditCommands, PasteIntoAFullTableIsRefusedWhole) {
    const int a = AddContact(30, 30, "-K1");
    const int b = AddContact(60, 30, "-K2");
    SelectGroup({a, b});
    view_.OnEditCopy();
    g_nSelectedCount = 0;
    view_.m_bGroupSelected = 0;
    while (view_.m_nCount < 998) AddContact(90, 90, "-K");
    doc_.SetModifiedFlag(false);
    g_nCurrentTool = 1000;

    // 998 + 2 would give 1000, over the limit of 999. The paste is refused before anything is
    // written: slot 998 stays blank, and the tool stays active, unlike after a paste that
    // succeeds.
    view_.OnEditPaste();  // two entries, one free slot
    ASSERT_EQ(boxes_.Boxes().size(), 1u);
    EXPECT_EQ(boxes_.Boxes()[0].text, "No se pueden colocar m\xE1s elementos: el esquema est\xE1 lleno");
    EXPECT_EQ(boxes_.Boxes()[0].caption, "Zentorvik");
    EXPECT_EQ(view_.m_nCount, 998);
    EXPECT_EQ(view_.m_strName[998], "");
    EXPECT_FALSE(doc_.IsModified());
    EXPECT_EQ(g_nCurrentTool, 1000);
    EXPECT_EQ(Clip<&CZentorvikView::m_nType>()[1], 7000);  // the clipboard is kept

    // 997 + 2 is exactly 999, so the same clipboard now goes in whole, with its second entry in
    // slot 998.
    view_.m_nCount = 997;  // now both fit
    view_.OnEditPaste();
    EXPECT_EQ(view_.m_nCount, 999);
    EXPECT_EQ(view_.m_strName[998], "-K2");
    EXPECT_EQ(boxes_.Boxes().size(), 1u);
}

// A copy with nothing selected blanks the internal clipboard, but a cut in that state must leave
// it as it was.
TEST_F(EditCommands, CutOrDeleteWithNothingPickedOrSelectedKeepsTheClipboard) {
    const int a = AddContact(30, 30, "-K1");
    SelectGroup({a});
    view_.OnEditCopy();  // the copy leaves nothing selected
    doc_.SetModifiedFlag(false);
    view_.OnEditCut();
    EXPECT_EQ(Clip<&CZentorvikView::m_nType>()[0], 7000);
    EXPECT_EQ(view_.m_bDeleted[a], 0);
    EXPECT_FALSE(doc_.IsModified());
}

TEST_F(EditCommands, PasteOfAnEmptyClipboardOnlyMovesTheGroupRectangleAndEndsTheTool) {
    g_nClipGroupX1 = 5;
    g_nClipGroupY2 = 8;
    g_nCurrentTool = 1;
    // The rectangle still moves by the usual 15 units (5 to 20, 8 to 23), yet no element is added,
    // so the document stays unmodified.
    view_.OnEditPaste();
    EXPECT_EQ(view_.m_nCount, 0);
    EXPECT_EQ(view_.m_nGroupX1, 20);
    EXPECT_EQ(view_.m_nGroupY2, 23);
    EXPECT_EQ(g_nCurrentTool, 0);
    EXPECT_TRUE(window_.EraseRequested());
    EXPECT_FALSE(doc_.IsModified());
}

// An element of type 1056 takes two neighbouring slots, the second with type -1 holding further
// data such as its texts. The second slot is not selected or counted itself; the commands must
// carry it along with the first.
TEST_F(EditCommands, TheDriveAndItsContinuationSlotStayTogether) {
    const int w = AddWire(0, 0, 10, 0);
    const int d = view_.AppendSlot();
    view_.m_nType[d] = 1056;
    view_.m_nX[d] = 100;
    view_.m_nY[d] = 100;
    const int c = view_.AppendSlot();
    view_.m_nType[c] = -1;
    view_.m_strText1[c] = "R+";
    view_.OnEditSelectAllElements();
    EXPECT_EQ(view_.m_bSelected[c], 0);
    view_.OnEditCopy();
    EXPECT_EQ(Clip<&CZentorvikView::m_nType>()[0], 4000);
    EXPECT_EQ(Clip<&CZentorvikView::m_nType>()[1], 1056);
    EXPECT_EQ(Clip<&CZentorvikView::m_nType>()[2], -1);
    EXPECT_EQ(Clip<&CZentorvikView::m_strText1>()[2], "R+");

    view_.OnEditPaste();
    ASSERT_EQ(view_.m_nCount, 6);
    EXPECT_EQ(view_.m_nType[4], 1056);
    EXPECT_EQ(view_.m_nType[5], -1);
    EXPECT_EQ(view_.m_strText1[5], "R+");
    // Three slots were pasted, but the selection counts two elements: the wire and the drive.
    EXPECT_EQ(g_nSelectedCount, 2);
    EXPECT_EQ(view_.m_bSelected[5], 0);

    // Cutting the drive removes its continuation slot with it.
    g_bComponentPicked = 0;
    g_nSelectedCount = 0;
    view_.m_bGroupSelected = 0;
    for (int i = 0; i < 6; ++i) view_.m_bSelected[i] = 0;
    Pick(d);
    view_.OnEditCut();
    EXPECT_EQ(view_.m_bDeleted[d], 1);
    EXPECT_EQ(view_.m_bDeleted[c], 1);
    EXPECT_EQ(view_.m_bDeleted[w], 0);

    // A lone drive pasted and moved to the window corner takes its continuation along.
    view_.OnEditPaste();
    // The cut left the count at 6 and put the drive and its continuation in the clipboard, so the
    // pair goes to slots 6 and 7.
    ASSERT_EQ(view_.m_nCount, 8);
    EXPECT_EQ(view_.m_nPicked, 6);
    EXPECT_EQ(view_.m_nX[7], view_.m_nX[6]);
    EXPECT_EQ(view_.m_nY[7], view_.m_nY[6]);
}

// Undo takes a drive and its continuation slot back in one step, redo gives both back, and
// neither leaves a drive without its continuation or a continuation alone.
TEST_F(EditCommands, UndoAndRedoTakeTheDriveAndItsContinuationTogether) {
    const int w = AddWire(0, 0, 10, 0);
    const int d = view_.AppendSlot();
    view_.m_nType[d] = 1056;
    const int c = view_.AppendSlot();
    view_.m_nType[c] = -1;
    view_.OnEditUndo();
    EXPECT_EQ(view_.m_nCount, 1);
    EXPECT_EQ(view_.m_bDeleted[d], 1);
    EXPECT_EQ(view_.m_bDeleted[c], 1);
    view_.OnEditRedo();
    EXPECT_EQ(view_.m_nCount, 3);
    EXPECT_EQ(view_.m_bDeleted[d], 0);
    EXPECT_EQ(view_.m_bDeleted[c], 0);
    // Two steps empty three slots: the first takes the pair (3 to 1), the second the wire (1 to
    // 0).
    view_.OnEditUndo();
    view_.OnEditUndo();
    EXPECT_EQ(view_.m_nCount, 0);
    EXPECT_EQ(view_.m_bDeleted[w], 1);
    view_.OnEditRedo();
    view_.OnEditRedo();
    EXPECT_EQ(view_.m_nCount, 3);

    // Cutting a selected group (the Delete key) takes the continuation along.
    SelectGroup({d});
    view_.OnEditCut();
    EXPECT_EQ(view_.m_bDeleted[d], 1);
    EXPECT_EQ(view_.m_bDeleted[c], 1);
    EXPECT_EQ(view_.m_bDeleted[w], 0);
    // Takes the cut back by hand, so that the next part starts with the pair in place.
    view_.m_bDeleted[d] = view_.m_bDeleted[c] = 0;

    // A continuation whose drive is gone does not come back alone.
    view_.OnEditUndo();
    // A count of 2 makes the continuation in slot 2 the next one for redo, with its removed drive
    // in slot 1 below the count.
    view_.m_nCount = 2;
    view_.OnEditRedo();
    EXPECT_EQ(view_.m_nCount, 2);
    EXPECT_EQ(view_.m_bDeleted[c], 1);

    // At the top of the table a drive whose pair does not fit stays removed.
    view_.m_nCount = CZentorvikView::kMaxCount - 1;
    // The drive sits in slot 998, the last usable one, and its continuation in slot 999. Bringing
    // both back would need a count of 1000, so redo must restore neither.
    view_.m_nType[view_.m_nCount] = 1056;
    view_.m_bDeleted[view_.m_nCount] = 1;
    view_.m_nType[view_.m_nCount + 1] = -1;
    view_.m_bDeleted[view_.m_nCount + 1] = 1;
    view_.OnEditRedo();
    EXPECT_EQ(view_.m_nCount, CZentorvikView::kMaxCount - 1);
    EXPECT_EQ(view_.m_bDeleted[CZentorvikView::kMaxCount - 1], 1);
}

TEST_F(EditCommands, CopyPutsThePictureOfTheWindowOnTheSystemClipboard) {
    const int a = AddContact(30, 30, "-K1");
    // Headless: no picture, no message.
    Pick(a);
    view_.OnEditCopy();
    EXPECT_EQ(clipboard_.Image().width, 0);
    EXPECT_TRUE(boxes_.Boxes().empty());

    PixelImage shown;
    shown.width = 2;
    shown.height = 1;
    shown.pixels = {0x0000FF, 0xFFFFFF};
    bool grabOk = true;
    // The function holds shown and grabOk by reference, so changing them later decides what the
    // following copies receive.
    view_.m_fnGrabWindowImage = [&](PixelImage& out) {
        out = shown;
        return grabOk;
    };
    view_.OnEditCopy();
    EXPECT_EQ(clipboard_.Image().width, 2);
    EXPECT_EQ(clipboard_.Image().pixels[0], 0x0000FFu);

    // The first case fails the grab itself; the second grabs successfully but gets a picture of
    // width 0, which has its own message.
    struct { bool grab; int w; const char* text; } failures[] = {
        {false, 2, "Error al copiar el mapa de bits"},
        {true, 0, "Error al crear el mapa de bits"},
    };
    for (const auto& f : failures) {
        boxes_.Clear();
        grabOk = f.grab;
        shown.width = f.w;
        Pick(a);
        view_.OnEditCopy();
        ASSERT_EQ(boxes_.Boxes().size(), 1u);
        EXPECT_EQ(boxes_.Boxes()[0].text, f.text);
        EXPECT_EQ(Clip<&CZentorvikView::m_nType>()[0], 7000);  // the internal clipboard is filled all the same
    }

    ClosedClipboard closed;
    services::SetClipboard(&closed);
    boxes_.Clear();
    grabOk = true;
    shown.width = 2;
    view_.OnEditCopy();
    ASSERT_EQ(boxes_.Boxes().size(), 1u);
    EXPECT_EQ(boxes_.Boxes()[0].text, "No se puede abrir el portapapeles");
}

// Elements at the ends of the int range (set by other means than a file, which holds
// positions within its limit): the group rectangle and a pasted element stay at the end of
// the range instead of wrapping round to the other side.
TEST_F(EditCommands, ExtremePositionsStayAtTheEndsOfTheIntRange) {
    AddContact(INT_MAX, INT_MIN, "-K1");  // box (-12, -3, 6, 15)
    AddWire(INT_MIN, 0, INT_MAX, 0);
    view_.OnEditSelectAllElements();
    // The contact's right edge, INT_MAX + 6, and its top edge, INT_MIN - 3, do not fit in an int
    // and are held at the limits. The bottom is 0, from the wire, since INT_MIN + 15 lies far
    // above it.
    EXPECT_EQ(view_.m_nGroupX1, INT_MIN);
    EXPECT_EQ(view_.m_nGroupX2, INT_MAX);
    EXPECT_EQ(view_.m_nGroupY1, INT_MIN);
    EXPECT_EQ(view_.m_nGroupY2, 0);

    view_.m_bSelectAll = 0;
    // Leaves just the wire selected, so that the paste takes the path for a single element and not
    // the 15-unit shift of a group.
    for (int i = 0; i < view_.m_nCount; ++i) view_.m_bSelected[i] = i == 1;
    g_nSelectedCount = 1;
    view_.OnEditCopy();
    view_.OnEditPaste();  // one element: its box corner goes to the window corner
    const int n = view_.m_nCount - 1;
    // The window is not scrolled, so its corner is (0, 0) and the wire's start moves there from
    // INT_MIN.
    EXPECT_EQ(view_.m_nX[n], 0);
    EXPECT_EQ(view_.m_nX2[n], INT_MAX);  // its length, INT_MAX - INT_MIN, does not fit
    EXPECT_EQ(view_.m_nY2[n], 0);
}

}  // namespace
}  // namespace zvt_editing_clipboard_undo_test
