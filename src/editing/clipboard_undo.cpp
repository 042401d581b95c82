// Cut, copy, paste, undo, redo and select all. The internal clipboard (module globals) holds
// the members that describe an element as drawn and saved, one entry per copied slot; the
// system clipboard receives only a picture of the window.
//
// The drive with control terminals (1056) keeps its extra terminals in a continuation slot
// right after its own: copy takes that slot along into the next entry, paste keeps the two
// together, cut removes both, and undo and redo take or give back both at once.
#include <algorithm>
#include <vector>

#include "editing/pointer.h"
#include "model/clipboard_entries.h"
#include "model/doc.h"
#include "model/globals.h"
#include "model/view.h"
#include "platform/saturate.h"
#include "platform/services.h"

namespace {

bool HasContinuation(const CZentorvikView& v, int i) {
    return v.m_nType[i] == CT_AC_DRIVE_CONTROL && i + 1 < kSlotCount && v.m_nType[i + 1] == CT_CONTINUATION;
}

// Marks slot i removed, and the continuation slot of a drive with it.
void RemoveElement(CZentorvikView& v, int i) {
    v.m_bDeleted[i] = 1;
    if (HasContinuation(v, i)) v.m_bDeleted[i + 1] = 1;
}

void BlankClipboard() {
    for (int k = 0; k < kSlotCount; ++k) g_clipEntries.Clear(k);
}

void SlotToEntry(CZentorvikView& v, int i, int k) { g_clipEntries.Take(v, i, k); }

// Copies entry k into slot n, 15 units lower and further right.
void EntryToSlot(CZentorvikView& v, int k, int n) {
    g_clipEntries.Give(v, k, n);
    for (auto m : {&CZentorvikView::m_nX, &CZentorvikView::m_nY, &CZentorvikView::m_nX2, &CZentorvikView::m_nY2})
        (v.*m)[n] = SatAdd((v.*m)[n], 15);
}

// Blanks the members of slot n that the clipboard copies (those the schematic file stores),
// and its selection flag.
void BlankStoredMembers(CZentorvikView& v, int n) {
    v.m_bSelected[n] = 0;
    ForEachSlotMember(v, kSlotCopied, [n](auto& member, const auto&) { member.Clear(n); });
}

// The type and the removed flag of clipboard entry k.
int ClipType(int k) { return g_clipEntries.Of<&CZentorvikView::m_nType>()[k]; }
int ClipDeleted(int k) { return g_clipEntries.Of<&CZentorvikView::m_bDeleted>()[k]; }

// Whether the copy step takes the picked element (a pick with no tool and no group).
bool PickTakesPart() { return g_nCurrentTool == 0 && g_bComponentPicked == 1 && g_nSelectedCount == 0; }

// The picked element counts as selected from here on.
void TakePickedIntoCopy(CZentorvikView& v) {
    if (!PickTakesPart()) return;
    const int p = v.m_nPicked;
    const CPoint sp = v.GetScrollPosition();
    v.m_nGrabX = v.m_nX[p] - sp.x;
    v.m_nGrabY = v.m_nY[p] - sp.y;
    v.m_bSelected[p] = 1;
}

// Copies every selected live slot below the count into the clipboard, in slot order.
void FillClipboard(CZentorvikView& v, bool clearSelection) {
    int j = 0;
    const int n = v.ScanCount();
    for (int i = 0; i < n && j < kSlotCount; ++i) {
        if (v.m_bSelected[i] != 1 || v.m_bDeleted[i] != 0 || v.m_nType[i] == CT_CONTINUATION) continue;
        SlotToEntry(v, i, j++);
        if (HasContinuation(v, i) && i + 1 < n && v.m_bDeleted[i + 1] == 0 && j < kSlotCount)
            SlotToEntry(v, i + 1, j++);
        if (clearSelection) v.m_bSelected[i] = 0;
        v.m_bGroupSelected = 1;
        g_nClipGroupX1 = v.m_nGroupX1;
        g_nClipGroupY1 = v.m_nGroupY1;
        g_nClipGroupX2 = v.m_nGroupX2;
        g_nClipGroupY2 = v.m_nGroupY2;
    }
}

// The picture of the window for other programs.
void CopyPicture(CZentorvikView& v) {
    if (!v.m_fnGrabWindowImage) return;
    PixelImage image;
    if (!v.m_fnGrabWindowImage(image)) {
        msgbox::Show("Error al copiar el mapa de bits");
        return;
    }
    if (image.width <= 0 || image.height <= 0 ||
        image.pixels.size() < static_cast<size_t>(image.width) * static_cast<size_t>(image.height)) {
        msgbox::Show("Error al crear el mapa de bits");
        return;
    }
    if (!services::Clipboard().SetImage(image)) msgbox::Show("No se puede abrir el portapapeles");
}


}  // namespace

