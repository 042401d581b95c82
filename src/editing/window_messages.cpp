// The view's window messages other than the pointer buttons and the timer: background erase,
// cursor and scroll bars. (Keys are handled with the pointer, editing/pointer.cpp.)
#include "model/doc.h"
#include "model/globals.h"
#include "model/view.h"

namespace {

// Both scroll positions go to the document, for the previous-zoom command.
void SaveScrollPosition(CZentorvikView& v, CZentorvikDoc& doc) {
    const CPoint s = v.GetScrollPosition();
    doc.m_nSavedScrollX = s.x;
    doc.m_nSavedScrollY = s.y;
}

// One scroll message of either bar; the ghost's coordinate on that bar's axis is parked when
// the gesture ends.
// thumbTrack is the document's flag of that bar (nullptr without a document).
void OnScroll(CZentorvikView& v, unsigned code, int* thumbTrack, int& ghostPos, int& drag) {
    if (CZentorvikDoc* doc = v.GetDocument()) {
        if (code != SB_THUMBPOSITION && code != SB_THUMBTRACK && code != SB_ENDSCROLL) SaveScrollPosition(v, *doc);
        // A thumb drag keeps the position of its first track message only.
        if (code == SB_THUMBTRACK && *thumbTrack == 0) {
            SaveScrollPosition(v, *doc);
            *thumbTrack = 1;
        }
    }
    if (code == SB_ENDSCROLL) {
        if (thumbTrack) *thumbTrack = 0;
        ghostPos = 60000;
        drag = 60000;
        v.Invalidate(false);
    }
    if (g_nCurrentTool > 0) v.Invalidate(true);
    g_bViewInvalidated = 1;
}

}  // namespace

void CZentorvikView::OnEraseBkgnd(CDC& dc) {
    (void)dc;
    m_bGridDrawn = 0;
    g_bGridDrawn = 0;
    g_bIncrementalPaint = 0;
    if (g_nCurrentTool == 0) {
        m_nMarkerX = -10;
        m_nMarkerY = -10;
    }
    if (m_bSimulating == 1) {
        for (int i = 0; i < kSlotCount; ++i)
            if (m_nType[i] >= 1 && m_bDeleted[i] == 0) m_nPrevState[i] = -1;
    }
    g_bViewInvalidated = 1;
}

CursorShape CZentorvikView::OnSetCursor(bool inClient) {
    if (m_bZoomWindow == 1) return CursorShape::Zoom;
    if (g_nCurrentTool >= 1) return inClient ? CursorShape::Cross : CursorShape::Arrow;
    return CursorShape::Default;
}

void CZentorvikView::OnVScroll(unsigned code) {
    CZentorvikDoc* doc = GetDocument();
    OnScroll(*this, code, doc ? &doc->m_bVThumbTrack : nullptr, m_nGhostPosY, m_nDragY);
}

void CZentorvikView::OnHScroll(unsigned code) {
    CZentorvikDoc* doc = GetDocument();
    OnScroll(*this, code, doc ? &doc->m_bHThumbTrack : nullptr, m_nGhostPosX, m_nDragX);
}
