// The same sheet drawn another way: every wire cut into two segments that meet end to end, as a
// user draws a wire in two strokes. The cut lands where the new ends touch nothing the whole
// wire's middle did not touch: no end of another line, no connection point or inlet, no
// terminal of a component.
#pragma once

#include <cstdlib>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "family_harness.h"
#include "slot_order.h"

namespace wiresegments {

// Wires of every kind (not the hose, not the GRAFCET lines).
inline bool IsWire(int type) {
    return type == 4000 || type == 4009 || type == 4010 || type == 4018 || type == 4019;
}

// Lines whose ends join: wires, GRAFCET lines, the hose.
inline bool IsLine(int type) {
    return IsWire(type) || type == 4002 || type == 10104 || type == 10105 || type == 10106 || type == 10112;
}

// Wire `wire` cut at (x, y).
struct Cut {
    int wire;
    int x, y;
};

namespace detail {

// Whether new wire ends at (x, y) would meet the end of another line than w, or join a
// connection point, round terminal, inlet or connector (they join up to three units off their
// position).
inline bool MeetsLineOrPoint(const CZentorvikView& v, int w, int x, int y) {
    for (int i = 0; i < v.ScanCount(); ++i) {
        if (i == w || !v.IsLive(i)) continue;
        const int type = v.m_nType[i];
        if (IsLine(type) && ((v.m_nX[i] == x && v.m_nY[i] == y) || (v.m_nX2[i] == x && v.m_nY2[i] == y))) return true;
        const bool point = type == 4001 || type == 4003 || type == 4004 || (type >= 4011 && type <= 4017);
        if (point && std::abs(v.m_nX[i] - x) <= 3 && std::abs(v.m_nY[i] - y) <= 3) return true;
    }
    return false;
}

// The inner points of horizontal or vertical wire w from its middle outwards (half, half + 1,
// half - 1, ...), at most `most` of them, that meet no line end or point.
inline std::vector<std::pair<int, int>> Candidates(const CZentorvikView& v, int w, size_t most) {
    std::vector<std::pair<int, int>> points;
    const int x = v.m_nX[w], y = v.m_nY[w], x2 = v.m_nX2[w], y2 = v.m_nY2[w];
    if (x != x2 && y != y2) return points;
    const int length = std::abs(x2 - x) + std::abs(y2 - y);
    const int dx = x2 > x ? 1 : (x2 < x ? -1 : 0), dy = y2 > y ? 1 : (y2 < y ? -1 : 0);
    for (int k = 0; k < 2 * length && points.size() < most; ++k) {
        const int d = length / 2 + (k % 2 == 0 ? k / 2 : -(k + 1) / 2);
        if (d <= 0 || d >= length) continue;
        if (!MeetsLineOrPoint(v, w, x + d * dx, y + d * dy)) points.emplace_back(x + d * dx, y + d * dy);
    }
    return points;
}

}  // namespace detail

// Where to cut the wires of the sheet `text`. A terminal is found where it lies: on a copy of
// the sheet a wire of no length stands at every candidate point, and one tick shows which of
// them a component takes at a terminal (its net record names the wire or the wire's net). Each
// wire is cut at its first candidate no terminal takes and no other cut takes; a wire without
// one stays whole.
inline std::vector<Cut> PlanCuts(const std::string& text) {
    constexpr size_t kCandidates = 4;
    FamilyHarness h;
    CZentorvikView& v = h.view;
    if (!v.ParseSchematicText(text)) return {};
    const int n = v.ScanCount();
    struct Probe {
        int wire, x, y, slot;
    };
    std::vector<Probe> probes;
    for (int w = 0; w < n; ++w) {
        if (!v.IsLive(w) || !IsWire(v.m_nType[w])) continue;
        for (const auto& [x, y] : detail::Candidates(v, w, kCandidates)) {
            if (!v.CanAppend()) break;
            probes.push_back({w, x, y, h.Wire(x, y, x, y)});
        }
    }
    h.Simulate();
    h.Tick();
    if (v.m_bSimulating != 1) return {};  // a probe joined two terminals into a fault
    std::set<int> taken;  // wire slots and net numbers the components' terminals recorded
    for (int i = 0; i < n; ++i) {
        if (!v.IsLive(i) || IsLine(v.m_nType[i]) || v.m_nType[i] < 1000) continue;
        for (int k = 1; k <= 9; ++k) taken.insert(v.Net(k)[i]);
    }
    std::vector<Cut> cuts;
    std::set<std::pair<int, int>> used;
    for (const Probe& p : probes) {
        if (!cuts.empty() && cuts.back().wire == p.wire) continue;
        if (taken.count(p.slot) != 0 || taken.count(v.m_nNet1[p.slot]) != 0 || !used.insert({p.x, p.y}).second) continue;
        cuts.push_back({p.wire, p.x, p.y});
    }
    return cuts;
}

// Cuts the wires of the view as `cuts` says: a wire keeps its slot and the part up to the cut,
// a new slot appended at the count takes the rest with all the wire's other members. Answers,
// per slot below the old count, the slot of its second segment or -1.
inline std::vector<int> CutWires(CZentorvikView& v, const std::vector<Cut>& cuts) {
    std::vector<int> second(static_cast<size_t>(v.ScanCount()), -1);
    for (const Cut& c : cuts) {
        const int p = v.AppendSlot();
        if (p < 0) break;
        slotorder::CopySlot(v, c.wire, p);
        v.m_nX2[c.wire] = c.x;
        v.m_nY2[c.wire] = c.y;
        v.m_nX[p] = c.x;
        v.m_nY[p] = c.y;
        second[static_cast<size_t>(c.wire)] = p;
    }
    return second;
}

}  // namespace wiresegments
