// A start/stop ladder on a PLC (fixtures.cpp: on the CPU with its input and output modules, on
// the S7-1200, on the LOGO!) driven as a user drives it: the start and stop push buttons held
// for a few ticks and clicked for one, several rounds, a second stop click on a stopped relay
// and clicks too quick for any tick, in several slot orders and with its wires whole and drawn
// in two segments. The relay -K1 and the lamp -H1 start and stop alike in every layout.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "../common/fixture_files.h"
#include "../common/slot_order.h"
#include "../common/wire_segments.h"

namespace zvt_families_plc_start_stop_order_test {
namespace {

namespace {

// The first live slot of `type` named `name`, or -1.
int Named(const CZentorvikView& v, int type, const char* name) {
    for (int i = 0; i < v.ScanCount(); ++i)
        if (v.IsLive(i) && v.m_nType[i] == type && v.m_strName[i] == name) return i;
    return -1;
}

// The slots whose type `pick` accepts, in slot order.
std::vector<int> SlotsOf(const CZentorvikView& v, bool (*pick)(int type)) {
    std::vector<int> slots;
    for (int i = 0; i < v.ScanCount(); ++i)
        if (v.IsLive(i) && pick(v.m_nType[i])) slots.push_back(i);
    return slots;
}
bool IsLadder(int type) { return type == 10050 || type == 10060; }
// The modules that take the buttons: LOGO!, S7-1200, input module.
bool TakesInputs(int type) { return type == 10202 || type == 10203 || type == 10204; }

// The slots of `front` first, the others after them, each group keeping its order.
std::vector<int> Fronted(const CZentorvikView& v, const std::vector<int>& front) {
    std::vector<int> order = front;
    for (int i = 0; i < v.ScanCount(); ++i)
        if (std::find(front.begin(), front.end(), i) == front.end()) order.push_back(i);
    return order;
}

// The slots of `back` last, the others before them.
std::vector<int> Backed(const CZentorvikView& v, const std::vector<int>& back) {
    std::vector<int> order;
    for (int i = 0; i < v.ScanCount(); ++i)
        if (std::find(back.begin(), back.end(), i) == back.end()) order.push_back(i);
    order.insert(order.end(), back.begin(), back.end());
    return order;
}

enum class Order { AsDrawn, Reversed, LadderFirst, InputsLast, Shuffled1, Shuffled2 };
const char* const kOrderNames[] = {"as drawn (modules, then the ladder)", "reversed", "ladder first",
                                   "modules taking the inputs last", "shuffled (seed 1)", "shuffled (seed 2)"};

// One pointer event on a button before tick `tick` (1 = the first).
struct Step {
    int tick;
    const char* button;
    DeviceEvent event;
};

// What the user sees after each tick: the relay -K1 and the lamp -H1, one character for both
// ('1' both on, '0' both off, '/' when they differ).
std::string Drive(const char* sheet, Order order, bool cut, const std::vector<Step>& steps, int ticks) {
    const std::string text = FixtureText(sheet);
    FamilyHarness h;
    CZentorvikView& v = h.view;
    EXPECT_TRUE(v.ParseSchematicText(text));
    if (cut) wiresegments::CutWires(v, wiresegments::PlanCuts(text));
    std::vector<int> slots = slotorder::Flatten(slotorder::Units(v));
    switch (order) {
    case Order::AsDrawn: break;
    case Order::Reversed: slots = slotorder::ReversedKeepingContinuations(v); break;
    case Order::LadderFirst: slots = Fronted(v, SlotsOf(v, IsLadder)); break;
    case Order::InputsLast: slots = Backed(v, SlotsOf(v, TakesInputs)); break;
    case Order::Shuffled1: slots = slotorder::ShuffledKeepingContinuations(v, 1); break;
    case Order::Shuffled2: slots = slotorder::ShuffledKeepingContinuations(v, 2); break;
    }
    slotorder::Permute(v, slots);
    const int relay = Named(v, 9000, "-K1"), lamp = Named(v, 9008, "-H1");
    EXPECT_GE(relay, 0);
    EXPECT_GE(lamp, 0);
    h.Simulate();
    std::string seen;
    for (int t = 1; t <= ticks; ++t) {
        for (const Step& s : steps) {
            if (s.tick != t) continue;
            const int b = v.FindByName(s.button);
            OperateDevicesAt(v, s.event, v.m_nX[b] + 1, v.m_nY[b] + 5);
        }
        h.Tick();
        const int k = v.m_nState[relay], l = v.m_nState[lamp];
        seen += k == l ? static_cast<char>('0' + k) : '/';
    }
    EXPECT_TRUE(h.Messages().empty());
    EXPECT_EQ(v.m_bSimulating, 1);
    return seen;
}

// Whether `seen` matches `expected`, where '?' takes either state.
bool Matches(const std::string& seen, const std::string& expected) {
    if (seen.size() != expected.size()) return false;
    for (size_t k = 0; k < seen.size(); ++k)
        if (expected[k] != '?' && expected[k] != seen[k]) return false;
    return true;
}

struct Layout {
    const char* sheet;
    bool cut;
};

class PlcStartStop : public ::testing::TestWithParam<Layout> {};

// Start held three ticks (2..4) and stop held three (9..11); then a one-tick start click (16)
// and a one-tick stop click (22), again (27, 32), a second stop click on the stopped relay
// (36), a start click (40), a stop pressed and let go between two ticks (45: it lasts one
// tick), the same with the start button (50) and a last stop held three ticks (55..57). An
// input takes its button at pass 7 of the tick it is pressed in and the ladder acts on it in
// the next tick: the relay and the lamp come in one or two ticks after the start press (a '?':
// whether the rung's output reaches the output module and the relay in the same pass 7 or
// in the next tick depends on the slot order) and drop two ticks after the stop press.
TEST_P(PlcStartStop, OneTickClicksStartAndStopInEverySlotOrder) {
    const Layout layout = GetParam();
    using E = DeviceEvent;
    const std::vector<Step> steps = {
        {2, "-S1", E::Press},  {5, "-S1", E::Release},  {9, "-S0", E::Press},  {12, "-S0", E::Release},
        {16, "-S1", E::Press}, {17, "-S1", E::Release}, {22, "-S0", E::Press}, {23, "-S0", E::Release},
        {27, "-S1", E::Press}, {28, "-S1", E::Release}, {32, "-S0", E::Press}, {33, "-S0", E::Release},
        {36, "-S0", E::Press}, {37, "-S0", E::Release}, {40, "-S1", E::Press}, {41, "-S1", E::Release},
        {45, "-S0", E::Press}, {45, "-S0", E::Release}, {50, "-S1", E::Press}, {50, "-S1", E::Release},
        {55, "-S0", E::Press}, {58, "-S0", E::Release},
    };
    const std::string expected = std::string("00?") +  // ticks 1..3: start held from 2
                                 "1111111" +             // 4..10: stop held from 9
                                 "000000?" +             // 11..17: start click at 16
                                 "111111" +              // 18..23: stop click at 22
                                 "0000?" +               // 24..28: start click at 27
                                 "11111" +               // 29..33: stop click at 32
                                 "0000000?" +            // 34..41: stop click at 36, start at 40
                                 "11111" +               // 42..46: stop clicked between ticks at 45
                                 "0000?" +               // 47..51: start clicked between ticks at 50
                                 "11111" +               // 52..56: stop held from 55
                                 "0000";                 // 57..60
    for (int o = 0; o <= static_cast<int>(Order::Shuffled2); ++o) {
        SCOPED_TRACE(kOrderNames[o]);
        const std::string seen =
            Drive(layout.sheet, static_cast<Order>(o), layout.cut, steps, static_cast<int>(expected.size()));
        EXPECT_TRUE(Matches(seen, expected)) << "seen     " << seen << "\nexpected " << expected;
    }
}

INSTANTIATE_TEST_SUITE_P(Sheets, PlcStartStop,
                         ::testing::Values(Layout{"plc_start_stop.cad", false}, Layout{"plc_start_stop.cad", true},
                                           Layout{"plc_s7_start_stop.cad", false},
                                           Layout{"plc_s7_start_stop.cad", true},
                                           Layout{"plc_logo_start_stop.cad", false},
                                           Layout{"plc_logo_start_stop.cad", true}),
                         [](const auto& info) {
                             std::string name = info.param.sheet;
                             name = name.substr(0, name.size() - 4) + (info.param.cut ? "_cut" : "_whole");
                             return name;
                         });

}  // namespace

}  // namespace
}  // namespace zvt_families_plc_start_stop_order_test