CRect ElementWindowRect(const CZentorvikView& v, int i, double z, CPoint sp) {
    CRect r;
    if (IsTwoPointType(v.m_nType[i])) {
        r = {ScaleTrunc(v.m_nX[i] - 5.0, z), ScaleTrunc(v.m_nY[i] - 5.0, z), ScaleTrunc(v.m_nX2[i] + 5.0, z),
             ScaleTrunc(v.m_nY2[i] + 5.0, z)};
    } else {
        r = {ScaleTrunc(static_cast<double>(v.m_nX[i]) + v.m_nBoxX1[i], z),
             ScaleTrunc(static_cast<double>(v.m_nY[i]) + v.m_nBoxY1[i], z),
             ScaleTrunc(static_cast<double>(v.m_nX[i]) + v.m_nBoxX2[i], z),
             ScaleTrunc(static_cast<double>(v.m_nY[i]) + v.m_nBoxY2[i], z)};
    }
    return {SatSub(r.left, sp.x), SatSub(r.top, sp.y), SatSub(r.right, sp.x), SatSub(r.bottom, sp.y)};
}

void CZentorvikView::OnEditCopy() {
    TakePickedIntoCopy(*this);
    BlankClipboard();
    FillClipboard(*this, true);
    CopyPicture(*this);
}

void CZentorvikView::OnEditCut() {
    CZentorvikDoc* d = GetDocument();
    if (!d) return;
    // With nothing picked or selected there is nothing to cut: the clipboard keeps its content.
    const int p = m_nPicked;
    bool any = (PickTakesPart() && p >= 0 && p < kSlotCount && m_bDeleted[p] == 0) ||
               (g_nCurrentTool == 0 && m_bSelectAll == 1);
    for (int i = 0, n = ScanCount(); i < n && !any; ++i)
        any = m_bSelected[i] == 1 && m_bDeleted[i] == 0 && m_nType[i] >= 1;
    if (!any) return;

    const double z = d->m_dZoom;
    const CPoint sp = GetScrollPosition();
    BlankClipboard();
    const bool picked = PickTakesPart();
    TakePickedIntoCopy(*this);
    FillClipboard(*this, false);

    if (picked) {
        g_bComponentPicked = 0;
        RemoveElement(*this, p);
        InvalidateRect(ElementWindowRect(*this, p, z, sp), true);
        d->SetModifiedFlag();
    }
    if (g_nCurrentTool == 0 && m_bGroupSelected == 1) {
        for (int i = 0; i < kSlotCount; ++i)
            if (m_nType[i] >= 1 && m_bDeleted[i] == 0 && m_bSelected[i] == 1) RemoveElement(*this, i);
        g_bComponentPicked = 0;
        m_bRubberBand = 0;
        m_bGroupSelected = 0;
        InvalidateRect({SatSub(ScaleTrunc(m_nGroupX1, z), sp.x + 10), SatSub(ScaleTrunc(m_nGroupY1, z), sp.y + 10),
                        SatSub(ScaleTrunc(m_nGroupX2, z), sp.x - 10), SatSub(ScaleTrunc(m_nGroupY2, z), sp.y - 10)},
                       true);
        d->SetModifiedFlag();
    }
    if (g_nCurrentTool == 0 && m_bSelectAll == 1) {
        for (int i = 0; i < kSlotCount; ++i)
            if ((m_nType[i] >= 1 || m_nType[i] == CT_CONTINUATION) && m_bDeleted[i] == 0) m_bDeleted[i] = 1;
        m_nCount = 0;
        g_bComponentPicked = 0;
        m_bSelectAll = 0;
        Invalidate(true);
        d->SetModifiedFlag();
    }
}

