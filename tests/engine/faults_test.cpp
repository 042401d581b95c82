/*
 * Checks what a fault does to a running simulation: it shows one message, drops the run flag and
 * sets the letters of the live slots back to '0'. A fault comes from a fault method of the view,
 * or from two letters meeting in CheckPotentialConflict or in a tick. The run flag has to be 1
 * beforehand, since a view already stopped reports nothing more.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sim_fixture.h"

namespace zvt_engine_faults_test {
namespace {

namespace {

class FaultsTest : public EngineTest {
protected:
    TestSheet s;
};

// The clash table: rows a, columns b over "123NP+-"; S short circuit, E earth leakage.
TEST_F(FaultsTest, ClashTable) {
    const std::string letters = "123NP+-";
    // A cell is table[row][column]: '1' against 'P' is table[0][4], an 'E', and '1' against '2' is
    // table[0][1], an 'S'. The blank diagonal says that a letter meeting itself is no clash.
    const std::vector<std::string> table{" SSSESS", "S SSESS", "SS SESS", "SSS ESS", "EEEE EE", "SSSSE S", "SSSSES "};
    for (size_t r = 0; r < letters.size(); ++r) {
        for (size_t c = 0; c < letters.size(); ++c) {
            TestSheet t;
            t.view.m_bSimulating = 1;
            // boxes belongs to the fixture and outlasts t, so the previous pair's message would
            // otherwise be counted here.
            boxes.Clear();
            t.view.CheckPotentialConflict(letters[r], letters[c]);
            const char want = table[r][c];
            const std::vector<std::string> expected =
                want == 'S' ? std::vector<std::string>{kShortCircuitText}
                            : (want == 'E' ? std::vector<std::string>{kEarthLeakageText} : std::vector<std::string>{});
            EXPECT_EQ(Messages(), expected) << letters[r] << " against " << letters[c];
            EXPECT_EQ(t.view.m_bSimulating, want == ' ' ? 1 : 0);
        }
    }
}

TEST_F(FaultsTest, OtherLettersNeverStop) {
    s.view.m_bSimulating = 1;
    for (char other : std::string("0RYZAyrFGC")) {
        for (char live : std::string("123NP+-")) {
            // Both argument orders are tried, 10 x 7 x 2 = 140 calls in one run. The flag is not
            // set again in between, so a single stop still shows at the end.
            s.view.CheckPotentialConflict(live, other);
            s.view.CheckPotentialConflict(other, live);
        }
    }
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(s.view.m_bSimulating, 1);
}

TEST_F(FaultsTest, StopReturnsToEditModeWithEveryLetterCleared) {
    const int coil = s.Add(9000, 10, 10);
    const int wire = s.Wire(0, 0, 10, 0);
    const int removed = s.Wire(0, 20, 10, 20);
    s.view.OnModeSimulate();
    s.view.OnModeStep();
    s.view.OnModePause();
    s.view.OnModeStep();
    s.window.PaintNow(s.view, s.dc);
    s.view.m_nState[coil] = 1;
    SetLetter(s.view.m_szTerm1[coil], '1');
    s.SetLetterOf(wire, '1');
    s.SetLetterOf(coil, 'R');
    s.SetLetterOf(removed, '2');
    // Removed after its letter is written: the '2' has to outlive the fault, which clears live
    // slots alone.
    s.view.RemoveSlot(removed);

    s.view.PoweredEarthFault();

    EXPECT_EQ(Messages(), std::vector<std::string>{kPoweredEarthText});
    EXPECT_EQ(boxes.Boxes()[0].caption, "Error");
    EXPECT_EQ(boxes.Boxes()[0].flags, static_cast<unsigned>(MB_OK | MB_ICONSTOP));
    EXPECT_EQ(s.view.m_bSimulating, 0);
    EXPECT_EQ(s.view.m_bPaused, 0);
    EXPECT_EQ(s.view.m_bStepMode, 0);
    EXPECT_EQ(s.view.m_bStepPending, 0);
    // A fault can strike in the middle of a sweep; an index at the table size leaves that loop no
    // slot to visit.
    EXPECT_EQ(s.view.m_nCur, kSlotCount);
    EXPECT_EQ(s.Letter(wire), '0');
    EXPECT_EQ(s.Letter(coil), '0');
    EXPECT_EQ(s.Letter(removed), '2');           // removed slots are left alone
    EXPECT_EQ(s.view.m_nState[coil], 1);         // states wait for the next Simulate
    EXPECT_EQ(s.view.m_szTerm1[coil][0], '1');
    EXPECT_EQ(s.status.GetPaneText(1), "Edici\xF3n");
    EXPECT_EQ(s.status.GetPaneText(2), "Stop");
    EXPECT_TRUE(s.window.EraseRequested());

    // The next paint draws in edit mode and the next Simulate starts from a full reset.
    s.window.PaintNow(s.view, s.dc);
    EXPECT_EQ(s.view.m_bSimulating, 0);
    s.view.OnModeSimulate();
    EXPECT_EQ(s.view.m_nState[coil], 0);
}

TEST_F(FaultsTest, AFurtherFaultOfTheSameStopAddsNoMessage) {
    s.view.m_bSimulating = 1;
    s.view.ShortCircuitFault();
    s.view.EarthLeakageFault();
    // This pair would report a short circuit in a run still going, but the first fault has ended
    // it.
    s.view.CheckPotentialConflict('1', '2');
    EXPECT_EQ(Messages(), std::vector<std::string>{kShortCircuitText});
}

TEST_F(FaultsTest, AFaultWorksWithoutStatusBarOrWindow) {
    CZentorvikDoc doc;
    CZentorvikView view;
    view.SetDocument(&doc);
    view.m_bSimulating = 1;
    view.EarthLeakageFault();
    EXPECT_EQ(Messages(), std::vector<std::string>{kEarthLeakageText});
    EXPECT_EQ(view.m_bSimulating, 0);
}

// In all-files mode a fault ends the run of every view, and no view starts again into it.
TEST_F(FaultsTest, FaultInAllFilesModeStopsEveryView) {
    TestSheet b;
    const int w1 = s.Wire(0, 0, 10, 0);
    // Starts where w1 ends, so the '1' and the 'N' given to the tick below meet.
    const int w2 = s.Wire(10, 0, 20, 0);
    b.Wire(0, 0, 10, 0);
    s.view.OnModeSimulateAllFiles();
    s.view.OnModeSimulate();
    // b gets no Simulate command: its paint starts it, because the all-files run is on.
    b.Paint();
    ASSERT_EQ(b.view.m_bSimulating, 1);
    ASSERT_EQ(g_bAllFilesRunning, 1);

    s.Tick();
    s.TickFrom({{w1, '1'}, {w2, 'N'}});
    EXPECT_EQ(Messages(), std::vector<std::string>{kShortCircuitText});
    EXPECT_EQ(g_bAllFilesRunning, 0);
    b.Tick();
    EXPECT_EQ(b.view.m_bSimulating, 0);
    s.Tick();
    s.Paint();
    EXPECT_EQ(s.view.m_bSimulating, 0);
    EXPECT_EQ(Messages().size(), 1u);
}

}  // namespace

}  // namespace
}  // namespace zvt_engine_faults_test
