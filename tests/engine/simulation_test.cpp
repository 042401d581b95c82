#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/run_keeping.h"
#include "engine/simulation.h"
#include "platform/program_state.h"
#include "platform/recording_dc.h"
#include "sim_fixture.h"

namespace zvt_engine_simulation_test {
namespace {

namespace {

class SimulationTest : public EngineTest {
protected:
    TestSheet s;
};

TEST_F(SimulationTest, SimulateResetsEachKindOfSlot) {
    const int text = s.Add(8, 5, 5);
    s.view.m_nNet1[text] = 12;  // font height
    s.view.m_bSelected[text] = 1;
    const int line = s.Add(1, 0, 0, 10, 10);
    s.view.m_nNet1[line] = 3;  // direction
    const int coil = s.Add(9000, 50, 50);
    const int wire = s.Wire(0, 100, 20, 100);
    const int cylinder = s.Add(10500, 80, 80);
    const int actuator = s.Add(10550, 90, 90);
    s.view.m_nParam8[actuator] = 1;
    s.view.m_fPosition[actuator] = 5.0f;
    for (int i : {coil, wire, cylinder, actuator}) {
        for (int k = 1; k <= 9; ++k) {
            s.view.Net(k)[i] = 40 + k;  // left by an earlier run
            SetLetter(s.view.Term(k)[i], '1');
        }
        s.view.m_bSelected[i] = 1;
        s.view.m_nState[i] = 1;
        s.view.m_nPrevState[i] = 1;
        s.view.m_nValue[i] = 5;
        s.SetLetterOf(i, '2');
    }
    s.view.m_fPosition[cylinder] = 50.0f;
    g_nCurrentTool = 4000;
    g_bComponentPicked = 1;

    s.view.OnModeSimulate();

    EXPECT_EQ(s.view.m_nNet1[text], 12);
    EXPECT_EQ(s.view.m_bSelected[text], 1);
    EXPECT_EQ(s.view.m_nNet1[line], 3);
    for (int k = 1; k <= 9; ++k) {
        EXPECT_EQ(s.view.Net(k)[coil], kNoWire) << k;  // terminals 3 to 6 included
        EXPECT_EQ(s.view.Term(k)[coil][0], '0') << k;   // terminal 9 included
    }
    EXPECT_EQ(s.view.m_nNet1[wire], 1);  // numbered
    EXPECT_EQ(s.view.m_nNet2[wire], 0);
    EXPECT_EQ(s.view.m_nNet3[wire], 43);
    EXPECT_EQ(s.view.m_nNet1[cylinder], 0);
    EXPECT_EQ(s.view.m_nNet3[cylinder], 43);
    for (int i : {coil, wire, cylinder, actuator}) {
        EXPECT_EQ(s.Letter(i), '0') << i;
        EXPECT_EQ(s.view.m_nState[i], 0) << i;
        EXPECT_EQ(s.view.m_nValue[i], 0) << i;
        EXPECT_EQ(s.view.m_bSelected[i], 0) << i;
    }
    EXPECT_EQ(s.view.m_fPosition[cylinder], 0.0f);
    EXPECT_EQ(s.view.m_fPosition[actuator], 5.0f);  // only all-files mode places the actuator
    EXPECT_EQ(g_nCurrentTool, 0);
    EXPECT_EQ(g_bComponentPicked, 0);
    EXPECT_EQ(s.view.m_nCur, s.view.m_nCount);
    EXPECT_EQ(s.view.m_bSimulating, 1);
    EXPECT_EQ(s.status.GetPaneText(1), "Simulaci\xF3n");
    EXPECT_EQ(s.status.GetPaneText(2), "Run");

    s.view.OnModeStop();
    g_bAllFilesMode = 1;
    s.view.OnModeSimulate();
    EXPECT_EQ(s.view.m_fPosition[actuator], 222.0f);
}

TEST_F(SimulationTest, ResumeFromPauseKeepsEverything) {
    const int coil = s.Add(9000, 50, 50);
    const int wire = s.Wire(0, 100, 20, 100);
    s.view.OnModeSimulate();
    s.view.OnModeStep();
    s.view.OnModePause();
    s.view.OnModeStep();
    EXPECT_EQ(s.status.GetPaneText(2), "Paso a Paso");
    s.view.m_nState[coil] = 1;
    s.SetLetterOf(wire, '1');
    s.view.m_nNet1[wire] = 9;
    g_bLogoLinkOk = 1;
    g_nLogoModuleSlot = 4;

    s.view.OnModeSimulate();
    EXPECT_EQ(s.view.m_bPaused, 0);
    EXPECT_EQ(s.view.m_bStepMode, 1);
    EXPECT_EQ(s.view.m_nState[coil], 1);
    EXPECT_EQ(s.Letter(wire), '1');
    EXPECT_EQ(s.view.m_nNet1[wire], 9);
    EXPECT_EQ(g_bLogoLinkOk, 1);
    EXPECT_EQ(g_nLogoModuleSlot, 4);
    // Still stepping.
    EXPECT_EQ(s.status.GetPaneText(2), "Paso a Paso");

    // Simulate while running starts again from scratch.
    s.view.OnModeSimulate();
    EXPECT_EQ(s.view.m_nState[coil], 0);
    EXPECT_EQ(s.view.m_nNet1[wire], 1);
    EXPECT_EQ(s.view.m_bStepMode, 0);
    EXPECT_EQ(g_bLogoLinkOk, 0);
    g_nLogoModuleSlot = 0;
}

TEST_F(SimulationTest, StopReturnsToEditMode) {
    const int coil = s.Add(9000, 50, 50);
    const int wire = s.Wire(0, 100, 20, 100);
    s.view.OnModeSimulate();
    s.view.m_nState[coil] = 1;
    s.view.m_nNet7[coil] = 5;
    s.view.m_nValue[coil] = 3;
    s.SetLetterOf(wire, '1');
    SetLetter(s.view.m_szTerm1[coil], '1');
    SetLetter(s.view.m_szTerm9[coil], '2');  // a drive's output mode
    g_nPinX = 10;
    s.view.OnModePause();
    s.view.OnModeStop();
    EXPECT_EQ(s.view.m_szTerm1[coil][0], '0');
    EXPECT_EQ(s.view.m_szTerm9[coil][0], '2');
    EXPECT_EQ(s.view.m_bSimulating, 0);
    EXPECT_EQ(s.view.m_bPaused, 0);
    EXPECT_EQ(s.view.m_nState[coil], 0);
    EXPECT_EQ(s.view.m_nNet7[coil], 0);
    EXPECT_EQ(s.view.m_nValue[coil], 3);
    EXPECT_EQ(s.Letter(wire), '0');
    EXPECT_EQ(s.view.m_nNet1[wire], 1);
    EXPECT_EQ(g_nPinX, 0);
    EXPECT_EQ(s.status.GetPaneText(1), "Edici\xF3n");
    EXPECT_EQ(s.status.GetPaneText(2), "Stop");
    EXPECT_TRUE(s.window.EraseRequested());

    // Pause and Step do nothing in edit mode, so the next Simulate is a fresh start.
    s.view.OnModePause();
    s.view.OnModeStep();
    EXPECT_EQ(s.view.m_bPaused, 0);
    EXPECT_EQ(s.view.m_bStepMode, 0);
}

TEST_F(SimulationTest, ScopeCommandsOnlyWhileNotSimulating) {
    s.view.OnModeSimulateAllFiles();
    EXPECT_EQ(g_bAllFilesMode, 1);
    s.view.OnModeSimulate();
    EXPECT_EQ(g_bAllFilesRunning, 1);
    s.view.OnModeSimulateFile();
    EXPECT_EQ(g_bAllFilesMode, 1);
    s.view.OnModeStop();
    EXPECT_EQ(g_bAllFilesRunning, 0);
    g_bAllFilesRunning = 1;
    s.view.OnModeSimulateFile();
    EXPECT_EQ(g_bAllFilesMode, 0);
    EXPECT_EQ(g_bAllFilesRunning, 0);
}

TEST_F(SimulationTest, TimerIntervalBySpeed) {
    struct Case {
        int speed, formula, armed;
    };
    for (const Case& c : {Case{1, 982, 982}, Case{50, 100, 100}, Case{55, 10, 10}, Case{56, 1, 10}, Case{100, 1, 10},
                          Case{-5, 982, 982}, Case{0, 982, 982}, Case{250, 1, 10}}) {
        SCOPED_TRACE(c.speed);
        EXPECT_EQ(SimTimerInterval(c.speed), c.formula);
        g_nSimSpeed = c.speed;
        s.view.OnTimer(1);  // in edit mode too
        EXPECT_EQ(s.window.TimerInterval(1), c.armed);
        EXPECT_EQ(g_nSimSpeed, ClampSimSpeed(c.speed));
    }
}

TEST_F(SimulationTest, TickResetsTheLettersOfWiresAndConnectionElements) {
    const std::vector<int> reset{4000, 4009, 4010, 4018, 4019, 10104, 10105, 10112, 4001, 4012, 4003, 4004, 4013, 4014};
    const std::vector<int> kept{10106, 4002, 9000};
    std::vector<int> resetSlots, keptSlots;
    for (int t : reset) resetSlots.push_back(s.Add(t, 1000 + 10 * t, 0, 1000 + 10 * t, 5));
    for (int t : kept) keptSlots.push_back(s.Add(t, 1000 + 10 * t, 0, 1000 + 10 * t, 5));
    s.view.OnModeSimulate();
    s.window.PaintNow(s.view, s.dc);
    for (int i = 0; i < s.view.m_nCount; ++i) s.SetLetterOf(i, 'N');
    g_bIncrementalPaint = 0;

    s.view.OnModePause();
    s.view.OnTimer(1);
    EXPECT_FALSE(s.window.PaintPending());  // paused: no reset, no paint
    EXPECT_EQ(s.Letter(resetSlots[0]), 'N');
    EXPECT_EQ(g_bIncrementalPaint, 1);

    // The timer asks for the tick; its paint, as it begins, takes the letters from nothing.
    s.view.OnModeSimulate();
    s.view.OnTimer(1);
    EXPECT_TRUE(s.window.PaintPending());
    EXPECT_FALSE(s.window.EraseRequested());
    EXPECT_EQ(PaintRunDue(s.view), PaintRun::Tick);
    EXPECT_EQ(s.Letter(resetSlots[0]), 'N');
    {
        const PaintRunScope tick(s.view, PaintRun::Tick);  // as the tick's paint begins
        RunAskedTickWork(s.view);
    }
    EXPECT_EQ(PaintRunDue(s.view), PaintRun::Still);  // the tick's work is taken
    for (size_t k = 0; k < reset.size(); ++k) EXPECT_EQ(s.Letter(resetSlots[k]), '0') << reset[k];
    for (size_t k = 0; k < kept.size(); ++k) EXPECT_EQ(s.Letter(keptSlots[k]), 'N') << kept[k];
}

// Simulate erases at once below 140 slots and leaves the erase of a larger schematic to the
// view's own next tick; another view's tick does not take it.
TEST_F(SimulationTest, LargeSchematicRedrawsAtTheNextTick) {
    TestSheet big;
    for (int k = 0; k < 139; ++k) {
        s.Wire(0, 10 * k, 5, 10 * k);
        big.Wire(0, 10 * k, 5, 10 * k);
    }
    big.Wire(100, 0, 105, 0);
    s.view.OnModeSimulate();
    EXPECT_TRUE(s.window.EraseRequested());
    big.view.OnModeSimulate();
    EXPECT_FALSE(big.window.PaintPending());
    EXPECT_EQ(big.view.m_bFullRedrawPending, 1);
    s.view.OnTimer(1);
    EXPECT_EQ(big.view.m_bFullRedrawPending, 1);
    big.view.OnTimer(1);
    EXPECT_EQ(big.view.m_bFullRedrawPending, 0);
    EXPECT_TRUE(big.window.EraseRequested());
}

// Wire passes per paint, counted by a hose (which every wire pass draws).
struct PassCase {
    const char* name;
    int simulating, paused, stepMode, stepPending, pilotLight;
    size_t wirePasses;
    bool tickFirst = false;  // a tick's paint before the flags are set
};

class WirePassCount : public SimulationTest, public ::testing::WithParamInterface<PassCase> {};

TEST_P(WirePassCount, PerStateOfTheView) {
    const PassCase& c = GetParam();
    s.Add(4002, 0, 50, 100, 50);
    if (c.pilotLight) s.Add(9008, 200, 200);
    if (c.simulating) s.view.OnModeSimulate();
    if (c.tickFirst) s.Tick();
    s.view.m_bPaused = c.paused;
    s.view.m_bStepMode = c.stepMode;
    s.view.m_bStepPending = c.stepPending;
    RecordingDC dc;
    s.view.OnDraw(dc);
    size_t hoseLines = 0;
    for (const std::string& l : dc.FullLines()) hoseLines += l.find("pen=solid,2,FF0000") != std::string::npos;
    EXPECT_EQ(hoseLines, c.wirePasses);
}

INSTANTIATE_TEST_SUITE_P(States, WirePassCount,
                         ::testing::Values(PassCase{"Edit", 0, 0, 0, 0, 0, 3}, PassCase{"EditWithPilotLight", 0, 0, 0, 0, 1, 3},
                                           PassCase{"Running", 1, 0, 0, 0, 0, 17},
                                           PassCase{"RunningWithPilotLight", 1, 0, 0, 0, 1, 20},
                                           // the first paint of the run is the run's start,
                                           // a tick of its own, whatever the flags say, and a
                                           // Step pending is a tick after it; later, a paused
                                           // view's paint runs the last tick again
                                           PassCase{"Paused", 1, 1, 0, 0, 0, 17},
                                           PassCase{"PausedAfterATick", 1, 1, 0, 0, 0, 17, true},
                                           PassCase{"StepPending", 1, 0, 1, 1, 0, 34},
                                           PassCase{"StepPendingAfterATick", 1, 0, 1, 1, 0, 17, true},
                                           PassCase{"StepWaiting", 1, 0, 1, 0, 0, 17},
                                           PassCase{"StepWaitingWithPilotLight", 1, 0, 1, 0, 1, 20}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SimulationTest, FamiliesHookIntoStartAndStop) {
    const int a = s.Add(9000, 10, 10);
    const int removed = s.Add(9000, 20, 20);
    s.view.RemoveSlot(removed);
    std::vector<std::string> calls;
    SimulationHooks& hooks = GetSimulationHooks();
    const SimulationHooks saved = hooks;
    hooks.resetSlot.push_back([&](CZentorvikView& v, int i) {
        calls.push_back("reset " + std::to_string(i) + " net " + std::to_string(v.m_nNet3[i]));
        v.m_nNet3[i] = 0;  // a family's own start value for a state kept in a net member
    });
    hooks.afterReset.push_back([&](CZentorvikView&) { calls.push_back("after reset"); });
    hooks.startSlot.push_back([&](CZentorvikView& v, int i) {
        calls.push_back("start " + std::to_string(i) + (v.m_bSimulating ? " simulating" : ""));
    });
    hooks.onStop.push_back([&](CZentorvikView&) { calls.push_back("stop"); });
    s.view.OnModeSimulate();
    s.view.OnModeStop();
    hooks = saved;
    const std::vector<std::string> expected{"reset 0 net -2", "after reset", "start 0 simulating", "stop"};
    EXPECT_EQ(calls, expected);
    EXPECT_EQ(s.view.m_nNet3[a], 0);
}

// A closed view's waiting click reaches no view made after it in its place, in every round of the
// program's state put back as before every test: the closing listener that drops the clicks goes
// back together with what says it was added.
TEST(WaitingClicks, AClosedViewsClickReachesNoViewInItsPlace) {
    static int served = 0;
    served = 0;
    const ClickFn count = [](CZentorvikView&, int, double, double) { ++served; };
    std::optional<TestSheet> sheet;
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        program_state::RestoreStartValues();
        sheet.emplace();
        sheet->Add(9000, 10, 10);
        WaitClick(sheet->view, count, 0, 10, 10);
        const CZentorvikView* closed = &sheet->view;
        sheet.reset();
        sheet.emplace();
        ASSERT_EQ(&sheet->view, closed);
        sheet->Add(9000, 10, 10);
        sheet->view.m_bSimulating = 1;
        ServeWaitingClicks(sheet->view);
        EXPECT_EQ(served, 0);
        // The new view's own click is served.
        WaitClick(sheet->view, count, 0, 10, 10);
        ServeWaitingClicks(sheet->view);
        EXPECT_EQ(served, 1);
        served = 0;
        sheet->view.m_bSimulating = 0;
        sheet.reset();
    }
}

}  // namespace

}  // namespace
}  // namespace zvt_engine_simulation_test