void CZentorvikView::OnEditPaste() {
    CZentorvikDoc* d = GetDocument();
    if (!d) return;
    const double z = d->m_dZoom;

    // The entries to paste: every live element, each drive followed by its continuation.
    std::vector<int> entries;
    int elements = 0;
    for (int k = 0; k < kSlotCount; ++k) {
        if (ClipType(k) >= 1 && ClipDeleted(k) == 0) {
            entries.push_back(k);
            ++elements;
            if (ClipType(k) == CT_AC_DRIVE_CONTROL && k + 1 < kSlotCount && ClipType(k + 1) == CT_CONTINUATION) {
                entries.push_back(k + 1);
                ++k;
            }
        }
    }
    // All of it or nothing: the table holds no more than kMaxCount counted slots.
    if (!entries.empty() && !CanAppend(static_cast<int>(entries.size()))) {
        msgbox::Show("No se pueden colocar m\xE1s elementos: el esquema est\xE1 lleno");
        return;
    }

    CPoint sp = GetScrollPosition();
    if (m_bSnap == 1) {
        const int g = static_cast<int>(z * 3);
        if (g > 0) {
            sp.x -= sp.x % g;
            sp.y -= sp.y % g;
        }
    }
    const int sx = static_cast<int>(sp.x / z), sy = static_cast<int>(sp.y / z);

    g_nSelectedCount = 0;
    const int first = m_nCount;
    for (int k : entries) {
        const int n = m_nCount;
        EntryToSlot(*this, k, n);
        if (ClipType(k) == CT_CONTINUATION) {
            m_bSelected[n] = 0;
        } else {
            m_bSelected[n] = 1;
            ++g_nSelectedCount;
        }
        m_nCount = n + 1;
        m_bGroupSelected = 1;
        m_bSelectAll = 0;
    }
    m_nGroupX1 = SatAdd(g_nClipGroupX1, 15);
    m_nGroupY1 = SatAdd(g_nClipGroupY1, 15);
    m_nGroupX2 = SatAdd(g_nClipGroupX2, 15);
    m_nGroupY2 = SatAdd(g_nClipGroupY2, 15);

    if (elements == 1) {
        // One element: its box's top-left corner goes to the window's top-left corner, and it
        // becomes the picked element with the paste pending.
        const int n = first;
        const int dx = SatSub(m_nX2[n], m_nX[n]), dy = SatSub(m_nY2[n], m_nY[n]);
        m_nX[n] = SatSub(sx, m_nBoxX1[n]);
        m_nY[n] = SatSub(sy, m_nBoxY1[n]);
        m_nX2[n] = SatAdd(m_nX[n], dx);
        m_nY2[n] = SatAdd(m_nY[n], dy);
        for (int c = n + 1; c < m_nCount; ++c) {  // its continuation slot goes along
            m_nX[c] = m_nX[n];
            m_nY[c] = m_nY[n];
            m_nX2[c] = m_nX2[n];
            m_nY2[c] = m_nY2[n];
        }
        g_bComponentPicked = 1;
        m_nPicked = n;
        m_bRubberBand = 0;
        m_bGroupSelected = 0;
        m_bSelectAll = 0;
        m_bPastePending = 1;
        m_bSelected[n] = 0;
    }
    if (!entries.empty()) {
        for (int n = m_nCount; n < kSlotCount; ++n) BlankStoredMembers(*this, n);
        d->SetModifiedFlag();
    }
    Invalidate(true);
    g_nCurrentTool = 0;
}

void CZentorvikView::OnEditUndo() {
    if (m_bEditEnabled != 1 || g_bComponentPicked != 0) return;
    const bool hadSlots = m_nCount > 0;
    m_nCount = m_nCount - 1;
    if (m_nCount <= 0) m_nCount = 0;
    m_bDeleted[m_nCount] = 1;
    // A drive's continuation slot goes back with the drive, never alone.
    if (hadSlots && m_nCount >= 1 && m_nCount < kSlotCount && m_nType[m_nCount] == CT_CONTINUATION &&
        m_nType[m_nCount - 1] == CT_AC_DRIVE_CONTROL) {
        --m_nCount;
        m_bDeleted[m_nCount] = 1;
    }
    Invalidate(true);
    if (hadSlots && GetDocument()) GetDocument()->SetModifiedFlag();
}

void CZentorvikView::OnEditRedo() {
    // The count never passes the highest count that placement and loading take.
    if (m_bEditEnabled != 1 || g_bComponentPicked != 0) return;
    if (m_nCount < 0 || m_nCount >= kMaxCount || m_bDeleted[m_nCount] != 1) return;
    // A drive comes back with its continuation slot, or not at all; a continuation slot only
    // behind its drive.
    const int n = m_nCount;
    const bool pair = HasContinuation(*this, n);
    if (pair && !CanAppend(2)) return;
    if (m_nType[n] == CT_CONTINUATION && !(n >= 1 && m_nType[n - 1] == CT_AC_DRIVE_CONTROL && m_bDeleted[n - 1] == 0))
        return;
    m_bDeleted[n] = 0;
    if (pair) m_bDeleted[n + 1] = 0;
    m_nCount = n + (pair ? 2 : 1);
    Invalidate(false);
    if (GetDocument()) GetDocument()->SetModifiedFlag();
}

void CZentorvikView::OnEditSelectAllElements() {
    g_nCurrentTool = 0;
    g_bComponentPicked = 0;
    m_bRubberBand = 0;
    m_bGroupSelected = 0;
    m_bSelectAll = 1;
    g_nSelectedCount = 0;
    m_bPastePending = 0;
    int x1 = 10000, y1 = 10000, x2 = 0, y2 = 0;
    for (int i = 0; i < kSlotCount; ++i) {
        if (m_nType[i] < 1 || m_bDeleted[i] != 0) continue;
        m_bSelected[i] = 1;
        ++g_nSelectedCount;
        if (IsTwoPointType(m_nType[i])) {
            x1 = std::min(x1, m_nX[i]);
            y1 = std::min(y1, m_nY[i]);
            x2 = std::max(x2, m_nX2[i]);
            y2 = std::max(y2, m_nY2[i]);
        } else {
            x1 = std::min(x1, SatAdd(m_nX[i], m_nBoxX1[i]));
            y1 = std::min(y1, SatAdd(m_nY[i], m_nBoxY1[i]));
            x2 = std::max(x2, SatAdd(m_nX[i], m_nBoxX2[i]));
            y2 = std::max(y2, SatAdd(m_nY[i], m_nBoxY2[i]));
        }
    }
    m_nGroupX1 = x1;
    m_nGroupY1 = y1;
    m_nGroupX2 = x2;
    m_nGroupY2 = y2;
    Invalidate(true);
}
