// A 1 that crosses a logic contact in a tick's last sweep reaches a set output drawn before it
// or before its feeder in the next tick, whatever the contact's operand does then: the carry
// chain (carry_chain.h) in every order of its slots.
//
// Circuit test: run once more against the core with the shortcut checks on.
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <string>
#include <vector>

#include "carry_chain.h"

namespace {

using carrychain::NameOf;
using carrychain::Operand;

// Per tick: M1. `order` orders the chain's slots.
std::string RunCarry(int contact, Operand operand, bool wired, const std::vector<int>& order, bool& setLast) {
    FamilyHarness h;
    const carrychain::Chain c = carrychain::Draw(h, contact, operand, wired, order);
    setLast = c.SetLast();
    h.Simulate();
    std::string trace;
    for (int tick = 1; tick <= carrychain::kTicks; ++tick) {
        carrychain::ActBefore(h.view, c, tick);
        h.Tick();
        trace += std::to_string(h.view.m_nState[c.set]);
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
