// Small circuits for the coils tests and fixtures: supplies of a given letter, loads fed
// through control switches whose state a test sets, and lamps in series.
#pragma once

#include "../common/family_harness.h"

namespace coiltest {

// A supply whose terminal of `letter` lies at (x, y): '1', '2', '3', 'N', '+', '-' or 'P'.
inline int Supply(FamilyHarness& h, char letter, int x, int y) {
    switch (letter) {
    case '1': return h.Place(3000, x, y);
    case 'N': return h.Place(3001, x, y);
    case 'P': return h.Place(3002, x, y);
    case '2': return h.Place(3004, x - 6, y);
    case '3': return h.Place(3004, x - 12, y);
    case '+': return h.Place(3008, x, y);
    case '-': return h.Place(3009, x, y);
    default: return -1;
    }
}

// A control switch between a supply of `letter` above and the point (x, y): supply at
// (x, y - 28), wire, switch at (x, y - 20), wire down to (x, y). Answers the switch's slot;
// its state (0 open, 1 closed) is set by the test.
inline int Switched(FamilyHarness& h, char letter, int x, int y, const char* name = "-S") {
    Supply(h, letter, x, y - 28);
    h.Wire(x, y - 28, x, y - 20);
    const int sw = h.Place(8008, x, y - 20);
    h.view.m_strName[sw] = name;
    h.Wire(x, y - 8, x, y);
    return sw;
}

// A wire from (x, y) down to a supply of `letter` at (x, y + 8). Answers the wire.
inline int FedBelow(FamilyHarness& h, char letter, int x, int y) {
    const int w = h.Wire(x, y, x, y + 8);
    Supply(h, letter, x, y + 8);
    return w;
}

}  // namespace coiltest
