// Every element that drives the slots of its designation, with those slots placed after it and
// before it in slot order: what the driven contacts show and pass on, tick by tick, must not
// depend on the order. Inputs are held for several ticks and pulsed for one.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "../common/order_trace.h"
#include "../logic/rig.h"
#include "../timers/circuit.h"
#include "../../test_clock.h"
#include "platform/services.h"

namespace zvt_families_coils_coupling_order_test {
namespace {

namespace {

using coiltest::FedBelow;
using coiltest::Supply;
using coiltest::Switched;
using timertest::ContactToWire;
using timertest::FedDevice;

using logictest::FeedPlus;
using logictest::Named;
using ordertest::OrderCase;
using ordertest::Rig;

// Contacts of `types` named -K1 side by side from x 80, each between L and a wire.
std::function<void(FamilyHarness&, Rig&)> Contacts(std::vector<int> types) {
    return [types](FamilyHarness& h, Rig& r) {
        int x = 80;
        for (int type : types) {
            int out = 0;
            r.watched.push_back(ContactToWire(h, type, "-K1", x, out));
            r.outs.push_back(out);
            x += 40;
        }
    };
}
// A NO logic contact named -K1 on a '+' rung, with a wire behind it.
void LogicContact(FamilyHarness& h, Rig& r) {
    FeedPlus(h, 150, 80);
    r.watched.push_back(Named(h, 10050, 150, 80, "-K1"));
    r.outs.push_back(h.Wire(162, 80, 180, 80));
}

// Held on, off, a one-tick pulse, off, held on again: the shape every switched case runs.
const std::vector<std::vector<int>> kHeldAndPulsed = {{1}, {1}, {1}, {0}, {0}, {1}, {0}, {0}, {1}, {1}, {0}, {0}};

ClockTime g_now{};

std::vector<OrderCase> Cases() {
    // A relay-like driver fed at A1 through a switch (timers: preset 2 ticks, pulse off 2).
    auto relay = [](int type) {
        return [type](FamilyHarness& h, Rig& r) {
            int sw = 0;
            const int dev = FedDevice(h, type, "-K1", 40, sw);
            h.view.m_strText3[dev] = "3";
            h.view.m_strText4[dev] = "2";
            h.view.m_strText5[dev] = "3";
            h.view.m_strText6[dev] = "2";
            r.inputs.push_back(sw);
        };
    };
    return {
        {"coil", relay(9000), Contacts({7000, 7001}), kHeldAndPulsed},
        {"step relay", relay(9002), Contacts({7000}), kHeldAndPulsed},
        {"on-delay timer relay and its timed contact", relay(9004), Contacts({7000, 7004}), kHeldAndPulsed},
        {"off-delay timer relay and its timed contact", relay(9005), Contacts({7000, 7008}), kHeldAndPulsed},
        {"flasher", relay(9007), Contacts({7000, 7004}), kHeldAndPulsed},
        {"pulse generator", relay(9015), Contacts({7015}), kHeldAndPulsed},
        {"bistable coil",
         [](FamilyHarness& h, Rig& r) {
             r.inputs.push_back(Switched(h, '1', 37, 40, "-S"));
             r.inputs.push_back(Switched(h, '1', 43, 40, "-R"));
             h.view.m_strName[h.Place(9001, 40, 40)] = "-K1";
             FedBelow(h, 'N', 40, 52);
         },
         Contacts({7000, 7001}),
         {{1, 0}, {1, 0}, {0, 0}, {0, 1}, {0, 0}, {1, 0}, {0, 0}, {0, 1}, {1, 1}, {0, 0}, {0, 0}}},
        {"time switch",
         [](FamilyHarness& h, Rig& r) {
             int sw = 0;
             const int dev = FedDevice(h, 9014, "-K1", 40, sw);
             h.view.m_strText3[dev] = "8";  // on at 8:00, off at 17:00, every day
             h.view.m_strText6[dev] = "17";
             for (int k = 3; k <= 9; ++k) h.view.Param(k)[dev] = 49;
             r.inputs.push_back(sw);  // and the hour of the clock, set by the case
         },
         Contacts({7000}),
         {{1, 9}, {1, 9}, {1, 18}, {1, 18}, {1, 9}, {1, 18}, {1, 18}, {1, 9}, {1, 9}, {1, 7}},
         [](FamilyHarness& h, const Rig& r, const std::vector<int>& step) {
             h.view.m_nState[r.inputs[0]] = step[0];
             g_now.hour = step[1];
         }},
        {"pulse counter",
         [](FamilyHarness& h, Rig& r) {
             static const char* const kNames[4] = {"-S1", "-S2", "-S3", "-S4"};
             int sw[4];
             const int c = timertest::FedCounter(h, 20, sw, kNames);
             h.view.m_strName[c] = "-K1";
             h.view.m_strText5[c] = "1";  // on from 1, off from 2
             h.view.m_strText6[c] = "2";
             r.inputs.assign(sw, sw + 4);
         },
         Contacts({7000}),
         // A1 fed; count, count held, count again, reset, count.
         {{1, 1, 0, 0}, {1, 1, 0, 0}, {1, 0, 0, 0}, {1, 1, 0, 0}, {1, 0, 0, 0}, {1, 0, 0, 1},
          {1, 0, 0, 0}, {1, 1, 0, 0}, {1, 0, 0, 0}, {0, 0, 0, 0}, {1, 0, 0, 0}}},
        {"phase monitoring relay",
         [](FamilyHarness& h, Rig& r) {
             // L1 through a switch from the left, L2 and L3 from supplies above.
             r.inputs.push_back(Switched(h, '1', 0, 30, "-Q1"));
             h.Wire(0, 30, 20, 30);
             h.Wire(20, 30, 20, 40);
             for (int k = 1; k < 3; ++k) {
                 h.Wire(20 + 6 * k, 20 + 6 * k, 20 + 6 * k, 40);
                 Supply(h, k == 1 ? '2' : '3', 20 + 6 * k, 20 + 6 * k);
             }
             h.view.m_strName[h.Place(9041, 20, 40)] = "-K1";
         },
         Contacts({7000}), kHeldAndPulsed},
        {"logic assign output",
         [](FamilyHarness& h, Rig& r) {
             FeedPlus(h, 60, 40);
             r.inputs.push_back(Named(h, 10050, 60, 40, "A"));
             Named(h, 10060, 72, 40, "-K1");
         },
         LogicContact, kHeldAndPulsed},
        {"logic set and reset outputs",
         [](FamilyHarness& h, Rig& r) {
             FeedPlus(h, 60, 40);
             r.inputs.push_back(Named(h, 10050, 60, 40, "A"));
             Named(h, 10061, 72, 40, "-K1");
             FeedPlus(h, 60, 60);
             r.inputs.push_back(Named(h, 10050, 60, 60, "B"));
             Named(h, 10062, 72, 60, "-K1");
         },
         LogicContact,
         {{1, 0}, {0, 0}, {0, 0}, {0, 1}, {0, 0}, {1, 0}, {1, 0}, {0, 1}, {0, 1}, {1, 0}, {0, 0}}},
    };
}

// The clock of the time switch, Wednesday, its hour set by the case; the tests' clock again
// when the test ends.
struct Clock {
    Clock() {
        g_now = ClockTime{};
        g_now.weekday = 3;
        services::SetClock([] { return g_now; });
    }
    ~Clock() { testclock::Restore(); }
};

TEST(CouplingOrder, DrivenSlotsFollowTheSameTicksBeforeAndAfterTheirDriver) {
    const Clock clock;
    for (const OrderCase& c : Cases()) ordertest::ExpectSameInBothOrders(c);
}

// The coil's contact in absolute terms, in both orders: it closes the tick after the pick-up
// and opens the tick after the drop-out, a one-tick pulse included.
TEST(CouplingOrder, TheContactFollowsItsCoilOneTickLaterInBothOrders) {
    const OrderCase coil = Cases()[0];
    // NO then NC: the NO passes L while closed, the NC while its state is 0.
    const std::vector<std::string> expected = {"00/01", "11/10", "11/10", "11/10", "00/01", "00/01",
                                               "11/10", "00/01", "00/01", "11/10", "11/10", "00/01"};
    for (bool drivenFirst : {false, true}) {
        const std::vector<std::string> trace = ordertest::Trace(coil, drivenFirst);
        EXPECT_EQ(trace, expected) << (drivenFirst ? "contacts before the coil" : "contacts after the coil");
    }
}

}  // namespace

}  // namespace
}  // namespace zvt_families_coils_coupling_order_test
