// Small circuits for the motors tests and fixtures: letters fed to given points from supplies
// at staggered heights (so that no supply's other terminals meet another feed), contactors
// fed from a three-phase supply, and the point tables of the motors' terminals.
#pragma once

#include <string_view>
#include <utility>
#include <vector>

#include "../coils/circuit.h"
#include "../common/family_harness.h"

namespace motortest {

using Point = std::pair<int, int>;

// Terminal points of each motor type, in terminal order, relative to its position.
inline std::vector<Point> TerminalPoints(int type) {
    switch (type) {
    case 1000: case 1010: return {{0, 0}, {6, 0}, {12, 0}, {18, 0}};
    case 1001: case 1003: case 1004: case 1005:
        return {{0, 0}, {6, 0}, {12, 0}, {18, 0}, {0, 24}, {6, 24}, {12, 24}};
    case 1002: return {{0, 0}, {12, 0}, {18, 0}};
    case 1008: return {{0, 0}, {12, 0}, {18, 0}, {0, 27}, {12, 27}};
    case 1006: return {{0, 0}, {18, 0}, {9, 9}};
    case 1007: return {{0, 0}, {18, 0}, {9, 9}, {0, -9}, {18, -9}};
    case 1009: return {{0, 0}, {6, 0}, {12, 0}};
    default: return {};
    }
}

// A feed of `letter` to the point (x, y): '0' a wire from nowhere, ' ' nothing, else a supply
// `8 + 10 * stagger` units above the point (below when `below`) and a wire to it.
inline void Feed(FamilyHarness& h, char letter, int x, int y, int stagger, bool below = false) {
    if (letter == ' ') return;
    const int far = below ? y + 8 + 10 * stagger : y - 8 - 10 * stagger;
    if (letter != '0') coiltest::Supply(h, letter, x, far);
    h.Wire(x, far, x, y);
}

// A motor of `type` at (x, y) with `letters` fed to its terminals in order. Answers its slot.
inline int FedMotor(FamilyHarness& h, int type, std::string_view letters, int x = 60, int y = 100) {
    const int m = h.Place(type, x, y);
    const std::vector<Point> points = TerminalPoints(type);
    for (std::size_t k = 0; k < letters.size() && k < points.size(); ++k)
        Feed(h, letters[k], x + points[k].first, y + points[k].second, static_cast<int>(k),
             points[k].second > 0);
    return m;
}

}  // namespace motortest
