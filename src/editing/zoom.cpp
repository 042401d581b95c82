// Zoom, grid, rotate and mirror commands of the view, and the scroll sizes of the sheet.
#include <algorithm>

#include "model/doc.h"
#include "model/globals.h"
#include "model/view.h"
#include "platform/saturate.h"

namespace {

// TurnOrientation and TurnBox both switch on these four codes and leave their input unchanged for
// any other, so a new turn command needs a case in each.
constexpr int kRotateLeft = 32904;
constexpr int kRotateRight = 32905;
constexpr int kMirrorHorizontal = 32907;
constexpr int kMirrorVertical = 32908;

// Lower limit for zoom-all and for the zoom taken back by the previous-zoom command; zooming in
// and out works in whole steps and ends at 1 or more.
constexpr double kMinZoom = 0.4;
constexpr double kMaxZoom = 20.0;

// The custom sheet: the stored size in millimetres over the frame factor, each quotient taken
// to single precision and truncated.
void CustomSheetSize(const CZentorvikDoc& d, double& w, double& h) {
    // The truncation leaves whole model units: a stored 210 by 297 becomes 234 by 333.
    w = static_cast<int>(static_cast<float>(d.m_nCustomWidth / 0.897435));
    h = static_cast<int>(static_cast<float>(d.m_nCustomHeight / 0.891891));
}

// Sheet size in model units of the document's format; false for an unknown format.
bool SheetSize(const CZentorvikDoc& d, double& w, double& h) {
    switch (d.m_nPageFormat) {
    case 0: w = 237; h = 337; return true;
    case 1: w = 337; h = 237; return true;
    case 2:
    case 3: w = 470; h = 334; return true;
    case 4: CustomSheetSize(d, w, h); return true;
    default: return false;
    }
}

// Reads the zoom from the document without a null check, so callers make sure there is one and set
// the new zoom first. The scaled sizes are truncated to whole pixels.
void SetScrollSizesFor(CZentorvikView& v, double w, double h) {
    const double z = v.GetDocument()->m_dZoom;
    if (v.Window()) v.Window()->SetScrollSizes(static_cast<int>(w * z), static_cast<int>(h * z));
}

// The zoom and scroll position in force become the previous zoom.
void StorePreviousZoom(CZentorvikView& v) {
    // Must run before the command changes m_dZoom or scrolls, or the new view would be saved as
    // the previous one. Only one step is kept; each call overwrites the last.
    CZentorvikDoc* d = v.GetDocument();
    const CPoint sp = v.GetScrollPosition();
    d->m_dSavedZoom = d->m_dZoom;
    d->m_nSavedScrollX = sp.x;
    d->m_nSavedScrollY = sp.y;
}

// What every zoom command but the zoom window ends with.
void ZoomEnding(CZentorvikView& v) {
    g_bViewInvalidated = 1;
    v.BeginPlacing();
    v.Invalidate(true);
}

}  // namespace

// Without a document, or with an unknown page format, the scroll sizes stay as they were.
void CZentorvikView::ApplySheetScrollSizes() {
    CZentorvikDoc* d = GetDocument();
    if (!d) return;
    double w = 0, h = 0;
    if (!SheetSize(*d, w, h)) return;
    SetScrollSizesFor(*this, w, h);
}

CRect CZentorvikView::GetViewWindowRect() const {
    // A rectangle function, when set, takes precedence over the real window.
    if (m_fnWindowRect) return m_fnWindowRect();
    return m_pWindow ? m_pWindow->GetClientRect() : CRect{};
}

void CZentorvikView::OnViewZoomPrevious() {
    CZentorvikDoc* d = GetDocument();
    if (!d) return;
    // The view in force is held in locals because the saved fields are still needed for the zoom
    // and scroll below. Writing it back afterwards makes the command a swap: from zoom 4 with 2
    // saved it goes to 2 and saves 4, and a second call returns.
    const double zoom = d->m_dZoom;
    const CPoint sp = GetScrollPosition();
    // Zoom in and out store a truncated zoom, which may be 0 after a zoom below 1: the zoom
    // taken back stays within the range of every other zoom command.
    d->m_dZoom = std::clamp(d->m_dSavedZoom, kMinZoom, kMaxZoom);
    ApplySheetScrollSizes();
    if (m_pWindow) m_pWindow->ScrollToPosition({d->m_nSavedScrollX, d->m_nSavedScrollY});
    d->m_dSavedZoom = zoom;
    d->m_nSavedScrollX = sp.x;
    d->m_nSavedScrollY = sp.y;
    ZoomEnding(*this);
}

void CZentorvikView::OnViewZoomNormal() {
    CZentorvikDoc* d = GetDocument();
    if (!d) return;
    StorePreviousZoom(*this);
    d->m_dZoom = 2.0;
    ApplySheetScrollSizes();
    ZoomEnding(*this);
}

