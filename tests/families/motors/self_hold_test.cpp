// A direct-on-line starter with its hold contact, driven as a user drives it (start and stop
// buttons clicked with the mouse, held and briefly clicked, several rounds) in several slot
// orders: the order in which the circuit was drawn must not decide whether it stops.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "../common/fixture_files.h"
#include "../common/slot_order.h"
#include "editing/pointer.h"

namespace zvt_families_motors_self_hold_test {
namespace {

namespace {

// Slots of motors_direct_on_line.cad as the program wrote it: stop button -S0, start button
// -S1, hold contact -KM1, coil -KM1, contactor -KM1, motor -M1.
constexpr int kStop = 17, kStart = 22, kCoil = 28, kContactor = 8, kMotor = 12;

struct Order {
    const char* what;
    std::vector<int> order;  // empty: as drawn
};

// One click step: before tick `tick`, press or release the button `slot`.
struct Click {
    int tick;
    int slot;
    DeviceEvent event;
};

// The starter loaded at `zoom`, laid out in `order` (empty: as drawn), run for `ticks` ticks
// with the clicks. Answers per tick: the states of the coil and the contactor, the motor's run
// state as drawn, a blank and the letters at the motor's three terminals.
std::vector<std::string> RunStarter(FamilyHarness& h, double zoom, const std::vector<int>& order, int ticks,
                                    const std::vector<Click>& clicks) {
    std::ifstream in(std::string(ZV_TEST_DATA) + "/motors_direct_on_line.cad", std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_TRUE(h.view.ParseSchematicText(text.str()));
    if (!order.empty()) slotorder::Permute(h.view, order);
    auto at = [&](int slot) { return order.empty() ? slot : slotorder::NewPlace(order, slot); };
    h.doc.m_dZoom = zoom;
    h.Simulate();
    std::vector<std::string> trace;
    for (int t = 1; t <= ticks; ++t) {
        for (const Click& c : clicks) {
            if (c.tick != t) continue;
            const int i = at(c.slot);
            OperateDevicesAt(h.view, c.event, h.view.m_nX[i] + 1, h.view.m_nY[i] + 5);
        }
        h.Tick();
        const int motor = at(kMotor);
        std::string line = std::to_string(h.view.m_nState[at(kCoil)]) + std::to_string(h.view.m_nState[at(kContactor)]) +
                           std::to_string(h.view.m_nPrevState[motor]) + " ";
        for (int k = 1; k <= 3; ++k) line += h.Term(motor, k);
        trace.push_back(line);
    }
    return trace;
}

constexpr int kSlots = 31;  // the slots of the file

std::vector<Order> Orders() {
    return {
        {"as drawn: stop, start, hold contact, coil", {}},
        {"coil before its hold contact", slotorder::Moved(kSlots, kCoil, kStop)},
        {"every slot reversed", slotorder::Reversed(kSlots)},
        {"contactor last", slotorder::Moved(kSlots, kContactor, kSlots - 1)},
    };
}

class SelfHold : public ::testing::TestWithParam<double> {};

// Start held two ticks, then three rounds of a one-tick stop click and a restart, and a last
// stop held for two ticks: the motor runs and stops the same way, tick by tick, in every order.
TEST_P(SelfHold, AOneTickStopClickStopsTheMotorInEverySlotOrder) {
    std::vector<Click> clicks = {{2, kStart, DeviceEvent::Press}, {4, kStart, DeviceEvent::Release}};
    // Round r: stop clicked before tick 7 + 8r, let go before the next tick; start again
    // pressed before tick 10 + 8r and let go one tick later.
    for (int r = 0; r < 3; ++r) {
        clicks.push_back({7 + 8 * r, kStop, DeviceEvent::Press});
        clicks.push_back({8 + 8 * r, kStop, DeviceEvent::Release});
        clicks.push_back({10 + 8 * r, kStart, DeviceEvent::Press});
        clicks.push_back({11 + 8 * r, kStart, DeviceEvent::Release});
    }
    clicks.push_back({31, kStop, DeviceEvent::Press});
    clicks.push_back({33, kStop, DeviceEvent::Release});
    constexpr int kTicks = 36;

    std::vector<std::string> first;
    for (const Order& o : Orders()) {
        SCOPED_TRACE(o.what);
        FamilyHarness h;
        const std::vector<std::string> trace = RunStarter(h, GetParam(), o.order, kTicks, clicks);
        ASSERT_EQ(h.view.m_nCount, kSlots);
        EXPECT_TRUE(h.Messages().empty());
        // The coil picks up in the tick the start button is first seen pressed, the contactor
        // and the motor follow one tick later.
        EXPECT_EQ(trace[1], "100 ZZZ");
        EXPECT_EQ(trace[2], "111 123");
        for (int r = 0; r < 3; ++r) {
            SCOPED_TRACE("round " + std::to_string(r));
            const int stop = 7 + 8 * r;  // tick of the one-tick click
            EXPECT_EQ(trace[static_cast<size_t>(stop - 2)], "111 123");  // still held in
            EXPECT_EQ(trace[static_cast<size_t>(stop - 1)], "011 123");  // the coil drops
            EXPECT_EQ(trace[static_cast<size_t>(stop)], "000 ZZZ");      // and stays off
            EXPECT_EQ(trace[static_cast<size_t>(stop + 1)], "000 ZZZ");
            EXPECT_EQ(trace[static_cast<size_t>(stop + 2)], "100 ZZZ");  // started again
            EXPECT_EQ(trace[static_cast<size_t>(stop + 3)], "111 123");
        }
        EXPECT_EQ(trace[30], "011 123");  // the held stop: the coil drops at once
        EXPECT_EQ(trace[kTicks - 1], "000 ZZZ");
        if (first.empty())
            first = trace;
        else
            EXPECT_EQ(trace, first);
    }
}

INSTANTIATE_FIXTURE_ZOOMS(SelfHold);

}  // namespace

}  // namespace
}  // namespace zvt_families_motors_self_hold_test
