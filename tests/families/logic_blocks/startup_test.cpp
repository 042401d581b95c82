// What the memories take from a chain of gates at the run's start: a test input -I1 (never
// pressed) into a NAND whose two inputs are tied, then NOR3 stages with their three inputs tied
// to the stage before, 1 to 20 stages deep, on wires or through a closed NO or NC logic contact
// between every two stages; at the chain's end one memory or latching output.
// Once settled, the chain's end is 1 for an odd number of stages and 0 for an even one. Every
// gate starts at 0 and computes 1 from its unsettled inputs, so a memory that takes anything
// before the chain has settled keeps a value the settled chain never gives.
//
// Each memory, built and in reversed slot order, must show from the run's first paint on, and
// at every tick after, what the settled chain gives it. The edge contacts and the NO contacts
// conduct only with their operand: their test input is pressed between Simulate and the first
// paint, the first tick of this view without a window (the falling edge's let go before the
// next). A reset output starts from a latch set by pressing the test input of its name in the
// same way.
//
// Circuit test: run once more against the core with the shortcut checks on.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "startup_sheets.h"
#include "../common/slot_order.h"
#include "../common/wire_segments.h"
#include "engine/device_rules.h"
#include "engine/simulation.h"
#include "families/logic/logic_common.h"

namespace zvt_families_logic_blocks_startup_test {
namespace {

namespace {

using namespace startupsheet;

struct Seen {
    int state;
    int value;  // the count, for the counters (else 0)
    bool operator==(const Seen&) const = default;
};

// What the memory shows with the chain's end settled at `end`, after the first tick (tick 0)
// and after tick `tick`.
Seen Expected(Memory m, bool end, int tick) {
    const int e = end ? 1 : 0;
    switch (m) {
    case Memory::BistableS:
    case Memory::Divider:
    case Memory::RisingEdge:
    case Memory::SetNo:
    case Memory::SetNc: return {e, 0};
    case Memory::BistableR:
    case Memory::ResetNo:
    case Memory::ResetNc: return {1 - e, 0};
    case Memory::PulseCounter: return {e, e};
    case Memory::UpDownLoad: return {e, 5 * e};
    case Memory::UpDownReset: return {1 - e, 1 - e};
    // The input pressed before the first tick and let go before the next is let go in that one:
    // the edge fires there.
    case Memory::FallingEdge: return {tick == 0 ? 0 : e, 0};
    }
    return {};
}

bool Counts(Memory m) { return m == Memory::PulseCounter || m == Memory::UpDownLoad || m == Memory::UpDownReset; }

std::string Show(const Seen& s) { return std::to_string(s.state) + "/" + std::to_string(s.value); }

// Presses or lets go of the test input in `slot` with the pointer.
void Operate(FamilyHarness& h, int slot, DeviceEvent e) {
    OperateDevicesAt(h.view, e, h.view.m_nX[slot] - 10, h.view.m_nY[slot]);
}

TEST(LogicStartup, MemoriesTakeTheSettledChainAtAnyDepthInEitherSlotOrder) {
    constexpr int kTicks = 4;
    for (Between between : {Between::Wire, Between::NoContact, Between::NcContact})
        for (Memory m : kMemories)
            for (int depth = 1; depth <= 20; ++depth)
                for (bool reversed : {false, true}) {
                    FamilyHarness h;
                    Sheet s = Build(h, depth, m, between);
                    if (reversed) {
                        const std::vector<int> order = slotorder::ReversedKeepingContinuations(h.view);
                        slotorder::Permute(h.view, order);
                        s.memory = slotorder::NewPlace(order, s.memory);
                        for (int& t : s.pressed) t = slotorder::NewPlace(order, t);
                        if (s.letGo >= 0) s.letGo = slotorder::NewPlace(order, s.letGo);
                    }
                    const bool end = depth % 2 == 1;
                    std::string want, got;
                    h.Simulate();
                    for (int t : s.pressed) Operate(h, t, DeviceEvent::Press);
                    h.Tick();
                    for (int tick = 0; tick <= kTicks; ++tick) {
                        if (tick > 0) {
                            if (tick == 1 && s.letGo >= 0) {
                                // The pointer lets go of all it holds; the others are held again.
                                Operate(h, s.letGo, DeviceEvent::Release);
                                for (int t : s.pressed)
                                    if (t != s.letGo) Operate(h, t, DeviceEvent::Press);
                            }
                            h.Tick();
                        }
                        const Seen seen{h.view.m_nState[s.memory], Counts(m) ? h.view.m_nValue[s.memory] : 0};
                        want += " " + Show(Expected(m, end, tick));
                        got += " " + Show(seen);
                    }
                    EXPECT_EQ(got, want) << NameOf(m) << ", " << depth << " stages on " << NameOf(between)
                                         << (reversed ? ", reversed" : "")
                                         << " (state/count after the first tick and each next)";
                    EXPECT_TRUE(h.Messages().empty());
                }
}

// A Step right after Simulate is the run's first paint, whose sweeps are the run's start. A
// paint while the view waits for the next Step (the timer's, an uncovered window) runs that Step
// again with the start as the Step saw it, sweep by sweep: the same start-of-run flags, and the
// same states when it ends.
TEST(LogicStartup, AStepRightAfterSimulateIsRunAgainAsTheRunsStart) {
    FamilyHarness h;
    const Sheet s = Build(h, 9, Memory::Divider);
    std::vector<std::string> seen;  // per paint: the flags of each sweep
    const SimulationHooks saved = GetSimulationHooks();
    // After the logic blocks' own hook, which serves the flags of the sweep.
    GetSimulationHooks().beforeSweep.rest.push_back([&seen](CZentorvikView& v) {
        if (seen.empty() || v.m_bSimulating != 1) return;
        seen.back() += std::to_string(g_nPass) + (logic::StartupSweep(v) ? "s" : "-") + (logic::FirstSweep(v) ? "f " : "- ");
    });
    h.Simulate();
    OperateDevicesAt(h.view, DeviceEvent::Press, h.view.m_nX[0] - 10, h.view.m_nY[0]);  // -I1
    h.view.OnModeStep();
    seen.emplace_back();
    h.Paint(h.dc);
    const int divider = h.view.m_nState[s.memory];
    for (int k = 0; k < 2; ++k) {
        h.view.OnTimer(1);
        seen.emplace_back();
        h.Paint(h.dc);
    }
    GetSimulationHooks() = saved;
    EXPECT_EQ(seen[0], "0sf 1s- 2s- 3s- 4s- 5s- 6s- 7s- ");
    EXPECT_EQ(seen[1], seen[0]);
    EXPECT_EQ(seen[2], seen[0]);
    EXPECT_EQ(h.view.m_nState[s.memory], divider);
    EXPECT_TRUE(h.Messages().empty());
}

}  // namespace

// A gate whose inputs a '+' supply or a test input held from before the first paint feeds:
// its value before the source first wrote is one the network never gives. An inverter, a NOR2
// and a NAND2 (inputs tied), each 0 once settled, through an NC contact into a set output: the
// set never latches, in either slot order.
TEST(LogicStartup, ASetOutputNeverLatchesOnAGateThatHasNotSeenItsSourceYet) {
    for (int type : {10040, 10030, 10020})
        for (bool supply : {true, false})
            for (bool reversed : {false, true}) {
                FamilyHarness h;
                const int inputs = type == 10040 ? 1 : 2;
                int source = -1;
                if (supply) {
                    Plus(h, 55, 60);
                } else {
                    source = Named(h, 10070, 45, 60, "-I1");
                    h.Wire(45, 60, 55, 60);
                }
                Named(h, type, 60, 60, "-U1");
                TiedInputs(h, 60, 60, inputs);
                const int oy = 60 + 6 * (inputs - 1);
                h.Wire(75, oy, 85, oy);
                Named(h, 10051, 85, oy, "-K");
                int set = Named(h, 10061, 97, oy, "M");
                if (reversed) {
                    const std::vector<int> order = slotorder::ReversedKeepingContinuations(h.view);
                    slotorder::Permute(h.view, order);
                    set = slotorder::NewPlace(order, set);
                    if (source >= 0) source = slotorder::NewPlace(order, source);
                }
                h.Simulate();
                if (source >= 0) Operate(h, source, DeviceEvent::Press);
                h.Tick();
                std::string seen = std::to_string(h.view.m_nState[set]);
                for (int tick = 0; tick < 3; ++tick) {
                    h.Tick();
                    seen += std::to_string(h.view.m_nState[set]);
                }
                EXPECT_EQ(seen, "0000") << type << (supply ? ", a supply" : ", a held test input")
                                        << (reversed ? ", reversed" : "");
                EXPECT_TRUE(h.Messages().empty());
            }
}

// Gates that feed one another: a latch of two NOR2 gates (set by -S at the first one, reset by
// -R at the second) and a ring of three inverters. The start settles the latch (the first gate
// from the left 1, the other 0) and leaves the ring swinging; either way every slot order
// shows the same states, from the first paint through -S pressed and let go.
TEST(LogicStartup, GateLoopsStartAndRunTheSameInEverySlotOrder) {
    struct Drawing {
        const char* name;
        std::function<std::vector<int>(FamilyHarness&)> build;  // answers the gates
        const char* firstPaint;                                // the gates' states after it ("": any)
    };
    const Drawing drawings[] = {
        {"NOR latch",
         [](FamilyHarness& h) {
             Named(h, 10070, 45, 60, "-S");
             h.Wire(45, 60, 60, 60);
             Named(h, 10070, 45, 106, "-R");
             h.Wire(45, 106, 60, 106);
             const int a = Named(h, 10030, 60, 60, "-U1");
             const int b = Named(h, 10030, 60, 100, "-U2");
             // Each output round to the other gate's free input.
             for (const auto& [x1, y1, x2, y2] : {std::array{75, 66, 80, 66}, {80, 66, 80, 84}, {80, 84, 55, 84},
                                                  {55, 84, 55, 100}, {55, 100, 60, 100}, {75, 106, 90, 106},
                                                  {90, 106, 90, 50}, {90, 50, 50, 50}, {50, 50, 50, 66}, {50, 66, 60, 66}})
                 h.Wire(x1, y1, x2, y2);
             return std::vector<int>{a, b};
         },
         "10"},
        {"ring of three inverters",
         [](FamilyHarness& h) {
             Named(h, 10070, 50, 40, "-S");  // pressed to no effect
             std::vector<int> gates;
             for (int k = 0; k < 3; ++k) gates.push_back(Named(h, 10040, 60 + 30 * k, 60, "-U"));
             h.Wire(75, 60, 90, 60);
             h.Wire(105, 60, 120, 60);
             h.Wire(135, 60, 60, 60);
             return gates;
         },
         ""},
    };
    for (const Drawing& d : drawings) {
        std::vector<std::string> traces;
        for (int order = 0; order < 4; ++order) {
            FamilyHarness h;
            std::vector<int> gates = d.build(h);
            int s = -1;
            for (int i = 0; i < h.view.ScanCount(); ++i)
                if (h.view.m_strName[i] == "-S") s = i;
            std::vector<int> permuted = slotorder::Flatten(slotorder::Units(h.view));
            if (order == 1) permuted = slotorder::ReversedKeepingContinuations(h.view);
            if (order >= 2) permuted = slotorder::ShuffledKeepingContinuations(h.view, static_cast<std::uint32_t>(order));
            slotorder::Permute(h.view, permuted);
            for (int& g : gates) g = slotorder::NewPlace(permuted, g);
            s = slotorder::NewPlace(permuted, s);
            auto states = [&] {
                std::string line;
                for (int g : gates) line += std::to_string(h.view.m_nState[g]);
                return line;
            };
            h.Simulate();
            h.Tick();
            if (*d.firstPaint) {
                EXPECT_EQ(states(), d.firstPaint) << d.name << ", order " << order;
            }
            std::string trace = states();
            for (int tick = 1; tick <= 8; ++tick) {
                if (tick == 3) Operate(h, s, DeviceEvent::Press);
                if (tick == 5) Operate(h, s, DeviceEvent::Release);
                h.Tick();
                trace += " " + states();
            }
            EXPECT_TRUE(h.Messages().empty()) << d.name;
            traces.push_back(trace);
        }
        for (int order = 1; order < 4; ++order) EXPECT_EQ(traces[order], traces[0]) << d.name << ", order " << order;
        if (*d.firstPaint) {
            EXPECT_EQ(traces[0].substr(traces[0].size() - 2), "01") << d.name << ": " << traces[0];
        }
    }
}

// Logic contacts between gate stages at the start: a NAND K0 with its inputs open (so 1), an NC
// contact X9, an inverter U2 and an NC contact X8, which passes nothing once the network has
// settled; behind X8 a set output M1, or two inverters into an RS bistable's S, a divider's
// input and an up/down counter's CU (preset 1). Drawn as built, reversed, with its wires cut in
// pieces, and shuffled, no memory is set (or counts) after the first paint or any tick after.
TEST(LogicStartup, NoMemoryStartsSetBehindContactsBetweenGates) {
    enum class Layout { AsBuilt, Reversed, InPieces, Shuffled };
    for (bool inverters : {false, true})
        for (Layout layout : {Layout::AsBuilt, Layout::Reversed, Layout::InPieces, Layout::Shuffled}) {
            FamilyHarness h;
            Named(h, 10020, 40, 60, "K0");
            Named(h, 10051, 60, 66, "X9");
            Named(h, 10040, 80, 66, "U2");
            Named(h, 10051, 100, 66, "X8");
            h.Wire(55, 66, 60, 66);
            h.Wire(72, 66, 80, 66);
            h.Wire(95, 66, 100, 66);
            h.Wire(112, 66, 120, 66);
            std::vector<int> memories;
            if (!inverters) {
                memories.push_back(Named(h, 10061, 120, 66, "M1"));
            } else {
                Named(h, 10040, 120, 66, "U5");
                h.Wire(135, 66, 140, 66);
                Named(h, 10040, 140, 66, "U6");
                // U6's output down a bus to the three memories.
                h.Wire(155, 66, 165, 66);
                h.Wire(165, 66, 165, 96);
                h.Wire(165, 96, 165, 126);
                h.Wire(165, 66, 175, 66);
                h.Wire(165, 96, 175, 96);
                h.Wire(165, 126, 175, 126);
                memories.push_back(Named(h, 10064, 175, 66, "-F1"));
                memories.push_back(Named(h, 10065, 175, 96, "-F2"));
                memories.push_back(Named(h, 10075, 175, 126, "-C1"));
                h.view.m_strText5[memories.back()] = "1";
            }
            std::vector<int> order = slotorder::Flatten(slotorder::Units(h.view));
            if (layout == Layout::Reversed) order = slotorder::ReversedKeepingContinuations(h.view);
            if (layout == Layout::InPieces) {
                const std::vector<wiresegments::Cut> cuts = wiresegments::PlanCuts(h.view.BuildSchematicText(), 3);
                msgbox::SetBackend(&h.boxes);  // (the copy PlanCuts ran took it over)
                wiresegments::CutWires(h.view, cuts);
                order = slotorder::Flatten(slotorder::Units(h.view));
            }
            if (layout == Layout::Shuffled) order = slotorder::ShuffledKeepingContinuations(h.view, 62);
            slotorder::Permute(h.view, order);
            for (int& m : memories) m = slotorder::NewPlace(order, m);
            auto look = [&] {
                std::string line;
                for (int m : memories) line += std::to_string(h.view.m_nState[m]) + std::to_string(h.view.m_nValue[m]);
                return line;
            };
            h.Simulate();
            h.Tick();
            const std::string none = inverters ? "000000" : "00";
            std::string trace = look();
            std::string want = none;
            for (int tick = 1; tick <= 5; ++tick) {
                h.Tick();
                trace += " " + look();
                want += " " + none;
            }
            EXPECT_EQ(trace, want) << (inverters ? "bistable, divider and counter" : "set output")
                                   << ", layout " << static_cast<int>(layout) << " (state and value per memory)";
            EXPECT_TRUE(h.Messages().empty());
        }
}

}  // namespace
}  // namespace zvt_families_logic_blocks_startup_test
