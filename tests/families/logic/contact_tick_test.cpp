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
// A contact drawn before its feeder still keeps passing what it passed while nothing changes:
// a supply after it feeds the gates behind it in every sweep.
//
// Circuit test: run once more against the core with the shortcut checks on.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <string>
#include <vector>

#include "../common/every_order.h"
#include "../common/slot_order.h"
#include "rig.h"

namespace zvt_families_logic_contact_tick_test {
namespace {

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

// The sheet: the operand (-I1), the feeder's inputs where it is a bistable, and where
// `resetLast`, a reset output of M1 fed by the test input -IM, drawn after the chain; then the
// chain with `contact` (10050..10053), its slots in `chain` order (indices into the chain as
// built).
struct Sheet {
    int i1 = -1, i7 = -1, is = -1, ir = -1, im = -1;
    int set = -1, reset = -1;
};

Sheet Build(FamilyHarness& h, Feeder feeder, int contact, const std::vector<int>& chain, bool resetLast = false) {
    Sheet s;
    s.i1 = IsLogicMakeContact(contact) ? Named(h, 10070, 30, 200, "-I1") : Named(h, 8008, 200, 200, "-I1");
    if (feeder == Feeder::Bistable) {
        s.is = Named(h, 10070, 20, 60, "-IS");
        h.Wire(20, 60, 50, 60);
        s.ir = Named(h, 10070, 20, 100, "-IR");
        h.Wire(20, 100, 40, 100);
        h.Wire(40, 100, 40, 66);
        h.Wire(40, 66, 50, 66);
    }
    if (resetLast) {
        s.im = Named(h, 10070, 30, 150, "-IM");
        h.Wire(30, 150, 90, 150);
    }
    const int first = h.view.m_nCount;
    if (feeder == Feeder::TestInput) {
        s.i7 = Named(h, 10070, 30, 66, "-I7");
        h.Wire(30, 66, 70, 66);
    } else {
        Named(h, 10064, 50, 60, "-F");  // S (50, 60), R (50, 66), Q (65, 66)
        h.Wire(65, 66, 70, 66);
    }
    Named(h, contact, 70, 66, "-I1");  // output (82, 66)
    h.Wire(82, 66, 90, 66);
    s.set = Named(h, 10061, 90, 66, "M1");  // output unwired
    EXPECT_EQ(h.view.m_nCount - first, static_cast<int>(chain.size()));
    if (resetLast) s.reset = Named(h, 10062, 90, 150, "M1");
    std::vector<int> order(static_cast<std::size_t>(first));
    std::iota(order.begin(), order.end(), 0);
    for (int c : chain) order.push_back(first + c);
    for (int i = first + static_cast<int>(chain.size()); i < h.view.m_nCount; ++i) order.push_back(i);
    slotorder::Permute(h.view, order);
    for (int* slot : {&s.i7, &s.set, &s.reset})
        if (*slot >= 0) *slot = slotorder::NewPlace(order, *slot);
    return s;
}

// The chain with the feeder 1 in tick `feederTick` only (the bistable: set at pass 7 of the
// tick before, reset at pass 7 of that tick). Per tick: M1.
std::string RunChain(Feeder feeder, int contact, int feederTick, const std::vector<int>& chain) {
    FamilyHarness h;
    const Sheet s = Build(h, feeder, contact, chain);
    const bool make = IsLogicMakeContact(contact);
    h.Simulate();
    std::string trace;
    for (int tick = 1; tick <= kTicks; ++tick) {
        // The test input 1 in tick 4 only; the switch on in ticks 2 and 3.
        if (make ? tick == kOperandTick : tick == 2 || tick == kOperandTick) Click(h, s.i1);
        if (s.i7 >= 0 && tick == feederTick) Click(h, s.i7);
        if (s.is >= 0 && tick == feederTick - 1) Click(h, s.is);
        if (s.ir >= 0 && tick == feederTick) Click(h, s.ir);
        h.Tick();
        trace += std::to_string(h.view.m_nState[s.set]);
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
            slotorder::ExpectEveryOrder(
                5,
                [&](const std::vector<int>& chain) -> std::string {
                    const std::string apart = RunChain(feeder, contact, kOperandTick - 1, chain);
                    const std::string together = RunChain(feeder, contact, kOperandTick, chain);
                    if (apart == "0000000" && together == "0001111") return "";
                    return "apart " + apart + ", together " + together;
                },
                "orders that set M1 otherwise");
        }
}

// A rising edge fed by -I7 fires in tick 3 with -I7 at 1 and in tick 4 with -I7 at 0; M1 is
// set and reset in tick 3, its reset output drawn last, so it ends tick 3 at 0. The edge's
// second pulse is tick 4's and meets tick 4's input: M1 stays 0 in every order of the chain,
// though the edge passed a 1 at the end of tick 3.
TEST(LogicContactTick, AnEdgesNextPulseMeetsItsOwnTicksInput) {
    slotorder::ExpectEveryOrder(
        5,
        [](const std::vector<int>& chain) -> std::string {
            FamilyHarness h;
            const Sheet s = Build(h, Feeder::TestInput, 10052, chain, true);
            h.Simulate();
            std::string trace;
            for (int tick = 1; tick <= 6; ++tick) {
                if (tick == 3) {
                    Click(h, s.i7);
                    Click(h, s.im);
                }
                if (tick == 3 || tick == 4) Click(h, s.i1);
                h.Tick();
                // The reset output, last in slot order, holds what the latch ends each sweep with.
                trace += std::to_string(h.view.m_nState[s.reset]);
            }
            if (!h.Messages().empty()) trace += " a message: " + h.Messages().front();
            return trace == "000000" ? "" : trace;
        },
        "orders that set M1 from the last tick's input");
}

// A NO contact of a latching switch -A fed by a '+' supply, two inverters behind it into an AND
// gate whose other input is '+' (sampled at pass 3). The AND reads 1 in every tick from the one
// -A closes in where the contact comes after its supply, and from the tick after it where it
// comes before: a contact drawn before what feeds it keeps passing what it passed while nothing
// changes, and does not cut the '+' for a sweep after every reset.
TEST(LogicContactTick, AContactDrawnBeforeItsSupplyKeepsPassingWhileNothingChanges) {
    for (std::uint32_t layout = 0; layout <= 20; ++layout) {
        SCOPED_TRACE(layout);
        FamilyHarness h;
        const int a = Named(h, 8008, 200, 200, "-A");
        const int supply = h.view.m_nCount;
        logictest::FeedPlus(h, 60, 60);
        const int contact = Named(h, 10050, 60, 60, "-A");  // output (72, 60)
        h.Wire(72, 60, 80, 60);
        h.Place(10040, 80, 60);  // output (95, 60)
        h.Wire(95, 60, 100, 60);
        h.Place(10040, 100, 60);  // output (115, 60)
        h.Wire(115, 60, 120, 60);
        const int gate = logictest::Gate(h, 10000, " +", 120, 60).gate;
        std::vector<int> order = slotorder::Flatten(slotorder::Units(h.view));
        if (layout == 1) order = slotorder::ReversedKeepingContinuations(h.view);
        if (layout > 1) order = slotorder::ShuffledKeepingContinuations(h.view, layout);
        slotorder::Permute(h.view, order);
        const int at = slotorder::NewPlace(order, a), g = slotorder::NewPlace(order, gate);
        h.Simulate();
        std::string trace;
        for (int tick = 1; tick <= 8; ++tick) {
            if (tick == 2) Click(h, at);
            h.Tick();
            trace += std::to_string(h.view.m_nState[g]);
        }
        if (!h.Messages().empty()) trace += " a message: " + h.Messages().front();
        // A supply drawn after the contact reaches it from the tick's second sweep, and through
        // the two inverters the AND samples that at pass 3 of the next tick.
        const int contactAt = slotorder::NewPlace(order, contact), supplyAt = slotorder::NewPlace(order, supply);
        EXPECT_EQ(trace, contactAt > supplyAt ? "01111111" : "00111111")
            << "the contact in slot " << contactAt << ", its supply in slot " << supplyAt;
    }
}

// A '+' supply, a NO contact of the latching switch -A, a rising edge of the test input -B and a
// set output of M1, wired in a row, the supply with its wire and each other slot in every order.
// -A is closed in tick 2 and opened for tick 3, in which -B is clicked: what -A passed in tick 2
// never reaches the edge in tick 3, not even as the last tick's input in the tick's first sweep,
// so M1 is never set; with -A held through tick 3 it is set in tick 3.
TEST(LogicContactTick, AContactThatOpenedPassesNothingOfTheLastTickOn) {
    for (bool held : {false, true}) {
        SCOPED_TRACE(held ? "-A held through tick 3" : "-A opened for tick 3");
        slotorder::ExpectEveryOrder(
            6,
            [&](const std::vector<int>& units) -> std::string {
                FamilyHarness h;
                const int a = Named(h, 8008, 200, 200, "-A");
                const int b = Named(h, 10070, 30, 200, "-B");
                const int first = h.view.m_nCount;
                logictest::FeedPlus(h, 60, 66);  // the supply and its wire: one unit
                Named(h, 10050, 60, 66, "-A");   // output (72, 66)
                h.Wire(72, 66, 80, 66);
                Named(h, 10052, 80, 66, "-B");  // output (92, 66)
                h.Wire(92, 66, 100, 66);
                int m1 = Named(h, 10061, 100, 66, "M1");
                std::vector<int> order(static_cast<std::size_t>(first));
                std::iota(order.begin(), order.end(), 0);
                for (int u : units) {
                    order.push_back(first + u + (u > 0 ? 1 : 0));
                    if (u == 0) order.push_back(first + 1);
                }
                slotorder::Permute(h.view, order);
                m1 = slotorder::NewPlace(order, m1);
                h.Simulate();
                std::string trace;
                for (int tick = 1; tick <= 5; ++tick) {
                    if (tick == 2 || tick == (held ? 4 : 3)) Click(h, a);
                    if (tick == 3) Click(h, b);
                    h.Tick();
                    trace += std::to_string(h.view.m_nState[m1]);
                }
                if (!h.Messages().empty()) trace += " a message: " + h.Messages().front();
                return trace == (held ? "00111" : "00000") ? "" : trace;
            },
            "orders that set M1 otherwise");
    }
}

}  // namespace

}  // namespace
}  // namespace zvt_families_logic_contact_tick_test
