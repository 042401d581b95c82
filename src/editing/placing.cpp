// The release of the left button: the end of a zoom window, the placement of the current
// tool as new slots at the count, the end of a rubber band, and the release of momentary
// devices in simulation. The text tool places its element at the press.
#include <algorithm>
#include <array>
#include <memory>

#include "editing/ghost_boxes.h"
#include "editing/pointer.h"
#include "editing/type_defaults.h"
#include "engine/dispatch.h"
#include "engine/text_element.h"
#include "model/doc.h"
#include "model/globals.h"
#include "model/view.h"
#include "platform/null_dc.h"
#include "platform/services.h"

namespace {

constexpr const char* kTableFull = "No se pueden colocar m\xE1s elementos: el esquema est\xE1 lleno";

// Ghost positions that mean "not under the pointer": hidden, or parked after scrolling.
constexpr int kHidden = -1000;
constexpr int kParked = 60000;

int Trunc(double v) { return ScaleTrunc(v, 1.0); }

enum class Outcome {
    Nothing,  // nothing placed or removed (also a refused placement)
    Changed,  // slots were written or removed
    Abandon,  // a gesture the release ignores altogether
};

// What every placement works with.
struct Ctx {
    CZentorvikView& v;
    CZentorvikDoc& doc;
    double z;
    CPoint s;        // scroll position
    CPoint release;  // client point of the release
    int ModelX(int wx) const { return Trunc((wx + s.x) / z); }
    int ModelY(int wy) const { return Trunc((wy + s.y) / z); }
    void Inval(int l, int t, int r, int b, bool erase) const {
        if (WindowHost* w = v.Window()) w->InvalidateRect(CRect{l, t, r, b}, erase);
    }
    void InvalAll(bool erase) const {
        if (WindowHost* w = v.Window()) w->Invalidate(erase);
    }
};

bool Refuse() {
    msgbox::Show(kTableFull);
    return false;
}

// Takes slot m_nCount for a new element: blank, with its index as id.
int TakeSlot(CZentorvikView& v) {
    const int i = v.m_nCount;
    v.ClearSlot(i);
    v.m_nId[i] = i;
    return i;
}

void Advance(CZentorvikView& v) {
    if (v.m_nCount < CZentorvikView::kMaxCount) ++v.m_nCount;
}

bool IsPneumatic(int t) { return (t >= 10500 && t <= 10509) || t == 10550; }

// Label rectangle of a new wire, link or pipe: the spot where the net number is printed.
CRect LabelRect(const Ctx& c, int x, int y, int x2, int y2) {
    const double Z = c.z;
    if (y == y2) {
        const int m = ScaleTrunc(x, Z) + Trunc(Z * ((x2 - x) / 2));
        return {m - Trunc(2 * Z), ScaleTrunc(y, Z) - Trunc(4 * Z), m + Trunc(3 * Z), ScaleTrunc(y, Z)};
    }
    const int m = ScaleTrunc(y + 1, Z) + Trunc(Z * ((y2 - y) / 2));
    return {ScaleTrunc(x, Z) - Trunc(3 * Z), m - Trunc(4 * Z), ScaleTrunc(x, Z), m + Trunc(2 * Z)};
}

void SetHighlightToLabel(Ctx& c, int i) {
    CZentorvikView& v = c.v;
    const CRect r = LabelRect(c, v.m_nX[i], v.m_nY[i], v.m_nX2[i], v.m_nY2[i]);
    v.m_nHiliteX1 = r.left;
    v.m_nHiliteY1 = r.top;
    v.m_nHiliteX2 = r.right;
    v.m_nHiliteY2 = r.bottom;
    c.Inval(r.left - c.s.x, r.top - c.s.y, r.right - c.s.x, r.bottom - c.s.y, false);
}

// The end markers the motion drew at the press and drag points go.
void RemoveEndMarkers(Ctx& c) {
    CZentorvikView& v = c.v;
    v.m_nMarkerX = v.m_nMarkerY = kHidden;
    c.Inval(v.m_nPressX - 2, v.m_nPressY - 2, v.m_nPressX + 3, v.m_nPressY + 3, true);
    c.Inval(v.m_nDragX - 2, v.m_nDragY - 2, v.m_nDragX + 3, v.m_nDragY + 3, true);
}

// Ends ordered, as every wire is stored.
void SetOrderedEnds(Ctx& c, int i) {
    CZentorvikView& v = c.v;
    const int ax = c.ModelX(v.m_nPressX), ay = c.ModelY(v.m_nPressY);
    const int bx = c.ModelX(v.m_nDragX), by = c.ModelY(v.m_nDragY);
    v.m_nX[i] = std::min(ax, bx);
    v.m_nX2[i] = std::max(ax, bx);
    v.m_nY[i] = std::min(ay, by);
    v.m_nY2[i] = std::max(ay, by);
}

bool ZeroLength(const CZentorvikView& v) { return v.m_nPressX == v.m_nDragX && v.m_nPressY == v.m_nDragY; }

// ---- drawing elements -------------------------------------------------------------------------------

Outcome PlaceLine(Ctx& c) {
    CZentorvikView& v = c.v;
    if (!v.CanAppend(1)) return Refuse(), Outcome::Nothing;
    const int i = TakeSlot(v);
    v.m_nType[i] = CT_LINE;
    SetOrderedEnds(c, i);
    // Which corners the line joins: 1 and 3 the falling diagonal, 2 and 4 the rising one.
    const bool leftOrLevel = v.m_nPressX <= v.m_nDragX;
    const bool aboveOrLevel = v.m_nPressY <= v.m_nDragY;
    v.m_nNet1[i] = aboveOrLevel ? (leftOrLevel ? 1 : 2) : (leftOrLevel ? 4 : 3);
    v.m_nVariant[i] = static_cast<int>(v.m_crCurrent);
    v.m_nLineSize[i] = g_nLineSize;
    v.m_bDeleted[i] = 0;
    Advance(v);
    return Outcome::Changed;
}

Outcome PlaceShape(Ctx& c, int tool) {
    CZentorvikView& v = c.v;
    // Shapes are drawn right of and below their press point. The motion stops following a
    // pointer that goes left or up, so the release point decides as well as the drag point.
    int ax = c.release.x + c.s.x, ay = c.release.y + c.s.y;
    if (v.m_bSnap == 1) SnapToGrid(ax, ay, c.z);
    if (v.m_nDragX < v.m_nPressX || v.m_nDragY < v.m_nPressY || ax - c.s.x < v.m_nPressX ||
        ay - c.s.y < v.m_nPressY)
        return Outcome::Abandon;
    if (!v.CanAppend(1)) return Refuse(), Outcome::Nothing;
    const int i = TakeSlot(v);
    v.m_nType[i] = tool;
    v.m_nX[i] = c.ModelX(v.m_nPressX);
    v.m_nY[i] = c.ModelY(v.m_nPressY);
    v.m_nX2[i] = c.ModelX(v.m_nDragX);
    v.m_nY2[i] = c.ModelY(v.m_nDragY);
    v.m_nVariant[i] = static_cast<int>(v.m_crCurrent);
    if (tool == CT_RECTANGLE || tool == CT_ELLIPSE) v.m_nLineSize[i] = g_nLineSize;
    v.m_bDeleted[i] = 0;
    Advance(v);
    return Outcome::Changed;
}

std::unique_ptr<CDC> ClientDC(const CZentorvikView& v) {
    return v.Window() ? v.Window()->GetClientDC() : std::make_unique<NullDC>();
}

Outcome PlaceFill(Ctx& c) {
    CZentorvikView& v = c.v;
    if (!v.CanAppend(1)) return Refuse(), Outcome::Nothing;
    {
        std::unique_ptr<CDC> dc = ClientDC(v);
        const CBrush old = dc->SelectBrush(CBrush::Solid(v.m_crCurrent));
        dc->FloodFillSurface(c.release.x, c.release.y, dc->GetPixel(c.release.x, c.release.y));
        dc->SelectBrush(old);
    }
    const int i = TakeSlot(v);
    v.m_nType[i] = CT_FILL;
    v.m_nX[i] = c.ModelX(v.m_nPressX) + 2;
    v.m_nY[i] = c.ModelY(v.m_nPressY) + 2;
    v.m_nX2[i] = v.m_nX[i] + 2;
    v.m_nY2[i] = v.m_nY[i] + 2;
    v.m_nVariant[i] = static_cast<int>(v.m_crCurrent);
    v.m_bDeleted[i] = 0;
    Advance(v);
    g_nCurrentTool = 0;
    c.InvalAll(false);
    return Outcome::Changed;
}

Outcome PickColour(Ctx& c) {
    CZentorvikView& v = c.v;
    std::unique_ptr<CDC> dc = ClientDC(v);
    const COLORREF colour = dc->GetPixel(v.m_nPressX, v.m_nPressY);
    if (colour != CLR_INVALID) v.m_crCurrent = colour;
    g_nCurrentTool = 0;
    return Outcome::Nothing;
}

// ---- components -----------------------------------------------------------------------------------------

// Where the component goes: the ghost position, or the press point when the ghost is not
// under the pointer (hidden by the wheel or the right button, parked after scrolling).
CPoint ComponentPosition(const Ctx& c) {
    const CZentorvikView& v = c.v;
    const bool away = v.m_nGhostPosX == kHidden || v.m_nGhostPosY == kHidden || v.m_nGhostPosX == kParked ||
                      v.m_nGhostPosY == kParked;
    if (away) return {c.ModelX(v.m_nPressX), c.ModelY(v.m_nPressY)};
    return {Trunc(v.m_nGhostPosX / c.z), Trunc(v.m_nGhostPosY / c.z)};
}

void SetGhostBox(const Ctx& c, int i) {
    CZentorvikView& v = c.v;
    v.m_nBoxX1[i] = Trunc(v.m_nGhostX1 / c.z);
    v.m_nBoxY1[i] = Trunc(v.m_nGhostY1 / c.z);
    v.m_nBoxX2[i] = Trunc(v.m_nGhostX2 / c.z);
    v.m_nBoxY2[i] = Trunc(v.m_nGhostY2 / c.z);
}

Outcome PlaceComponent(Ctx& c, int tool) {
    CZentorvikView& v = c.v;
    int defaultBox[4];
    if (!DefaultBox(tool, defaultBox)) return Outcome::Nothing;  // a code with no placement
    const int slots = tool == 1056 ? 2 : 1;                      // the drive takes a continuation
    if (!v.CanAppend(slots)) return Refuse(), Outcome::Nothing;

    const CPoint pos = ComponentPosition(c);
    const int i = TakeSlot(v);
    ApplyTypeDefaults(v, i, tool);
    v.m_nType[i] = tool;
    v.m_nX[i] = pos.x;
    v.m_nY[i] = pos.y;
    SetGhostBox(c, i);
    v.m_bDeleted[i] = 0;
    if (!IsPneumatic(tool)) {
        v.m_nOrientation[i] = v.m_nToolOrientation;
        v.m_nLineSize[i] = v.m_nToolMirror;
        v.m_strFunction[i].clear();
    }
    if (tool == 10202 || tool == 10203 || tool == 10206) {
        g_nEditLineSize = 0;
        g_nEditParam7 = 0;
        g_nEditParam8 = 0;
    }
    if (tool == 10203) {
        v.m_nX2[i] = Trunc(v.m_nGhostEndX / c.z);
        v.m_nY2[i] = Trunc(v.m_nGhostEndY / c.z);
        g_nBitmapSlot = (g_nBitmapSlot + 1) % kSlotCount;
        c.InvalAll(true);
    }
    Advance(v);

    if (tool == 1056) {
        const int j = TakeSlot(v);
        ApplyTypeDefaults(v, j, CT_CONTINUATION);
        v.m_nType[j] = CT_CONTINUATION;
        v.m_strName[j].clear();
        v.m_nX[j] = pos.x;
        v.m_nY[j] = pos.y;
        SetGhostBox(c, j);
        v.m_bDeleted[j] = 0;
        v.m_nOrientation[j] = v.m_nToolOrientation;
        v.m_nLineSize[j] = v.m_nToolMirror;
        v.m_strFunction[j].clear();
        Advance(v);
    }
    return Outcome::Changed;
}

// Hose inlets: position (the press point) and box only.
Outcome PlaceInlet(Ctx& c, int tool) {
    CZentorvikView& v = c.v;
    if (!v.CanAppend(1)) return Refuse(), Outcome::Nothing;
    const int i = TakeSlot(v);
    v.m_nType[i] = tool;
    v.m_nX[i] = c.ModelX(v.m_nPressX);
    v.m_nY[i] = c.ModelY(v.m_nPressY);
    SetGhostBox(c, i);
    v.m_bDeleted[i] = 0;
    Advance(v);
    return Outcome::Changed;
}

// The junction-dot tool toggles: a click on existing points removes them, elsewhere it adds one.
Outcome PlaceJunctionDot(Ctx& c) {
    CZentorvikView& v = c.v;
    const int mx = c.ModelX(v.m_nPressX), my = c.ModelY(v.m_nPressY);
    bool removed = false;
    const int n = v.ScanCount();
    for (int j = 0; j < n; ++j) {
        if (v.m_nType[j] == CT_JUNCTION_DOT && v.m_bDeleted[j] == 0 && v.m_nX[j] == mx && v.m_nY[j] == my) {
            v.m_bDeleted[j] = 1;
            removed = true;
        }
    }
    if (removed) {
        c.Inval(ScaleTrunc(mx - 8, c.z) - c.s.x, ScaleTrunc(my - 8, c.z) - c.s.y, ScaleTrunc(mx + 8, c.z) - c.s.x,
                ScaleTrunc(my + 8, c.z) - c.s.y, true);
        return Outcome::Changed;
    }
    if (!v.CanAppend(1)) return Refuse(), Outcome::Nothing;
    const int i = TakeSlot(v);
    v.m_nType[i] = CT_JUNCTION_DOT;
    v.m_nX[i] = v.m_nX2[i] = mx;
    v.m_nY[i] = v.m_nY2[i] = my;
    SetGhostBox(c, i);
    v.m_bDeleted[i] = 0;
    Advance(v);
    return Outcome::Changed;
}

// ---- wires, links and bars ----------------------------------------------------------------------------------

// Points where the new wire (x, y)-(x2, y2) ends inside the length of an existing wire or link.
int JunctionPoints(const CZentorvikView& v, int x, int y, int x2, int y2, CPoint pts[2]) {
    int found = 0;
    auto record = [&](int px, int py) {
        if (found == 0) pts[found++] = {px, py};
        else pts[1] = {px, py}, found = 2;
    };
    const int n = v.ScanCount();
    for (int e = 0; e < n; ++e) {
        if (!IsWireLikeType(v.m_nType[e]) || v.m_bDeleted[e] != 0) continue;
        const int ex = v.m_nX[e], ey = v.m_nY[e], ex2 = v.m_nX2[e], ey2 = v.m_nY2[e];
        if (ex < x && x < ex2 && y == ey) record(x, y);
        if (ex < x && x < ex2 && y2 == ey2) record(x, y2);
        if (ey < y && y < ey2 && x == ex) record(x, y);
        if (ey < y && y < ey2 && x2 == ex2) record(x2, y);
    }
    return found;
}

void AppendJunctionDot(Ctx& c, CPoint p) {
    CZentorvikView& v = c.v;
    const int i = TakeSlot(v);
    v.m_nType[i] = CT_JUNCTION_DOT;
    v.m_nX[i] = v.m_nX2[i] = p.x;
    v.m_nY[i] = v.m_nY2[i] = p.y;
    v.m_bDeleted[i] = 0;
    c.Inval(ScaleTrunc(p.x - 5, c.z) - c.s.x, ScaleTrunc(p.y - 5, c.z) - c.s.y, ScaleTrunc(p.x + 5, c.z) - c.s.x,
            ScaleTrunc(p.y + 5, c.z) - c.s.y, false);
    Advance(v);
    v.m_nMarkerX = v.m_nMarkerY = kHidden;
}

Outcome PlaceWire(Ctx& c, int tool) {
    CZentorvikView& v = c.v;
    RemoveEndMarkers(c);
    if (ZeroLength(v)) return Outcome::Abandon;

    const int ax = c.ModelX(v.m_nPressX), ay = c.ModelY(v.m_nPressY);
    const int bx = c.ModelX(v.m_nDragX), by = c.ModelY(v.m_nDragY);
    const int x = std::min(ax, bx), x2 = std::max(ax, bx), y = std::min(ay, by), y2 = std::max(ay, by);
    CPoint pts[2];
    const int dots = c.doc.m_bAutoJunction == 1 ? JunctionPoints(v, x, y, x2, y2, pts) : 0;
    if (!v.CanAppend(1 + dots)) return Refuse(), Outcome::Nothing;

    const int i = TakeSlot(v);
    v.m_nType[i] = tool;
    v.m_nX[i] = x;
    v.m_nY[i] = y;
    v.m_nX2[i] = x2;
    v.m_nY2[i] = y2;
    v.m_bDeleted[i] = 0;
    if (tool == CT_WIRE)
        v.m_nVariant[i] = g_bColouredWire == 1 ? (v.m_crCurrent == 0 ? 1 : static_cast<int>(v.m_crCurrent)) : 0;
    v.m_nLineSize[i] = g_nLineSize;
    SetHighlightToLabel(c, i);
    Advance(v);
    for (int k = 0; k < dots; ++k) AppendJunctionDot(c, pts[k]);
    return Outcome::Changed;
}

// The steps and transitions that the GRAFCET branch tools add below or above link L.
struct BranchRow {
    int type;
    const char* name;
    int shown;
    int where;  // 0 middle of L, 1 near its left end, 2 near its right end
    int dy;     // change of the running row before this one, in model units
    int box[4];
};
using BranchRows = std::array<BranchRow, 3>;

void AppendBranch(Ctx& c, int L, const BranchRows& rows) {
    CZentorvikView& v = c.v;
    const double Z = c.z;
    auto snap = [](int val) { return val - val % 3; };
    // The rows are counted in model units from the row the drag point gave the line, so that
    // each element stands on the line (or hangs from it) whatever the zoom; device rows rounded
    // one by one part from the line's at a zoom with a fraction.
    int y = c.ModelY(v.m_nDragY);
    // The elements near the ends stand in from them by the tool's inset, at least a grid step
    // (below zoom 1 the inset alone would snap the left one off the line).
    const int inset = std::max(Trunc(Z / 5 * 15), 3);
    for (const BranchRow& r : rows) {
        int x = 0;
        if (r.where == 0) x = v.m_nX[L] + (v.m_nX2[L] - v.m_nX[L]) / 2;
        else if (r.where == 1) x = v.m_nX[L] + inset;
        else x = v.m_nX2[L] - inset;
        y += r.dy;
        const int i = TakeSlot(v);
        v.m_nType[i] = r.type;
        v.m_strName[i] = r.name;
        v.m_nX[i] = snap(x);
        v.m_nY[i] = y;
        v.m_nBoxX1[i] = Trunc(Trunc(Z / 5 * r.box[0]) / Z);
        v.m_nBoxY1[i] = Trunc(Trunc(Z / 5 * r.box[1]) / Z);
        v.m_nBoxX2[i] = Trunc(Trunc(Z / 5 * r.box[2]) / Z);
        v.m_nBoxY2[i] = Trunc(Trunc(Z / 5 * r.box[3]) / Z);
        v.m_bDeleted[i] = 0;
        v.m_nOrientation[i] = v.m_nToolOrientation;
        v.m_nLineSize[i] = v.m_nToolMirror;
        v.m_strFunction[i].clear();
        v.m_bShowName[i] = r.shown;
        v.m_bShowFunction[i] = 0;
        c.InvalAll(false);
        Advance(v);
        v.m_nMarkerX = v.m_nMarkerY = kHidden;
    }
}

const BranchRows* BranchRowsFor(int tool, int variant) {
    static const BranchRows orDivergence = {{
        {CT_GRAFCET_STEP, "1", 1, 0, -12, {-45, -15, 75, 105}},
        {CT_GRAFCET_TRANSITION, "1", 0, 1, 12, {-30, -15, 120, 75}},
        {CT_GRAFCET_TRANSITION, "1", 0, 2, 0, {-30, -15, 120, 75}},
    }};
    static const BranchRows orConvergence = {{
        {CT_GRAFCET_STEP, "1", 1, 0, 0, {-45, -15, 75, 105}},
        {CT_GRAFCET_TRANSITION, "1", 0, 1, -6, {-30, -15, 120, 75}},
        {CT_GRAFCET_TRANSITION, "1", 0, 2, 0, {-35, -15, 120, 75}},
    }};
    static const BranchRows andDivergence = {{
        {CT_GRAFCET_TRANSITION, "1", 0, 0, -6, {-30, -15, 120, 75}},
        {CT_GRAFCET_STEP, "1", 1, 1, 6, {-45, -15, 75, 105}},
        {CT_GRAFCET_STEP, "1", 1, 2, 0, {-45, -15, 75, 105}},
    }};
    static const BranchRows andConvergence = {{
        {CT_GRAFCET_TRANSITION, "=1", 0, 0, 0, {-30, -15, 120, 75}},
        {CT_GRAFCET_STEP, "1", 1, 1, -12, {-45, -15, 75, 105}},
        {CT_GRAFCET_STEP, "1", 1, 2, 0, {-45, -15, 75, 105}},
    }};
    if (tool == CT_GRAFCET_LINK && variant == CT_GRAFCET_OR_DIVERGENCE) return &orDivergence;
    if (tool == CT_GRAFCET_LINK && variant == CT_GRAFCET_OR_CONVERGENCE) return &orConvergence;
    if (tool == CT_GRAFCET_AND_DIVERGENCE) return &andDivergence;
    if (tool == CT_GRAFCET_AND_CONVERGENCE) return &andConvergence;
    return nullptr;
}

Outcome PlaceLinkOrBar(Ctx& c, int tool) {
    CZentorvikView& v = c.v;
    if (tool == CT_GRAFCET_LINK) RemoveEndMarkers(c);
    if (ZeroLength(v)) return Outcome::Abandon;
    const BranchRows* branch = BranchRowsFor(tool, g_nToolVariant);
    if (!v.CanAppend(branch ? 4 : 1)) return Refuse(), Outcome::Nothing;

    const int i = TakeSlot(v);
    v.m_nType[i] = tool;
    SetOrderedEnds(c, i);
    if (tool == CT_GRAFCET_AND_BAR) {
        // A bar drawn on from the right end of a bar on the same row takes it in.
        for (int j = 0; j < i; ++j) {
            if (v.m_nType[j] == CT_GRAFCET_AND_BAR && v.m_bDeleted[j] == 0 && v.m_nX2[j] == v.m_nX[i] &&
                v.m_nY[j] == v.m_nY[i]) {
                v.m_bDeleted[j] = 1;
                v.m_nX[i] = v.m_nX[j];
            }
        }
    }
    v.m_bDeleted[i] = 0;
    SetHighlightToLabel(c, i);
    Advance(v);
    if (branch) AppendBranch(c, i, *branch);
    return Outcome::Changed;
}

// ---- hoses and bundles --------------------------------------------------------------------------------------

Outcome PlacePipe(Ctx& c) {
    CZentorvikView& v = c.v;
    if (!v.CanAppend(1)) return Refuse(), Outcome::Nothing;
    const int i = TakeSlot(v);
    v.m_nType[i] = CT_HOSE;
    v.m_nX[i] = c.ModelX(v.m_nPressX);
    v.m_nY[i] = c.ModelY(v.m_nPressY);
    v.m_nX2[i] = c.ModelX(v.m_nDragX);
    v.m_nY2[i] = c.ModelY(v.m_nDragY);
    v.m_bDeleted[i] = 0;
    v.m_nLineSize[i] = g_nLineSize;
    SetHighlightToLabel(c, i);
    Advance(v);
    return Outcome::Changed;
}

Outcome PlaceBundle(Ctx& c, int tool) {
    CZentorvikView& v = c.v;
    // A click without a drag would leave three wires of no length that nobody can see.
    if (ZeroLength(v)) return Outcome::Abandon;
    if (!v.CanAppend(3)) return Refuse(), Outcome::Nothing;
    const double Z = c.z;
    const int px = v.m_nPressX + c.s.x, py = v.m_nPressY + c.s.y;
    const int dx = v.m_nDragX + c.s.x, dy = v.m_nDragY + c.s.y;
    // Wire k lies 6 model units from the first, counted from the first's model point: a
    // device offset rounded with it would set a wire 5 or 7 units off at some zooms with a
    // fraction.
    auto m = [Z](int p, int k) { return Trunc(p / Z) + 6 * k; };
    int minX = 0, minY = 0, maxX = 0, maxY = 0;
    for (int k = 0; k < 3; ++k) {
        const int i = TakeSlot(v);
        v.m_nType[i] = CT_WIRE;
        v.m_bDeleted[i] = 0;
        v.m_nLineSize[i] = g_nLineSize;
        switch (tool) {
        case 4005: v.m_nX[i] = m(px, k), v.m_nY[i] = m(py, 0), v.m_nX2[i] = m(dx, k), v.m_nY2[i] = m(dy, 0); break;
        case 4006: v.m_nX[i] = m(px, k), v.m_nY[i] = m(py, k), v.m_nX2[i] = m(dx, k), v.m_nY2[i] = m(dy, 0); break;
        case 4007: v.m_nX[i] = m(px, 0), v.m_nY[i] = m(py, k), v.m_nX2[i] = m(dx, 0), v.m_nY2[i] = m(dy, k); break;
        default: v.m_nX[i] = m(px, k), v.m_nY[i] = m(py, k), v.m_nX2[i] = m(dx, 0), v.m_nY2[i] = m(dy, k); break;
        }
        const int lo[2] = {std::min(v.m_nX[i], v.m_nX2[i]), std::min(v.m_nY[i], v.m_nY2[i])};
        const int hi[2] = {std::max(v.m_nX[i], v.m_nX2[i]), std::max(v.m_nY[i], v.m_nY2[i])};
        if (k == 0 || lo[0] < minX) minX = lo[0];
        if (k == 0 || lo[1] < minY) minY = lo[1];
        if (k == 0 || hi[0] > maxX) maxX = hi[0];
        if (k == 0 || hi[1] > maxY) maxY = hi[1];
        Advance(v);
    }
    c.Inval(ScaleTrunc(minX - 5, Z) - c.s.x, ScaleTrunc(minY - 5, Z) - c.s.y, ScaleTrunc(maxX + 5, Z) - c.s.x,
            ScaleTrunc(maxY + 5, Z) - c.s.y, true);
    return Outcome::Changed;
}

Outcome PlaceTool(Ctx& c, int tool) {
    switch (tool) {
    case CT_LINE: return PlaceLine(c);
    case CT_RECTANGLE:
    case CT_ELLIPSE:
    case CT_FILLED_RECTANGLE:
    case CT_FILLED_ELLIPSE: return PlaceShape(c, tool);
    case CT_FILL: return PlaceFill(c);
    case CT_PICK_COLOUR: return PickColour(c);
    case CT_JUNCTION_DOT: return PlaceJunctionDot(c);
    case CT_HOSE: return PlacePipe(c);
    case CT_HOSE_INLET_A:
    case CT_HOSE_INLET_B: return PlaceInlet(c, tool);
    case CT_GRAFCET_AND_DIVERGENCE:
    case CT_GRAFCET_AND_CONVERGENCE:
    case CT_GRAFCET_LINK:
    case CT_GRAFCET_AND_BAR: return PlaceLinkOrBar(c, tool);
    default: break;
    }
    if (IsWireType(tool)) return PlaceWire(c, tool);
    if (tool >= 4005 && tool <= 4008) return PlaceBundle(c, tool);
    if (tool >= 1000) return PlaceComponent(c, tool);
    return Outcome::Nothing;  // the text tool places at the press; pictures come by import
}

// Slots above the count hold nothing after a placement: what undo left there is discarded.
void BlankAboveCount(CZentorvikView& v) {
    for (int i = std::max(v.m_nCount, 0); i < kSlotCount; ++i) v.ClearSlot(i);
    v.m_nPreviewVariant = 0;  // the preview reads the blank slot again
}

void EndRubberBand(CZentorvikView& v, double z, CPoint s, CPoint release) {
    v.m_bRubberBand = 0;
    v.m_bGroupSelected = 1;
    g_nSelectedCount = 0;
    if (WindowHost* w = v.Window())
        w->InvalidateRect(CRect{std::min(v.m_nPressX, release.x) - 10, std::min(v.m_nPressY, release.y) - 10,
                                std::max(v.m_nPressX, release.x) + 10, std::max(v.m_nPressY, release.y) + 10},
                          true);
    // The band counts whichever way it was dragged.
    const int ax = Trunc((v.m_nPressX + s.x) / z), ay = Trunc((v.m_nPressY + s.y) / z);
    const int bx = Trunc((release.x + s.x) / z), by = Trunc((release.y + s.y) / z);
    v.m_nGroupX1 = std::min(ax, bx);
    v.m_nGroupY1 = std::min(ay, by);
    v.m_nGroupX2 = std::max(ax, bx);
    v.m_nGroupY2 = std::max(ay, by);

    for (int i = 0; i < kSlotCount; ++i)
        if (v.m_nType[i] >= 1 && v.m_bDeleted[i] == 0) v.m_bSelected[i] = 0;
    for (int i = 0; i < kSlotCount; ++i) {
        const int t = v.m_nType[i];
        if (t < 1 || v.m_bDeleted[i] != 0) continue;
        bool inside = false;
        const bool twoPoint = (t >= 1 && t <= 9) || t == CT_HOSE || IsWireLikeType(t);
        if (twoPoint) {
            inside = std::min(v.m_nX[i], v.m_nX2[i]) >= v.m_nGroupX1 &&
                     std::min(v.m_nY[i], v.m_nY2[i]) >= v.m_nGroupY1 &&
                     std::max(v.m_nX[i], v.m_nX2[i]) <= v.m_nGroupX2 && std::max(v.m_nY[i], v.m_nY2[i]) <= v.m_nGroupY2;
        } else if (t >= 1000 && !(t >= 4005 && t <= 4008)) {
            inside = v.m_nX[i] + v.m_nBoxX1[i] + 3 >= v.m_nGroupX1 && v.m_nY[i] + v.m_nBoxY1[i] + 1 >= v.m_nGroupY1 &&
                     v.m_nX[i] + v.m_nBoxX2[i] - 1 <= v.m_nGroupX2 && v.m_nY[i] + v.m_nBoxY2[i] - 1 <= v.m_nGroupY2;
        }
        if (inside) {
            v.m_bSelected[i] = 1;
            ++g_nSelectedCount;
        }
    }
}

}  // namespace

