// The element a double click opens: what its pointer reaches, and which of that is drawn there.
#include "editing/pick.h"

#include <algorithm>
#include <cmath>

#include "editing/pointer.h"
#include "model/drawing_line.h"
#include "model/types.h"
#include "model/view.h"
#include "platform/saturate.h"
#include "platform/thin_line.h"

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

// A line an element draws on the screen: from a up to b in device units, with its pen's width;
// noEnd where a wider pen does not light b either (a dotted pen's flat ends, a bar's middle).
struct DrawnLine {
    CPoint a, b;
    long long width = 1;
    bool noEnd = false;
};

// The line a two-point element draws at zoom z, as its paint draws it (from the point it starts
// at, with its pen); false for one drawn as a box (a shape, a text, a picture) and for a drawing
// line whose corners are none of the four it knows (which draws nothing). A GRAFCET bar stands
// for its double line by the line between the two: each grid cell that one passes holds a pixel
// of one of the two (they lie closer to it than a cell is high), and the cell beside the bar,
// where a transition's mark may lie, is left to the mark; with the snap off the pointer reaches
// the bar on that line, between its two.
bool DrawnLineOf(const CZentorvikView& v, int i, double z, DrawnLine& line) {
    const int x = ScaleTrunc(v.m_nX[i], z), y = ScaleTrunc(v.m_nY[i], z);
    const int x2 = ScaleTrunc(v.m_nX2[i], z), y2 = ScaleTrunc(v.m_nY2[i], z);
    const int t = v.m_nType[i];
    const long long width = static_cast<long long>(v.m_nLineSize[i]) + 1;
    if (t == CT_LINE) {
        line = {{}, {}, width};
        return DrawingLineEnds(v.m_nNet1[i], x, y, x2, y2, line.a, line.b);
    }
    if (t == CT_HOSE) {
        line = {{x, y}, {x2, y2}, 2 * width};
        return true;
    }
    line = {{x, y}, {x2, y2}, width, t == CT_WIRE_PE || IsGrafcetBar(t)};
    return IsWireLikeType(t);
}

// Whether a line lights a pixel of the cell of `step` pixels whose top-left pixel is (lo, top).
// A pen one pixel wide lights the pixels of ThinLinePixels (platform/thin_line.h), as the
// device context draws them; a wider pen lights those and more about them, and b under its
// round end.
bool LineLightsCell(const DrawnLine& line, int lo, int top, int step) {
    using I = ThinLinePixels::I;
    const I right = static_cast<I>(lo) + step - 1, bottom = static_cast<I>(top) + step - 1;
    const I bx = line.b.x, by = line.b.y;
    if (line.width > 1 && !line.noEnd && bx >= lo && bx <= right && by >= top && by <= bottom) return true;
    const ThinLinePixels::Run run = ThinLinePixels(line.a.x, line.a.y, bx, by).StepsIn(lo, top, right, bottom);
    return run.begin < run.end;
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
            DrawnLine line;
            Reached r{i, 0, 0};
            if (DrawnLineOf(v, i, z, line)) {
                // A line is reached only where it lights a pixel of the cell, and has no area.
                if (!LineLightsCell(line, sx, sy, step)) continue;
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
