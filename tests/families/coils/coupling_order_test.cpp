// Every element that drives the slots of its designation, with those slots placed after it and
// before it in slot order: what the driven contacts show and pass on, tick by tick, must not
// depend on the order. Inputs are held for several ticks and pulsed for one.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "../timers/circuit.h"
#include "platform/services.h"

namespace {

using coiltest::FedBelow;
using coiltest::Supply;
using coiltest::Switched;
using timertest::ContactToWire;
using timertest::FedDevice;

// What a case builds: the slots whose state the test sets before each tick (switches, logic
// contacts), the driven slots it watches and the wires behind them.
struct Rig {
    std::vector<int> inputs;
    std::vector<int> watched;
    std::vector<int> outs;
};

// A case: the driver with what feeds it, and the slots of its designation with what they pass
// on; each part builds its slots in a block, so the test can lay the driven block before or
// after the driver's.
struct DriverCase {
    const char* what;
    std::function<void(FamilyHarness&, Rig&)> driver;
    std::function<void(FamilyHarness&, Rig&)> driven;
    std::vector<std::vector<int>> steps;  // per tick, the state of each input
};

// A '+' feed into a logic block at (x, y), the blocks following it on the rung joined directly.
int PlusRung(FamilyHarness& h, int x, int y) {
    Supply(h, '+', x - 6, y);
    return h.Wire(x - 6, y, x, y);
}
int Named(FamilyHarness& h, int type, int x, int y, const char* name) {
    const int i = h.Place(type, x, y);
    h.view.m_strName[i] = name;
    return i;
}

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
    PlusRung(h, 150, 80);
    r.watched.push_back(Named(h, 10050, 150, 80, "-K1"));
    r.outs.push_back(h.Wire(162, 80, 180, 80));
}

// Held on, off, a one-tick pulse, off, held on again: the shape every switched case runs.
const std::vector<std::vector<int>> kHeldAndPulsed = {{1}, {1}, {1}, {0}, {0}, {1}, {0}, {0}, {1}, {1}, {0}, {0}};

ClockTime g_now{};

std::vector<DriverCase> Cases() {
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
             r.inputs.push_back(sw);
             r.inputs.push_back(-1);  // the hour of the clock
         },
         Contacts({7000}),
         {{1, 9}, {1, 9}, {1, 18}, {1, 18}, {1, 9}, {1, 18}, {1, 18}, {1, 9}, {1, 9}, {1, 7}}},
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
             PlusRung(h, 60, 40);
             r.inputs.push_back(Named(h, 10050, 60, 40, "A"));
             Named(h, 10060, 72, 40, "-K1");
         },
         LogicContact, kHeldAndPulsed},
        {"logic set and reset outputs",
         [](FamilyHarness& h, Rig& r) {
             PlusRung(h, 60, 40);
             r.inputs.push_back(Named(h, 10050, 60, 40, "A"));
             Named(h, 10061, 72, 40, "-K1");
             PlusRung(h, 60, 60);
             r.inputs.push_back(Named(h, 10050, 60, 60, "B"));
             Named(h, 10062, 72, 60, "-K1");
         },
         LogicContact,
         {{1, 0}, {0, 0}, {0, 0}, {0, 1}, {0, 0}, {1, 0}, {1, 0}, {0, 1}, {0, 1}, {1, 0}, {0, 0}}},
    };
}

// One run of a case with the driven block built after the driver's or before it: per tick, the
// state of every watched slot, a slash and the letter of every wire behind them.
std::vector<std::string> Trace(const DriverCase& c, bool drivenFirst) {
    FamilyHarness h;
    Rig rig;
    if (drivenFirst) c.driven(h, rig);
    c.driver(h, rig);
    if (!drivenFirst) c.driven(h, rig);
    services::SetClock([] { return g_now; });
    g_now = ClockTime{};
    g_now.weekday = 3;
    h.Simulate();
    std::vector<std::string> trace;
    for (const std::vector<int>& step : c.steps) {
        for (size_t k = 0; k < step.size() && k < rig.inputs.size(); ++k) {
            if (rig.inputs[k] >= 0)
                h.view.m_nState[rig.inputs[k]] = step[k];
            else
                g_now.hour = step[k];
        }
        h.Tick();
        std::string line;
        for (int w : rig.watched) line += std::to_string(h.view.m_nState[w]);
        line += '/';
        for (int o : rig.outs) line += h.Letter(o);
        trace.push_back(line);
    }
    services::SetClock(nullptr);
    EXPECT_TRUE(h.Messages().empty());
    return trace;
}

TEST(CouplingOrder, DrivenSlotsFollowTheSameTicksBeforeAndAfterTheirDriver) {
    for (const DriverCase& c : Cases()) {
        SCOPED_TRACE(c.what);
        const std::vector<std::string> after = Trace(c, false);
        const std::vector<std::string> before = Trace(c, true);
        EXPECT_EQ(before.size(), c.steps.size());
        EXPECT_EQ(before, after);
        // The run switches the driven slots both ways.
        bool on = false, off = false;
        for (const std::string& line : after) {
            on = on || line.find('1') < line.find('/');
            off = off || line.find('0') < line.find('/');
        }
        EXPECT_TRUE(on && off);
    }
}

// The coil's contact in absolute terms, in both orders: it closes the tick after the pick-up
// and opens the tick after the drop-out, a one-tick pulse included.
TEST(CouplingOrder, TheContactFollowsItsCoilOneTickLaterInBothOrders) {
    const DriverCase coil = Cases()[0];
    // NO then NC: the NO passes L while closed, the NC while its state is 0.
    const std::vector<std::string> expected = {"00/01", "11/10", "11/10", "11/10", "00/01", "00/01",
                                               "11/10", "00/01", "00/01", "11/10", "11/10", "00/01"};
    for (bool drivenFirst : {false, true}) {
        const std::vector<std::string> trace = Trace(coil, drivenFirst);
        EXPECT_EQ(trace, expected) << (drivenFirst ? "contacts before the coil" : "contacts after the coil");
    }
}

}  // namespace
