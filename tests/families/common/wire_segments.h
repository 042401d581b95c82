// The same sheet drawn another way: every wire cut into pieces that meet end to end along the
// wire's path, as a user draws a wire in several strokes or routes it round a sheet in short
// runs. A cut lands where the new ends touch nothing the whole wire's middle did not touch: no
// end of another line, no connection point or inlet, no terminal of a component.
#pragma once

#include <cstdint>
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

// The inner points of horizontal or vertical wire w, as distances from its start strictly
// between lo and hi, from `at` outwards (at, at - 1, at + 1, ...), at most `most` of them, that
// meet no line end or point and are not `probed` already.
inline std::vector<int> Candidates(const CZentorvikView& v, int w, int at, int lo, int hi, size_t most,
                                   const std::set<std::pair<int, int>>& probed) {
    std::vector<int> points;
    const int x = v.m_nX[w], y = v.m_nY[w], x2 = v.m_nX2[w], y2 = v.m_nY2[w];
    if (x != x2 && y != y2) return points;
    const int length = std::abs(x2 - x) + std::abs(y2 - y);
    const int dx = x2 > x ? 1 : (x2 < x ? -1 : 0), dy = y2 > y ? 1 : (y2 < y ? -1 : 0);
    for (int k = 0; k < 2 * length && points.size() < most; ++k) {
        const int d = at + (k % 2 == 0 ? k / 2 : -(k + 1) / 2);
        if (d <= lo || d >= hi) continue;
        if (probed.count({x + d * dx, y + d * dy}) == 0 && !MeetsLineOrPoint(v, w, x + d * dx, y + d * dy))
            points.push_back(d);
    }
    return points;
}

// The length of wire w along its path (0 for a slanted wire, which is never cut).
inline int Length(const CZentorvikView& v, int w) {
    const int x = v.m_nX[w], y = v.m_nY[w], x2 = v.m_nX2[w], y2 = v.m_nY2[w];
    return x != x2 && y != y2 ? 0 : std::abs(x2 - x) + std::abs(y2 - y);
}

}  // namespace detail

