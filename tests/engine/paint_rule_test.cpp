// One rule for what a paint runs, whoever paints: only a tick or a Step asked for moves a running
// view, with a window or without one. The family tests' view (FamilyHarness, which has no window)
// painted in each of the ways those tests paint a running view, and run tick by tick in each of
// the ways they run a tick, a Step among them.
//
// Circuit test: run once more against the core with the shortcut checks on.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "../families/common/fixture_files.h"
#include "../families/contacts/ladder_drawing.h"
#include "../families/grafcet/drawings.h"
#include "engine/simulation.h"
#include "engine/tick_asking.h"
#include "pause_step_rig.h"

namespace zvt_engine_paint_rule_test {
namespace {

namespace {

using Builder = std::function<void(FamilyHarness&)>;
using laddertest::ClickOn;
using Strings = std::vector<std::string>;

// How many times what a run held changed from one tick or Step to the next.
int Changes(const Strings& run) {
    int changes = 0;
    for (size_t t = 1; t < run.size(); ++t) changes += run[t] != run[t - 1];
    return changes;
}

int StateOf(const CZentorvikView& v, const std::string& name) {
    for (int i = 0; i < v.m_nCount; ++i)
        if (v.IsLive(i) && v.m_strName[i] == name) return v.m_nState[i];
    ADD_FAILURE() << "no " << name;
    return -1;
}

Builder Fixture(const char* file) {
    return [file](FamilyHarness& h) {
        ASSERT_TRUE(h.view.ParseSchematicText(FixtureText(file))) << file;
        h.doc.m_dZoom = 3.0;
    };
}

// A way the family tests paint a running view between two ticks, none of which asks for a tick
// or Step: each must move nothing, and runs the last tick again in each of its `paints` paints.
struct Way {
    const char* name;
    std::function<void(FamilyHarness&)> paint;
    int paints = 1;
};
const std::vector<Way>& StillWays() {
    static const std::vector<Way> ways = {
        {"a paint on the context that draws nothing", [](FamilyHarness& h) { h.Paint(h.dc); }},
        {"a paint recorded",
         [](FamilyHarness& h) {
             RecordingDC rec;
             h.Paint(rec);
         }},
        {"the view's own paint, three times",
         [](FamilyHarness& h) {
             for (int k = 0; k < 3; ++k) h.view.OnDraw(h.dc);
         },
         3},
        {"an erase and a paint",
         [](FamilyHarness& h) {
             h.view.OnEraseBkgnd(h.dc);
             h.Paint(h.dc);
         }},
        {"a zoom in and out",
         [](FamilyHarness& h) {
             h.doc.m_dZoom = 2.0;
             h.Paint(h.dc);
             h.doc.m_dZoom = 3.0;
             h.Paint(h.dc);
         },
         2},
        {"paused, a timer tick and a paint, resumed",
         [](FamilyHarness& h) {
             h.view.OnModePause();
             h.view.OnTimer(1);
             h.Paint(h.dc);
             h.view.OnModeSimulate();
         }},
    };
    return ways;
}

// A way the family tests run a tick: each is one tick, with its tick's work. A Step is one: asked
// by the Step command and run by the paint after it, whatever the view was doing (the view then
// waits for the next Step, and the ways between two Steps run that Step again).
const std::vector<Way>& TickWays() {
    static const std::vector<Way> ways = {
        {"the harness's tick", [](FamilyHarness& h) { h.Tick(); }},
        {"a Step and its paint",
         [](FamilyHarness& h) {
             h.view.OnModeStep();
             h.Paint(h.dc);
         }},
        {"the harness's tick, recorded",
         [](FamilyHarness& h) {
             RecordingDC rec;
             h.Tick(rec);
         }},
        {"a timer tick, a recorded paint and a repaint",
         [](FamilyHarness& h) {
             RecordingDC rec;
             h.view.OnTimer(1);
             h.Paint(rec);
             h.Paint(h.dc);
         }},
    };
    return ways;
}

// The lone button: a quick click before tick 2, then `between` before each tick and `tick` for
// each tick. -S1's state after each tick, and the lamp's.
std::string LoneButtonRun(const Way& between, const Way& tick) {
    FamilyHarness h;
    laddertest::DrawLoneButton(h);
    h.Simulate();
    std::string trace;
    for (int t = 1; t <= 4; ++t) {
        if (t == 2) ClickOn(h.view, "-S1");
        between.paint(h);
        tick.paint(h);
        trace += std::to_string(StateOf(h.view, "-S1")) + std::to_string(StateOf(h.view, "-H1")) + " ";
    }
    return trace;
}

// The same in a window, painted as the screen is, with a repaint before each tick.
std::string LoneButtonInAWindow() {
    pausestep::Sheet s;
    laddertest::DrawLoneButton(s.h);
    s.Simulate();
    std::string trace;
    for (int t = 1; t <= 4; ++t) {
        if (t == 2) ClickOn(s.h.view, "-S1");
        s.Repaint(false);
        s.Tick();
        trace += std::to_string(StateOf(s.h.view, "-S1")) + std::to_string(StateOf(s.h.view, "-H1")) + " ";
    }
    return trace;
}

// A quick click on a push button drawn once acts in the next tick and is let go after it, however
// the family tests paint the view between the ticks and whichever way they run a tick: as in a
// window.
TEST(PaintRule, ALoneButtonsQuickClickIsLetGoAfterItsTickHoweverTheHarnessPaints) {
    const std::string window = LoneButtonInAWindow();
    EXPECT_EQ(window, "00 11 00 00 ");
    const Way nothing{"nothing", [](FamilyHarness&) {}};
    for (const Way& tick : TickWays()) {
        SCOPED_TRACE(tick.name);
        EXPECT_EQ(LoneButtonRun(nothing, tick), window);
        for (const Way& between : StillWays()) EXPECT_EQ(LoneButtonRun(between, tick), window) << between.name;
    }
}

// A sheet that moves on its own once `setUp` is clicked before the first tick; `eachTick` is
// clicked right after every tick.
struct MovingSheet {
    const char* name;
    Builder build;
    Strings setUp;
    Strings eachTick = {};
};

const MovingSheet kMovingSheets[] = {
    {"timer relays, a flasher, a pulse generator", Fixture("timers_relays.cad"), {"-S1", "-S2", "-S3", "-S4", "-S5"}},
    {"a pulse counter", Fixture("timers_clock_counter.cad"), {"-SA"}, {"-SC"}},
    {"a double-acting cylinder", Fixture("pneumatic_double_acting.cad"), {"-S1"}},
    {"a self-running chart", [](FamilyHarness& h) { grafcettest::BuildStackedLoop(h); }, {}},
    {"a motor on a drive", Fixture("ac_drives_two_wire.cad"), {"-S1"}},
};

// Simulate, the clicks of `setUp`, then ticks run in way `tick`, with `between` (if any) before
// each but the first: what the view holds after every tick. Each `between` must leave every member
// where it found it.
Strings RunSheet(const MovingSheet& sheet, const Way& tick, const Way* between, int ticks) {
    Strings after;
    FamilyHarness h;
    sheet.build(h);
    h.Simulate();
    for (const std::string& name : sheet.setUp) ClickOn(h.view, name);
    for (int t = 0; t < ticks; ++t) {
        if (t > 0) {
            for (const std::string& name : sheet.eachTick) ClickOn(h.view, name);
            if (between) {
                const std::string held = slotorder::SlotMembers(h.view);
                between->paint(h);
                EXPECT_EQ(pausestep::RunDifference(slotorder::SlotMembers(h.view), held, h.view), "")
                    << between->name << " moved the run before tick " << t + 1;
            }
        }
        tick.paint(h);
        after.push_back(slotorder::SlotMembers(h.view));
    }
    EXPECT_TRUE(h.Messages().empty());
    return after;
}

// No way the family tests paint a running view moves anything unless it asks for a tick: each
// leaves every member where it was, and the run is tick by tick the one of its ticks alone; each
// way of running a tick is one tick, a Step as the timer's (every way of each list is run).
TEST(PaintRule, NoPaintOfTheHarnessOutsideATickOrStepMovesAnything) {
    constexpr int kTicks = 6;
    for (const MovingSheet& sheet : kMovingSheets) {
        SCOPED_TRACE(sheet.name);
        const Strings plain = RunSheet(sheet, TickWays()[0], nullptr, kTicks);
        EXPECT_GE(Changes(plain), 2) << "the sheet hardly moves";
        for (const Way& tick : TickWays()) {
            SCOPED_TRACE(tick.name);
            std::vector<const Way*> betweens = {nullptr};
            for (const Way& way : StillWays()) betweens.push_back(&way);
            for (const Way* between : betweens) {
                SCOPED_TRACE(between ? between->name : "nothing between");
                const Strings got = RunSheet(sheet, tick, between, kTicks);
                ASSERT_EQ(got.size(), plain.size());
                for (size_t t = 0; t < plain.size(); ++t)
                    EXPECT_EQ(slotorder::MemberDifference(got[t], plain[t]), "") << "tick " << t + 1;
            }
        }
    }
}

// What is asked of the next paint and the mode flags, as one text.
std::string AskedAndModes(const CZentorvikView& v) {
    return std::to_string(v.m_bRunStartDue) + std::to_string(v.m_bTickDue) + std::to_string(v.m_bStepPending) + " " +
           std::to_string(v.m_bSimulating) + std::to_string(v.m_bPaused) + std::to_string(v.m_bStepMode);
}

// A paint that stands still, of each kind, puts back what is asked of the next paint as it puts
// back the mode flags, whatever its sweeps did to them: a hook sets every one of them to a value
// none of them holds as each sweep of such a paint begins.
TEST(PaintRule, APaintThatStandsStillPutsBackWhatIsAskedAndTheModes) {
    struct Case {
        const char* name;
        std::function<void(FamilyHarness&)> before;  // after Simulate, before the paint
        PaintRun kind;
    };
    const Case cases[] = {
        {"no tick yet", [](FamilyHarness&) {}, PaintRun::Still},
        {"after a tick", [](FamilyHarness& h) { h.Tick(); }, PaintRun::TickAgain},
        {"after a Step",
         [](FamilyHarness& h) {
             h.view.OnModeStep();
             h.Paint(h.dc);
         },
         PaintRun::StepAgain},
        {"paused after a tick",
         [](FamilyHarness& h) {
             h.Tick();
             h.view.OnModePause();
         },
         PaintRun::TickAgain},
    };
    struct HooksBack {
        const SimulationHooks saved = GetSimulationHooks();
        ~HooksBack() { GetSimulationHooks() = saved; }
    } hooksBack;
    std::vector<PaintRun> kinds;
    GetSimulationHooks().beforeSweep.rest.push_back([&kinds](CZentorvikView& v) {
        if (!PaintStandsStill(v)) return;
        kinds.push_back(PaintRunOf(v));
        for (int* flag : {&v.m_bRunStartDue, &v.m_bTickDue, &v.m_bStepPending, &v.m_bPaused, &v.m_bStepMode})
            *flag = 7;
    });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FamilyHarness h;
        laddertest::DrawLoneButton(h);
        h.Simulate();
        c.before(h);
        kinds.clear();
        const std::string found = AskedAndModes(h.view);
        h.Paint(h.dc);
        ASSERT_FALSE(kinds.empty());
        EXPECT_EQ(kinds.front(), c.kind);
        EXPECT_EQ(AskedAndModes(h.view), found);
    }
}

// The timer asks for a tick of a running view alone: one that simulates, is not paused, does not
// wait for the next Step and has no Step asked for (where one is, the paint the timer asks for
// runs the Step). Every setting of the flags, the timer's ask (m_bTickDue after OnTimer) against
// the rule written out by hand, and the paint the timer asks for moves the run on where a tick or
// a Step is asked. A Step asked without step mode is no command's doing today; the rule holds
// there too.
TEST(PaintRule, TheTimerAsksATickOfARunningViewWithNoStepAsked) {
    FamilyHarness h;
    laddertest::DrawLoneButton(h);
    CZentorvikView& v = h.view;
    for (int flags = 0; flags < 16; ++flags) {
        const int simulating = flags & 1, paused = (flags >> 1) & 1, stepMode = (flags >> 2) & 1, pending = (flags >> 3) & 1;
        SCOPED_TRACE("simulating " + std::to_string(simulating) + ", paused " + std::to_string(paused) + ", step mode " +
                     std::to_string(stepMode) + ", Step asked " + std::to_string(pending));
        if (simulating == 1 && v.m_bSimulating != 1) {
            h.Simulate();
        } else if (simulating == 0 && v.m_bSimulating == 1) {
            v.OnModeStop();
        }
        v.m_bPaused = paused;
        v.m_bStepMode = stepMode;
        v.m_bStepPending = pending;
        v.m_bTickDue = 0;
        v.m_bRunStartDue = 0;
        const bool tick = simulating == 1 && paused == 0 && stepMode == 0 && pending == 0;
        EXPECT_EQ(TimerAsksTick(v), tick);
        EXPECT_EQ(NextTickMovesOn(v), simulating == 1 && (pending == 1 || (paused == 0 && stepMode == 0)));
        v.OnTimer(1);
        EXPECT_EQ(v.m_bTickDue, tick ? 1 : 0) << "the timer's ask";
        EXPECT_EQ(v.m_bStepPending, pending);
        v.m_bStepPending = 0;
        v.m_bTickDue = 0;
    }
    if (v.m_bSimulating == 1) v.OnModeStop();
}

// A text a tick writes, in a slot of any type: a hook notes what the lamp's m_strText9 holds as
// each sweep of a tick begins and adds the pass to it. Every paint of the running view between
// ticks and a paused view's paint run the last tick again from the texts it began with: each
// sweep finds what it found in the tick, and the paint leaves the text as the tick left it; the
// next tick goes on from there.
TEST(PaintRule, APaintThatRunsTheTickAgainStartsFromTheTicksTexts) {
    FamilyHarness h;
    laddertest::DrawLoneButton(h);
    const int lamp = h.view.FindByName("-H1");
    ASSERT_GE(lamp, 0);
    Strings seen;
    const SimulationHooks saved = GetSimulationHooks();
    GetSimulationHooks().beforeSweep.rest.push_back([&seen, lamp](CZentorvikView& v) {
        if (!RunsATick(v)) return;
        seen.push_back(v.m_strText9[lamp]);
        v.m_strText9[lamp] += static_cast<char>('0' + g_nPass);
    });
    h.Simulate();
    h.Tick();
    seen.clear();
    h.Tick();
    const Strings tick = seen;
    const std::string left = h.view.m_strText9[lamp];
    ASSERT_EQ(tick.size(), 8u);
    EXPECT_EQ(tick.front() + "01234567", left);
    for (const Way& way : StillWays()) {
        seen.clear();
        way.paint(h);
        Strings again;
        for (int k = 0; k < way.paints; ++k) again.insert(again.end(), tick.begin(), tick.end());
        EXPECT_EQ(seen, again) << way.name;
        EXPECT_EQ(h.view.m_strText9[lamp], left) << way.name;
    }
    seen.clear();
    h.Tick();
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.front(), left);
    GetSimulationHooks() = saved;
}

}  // namespace

}  // namespace
}  // namespace zvt_engine_paint_rule_test
