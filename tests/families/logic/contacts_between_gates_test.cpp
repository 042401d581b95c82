// Logic contacts between gates: a NAND K0 with its inputs open (so 1), an NC contact X9, an
// inverter U2, an NC contact X8 and an inverter U4 in a chain. Settled, U2 is 0, nothing
// crosses X8 and U4 is 1; a contact whose input loses its '+' must take back what it fed, or
// the '+' U2 gives after the tick's reset (before its input is fed again) stays behind X8.
// Circuit test: run once more against the core with the shortcut checks on.
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "../common/every_order.h"
#include "../common/slot_order.h"
#include "rig.h"

namespace zvt_families_logic_contacts_between_gates_test {
namespace {

namespace {

using logictest::Named;

// The chain's blocks, and what stands at X8's output.
struct Chain {
    int k0, x9, u2, x8, u4;
    int behind = -1;    // at X8's output: an indicator, or a reset output
    int x8Out = -1;     // the wire from X8's output
    std::vector<int> wires;
};

// The chain at y = 66 and, at X8's output, a block of `behindType` named `behindName`.
Chain Build(FamilyHarness& h, int behindType, const char* behindName) {
    Chain c;
    c.k0 = Named(h, 10020, 40, 60, "K0");
    c.x9 = Named(h, 10051, 60, 66, "X9");
    c.u2 = Named(h, 10040, 80, 66, "U2");
    c.x8 = Named(h, 10051, 100, 66, "X8");
    c.wires.push_back(h.Wire(55, 66, 60, 66));
    c.wires.push_back(h.Wire(72, 66, 80, 66));
    c.wires.push_back(h.Wire(95, 66, 100, 66));
    c.x8Out = h.Wire(112, 66, 120, 66);
    c.wires.push_back(c.x8Out);
    if (behindType == 10071) {
        // On through the inverter U4 to an indicator.
        c.u4 = Named(h, 10040, 120, 66, "U4");
        c.behind = Named(h, 10071, 140, 66, behindName);
        c.wires.push_back(h.Wire(135, 66, 140, 66));
    } else {
        c.u4 = -1;
        c.behind = Named(h, behindType, 120, 66, behindName);
    }
    return c;
}

void Renumber(Chain& c, const std::vector<int>& order) {
    for (int* s : {&c.k0, &c.x9, &c.u2, &c.x8, &c.u4, &c.behind, &c.x8Out})
        if (*s >= 0) *s = slotorder::NewPlace(order, *s);
}

// Every order of the chain's six blocks and its wires (kept together, in the order drawn): U2
// and the '+' behind X8 are 0 and U4 and the indicator 1 from the run's first paint on.
TEST(LogicContactsBetweenGates, TheChainSettlesAlikeInEverySlotOrder) {
    // The layouts with X8 before U2, its feeder, in slot order, read off the sheet as laid out.
    int contactFirst = 0;
    // `units`: 0..5 the blocks in the order drawn, 6 the wires.
    const int ran = slotorder::ExpectEveryOrder(
        7,
        [&](const std::vector<int>& units) -> std::string {
            FamilyHarness h;
            Chain c = Build(h, 10071, "-Q");
            const int blocks[] = {c.k0, c.x9, c.u2, c.x8, c.u4, c.behind};
            std::vector<int> order;
            for (int u : units) {
                if (u < 6)
                    order.push_back(blocks[u]);
                else
                    order.insert(order.end(), c.wires.begin(), c.wires.end());
            }
            slotorder::Permute(h.view, order);
            Renumber(c, order);
            for (int i = 0; i < h.view.m_nCount; ++i) {
                if (h.view.m_nType[i] == 10051 && h.view.m_nX[i] == 100) {
                    ++contactFirst;  // X8 comes first
                    break;
                }
                if (h.view.m_nType[i] == 10040 && h.view.m_nX[i] == 80) break;  // U2 comes first
            }
            // Per paint: U2, the letter behind X8, U4 and the indicator.
            auto look = [&] {
                const CZentorvikView& v = h.view;
                return std::to_string(v.m_nState[c.u2]) + v.m_szPotential[c.x8Out][0] +
                       std::to_string(v.m_nState[c.u4]) + std::to_string(v.m_nState[c.behind]);
            };
            h.Simulate();
            h.Tick();
            std::string trace = look();
            for (int tick = 1; tick <= 4; ++tick) {
                h.Tick();
                trace += " " + look();
            }
            if (!h.Messages().empty()) trace += " a message: " + h.Messages().front();
            return trace == "0011 0011 0011 0011 0011" ? "" : trace;
        },
        "orders that settle otherwise (6: the wires)");
    // Half the layouts draw the contact before the gate that feeds it, the case the pass-on
    // serves (some of the share of them the address sanitizer runs).
    if (ran == 5040)
        EXPECT_EQ(contactFirst, 2520);
    else
        EXPECT_GT(contactFirst, 0);
}

// The chain into a reset output M, with M set by a click: a test input -S clicked for one tick
// closes a NO contact -S between a '+' supply and a set output M. The reset output never meets
// a '+' (X8 passes nothing once the chain settled), so M stays set, in the order drawn and
// reversed.
TEST(LogicContactsBetweenGates, TheChainIntoAResetOutputLeavesASetMadeByAClick) {
    for (bool reversed : {false, true}) {
        FamilyHarness h;
        Chain c = Build(h, 10062, "M");
        logictest::FeedPlus(h, 60, 120);
        Named(h, 10050, 60, 120, "-S");
        const int set = Named(h, 10061, 72, 120, "M");
        int s = Named(h, 10070, 60, 150, "-S");
        int setSlot = set;
        if (reversed) {
            const std::vector<int> order = slotorder::ReversedKeepingContinuations(h.view);
            slotorder::Permute(h.view, order);
            Renumber(c, order);
            s = slotorder::NewPlace(order, s);
            setSlot = slotorder::NewPlace(order, setSlot);
        }
        h.Simulate();
        h.Tick();
        std::string trace = std::to_string(h.view.m_nState[c.behind]);
        for (int tick = 1; tick <= 8; ++tick) {
            if (tick == 3) logictest::Press(h, logictest::TestInputX(h.view.m_nX[s]), h.view.m_nY[s]);
            if (tick == 4) logictest::Release(h, logictest::TestInputX(h.view.m_nX[s]), h.view.m_nY[s]);
            h.Tick();
            trace += std::to_string(h.view.m_nState[c.behind]) + std::to_string(h.view.m_nState[setSlot]);
            trace += ' ';
        }
        // After the first paint M is 0; the click sets it in tick 3 and nothing resets it.
        EXPECT_EQ(trace, "000 00 11 11 11 11 11 11 ") << (reversed ? "reversed" : "as drawn");
        EXPECT_TRUE(h.Messages().empty());
    }
}

// Two contacts feeding one net: inverters of test inputs -A and -B, each through an NC contact
// into the net of an inverter U, whose output goes to a set output M. One pointer never holds
// both inputs, so the net always holds '+' from one contact or the other and U stays 0: when a
// contact stops passing, the net keeps the '+' the other still feeds, in every slot order, and
// M is never set. In the order drawn and 119 shuffles of it.
TEST(LogicContactsBetweenGates, AContactThatStopsLeavesWhatAnotherStillFeeds) {
    struct Sheet {
        int a, b, u, m;
    };
    auto build = [](FamilyHarness& h) {
        Sheet s{};
        s.a = Named(h, 10070, 30, 60, "-A");
        s.b = Named(h, 10070, 30, 90, "-B");
        h.Wire(30, 60, 40, 60);
        h.Wire(30, 90, 40, 90);
        Named(h, 10040, 40, 60, "-G1");
        Named(h, 10040, 40, 90, "-G2");
        h.Wire(55, 60, 60, 60);
        h.Wire(55, 90, 60, 90);
        Named(h, 10051, 60, 60, "-X1");
        Named(h, 10051, 60, 90, "-X2");
        // Both contacts' outputs on one net, down to U's input.
        h.Wire(72, 60, 80, 60);
        h.Wire(72, 90, 80, 90);
        h.Wire(80, 60, 80, 75);
        h.Wire(80, 90, 80, 75);
        h.Wire(80, 75, 90, 75);
        s.u = Named(h, 10040, 90, 75, "-U");
        h.Wire(105, 75, 110, 75);
        s.m = Named(h, 10061, 110, 75, "M");
        return s;
    };
    auto check = [&](const std::vector<int>& order) -> std::string {
        FamilyHarness h;
        const Sheet s = build(h);
        slotorder::Permute(h.view, order);
        const int slots[] = {slotorder::NewPlace(order, s.a), slotorder::NewPlace(order, s.b)};
        const int uSlot = slotorder::NewPlace(order, s.u), mSlot = slotorder::NewPlace(order, s.m);
        h.Simulate();
        h.Tick();
        std::string trace = std::to_string(h.view.m_nState[uSlot]) + std::to_string(h.view.m_nState[mSlot]);
        // -A held for two ticks, -B clicked for one, -A clicked for one.
        const int presses[] = {0, -1, -1, 1, -1, 0, -1, -1};
        int held = -1;
        for (int tick = 0; tick < 8; ++tick) {
            if (held >= 0 && (presses[tick] >= 0 || tick == 2 || tick == 4 || tick == 6)) {
                logictest::Release(h, logictest::TestInputX(h.view.m_nX[held]), h.view.m_nY[held]);
                held = -1;
            }
            if (presses[tick] >= 0) {
                held = slots[presses[tick]];
                logictest::Press(h, logictest::TestInputX(h.view.m_nX[held]), h.view.m_nY[held]);
            }
            h.Tick();
            trace += " " + std::to_string(h.view.m_nState[uSlot]) + std::to_string(h.view.m_nState[mSlot]);
        }
        if (!h.Messages().empty()) trace += " a message: " + h.Messages().front();
        return trace == "00 00 00 00 00 00 00 00 00" ? "" : trace;
    };
    FamilyHarness drawn;
    build(drawn);
    std::vector<int> order = slotorder::Flatten(slotorder::Units(drawn.view));
    std::mt19937 shuffle(62);
    slotorder::WrongOrders wrong("orders in which U or M turns");
    for (int sample = 0; sample < 120; ++sample) {
        if (sample > 0) std::shuffle(order.begin(), order.end(), shuffle);
        wrong.Run(order, check);
    }
}

}  // namespace

}  // namespace
}  // namespace zvt_families_logic_contacts_between_gates_test
