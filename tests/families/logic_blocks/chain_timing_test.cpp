// Chains of logic blocks, each block's output wired into the next one's input, from test inputs
// to an indicator: laid out as drawn, reversed and shuffled, each with its wires whole and cut
// into two segments, and driven tick by tick with the inputs held and pulsed. Every block takes
// its inputs as the sweeps before left them, so the tick in which each block changes, and so
// the time through the chain, is the same in every layout.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../common/slot_order.h"
#include "../common/wire_segments.h"
#include "platform/null_dc.h"
#include "rig.h"

namespace zvt_families_logic_blocks_chain_timing_test {
namespace {

namespace {

enum class Kind { Bistable, OnDelay, Counter, And, Inverter, Or, Contact, Indicator };

const char* NameOf(Kind k) {
    switch (k) {
    case Kind::Bistable: return "bistable";
    case Kind::OnDelay: return "on-delay";
    case Kind::Counter: return "counter";
    case Kind::And: return "and";
    case Kind::Inverter: return "inverter";
    case Kind::Or: return "or";
    case Kind::Contact: return "contact";
    case Kind::Indicator: return "indicator";
    }
    return "";
}

int Named(FamilyHarness& h, int type, int x, int y, const char* name) {
    const int i = h.Place(type, x, y);
    h.view.m_strName[i] = name;
    return i;
}

// The test input -R and a wire from it to the point (x, y) from above (the counter's R).
void ResetFromAbove(FamilyHarness& h, int x, int y) {
    Named(h, 10070, x, y - 14, "-R");
    h.Wire(x, y - 14, x, y);
}

// The chain of `kinds`: the test input -S feeds the first block's input at (40, 60); each
// block's output is wired 15 units on to the next block's input, but for a NO logic contact
// -X (held closed), which stands with its input on the output point before it and its output
// point on the next block's input. The bistable's R and the counter's R come from test inputs
// -R; a gate's second input is '+' (AND) or open (OR). The on-delay timer takes 2 ticks, the
// counter is on from a count of 1. Answers the blocks, in chain order.
std::vector<int> BuildChain(FamilyHarness& h, const std::vector<Kind>& kinds) {
    std::vector<int> blocks;
    int x = 40, y = 60;
    Named(h, 10070, x - 10, y, "-S");
    h.Wire(x - 10, y, x, y);
    for (size_t n = 0; n < kinds.size(); ++n) {
        const Kind k = kinds[n];
        int b = -1, qx = x + 15, qy = y + 6;
        switch (k) {
        case Kind::Bistable:
            b = Named(h, 10064, x, y, "-U");
            Named(h, 10070, x - 4, y + 6, "-R");
            h.Wire(x - 4, y + 6, x, y + 6);
            break;
        case Kind::OnDelay:
            b = Named(h, 10066, x, y, "-T");
            h.view.m_strText3[b] = "3";
            h.view.m_strText4[b] = "2";
            break;
        case Kind::Counter:
            // C is the second pin: the counter stands 6 units higher.
            b = Named(h, 10063, x, y - 6, "-C");
            h.view.m_strText5[b] = "1";
            h.view.m_strText6[b] = "1";
            ResetFromAbove(h, x, y - 6);
            qy = y + 6;
            break;
        case Kind::And:
        case Kind::Or:
            b = Named(h, k == Kind::And ? 10000 : 10010, x, y, "-G");
            if (k == Kind::And) {
                coiltest::Supply(h, '+', x - 4, y + 6);
                h.Wire(x - 4, y + 6, x, y + 6);
            }
            break;
        case Kind::Inverter:
            b = Named(h, 10040, x, y, "-G");
            qy = y;
            break;
        case Kind::Contact:
            b = Named(h, 10050, x, y, "-X");
            qx = x + 12;
            qy = y;
            break;
        case Kind::Indicator:
            b = Named(h, 10071, x, y, "-Q");
            qx = -1;
            break;
        }
        blocks.push_back(b);
        if (qx < 0) break;
        const bool direct = k == Kind::Contact || (n + 1 < kinds.size() && kinds[n + 1] == Kind::Contact);
        x = direct ? qx : qx + 15;
        if (!direct) h.Wire(qx, qy, x, qy);
        y = qy;
    }
    return blocks;
}

enum class Order { AsDrawn, Reversed, Shuffled1, Shuffled2 };

struct Layout {
    Order order;
    bool cut;
};

std::string Describe(const Layout& l) {
    const char* o[] = {"as drawn", "reversed", "shuffled (1)", "shuffled (2)"};
    return std::string(o[static_cast<int>(l.order)]) + (l.cut ? ", wires in two" : ", wires whole");
}

// The test inputs' states before each tick: -S then -R, held and pulsed.
const std::vector<std::pair<int, int>> kInputs = {
    {1, 0}, {1, 0}, {1, 0}, {1, 0}, {1, 0}, {1, 0}, {1, 0}, {0, 0}, {0, 0}, {0, 1}, {0, 0}, {0, 0}, {0, 0}, {0, 0},
    {1, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 1}, {0, 1}, {0, 1}, {0, 0}, {0, 0}, {0, 0}, {0, 0},
    {1, 1}, {0, 0}, {0, 0}, {1, 0}, {1, 0}, {1, 0}, {1, 0}, {1, 0}, {1, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0},
};

// One run of the chain in `layout`: per tick, the state of every block in chain order.
std::vector<std::string> RunChain(const std::string& text, const std::vector<int>& blocks, const Layout& layout) {
    FamilyHarness h;
    EXPECT_TRUE(h.view.ParseSchematicText(text));
    if (layout.cut) wiresegments::CutWires(h.view, wiresegments::PlanCuts(text));
    std::vector<int> order = slotorder::Flatten(slotorder::Units(h.view));
    if (layout.order == Order::Reversed) order = slotorder::ReversedKeepingContinuations(h.view);
    if (layout.order == Order::Shuffled1) order = slotorder::ShuffledKeepingContinuations(h.view, 7);
    if (layout.order == Order::Shuffled2) order = slotorder::ShuffledKeepingContinuations(h.view, 1234);
    slotorder::Permute(h.view, order);
    std::vector<int> at;
    for (int b : blocks) at.push_back(slotorder::NewPlace(order, b));
    std::vector<int> s, r;
    for (int i = 0; i < h.view.ScanCount(); ++i) {
        if (h.view.m_nType[i] != 10070) continue;
        (h.view.m_strName[i] == "-S" ? s : r).push_back(i);
    }
    h.Simulate();
    for (int i = 0; i < h.view.ScanCount(); ++i)
        if (h.view.m_nType[i] == 10050) h.view.m_nState[i] = 1;
    // The run's own first paint, before anything is pressed.
    h.Tick();
    std::vector<std::string> trace;
    for (const auto& [set, reset] : kInputs) {
        for (int i : s) h.view.m_nState[i] = set;
        for (int i : r) h.view.m_nState[i] = reset;
        h.Tick();
        std::string line;
        for (int b : at) line += std::to_string(h.view.m_nState[b]);
        trace.push_back(line);
    }
    EXPECT_TRUE(h.Messages().empty());
    return trace;
}

// The tick (1 = the first after the run's first paint) in which the last block first comes on,
// 0 for never.
int FirstOn(const std::vector<std::string>& trace) {
    for (size_t t = 0; t < trace.size(); ++t)
        if (trace[t].back() == '1') return static_cast<int>(t) + 1;
    return 0;
}

struct Chain {
    std::vector<Kind> kinds;
    int firstOn;  // the tick in which the indicator first comes on
};

TEST(LogicChains, EveryLayoutTakesTheSameTicksThroughTheChain) {
    // -S is held from before tick 1, after the run's first paint. The bistable, the timer and the counter change at pass 7
    // of a tick and the next block sees it in the next tick (the timer after its 2 ticks); a
    // gate sees what the sweep before left, and acts at its pass (AND 3, OR 4, the inverter
    // every pass), so an inverter passes on at the next pass and an AND's change at pass 3
    // reaches an OR at pass 4 of the same tick, an OR's reaches an AND in the next tick.
    const Chain chains[] = {
        {{Kind::Bistable, Kind::Indicator}, 2},
        {{Kind::Bistable, Kind::OnDelay, Kind::Indicator}, 4},
        {{Kind::Bistable, Kind::OnDelay, Kind::Counter, Kind::And, Kind::Indicator}, 5},
        {{Kind::And, Kind::Inverter, Kind::Inverter, Kind::Or, Kind::And, Kind::Indicator}, 3},
        // Joined directly through contacts, which pass a level on in the sweep they see it.
        {{Kind::Bistable, Kind::Contact, Kind::OnDelay, Kind::Contact, Kind::Counter, Kind::Indicator}, 5},
    };
    for (const Chain& c : chains) {
        std::string what;
        for (Kind k : c.kinds) what += std::string(NameOf(k)) + " ";
        SCOPED_TRACE(what);
        FamilyHarness sheet;
        const std::vector<int> blocks = BuildChain(sheet, c.kinds);
        const std::string text = sheet.view.BuildSchematicText();
        const std::vector<std::string> ref = RunChain(text, blocks, {Order::AsDrawn, false});
        EXPECT_EQ(FirstOn(ref), c.firstOn);
        for (Order o : {Order::AsDrawn, Order::Reversed, Order::Shuffled1, Order::Shuffled2})
            for (bool cut : {false, true}) {
                if (o == Order::AsDrawn && !cut) continue;
                const Layout l{o, cut};
                EXPECT_EQ(RunChain(text, blocks, l), ref) << Describe(l);
            }
    }
}

}  // namespace

}  // namespace
}  // namespace zvt_families_logic_blocks_chain_timing_test
