// Small circuits for the solid-state tests and fixtures: letters fed to the terminals of a relay
// or contactor from supplies at staggered heights, and wires leaving its outputs.
#pragma once

#include <string_view>
#include <utility>
#include <vector>

#include "../motors/rig.h"

namespace sstest {

using Point = std::pair<int, int>;

// Terminal points of each type, in terminal order, relative to its position (model units).
inline std::vector<Point> TerminalPoints(int type) {
    switch (type) {
    case 1070: case 1071: return {{0, 0}, {6, 0}, {0, 12}, {6, 12}};
    case 1072: return {{0, 0}, {6, 0}, {12, 0}, {0, 12}, {6, 12}, {12, 12}, {18, 0}, {18, 12}};
    case 1073: return {{0, 0}, {6, 0}, {12, 0}, {0, 12}, {6, 12}, {12, 12}, {18, 0}, {18, 12}, {24, 0}};
    default: return {};
    }
}

// A device of `type` at (x, y) with `letters` fed to its terminals in order ('0' a wire from
// nowhere, ' ' no wire, '-' past the end: nothing). Feeds of the top row come from above, those
// of the bottom row from below. Answers its slot.
inline int Fed(FamilyHarness& h, int type, std::string_view letters, int x = 60, int y = 100) {
    const int d = h.Place(type, x, y);
    const std::vector<Point> points = TerminalPoints(type);
    for (std::size_t k = 0; k < letters.size() && k < points.size(); ++k)
        motortest::Feed(h, letters[k], x + points[k].first, y + points[k].second, static_cast<int>(k),
                        points[k].second > 0);
    return d;
}

}  // namespace sstest
