// Small logic circuits for the logic tests and fixtures: '+' feeds, gates with their input
// and output wires, ladder rungs of directly joined blocks, and a probe family that watches
// or writes the sheet in the middle of a tick, pass by pass.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "../coils/circuit.h"
#include "../common/family_harness.h"
#include "editing/pointer.h"
#include "engine/dispatch.h"
#include "model/globals.h"

namespace logictest {

// Number of inputs of a gate type.
inline int InputsOf(int type) {
    if (type == 10040) return 1;
    if (type == 10041) return 2;
    return 2 + type % 10;
}

// A '+' supply 6 units left of (x, y) and a wire from it to the point. Answers the wire.
inline int FeedPlus(FamilyHarness& h, int x, int y) {
    coiltest::Supply(h, '+', x - 6, y);
    return h.Wire(x - 6, y, x, y);
}

// A wire from nowhere ending on (x, y). Answers the wire.
inline int OpenWire(FamilyHarness& h, int x, int y) { return h.Wire(x - 6, y, x, y); }

struct GateRig {
    int gate = -1;
    int out = -1;  // the wire at the output
    std::vector<int> in;  // the wire at each input (-1 where none)
};

// A gate of `type` at (x, y); input k gets '+' for '+' in `inputs`, an open wire for '0',
// nothing for ' '; the output gets a wire to the right.
inline GateRig Gate(FamilyHarness& h, int type, std::string_view inputs, int x = 60, int y = 60) {
    GateRig r;
    r.gate = h.Place(type, x, y);
    const int n = InputsOf(type);
    for (int k = 0; k < n; ++k) {
        const char c = k < static_cast<int>(inputs.size()) ? inputs[static_cast<size_t>(k)] : ' ';
        const int py = y + 6 * k;
        r.in.push_back(c == '+' ? FeedPlus(h, x, py) : c == '0' ? OpenWire(h, x, py) : -1);
    }
    const int oy = y + 6 * (n - 1);
    r.out = h.Wire(x + 15, oy, x + 30, oy);
    return r;
}

// A named block of `type` at (x, y).
inline int Named(FamilyHarness& h, int type, int x, int y, const char* name) {
    const int i = h.Place(type, x, y);
    h.view.m_strName[i] = name;
    return i;
}

// Presses (or releases) whatever the mouse hits at model point (mx, my) while simulating.
inline void Press(FamilyHarness& h, double mx, double my) {
    OperateDevicesAt(h.view, DeviceEvent::Press, mx, my);
}
inline void Release(FamilyHarness& h, double mx, double my) {
    OperateDevicesAt(h.view, DeviceEvent::Release, mx, my);
}
// The middle of a test input's hit rectangle at (x, y).
inline double TestInputX(int x) { return x - 10; }

// A probe family at a spare code: the paint routine calls it like any family, in slot order,
// once per pass. Installed for the probe's lifetime.
class Probe {
public:
    static constexpr int kCode = 10990;
    explicit Probe(std::function<void(CZentorvikView&)> act) {
        Act() = std::move(act);
        old_ = Families().Add(kCode, [](CZentorvikView& v, CDC&, double, int, int) {
            if (v.m_bSimulating == 1 && v.m_bDrawPlaced == 1 && Act()) Act()(v);
        });
    }
    ~Probe() {
        Families().Add(kCode, old_);
        Act() = nullptr;
    }
    Probe(const Probe&) = delete;
    Probe& operator=(const Probe&) = delete;

    // Places the probe's slot (its position in slot order decides what it sees).
    static int Place(FamilyHarness& h) {
        const int i = h.view.AppendSlot();
        h.view.m_nType[i] = kCode;
        return i;
    }

private:
    static std::function<void(CZentorvikView&)>& Act() {
        static std::function<void(CZentorvikView&)> act;
        return act;
    }
    FamilyFn old_ = nullptr;
};

}  // namespace logictest
