// Sheets of the run's start: a test input -I1 into a NAND whose two inputs are tied, then NOR3
// stages with their three inputs tied to the stage before (or to a logic contact behind it), and
// at the chain's end one memory or latching output. Once settled, the chain's end is 1 for an
// odd number of stages and 0 for an even one.
#pragma once

#include <string>
#include <vector>

#include "../coils/circuit.h"

namespace startupsheet {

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

inline const char* NameOf(Memory m) {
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

// What stands between two stages of the chain: a wire, or a closed logic contact on it (a NO
// contact -N whose test input -N is pressed before the first paint, or an NC contact).
enum class Between { Wire, NoContact, NcContact };

inline const char* NameOf(Between b) {
    return b == Between::Wire ? "wires" : b == Between::NoContact ? "NO contacts" : "NC contacts";
}

inline constexpr Memory kMemories[] = {Memory::BistableS,  Memory::BistableR,   Memory::Divider,    Memory::PulseCounter,
                                Memory::UpDownLoad, Memory::UpDownReset, Memory::RisingEdge, Memory::FallingEdge,
                                Memory::SetNo,      Memory::SetNc,       Memory::ResetNo,    Memory::ResetNc};

inline int Named(FamilyHarness& h, int type, int x, int y, const char* name) {
    const int i = h.Place(type, x, y);
    h.view.m_strName[i] = name;
    return i;
}

// A '+' supply and a wire from it to the point (x, y).
inline void Plus(FamilyHarness& h, int x, int y) {
    coiltest::Supply(h, '+', x - 6, y);
    h.Wire(x - 6, y, x, y);
}

// Wires tying the inputs at (x, y), (x, y + 6) .. (`inputs` of them) to a bus 5 units left of
// them, in pieces that end at every tap; the bus takes its letter at (x - 5, feedY).
inline void TiedInputs(FamilyHarness& h, int x, int y, int inputs) {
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

// The chain of `depth` stages, `between` them, and the memory at its end.
inline Sheet Build(FamilyHarness& h, int depth, Memory m, Between between = Between::Wire) {
    Sheet s;
    Named(h, 10070, 30, 60, "-I1");
    h.Wire(30, 60, 35, 60);
    if (between == Between::NoContact) s.pressed.push_back(Named(h, 10070, 30, 190, "-N"));
    const int pitch = between == Between::Wire ? 30 : 50;
    int ox = 0, oy = 0;
    for (int k = 1; k <= depth; ++k) {
        const int x = 40 + pitch * (k - 1);
        const int inputs = k == 1 ? 2 : 3;
        Named(h, k == 1 ? 10020 : 10031, x, 60, ("-U" + std::to_string(k)).c_str());
        TiedInputs(h, x, 60, inputs);
        if (k > 1 && between == Between::Wire) h.Wire(ox, oy, x - 5, oy);
        if (k > 1 && between != Between::Wire) {
            h.Wire(ox, oy, ox + 3, oy);
            Named(h, between == Between::NoContact ? 10050 : 10051, ox + 3, oy,
                  between == Between::NoContact ? "-N" : ("-X" + std::to_string(k)).c_str());
            h.Wire(ox + 15, oy, x - 5, oy);
        }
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

}  // namespace startupsheet