// Where to cut the wires of the sheet `text` into `pieces` pieces each. Cut k of a wire aims at
// k / pieces of its length (the middle for two pieces) and may move towards the cuts next to
// it. A terminal is found where it lies: on a copy of the sheet a wire of no length stands at
// every candidate point, and one tick shows which of them a component takes at a terminal (its
// net record names the wire or the wire's net) or a supply feeds (it holds a letter); when the candidates do not fit in one sheet,
// they are tried on as many copies as they need. Each cut takes its first candidate no
// terminal takes and no other cut takes, beyond the wire's cut before it; a wire keeps fewer
// pieces where its candidates run out (a wire shorter than `pieces` units, one crowded with
// terminals), and a wire without any stays whole. The cuts come wire by wire, each wire's in
// order from its start.
inline std::vector<Cut> PlanCuts(const std::string& text, int pieces = 2) {
    constexpr size_t kCandidates = 4;
    struct Probe {
        int wire, cut, at, x, y;  // cut number k of the wire, at `at` units from its start
        bool taken;
    };
    std::vector<Probe> probes;
    std::set<std::pair<int, int>> probed;
    {
        FamilyHarness h;
        CZentorvikView& v = h.view;
        if (!v.ParseSchematicText(text)) return {};
        for (int w = 0; w < v.ScanCount(); ++w) {
            if (!v.IsLive(w) || !IsWire(v.m_nType[w])) continue;
            const int length = detail::Length(v, w);
            for (int k = 1; k < pieces; ++k) {
                const int at = k * length / pieces, lo = (k - 1) * length / pieces, hi = (k + 1) * length / pieces;
                const int dx = v.m_nX2[w] > v.m_nX[w] ? 1 : (v.m_nX2[w] < v.m_nX[w] ? -1 : 0);
                const int dy = v.m_nY2[w] > v.m_nY[w] ? 1 : (v.m_nY2[w] < v.m_nY[w] ? -1 : 0);
                for (int d : detail::Candidates(v, w, at, lo, hi, kCandidates, probed)) {
                    probes.push_back({w, k, d, v.m_nX[w] + d * dx, v.m_nY[w] + d * dy, false});
                    probed.insert({probes.back().x, probes.back().y});
                }
            }
        }
    }
    for (size_t first = 0; first < probes.size();) {
        FamilyHarness h;
        CZentorvikView& v = h.view;
        v.ParseSchematicText(text);
        const int n = v.ScanCount();
        std::vector<int> slots;
        for (size_t p = first; p < probes.size() && v.CanAppend(); ++p)
            slots.push_back(h.Wire(probes[p].x, probes[p].y, probes[p].x, probes[p].y));
        if (slots.empty()) break;
        h.Simulate();
        h.Tick();
        if (v.m_bSimulating != 1) return {};  // a probe joined two terminals into a fault
        std::set<int> taken;  // wire slots and net numbers the components' terminals recorded
        for (int i = 0; i < n; ++i) {
            if (!v.IsLive(i) || IsLine(v.m_nType[i]) || v.m_nType[i] < 1000) continue;
            for (int k = 1; k <= 9; ++k) taken.insert(v.Net(k)[i]);
        }
        // (A supply writes its letter into what its terminal touches and records no net.)
        for (size_t j = 0; j < slots.size(); ++j)
            probes[first + j].taken = taken.count(slots[j]) != 0 || taken.count(v.m_nNet1[slots[j]]) != 0 ||
                                      v.m_szPotential[slots[j]][0] != POT_NONE;
        first += slots.size();
    }
    std::vector<Cut> cuts;
    std::set<std::pair<int, int>> used;
    int wire = -1, cut = 0, at = 0;  // the cut taken last: its wire, number and distance
    for (const Probe& p : probes) {
        if (p.taken || (p.wire == wire && (p.cut <= cut || p.at <= at))) continue;
        if (!used.insert({p.x, p.y}).second) continue;
        cuts.push_back({p.wire, p.x, p.y});
        wire = p.wire;
        cut = p.cut;
        at = p.at;
    }
    return cuts;
}

// Cuts the wires of the view as `cuts` says (a wire's cuts in order from its start): a wire
// keeps its slot and the part up to its first cut, each further piece takes a new slot appended
// at the count with all the wire's other members. Answers, per slot below the old count, the
// slots of its further pieces in order along the wire (none for a wire left whole). Cutting
// stops when the slot table is full.
inline std::vector<std::vector<int>> CutWires(CZentorvikView& v, const std::vector<Cut>& cuts) {
    std::vector<std::vector<int>> pieces(static_cast<size_t>(v.ScanCount()));
    for (const Cut& c : cuts) {
        std::vector<int>& more = pieces[static_cast<size_t>(c.wire)];
        const int last = more.empty() ? c.wire : more.back();
        const int p = v.AppendSlot();
        if (p < 0) break;
        slotorder::CopySlot(v, last, p);
        v.m_nX2[last] = c.x;
        v.m_nY2[last] = c.y;
        v.m_nX[p] = c.x;
        v.m_nY[p] = c.y;
        more.push_back(p);
    }
    return pieces;
}

// The sheet of `h` drawn again as a user routing its wires in short runs leaves it after edits:
// every wire cut into `pieces` pieces (as PlanCuts places them) and the slots shuffled by
// `seed`, a continuation slot right behind its owner. Run before the simulation starts.
inline void DrawInPieces(FamilyHarness& h, int pieces, std::uint32_t seed) {
    const std::vector<Cut> cuts = PlanCuts(h.view.BuildSchematicText(), pieces);
    msgbox::SetBackend(&h.boxes);  // (the copy PlanCuts ran took it over)
    CutWires(h.view, cuts);
    slotorder::Permute(h.view, slotorder::ShuffledKeepingContinuations(h.view, seed));
}

}  // namespace wiresegments
