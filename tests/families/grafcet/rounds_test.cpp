// GRAFCET sequences driven round and round as a user drives them: the switches clicked and
// the push buttons pressed and let go through the view's own pointer handlers, receptivities
// pulsed and held true, and the active steps checked after every tick. The fixtures of
// tests/data are run as saved; the sequences of rig.h closed into loops are run in their slot
// order and in the reverse one.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "drive.h"

namespace zvt_families_grafcet_rounds_test {
namespace {

namespace {

using namespace grafcettest;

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

}  // namespace
}  // namespace zvt_families_grafcet_rounds_test