// ---- the text tool, at the press ---------------------------------------------------------------------------

bool CZentorvikView::PlaceTextElement() {
    CZentorvikDoc* doc = GetDocument();
    if (!doc) return false;
    if (!CanAppend(1)) {
        m_bPlacing = 0;
        return Refuse();
    }
    const double z = doc->m_dZoom;
    const CPoint s = m_pWindow ? m_pWindow->GetScrollPosition() : CPoint{};
    const int i = TakeSlot(*this);
    m_bDeleted[i] = 0;
    m_nType[i] = CT_TEXT;
    m_nX[i] = Trunc((m_nPressX + s.x) / z);
    m_nY[i] = Trunc((m_nPressY + s.y) / z);
    m_nNet1[i] = g_nEditNet1;
    m_nOrientation[i] = g_nEditOrientation;
    m_nLineSize[i] = g_nEditLineSize;
    m_bShowName[i] = g_bEditShowName;
    m_bShowFunction[i] = g_bEditShowFunction;
    const std::string* texts[9] = {&g_strEditText1, &g_strEditText2, &g_strEditText3, &g_strEditText4, &g_strEditText5,
                                   &g_strEditText6, &g_strEditText7, &g_strEditText8, &g_strEditText9};
    for (int k = 1; k <= 9; ++k) Text(k)[i] = *texts[k - 1];
    m_nVariant[i] = static_cast<int>(m_crCurrent);
    m_strContent[i] = g_strNewText;

    // The second corner covers the text as drawn at this zoom, so that it can be picked.
    SetTextElementExtent(*this, i, z);
    if (m_pWindow)
        m_pWindow->InvalidateRect(CRect{ScaleTrunc(m_nX[i], z) - s.x, ScaleTrunc(m_nY[i], z) - s.y,
                                        ScaleTrunc(m_nX2[i], z) - s.x, ScaleTrunc(m_nY2[i], z) - s.y},
                                  false);
    Advance(*this);
    BlankAboveCount(*this);
    g_nCurrentTool = 0;
    m_bPlacing = 0;
    doc->SetModifiedFlag(true);
    return true;
}