void CZentorvikView::OnViewZoomIn() {
    CZentorvikDoc* d = GetDocument();
    if (!d) return;
    // The fraction is dropped before the zoom is stored, so the previous zoom is the truncated
    // one: 2.7 is saved as 2 and becomes 3.
    d->m_dZoom = static_cast<int>(d->m_dZoom);
    StorePreviousZoom(*this);
    d->m_dZoom += 1;
    if (d->m_dZoom > kMaxZoom) d->m_dZoom = kMaxZoom;
    ApplySheetScrollSizes();
    ZoomEnding(*this);
}

void CZentorvikView::OnViewZoomOut() {
    CZentorvikDoc* d = GetDocument();
    if (!d) return;
    d->m_dZoom = static_cast<int>(d->m_dZoom);
    StorePreviousZoom(*this);
    d->m_dZoom -= 1;
    // From 2.7 the zoom goes to 2 and then 1. A zoom below 1 truncates to 0, drops to -1 and ends
    // here at 1.
    if (d->m_dZoom <= 1) d->m_dZoom = 1;
    ApplySheetScrollSizes();
    ZoomEnding(*this);
}

void CZentorvikView::OnViewZoomWindow() {
    if (!GetDocument()) return;
    // The previous zoom is stored here, when the mode is armed, because ZoomToWindowRect changes
    // the zoom without storing it.
    StorePreviousZoom(*this);
    m_bZoomWindow = 1;
    g_bViewInvalidated = 1;
    BeginPlacing();
    g_nCurrentTool = 0;
}

void CZentorvikView::OnViewZoomAll() {
    CZentorvikDoc* d = GetDocument();
    if (!d) return;
    const CRect wr = GetViewWindowRect();
    const int w = wr.Width(), h = wr.Height();
    StorePreviousZoom(*this);
    if (m_pWindow) m_pWindow->ScrollToPosition({0, 0});
    // The search starts at 10 and steps down until both sides fit. Format 1 in an 800 by 600
    // window stops at 2 (674 by 474), since 3 would need 1011 across. Format 0 uses steps of 0.1
    // and ends near 1.7.
    d->m_dZoom = 10;
    double sw = 0, sh = 0, step = 1;
    bool known = true;
    switch (d->m_nPageFormat) {
    case 0: sw = 237; sh = 337; step = 0.1; break;
    case 1: sw = 337; sh = 237; break;
    case 2:
    case 3: sw = 476; sh = 337; break;
    case 4: CustomSheetSize(*d, sw, sh); break;
    // The sheet size stays 0 by 0, so the zoom remains 10 and the scroll sizes are not touched.
    default: known = false; break;
    }
    while (static_cast<int>(sw * d->m_dZoom) > w || static_cast<int>(sh * d->m_dZoom) > h) {
        d->m_dZoom -= step;
        // This floor also ends the loop for a window too small for the sheet, even one of no size.
        if (d->m_dZoom < kMinZoom) {
            d->m_dZoom = kMinZoom;
            break;
        }
    }
    if (known) SetScrollSizesFor(*this, sw, sh);
    ZoomEnding(*this);
}

// Takes two corners in window coordinates. On false nothing has changed, and the zoom window mode
// stays on.
bool CZentorvikView::ZoomToWindowRect(CPoint a, CPoint b) {
    CZentorvikDoc* d = GetDocument();
    if (!d) return false;
    // The rectangle counts whichever way it was dragged.
    const int x1 = std::min(a.x, b.x), y1 = std::min(a.y, b.y);
    const int w = std::max(a.x, b.x) - x1, h = std::max(a.y, b.y) - y1;
    const CRect wr = GetViewWindowRect();
    int factor = 0;
    // The longer side of the rectangle sets a whole-number factor: 200 by 100 dragged in a window
    // 800 wide gives 4, so zoom 2 becomes 8.
    if (w > h) {
        if (wr.Width() <= 0 || w <= 0) return false;
        factor = wr.Width() / w;
    } else {
        if (wr.Width() <= 0 || w <= 0) return false;
        factor = wr.Height() / h;  // h >= w > 0
    }
    // A rectangle larger than the window keeps the zoom rather than taking it to 0.
    factor = std::max(factor, 1);
    const CPoint sp = GetScrollPosition();
    const double old = d->m_dZoom;
    // The corner is converted to model units with the old zoom, then scaled by the new one for
    // scrolling. With x1 100, scroll 60 and zoom 2 it is 80; at zoom 8 the view scrolls to 640.
    m_nZoomStartX = static_cast<int>((x1 + sp.x) / old);
    m_nZoomStartY = static_cast<int>((y1 + sp.y) / old);
    d->m_dZoom = std::min(factor * old, kMaxZoom);
    ApplySheetScrollSizes();
    if (m_pWindow)
        m_pWindow->ScrollToPosition(
            {ScaleTrunc(m_nZoomStartX, d->m_dZoom), ScaleTrunc(m_nZoomStartY, d->m_dZoom)});
    Invalidate(true);
    m_bZoomWindow = 0;
    m_bZoomDragging = 0;
    return true;
}

