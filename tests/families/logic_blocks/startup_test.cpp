// What the memories take from a chain of gates at the run's start: a test input -I1 (never
// pressed) into a NAND whose two inputs are tied, then NOR3 stages with their three inputs tied
// to the stage before, 1 to 20 stages deep; at the chain's end one memory or latching output.
// Once settled, the chain's end is 1 for an odd number of stages and 0 for an even one. Every
// gate starts at 0 and computes 1 from its unsettled inputs, so a memory that takes anything
// before the chain has settled keeps a value the settled chain never gives.
//
// Each memory, built and in reversed slot order, must show from the run's first paint on, and
// at every tick after, what the settled chain gives it. The edge contacts and the NO contacts
// conduct only with their operand: their test input is pressed between Simulate and the first
// paint (the falling edge's let go before the first tick). A reset output starts from a latch
// set by pressing the test input of its name in the same way.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "../coils/circuit.h"
#include "../common/slot_order.h"
#include "engine/device_rules.h"
#include "platform/null_dc.h"

namespace {

enum class Memory {
    BistableS,    // the chain at S
    BistableR,    // '+' at S, the chain at R
    Divider,      // the chain at its input
    PulseCounter, // the chain at C, on from a count of 1
    UpDownLoad,   // the chain at LD, PV 5
    UpDownReset,  // '+' at CU, the chain at R, PV 1
    RisingEdge,   // the chain through a rising edge into a bistable's S
    FallingEdge,  // the same through a falling edge
    SetNo,        // the chain through a NO contact into a set output
    SetNc,        // through an NC contact
    ResetNo,      // the chain through a NO contact into a reset output
    ResetNc,      // through an NC contact
};

const char* NameOf(Memory m) {
    switch (m) {
    case Memory::BistableS: return "bistable S";
    case Memory::BistableR: return "bistable R";
    case Memory::Divider: return "divider";
    case Memory::PulseCounter: return "pulse counter";
    case Memory::UpDownLoad: return "up/down counter LD";
    case Memory::UpDownReset: return "up/down counter R";
    case Memory::RisingEdge: return "rising edge into a bistable";
    case Memory::FallingEdge: return "falling edge into a bistable";
    case Memory::SetNo: return "set output through a NO contact";
    case Memory::SetNc: return "set output through an NC contact";
    case Memory::ResetNo: return "reset output through a NO contact";
    case Memory::ResetNc: return "reset output through an NC contact";
    }
    return "";
}

constexpr Memory kMemories[] = {Memory::BistableS,  Memory::BistableR,   Memory::Divider,    Memory::PulseCounter,
                                Memory::UpDownLoad, Memory::UpDownReset, Memory::RisingEdge, Memory::FallingEdge,
                                Memory::SetNo,      Memory::SetNc,       Memory::ResetNo,    Memory::ResetNc};

int Named(FamilyHarness& h, int type, int x, int y, const char* name) {
    const int i = h.Place(type, x, y);
    h.view.m_strName[i] = name;
    return i;
}

// A '+' supply and a wire from it to the point (x, y).
void Plus(FamilyHarness& h, int x, int y) {
    coiltest::Supply(h, '+', x - 6, y);
    h.Wire(x - 6, y, x, y);
}

// Wires tying the inputs at (x, y), (x, y + 6) .. (`inputs` of them) to a bus 5 units left of
// them, in pieces that end at every tap; the bus takes its letter at (x - 5, feedY).
void TiedInputs(FamilyHarness& h, int x, int y, int inputs) {
    for (int k = 0; k < inputs; ++k) {
        h.Wire(x - 5, y + 6 * k, x, y + 6 * k);
        if (k > 0) h.Wire(x - 5, y + 6 * (k - 1), x - 5, y + 6 * k);
    }
}

struct Sheet {
    int memory = -1;             // the slot whose state (and count) is compared
    std::vector<int> pressed;    // test inputs pressed between Simulate and the first paint
    int letGo = -1;              // a test input let go before the first tick
};

// The chain of `depth` stages and the memory at its end.
Sheet Build(FamilyHarness& h, int depth, Memory m) {
    Sheet s;
    Named(h, 10070, 30, 60, "-I1");
    h.Wire(30, 60, 35, 60);
    int ox = 0, oy = 0;
    for (int k = 1; k <= depth; ++k) {
        const int x = 40 + 30 * (k - 1);
        const int inputs = k == 1 ? 2 : 3;
        Named(h, k == 1 ? 10020 : 10031, x, 60, ("-U" + std::to_string(k)).c_str());
        TiedInputs(h, x, 60, inputs);
        if (k > 1) h.Wire(ox, oy, x - 5, oy);
        ox = x + 15;
        oy = 60 + 6 * (inputs - 1);
    }
    // The chain's end reaches the memory's pin at (px, oy).
    const int px = ox + 10;
    h.Wire(ox, oy, px, oy);
    auto operand = [&](const char* name, int y) {
        const int t = Named(h, 10070, 30, y, name);
        s.pressed.push_back(t);
        return t;
    };
    switch (m) {
    case Memory::BistableS:
    case Memory::Divider:
        s.memory = Named(h, m == Memory::Divider ? 10065 : 10064, px, oy, "-F");
        h.Wire(px + 15, oy + 6, px + 25, oy + 6);
        break;
    case Memory::BistableR:
        s.memory = Named(h, 10064, px, oy - 6, "-F");
        Plus(h, px, oy - 6);
        h.Wire(px + 15, oy, px + 25, oy);
        break;
    case Memory::PulseCounter:
        s.memory = Named(h, 10063, px, oy - 6, "-C");
        h.view.m_strText5[s.memory] = "1";
        h.view.m_strText6[s.memory] = "1";
        break;
    case Memory::UpDownLoad:
        s.memory = Named(h, 10075, px, oy - 18, "-C");
        h.view.m_strText5[s.memory] = "5";
        break;
    case Memory::UpDownReset:
        s.memory = Named(h, 10075, px, oy - 12, "-C");
        h.view.m_strText5[s.memory] = "1";
        Plus(h, px, oy - 12);
        break;
    case Memory::RisingEdge:
    case Memory::FallingEdge: {
        Named(h, m == Memory::RisingEdge ? 10052 : 10053, px, oy, "-E");
        s.memory = Named(h, 10064, px + 12, oy, "-F");
        const int t = operand("-E", 150);
        if (m == Memory::FallingEdge) s.letGo = t;
        break;
    }
    case Memory::SetNo:
    case Memory::SetNc:
    case Memory::ResetNo:
    case Memory::ResetNc: {
        const bool no = m == Memory::SetNo || m == Memory::ResetNo;
        const bool set = m == Memory::SetNo || m == Memory::SetNc;
        Named(h, no ? 10050 : 10051, px, oy, "-K");
        s.memory = Named(h, set ? 10061 : 10062, px + 12, oy, "M");
        if (no) operand("-K", 150);
        if (!set) operand("M", 170);
        break;
    }
    }
    return s;
}

struct Seen {
    int state;
    int value;  // the count, for the counters (else 0)
    bool operator==(const Seen&) const = default;
};

// What the memory shows with the chain's end settled at `end`, after the first paint (tick 0)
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
    case Memory::FallingEdge: return {tick == 0 ? 0 : e, 0};  // it fires in the first tick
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
    for (Memory m : kMemories)
        for (int depth = 1; depth <= 20; ++depth)
            for (bool reversed : {false, true}) {
                FamilyHarness h;
                Sheet s = Build(h, depth, m);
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
                NullDC dc;
                h.Paint(dc);
                for (int tick = 0; tick <= kTicks; ++tick) {
                    if (tick > 0) {
                        if (tick == 1 && s.letGo >= 0) Operate(h, s.letGo, DeviceEvent::Release);
                        h.Tick();
                    }
                    const Seen seen{h.view.m_nState[s.memory], Counts(m) ? h.view.m_nValue[s.memory] : 0};
                    want += " " + Show(Expected(m, end, tick));
                    got += " " + Show(seen);
                }
                EXPECT_EQ(got, want) << NameOf(m) << ", " << depth << " stages" << (reversed ? ", reversed" : "")
                                     << " (state/count after the first paint and each tick)";
                EXPECT_TRUE(h.Messages().empty());
            }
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
                NullDC dc;
                h.Paint(dc);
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
            NullDC dc;
            h.Paint(dc);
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
