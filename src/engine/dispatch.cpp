// Component dispatch: from a slot's type code (or the current tool) to its family function.
#include "engine/dispatch.h"

#include "model/doc.h"
#include "model/globals.h"
#include "model/view.h"
#include "platform/program_state.h"

// Keeps two family functions per type code and calls the one that fits, either for the placed slot
// in m_nCur or for the current tool's preview. Start-up code fills the table, and the paint
// routine then reads it through DispatchComponent and DrawToolPreview.
FamilyFn FamilyTable::Add(int code, FamilyFn family) {
    if (code < 0 || code >= kFamilyCodeLimit) return nullptr;
    Entry& e = entries_[static_cast<size_t>(code)];
    FamilyFn old = e.family;
    e.family = family;
    return old;
}

FamilyFn FamilyTable::AddPicture(int code, FamilyFn family) {
    if (code < 0 || code >= kFamilyCodeLimit) return nullptr;
    Entry& e = entries_[static_cast<size_t>(code)];
    FamilyFn old = e.picture;
    e.picture = family;
    return old;
}

// Built on the first call, so registration doesn't depend on the order in which globals are
// initialised.
FamilyTable& Families() {
    static FamilyTable table;
    ZV_PROGRAM_STATE(table);
    return table;
}

void CZentorvikView::DispatchComponent(CDC& dc, double z) {
    const int i = m_nCur;
    if (i < 0 || i >= kSlotCount) return;
    const FamilyFn family = DispatchedFamily(m_nType[i], m_nVariant[i], m_bSimulating == 1);
    if (family == nullptr) return;
    const CZentorvikDoc* doc = GetDocument();
    // PaintOnce has already scaled the offset, so it is added after scaling: x 30 at zoom 2 with a
    // stored print offset of 5 gives 60 + 10 = 70.
    const int ox = doc ? doc->m_nOffsetX : 0;
    const int oy = doc ? doc->m_nOffsetY : 0;
    family(*this, dc, z, ScaleTrunc(m_nX[i], z) + ox, ScaleTrunc(m_nY[i], z) + oy);
}

void CZentorvikView::DrawToolPreview(CDC& dc, double z) {
    // The preview reads the blank slot that the next placement fills; with a full table
    // there is none, and nothing is drawn.
    if (m_nCount < 0 || m_nCount >= kSlotCount) return;
    m_nCur = m_nCount;
    m_bDrawPlaced = 0;
    const int tool = g_nCurrentTool;
    const int x = m_nGhostPosX;
    const int y = m_nGhostPosY;
    // A tool code outside the table yields an empty entry, so the null tests below are enough.
    const FamilyTable::Entry& e = Families().At(tool);

    if (tool == CT_S7_1200) {
        m_nPreviewVariant = 1;
        if (e.family) e.family(*this, dc, z, x, y);
        return;
    }
    if (tool == CT_LOGO) {
        // The variant becomes 1 before the family runs, so unless the family changes it, the
        // picture is drawn in the same call too.
        if (m_nPreviewVariant == 0) {
            m_nPreviewVariant = 1;
            if (e.family) e.family(*this, dc, z, x, y);
        }
        if (m_nPreviewVariant >= 1) {
            m_nPreviewVariant = 1;
            if (e.picture) e.picture(*this, dc, z, x, y);
        }
        return;
    }
    if (e.family) e.family(*this, dc, z, x, y);
}
