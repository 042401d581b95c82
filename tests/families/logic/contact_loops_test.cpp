// Logic contacts hold nothing the last tick left, and an edge passes a change its feeder makes
// after its visit in the last pass.
//
// - Loops: a steady 1 (a NAND K0 with open inputs) through E10, an NO contact of the test input
//   I4, onto a net N; closed NC contacts from N round a loop back to N (two wired, three wired,
//   or two where the first touches the second directly); U13 the inverse of the loop. I4 is
//   pressed for one tick: the loop lets go at the next tick, in every order of the logic slots.
//   The same loops fed by an inverter of I4 directly.
// - The edge pair: a test input I1 sets an RS bistable F1 at pass 7; a rising edge of I1 fed by
//   F1 feeds a set output M1, by a wire or touching it. In every order of those slots M1 is set
//   at the tick after the press; a falling edge likewise.
// - A memory block (bistable, divider, up/down counter) whose output feeds a contact drawn before
//   it or after it: the gate and the set output behind the contact see the same ticks.
//
// Circuit test: run once more against the core with the shortcut checks on.
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <string>
#include <vector>

#include "../common/every_order.h"
#include "../common/slot_order.h"
#include "rig.h"

namespace zvt_families_logic_contact_loops_test {
namespace {

namespace {

using logictest::Named;

// ---- loops of contacts --------------------------------------------------------------------

enum class Loop { Two, Three, TwoJoined };
enum class Feed { ThroughContact, Gate };

const char* NameOf(Loop loop) {
    switch (loop) {
    case Loop::Two: return "two contacts";
    case Loop::Three: return "three contacts";
    case Loop::TwoJoined: return "two contacts, one touching the other";
    }
    return "";
}

struct LoopSheet {
    int i4 = -1;
    std::vector<int> logic;  // the logic slots but the test input: feeder, contacts, U13
    int u13 = -1;
    int n = -1, p = -1;  // a wire of N, and of the net U13 reads
    std::vector<int> rest;   // the test input and the wires
};

// The sheet: the feed onto N at (76, 66); the loop from N; U13 at (140, 66).
LoopSheet BuildLoop(FamilyHarness& h, Loop loop, Feed feed) {
    LoopSheet s;
    if (feed == Feed::ThroughContact) {
        s.i4 = Named(h, 10070, 30, 150, "-I4");
        s.rest.push_back(s.i4);
        s.logic.push_back(Named(h, 10020, 40, 60, "-K0"));  // NAND2, inputs open: output (55, 66)
        s.rest.push_back(h.Wire(55, 66, 60, 66));
        s.logic.push_back(Named(h, 10050, 60, 66, "-I4"));  // E10: output (72, 66)
        s.rest.push_back(h.Wire(72, 66, 76, 66));
    } else {
        s.i4 = Named(h, 10070, 20, 66, "-I4");
        s.rest.push_back(s.i4);
        s.rest.push_back(h.Wire(20, 66, 40, 66));
        s.logic.push_back(Named(h, 10040, 40, 66, "-G"));  // output (55, 66)
        s.rest.push_back(h.Wire(55, 66, 76, 66));
    }
    s.n = h.Wire(76, 66, 80, 66);
    s.rest.push_back(s.n);
    s.rest.push_back(h.Wire(76, 66, 76, 130));
    s.rest.push_back(h.Wire(76, 130, 180, 130));
    s.logic.push_back(Named(h, 10051, 80, 66, "-X9"));  // N -> P, output (92, 66)
    if (loop == Loop::TwoJoined) {
        // X8 touches X9's output directly and feeds N; U13 reads N.
        s.logic.push_back(Named(h, 10051, 92, 66, "-X8"));  // output (104, 66)
        s.rest.push_back(h.Wire(104, 66, 110, 66));
        s.rest.push_back(h.Wire(110, 66, 180, 66));
        s.rest.push_back(h.Wire(110, 66, 110, 100));
        s.rest.push_back(h.Wire(110, 100, 180, 100));
        s.rest.push_back(h.Wire(180, 100, 180, 130));
        s.p = s.n;
        // U13 at the end of the wire along y 66, beyond the loop.
        s.u13 = Named(h, 10040, 180, 66, "-U13");
        s.logic.push_back(s.u13);
        s.rest.push_back(h.Wire(195, 66, 205, 66));
        return s;
    }
    s.p = h.Wire(92, 66, 110, 66);
    s.rest.push_back(s.p);
    s.rest.push_back(h.Wire(110, 66, 140, 66));
    s.rest.push_back(h.Wire(110, 66, 110, 100));
    s.rest.push_back(h.Wire(110, 100, 120, 100));
    s.logic.push_back(Named(h, 10051, 120, 100, "-X8"));  // output (132, 100)
    if (loop == Loop::Three) {
        s.rest.push_back(h.Wire(132, 100, 160, 100));
        s.logic.push_back(Named(h, 10051, 160, 100, "-X7"));  // output (172, 100)
        s.rest.push_back(h.Wire(172, 100, 180, 100));
    } else {
        s.rest.push_back(h.Wire(132, 100, 180, 100));
    }
    s.rest.push_back(h.Wire(180, 100, 180, 130));
    s.u13 = Named(h, 10040, 140, 66, "-U13");  // output (155, 66)
    s.logic.push_back(s.u13);
    s.rest.push_back(h.Wire(155, 66, 165, 66));
    return s;
}

// The sheet with its logic slots in `order` (a permutation of their indices in LoopSheet::logic)
// and the test input and wires before them (`restFirst`) or after them. Per paint: U13, then the
// letters of N and of the net U13 reads; '*' for tick 3 where `loose`. I4 is pressed for tick 3
// (through tick 4 with `held`).
std::string RunLoop(Loop loop, Feed feed, const std::vector<int>& order, bool restFirst, bool held, bool loose) {
    FamilyHarness h;
    LoopSheet s = BuildLoop(h, loop, feed);
    std::vector<int> slots;
    if (restFirst) slots = s.rest;
    for (int k : order) slots.push_back(s.logic[static_cast<std::size_t>(k)]);
    if (!restFirst) slots.insert(slots.end(), s.rest.begin(), s.rest.end());
    EXPECT_EQ(slots.size(), static_cast<std::size_t>(h.view.m_nCount));
    slotorder::Permute(h.view, slots);
    for (int* slot : {&s.i4, &s.u13, &s.n, &s.p}) *slot = slotorder::NewPlace(slots, *slot);
    auto look = [&] {
        const CZentorvikView& v = h.view;
        return std::to_string(v.m_nState[s.u13]) + v.m_szPotential[s.n][0] + v.m_szPotential[s.p][0];
    };
    h.Simulate();
    h.Tick();
    std::string trace = look();
    const double x = logictest::TestInputX(h.view.m_nX[s.i4]), y = h.view.m_nY[s.i4];
    for (int tick = 1; tick <= 7; ++tick) {
        if (tick == 3) logictest::Press(h, x, y);
        if (tick == (held ? 5 : 4)) logictest::Release(h, x, y);
        h.Tick();
        trace += " " + (tick == 3 && loose ? std::string("*") : look());
    }
    if (!h.Messages().empty()) trace += " a message: " + h.Messages().front();
    return trace;
}

// Every order of the loop's logic slots, with the rest before and after them: one trace, the
// one given (RunLoop's `held` and `loose`).
void ExpectOneTrace(Loop loop, Feed feed, const std::string& expected, bool held = false, bool loose = false) {
    FamilyHarness h;
    const int n = static_cast<int>(BuildLoop(h, loop, feed).logic.size());
    slotorder::ExpectEveryOrder(
        n,
        [&](const std::vector<int>& order) -> std::string {
            for (bool restFirst : {true, false}) {
                const std::string trace = RunLoop(loop, feed, order, restFirst, held, loose);
                if (trace != expected) return (restFirst ? "rest first: " : "rest last: ") + trace;
            }
            return "";
        },
        std::string(NameOf(loop)) + ": orders that run otherwise");
}

// Section 1 of issue 74: the five logic slots K0, E10, E11, E12, U13 in all 120 orders. U13 is 0
// in the tick I4 is pressed and 1 again from the next: the loop keeps nothing.
TEST(LogicContactLoops, ALoopOfTwoContactsLetsGoAtTheNextTickInEveryOrder) {
    ExpectOneTrace(Loop::Two, Feed::ThroughContact, "100 100 100 0++ 100 100 100 100");
}

TEST(LogicContactLoops, ALoopOfThreeContactsLetsGoAtTheNextTickInEveryOrder) {
    ExpectOneTrace(Loop::Three, Feed::ThroughContact, "100 100 100 0++ 100 100 100 100");
}

TEST(LogicContactLoops, ALoopThroughADirectJoinLetsGoAtTheNextTickInEveryOrder) {
    ExpectOneTrace(Loop::TwoJoined, Feed::ThroughContact, "100 100 100 0++ 100 100 100 100");
}

// The loops fed by a gate's output directly: the inverter of I4 is 0 while I4 is held, for
// ticks 3 and 4, and the loop holds nothing of its own from the first tick the inverter is 0
// throughout on. (In the tick it turns 0, after driving 1 at pass 0, what the loop took from it
// then may go round the loop to the end of that tick where a contact of the loop lies between
// the gate and the contact the gate feeds in slot order: a gate's 0 and a contact's '+' on one
// net decide by slot order within a pass.)
TEST(LogicContactLoops, LoopsFedByAGateLetGoOnceItIsZeroForATick) {
    for (Loop loop : {Loop::Two, Loop::Three, Loop::TwoJoined})
        ExpectOneTrace(loop, Feed::Gate, "0++ 0++ 0++ * 100 0++ 0++ 0++", true, true);
}

// ---- an edge fed by a block that changes at pass 7 ------------------------------------------

enum class Edge { Rising, Falling };
enum class Joined { Wire, Direct };

// The chain as built: F1, the wire from its Q to E2, E2, the wire from E2 to M1 (when wired),
// M1's set output.
constexpr int kChainWired = 5, kChainDirect = 4;

// I1 at F1's S, I3 at F1's R and at a reset output of M1; the edge E2 fed by F1's output; the
// set output of M1 behind E2, by a wire or touching it. The slots of the chain (F1, E2, the set
// output and the wires between them) come after the others, in `chain` order (indices into the
// chain as built). Per tick: M1.
// The rising edge is of I1: I1 held through ticks 2 and 3, I3 clicked for tick 6, I1 clicked
// for tick 8. The falling edge is of a second test input I2, held through tick 1 and let go as
// I1 is pressed, and again held through tick 7 and let go as I1 is clicked. So in both rounds
// the edge fires in the tick at whose pass 7 F1 sets.
std::string RunEdgePair(Edge edge, Joined joined, const std::vector<int>& chain) {
    FamilyHarness h;
    const int i1 = Named(h, 10070, 30, 60, "-I1");
    const int i2 = Named(h, 10070, 30, 150, "-I2");
    const int i3 = Named(h, 10070, 30, 100, "-I3");
    h.Wire(30, 60, 60, 60);
    h.Wire(30, 100, 50, 100);
    h.Wire(50, 100, 50, 66);
    h.Wire(50, 66, 60, 66);
    h.Wire(50, 100, 70, 100);
    Named(h, 10062, 70, 100, "M1");  // input (70, 100), output unwired
    const int first = h.view.m_nCount;
    Named(h, 10064, 60, 60, "-F1");  // S (60, 60), R (60, 66), Q (75, 66)
    h.Wire(75, 66, 90, 66);
    Named(h, edge == Edge::Rising ? 10052 : 10053, 90, 66, edge == Edge::Rising ? "-I1" : "-I2");  // output (102, 66)
    int m1 = -1;
    if (joined == Joined::Wire) {
        h.Wire(102, 66, 110, 66);
        m1 = Named(h, 10061, 110, 66, "M1");
    } else {
        m1 = Named(h, 10061, 102, 66, "M1");
    }
    EXPECT_EQ(h.view.m_nCount - first, static_cast<int>(chain.size()));
    std::vector<int> order(static_cast<std::size_t>(first));
    std::iota(order.begin(), order.end(), 0);
    for (int c : chain) order.push_back(first + c);
    slotorder::Permute(h.view, order);
    m1 = slotorder::NewPlace(order, m1);

    auto press = [&](int input) { logictest::Press(h, logictest::TestInputX(30), h.view.m_nY[input]); };
    auto release = [&](int input) { logictest::Release(h, logictest::TestInputX(30), h.view.m_nY[input]); };
    const bool falling = edge == Edge::Falling;
    h.Simulate();
    std::string trace;
    for (int tick = 1; tick <= 10; ++tick) {
        if (falling && (tick == 1 || tick == 7)) press(i2);
        if (falling && (tick == 2 || tick == 8)) release(i2);
        if (tick == 2 || tick == 8) press(i1);
        if (tick == 4 || tick == 8) release(i1);
        if (tick == 6) {
            press(i3);
            release(i3);
        }
        h.Tick();
        trace += std::to_string(h.view.m_nState[m1]);
    }
    if (!h.Messages().empty()) trace += " a message: " + h.Messages().front();
    return trace;
}

// F1 sets at pass 7 of ticks 2 and 8, and the edge fires in those ticks. The set output meets
// the pulse in the tick after, whether drawn before or after F1 and the edge (a set output meets
// a change of the tick's last sweep in the next tick): in every order of the chain's slots, by a
// wire or touching, for the rising and the falling edge alike.
TEST(LogicEdgeContacts, AnEdgesPulseReachesTheSetOutputInEveryOrder) {
    const std::string aTickLate = "0011100011";
    for (Edge edge : {Edge::Rising, Edge::Falling})
        for (Joined joined : {Joined::Wire, Joined::Direct}) {
            SCOPED_TRACE(std::string(edge == Edge::Rising ? "rising" : "falling") +
                         (joined == Joined::Wire ? ", M1 by a wire" : ", M1 touching the edge"));
            slotorder::ExpectEveryOrder(
                joined == Joined::Wire ? kChainWired : kChainDirect,
                [&](const std::vector<int>& chain) -> std::string {
                    const std::string trace = RunEdgePair(edge, joined, chain);
                    return trace == aTickLate ? "" : trace + ", want " + aTickLate;
                },
                "chain orders that set M1 otherwise");
        }
}

// ---- a memory block whose output feeds a contact ------------------------------------------

enum class Memory { Bistable, Divider, Counter };

const char* NameOf(Memory m) {
    switch (m) {
    case Memory::Bistable: return "bistable";
    case Memory::Divider: return "divider";
    case Memory::Counter: return "up/down counter";
    }
    return "";
}

// A test input I at the block's first input; the block's output through a closed NC contact K
// to an OR gate U (which samples at pass 4) and to a set output M, both drawn after the block;
// K drawn after the block or first of all. I is pressed for ticks 2 and 5. Per paint: the
// block, U and M.
std::string RunMemory(Memory memory, bool contactFirst) {
    FamilyHarness h;
    int i = Named(h, 10070, 30, 60, "-I");
    h.Wire(30, 60, 60, 60);
    const int type = memory == Memory::Bistable ? 10064 : memory == Memory::Divider ? 10065 : 10075;
    int block = Named(h, type, 60, 60, "-F");
    if (memory == Memory::Counter) h.view.m_strText5[block] = "1";
    const int qy = memory == Memory::Counter ? 84 : 66;  // Q at (75, qy)
    h.Wire(75, qy, 90, qy);
    int k = Named(h, 10051, 90, qy, "-K");  // output (102, qy)
    h.Wire(102, qy, 106, qy);
    h.Wire(106, qy, 110, qy);
    int u = Named(h, 10010, 110, qy, "-U");  // OR2: inputs (110, qy), (110, qy + 6)
    h.Wire(125, qy + 6, 135, qy + 6);
    h.Wire(106, qy, 106, qy + 30);
    h.Wire(106, qy + 30, 120, qy + 30);
    int m = Named(h, 10061, 120, qy + 30, "M");
    if (contactFirst) {
        const std::vector<int> order = slotorder::Moved(h.view.m_nCount, k, 0);
        slotorder::Permute(h.view, order);
        for (int* s : {&i, &block, &k, &u, &m}) *s = slotorder::NewPlace(order, *s);
    }
    EXPECT_EQ(block < k, !contactFirst);
    auto look = [&] {
        const CZentorvikView& v = h.view;
        return std::to_string(v.m_nState[block]) + std::to_string(v.m_nState[u]) + std::to_string(v.m_nState[m]);
    };
    h.Simulate();
    h.Tick();
    std::string trace = look();
    const double x = logictest::TestInputX(h.view.m_nX[i]), y = h.view.m_nY[i];
    for (int tick = 1; tick <= 7; ++tick) {
        if (tick == 2 || tick == 5) logictest::Press(h, x, y);
        if (tick == 3 || tick == 6) logictest::Release(h, x, y);
        h.Tick();
        trace += " " + look();
    }
    if (!h.Messages().empty()) trace += " a message: " + h.Messages().front();
    return trace;
}

// What the block gives reaches U and M in the same ticks whether K is drawn before or after
// it: the divider toggles at pass 3 and U, sampling at pass 4, sees it in that tick; the
// bistable and the counter change at pass 7, and U and M meet that in the next tick.
TEST(LogicMemoryContacts, AMemorysOutputReachesAContactDrawnBeforeItInTheSameSweep) {
    const std::string expected[] = {
        "000 000 100 111 111 111 111 111",  // bistable: set at pass 7 of tick 2; U and M at tick 3
        "000 000 111 111 111 001 001 001",  // divider: 1 at tick 2, 0 at tick 5; M kept
        "000 000 100 111 111 111 111 111",  // counter: Q at pass 7 of tick 2; U and M at tick 3
    };
    for (Memory memory : {Memory::Bistable, Memory::Divider, Memory::Counter}) {
        SCOPED_TRACE(NameOf(memory));
        const std::string after = RunMemory(memory, false);
        EXPECT_EQ(after, expected[static_cast<int>(memory)]);
        EXPECT_EQ(RunMemory(memory, true), after) << "K before the block";
    }
}

}  // namespace

}  // namespace
}  // namespace zvt_families_logic_contact_loops_test
