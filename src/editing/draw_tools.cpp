// The drawing-tool commands of the view and BeginPlacing, which every new tool, zoom and grid
// command runs first.
#include "editing/pointer.h"
#include "model/doc.h"
#include "model/globals.h"
#include "model/view.h"
#include "platform/saturate.h"
#include "platform/services.h"

namespace {

// Steps shared by the drawing-tool commands: the tool, no pick, orientation 0, full repaint.
void SelectDrawingTool(CZentorvikView& v, int tool) {
    g_nCurrentTool = tool;
    g_bComponentPicked = 0;
    v.m_nToolOrientation = 0;
    if (v.Window()) v.Window()->Invalidate(true);
}

// Tools whose placement the paint draws no guide lines for (wires, bundles, hoses, plain
// terminals and the GRAFCET links and bars).
bool HasNoGuideLines(int tool) {
    return tool == 4000 || tool == 4002 || (tool >= 4005 && tool <= 4012) || (tool >= 4015 && tool <= 4019) ||
           IsSequenceLine(tool);
}

}  // namespace

void CZentorvikView::BeginPlacing() {
    CZentorvikDoc* d = GetDocument();
    const double z = d ? d->m_dZoom : 1.0;
    const CPoint sp = GetScrollPosition();
    if (g_nCurrentTool != CT_GRAFCET_LINK) g_nToolVariant = 0;
    m_nToolOrientation = 0;
    m_nToolMirror = 0;
    if (g_bComponentPicked == 1) {
        g_bComponentPicked = 0;
        InvalidateRect(ElementWindowRect(*this, m_nPicked, z, sp), true);
    }
    if (m_bGroupSelected == 1 || m_bSelectAll == 1) {
        for (int i = 0; i < kSlotCount; ++i)
            if (m_nType[i] >= 1 && m_bDeleted[i] == 0) m_bSelected[i] = 0;
        const int g = static_cast<int>(z * 3);
        InvalidateRect({SatSub(ScaleTrunc(m_nGroupX1, z), g + sp.x), SatSub(ScaleTrunc(m_nGroupY1, z), g + sp.y),
                        SatSub(ScaleTrunc(m_nGroupX2, z), sp.x - g), SatSub(ScaleTrunc(m_nGroupY2, z), sp.y - g)},
                       true);
    } else {
        InvalidateRect({m_nGhostPosX + m_nGhostX1 - sp.x, m_nGhostPosY + m_nGhostY1 - sp.y,
                        m_nGhostPosX + m_nGhostX2 - sp.x, m_nGhostPosY + m_nGhostY2 - sp.y},
                       true);
    }
    m_bRubberBand = 0;
    m_bGroupSelected = 0;
    m_bSelectAll = 0;
    m_nGhostPosX = m_nDragX = static_cast<int>(z * 20) - sp.x;
    m_nGhostPosY = m_nDragY = static_cast<int>(z * 10) - sp.y;
    m_nGhostX1 = -30;
    m_nGhostY1 = -10;
    m_nGhostX2 = 50;
    m_nGhostY2 = 50;
    InvalidateRect({m_nGhostPosX + m_nGhostX1 - sp.x, m_nGhostPosY + m_nGhostY1 - sp.y,
                    m_nGhostPosX + m_nGhostX2 - sp.x, m_nGhostPosY + m_nGhostY2 - sp.y},
                   false);
    // Guide lines: they move to the parked ghost; the old strips are erased, the new drawn.
    if (d && d->m_bCrossHair == 1 && g_nCurrentTool > 0) {
        m_nCursorX = m_nGhostPosX;
        m_nCursorY = m_nGhostPosY;
        const CRect c = m_pWindow ? m_pWindow->GetClientRect() : CRect{};
        InvalidateRect({m_nMarkerX - 1 - sp.x, c.top, m_nMarkerX + 1 - sp.x, c.bottom}, true);
        InvalidateRect({c.left, m_nMarkerY - 1 - sp.y, c.right, m_nMarkerY + 1 - sp.y}, true);
        InvalidateRect({m_nCursorX - 1 - sp.x, c.top, m_nCursorX + 1 - sp.x, c.bottom}, false);
        InvalidateRect({c.left, m_nCursorY - 1 - sp.y, c.right, m_nCursorY + 1 - sp.y}, false);
        if (HasNoGuideLines(g_nCurrentTool)) {
            m_nMarkerX = m_nMarkerY = -10;
        } else {
            m_nMarkerX = m_nCursorX;
            m_nMarkerY = m_nCursorY;
        }
    }
}

void CZentorvikView::OnDrawRedraw() { SelectDrawingTool(*this, CT_NONE); }
void CZentorvikView::OnDrawLine() { SelectDrawingTool(*this, CT_LINE); }
void CZentorvikView::OnDrawRectangle() { SelectDrawingTool(*this, CT_RECTANGLE); }
void CZentorvikView::OnDrawEllipse() { SelectDrawingTool(*this, CT_ELLIPSE); }
void CZentorvikView::OnDrawFilledRectangle() { SelectDrawingTool(*this, CT_FILLED_RECTANGLE); }
void CZentorvikView::OnDrawFilledEllipse() { SelectDrawingTool(*this, CT_FILLED_ELLIPSE); }
void CZentorvikView::OnDrawFill() { SelectDrawingTool(*this, CT_FILL); }
void CZentorvikView::OnDrawPickColour() { SelectDrawingTool(*this, CT_PICK_COLOUR); }
// The library command opens nothing: it ends the tool and repaints like the redraw command.
void CZentorvikView::OnDrawLibrary() { SelectDrawingTool(*this, CT_NONE); }

void CZentorvikView::OnDrawText() {
    SelectDrawingTool(*this, CT_NONE);
    g_strNewText.clear();
    const int result = g_fnRunTextDialog ? g_fnRunTextDialog() : IDCANCEL;
    if (result == IDOK) g_nCurrentTool = CT_TEXT;
}
