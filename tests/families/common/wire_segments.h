// The same sheet drawn another way: every wire cut into two segments that meet end to end, as a
// user draws a wire in two strokes. The cut lands where the new ends touch nothing the whole
// wire's middle did not touch.
#pragma once

#include <cstdlib>
#include <vector>

#include "model/view.h"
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

// Whether the new ends of wire w at (x, y) would touch nothing: no end of another line, no
// connection point, inlet or terminal of a component near it (a component's terminals lie on
// or inside its box, so the box and one unit around it are kept clear; points and inlets join
// up to three units off their position).
inline bool FreeForCut(const CZentorvikView& v, int w, int x, int y) {
    for (int i = 0; i < v.ScanCount(); ++i) {
        if (i == w || !v.IsLive(i) || v.m_nType[i] < 1000) continue;
        if (IsLine(v.m_nType[i])) {
            if ((v.m_nX[i] == x && v.m_nY[i] == y) || (v.m_nX2[i] == x && v.m_nY2[i] == y)) return false;
            continue;
        }
        if (std::abs(v.m_nX[i] - x) <= 3 && std::abs(v.m_nY[i] - y) <= 3) return false;
        if (v.m_nX[i] + v.m_nBoxX1[i] - 1 <= x && x <= v.m_nX[i] + v.m_nBoxX2[i] + 1 &&
            v.m_nY[i] + v.m_nBoxY1[i] - 1 <= y && y <= v.m_nY[i] + v.m_nBoxY2[i] + 1)
            return false;
    }
    return true;
}

// Cuts every live horizontal or vertical wire of the sheet in two: the wire keeps its slot
// and the part up to the cut, a new slot appended at the count takes the rest with all the
// wire's other members. The cut is the free point nearest the middle; a wire without one
// stays whole. Answers, per slot below the old count, the slot of its second segment or -1.
inline std::vector<int> CutWiresInTwo(CZentorvikView& v) {
    const int n = v.ScanCount();
    std::vector<int> segment(static_cast<size_t>(n), -1);
    for (int w = 0; w < n; ++w) {
        if (!v.IsLive(w) || !IsWire(v.m_nType[w]) || !v.CanAppend()) continue;
        const int x = v.m_nX[w], y = v.m_nY[w], x2 = v.m_nX2[w], y2 = v.m_nY2[w];
        if (x != x2 && y != y2) continue;
        const int length = std::abs(x2 - x) + std::abs(y2 - y);
        const int dx = x2 > x ? 1 : (x2 < x ? -1 : 0), dy = y2 > y ? 1 : (y2 < y ? -1 : 0);
        // From the middle outwards: half, half + 1, half - 1, half + 2, ...
        for (int k = 0; k < 2 * length; ++k) {
            const int d = length / 2 + (k % 2 == 0 ? k / 2 : -(k + 1) / 2);
            if (d <= 0 || d >= length) continue;
            const int cx = x + d * dx, cy = y + d * dy;
            if (!FreeForCut(v, w, cx, cy)) continue;
            const int p = v.AppendSlot();
            slotorder::CopySlot(v, w, p);
            v.m_nX2[w] = cx;
            v.m_nY2[w] = cy;
            v.m_nX[p] = cx;
            v.m_nY[p] = cy;
            segment[static_cast<size_t>(w)] = p;
            break;
        }
    }
    return segment;
}

}  // namespace wiresegments
