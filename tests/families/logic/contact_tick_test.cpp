// A logic contact combines its input and its operand of one moment: a feeder and an operand that
// are never 1 in the same tick pass no 1, in whatever slot order the feeder, the contact and the
// set output behind it are drawn; where they are 1 in one tick the set output is set in that tick.
//
// The chain: a feeder (a test input -I7, or an RS bistable -F set and reset by test inputs -IS
// and -IR), its wire to a logic contact named -I1 (NO, NC, rising or falling edge), the
// contact's wire to a set output of M1. The operand is a test input -I1 clicked for one tick
// (the NO contact and the rising edge) or a latching switch -I1 turned on and off (the NC
// contact and the falling edge, whose operand is 1 while the pointer clicks the feeder). Every
// order of the chain's five slots (feeder, wire, contact, wire, set output) is run.
//
// Circuit test: run once more against the core with the shortcut checks on.
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <string>
#include <vector>

#include "../common/slot_order.h"
#include "rig.h"

namespace {

using logictest::Named;

enum class Feeder { TestInput, Bistable };

constexpr int kTicks = 7;
// The operand closes the contact (or fires the edge) in tick 4: the NO contact from then on,
// the NC contact in tick 1 as well, before the switch is first turned on.
constexpr int kOperandTick = 4;

// A quick click of the pointer on the body of the test input or the latching switch in `slot`.
void Click(FamilyHarness& h, int slot) {
    const bool test = h.view.m_nType[slot] == 10070;
    const double x = test ? logictest::TestInputX(h.view.m_nX[slot]) : h.view.m_nX[slot] - 6;
    const double y = test ? h.view.m_nY[slot] : h.view.m_nY[slot] + 6;
    logictest::Press(h, x, y);
    logictest::Release(h, x, y);
}

// The chain with `contact` (10050..10053), the feeder 1 in tick `feederTick` only (the
// bistable: set at pass 7 of the tick before, reset at pass 7 of that tick), the chain's slots
// in `chain` order (indices into the chain as built). Per tick: M1.
std::string RunChain(Feeder feeder, int contact, int feederTick, const std::vector<int>& chain) {
    FamilyHarness h;
    const bool make = IsLogicMakeContact(contact);
    const int i1 = make ? Named(h, 10070, 30, 200, "-I1") : Named(h, 8008, 200, 200, "-I1");
    int is = -1, ir = -1;
    if (feeder == Feeder::Bistable) {
        is = Named(h, 10070, 20, 60, "-IS");
        h.Wire(20, 60, 50, 60);
        ir = Named(h, 10070, 20, 100, "-IR");
        h.Wire(20, 100, 40, 100);
        h.Wire(40, 100, 40, 66);
        h.Wire(40, 66, 50, 66);
    }
    const int first = h.view.m_nCount;
    int i7 = -1;
    if (feeder == Feeder::TestInput) {
        i7 = Named(h, 10070, 30, 66, "-I7");
        h.Wire(30, 66, 70, 66);
    } else {
        Named(h, 10064, 50, 60, "-F");  // S (50, 60), R (50, 66), Q (65, 66)
        h.Wire(65, 66, 70, 66);
    }
    Named(h, contact, 70, 66, "-I1");  // output (82, 66)
    h.Wire(82, 66, 90, 66);
    int m1 = Named(h, 10061, 90, 66, "M1");  // output unwired
    EXPECT_EQ(h.view.m_nCount - first, static_cast<int>(chain.size()));
    std::vector<int> order(static_cast<std::size_t>(first));
    std::iota(order.begin(), order.end(), 0);
    for (int c : chain) order.push_back(first + c);
    slotorder::Permute(h.view, order);
    m1 = slotorder::NewPlace(order, m1);
    if (i7 >= 0) i7 = slotorder::NewPlace(order, i7);

    h.Simulate();
    std::string trace;
    for (int tick = 1; tick <= kTicks; ++tick) {
        // The test input 1 in tick 4 only; the switch on in ticks 2 and 3.
        if (make ? tick == kOperandTick : tick == 2 || tick == kOperandTick) Click(h, i1);
        if (i7 >= 0 && tick == feederTick) Click(h, i7);
        if (is >= 0 && tick == feederTick - 1) Click(h, is);
        if (ir >= 0 && tick == feederTick) Click(h, ir);
        h.Tick();
        trace += std::to_string(h.view.m_nState[m1]);
    }
    if (!h.Messages().empty()) trace += " a message: " + h.Messages().front();
    return trace;
}

const char* NameOf(int contact) {
    switch (contact) {
    case 10050: return "NO contact";
    case 10051: return "NC contact";
    case 10052: return "rising edge";
    default: return "falling edge";
    }
}

// Every order of the chain's five slots, for each feeder and contact: with the feeder 1 in tick
// 3 and the operand closing the contact in tick 4, M1 is never set (the contact drawn before
// its feeder took the '+' the feeder left at the last tick with this tick's operand); with both
// in tick 4 it is set in tick 4.
TEST(LogicContactTick, AFeederAndAnOperandOfOneTickSetTheMemoryAndOfTwoNever) {
    for (Feeder feeder : {Feeder::TestInput, Feeder::Bistable})
        for (int contact : {10050, 10051, 10052, 10053}) {
            SCOPED_TRACE(std::string(feeder == Feeder::TestInput ? "test input, " : "bistable, ") + NameOf(contact));
            std::vector<int> chain(5);
            std::iota(chain.begin(), chain.end(), 0);
            int wrong = 0;
            do {
                std::string order;
                for (int c : chain) order += std::to_string(c);
                const std::string apart = RunChain(feeder, contact, kOperandTick - 1, chain);
                const std::string together = RunChain(feeder, contact, kOperandTick, chain);
                if (apart != "0000000" || together != "0001111") {
                    if (wrong++ < 3)
                        ADD_FAILURE() << "chain order " << order << ": apart " << apart << ", together " << together;
                }
            } while (std::next_permutation(chain.begin(), chain.end()));
            EXPECT_EQ(wrong, 0) << "orders that set M1 otherwise";
        }
}

}  // namespace
