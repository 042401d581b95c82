// The logic gates, contacts, edges, outputs, test input and indicator: truth tables, the pass
// in which each block samples and drives, direct joins, designation coupling and the mouse.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <new>
#include <string>
#include <vector>

#include "../common/preview_check.h"
#include "../common/slot_order.h"
#include "../common/table_edits.h"
#include "engine/simulation.h"
#include "families/logic/logic.h"
#include "families/logic/logic_common.h"
#include "platform/recording_dc.h"
#include "rig.h"

namespace zvt_families_logic_logic_test {
namespace {

namespace {

using namespace logictest;

// ---- gates ----------------------------------------------------------------------------------------

struct GateCase {
    int type;
    const char* rule;
};

// The rules written out once more, independently of the family.
bool Expected(const std::string& rule, const std::string& inputs) {
    int ones = 0;
    for (char c : inputs) ones += c == '+' ? 1 : 0;
    const int n = static_cast<int>(inputs.size());
    if (rule == "and") return ones == n;
    if (rule == "or") return ones > 0;
    if (rule == "nand") return ones < n;
    if (rule == "nor" || rule == "inv") return ones == 0;
    return ones == 1;  // xor
}

class GateTruthTable : public ::testing::TestWithParam<GateCase> {};

TEST_P(GateTruthTable, EveryInputCombination) {
    const GateCase c = GetParam();
    const int n = InputsOf(c.type);
    for (int bits = 0; bits < (1 << n); ++bits) {
        std::string inputs;
        // A 0 is an open wire for odd combinations, no wire at all for even ones.
        for (int k = 0; k < n; ++k) inputs += (bits >> k & 1) ? '+' : (bits % 2 ? '0' : ' ');
        SCOPED_TRACE(inputs);
        FamilyHarness h;
        const GateRig g = Gate(h, c.type, inputs);
        h.Simulate();
        h.Tick();
        h.Tick();
        const bool want = Expected(c.rule, inputs);
        EXPECT_EQ(h.view.m_nState[g.gate], want ? 1 : 0);
        EXPECT_EQ(h.Letter(g.out), want ? '+' : '0');
        EXPECT_TRUE(h.Messages().empty());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Gates, GateTruthTable,
    ::testing::Values(GateCase{10000, "and"}, GateCase{10001, "and"}, GateCase{10002, "and"}, GateCase{10003, "and"},
                      GateCase{10010, "or"}, GateCase{10011, "or"}, GateCase{10012, "or"}, GateCase{10013, "or"},
                      GateCase{10020, "nand"}, GateCase{10021, "nand"}, GateCase{10022, "nand"},
                      GateCase{10023, "nand"}, GateCase{10030, "nor"}, GateCase{10031, "nor"}, GateCase{10032, "nor"},
                      GateCase{10033, "nor"}, GateCase{10040, "inv"}, GateCase{10041, "xor"}),
    [](const ::testing::TestParamInfo<GateCase>& i) { return std::to_string(i.param.type); });

TEST(Gates, OutputPinRecordsTheWireAndItsNet) {
    FamilyHarness h;
    const GateRig g = Gate(h, 10003, "+++++");
    h.Simulate();
    h.Tick();
    // Five inputs: the output's letter in the sixth member, the wire in m_nNet6, its net in m_nNet7.
    EXPECT_EQ(h.view.m_nNet6[g.gate], g.out);
    EXPECT_EQ(h.view.m_nNet7[g.gate], h.view.m_nNet1[g.out]);
    EXPECT_EQ(h.view.m_nNet1[g.gate], h.view.m_nNet1[g.in[0]]);
    EXPECT_EQ(h.Letter(g.out), '+');
}

TEST(Gates, AFalseGateClearsItsWholeOutputNetAndATrueOneOnlyItsWire) {
    // Two outputs on one net: the net ends '+' only when the true gate comes later.
    for (bool trueLast : {false, true}) {
        SCOPED_TRACE(trueLast);
        FamilyHarness h;
        GateRig a, b;
        if (trueLast) {
            a = Gate(h, 10000, "  ", 60, 60);   // false
            b = Gate(h, 10020, "  ", 60, 90);   // true
        } else {
            a = Gate(h, 10020, "  ", 60, 60);   // true
            b = Gate(h, 10000, "  ", 60, 90);   // false
        }
        // Join both output wires' far ends.
        h.Wire(90, 66, 90, 96);
        h.Simulate();
        h.Tick();
        EXPECT_EQ(h.Letter(a.out), trueLast ? '+' : '0');
        EXPECT_EQ(h.Letter(b.out), trueLast ? '+' : '0');
    }
}

TEST(Gates, InputOnAMinusWireIsZeroAndClashesWithADrivenOutput) {
    FamilyHarness h;
    const GateRig g = Gate(h, 10041, "+ ");
    coiltest::Supply(h, '-', 54, 66);
    h.Wire(54, 66, 60, 66);
    h.Simulate();
    h.Tick();
    h.Tick();
    EXPECT_EQ(h.view.m_bSimulating, 0);
    ASSERT_FALSE(h.Messages().empty());
    EXPECT_EQ(h.Messages()[0], kShortCircuit);
}

TEST(Gates, JoinWireEndsOnlyNotWiresRunningThroughOrLogicOutputs) {
    FamilyHarness h;
    // An AND gate at (60, 60): input 1 on a vertical '+' wire running through its point,
    // input 2 on the output point of a conducting NO contact (no wire).
    const int gate = h.Place(10000, 60, 60);
    coiltest::Supply(h, '+', 60, 50);
    h.Wire(60, 50, 60, 64);
    const int no = Named(h, 10050, 48, 66, "A");
    FeedPlus(h, 48, 66);
    h.Simulate();
    h.view.m_nState[no] = 1;
    h.Tick();
    h.Tick();
    EXPECT_EQ(h.view.m_nNet3[no], logic::kDirectOne);
    EXPECT_EQ(h.view.m_nState[gate], 0);
    EXPECT_NE(h.view.m_nNet2[gate], logic::kDirectOne);
}

// ---- the pass schedule --------------------------------------------------------------------------

// The state of `slot` at passes 0..7 of each tick, seen by a probe after it.
struct PassLog {
    std::vector<std::array<int, 8>> state;
    std::vector<std::array<char, 8>> letter;
};

TEST(PassSchedule, EachGateSamplesAtItsPass) {
    // The inputs marked '+' are open wires that a probe first in slot order feeds in every pass
    // from the second tick on; the gate's state at passes 0..7 of that tick. (In the run's
    // first paint every gate samples in every pass.)
    struct Case {
        int type;
        const char* inputs;
        std::array<int, 8> secondTick;  // state at passes 0..7 of the second tick
    };
    const Case cases[] = {
        {10000, "++", {0, 0, 0, 1, 1, 1, 1, 1}},  // AND: inputs at pass 3
        {10010, "+0", {0, 0, 0, 0, 1, 1, 1, 1}},  // OR: inputs at pass 4
        {10020, "++", {1, 1, 1, 0, 0, 0, 0, 0}},  // NAND
        {10031, "+00", {1, 1, 1, 0, 0, 0, 0, 0}},  // NOR3
        // The inverter samples in every pass: at pass 0 it sees the wire as sweep 7 of the
        // first tick began.
        {10040, "+", {1, 0, 0, 0, 0, 0, 0, 0}},
        {10041, "+0", {0, 0, 0, 1, 1, 1, 1, 1}},  // XOR
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        FamilyHarness h;
        int tick = 0;
        std::vector<int> fed;
        std::array<int, 8> seen{};
        int gate = -1;
        Probe probe([&](CZentorvikView& v) {
            if (v.m_nCur == 0) {
                if (tick >= 2)
                    for (int w : fed) v.m_szPotential[w][0] = '+';
            } else {
                seen[static_cast<size_t>(g_nPass & 7)] = v.m_nState[gate];
            }
        });
        Probe::Place(h);
        std::string open(c.inputs);
        std::replace(open.begin(), open.end(), '+', '0');
        const GateRig g = Gate(h, c.type, open);
        gate = g.gate;
        for (size_t k = 0; k < open.size(); ++k)
            if (c.inputs[k] == '+') fed.push_back(g.in[k]);
        Probe::Place(h);
        h.Simulate();
        tick = 1;
        h.Tick();
        tick = 2;
        h.Tick();
        EXPECT_EQ(seen, c.secondTick);
    }
}

TEST(PassSchedule, OutputIsJoinedFromTheRunsFirstSweepAndKeepsItsWire) {
    // In the run's first paint the gate samples its output pin from pass 0 on; it drives it
    // from the second sweep on (the first is the sources'), and in every pass after.
    FamilyHarness h;
    const GateRig g = Gate(h, 10020, "  ");
    std::array<char, 8> seen{};
    Probe probe([&](CZentorvikView& v) { seen[static_cast<size_t>(g_nPass & 7)] = v.m_szPotential[g.out][0]; });
    Probe::Place(h);
    h.Simulate();
    h.Tick();
    EXPECT_EQ(std::string(seen.begin(), seen.end()), "0+++++++");
    h.Tick();  // the tick reset clears the wire; pass 0 writes it again
    EXPECT_EQ(std::string(seen.begin(), seen.end()), "++++++++");
}

TEST(PassSchedule, TwoInputNorSamplesInputTwoInEveryPass) {
    // From pass 5 of the second tick on, a writer before the gate feeds '+' into one input's
    // wire in every pass; a recorder after the gate notes its state. The gate takes its letters
    // as the sweep began: what the writer wrote in sweep 5 it sees in sweep 6.
    for (int input : {1, 2}) {
        SCOPED_TRACE(input);
        FamilyHarness h;
        int tick = 0;
        int wire = -1;
        int gate = -1;
        std::array<int, 8> seen{};
        Probe probe([&](CZentorvikView& v) {
            if (v.m_nCur == 0) {
                if (tick > 2 || (tick == 2 && g_nPass >= 5)) v.m_szPotential[wire][0] = '+';
            } else {
                seen[static_cast<size_t>(g_nPass & 7)] = v.m_nState[gate];
            }
        });
        Probe::Place(h);
        const GateRig g = Gate(h, 10030, "00");
        gate = g.gate;
        wire = g.in[static_cast<size_t>(input - 1)];
        Probe::Place(h);
        h.Simulate();
        tick = 1;
        h.Tick();
        tick = 2;
        h.Tick();
        if (input == 2)
            EXPECT_EQ(seen, (std::array<int, 8>{1, 1, 1, 1, 1, 1, 0, 0}));
        else
            EXPECT_EQ(seen, (std::array<int, 8>{1, 1, 1, 1, 1, 1, 1, 1}));
        tick = 3;
        h.Tick();
        if (input == 1) {
            EXPECT_EQ(seen, (std::array<int, 8>{1, 1, 1, 0, 0, 0, 0, 0}));
        }
    }
}

// A normally open contact held closed between a '+' supply and two inverters in series that
// feed an AND gate (its other input fed '+'): the letter crosses the contact in the first sweep
// of every tick whether the supply comes before or after the contact in slot order, so the
// gate, sampling at pass 3, reads 1 in every tick; opened, 0 from the next tick.
TEST(PassSchedule, AContactFedByASupplyAfterItInSlotOrderFeedsTheGatesInTheFirstSweep) {
    for (int order = 0; order < 4; ++order) {
        SCOPED_TRACE(order);
        FamilyHarness h;
        coiltest::Supply(h, '+', 40, 20);
        h.Wire(40, 20, 40, 28);
        h.Place(8008, 40, 28);
        h.Wire(40, 40, 40, 60);
        h.Wire(40, 60, 60, 60);
        h.Place(10040, 60, 60);
        h.Wire(75, 60, 90, 60);
        h.Place(10040, 90, 60);
        h.Wire(105, 60, 120, 60);
        Gate(h, 10000, " +", 120, 60);
        const int n = h.view.ScanCount();
        if (order == 1) slotorder::Permute(h.view, slotorder::Reversed(n));
        if (order >= 2) slotorder::Permute(h.view, slotorder::ShuffledKeepingContinuations(h.view, static_cast<std::uint32_t>(order)));
        int contact = -1, gate = -1;
        for (int i = 0; i < n; ++i) {
            if (h.view.m_nType[i] == 8008) contact = i;
            if (h.view.m_nType[i] == 10000) gate = i;
        }
        h.Simulate();
        h.view.m_nState[contact] = 1;
        std::string seen;
        for (int t = 0; t < 6; ++t) {
            if (t == 4) h.view.m_nState[contact] = 0;
            h.Tick();
            seen += static_cast<char>('0' + h.view.m_nState[gate]);
        }
        EXPECT_EQ(seen, "111100");
    }
}

// ---- ladder logic: contacts, edges, outputs ---------------------------------------------------

// A rung from x 60 at height y: a '+' feed, then blocks of `types` joined directly 12 units
// apart, named by `names`. Answers their slots.
std::vector<int> Rung(FamilyHarness& h, int y, std::vector<int> types, std::vector<const char*> names) {
    FeedPlus(h, 60, y);
    std::vector<int> slots;
    for (size_t k = 0; k < types.size(); ++k) slots.push_back(Named(h, types[k], 60 + 12 * static_cast<int>(k), y, names[k]));
    return slots;
}

TEST(Ladder, DirectJoinsDriveASameNamedContactorAndContactOneEvaluationLater) {
    FamilyHarness h;
    const std::vector<int> rung = Rung(h, 40, {10050, 10051, 10060}, {"A", "B", "K"});
    const int contactor = Named(h, 2000, 200, 100, "K");
    // A NO logic contact named K passing '+' into a wire.
    const std::vector<int> watch = Rung(h, 80, {10050}, {"K"});
    const int out = h.Wire(72, 80, 90, 80);
    h.Simulate();
    h.Tick();
    EXPECT_EQ(h.view.m_nState[rung[2]], 0);

    CopyStateToNamesakes(h.view, rung[0], 1);  // A operated
    h.Tick();
    EXPECT_EQ(h.view.m_nNet1[rung[1]], logic::kDirectOne);
    EXPECT_EQ(h.view.m_nNet1[rung[2]], logic::kDirectOne);
    EXPECT_EQ(h.view.m_nState[rung[2]], 1);  // at pass 7
    EXPECT_EQ(h.view.m_nState[contactor], 0);  // copied at the assign's next evaluation
    h.Tick();
    EXPECT_EQ(h.view.m_nState[contactor], 1);
    EXPECT_EQ(h.view.m_nState[watch[0]], 1);
    EXPECT_EQ(h.Letter(out), '+');

    CopyStateToNamesakes(h.view, rung[1], 1);  // B operated: the NC opens
    h.Tick();
    h.Tick();
    EXPECT_EQ(h.view.m_nState[rung[2]], 0);
    EXPECT_EQ(h.view.m_nState[contactor], 0);
    EXPECT_EQ(h.Letter(out), '0');
    EXPECT_TRUE(h.Messages().empty());
}

TEST(Ladder, SetAndResetShareOneLatchedState) {
    FamilyHarness h;
    const std::vector<int> set = Rung(h, 40, {10050, 10061}, {"S1", "M"});
    const std::vector<int> reset = Rung(h, 60, {10050, 10062}, {"S2", "M"});
    const std::vector<int> watch = Rung(h, 80, {10050}, {"M"});
    const int out = h.Wire(72, 80, 90, 80);
    h.Simulate();
    h.Tick();
    EXPECT_EQ(h.view.m_nState[watch[0]], 0);

    CopyStateToNamesakes(h.view, set[0], 1);
    h.Tick();
    h.Tick();
    EXPECT_EQ(h.view.m_nState[set[1]], 1);
    EXPECT_EQ(h.view.m_nState[reset[1]], 1);
    EXPECT_EQ(h.view.m_nValue[set[1]], 1);  // energised
    EXPECT_EQ(h.view.m_nState[watch[0]], 1);
    EXPECT_EQ(h.Letter(out), '+');

    CopyStateToNamesakes(h.view, set[0], 0);  // released: the latch holds
    h.Tick();
    h.Tick();
    EXPECT_EQ(h.view.m_nValue[set[1]], 0);
    EXPECT_EQ(h.view.m_nState[watch[0]], 1);

    CopyStateToNamesakes(h.view, reset[0], 1);
    h.Tick();
    h.Tick();
    EXPECT_EQ(h.view.m_nValue[reset[1]], 2);
    EXPECT_EQ(h.view.m_nState[watch[0]], 0);
    EXPECT_EQ(h.Letter(out), '0');
}

TEST(Ladder, OutputsAreEnergisedByPlusAgainstMinusAcrossTheCoil) {
    struct Case {
        char in, out;  // ' ' no wire
        int energised;
    };
    const Case cases[] = {{'+', '-', 1}, {'-', '+', 1}, {'+', ' ', 1}, {'+', '+', 0}, {' ', ' ', 0}, {'-', '-', 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(1, c.in) + c.out);
        FamilyHarness h;
        const int k = Named(h, 10060, 60, 60, "K");
        if (c.in != ' ') {
            coiltest::Supply(h, c.in, 54, 60);
            h.Wire(54, 60, 60, 60);
        }
        if (c.out != ' ') {
            coiltest::Supply(h, c.out, 78, 60);
            h.Wire(72, 60, 78, 60);
        }
        h.Simulate();
        h.Tick();
        EXPECT_EQ(h.view.m_nState[k], c.energised);
    }
}

TEST(Ladder, ContactsJoinWiresRunningDownThroughTheirInput) {
    for (bool topFirst : {true, false}) {
        SCOPED_TRACE(topFirst);
        FamilyHarness h;
        coiltest::Supply(h, '+', 60, 40);
        if (topFirst) h.Wire(60, 40, 60, 80);
        else h.Wire(60, 80, 60, 40);
        const int no = Named(h, 10050, 60, 60, "A");
        const int out = h.Wire(72, 60, 90, 60);
        h.Simulate();
        CopyStateToNamesakes(h.view, no, 1);
        h.Tick();
        EXPECT_EQ(h.Letter(out), topFirst ? '+' : '0');
    }
}

TEST(Ladder, ConductingContactAcrossTwoLettersStops) {
    FamilyHarness h;
    const std::vector<int> rung = Rung(h, 60, {10050}, {"A"});
    coiltest::Supply(h, '-', 80, 60);
    h.Wire(72, 60, 80, 60);
    h.Simulate();
    h.Tick();
    EXPECT_EQ(h.view.m_bSimulating, 1);
    CopyStateToNamesakes(h.view, rung[0], 1);
    h.Tick();
    EXPECT_EQ(h.view.m_bSimulating, 0);
    ASSERT_FALSE(h.Messages().empty());
    EXPECT_EQ(h.Messages()[0], kShortCircuit);
}

TEST(Ladder, ASourceIsFoundAtItsUnturnedOutputPoint) {
    // A NO contact turned a quarter: its drawn output lies below it, but receivers look 12
    // units to its right.
    FamilyHarness h;
    FeedPlus(h, 60, 60);
    const int no = Named(h, 10050, 60, 60, "A");
    h.view.m_nOrientation[no] = 1;
    const int right = Named(h, 10060, 72, 60, "K1");
    const int below = Named(h, 10060, 60, 72, "K2");
    h.Simulate();
    CopyStateToNamesakes(h.view, no, 1);
    h.Tick();
    EXPECT_EQ(h.view.m_nState[right], 1);
    EXPECT_EQ(h.view.m_nState[below], 0);
}

TEST(Edges, RisingEdgeConductsForTheOneTickAfterThePress) {
    FamilyHarness h;
    const int test = Named(h, 10070, 20, 60, "E");
    const std::vector<int> rung = Rung(h, 60, {10052}, {"E"});
    const int out = h.Wire(72, 60, 90, 60);
    h.Simulate();
    h.Tick();
    Press(h, TestInputX(20), 60);
    std::string seen;
    for (int t = 0; t < 3; ++t) {
        h.Tick();
        seen += h.Letter(out);
    }
    Release(h, TestInputX(20), 60);
    h.Tick();
    seen += h.Letter(out);
    EXPECT_EQ(seen, "+000");
    EXPECT_EQ(h.view.m_nState[test], 0);
    (void)rung;
}

TEST(Edges, FallingEdgeConductsForTheOneTickAfterTheRelease) {
    FamilyHarness h;
    Named(h, 10070, 20, 60, "F");
    const std::vector<int> rung = Rung(h, 60, {10053}, {"F"});
    const int out = h.Wire(72, 60, 90, 60);
    h.Simulate();
    h.Tick();
    Press(h, TestInputX(20), 60);
    std::string seen;
    h.Tick();
    h.Tick();
    seen += h.Letter(out);
    Release(h, TestInputX(20), 60);
    for (int t = 0; t < 3; ++t) {
        // An erase in the middle changes nothing of the pending fall.
        if (t == 0)
            for (int i = 0; i < h.view.m_nCount; ++i) h.view.m_nPrevState[i] = -1;
        h.Tick();
        seen += h.Letter(out);
    }
    EXPECT_EQ(seen, "0+00");
    EXPECT_EQ(h.view.m_nValue[rung[0]], 0);
}

TEST(Edges, AFallingEdgePulseIsTakenOnceByADirectJoin) {
    // Rise and fall between two paints: no pulse. A held fall: the set output behind it takes
    // the pulse and the edge's powered flag is cleared.
    FamilyHarness h;
    const std::vector<int> rung = Rung(h, 60, {10053, 10061}, {"F", "M"});
    h.Simulate();
    h.Tick();
    CopyStateToNamesakes(h.view, rung[0], 1);
    CopyStateToNamesakes(h.view, rung[0], 0);
    h.Tick();
    EXPECT_EQ(h.view.m_nState[rung[1]], 0);
    CopyStateToNamesakes(h.view, rung[0], 1);
    h.Tick();
    CopyStateToNamesakes(h.view, rung[0], 0);
    h.Tick();
    EXPECT_EQ(h.view.m_nState[rung[1]], 1);
    EXPECT_EQ(h.view.m_nNet3[rung[0]], 0);
}

TEST(Edges, AnEdgeFedByADirectJoinPassesItsPulseOnByDirectJoin) {
    FamilyHarness h;
    const std::vector<int> rung = Rung(h, 60, {10050, 10052, 10061}, {"A", "P", "M"});
    h.Simulate();
    CopyStateToNamesakes(h.view, rung[0], 1);
    CopyStateToNamesakes(h.view, rung[1], 1);
    h.Tick();
    EXPECT_EQ(h.view.m_nState[rung[2]], 1);
}

TEST(Edges, AnAssignJoinedToARisingEdgeTakesItsTickInEitherSlotOrder) {
    // The edge conducts from the press to its own pass-7 call; the assign takes it as sweep 7
    // began, so it is energised for the one tick after the press whether it comes after the
    // edge in slot order or before it.
    for (bool reversed : {false, true}) {
        SCOPED_TRACE(reversed ? "assign first" : "edge first");
        FamilyHarness h;
        Named(h, 10070, 20, 60, "E");
        const std::vector<int> rung = Rung(h, 60, {10052, 10060}, {"E", "K"});
        int assign = rung[1];
        if (reversed) {
            const std::vector<int> order = slotorder::Reversed(h.view.ScanCount());
            slotorder::Permute(h.view, order);
            assign = slotorder::NewPlace(order, assign);
        }
        h.Simulate();
        h.Tick();
        Press(h, TestInputX(20), 60);
        std::string seen;
        for (int t = 0; t < 3; ++t) {
            h.Tick();
            seen += std::to_string(h.view.m_nState[assign]);
        }
        EXPECT_EQ(seen, "100");
    }
}

TEST(Ladder, BlocksPassTheirStateToContactsAndTheAssignOnly) {
    // A block of each kind whose state the test sets, and a receiver on its unturned output
    // point: NO contacts and the assign take it, a set output does not.
    struct Case {
        int source, dx, dy;
    };
    const Case sources[] = {{10064, 15, 6}, {10065, 15, 6}, {10066, 15, 6}, {10069, 15, 6},
                            {10063, 15, 12}, {10075, 15, 24}};
    for (const Case& c : sources) {
        for (int receiver : {10050, 10060, 10061}) {
            SCOPED_TRACE(std::to_string(c.source) + " -> " + std::to_string(receiver));
            FamilyHarness h;
            // The probe between the two holds the source's state, whatever its family does.
            int want = 1;
            const int src = h.Place(c.source, 60, 60);
            Probe probe([&](CZentorvikView& v) { v.m_nState[src] = want; });
            Probe::Place(h);
            const int r = Named(h, receiver, 60 + c.dx, 60 + c.dy, "R");
            h.Simulate();
            h.view.m_nState[r] = receiver == 10050 ? 1 : 0;
            h.Tick();
            EXPECT_EQ(h.view.m_nNet1[r], receiver == 10061 ? kNoWire : logic::kDirectOne);
            if (receiver == 10060) {
                EXPECT_EQ(h.view.m_nState[r], 1);
            }
            want = 0;
            h.Tick();
            EXPECT_EQ(h.view.m_nNet1[r], receiver == 10061 ? kNoWire : 0);
        }
    }
}

TEST(Ladder, SetAndResetEnergisedTogetherEndByTheirSlotOrder) {
    // Both outputs energised at once: the one last in slot order decides the latch, which both
    // outputs and the contacts hold.
    for (bool resetLast : {true, false}) {
        SCOPED_TRACE(resetLast);
        FamilyHarness h;
        const std::vector<int> first = Rung(h, 40, {10050, resetLast ? 10061 : 10062}, {"S", "M"});
        const std::vector<int> second = Rung(h, 60, {10050, resetLast ? 10062 : 10061}, {"S", "M"});
        const std::vector<int> watch = Rung(h, 80, {10050}, {"M"});
        h.Simulate();
        CopyStateToNamesakes(h.view, first[0], 1);
        for (int t = 0; t < 3; ++t) h.Tick();
        EXPECT_EQ(h.view.m_nState[second[1]], resetLast ? 0 : 1);
        EXPECT_EQ(h.view.m_nState[first[1]], resetLast ? 0 : 1);
        EXPECT_EQ(h.view.m_nState[watch[0]], resetLast ? 0 : 1);
    }
}

// The assign takes its state at pass 7; the set output's latch is decided once a tick, before
// sweep 6, from what it met in the sweeps up to then.
TEST(Ladder, AssignTakesItsStateAtPassSevenAndSetBeforeSweepSix) {
    for (int type : {10060, 10061}) {
        SCOPED_TRACE(type);
        FamilyHarness h;
        const std::vector<int> rung = Rung(h, 60, {10050, type}, {"A", "K"});
        std::array<int, 8> seen{};
        Probe probe([&](CZentorvikView& v) { seen[static_cast<size_t>(g_nPass & 7)] = v.m_nState[rung[1]]; });
        Probe::Place(h);
        h.Simulate();
        h.Tick();
        CopyStateToNamesakes(h.view, rung[0], 1);
        h.Tick();
        EXPECT_EQ(seen, type == 10060 ? (std::array<int, 8>{0, 0, 0, 0, 0, 0, 0, 1})
                                      : (std::array<int, 8>{0, 0, 0, 0, 0, 0, 1, 1}));
    }
}

TEST(Ladder, AnEraseDuringTheRunOnlyRedraws) {
    // An assign whose state a namesake wrote while it is not energised keeps it through an
    // erase; the NO contact redraws its state.
    FamilyHarness h;
    Named(h, 10070, 20, 100, "K");
    const int k = Named(h, 10060, 60, 60, "K");
    const std::vector<int> watch = Rung(h, 80, {10050}, {"K"});
    h.Simulate();
    h.Tick();
    Press(h, TestInputX(20), 100);
    h.Tick();
    ASSERT_EQ(h.view.m_nState[k], 1);
    for (int i = 0; i < h.view.m_nCount; ++i) h.view.m_nPrevState[i] = -1;
    h.Tick();
    EXPECT_EQ(h.view.m_nState[k], 1);
    EXPECT_EQ(h.view.m_nState[watch[0]], 1);
    EXPECT_EQ(h.view.m_nPrevState[watch[0]], 1);
}

// ---- test input and indicator -----------------------------------------------------------------

TEST(TestInput, DrivesItsWireWhileHeldAndTheIndicatorFollows) {
    FamilyHarness h;
    const int test = Named(h, 10070, 40, 60, "-I1");
    const int wire = h.Wire(40, 60, 70, 60);
    const int ind = Named(h, 10071, 70, 60, "-Q1");
    h.Simulate();
    h.Tick();
    EXPECT_EQ(h.view.m_nNet1[test], wire);
    EXPECT_EQ(h.view.m_nNet1[ind], wire);
    Press(h, TestInputX(40), 60);
    EXPECT_EQ(h.view.m_nState[test], 1);
    h.Tick();
    EXPECT_EQ(h.Letter(wire), '+');
    EXPECT_EQ(h.view.m_nState[ind], 1);
    EXPECT_EQ(h.view.m_nPrevState[ind], 1);  // drawn at pass 7
    Release(h, 100, 100);  // elsewhere: let go all the same
    h.Tick();
    EXPECT_EQ(h.Letter(wire), '0');
    EXPECT_EQ(h.view.m_nState[ind], 0);
    // A click within a tick drives the wire for that tick.
    Press(h, TestInputX(40), 60);
    Release(h, TestInputX(40), 60);
    h.Tick();
    EXPECT_EQ(h.Letter(wire), '+');
    EXPECT_EQ(h.view.m_nState[ind], 1);
    h.Tick();
    EXPECT_EQ(h.Letter(wire), '0');
    EXPECT_EQ(h.view.m_nState[ind], 0);
}

TEST(TestInput, HeldTestInputLetsASameNamedContactConduct) {
    FamilyHarness h;
    Named(h, 10070, 20, 100, "A");
    Rung(h, 60, {10050}, {"A"});
    const int out = h.Wire(72, 60, 90, 60);
    h.Simulate();
    h.Tick();
    EXPECT_EQ(h.Letter(out), '0');
    Press(h, TestInputX(20), 100);
    h.Tick();
    EXPECT_EQ(h.Letter(out), '+');
}

TEST(Indicator, ReadsOnlyPlusAsOne) {
    for (char letter : {'+', '-', '1', 'N', ' '}) {
        SCOPED_TRACE(letter);
        FamilyHarness h;
        const int ind = h.Place(10071, 70, 60);
        if (letter != ' ') {
            coiltest::Supply(h, letter, 60, 60);
            h.Wire(60, 60, 70, 60);
        }
        h.Simulate();
        h.Tick();
        EXPECT_EQ(h.view.m_nState[ind], letter == '+' ? 1 : 0);
    }
}

// ---- runs and records -------------------------------------------------------------------------

TEST(LogicRuns, AnOutputNotJoinedInThisRunDrivesNothing) {
    FamilyHarness h;
    const GateRig g = Gate(h, 10020, "  ");
    h.Simulate();
    h.Tick();
    EXPECT_EQ(h.Letter(g.out), '+');
    h.view.OnModeStop();
    // The wire moves away from the output before the next run.
    h.view.m_nX[g.out] = 200;
    h.view.m_nX2[g.out] = 220;
    h.Simulate();
    for (int t = 0; t < 3; ++t) h.Tick();
    EXPECT_EQ(h.view.m_nNet3[g.gate], kNoWire);
    EXPECT_EQ(h.Letter(g.out), '0');
}

TEST(LogicRuns, StopAndSimulateStartEveryJoinRecordAndMemoryAfresh) {
    FamilyHarness h;
    const std::vector<int> rung = Rung(h, 60, {10050, 10053, 10060}, {"A", "F", "K"});
    h.Wire(84, 60, 90, 60);
    h.Simulate();
    CopyStateToNamesakes(h.view, rung[0], 1);
    CopyStateToNamesakes(h.view, rung[1], 1);
    h.Tick();
    h.Tick();
    ASSERT_EQ(h.view.m_nValue[rung[1]], 1);  // the falling edge's memory
    ASSERT_EQ(h.view.m_nNet3[rung[0]], logic::kDirectOne);  // the NO contact's powered flag
    // Stop and the next Simulate each leave every pin without letter or wire.
    for (bool simulate : {false, true}) {
        SCOPED_TRACE(simulate);
        if (simulate) h.Simulate();
        else h.view.OnModeStop();
        for (int i : rung) {
            for (int k = 1; k <= 9; ++k) {
                EXPECT_EQ(h.view.Net(k)[i], kNoWire) << i << " " << k;
                EXPECT_EQ(h.Term(i, k), '0') << i << " " << k;
            }
            EXPECT_EQ(h.view.m_nValue[i], 0);
        }
    }
}

// What the logic blocks keep of a run per view (their pin tables, the start of the run, the look
// of the sweep) goes with the view, not only at Stop: a view that goes while it simulates leaves
// nothing to a view made later in its place, and nothing of another view's run goes with it.
TEST(LogicRuns, AViewThatGoesTakesItsRunStateWithIt) {
    auto sheet = [](FamilyHarness& h) {
        Gate(h, 10020, "00");
        h.Simulate();
        h.Tick();
        h.Tick();
    };
    FamilyHarness other;
    sheet(other);
    const logic::StartupState* kept = logic::StartupStateOf(other.view);
    ASSERT_NE(kept, nullptr);

    // Storage for one harness at a time, so that the next one takes the same address.
    constexpr std::align_val_t kAlign{alignof(FamilyHarness)};
    void* storage = ::operator new(sizeof(FamilyHarness), kAlign);
    auto* first = new (storage) FamilyHarness;
    sheet(*first);
    ASSERT_NE(logic::StartupStateOf(first->view), nullptr);
    const CZentorvikView* place = &first->view;
    first->~FamilyHarness();  // gone while simulating, without Stop

    auto* next = new (storage) FamilyHarness;
    ASSERT_EQ(&next->view, place);
    EXPECT_EQ(logic::StartupStateOf(next->view), nullptr);
    // Its own run starts afresh.
    Gate(*next, 10040, "0");
    next->Simulate();
    const logic::StartupState* start = logic::StartupStateOf(next->view);
    ASSERT_NE(start, nullptr);
    EXPECT_FALSE(start->sweepBegun);
    next->Tick();
    EXPECT_TRUE(start->lastSweepBegun);
    next->~FamilyHarness();
    ::operator delete(storage, kAlign);

    EXPECT_EQ(logic::StartupStateOf(other.view), kept);
    EXPECT_TRUE(kept->lastSweepBegun);
}

TEST(LogicRuns, PinsFollowABlockTurnedDuringTheRun) {
    // An AND gate fed '+' at both inputs; turned half round, its second input lands on an
    // open wire.
    FamilyHarness h;
    const GateRig g = Gate(h, 10000, "++");
    h.Wire(60, 44, 60, 54);
    h.Simulate();
    h.Tick();
    h.Tick();
    ASSERT_EQ(h.view.m_nState[g.gate], 1);
    h.view.m_nOrientation[g.gate] = 2;
    h.Tick();
    h.Tick();
    EXPECT_EQ(h.view.m_nState[g.gate], 0);
    EXPECT_EQ(h.Term(g.gate, 2), '0');
}

TEST(LogicRuns, ExtremeCoordinatesAndZoomsRunWithoutFault) {
    const int types[] = {10000, 10003, 10033, 10040, 10041, 10050, 10051, 10052, 10053, 10060, 10061, 10062, 10070,
                         10071};
    for (double zoom : {1.0, 2.7, 20.0}) {
        for (int at : {-1000000, 999990}) {
            FamilyHarness h(zoom);
            for (int type : types) {
                const int i = h.Place(type, at, at);
                h.view.m_nOrientation[i] = type % 8;
                FeedPlus(h, at, at);
            }
            h.Simulate();
            for (int t = 0; t < 2; ++t) h.Tick();
            EXPECT_EQ(h.view.m_bSimulating, 1);
        }
    }
}

// ---- edits between ticks ------------------------------------------------------------------------

// What the pins remember (their points and what meets them) and what the outputs remember of
// their namesakes follows each edit made between two ticks.

TEST(LogicEdits, PinsFollowBlocksMovedOntoARungBetweenTicks) {
    // A '+' feed ending at (60, 40), an assign K 12 units on and a contact K passing '+' into a
    // wire; the operated NO contact A that closes the rung starts 30 units too low.
    FamilyHarness h;
    FeedPlus(h, 60, 40);
    const int a = Named(h, 10050, 60, 70, "A");
    const int k = Named(h, 10060, 72, 40, "K");
    const std::vector<int> watch = Rung(h, 80, {10050}, {"K"});
    const int out = h.Wire(72, 80, 90, 80);
    h.Simulate();
    CopyStateToNamesakes(h.view, a, 1);
    for (int t = 0; t < 3; ++t) h.Tick();
    ASSERT_EQ(h.view.m_nState[k], 0);
    ASSERT_EQ(h.Letter(out), '0');

    tableedit::Move(h, a, 0, -30);  // now it joins the feed and the assign's input
    for (int t = 0; t < 3; ++t) h.Tick();
    EXPECT_EQ(h.Term(a, 1), '+');
    EXPECT_EQ(h.view.m_nNet1[k], logic::kDirectOne);
    EXPECT_EQ(h.view.m_nState[k], 1);
    EXPECT_EQ(h.view.m_nState[watch[0]], 1);
    EXPECT_EQ(h.Letter(out), '+');

    // A gate whose second input gets its '+' feed only after a move (supply and wire together).
    const GateRig g = Gate(h, 10000, "+ ", 60, 120);
    const int feed = FeedPlus(h, 60, 146);  // 20 units below input 2, which is at (60, 126)
    const int supply = feed - 1;
    h.Simulate();
    for (int t = 0; t < 2; ++t) h.Tick();
    ASSERT_EQ(h.view.m_nState[g.gate], 0);
    tableedit::Move(h, supply, 0, -20);
    tableedit::Move(h, feed, 0, -20);
    for (int t = 0; t < 2; ++t) h.Tick();
    EXPECT_EQ(h.Term(g.gate, 2), '+');
    EXPECT_EQ(h.view.m_nState[g.gate], 1);
    EXPECT_EQ(h.Letter(g.out), '+');
}

TEST(LogicEdits, OutputsFollowARenameBetweenTicks) {
    // An assign K energised by the operated contact A; contacts K and L watch it.
    FamilyHarness h;
    const std::vector<int> rung = Rung(h, 40, {10050, 10060}, {"A", "K"});
    const int watchK = Rung(h, 80, {10050}, {"K"})[0];
    const int watchL = Rung(h, 100, {10050}, {"L"})[0];
    // A set and a reset of M, each closed by its own contact; a contact M watches the latch.
    const std::vector<int> set = Rung(h, 140, {10050, 10061}, {"S1", "M"});
    const std::vector<int> reset = Rung(h, 160, {10050, 10062}, {"S2", "M"});
    const int watchM = Rung(h, 180, {10050}, {"M"})[0];
    h.Simulate();
    CopyStateToNamesakes(h.view, rung[0], 1);
    CopyStateToNamesakes(h.view, set[0], 1);
    for (int t = 0; t < 3; ++t) h.Tick();
    ASSERT_EQ(h.view.m_nState[watchK], 1);
    ASSERT_EQ(h.view.m_nState[watchL], 0);
    ASSERT_EQ(h.view.m_nState[watchM], 1);

    tableedit::Rename(h, rung[1], "L");
    tableedit::Rename(h, reset[1], "N");  // no longer shares M's latch
    CopyStateToNamesakes(h.view, set[0], 0);
    CopyStateToNamesakes(h.view, reset[0], 1);
    for (int t = 0; t < 3; ++t) h.Tick();
    EXPECT_EQ(h.view.m_nState[watchL], 1);
    EXPECT_EQ(h.view.m_nState[watchM], 1);  // the latch holds: its reset is gone
    EXPECT_EQ(h.view.m_nState[set[1]], 1);
    EXPECT_EQ(h.view.m_nState[reset[1]], 0);

    tableedit::Rename(h, reset[1], "M");  // back: the held reset clears the latch
    for (int t = 0; t < 3; ++t) h.Tick();
    EXPECT_EQ(h.view.m_nState[watchM], 0);
    EXPECT_EQ(h.view.m_nState[set[1]], 0);
    EXPECT_TRUE(h.Messages().empty());
}

// ---- drawing ------------------------------------------------------------------------------------

TEST(LogicDrawing, EveryCodeDrawsItsSymbolAndPreview) {
    const Ghost ghosts[] = {{10000, "-U", ""}, {10010, "-U", ""}, {10020, "-U", ""}, {10030, "-U", ""},
                            {10040, "-U", ""}, {10041, "-U", ""}, {10003, "-U", ""}, {10050, "-U", ""},
                            {10051, "-U", ""}, {10052, "-U", ""}, {10053, "-U", ""}, {10060, "-U", ""},
                            {10061, "-U", ""}, {10062, "-U", ""}, {10070, "-I", ""}, {10071, "-Q", ""}};
    for (const Ghost& g : ghosts) {
        SCOPED_TRACE(g.type);
        const DrawnSymbol seen = DrawPlacedAndPreview(g.type, g.name, g.label);
        EXPECT_GE(seen.placedLines, 4u);
        EXPECT_TRUE(seen.named);
    }
}

TEST(LogicDrawing, GateColoursFollowTheStateAtPassSeven) {
    FamilyHarness h;
    Gate(h, 10020, "  ");
    h.Simulate();
    h.Tick();
    RecordingDC dc;
    h.view.OnTimer(1);
    h.Paint(dc);
    // The NAND's bubble, once filled grey and once outlined red.
    bool greyBubble = false, redBubble = false;
    for (const std::string& l : dc.FullLines()) {
        if (l.rfind("ellipse", 0) != 0) continue;
        greyBubble = greyBubble || l.find("brush=solid,808080") != std::string::npos;
        redBubble = redBubble || (l.find("pen=solid,1,0000FF") != std::string::npos && l.find("brush=null") != std::string::npos);
    }
    EXPECT_TRUE(greyBubble);
    EXPECT_TRUE(redBubble);
}

}  // namespace

}  // namespace
}  // namespace zvt_families_logic_logic_test
