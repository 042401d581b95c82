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
inline int FedDevice(FamilyHarness& h, int type, const char* name, int x, int& sw) {
    sw = Switched(h, '1', x, 40);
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

}  // namespace timertest
