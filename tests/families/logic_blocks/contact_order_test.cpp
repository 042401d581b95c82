// The logic counters and timers with the NO and NC logic contacts of their designation placed
// after them and before them in slot order: what the contacts show and pass on, tick by tick,
// must not depend on the order. Inputs are held for several ticks and pulsed for one.
#include <gtest/gtest.h>

#include <vector>

#include "../common/order_trace.h"
#include "rig.h"

namespace zvt_families_logic_blocks_contact_order_test {
namespace {

namespace {

using ordertest::OrderCase;
using ordertest::Rig;

int Named(FamilyHarness& h, int type, int x, int y, const char* name) {
    const int i = h.Place(type, x, y);
    h.view.m_strName[i] = name;
    return i;
}

// A NO and an NC logic contact named -C1, each on a '+' rung with a wire behind it.
void Contacts(FamilyHarness& h, Rig& r) {
    int y = 150;
    for (int type : {10050, 10051}) {
        coiltest::Supply(h, '+', 144, y);
        h.Wire(144, y, 150, y);
        r.watched.push_back(Named(h, type, 150, y, "-C1"));
        r.outs.push_back(h.Wire(162, y, 180, y));
        y += 20;
    }
}

// A logic timer of `type` named -C1 at (60, 60), its input fed through -S1, preset 2 ticks
// (the pulse generator's pause 2 ticks too), Q wired.
std::function<void(FamilyHarness&, Rig&)> Timer(int type) {
    return [type](FamilyHarness& h, Rig& r) {
        r.inputs.push_back(lbtest::FeedPin(h, 60, 60, 8, "-S1"));
        const int t = Named(h, type, 60, 60, "-C1");
        h.view.m_strText3[t] = "3";
        h.view.m_strText4[t] = "2";
        h.view.m_strText5[t] = "3";
        h.view.m_strText6[t] = "2";
        h.Wire(75, 66, 81, 66);
    };
}

const std::vector<std::vector<int>> kHeldAndPulsed = {{1}, {1}, {1}, {0}, {0}, {1}, {0}, {0}, {1},
                                                     {1}, {1}, {1}, {0}, {0}, {0}, {1}, {0}};

std::vector<OrderCase> Cases() {
    return {
        {"on-delay timer", Timer(10066), Contacts, kHeldAndPulsed},
        {"off-delay timer", Timer(10067), Contacts, kHeldAndPulsed},
        {"flasher", Timer(10068), Contacts, kHeldAndPulsed},
        {"pulse generator", Timer(10069), Contacts, kHeldAndPulsed},
        {"pulse counter",
         [](FamilyHarness& h, Rig& r) {
             // R and C fed through -SR and -SC; on from a count of 1, off from 2.
             r.inputs.push_back(lbtest::FeedPin(h, 60, 60, 8, "-SR"));
             r.inputs.push_back(lbtest::FeedPin(h, 60, 66, 16, "-SC"));
             const int c = Named(h, 10063, 60, 60, "-C1");
             h.view.m_strText5[c] = "1";
             h.view.m_strText6[c] = "2";
             h.Wire(75, 72, 81, 72);
         },
         Contacts,
         // count, hold, count, reset, count, reset held while counting
         {{0, 1}, {0, 1}, {0, 0}, {0, 1}, {0, 0}, {1, 0}, {0, 0}, {0, 1}, {0, 0}, {1, 1}, {0, 0}, {0, 1}}},
        {"up/down counter",
         [](FamilyHarness& h, Rig& r) {
             // CU and R fed through -SU and -SR; Q while the count is 2 or more.
             r.inputs.push_back(lbtest::FeedPin(h, 60, 60, 8, "-SU"));
             r.inputs.push_back(lbtest::FeedPin(h, 60, 72, 24, "-SR"));
             const int c = Named(h, 10075, 60, 60, "-C1");
             h.view.m_strText5[c] = "2";
             h.Wire(75, 84, 81, 84);
         },
         Contacts,
         {{1, 0}, {0, 0}, {1, 0}, {1, 0}, {0, 0}, {0, 1}, {0, 0}, {1, 0}, {0, 0}, {1, 0}, {0, 0}, {0, 1}}},
    };
}

TEST(LogicBlockContactOrder, ContactsFollowTheSameTicksBeforeAndAfterTheirBlock) {
    for (const OrderCase& c : Cases()) ordertest::ExpectSameInBothOrders(c);
}

// The on-delay timer's contacts in absolute terms, in both orders (preset 2 ticks): the NO
// closes and the NC opens the tick after the delay ran out, and both go back the tick after
// the input went; a one-tick pulse never reaches them.
TEST(LogicBlockContactOrder, TheContactsFollowTheTimerOneTickLater) {
    const OrderCase onDelay = Cases()[0];
    const std::vector<std::string> expected = {"00/0+", "00/0+", "11/+0", "11/+0", "00/0+", "00/0+",
                                               "00/0+", "00/0+", "00/0+", "00/0+", "11/+0", "11/+0",
                                               "11/+0", "00/0+", "00/0+", "00/0+", "00/0+"};
    for (bool drivenFirst : {false, true})
        EXPECT_EQ(ordertest::Trace(onDelay, drivenFirst), expected) << (drivenFirst ? "contacts first" : "timer first");
}

}  // namespace

}  // namespace
}  // namespace zvt_families_logic_blocks_contact_order_test