void CZentorvikView::OnViewGrid() {
    CZentorvikDoc* d = GetDocument();
    if (!d) return;
    d->m_bGrid = d->m_bGrid == 0 ? 1 : 0;
    g_bViewInvalidated = 1;
    BeginPlacing();
    Invalidate(true);
}

// ---- rotate and mirror --------------------------------------------------------------------

int CZentorvikView::TurnOrientation(int command, int v) {
    // Each table maps the old orientation to the new one. Rotations stay within 0..3 or 4..7 and
    // undo each other; mirrors cross between the groups and undo themselves.
    static constexpr int kLeft[8] = {3, 0, 1, 2, 7, 4, 5, 6};
    static constexpr int kRight[8] = {1, 2, 3, 0, 5, 6, 7, 4};
    static constexpr int kMirrorH[8] = {6, 5, 4, 7, 2, 1, 0, 3};
    static constexpr int kMirrorV[8] = {4, 7, 6, 5, 0, 3, 2, 1};
    if (v < 0 || v > 7) return v;
    switch (command) {
    case kRotateLeft: return kLeft[v];
    case kRotateRight: return kRight[v];
    case kMirrorHorizontal: return kMirrorH[v];
    case kMirrorVertical: return kMirrorV[v];
    default: return v;
    }
}

void CZentorvikView::TurnBox(int command, int& x1, int& y1, int& x2, int& y2) {
    // The corners are copied first because each case writes them in a new order. Swapping the
    // negated sides keeps x1 <= x2 and y1 <= y2: rotating (-10, -5, 20, 15) left gives (-5, -20,
    // 15, 10).
    const int a = x1, b = y1, c = x2, e = y2;
    switch (command) {
    case kRotateLeft: x1 = b; y1 = -c; x2 = e; y2 = -a; break;
    case kRotateRight: x1 = -e; y1 = a; x2 = -b; y2 = c; break;
    case kMirrorHorizontal: x1 = a; y1 = -e; x2 = c; y2 = -b; break;
    case kMirrorVertical: x1 = -c; y1 = b; x2 = -a; y2 = e; break;
    default: break;
    }
}

namespace {

// Turns the picked element, or the orientation of the next one when nothing is picked.
void Turn(CZentorvikView& v, int command) {
    CZentorvikDoc* d = v.GetDocument();
    if (!d) return;
    if (g_bComponentPicked == 0) {
        v.m_nToolOrientation = CZentorvikView::TurnOrientation(command, v.m_nToolOrientation);
        v.Invalidate(true);
        d->SetModifiedFlag();
        return;
    }
    const int p = v.m_nPicked;
    if (p < 0 || p >= kSlotCount) return;
    const double z = d->m_dZoom;
    const CPoint sp = v.GetScrollPosition();
    // Reads the box at the time of the call, so calling it before and after TurnBox repaints both
    // the old area and the new one. The highlight fields keep sheet pixels; only the invalidated
    // rectangle has the scroll position taken off.
    auto hilite = [&] {
        v.m_nHiliteX1 = ScaleTrunc(static_cast<double>(v.m_nX[p]) + v.m_nBoxX1[p], z);
        v.m_nHiliteY1 = ScaleTrunc(static_cast<double>(v.m_nY[p]) + v.m_nBoxY1[p], z);
        v.m_nHiliteX2 = ScaleTrunc(static_cast<double>(v.m_nX[p]) + v.m_nBoxX2[p], z);
        v.m_nHiliteY2 = ScaleTrunc(static_cast<double>(v.m_nY[p]) + v.m_nBoxY2[p], z);
        v.InvalidateRect({v.m_nHiliteX1 - sp.x, v.m_nHiliteY1 - sp.y, v.m_nHiliteX2 - sp.x, v.m_nHiliteY2 - sp.y},
                       true);
    };
    v.m_nOrientation[p] = CZentorvikView::TurnOrientation(command, v.m_nOrientation[p]);
    hilite();
    CZentorvikView::TurnBox(command, v.m_nBoxX1[p], v.m_nBoxY1[p], v.m_nBoxX2[p], v.m_nBoxY2[p]);
    hilite();
    d->SetModifiedFlag();
}

}  // namespace

void CZentorvikView::OnRotateLeft() { Turn(*this, kRotateLeft); }
void CZentorvikView::OnRotateRight() { Turn(*this, kRotateRight); }
void CZentorvikView::OnMirrorHorizontal() { Turn(*this, kMirrorHorizontal); }
void CZentorvikView::OnMirrorVertical() { Turn(*this, kMirrorVertical); }
