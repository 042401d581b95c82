// The element a double click opens: what its pointer reaches, and which of that is drawn there.
#include "editing/pick.h"

#include <algorithm>
#include <cmath>

#include "editing/pointer.h"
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
            if (!SpanMeetsCell(ScaleTrunc(v.m_nX[i], z), ScaleTrunc(v.m_nX2[i], z), sx, step) ||
                !SpanMeetsCell(ScaleTrunc(v.m_nY[i], z), ScaleTrunc(v.m_nY2[i], z), sy, step))
                continue;
            const Reached r{i, ExtentArea(v, i), 0};
            if (twoPoint.slot < 0 || r.area < twoPoint.area) twoPoint = r;
        }
    }
    if (symbol.slot < 0) return twoPoint.slot;
    if (twoPoint.slot < 0 || symbol.area < twoPoint.area ||
        (symbol.area == twoPoint.area && symbol.slot > twoPoint.slot))
        return symbol.slot;
    return twoPoint.slot;
}
