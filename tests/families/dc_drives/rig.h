// Small circuits for the d.c. drive tests and fixtures: power parts fed from supplies at
// staggered heights, and a control unit whose run input is joined to its own control supply
// through a control switch.
#pragma once

#include <string_view>
#include <utility>
#include <vector>

#include "../coils/circuit.h"
#include "../common/family_harness.h"

namespace dctest {

using Point = std::pair<int, int>;

// Terminal points of each power part, in terminal order, relative to its position.
inline std::vector<Point> TerminalPoints(int type) {
    switch (type) {
    case 1057: return {{0, 0}, {6, 0}, {12, 0}, {0, 30}, {12, 30}};
    case 1058: return {{0, 0}, {6, 0}, {12, 0}, {0, 30}, {6, 30}, {12, 30}, {18, 30}};
    case 1059: return {{0, 0}, {6, 0}, {12, 0}, {18, 0}, {3, 30}, {15, 30}};
    case 1060: return {{0, 0}, {6, 0}, {12, 0}, {18, 0}, {0, 30}, {6, 30}, {12, 30}, {18, 30}};
    default: return {};
    }
}
// Number of supply terminals (the earth follows them) of a power part.
inline int SupplyCount(int type) { return type >= 1059 ? 3 : 2; }

// Terminal points of the control unit (RA, RC, IN, V+, +, AI, 0V), relative to its position.
constexpr Point kControlPoints[] = {{3, 0}, {15, 0}, {24, 0}, {30, 0}, {3, 30}, {9, 30}, {15, 30}};

// A feed of `letter` to the point (x, y): '0' a wire from nowhere, ' ' nothing, else a supply
// `8 + 10 * stagger` units above the point (below when `below`) and a wire to it.
inline void Feed(FamilyHarness& h, char letter, int x, int y, int stagger, bool below = false) {
    if (letter == ' ') return;
    const int far = below ? y + 8 + 10 * stagger : y - 8 - 10 * stagger;
    if (letter != '0') coiltest::Supply(h, letter, x, far);
    h.Wire(x, far, x, y);
}

// A power part of `type` named `name` at (x, y) with `letters` fed to its supply and earth
// terminals in order, and a wire from each output down by 20 units. Answers the slot; the
// output wires, in terminal order, go to `outputs` when given.
inline int FedPowerPart(FamilyHarness& h, int type, std::string_view letters, const char* name = "-G", int x = 60,
                        int y = 100, std::vector<int>* outputs = nullptr) {
    const int p = h.Place(type, x, y);
    h.view.m_strName[p] = name;
    const std::vector<Point> points = TerminalPoints(type);
    const std::size_t top = static_cast<std::size_t>(SupplyCount(type)) + 1;
    for (std::size_t k = 0; k < letters.size() && k < top; ++k)
        Feed(h, letters[k], x + points[k].first, y + points[k].second, static_cast<int>(k));
    for (std::size_t k = top; k < points.size(); ++k) {
        const int w = h.Wire(x + points[k].first, y + 30, x + points[k].first, y + 50);
        if (outputs) outputs->push_back(w);
    }
    return p;
}

// A d.c. motor at (x, y) on the output wires of a power part above it: separately excited on
// four outputs, permanent-magnet on two. Each output runs down from its wire's lower end to its
// own height, across, and down to the motor terminal. Answers the motor's slot.
inline int MotorOnOutputs(FamilyHarness& h, const std::vector<int>& out, int x, int y) {
    const bool field = out.size() == 4;
    const int motor = h.Place(field ? 1007 : 1006, x, y);
    h.view.m_strName[motor] = "-M";
    // The motor's A1 and A2 at (0, 0) and (18, 0), a separate field F1 F2 at (0, -9) and (18, -9).
    const int mx[] = {x, x + 18, x, x + 18}, my[] = {y, y, y - 9, y - 9};
    for (std::size_t j = 0; j < out.size() && j < 4; ++j) {
        const int ox = h.view.m_nX2[out[j]], oy = h.view.m_nY2[out[j]];
        const int bend = y - 26 + 3 * static_cast<int>(j);
        h.Wire(ox, oy, ox, bend);
        h.Wire(ox, bend, mx[j], bend);
        h.Wire(mx[j], bend, mx[j], my[j]);
    }
    return motor;
}

// A control unit named `name` at (x, y) whose run input IN is joined to its supply V+ through
// the control switch answered in `runSwitch` (state 0 open, 1 closed; it toggles on a click).
inline int ControlWithRunSwitch(FamilyHarness& h, const char* name, int x, int y, int* runSwitch,
                                const char* switchName = "-S1") {
    const int c = h.Place(1061, x, y);
    h.view.m_strName[c] = name;
    const int sw = h.Place(8008, x + 30, y - 40);
    h.view.m_strName[sw] = switchName;
    h.Wire(x + 30, y - 28, x + 30, y);
    h.Wire(x + 30, y - 40, x + 30, y - 50);
    h.Wire(x + 30, y - 50, x + 24, y - 50);
    h.Wire(x + 24, y - 50, x + 24, y);
    if (runSwitch) *runSwitch = sw;
    return c;
}

// A control unit named `name` at (x, y) whose run input IN is wired straight to V+: it runs
// from the first tick its power part is fed.
inline int ControlAlwaysRunning(FamilyHarness& h, const char* name, int x, int y) {
    const int c = h.Place(1061, x, y);
    h.view.m_strName[c] = name;
    h.Wire(x + 30, y, x + 30, y - 10);
    h.Wire(x + 30, y - 10, x + 24, y - 10);
    h.Wire(x + 24, y - 10, x + 24, y);
    return c;
}

}  // namespace dctest
