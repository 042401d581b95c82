// Small a.c. drive circuits for the tests and fixtures: a power part fed from supplies with
// wires from its outputs, a control unit with its continuation slot and its inputs fed or
// switched, and the terminal points of each type.
#pragma once

#include <string_view>
#include <vector>

#include "../coils/circuit.h"
#include "../motors/rig.h"

namespace actest {

using Point = motortest::Point;

// Terminal points of each type relative to its position, in terminal order (the control
// unit's bottom row after its top row).
inline std::vector<Point> TerminalPoints(int type) {
    switch (type) {
    case 1055: return {{0, 0}, {6, 0}, {12, 0}, {18, 0}, {0, 30}, {6, 30}, {12, 30}, {18, 30}};
    case 1054: return {{0, 0}, {6, 0}, {12, 0}, {0, 30}, {6, 30}, {12, 30}, {18, 30}};
    case 1056:
        return {{0, 0}, {12, 0}, {24, 0}, {30, 0}, {36, 0}, {42, 0}, {48, 0},
                {0, 30}, {12, 30}, {24, 30}, {30, 30}, {36, 30}, {48, 30}};
    default: return {};
    }
}

// A power part of `type` named `name` at (x, y), its supply terminals fed with `supply`
// (motortest::Feed letters), and a wire down from each of U, V, W; answers the part's slot
// and puts the three output wires into `out`.
inline int PowerPart(FamilyHarness& h, int type, std::string_view supply, std::vector<int>& out, int x = 60,
                     int y = 100, const char* name = "-G1") {
    const int p = h.Place(type, x, y);
    h.view.m_strName[p] = name;
    const std::vector<Point> pts = TerminalPoints(type);
    for (std::size_t k = 0; k < supply.size(); ++k)
        motortest::Feed(h, supply[k], x + pts[k].first, y + pts[k].second, static_cast<int>(k));
    const int u = type == 1055 ? 4 : 3;
    out.clear();
    for (int j = 0; j < 3; ++j) {
        const Point q = pts[static_cast<std::size_t>(u + j)];
        out.push_back(h.Wire(x + q.first, y + q.second, x + q.first, y + q.second + 10 + 2 * j));
    }
    return p;
}

// A control unit named `name` at (x, y) with its continuation slot; `content` replaces the
// default parameter string when given. Answers the unit's slot.
inline int ControlUnit(FamilyHarness& h, int x, int y, const char* name = "-G1", const char* content = nullptr) {
    const int c = h.Place(1056, x, y);
    h.view.m_strName[c] = name;
    if (content) h.view.m_strContent[c] = content;
    const int next = h.view.AppendSlot();
    ApplyTypeDefaults(h.view, next, CT_CONTINUATION);
    h.view.m_nType[next] = CT_CONTINUATION;
    h.view.m_nX[next] = x;
    h.view.m_nY[next] = y;
    return c;
}

// The point of terminal k (1..13) of a unit at (x, y).
inline Point UnitPoint(int k, int x, int y) {
    const Point p = TerminalPoints(1056)[static_cast<std::size_t>(k - 1)];
    return {x + p.first, y + p.second};
}

// Input k (3..6 for I1..I4) of the unit at (x, y) switched from a '+' supply above: answers
// the switch, whose state the test sets.
inline int SwitchedInput(FamilyHarness& h, int k, int x, int y, const char* name = "-S") {
    const Point p = UnitPoint(k, x, y);
    return coiltest::Switched(h, '+', p.first, p.second, name);
}

}  // namespace actest
