// The element a double click opens: what its pointer reaches, and which of that is drawn there.
#include "editing/pick.h"

#include <algorithm>
#include <cmath>

#include "editing/pointer.h"
#include "model/types.h"
#include "model/view.h"
#include "platform/saturate.h"

namespace {

// One element the pointer reaches: its slot, the size of its box, and for a symbol the
// distance from the pointer to the point it is drawn from.
struct Reached {
    int slot = -1;
    double area = 0;
    double distance = 0;
};

double BoxArea(const CZentorvikView& v, int i) {
    return std::abs(static_cast<double>(v.m_nBoxX2[i]) - v.m_nBoxX1[i]) *
           std::abs(static_cast<double>(v.m_nBoxY2[i]) - v.m_nBoxY1[i]);
}

double ExtentArea(const CZentorvikView& v, int i) {
    return std::abs(static_cast<double>(v.m_nX2[i]) - v.m_nX[i]) *
           std::abs(static_cast<double>(v.m_nY2[i]) - v.m_nY[i]);
}

// Whether the device span a..b (either order) meets the cell lo..lo + step - 1.
bool SpanMeetsCell(int a, int b, int lo, int step) {
    return std::min(a, b) <= SatAdd(lo, step - 1) && std::max(a, b) >= lo;
}

// The line a two-point element draws, in model units; false for one drawn as a box (a shape,
// a text, a picture) and for a drawing line whose corners are none of the four it knows
// (which draws nothing).
bool DrawnLine(const CZentorvikView& v, int i, int& x1, int& y1, int& x2, int& y2) {
    x1 = v.m_nX[i], y1 = v.m_nY[i], x2 = v.m_nX2[i], y2 = v.m_nY2[i];
    const int t = v.m_nType[i];
    if (t == CT_LINE) {
        switch (v.m_nNet1[i]) {
        case 1:
        case 3: return true;                            // the falling diagonal of its corners
        case 2:
        case 4: std::swap(y1, y2); return true;         // the rising one
        default: return false;
        }
    }
    // Wires, hoses and the GRAFCET lines run from their first point to their second (a bar's
    // double line lies either side of it).
    return IsWireLikeType(t) || t == CT_HOSE;
}

// Whether the device segment (ax, ay)-(bx, by) passes through the cell of `step` pixels whose
// top-left pixel is (lo, top): each pixel taken as the unit square about its point, as a line
// one pixel wide lights the pixels it passes through.
bool SegmentMeetsCell(int ax, int ay, int bx, int by, int lo, int top, int step) {
    const double x0 = lo - 0.5, x1 = static_cast<double>(lo) + step - 0.5;
    const double y0 = top - 0.5, y1 = static_cast<double>(top) + step - 0.5;
    // The part of the segment a + t (b - a), 0 <= t <= 1, inside the cell's slabs.
    double t0 = 0, t1 = 1;
    const auto clip = [&](double from, double delta, double lower, double upper) {
        if (delta == 0) return from >= lower && from <= upper;
        double ta = (lower - from) / delta, tb = (upper - from) / delta;
        if (ta > tb) std::swap(ta, tb);
        t0 = std::max(t0, ta);
        t1 = std::min(t1, tb);
        return t0 <= t1;
    };
    return clip(ax, static_cast<double>(bx) - ax, x0, x1) && clip(ay, static_cast<double>(by) - ay, y0, y1);
}

}  // namespace

int ElementDrawnAt(const CZentorvikView& v, CPoint point, double z) {
    if (!(z > 0)) return -1;
    // The grid cell of the pointer, as the press snaps it (its top-left corner is the
    // snapped point).
    int sx = point.x, sy = point.y;
    int step = 1;
    if (v.m_bSnap == 1) {
        SnapToGrid(sx, sy, z);
        step = std::max(ScaleTrunc(3.0, z), 1);
    }
    const double px = point.x / z, py = point.y / z;  // the pointer, model units
    const double spx = sx / z, spy = sy / z;          // the snapped point

    Reached symbol, twoPoint;
    // Highest slot first: a later one wins only by being strictly better.
    for (int i = v.ScanCount() - 1; i >= 0; --i) {
        if (v.m_bDeleted[i] != 0) continue;
        const PickKind kind = PickKindOf(v.m_nType[i]);
        if (kind == PickKind::Box) {
            if (!InPickBox(v, i, spx, spy) && !InPickBox(v, i, px, py)) continue;
            const Reached r{i, BoxArea(v, i), std::hypot(px - v.m_nX[i], py - v.m_nY[i])};
            if (symbol.slot < 0 || r.distance < symbol.distance ||
                (r.distance == symbol.distance && r.area < symbol.area))
                symbol = r;
        } else if (kind == PickKind::Extent) {
            int x1, y1, x2, y2;
            Reached r{i, 0, 0};
            if (DrawnLine(v, i, x1, y1, x2, y2)) {
                // A line is reached only where it passes through the cell, and has no area.
                if (!SegmentMeetsCell(ScaleTrunc(x1, z), ScaleTrunc(y1, z), ScaleTrunc(x2, z), ScaleTrunc(y2, z), sx,
                                      sy, step))
                    continue;
            } else {
                if (!SpanMeetsCell(ScaleTrunc(v.m_nX[i], z), ScaleTrunc(v.m_nX2[i], z), sx, step) ||
                    !SpanMeetsCell(ScaleTrunc(v.m_nY[i], z), ScaleTrunc(v.m_nY2[i], z), sy, step))
                    continue;
                r.area = ExtentArea(v, i);
            }
            if (twoPoint.slot < 0 || r.area < twoPoint.area) twoPoint = r;
        }
    }
    if (symbol.slot < 0) return twoPoint.slot;
    if (twoPoint.slot < 0 || symbol.area < twoPoint.area ||
        (symbol.area == twoPoint.area && symbol.slot > twoPoint.slot))
        return symbol.slot;
    return twoPoint.slot;
}
