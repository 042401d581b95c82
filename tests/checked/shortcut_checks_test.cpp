// The shortcut checks themselves, in the test program linked to the core built with them on
// (zv_checked_tests only): where a shortcut would not stand for the full work, the program
// stops, naming it. Each case makes by hand the state a shortcut
// takes on trust (a run whose members hold different letters although the last pass left it
// settled), which no circuit reaches.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "../engine/sim_fixture.h"
#include "engine/conduction.h"
#include "engine/pass_plan.h"

namespace {

// Two runs: the wire `a`, and the wires `b1` and `b2` joined end to end; a closed path of the
// element `k` joins them (Join). `a` and `b1` hold '1', `b2` holds nothing: run b is not settled.
struct TwoRuns : EngineTest {
    TwoRuns() {
        a = s.Wire(0, 0, 10, 0);
        b1 = s.Wire(100, 0, 110, 0);
        b2 = s.Wire(110, 0, 120, 0);
        k = s.Add(9000, 50, 50);
        s.view.OnModeSimulate();
        g_nPass = 0;
        s.SetLetterOf(a, '1');
        s.SetLetterOf(b1, '1');
        s.SetLetterOf(b2, '0');
    }
    void Join() {
        conduction::Record(s.view, k, 1, 0, [this](int) {
            return conduction::Path{s.view.m_nNet1[a], s.view.m_nNet1[b1], 0, 0, false, true};
        });
    }
    WireJoinTable& Joins() { return *s.view.m_pWireJoins; }
    TestSheet s;
    int a = -1, b1 = -1, b2 = -1, k = -1;
};

using ShortcutChecksDeathTest = TwoRuns;

// A run that settles without a change, every run across its paths holding its letter at its
// first member: nothing to carry, as long as those runs are settled.
TEST_F(ShortcutChecksDeathTest, NothingToCarryIsCheckedAgainstTheCarry) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    Join();
    EXPECT_DEATH(conduction::SettleRunAt(s.view, Joins(), Joins().NodeOf(a)), "nothing to carry");
}

// A wire pass that finds the letters the last one left, which changed none, is left out (here
// the runs are joined by no path).
TEST_F(ShortcutChecksDeathTest, AWirePassLeftOutIsCheckedAgainstTheWholePass) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    WireJoinTable& t = Joins();
    t.lettersAfter.clear();
    for (const int i : t.letterSlots)
        t.lettersAfter.push_back(static_cast<std::uint16_t>(static_cast<unsigned char>(s.view.m_szPotential[i][0]) |
                                                            static_cast<unsigned char>(s.view.m_szPotential[i][1]) << 8));
    t.lastQuiet = true;
    t.linkedRuns.clear();
    s.view.m_bDrawPlaced = 1;
    EXPECT_DEATH(s.view.RunWirePass(s.dc), "left out would have changed");
}

}  // namespace
