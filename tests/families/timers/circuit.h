// Small circuits for the timers tests and fixtures: a device fed at A1 through a control
// switch whose state a test sets, A2 on N, and contacts of its designation feeding lamps.
#pragma once

#include "../coils/circuit.h"

namespace timertest {

using coiltest::FedBelow;
using coiltest::Supply;
using coiltest::Switched;

// A relay-like device of `type` named `name` at (x, 40), A1 fed from L through a control
// switch (answered in sw), A2 on N. Answers the device's slot.
inline int FedDevice(FamilyHarness& h, int type, const char* name, int x, int& sw, const char* swName = "-S") {
    sw = Switched(h, '1', x, 40, swName);
    const int dev = h.Place(type, x, 40);
    h.view.m_strName[dev] = name;
    FedBelow(h, 'N', x, 52);
    return dev;
}

// A contact of `type` named `name` at (x, 40) between L above and a wire below (answered in
// out). Answers the contact's slot.
inline int ContactToWire(FamilyHarness& h, int type, const char* name, int x, int& out) {
    h.Wire(x, 40, x, 32);
    Supply(h, '1', x, 32);
    const int c = h.Place(type, x, 40);
    h.view.m_strName[c] = name;
    out = h.Wire(x, 52, x, 60);
    return c;
}

// A pulse counter -C1 at (x, y) fed at A1 through the switch swNames[0] (slot in sw[0]); its
// inputs C, D and R fed from L through swNames[1..3] (sw[1..3]), the switches one above the
// other so that each can be clicked; A2 on N.
inline int FedCounter(FamilyHarness& h, int x, int sw[4], const char* const swNames[4], int y = 40) {
    const int dx[4] = {0, 6, 9, 12};
    for (int k = 0; k < 4; ++k) {
        const int xs = x + dx[k], ys = y - 20 - 16 * k;
        Supply(h, '1', xs, ys - 8);
        h.Wire(xs, ys - 8, xs, ys);
        sw[k] = h.Place(8008, xs, ys);
        h.view.m_strName[sw[k]] = swNames[k];
        h.Wire(xs, ys + 12, xs, y);
    }
    const int c = h.Place(9016, x, y);
    h.view.m_strName[c] = "-C1";
    FedBelow(h, 'N', x + 6, y + 12);
    return c;
}

}  // namespace timertest
