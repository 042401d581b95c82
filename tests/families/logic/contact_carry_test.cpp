// A 1 that crosses a logic contact in a tick's last sweep reaches a set output drawn before it
// or before its feeder in the next tick, whatever the contact's operand does then.
//
// The chain: an RS bistable -F set by the test input -IS (its Q changes at pass 7), its wire to a
// logic contact of -I1 (NO, NC, rising or falling edge), the contact's wire to a set output of
// M1 (or the set output touching the contact). -F sets in tick 3, and the operand closes the
// contact (or fires the edge) in tick 3: for that tick only, again in the next tick, or held.
// Every order of the chain's slots is run.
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

enum class Operand { OneTick, AgainNextTick, Held };

const char* NameOf(Operand o) {
    switch (o) {
    case Operand::OneTick: return "closed for one tick";
    case Operand::AgainNextTick: return "closed again the next tick";
    case Operand::Held: return "held";
    }
    return "";
}

const char* NameOf(int contact) {
    switch (contact) {
    case 10050: return "NO contact";
    case 10051: return "NC contact";
    case 10052: return "rising edge";
    default: return "falling edge";
    }
}

constexpr int kTicks = 6;
constexpr int kTick = 3;  // -F sets at its pass 7; the operand closes the contact

// The ticks before which the latching switch -I1 (NC contact, falling edge) is turned: on in
// tick 1, so the NC contact opens and the falling edge sees a 1, then off in tick 3.
std::vector<int> SwitchTurns(int contact, Operand o) {
    const bool nc = contact == 10051;
    switch (o) {
    case Operand::OneTick: return nc ? std::vector<int>{1, 3, 4} : std::vector<int>{1, 3, 5};
    case Operand::AgainNextTick: return nc ? std::vector<int>{1, 3, 5} : std::vector<int>{1, 3, 4};
    case Operand::Held: return {1, 3};
    }
    return {};
}

// Per tick: M1. `chain` orders the chain's slots (-F, its wire, the contact, its wire where
// `wired`, the set output).
std::string RunCarry(int contact, Operand operand, bool wired, const std::vector<int>& chain, bool& setLast) {
    FamilyHarness h;
    const bool make = IsLogicMakeContact(contact);
    // The operand: a test input (NO contact, rising edge) or a latching switch.
    const int i1 = make ? Named(h, 10070, 30, 200, "-I1") : Named(h, 8008, 200, 200, "-I1");
    const int is = Named(h, 10070, 20, 60, "-IS");
    h.Wire(20, 60, 50, 60);
    const int first = h.view.m_nCount;
    const int f = Named(h, 10064, 50, 60, "-F");  // S (50, 60), R (50, 66), Q (65, 66)
    h.Wire(65, 66, 70, 66);
    const int k = Named(h, contact, 70, 66, "-I1");  // output (82, 66)
    if (wired) h.Wire(82, 66, 90, 66);
    int set = Named(h, 10061, wired ? 90 : 82, 66, "M1");
    EXPECT_EQ(h.view.m_nCount - first, static_cast<int>(chain.size()));
    std::vector<int> order(static_cast<std::size_t>(first));
    std::iota(order.begin(), order.end(), 0);
    for (int c : chain) order.push_back(first + c);
    slotorder::Permute(h.view, order);
    set = slotorder::NewPlace(order, set);
    setLast = set > slotorder::NewPlace(order, f) && set > slotorder::NewPlace(order, k);

    auto click = [&](int slot, bool release = true) {
        const bool test = h.view.m_nType[slot] == 10070;
        const double x = test ? logictest::TestInputX(h.view.m_nX[slot]) : h.view.m_nX[slot] - 6;
        const double y = test ? h.view.m_nY[slot] : h.view.m_nY[slot] + 6;
        logictest::Press(h, x, y);
        if (release) logictest::Release(h, x, y);
    };
    const std::vector<int> turns = make ? std::vector<int>{} : SwitchTurns(contact, operand);
    h.Simulate();
    std::string trace;
    for (int tick = 1; tick <= kTicks; ++tick) {
        if (tick == kTick) click(is);
        if (make && tick == kTick) click(i1, operand != Operand::Held);
        if (make && tick == kTick + 1 && operand == Operand::AgainNextTick) click(i1);
        if (std::find(turns.begin(), turns.end(), tick) != turns.end()) click(i1);
        h.Tick();
        trace += std::to_string(h.view.m_nState[set]);
    }
    if (!h.Messages().empty()) trace += " a message: " + h.Messages().front();
    return trace;
}

// M1 is set in the tick the 1 crosses where the set output is drawn after -F and the contact,
// and one tick later in every other order, never later, never not at all.
TEST(LogicContactCarry, AOneThatCrossedInTheLastSweepSetsTheMemoryOneTickLateAtMost) {
    const std::string inTheTick = "001111", aTickLate = "000111";
    for (int contact : {10050, 10051, 10052, 10053})
        for (Operand operand : {Operand::OneTick, Operand::AgainNextTick, Operand::Held})
            for (bool wired : {true, false}) {
                SCOPED_TRACE(std::string(NameOf(contact)) + ", " + NameOf(operand) +
                             (wired ? ", M1 by a wire" : ", M1 touching the contact"));
                std::vector<int> chain(wired ? 5 : 4);
                std::iota(chain.begin(), chain.end(), 0);
                int wrong = 0;
                do {
                    bool setLast = false;
                    const std::string trace = RunCarry(contact, operand, wired, chain, setLast);
                    if (trace != (setLast ? inTheTick : aTickLate) && wrong++ < 3) {
                        std::string o;
                        for (int c : chain) o += std::to_string(c);
                        ADD_FAILURE() << "chain order " << o << ": " << trace;
                    }
                } while (std::next_permutation(chain.begin(), chain.end()));
                EXPECT_EQ(wrong, 0) << "orders that set M1 otherwise";
            }
}

}  // namespace
