// GRAFCET sequences built in code: the token tick by tick through a loop, an OR choice, an
// AND divergence and convergence and a jump through output and input links; the joins of
// GRAFCET lines; drawing; hostile sheets.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "../coils/circuit.h"
#include "../common/preview_check.h"
#include "platform/recording_dc.h"
#include "rig.h"

namespace zvt_families_grafcet_grafcet_test {
namespace {

namespace {

using namespace grafcettest;

std::string States(const FamilyHarness& h, std::initializer_list<int> slots) {
    std::string s;
    for (int i : slots) s += std::to_string(h.view.m_nState[i]);
    return s;
}
std::string Letters(const FamilyHarness& h, const std::vector<int>& slots) {
    std::string s;
    for (int i : slots) s += h.Letter(i);
    return s;
}

// ---- token flow --------------------------------------------------------------------------------

TEST(GrafcetFlow, ThreeStepLoopTickByTick) {
    FamilyHarness h;
    const Loop l = BuildLoop(h);
    h.Simulate();
    EXPECT_EQ(States(h, {l.init, l.s1, l.s2}), "100");

    // Tick 1: the initial step writes its token at the last pass; -S1 is open, so the first
    // transition only waits.
    h.Tick();
    EXPECT_EQ(States(h, {l.init, l.s1, l.s2}), "100");
    EXPECT_EQ(Letters(h, {l.l0, l.l1, l.l2}), "N00");
    EXPECT_EQ(h.view.m_nState[l.l0], l.init);
    EXPECT_EQ(h.view.m_nState[l.t1], 1);

    struct Tick {
        int closed;  // the switch closed during the tick
        const char* states;
        const char* letters;  // l0 .. l4
    };
    const int sw[] = {l.sw1, l.sw2, l.sw3};
    for (const Tick t : {Tick{0, "010", "00N00"}, Tick{1, "001", "0000N"}, Tick{2, "100", "N0000"}}) {
        SCOPED_TRACE(t.closed);
        for (int k = 0; k < 3; ++k) h.view.m_nState[sw[k]] = k == t.closed ? 1 : 0;
        h.Tick();
        EXPECT_EQ(States(h, {l.init, l.s1, l.s2}), t.states);
        EXPECT_EQ(Letters(h, {l.l0, l.l1, l.l2, l.l3, l.l4}), t.letters);
        EXPECT_EQ(Letters(h, l.back), "00000");
    }
    // With every switch open nothing moves.
    for (int s : sw) h.view.m_nState[s] = 0;
    h.Tick();
    h.Tick();
    EXPECT_EQ(States(h, {l.init, l.s1, l.s2}), "100");
    EXPECT_TRUE(h.Messages().empty());
}

// A transition under a link line is enabled from pass 4 on; one whose receptivity is false
// takes nothing.
TEST(GrafcetFlow, TransitionWaitsWithoutTakingTheToken) {
    FamilyHarness h;
    const Loop l = BuildLoop(h);
    h.Simulate();
    for (int k = 0; k < 3; ++k) h.Tick();
    EXPECT_EQ(States(h, {l.init, l.s1, l.s2, l.t1}), "1001");
    EXPECT_EQ(h.Letter(l.l0), 'N');
}

// A token whose step has been left by some other way stands for nothing: the transition under
// it passes nothing, whatever its receptivity, and the line loses the token.
TEST(GrafcetFlow, TokenOfALeftStepPassesNothing) {
    FamilyHarness h;
    const Loop l = BuildLoop(h);
    h.Simulate();
    h.Tick();
    ASSERT_EQ(h.Letter(l.l0), 'N');
    h.view.m_nState[l.init] = 0;
    h.view.m_nState[l.sw1] = 1;
    h.Tick();
    EXPECT_EQ(States(h, {l.init, l.s1, l.s2, l.t1}), "0000");
    EXPECT_EQ(Letters(h, {l.l0, l.l1, l.l2}), "000");
}

TEST(GrafcetFlow, OrChoiceTakesOneBranch) {
    struct Case {
        int a, b;
        const char* states;  // init, a, b
    };
    for (const Case c : {Case{0, 0, "100"}, Case{0, 1, "001"}, Case{1, 0, "010"}, Case{1, 1, "010"}}) {
        SCOPED_TRACE(testing::Message() << c.a << c.b);
        FamilyHarness h;
        const Choice ch = BuildChoice(h);
        h.Simulate();
        h.Tick();
        EXPECT_EQ(h.Letter(ch.line), 'N');
        h.view.m_nState[ch.swa] = c.a;
        h.view.m_nState[ch.swb] = c.b;
        h.Tick();
        EXPECT_EQ(States(h, {ch.init, ch.a, ch.b}), c.states);
        EXPECT_EQ(h.Letter(ch.line), c.a || c.b ? '0' : 'N');
    }
}

TEST(GrafcetFlow, AndDivergenceAndConvergence) {
    FamilyHarness h;
    const Parallel p = BuildParallel(h);
    h.Simulate();
    h.Tick();
    h.view.m_nState[p.sw0] = 1;
    h.Tick();
    EXPECT_EQ(States(h, {p.init, p.a, p.b, p.c, p.d, p.e}), "011000");
    h.view.m_nState[p.sw0] = 0;
    h.view.m_nState[p.swa] = 1;
    h.Tick();
    // One branch done: step 3 waits on the bar for step 4.
    EXPECT_EQ(States(h, {p.init, p.a, p.b, p.c, p.d, p.e}), "001100");
    EXPECT_EQ(h.Letter(p.bottom), '0');
    h.Tick();
    EXPECT_EQ(States(h, {p.init, p.a, p.b, p.c, p.d, p.e}), "001100");
    h.view.m_nState[p.swb] = 1;
    h.Tick();
    // Step 4 joins step 3 on the bar; the convergence waits until it has been shown active.
    EXPECT_EQ(States(h, {p.init, p.a, p.b, p.c, p.d, p.e}), "000110");
    EXPECT_EQ(h.Letter(p.bottom), 'N');
    h.Tick();
    EXPECT_EQ(States(h, {p.init, p.a, p.b, p.c, p.d, p.e}), "000001");
    EXPECT_EQ(h.view.m_nPrevState[p.c], 0);
    EXPECT_EQ(h.view.m_nPrevState[p.d], 0);
    EXPECT_EQ(h.Letter(p.bottom), '0');
    EXPECT_TRUE(h.Messages().empty());
}

// An AND bar's state names no step: a convergence that fires leaves alone a step in slot 0
// that belongs to another sequence.
TEST(GrafcetFlow, ConvergenceLeavesOtherSequencesAlone) {
    FamilyHarness h;
    Seq q{h};
    const int other = q.Step(200, 10, "0", true);
    const int c = q.Step(50, 58, "3");
    const int d = q.Step(70, 58, "4");
    q.Bar(40, 70, 80);
    q.Transition(60, 70, "=1");
    q.Link(60, 76, 60, 82);
    const int e = q.Step(60, 82, "5");
    ASSERT_EQ(other, 0);
    h.Simulate();
    h.view.m_nState[c] = 1;
    h.view.m_nState[d] = 1;
    h.Tick();
    EXPECT_EQ(States(h, {other, c, d, e}), "1001");
}

// A convergence through link lines: the lines under steps 1 and 2 reach the bar, and the line
// from the bar to the transition gives up its token when the transition fires.
TEST(GrafcetFlow, ConvergenceThroughLinkLinesClearsTheLineToTheTransition) {
    FamilyHarness h;
    Seq q{h};
    const int a = q.Step(50, 10, "1");
    const int b = q.Step(70, 10, "2");
    const int la = q.Link(50, 22, 50, 28);
    const int lb = q.Link(70, 22, 70, 28);
    const int bar = q.Bar(40, 28, 80);
    const int down = q.Link(60, 28, 60, 34);
    const int t = q.Transition(60, 34, "-S1");
    const int e = q.Step(60, 40, "3");
    const int sw = q.Switch("-S1");
    h.Simulate();
    h.view.m_nState[a] = 1;
    h.Tick();
    EXPECT_EQ(Letters(h, {la, lb, down}), "N00");
    h.view.m_nState[b] = 1;
    h.Tick();
    EXPECT_EQ(Letters(h, {la, lb, down}), "NNN");
    EXPECT_EQ(h.view.m_nState[t], 1);
    h.view.m_nState[sw] = 1;
    h.Tick();
    EXPECT_EQ(States(h, {a, b, e}), "001");
    EXPECT_EQ(Letters(h, {la, lb, down, bar}), "0000");
    EXPECT_EQ(h.view.m_nState[down], 0);
}

// A receptivity reads the marking the last tick left: "_0" holds once initial step 0 has
// handed its activity to the output link under it, so the convergence clears a tick later.
TEST(GrafcetFlow, ReceptivityReadsTheMarkingTheLastTickLeft) {
    FamilyHarness h;
    Seq q{h};
    const int init = q.Step(200, 10, "0", true);
    const int out = q.Jump(kOutputLink, 200, 22, "Z");
    const int a = q.Step(50, 10, "1");
    const int b = q.Step(70, 10, "2");
    q.Link(50, 22, 50, 28);
    q.Link(70, 22, 70, 28);
    q.Bar(40, 28, 80);
    const int down = q.Link(60, 28, 60, 34);
    q.Transition(60, 34, "_0");
    const int e = q.Step(60, 40, "3");
    const int below = q.Link(60, 52, 60, 58);
    h.Simulate();
    h.view.m_nState[a] = 1;
    h.view.m_nState[b] = 1;
    h.Tick();
    EXPECT_EQ(States(h, {init, out, a, b, e}), "01110");
    EXPECT_EQ(h.Letter(down), 'N');
    h.Tick();
    EXPECT_EQ(States(h, {init, out, a, b, e}), "01001");
    EXPECT_EQ(h.Letter(down), '0');
    EXPECT_EQ(h.Letter(below), 'N');
    EXPECT_EQ(h.view.m_nState[below], e);
    EXPECT_TRUE(h.Messages().empty());
}

TEST(GrafcetFlow, OutputLinkContinuesAtItsInputLink) {
    FamilyHarness h;
    const Jump j = BuildJump(h);
    h.Simulate();
    h.Tick();
    EXPECT_EQ(States(h, {j.init, j.out, j.s2}), "100");
    h.view.m_nState[j.sw1] = 1;
    h.Tick();
    // The output link took the token from its line when its input link passed it on.
    EXPECT_EQ(States(h, {j.init, j.out, j.in, j.s2}), "0001");
    EXPECT_EQ(h.Letter(j.above), '0');
    h.view.m_nState[j.s2] = 0;  // step 2 left by some other way
    h.Tick();
    EXPECT_EQ(States(h, {j.out, j.s2}), "00");
}

// An input link with a link line under it: the line takes the token with the input link as
// its origin, and the transition below is enabled. Names never match when empty.
TEST(GrafcetFlow, InputLinkFeedsALinkLineAndEmptyNamesNeverPair) {
    for (const char* name : {"7", ""}) {
        SCOPED_TRACE(name);
        FamilyHarness h;
        Seq q{h};
        const int out = q.Jump(kOutputLink, 30, 40, name);
        const int in = q.Jump(kInputLink, 100, 10, name);
        const int below = q.Link(100, 10, 100, 16);
        const int t = q.Transition(100, 16, "-S9");
        h.Simulate();
        h.view.m_nState[out] = 1;
        h.Tick();
        const bool paired = *name != 0;
        EXPECT_EQ(h.view.m_nState[out], paired ? 0 : 1);
        EXPECT_EQ(h.Letter(below), paired ? 'N' : '0');
        EXPECT_EQ(h.view.m_nState[below], paired ? in : 0);
        EXPECT_EQ(h.view.m_nState[t], paired ? 1 : 0);
    }
}

// A transition right under a step, on a sheet of GRAFCET elements alone.
TEST(GrafcetFlow, TransitionDirectlyUnderAStepFires) {
    FamilyHarness h;
    Seq q{h};
    const int init = q.Step(30, 10, "0", true);
    const int t = q.Transition(30, 22, "=1");
    const int next = q.Step(30, 28, "1");
    h.Simulate();
    h.Tick();
    EXPECT_EQ(States(h, {init, t, next}), "001");
}

// A transition named as a circuit component enables itself from a line through its top, and
// takes the token only when it fires.
TEST(GrafcetFlow, NamedTransitionTakesTheTokenOnlyWhenItFires) {
    for (const char* receptivity : {"-S2", "=1"}) {
        SCOPED_TRACE(receptivity);
        FamilyHarness h;
        Seq q{h};
        const int init = q.Step(60, 10, "0", true);
        const int line = q.Link(50, 22, 70, 22);
        const int t = q.Transition(60, 22, receptivity);
        h.view.m_strName[t] = "-K1";
        const int next = q.Step(60, 28, "1");
        const int named = q.Switch("-K1");
        q.Switch("-S2");
        h.Simulate();
        h.view.m_nState[named] = 1;
        h.Tick();
        const bool fires = std::string(receptivity) == "=1";
        EXPECT_EQ(States(h, {init, next}), fires ? "01" : "10");
        EXPECT_EQ(h.Letter(line), fires ? '0' : 'N');
    }
}

// A macro step fed straight by a transition starts the entry step of its expansion (the steps
// of its name), waits for the exit step, and hands on to the transition under it.
TEST(GrafcetFlow, MacroStepRunsItsExpansion) {
    FamilyHarness h;
    Seq q{h};
    q.Step(30, 10, "0", true);
    q.Link(30, 22, 30, 28);
    q.Transition(30, 28, "-S1");
    const int macro = q.Jump(kMacro, 30, 34, "M1");
    q.Transition(30, 52, "=1");
    const int after = q.Step(30, 58, "9");
    const int entry = q.Step(100, 10, "M1");
    q.Link(100, 22, 100, 28);
    q.Transition(100, 28, "-S2");
    q.Link(100, 34, 100, 40);
    const int exit = q.Step(100, 40, "M1");
    const int s1 = q.Switch("-S1"), s2 = q.Switch("-S2");
    h.Simulate();
    h.Tick();
    h.view.m_nState[s1] = 1;
    h.Tick();
    EXPECT_EQ(States(h, {macro, entry, exit, after}), "2100");
    h.view.OnEraseBkgnd(h.dc);  // an erase during the run changes nothing
    h.view.m_nState[s1] = 0;
    h.view.m_nState[s2] = 1;
    h.Tick();
    // The exit step is active for a tick; then the expansion has finished and the transition
    // under the macro step clears.
    EXPECT_EQ(States(h, {macro, entry, exit, after}), "2010");
    h.Tick();
    EXPECT_EQ(States(h, {macro, entry, exit, after}), "0001");
    EXPECT_EQ(h.view.m_nValue[macro], 0);
}

// ---- joins -------------------------------------------------------------------------------------

// A link line carrying the token passes it to no wire, and a phase wire touching it is no
// short circuit; GRAFCET lines never share a net with a wire.
TEST(GrafcetJoins, LinkLinesJoinOnlyGrafcetLines) {
    FamilyHarness h;
    Seq q{h};
    const int init = q.Step(30, 10, "0", true);
    const int link = q.Link(30, 22, 30, 40);
    const int wire = h.Wire(30, 40, 30, 60);       // touching the token's line
    const int dot = h.Place(4001, 30, 30);          // a connection dot on it
    const int branch = h.Wire(30, 30, 50, 30);      // a wire from that dot
    coiltest::Supply(h, '1', 90, 20);
    const int phase = h.Wire(90, 20, 90, 22);
    const int touching = q.Link(90, 22, 90, 40);    // a link line under the phase wire
    h.Simulate();
    EXPECT_NE(h.view.m_nNet1[link], h.view.m_nNet1[wire]);
    EXPECT_NE(h.view.m_nNet1[touching], h.view.m_nNet1[phase]);
    for (int k = 0; k < 3; ++k) h.Tick();
    EXPECT_EQ(h.view.m_nState[init], 1);
    EXPECT_EQ(h.Letter(link), 'N');
    EXPECT_EQ(h.Letter(wire), '0');
    EXPECT_EQ(h.Letter(dot), '0');
    EXPECT_EQ(h.Letter(branch), '0');
    EXPECT_EQ(h.Letter(phase), '1');
    EXPECT_EQ(h.Letter(touching), '0');
    EXPECT_TRUE(h.Messages().empty());
    EXPECT_EQ(h.view.m_bSimulating, 1);
}

// ---- drawing ----------------------------------------------------------------------------------

TEST(GrafcetDrawing, EveryCodeDrawsPlacedAndAsPreview) {
    for (int type : {kInitial, kStep, kTransition, kInputLink, kOutputLink, kMacro}) {
        SCOPED_TRACE(type);
        const DrawnSymbol seen = DrawPlacedAndPreview(type, "", "");
        EXPECT_GE(seen.placedLines, 2u);
        FamilyHarness h;
        RecordingDC preview;
        ASSERT_TRUE(h.DrawPreview(type, preview));
        EXPECT_GE(preview.Lines().size(), 2u);
    }
}

TEST(GrafcetDrawing, StepsAreBlueWhileActiveAndGreyOtherwise) {
    FamilyHarness h;
    Seq q{h};
    q.Step(30, 10, "0", true);
    q.Step(80, 10, "1");
    h.Simulate();
    RecordingDC dc;
    h.Paint(dc);
    int blue = 0, grey = 0;
    for (const std::string& l : dc.FullLines()) {
        if (l.find("line") == std::string::npos) continue;
        blue += l.find("pen=solid,1,FF0000") != std::string::npos;
        grey += l.find("pen=solid,1,808080") != std::string::npos;
    }
    EXPECT_GT(blue, 0);
    EXPECT_GT(grey, 0);
}

TEST(GrafcetDrawing, ReceptivityShowsNegationsAsOverbars) {
    FamilyHarness h;
    Seq q{h};
    q.Transition(30, 20, "_-S1 \xF7 -S2");
    RecordingDC dc;
    h.Paint(dc);
    std::string text;
    for (const std::string& l : dc.FullLines())
        if (l.find("Courier New") != std::string::npos) text += l + "\n";
    EXPECT_NE(text.find("\"-S1 * -S2\""), std::string::npos) << text;
    EXPECT_NE(text.find("\"___      \""), std::string::npos) << text;
}

// ---- hostile sheets ----------------------------------------------------------------------------

// Extreme coordinates and link states naming no slot, or slots past the table: nothing is
// written outside the table and the run goes on.
TEST(GrafcetHostile, ExtremeCoordinatesAndStatesStayInTheTable) {
    FamilyHarness h;
    Seq q{h};
    const int a = q.Step(INT_MAX - 5, INT_MAX - 5, "1");
    q.Step(INT_MIN, INT_MIN, "0", true);
    q.Link(INT_MIN, INT_MIN + 12, INT_MAX, INT_MIN + 12);
    q.Transition(INT_MAX, INT_MIN, "=1");
    const int macro = q.Jump(kMacro, INT_MIN + 3, INT_MAX - 2, "1");
    const int stray = q.Link(0, 0, 0, 10);
    q.Transition(0, 10, "=1");
    q.Jump(kOutputLink, INT_MAX, INT_MAX, "");
    q.Jump(kInputLink, INT_MIN, INT_MAX, "");
    h.Simulate();
    h.view.m_nState[a] = 1;
    h.view.m_nState[macro] = 1;
    for (int origin : {-7, 999, 5000, INT_MIN}) {
        SetLetter(h.view.m_szPotential[stray], 'N');
        h.view.m_nState[stray] = origin;
        h.Tick();
        EXPECT_EQ(h.Letter(stray), '0');
    }
    EXPECT_EQ(h.view.m_bSimulating, 1);
    // Drawn on a context that draws, while simulating and in edit mode.
    RecordingDC dc;
    h.view.OnTimer(1);
    h.Paint(dc);
    h.view.OnModeStop();
    h.Paint(dc);
    EXPECT_FALSE(dc.Lines().empty());
}

}  // namespace

}  // namespace
}  // namespace zvt_families_grafcet_grafcet_test
