// Small circuits for the starters tests and fixtures: the terminal points of each type, and a
// component with letters fed to its terminals (supplies above the top row, below the bottom
// row, as the motors tests feed them).
#pragma once

#include <string_view>
#include <vector>

#include "../motors/rig.h"

namespace startertest {

using motortest::Point;

// Terminal points of each type, in terminal order, relative to its position (model units).
inline std::vector<Point> TerminalPoints(int type) {
    switch (type) {
    case 1050: return {{0, 0}, {0, 15}};
    case 1051: return {{0, 0}, {6, 0}, {12, 0}, {0, 15}, {6, 15}, {12, 15}};
    case 1052: return {{0, 0}, {6, 0}, {12, 0}, {0, 18}, {6, 18}, {12, 18}, {3, 9}, {9, 9}, {15, 9}};
    case 1053: return {{0, 0}, {6, 0}, {12, 0}, {0, 24}, {6, 24}, {12, 24}, {18, 12}};
    case 1062: return {{0, 0}, {9, 0}, {9, 24}};
    case 1063: return {{0, 0}, {9, 0}, {18, 0}, {18, 24}};
    default: return motortest::TerminalPoints(type);
    }
}

// A component of `type` at (x, y) named `name` with `letters` fed to its terminals in order
// ('0' a wire from nowhere, ' ' nothing; points not below the origin are fed from above).
// Answers its slot.
inline int Fed(FamilyHarness& h, int type, std::string_view letters, int x, int y, const char* name = nullptr) {
    const int slot = h.Place(type, x, y);
    if (name) h.view.m_strName[slot] = name;
    const std::vector<Point> points = TerminalPoints(type);
    for (std::size_t k = 0; k < letters.size() && k < points.size(); ++k)
        motortest::Feed(h, letters[k], x + points[k].first, y + points[k].second, static_cast<int>(k),
                        points[k].second > 0);
    return slot;
}

// Wires from terminal points of `slot` (numbers 1..) straight down by `length`; answers them.
inline std::vector<int> WiresDown(FamilyHarness& h, int slot, std::initializer_list<int> terminals, int length = 10) {
    const std::vector<Point> points = TerminalPoints(h.view.m_nType[slot]);
    std::vector<int> wires;
    for (int k : terminals) {
        const Point p = points[static_cast<std::size_t>(k - 1)];
        const int x = h.view.m_nX[slot] + p.first, y = h.view.m_nY[slot] + p.second;
        wires.push_back(h.Wire(x, y, x, y + length));
    }
    return wires;
}

}  // namespace startertest