// ---- release ---------------------------------------------------------------------------------------------------

void CZentorvikView::OnLButtonUp(unsigned flags, CPoint point) {
    (void)flags;
    CZentorvikDoc* doc = GetDocument();
    if (!doc) return;

    // Zoom-window end; an empty rectangle leaves the zoom window armed.
    if (m_bZoomWindow == 1 && m_bZoomDragging == 1) {
        if (!ZoomToWindowRect(CPoint{m_nPressX, m_nPressY}, CPoint{m_nDragX, m_nDragY})) return;
    }
    m_bZoomWindow = 0;
    m_bZoomDragging = 0;

    const double z = doc->m_dZoom;
    const CPoint s = m_pWindow ? m_pWindow->GetScrollPosition() : CPoint{};

    // Placement of the current tool (edit mode only).
    if (g_nCurrentTool >= 1 && m_bSimulating == 0) {
        m_bPlacing = 0;
        Ctx c{*this, *doc, z, s, point};
        const Outcome r = PlaceTool(c, g_nCurrentTool);
        if (r == Outcome::Abandon) return;
        if (r == Outcome::Changed) {
            BlankAboveCount(*this);
            const int t = g_nCurrentTool;
            const bool lineTool = (t >= 4005 && t <= 4010) || IsWireLikeType(t);
            if (!lineTool && m_nCount > 0) {
                const int last = m_nCount - 1;
                m_nHiliteX1 = ScaleTrunc(m_nX[last] + m_nBoxX1[last], z);
                m_nHiliteY1 = ScaleTrunc(m_nY[last] + m_nBoxY1[last], z);
                m_nHiliteX2 = ScaleTrunc(m_nX[last] + m_nBoxX2[last], z);
                m_nHiliteY2 = ScaleTrunc(m_nY[last] + m_nBoxY2[last], z);
                if (m_pWindow)
                    m_pWindow->InvalidateRect(
                        CRect{m_nHiliteX1 - s.x, m_nHiliteY1 - s.y, m_nHiliteX2 - s.x, m_nHiliteY2 - s.y}, false);
            }
            doc->SetModifiedFlag(true);
        }
    }

    if (m_bRubberBand == 1 && g_bComponentPicked == 0) EndRubberBand(*this, z, s, point);

    // Momentary devices under the pointer let go.
    if (m_bSimulating == 1) OperateDevicesAt(*this, DeviceEvent::Release, (point.x + s.x) / z, (point.y + s.y) / z);
}
