// GRAFCET sequences driven round and round as a user drives them: the switches clicked and
// the push buttons pressed and let go through the view's own pointer handlers, receptivities
// pulsed and held true, and the active steps checked after every tick. The fixtures of
// tests/data are run as saved; the sequences of rig.h closed into loops are run in their slot
// order and in the reverse one.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "platform/recording_dc.h"
#include "rig.h"

namespace {

using namespace grafcettest;

constexpr int kButton = 8000;  // a push button: actuated while held

// Presses (or lets go) the device named `name` through the view's handlers, at the middle of
// its box, as a user's click does.
void Pointer(FamilyHarness& h, const std::string& name, bool press) {
    const CZentorvikView& v = h.view;
    const int i = v.FindByName(name);
    ASSERT_GE(i, 0) << name;
    const double z = h.doc.m_dZoom;
    const double mx = v.m_nX[i] + (v.m_nBoxX1[i] + 3 + v.m_nBoxX2[i] - 1) / 2.0;
    const double my = v.m_nY[i] + (v.m_nBoxY1[i] + 1 + v.m_nBoxY2[i] - 1) / 2.0;
    const CPoint at{static_cast<int>(std::ceil(std::floor(mx) * z)), static_cast<int>(std::ceil(std::floor(my) * z))};
    if (press)
        h.view.OnLButtonDown(MK_LBUTTON, at);
    else
        h.view.OnLButtonUp(0, at);
}

// What the user does before a tick: names to click (press and let go), "v" before a name to
// press and hold, "^" to let go; and the steps expected active after it (their names in
// ascending order; the names are single characters).
struct Tick {
    const char* hand;
    const char* active;
};

std::string ActiveSteps(const FamilyHarness& h) {
    std::string s;
    for (int i = 0; i < h.view.m_nCount; ++i)
        if ((h.view.m_nType[i] == kInitial || h.view.m_nType[i] == kStep) && h.view.m_bDeleted[i] == 0 &&
            h.view.m_nState[i] == 1)
            s += h.view.m_strName[i];
    std::sort(s.begin(), s.end());
    return s;
}

// A link line carries the token only while the step that put it there is active (a line a
// transition or an input link marked names no step).
void ExpectNoStaleToken(const FamilyHarness& h) {
    const CZentorvikView& v = h.view;
    for (int i = 0; i < v.m_nCount; ++i) {
        if (v.m_nType[i] != kLink || h.Letter(i) != 'N') continue;
        const int o = v.m_nState[i];
        if (o < 0 || o >= v.m_nCount || (v.m_nType[o] != kInitial && v.m_nType[o] != kStep)) continue;
        EXPECT_EQ(v.m_nState[o], 1) << "line " << i << " carries the token of step " << o;
    }
}

// Every step is drawn, at the end of a paint, blue while active and grey otherwise: the pen of
// the last stroke drawn along the top of its box (zoom 3).
void ExpectStepColours(const FamilyHarness& h, const RecordingDC& dc) {
    const CZentorvikView& v = h.view;
    ASSERT_EQ(h.doc.m_dZoom, 3.0);
    for (int i = 0; i < v.m_nCount; ++i) {
        if ((v.m_nType[i] != kInitial && v.m_nType[i] != kStep) || v.m_bDeleted[i] != 0) continue;
        const int x = 3 * v.m_nX[i] + h.doc.m_nOffsetX, y = 3 * v.m_nY[i] + h.doc.m_nOffsetY + 9;
        const std::string top = "line " + std::to_string(x - 9) + " " + std::to_string(y) + " " +
                                std::to_string(x + 9) + " " + std::to_string(y);
        std::string pen;
        for (const DrawRecord& r : dc.Records())
            if (r.geometry == top) pen = r.state.substr(0, r.state.find(' '));
        EXPECT_EQ(pen, v.m_nState[i] == 1 ? "pen=solid,1,FF0000" : "pen=solid,1,808080") << "step " << v.m_strName[i];
    }
}

// The sheet as simulation starts it: Simulate and the paint it asks for, before the first
// timer tick. Then the ticks of `ticks`, each after the user's hand and painted on a context
// that records; `each` checks more after every tick.
void Drive(FamilyHarness& h, const std::vector<Tick>& ticks,
           const std::function<void(FamilyHarness&, const Tick&)>& each = {}) {
    h.Simulate();
    {
        SCOPED_TRACE("start");
        RecordingDC dc;
        h.Paint(dc);
        ExpectStepColours(h, dc);
    }
    for (size_t t = 0; t < ticks.size(); ++t) {
        SCOPED_TRACE(testing::Message() << "tick " << t + 1 << " after \"" << ticks[t].hand << "\"");
        std::istringstream hand(ticks[t].hand);
        for (std::string word; hand >> word;) {
            if (word[0] == 'v' || word[0] == '^') {
                Pointer(h, word.substr(1), word[0] == 'v');
            } else {
                Pointer(h, word, true);
                Pointer(h, word, false);
            }
        }
        RecordingDC dc;
        h.view.OnTimer(1);
        h.Paint(dc);
        EXPECT_EQ(ActiveSteps(h), ticks[t].active);
        ExpectNoStaleToken(h);
        ExpectStepColours(h, dc);
        if (each) each(h, ticks[t]);
        EXPECT_TRUE(h.Messages().empty());
        EXPECT_EQ(h.view.m_bSimulating, 1);
    }
}

// `rounds` copies of one round's ticks.
std::vector<Tick> Rounds(std::initializer_list<Tick> round, int rounds = 3) {
    std::vector<Tick> all;
    for (int k = 0; k < rounds; ++k) all.insert(all.end(), round);
    return all;
}
std::vector<Tick> Then(std::vector<Tick> a, const std::vector<Tick>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

using Builder = std::function<void(FamilyHarness&)>;

// The sheet `build` makes, with its slots in the reverse order.
void BuildReversed(FamilyHarness& h, const Builder& build) {
    FamilyHarness first;
    build(first);
    const CZentorvikView& f = first.view;
    for (int i = f.m_nCount - 1; i >= 0; --i) {
        if (f.m_nType[i] < 1 || f.m_bDeleted[i] != 0) continue;
        const int t = f.m_nType[i];
        const int j = t == kLink || t == kBar ? h.Wire(f.m_nX[i], f.m_nY[i], f.m_nX2[i], f.m_nY2[i], t)
                                              : h.Place(t, f.m_nX[i], f.m_nY[i]);
        h.view.m_strName[j] = f.m_strName[i];
        h.view.m_strContent[j] = f.m_strContent[i];
        for (int k = 1; k <= 9; ++k) h.view.Text(k)[j] = first.view.Text(k)[i];
    }
}

// Runs the sheet `build` makes in its own slot order and in the reverse one.
void DriveBothOrders(const Builder& build, const std::vector<Tick>& ticks) {
    for (bool reversed : {false, true}) {
        SCOPED_TRACE(reversed ? "reverse slot order" : "slot order");
        FamilyHarness h;
        if (reversed)
            BuildReversed(h, build);
        else
            build(h);
        Drive(h, ticks);
    }
}

// The fixture file, loaded as saved (zoom 3).
Builder Fixture(const char* file) {
    return [file](FamilyHarness& h) {
        std::ifstream in(std::string(ZV_TEST_DATA) + "/" + file, std::ios::binary);
        ASSERT_TRUE(in) << file;
        std::stringstream text;
        text << in.rdbuf();
        ASSERT_TRUE(h.view.ParseSchematicText(text.str())) << file;
        h.doc.m_dZoom = 3.0;
    };
}

// The test input driven by an action: its state.
int Input(const FamilyHarness& h, const char* name) {
    for (int i = 0; i < h.view.m_nCount; ++i)
        if (h.view.m_nType[i] == 10070 && h.view.m_strName[i] == name) return h.view.m_nState[i];
    return -1;
}

// ---- the three-step loop ---------------------------------------------------------------------------

// Every switch on before the first tick: one step a tick, round and round; the action on
// step 1 follows it.
const std::vector<Tick> kLoopAllOn = Then({{"-S1 -S2 -S3", "1"}}, Rounds({{"", "2"}, {"", "0"}, {"", "1"}}));
// One switch after another, each left on: once round as driven, then round on its own.
const std::vector<Tick> kLoopOneByOne = Then({{"", "0"}, {"-S1", "1"}, {"", "1"}, {"-S2", "2"}, {"", "2"}, {"-S3", "0"}},
                                             Rounds({{"", "1"}, {"", "2"}, {"", "0"}}, 2));
// Each switch on for one tick: the loop goes round as often as it is driven, and rests
// between rounds.
const std::vector<Tick> kLoopPulsed =
    Rounds({{"-S1", "1"}, {"-S1 -S2", "2"}, {"-S2 -S3", "0"}, {"-S3", "0"}, {"", "0"}});
// The later switches on first: their transitions find their steps inactive and pass nothing;
// the token starts only when -S1 comes on.
const std::vector<Tick> kLoopLaterFirst = Then({{"-S2 -S3", "0"}, {"", "0"}, {"-S1", "1"}}, Rounds({{"", "2"}, {"", "0"}, {"", "1"}}));

// An action takes effect at the first pass after its step's first pass 7: the test input of a
// continuous action is on at the end of a tick when the step was active at the end of the
// tick before too.
TEST(GrafcetRounds, LoopFixture) {
    for (const auto* table : {&kLoopAllOn, &kLoopOneByOne, &kLoopPulsed, &kLoopLaterFirst}) {
        FamilyHarness h;
        Fixture("grafcet_loop.cad")(h);
        bool before = false;
        Drive(h, *table, [&before](FamilyHarness& f, const Tick& t) {
            const bool now = std::string(t.active) == "1";
            EXPECT_EQ(f.view.m_nState[f.view.FindByName("-K1")], now ? 1 : 0);  // the action
            EXPECT_EQ(Input(f, "-K1"), now && before ? 1 : 0);
            before = now;
        });
    }
}

TEST(GrafcetRounds, LoopInBothSlotOrders) {
    const Builder loop = [](FamilyHarness& h) { BuildLoop(h); };
    for (const auto* table : {&kLoopAllOn, &kLoopOneByOne, &kLoopPulsed, &kLoopLaterFirst}) DriveBothOrders(loop, *table);
}

// The loop's receptivities on push buttons: held they drive the loop round; clicked (a press
// the next paint sees) or held for one tick each they move it one step each.
TEST(GrafcetRounds, LoopOnPushButtons) {
    const Builder buttons = [](FamilyHarness& h) {
        const Loop l = BuildLoop(h);
        for (int sw : {l.sw1, l.sw2, l.sw3}) {
            const std::string name = h.view.m_strName[sw];
            h.view.m_nType[sw] = kButton;
            ApplyTypeDefaults(h.view, sw, kButton);
            int box[4];
            ASSERT_TRUE(DefaultBox(kButton, box));
            h.view.m_nBoxX1[sw] = box[0];
            h.view.m_nBoxY1[sw] = box[1];
            h.view.m_nBoxX2[sw] = box[2];
            h.view.m_nBoxY2[sw] = box[3];
            h.view.m_strName[sw] = name;
        }
    };
    const std::vector<Tick> held = Then(Then({{"v-S1 v-S2 v-S3", "1"}}, Rounds({{"", "2"}, {"", "0"}, {"", "1"}})),
                                        {{"^-S1 ^-S2 ^-S3", "1"}, {"", "1"}});
    const std::vector<Tick> clicked = Rounds({{"-S1", "1"}, {"-S2", "2"}, {"-S3", "0"}, {"", "0"}});
    const std::vector<Tick> pulsed = Rounds({{"v-S1", "1"}, {"^-S1 v-S2", "2"}, {"^-S2 v-S3", "0"}, {"^-S3", "0"}});
    for (const auto* table : {&held, &clicked, &pulsed}) DriveBothOrders(buttons, *table);
}

// The action fixture: the same loop with an action of each kind; -K1 is set on step 1 and
// reset on step 2, each a tick after the step was first shown active.
TEST(GrafcetRounds, ActionsFixture) {
    for (const auto* table : {&kLoopAllOn, &kLoopOneByOne, &kLoopPulsed}) {
        FamilyHarness h;
        Fixture("grafcet_actions.cad")(h);
        int set = 0;
        std::string before;
        Drive(h, *table, [&](FamilyHarness& f, const Tick& t) {
            if (before == "1") set = 1;
            if (before == "2") set = 0;
            EXPECT_EQ(Input(f, "-K1"), set);
            before = t.active;
        });
    }
}

// ---- the other sequences ---------------------------------------------------------------------------

// The fixtures as saved end in a step that nothing leaves: driven to the end, and a
// receptivity whose step is inactive passes nothing.
TEST(GrafcetRounds, OpenSequenceFixtures) {
    struct Case {
        const char* file;
        std::vector<Tick> ticks;
    };
    const Case cases[] = {
        {"grafcet_choice.cad", {{"", "0"}, {"-SB", "2"}, {"-SA", "2"}, {"-SB", "2"}}},
        {"grafcet_choice.cad", {{"-SA -SB", "1"}, {"", "1"}, {"-SA", "1"}}},
        {"grafcet_parallel.cad", {{"-S0", "12"}, {"-S0 -SA", "23"}, {"", "23"}, {"-SB", "34"}, {"", "5"}, {"-S0", "5"}}},
        {"grafcet_parallel.cad", {{"-S0 -SA -SB", "12"}, {"", "34"}, {"", "5"}, {"", "5"}}},
        {"grafcet_jump.cad", {{"", "0"}, {"-S1", "2"}, {"", "2"}, {"-S1", "2"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        FamilyHarness h;
        Fixture(c.file)(h);
        Drive(h, c.ticks);
    }
}

// The OR choice closed into a loop: each branch in turn, held and pulsed. With -SA and -SB
// both on, the transition earlier in slot order wins: -SA in the builder's order.
TEST(GrafcetRounds, ChoiceLoop) {
    // Three rounds through step 1, then three through step 2.
    const std::vector<Tick> held = Then(Then({{"-SA -SC -SD", "1"}}, Rounds({{"", "0"}, {"", "1"}}, 2)),
                                        Then({{"", "0"}, {"-SA -SB", "2"}}, Rounds({{"", "0"}, {"", "2"}}, 2)));
    const std::vector<Tick> pulsed = Rounds({{"-SA", "1"}, {"-SA -SC", "0"}, {"-SC -SB", "2"}, {"-SB -SD", "0"}, {"-SD", "0"}});
    DriveBothOrders(BuildChoiceLoop, held);
    DriveBothOrders(BuildChoiceLoop, pulsed);

    FamilyHarness h;
    BuildChoiceLoop(h);
    Drive(h, Then({{"-SA -SB -SC -SD", "1"}}, Rounds({{"", "0"}, {"", "1"}})));
    FamilyHarness r;
    BuildReversed(r, BuildChoiceLoop);
    Drive(r, Then({{"-SA -SB -SC -SD", "2"}}, Rounds({{"", "0"}, {"", "2"}})));
}

// The AND divergence and convergence closed into a loop: the convergence fires once both its
// steps have been active for a tick.
TEST(GrafcetRounds, ParallelLoop) {
    const std::vector<Tick> held = Then({{"-S0 -SA -SB -S5", "12"}}, Rounds({{"", "34"}, {"", "5"}, {"", "0"}, {"", "12"}}));
    const std::vector<Tick> pulsed = Rounds({{"-S0", "12"},
                                             {"-S0 -SA", "23"},
                                             {"-SA", "23"},
                                             {"-SB", "34"},
                                             {"-SB", "5"},
                                             {"-S5", "0"},
                                             {"-S5", "0"}});
    DriveBothOrders(BuildParallelLoop, held);
    DriveBothOrders(BuildParallelLoop, pulsed);
}

// The jump closed into a loop through a second pair of links.
TEST(GrafcetRounds, JumpLoop) {
    const std::vector<Tick> held = Then({{"-S1 -S2", "2"}}, Rounds({{"", "0"}, {"", "2"}}));
    const std::vector<Tick> pulsed = Rounds({{"-S1", "2"}, {"-S1 -S2", "0"}, {"-S2", "0"}});
    DriveBothOrders(BuildJumpLoop, held);
    DriveBothOrders(BuildJumpLoop, pulsed);
}

// A receptivity that turns true as initial step 0 hands its activity to an output link: the
// transition clears at the next tick, and every step is drawn in the colour of its state.
TEST(GrafcetRounds, StepLeftAtTheLastPassIsDrawnGrey) {
    DriveBothOrders(
        [](FamilyHarness& h) {
            Seq q{h};
            q.Step(200, 10, "0", true);
            q.Jump(kOutputLink, 200, 22, "Z");
            q.Step(30, 10, "1", true);
            q.Link(30, 22, 30, 28);
            q.Transition(30, 28, "_0");
            q.Link(30, 34, 30, 40);
            q.Step(30, 40, "2");
        },
        {{"", "1"}, {"", "2"}, {"", "2"}});
}

}  // namespace
