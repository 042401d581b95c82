// Small circuits for the coils tests and fixtures: supplies of a given letter, loads fed
// through control switches whose state a test sets, and lamps in series.
#pragma once

#include <initializer_list>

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

// One element of a control column: a contact, button or switch of `type` named `name` and, when
// `beside` is set, one of `besideType` named `beside` in parallel with it, 12 units to the right.
struct Element {
    int type;
    const char* name;
    const char* beside = nullptr;
    int besideType = 7000;
};

// A control column at x as a user draws one: a supply of '1' at (x, y), then each of `elements`
// below the one before (a 12-unit symbol, a wire of 6 units between; a pair in parallel joined
// above and below by wires), then the coils or lamps `loads` of types and names side by side,
// 12 units apart and joined at their tops, each on a supply of 'N' below.
inline void Column(FamilyHarness& h, int x, int y, std::initializer_list<Element> elements,
                   std::initializer_list<std::pair<int, const char*>> loads) {
    Supply(h, '1', x, y);
    h.Wire(x, y, x, y + 8);
    y += 8;
    for (const Element& e : elements) {
        if (e.beside) {
            h.Wire(x, y, x, y + 6);
            h.Wire(x, y, x + 12, y);
            h.Wire(x + 12, y, x + 12, y + 6);
            h.view.m_strName[h.Place(e.type, x, y + 6)] = e.name;
            h.view.m_strName[h.Place(e.besideType, x + 12, y + 6)] = e.beside;
            h.Wire(x, y + 18, x, y + 24);
            h.Wire(x + 12, y + 18, x + 12, y + 24);
            h.Wire(x + 12, y + 24, x, y + 24);
            y += 24;
        } else {
            h.view.m_strName[h.Place(e.type, x, y)] = e.name;
            y += 12;
        }
        h.Wire(x, y, x, y + 6);
        y += 6;
    }
    int lx = x;
    for (const auto& [type, name] : loads) {
        if (lx != x) h.Wire(lx - 12, y, lx, y);
        h.view.m_strName[h.Place(type, lx, y)] = name;
        FedBelow(h, 'N', lx, y + 12);
        lx += 12;
    }
}

}  // namespace coiltest
