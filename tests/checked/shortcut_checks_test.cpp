// The shortcut checks themselves, in the test program linked to the core built with them on
// (zv_checked_tests only; this folder is compiled with them on too): where a shortcut would not
// stand for the full work, the program stops, naming it. A full work that stops the run (a clash
// the shortcut would not have met) is such a difference too. Each case makes by hand the state a
// shortcut takes on trust (a run whose members hold different letters although the last pass left
// it settled), which no circuit reaches.
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "../engine/sim_fixture.h"
#include "engine/conduction.h"
#include "engine/pass_plan.h"
#include "engine/simulation.h"

namespace paint_detail {
// The check of the second wire pass of a sweep left out (engine/paint.cpp).
void CheckPassLeftOut(CZentorvikView& v, CDC& dc);
}  // namespace paint_detail

namespace {

// Two runs: the wire `a`, and the wires `b1` and `b2` joined end to end; the element `k` closes
// a path between them when asked (Join). `a` and `b1` hold '1'; `b2` holds the letter given:
// '0' (nothing: run b is not settled), '1' (settled) or 'N' (run b holds a short circuit).
struct TwoRuns {
    TwoRuns(TestSheet& sheet, char b2Letter) : s(sheet) {
        a = s.Wire(0, 0, 10, 0);
        b1 = s.Wire(100, 0, 110, 0);
        b2 = s.Wire(110, 0, 120, 0);
        k = s.Add(9000, 50, 50);
        s.view.OnModeSimulate();
        g_nPass = 0;
        s.SetLetterOf(a, '1');
        s.SetLetterOf(b1, '1');
        s.SetLetterOf(b2, b2Letter);
    }
    // k's record: the path from a to b1, carrying the star point when `star`, named by `shape`.
    void Join(std::uint64_t shape = 0, bool star = false) {
        conduction::Record(s.view, k, 1, shape, [this, star](int) {
            return conduction::Path{s.view.m_nNet1[a], s.view.m_nNet1[b1], 0, 0, star, true};
        });
    }
    int RunOf(int slot) const { return s.view.m_pPassPlan->joins.NodeOf(slot); }
    TestSheet& s;
    int a = -1, b1 = -1, b2 = -1, k = -1;
};

PassPlan& Joins(TestSheet& s) { return *s.view.m_pPassPlan; }

// The table as a pass that changed no letter leaves it: the letters it left are the letters now,
// it left the pen width `penWidth` (where the joins set one), and no path was linked since.
void LeftQuiet(TestSheet& s, int penWidth = 0) {
    PassPlan& t = Joins(s);
    std::vector<std::uint16_t> letters;
    for (const int i : t.joins.letterSlots)
        letters.push_back(static_cast<std::uint16_t>(static_cast<unsigned char>(s.view.m_szPotential[i][0]) |
                                                     static_cast<unsigned char>(s.view.m_szPotential[i][1]) << 8));
    t.cache.LettersAtStart() = letters;
    t.cache.LettersLeft() = letters;
    t.cache.PassEnded(true, penWidth, penWidth != 0);
    t.cache.LinksTaken();
}

// The table as a pass on a context that draws something leaves it: nothing for the next pass to
// trust.
void LeftNothingToTrust(TestSheet& s) { Joins(s).cache.PassBegins(false); }

void WirePass(TestSheet& s) {
    s.view.m_bDrawPlaced = 1;
    s.view.RunWirePass(s.dc);
}

struct Case {
    const char* name;
    void (*run)(TestSheet&);  // makes the state and meets the check
    const char* message;      // what the program says as it stops
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

const Case kCases[] = {
    // A visit that names the shape recorded last finds its record standing, without asking for
    // its paths (here another path under the same shape).
    {"AStandingRecordIsCheckedAgainstThePaths",
     [](TestSheet& s) {
         TwoRuns r(s, '1');
         paint_detail::g_serial = 1;  // within a paint
         CurrentPassPlan(s.view, false);
         r.Join(5);
         r.Join(5, true);
     },
     "a standing record of slot [0-9]+ does not hold the paths its shape names"},
    // A run that settles without a change, every run across its paths holding its letter at its
    // first member: nothing to carry, as long as those runs are settled.
    {"NothingToCarryIsCheckedAgainstTheCarry",
     [](TestSheet& s) {
         TwoRuns r(s, '0');
         r.Join();
         conduction::SettleRunAt(s.view, Joins(s), r.RunOf(r.a));
     },
     "a run found nothing to carry that the carry changes"},
    {"NothingToCarryWhereTheCarryMeetsAClash",
     [](TestSheet& s) {
         TwoRuns r(s, 'N');
         r.Join();
         conduction::SettleRunAt(s.view, Joins(s), r.RunOf(r.a));
     },
     "a run found nothing to carry where the carry stops the run"},
    // After a quiet pass only the due runs are settled (here only a, linked to a path since).
    {"APassOverTheDueRunsIsCheckedAgainstOneOverEveryRun",
     [](TestSheet& s) {
         TwoRuns r(s, '0');
         LeftQuiet(s);
         Joins(s).cache.Linked(r.RunOf(r.a));
         WirePass(s);
     },
     "a run left unsettled: slot [0-9]+"},
    {"APassOverTheDueRunsWhereEveryRunMeetsAClash",
     [](TestSheet& s) {
         TwoRuns r(s, 'N');
         LeftQuiet(s);
         Joins(s).cache.Linked(r.RunOf(r.a));
         WirePass(s);
     },
     "settling every run stops the run where the due runs did not"},
    // A pass over the due runs that counted no letter change keeps the letters it began with as
    // those it left. Here the letters change behind the count: two same-named inlets on a hose
    // clash, and the fault stop, which clears every letter, is taken back by a hook, so that the
    // run goes on.
    {"APassOverTheDueRunsChangesNoLetterItDoesNotCount",
     [](TestSheet& s) {
         s.Add(4002, 0, 50, 100, 50);
         const int left = s.Wire(20, 20, 20, 47);
         const int right = s.Wire(80, 20, 80, 47);
         const int inletA = s.Add(4003, 20, 47, 0, 0, "-X1");
         const int inletB = s.Add(4004, 80, 47, 0, 0, "-X1");
         s.view.OnModeSimulate();
         g_nPass = 0;
         for (const int i : {left, right, inletA, inletB}) s.SetLetterOf(i, '1');
         LeftQuiet(s);
         s.SetLetterOf(inletB, 'N');
         GetSimulationHooks().onFaultStop.push_back([](CZentorvikView& v) { v.m_bSimulating = 1; });
         WirePass(s);
     },
     "a pass changed letters it did not count"},
    // A pass that would find the letters the last one left, which changed none, is left out
    // (here the runs are joined by no path).
    {"AWirePassLeftOutIsCheckedAgainstTheWholePass",
     [](TestSheet& s) {
         TwoRuns r(s, '0');
         LeftQuiet(s);
         WirePass(s);
     },
     "a wire pass left out would have changed letters"},
    {"AWirePassLeftOutLeavesThePenWidthTheWholePassLeaves",
     [](TestSheet& s) {
         TwoRuns r(s, '1');
         LeftQuiet(s, 1000);
         WirePass(s);
     },
     "a wire pass left out would have left pen width [0-9]+, not 1000"},
    {"AWirePassLeftOutWhereTheWholePassMeetsAClash",
     [](TestSheet& s) {
         TwoRuns r(s, 'N');
         LeftQuiet(s);
         WirePass(s);
     },
     "a wire pass left out would have stopped the run"},
    // The second wire pass of a sweep is left out after a first that changed nothing; the check
    // runs it all the same (here on a table that does not leave it out itself).
    {"TheSecondWirePassLeftOutIsCheckedAgainstRunningIt",
     [](TestSheet& s) {
         TwoRuns r(s, '0');
         LeftNothingToTrust(s);
         paint_detail::CheckPassLeftOut(s.view, s.dc);
     },
     "the second wire pass left out would have changed slot [0-9]+"},
    {"TheSecondWirePassLeftOutWhereRunningItMeetsAClash",
     [](TestSheet& s) {
         TwoRuns r(s, 'N');
         LeftNothingToTrust(s);
         paint_detail::CheckPassLeftOut(s.view, s.dc);
     },
     "the second wire pass left out would have stopped the run"},
    // A paused view's paint runs the last tick again from the copy the tick kept of its start.
    // Where a run writes a member that copy leaves out (here the eighth auxiliary state, by a
    // hook before every sweep), the paint ends elsewhere than the tick; the check compares every
    // member of every slot and names it.
    {"APausedPaintThatEndsElsewhereThanTheTickItRunsAgain",
     [](TestSheet& s) {
         const int coil = s.Add(9000, 10, 10);
         GetSimulationHooks().beforeSweep.rest.push_back([coil](CZentorvikView& v) { ++v.m_nAux8[coil]; });
         s.view.OnModeSimulate();
         s.view.OnDraw(s.dc);  // the run's start
         s.view.OnTimer(1);
         s.view.OnDraw(s.dc);  // a tick, which keeps its start
         s.view.OnModePause();
         s.view.OnDraw(s.dc);  // runs that tick again
     },
     "the last tick run again ended elsewhere than the tick: aux8 of slot 0"},
};

class ShortcutChecksDeathTest : public EngineTest, public ::testing::WithParamInterface<Case> {
protected:
    TestSheet s;
};

TEST_P(ShortcutChecksDeathTest, StopsTheProgramNamingTheShortcut) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(GetParam().run(s), GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(Checks, ShortcutChecksDeathTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

using ShortcutChecksTest = EngineTest;

// A clash met by a pass over the due runs stops the run as in the build without the checks: the
// letters the stop clears are no change the pass failed to count.
TEST_F(ShortcutChecksTest, AClashInAPassOverTheDueRunsStopsTheRunAsUsual) {
    TestSheet s;
    TwoRuns r(s, '1');
    LeftQuiet(s);
    s.SetLetterOf(r.b2, 'N');
    WirePass(s);
    EXPECT_EQ(s.view.m_bSimulating, 0);
    EXPECT_EQ(Messages(), std::vector<std::string>{kShortCircuitText});
    for (const int i : {r.a, r.b1, r.b2}) EXPECT_EQ(s.Letter(i), '0');
}

}  // namespace
