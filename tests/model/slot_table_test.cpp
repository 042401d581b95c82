/*
 * Checks the slot table held by a view and the start values of a new document. A slot is one index
 * shared by many parallel members, so clearing, appending, removing and looking up must treat them
 * as one record. The tests build a fresh view each time, write members directly or through Fill,
 * then call the table's methods and read the members back.
 */
#include <gtest/gtest.h>

#include "model/doc.h"
#include "model/globals.h"
#include "model/view.h"

namespace zvt_model_slot_table_test {
namespace {

namespace {

// Gives the slot values that all differ from the cleared state, so a reset that misses a checked
// member shows up. It leaves m_nCount alone, so a slot can be filled without being appended.
void Fill(CZentorvikView& v, int i) {
    v.m_nType[i] = 7000;
    v.m_strName[i] = "-K1";
    v.m_nX[i] = 10;
    v.m_strText9[i] = "A2";
    v.m_nParam4[i] = 1;
    v.m_nNet7[i] = 33;
    v.m_nAux8[i] = 5;
    SetLetter(v.m_szTerm3[i], '1');
    SetLetter(v.m_szPotential[i], 'N');
    v.m_fPosition[i] = 2.5f;
    v.m_bSelected[i] = 1;
}

}  // namespace

TEST(SlotTable, FreshViewIsClearedWithNoPotentials) {
    CZentorvikView v;
    EXPECT_EQ(v.m_nCount, 0);
    // 999 lies past the last slot AppendSlot hands out (998) but is still a real slot and must
    // start cleared too.
    for (int i : {0, 1, 500, 999}) {
        EXPECT_EQ(v.m_nType[i], 0);
        EXPECT_EQ(std::string(v.m_szPotential[i].data()), "0");
        for (int k = 1; k <= 9; ++k) EXPECT_EQ(std::string(v.Term(k)[i].data()), "0") << k;
    }
    EXPECT_EQ(v.m_nNextNet, 1);
    EXPECT_EQ(v.m_nGhostPosX, -1000);
    EXPECT_EQ(v.m_nMarkerX, -10);
    EXPECT_EQ(v.m_bSnap, 1);
}

TEST(SlotTable, ClearSlotResetsEveryMember) {
    CZentorvikView v;
    Fill(v, 3);
    v.ClearSlot(3);
    EXPECT_EQ(v.m_nType[3], 0);
    EXPECT_TRUE(v.m_strName[3].empty());
    EXPECT_TRUE(v.m_strText9[3].empty());
    EXPECT_EQ(v.m_nParam4[3], 0);
    EXPECT_EQ(v.m_nNet7[3], 0);
    EXPECT_EQ(v.m_nAux8[3], 0);
    EXPECT_EQ(v.m_szTerm3[3][0], '0');
    EXPECT_EQ(v.m_szPotential[3][0], '0');
    EXPECT_EQ(v.m_fPosition[3], 0.0f);
    EXPECT_EQ(v.m_bSelected[3], 0);
}

TEST(SlotTable, AppendStopsAtTheCapAndRemovedSlotsKeepTheirPlace) {
    CZentorvikView v;
    // ASSERT stops at the first wrong index, since the checks below need a full table: 999 appends
    // return 0 to 998.
    for (int n = 0; n < CZentorvikView::kMaxCount; ++n) ASSERT_EQ(v.AppendSlot(), n);
    EXPECT_EQ(v.m_nCount, 999);
    EXPECT_FALSE(v.CanAppend());
    EXPECT_EQ(v.AppendSlot(), -1);
    EXPECT_EQ(v.m_nCount, 999);
    EXPECT_EQ(v.m_nId[998], 998);

    Fill(v, 10);
    // Removal only marks the slot: its name stays readable and no later slot moves down, so
    // indexes held elsewhere remain valid.
    v.RemoveSlot(10);
    EXPECT_EQ(v.m_bDeleted[10], 1);
    EXPECT_EQ(v.m_strName[10], "-K1");
    EXPECT_FALSE(v.IsLive(10));
}

TEST(SlotTable, IndexesOutsideTheTableNeverReachTheSlots) {
    CZentorvikView v;
    Fill(v, 999);
    // A sweep index left at 1000 (or any stray index) reads cleared values and writes nowhere.
    for (int i : {1000, 1001, -1, 1 << 30}) {
        v.m_nType[i] = 42;
        v.m_strName[i] = "junk";
        SetLetter(v.m_szTerm1[i], '3');
        EXPECT_EQ(v.m_nType[i], 0);
        EXPECT_TRUE(v.m_strName[i].empty());
        EXPECT_EQ(v.m_szTerm1[i][0], '0');
    }
    EXPECT_EQ(v.m_nType[999], 7000);
    EXPECT_EQ(v.m_strName[999], "-K1");
    // Reading through a const reference takes the const access path, which must give the same
    // cleared value.
    const CZentorvikView& cv = v;
    EXPECT_EQ(cv.m_nType[1000], 0);

    v.m_nCount = 1000;  // only redo raises it this far
    EXPECT_FALSE(v.CanAppend());
    EXPECT_EQ(v.AppendSlot(), -1);
    // ScanCount limits a count of 5000 to 1000, so a loop bounded by it ends at slot 999.
    v.m_nCount = 5000;
    EXPECT_EQ(v.ScanCount(), 1000);
    v.ClearSlot(1000);  // harmless
}

TEST(SlotTable, DesignationsCoupleExactlyAndSkipRemovedSlots) {
    CZentorvikView v;
    for (int n = 0; n < 4; ++n) v.AppendSlot();
    v.m_nType[0] = 9000; v.m_strName[0] = "-k1";
    v.m_nType[1] = 7000; v.m_strName[1] = "-K1"; v.m_bDeleted[1] = 1;
    v.m_nType[2] = 7001; v.m_strName[2] = "-K1";
    v.m_nType[3] = 7000; v.m_strName[3] = "-K1 ";
    // Slot 0 differs in case and slot 1 is removed, so slot 2 matches, whatever its type. With 3
    // as second argument slot 2 is passed over, and the trailing space in slot 3 prevents a match,
    // giving -1.
    EXPECT_EQ(v.FindByName("-K1"), 2);
    EXPECT_EQ(v.FindByName("-K1", 3), -1);
    EXPECT_EQ(v.FindByName("-k1"), 0);
    EXPECT_EQ(v.FindByName("-K2"), -1);
}

TEST(Document, StartValuesWithoutSettingsFile) {
    // Set beforehand so that the 0 below can only come from constructing the document.
    g_bComponentPicked = 1;
    CZentorvikDoc d;
    EXPECT_EQ(g_bComponentPicked, 0);
    EXPECT_EQ(d.m_dZoom, 2.0);
    EXPECT_EQ(d.m_nPageFormat, 1);
    EXPECT_EQ(d.m_bFrameOutline, 1);
    EXPECT_EQ(d.m_nTitleBlock, 2);
    EXPECT_EQ(d.m_bShowRefs, 1);
    EXPECT_EQ(d.m_bShowConnections, 0);
    EXPECT_EQ(d.m_bShowWireNumbers, 0);
    EXPECT_EQ(d.m_bAutoJunction, 1);
    EXPECT_EQ(d.m_bCrossHair, 0);
    EXPECT_EQ(d.m_bFrameRefs, 1);
    EXPECT_EQ(d.m_nCustomWidth, 210);
    EXPECT_EQ(d.m_nCustomHeight, 297);
    EXPECT_EQ(d.m_fPrintScale, 1.0f);
    EXPECT_EQ(d.m_nPrintLineWidth, 2);
    EXPECT_EQ(d.m_bColorPrint, 1);
    EXPECT_EQ(d.m_bTitleShow7, 1);
    EXPECT_EQ(d.m_nTitleAlign4, 1);
    EXPECT_FALSE(d.m_pBitmap[999]);
}

}  // namespace
}  // namespace zvt_model_slot_table_test
