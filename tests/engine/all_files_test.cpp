#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "model/open_views.h"
#include "model/shared_signals.h"
#include "model/test_hooks.h"
#include "sim_fixture.h"

namespace zvt_engine_all_files_test {
namespace {

namespace {

class AllFilesTest : public EngineTest {
protected:
    AllFilesTest() { g_bAllFilesMode = 1; }
    int Entries() const {
        int n = 0;
        for (const std::string& name : g_strSharedName) n += !name.empty();
        return n;
    }
};

TEST_F(AllFilesTest, ViewsAreListedWhileTheyLive) {
    const size_t before = OpenViews().size();
    {
        TestSheet a;
        EXPECT_EQ(OpenViews().size(), before + 1);
        EXPECT_EQ(OpenViews().back(), &a.view);
    }
    EXPECT_EQ(OpenViews().size(), before);
}

// A view being closed is whole while every closing listener runs: its slot count, its
// designations (short ones and ones too long for a string's own buffer) and its run state.
TEST_F(AllFilesTest, AClosingListenerSeesTheWholeView) {
    struct Seen {
        bool listed = false;
        int count = -1, simulating = -1;
        std::vector<std::string> names;
    };
    auto seen = std::make_shared<Seen>();
    auto sheet = std::make_unique<TestSheet>();
    const CZentorvikView* closing = &sheet->view;
    std::vector<std::string> names;
    for (int k = 0; k < 40; ++k) {
        names.push_back(k % 2 ? "-K" + std::to_string(k) : "-K" + std::to_string(k) + "_HOIST_BRAKE_RELEASE");
        sheet->Add(9000, 10 * k, 10, 0, 0, names.back());
    }
    sheet->view.OnModeSimulate();
    AddViewClosingListener([seen, closing](CZentorvikView* v) {
        if (v != closing) return;
        seen->listed = std::find(OpenViews().begin(), OpenViews().end(), v) != OpenViews().end();
        seen->count = v->ScanCount();
        for (int i = 0; i < seen->count; ++i) seen->names.push_back(v->m_strName[i]);
        seen->simulating = v->m_bSimulating;
    });
    sheet.reset();
    EXPECT_TRUE(seen->listed);
    EXPECT_EQ(seen->count, 40);
    EXPECT_EQ(seen->names, names);
    EXPECT_EQ(seen->simulating, 1);
}

namespace {
// A view's construction that fails once its entry in the open views' list is made, after it wrote
// "-S1" pressed into the shared table.
CZentorvikView* g_halfMade = nullptr;
struct ConstructionFailed {};
void FailConstruction(CZentorvikView& v) {
    g_halfMade = &v;
    for (int j = 0; j < kSharedSignalCount; ++j)
        if (IsFreeSharedSignal(j)) {
            g_strSharedName[static_cast<size_t>(j)] = "-S1";
            g_nSharedState[static_cast<size_t>(j)] = 1;
            HoldSharedSignal(j, &v, SharedSignalKind::Written);
            break;
        }
    throw ConstructionFailed{};
}
}  // namespace

// A view whose construction fails leaves the open views' list and gives back its entries in the
// shared table, and no closing listener runs on what is left of it; a view made after it is listed
// and closed as any.
TEST_F(AllFilesTest, AViewWhoseConstructionFailsLeavesWithoutItsListeners) {
    TestSheet other;
    const size_t before = OpenViews().size();
    auto calls = std::make_shared<std::vector<const CZentorvikView*>>();
    AddViewClosingListener([calls](CZentorvikView* v) { calls->push_back(v); });
    g_halfMade = nullptr;
    g_pfnViewMade = FailConstruction;
    EXPECT_THROW(std::make_unique<CZentorvikView>(), ConstructionFailed);
    g_pfnViewMade = nullptr;
    ASSERT_NE(g_halfMade, nullptr);
    EXPECT_EQ(OpenViews().size(), before);
    EXPECT_EQ(std::find(OpenViews().begin(), OpenViews().end(), g_halfMade), OpenViews().end());
    EXPECT_TRUE(calls->empty()) << "a closing listener ran on a view whose construction failed";
    EXPECT_EQ(Entries(), 0);
    for (int j = 0; j < kSharedSignalCount; ++j) EXPECT_NE(SharedSignalOwner(j), g_halfMade);
    {
        auto made = std::make_unique<CZentorvikView>();
        const CZentorvikView* p = made.get();
        EXPECT_EQ(OpenViews().size(), before + 1);
        made.reset();
        EXPECT_EQ(*calls, std::vector<const CZentorvikView*>{p});
    }
    EXPECT_EQ(OpenViews().size(), before);
}

TEST_F(AllFilesTest, ViewsStartAndStopTogether) {
    TestSheet a, b, c;
    a.view.OnModeSimulate();
    EXPECT_EQ(g_bAllFilesRunning, 1);
    // Every tick invalidates every view while the run flag is set; each follows at its paint.
    b.Tick();
    c.Tick();
    EXPECT_EQ(b.view.m_bSimulating, 1);
    EXPECT_EQ(c.view.m_bSimulating, 1);
    EXPECT_EQ(b.status.GetPaneText(1), "Simulaci\xF3n");

    b.view.OnModeStop();
    EXPECT_EQ(g_bAllFilesRunning, 0);
    a.Tick();
    c.Tick();
    EXPECT_EQ(a.view.m_bSimulating, 0);
    EXPECT_EQ(c.view.m_bSimulating, 0);
    EXPECT_EQ(c.status.GetPaneText(2), "Stop");
}

TEST_F(AllFilesTest, ContactsFollowACoilOfAnotherView) {
    TestSheet a, b;
    const int coil = a.Add(9000, 10, 10, 0, 0, "-K1");
    const int contact = b.Add(7000, 10, 10, 0, 0, "-K1");
    const int contactor = b.Add(2001, 40, 10, 0, 0, "-K1");
    const int other = b.Add(7000, 70, 10, 0, 0, "-K2");
    a.view.OnModeSimulate();
    b.Tick();
    a.view.m_nState[coil] = 1;
    a.Tick();  // publishes
    EXPECT_EQ(b.view.m_nState[contact], 0);
    b.Tick();  // imports
    EXPECT_EQ(b.view.m_nState[contact], 1);
    EXPECT_EQ(b.view.m_nState[contactor], 1);
    EXPECT_EQ(b.view.m_nState[other], 0);

    // A paused view publishes nothing more; its entries stay for the others.
    a.view.OnModePause();
    a.view.m_nState[coil] = 0;
    a.Paint();
    b.Tick();
    EXPECT_EQ(b.view.m_nState[contact], 1);
}

// Each view's entries stay until that view publishes again or stops, whatever the others do.
TEST_F(AllFilesTest, PublishingKeepsTheEntriesOfOtherViews) {
    TestSheet a, b, c;
    const int coilA = a.Add(9000, 10, 10, 0, 0, "-KA");
    const int extraA = a.Add(9000, 20, 10, 0, 0, "-KA2");
    b.Add(9000, 10, 10, 0, 0, "-KB");
    const int seesA = c.Add(7000, 10, 10, 0, 0, "-KA");
    const int seesB = c.Add(7000, 20, 10, 0, 0, "-KB");
    a.view.OnModeSimulate();
    b.Tick();
    c.Tick();
    a.view.m_nState[coilA] = 1;
    b.view.m_nState[0] = 1;
    a.Tick();
    b.Tick();
    a.view.RemoveSlot(extraA);  // A now publishes one entry less
    a.Tick();
    c.Tick();
    EXPECT_EQ(c.view.m_nState[seesA], 1);
    EXPECT_EQ(c.view.m_nState[seesB], 1);
    EXPECT_EQ(Entries(), 2);

    // A view that stops takes its entries with it; the importers keep their last state.
    b.view.OnModeStop();
    EXPECT_EQ(FindSharedSignal("-KB"), -1);
    EXPECT_GE(FindSharedSignal("-KA"), 0);
}

TEST_F(AllFilesTest, AViewJoiningLaterKeepsTheRunningViewsEntries) {
    TestSheet a, b;
    const int coil = a.Add(9000, 10, 10, 0, 0, "-K1");
    a.view.OnModeSimulate();
    a.view.m_nState[coil] = 1;
    a.Tick();
    a.view.OnModePause();
    a.Paint();
    const int contact = b.Add(7000, 10, 10, 0, 0, "-K1");
    b.Tick();  // starts, clears what nobody simulating holds, imports
    EXPECT_EQ(b.view.m_bSimulating, 1);
    EXPECT_EQ(b.view.m_nState[contact], 1);
}

TEST_F(AllFilesTest, AnEmptyDesignationCouplesNothing) {
    TestSheet a, b;
    const int coil = a.Add(9000, 10, 10);
    const int contact = b.Add(7000, 10, 10);
    a.view.OnModeSimulate();
    b.Tick();
    a.view.m_nState[coil] = 1;
    b.view.m_nState[contact] = 1;
    a.view.WriteSharedSignal("", 0);
    a.Tick();
    b.Tick();
    EXPECT_EQ(Entries(), 0);
    EXPECT_EQ(b.view.m_nState[contact], 1);  // left as it was
}

TEST_F(AllFilesTest, TheTableNeverOverflows) {
    TestSheet a, b;
    b.Add(9000, 10, 10, 0, 0, "-KB");
    // 200 cylinders with seven sensors each: 1400 entries for a table of 1000.
    for (int k = 0; k < 200; ++k) {
        const int i = a.Add(10500, 10, 10);
        for (int p = 3; p <= 9; ++p) {
            a.view.Param(p)[i] = 1;
            a.view.Text(p)[i] = "-B" + std::to_string(k) + "." + std::to_string(p);
        }
    }
    a.view.OnModeSimulate();
    b.Tick();  // B publishes first
    a.Tick();
    a.Tick();
    EXPECT_EQ(Entries(), kSharedSignalCount);
    EXPECT_GE(FindSharedSignal("-KB"), 0);
    EXPECT_GE(FindSharedSignal("-B0.3"), 0);
    EXPECT_EQ(FindSharedSignal("-B199.9"), -1);
}

TEST_F(AllFilesTest, LogoBitsTravelBothWays) {
    TestSheet a, b;
    const int module = a.Add(10202, 10, 10);
    // A picture style keeps no input levels of its own, so the test sets them.
    a.view.m_nVariant[module] = 1;
    a.view.m_strText9[module] = "0010";  // shorter than eight inputs
    const int i3 = b.Add(10070, 10, 10, 0, 0, "I3");
    const int i4 = b.Add(10070, 20, 10, 0, 0, "I4");
    const int i7 = b.Add(10070, 30, 10, 0, 0, "I7");
    const int q1 = b.Add(10071, 40, 10, 0, 0, "Q1");
    const int q4 = b.Add(10071, 50, 10, 0, 0, "Q4");
    a.view.OnModeSimulate();
    b.Tick();
    b.view.m_nState[i4] = 1;
    b.view.m_nState[i7] = 1;
    b.view.m_nState[q1] = 1;
    b.view.m_nState[q4] = 1;
    a.Tick();
    b.Tick();
    EXPECT_EQ(b.view.m_nState[i3], 1);
    EXPECT_EQ(b.view.m_nState[i4], 0);
    EXPECT_EQ(b.view.m_nState[i7], 0);  // a missing bit is off
    a.Tick();
    EXPECT_EQ(a.view.m_strLogoOutBits[module], "1001");
}

TEST_F(AllFilesTest, OperatedDevicesWriteTheirOwnEntry) {
    TestSheet a, b;
    const int contact = b.Add(7000, 10, 10, 0, 0, "-S1");
    a.view.OnModeSimulate();
    b.Tick();
    a.view.WriteSharedSignal("-S1", 1);
    a.view.WriteSharedSignal("-S1", 0);
    a.view.WriteSharedSignal("-S1", 1);
    EXPECT_EQ(Entries(), 1);
    EXPECT_EQ(SharedSignalOwner(FindSharedSignal("-S1")), &a.view);
    a.Tick();  // a's publishing leaves the written entry alone
    b.Tick();
    EXPECT_EQ(b.view.m_nState[contact], 1);
    a.view.OnModeStop();
    EXPECT_EQ(Entries(), 0);

    g_bAllFilesMode = 0;
    a.view.WriteSharedSignal("-S1", 1);
    EXPECT_EQ(Entries(), 0);
}

TEST_F(AllFilesTest, LastEntryOfANameDecides) {
    TestSheet a, b;
    a.Add(9000, 10, 10, 0, 0, "-K1");
    const int second = a.Add(9000, 20, 10, 0, 0, "-K1");
    const int contact = b.Add(7000, 10, 10, 0, 0, "-K1");
    a.view.OnModeSimulate();
    b.Tick();
    a.view.m_nState[second] = 1;
    a.Tick();
    b.Tick();
    EXPECT_EQ(b.view.m_nState[contact], 1);
}

TEST_F(AllFilesTest, FileModeLeavesTheTableAlone) {
    g_bAllFilesMode = 0;
    TestSheet a;
    g_strSharedName[3] = "-K9";
    const int coil = a.Add(9000, 10, 10, 0, 0, "-K1");
    a.view.OnModeSimulate();
    a.view.m_nState[coil] = 1;
    a.Tick();
    EXPECT_EQ(g_strSharedName[3], "-K9");
    EXPECT_EQ(Entries(), 1);
}

}  // namespace

}  // namespace
}  // namespace zvt_engine_all_files_test
