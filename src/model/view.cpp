/*
 * Keeps a view's slot table: clearing, appending, marking removed and searching by name. Slots are
 * handed out in order at m_nCount, and removal only sets a flag, so indices stay stable. Scans
 * stop at ScanCount and pass over removed or typeless slots.
 */
#include "model/view.h"

#include "model/doc.h"
#include "model/slot_members.h"
#include "model/test_hooks.h"
#include "model/view_closing.h"
#include "platform/program_state.h"

void (*g_pfnViewMade)(CZentorvikView& view) = nullptr;
ZV_PROGRAM_STATE(g_pfnViewMade);

CZentorvikView::CZentorvikView() {
    ClearSlotTable();
    // Runs after the clearing, so the hook gets a view with an empty table.
    if (g_pfnViewMade) g_pfnViewMade(*this);
}

// Closed before any member goes: the closing listeners read the view whole.
CZentorvikView::~CZentorvikView() { CloseOpenView(this); }

// The numbered members by number, as tables of member pointers (nothing built per call: the
// accessors run for every slot whenever the table is cleared).
namespace {
using V = CZentorvikView;
constexpr const auto& kNets = kNetMembers;
constexpr const auto& kTexts = kTextMembers;
constexpr const auto& kParams = kParamMembers;
constexpr const auto& kTerms = kTermMembers;
// k = 9 gives index 8; k = 0 or 10 gives index 0, the same member as k = 1, which keeps the lookup
// inside the tables.
constexpr int Index(int k) { return (k >= 1 && k <= 9) ? k - 1 : 0; }
}  // namespace

SlotArray<int>& CZentorvikView::Net(int k) { return this->*kNets[Index(k)]; }
SlotArray<std::string>& CZentorvikView::Text(int k) { return this->*kTexts[Index(k)]; }
SlotArray<int>& CZentorvikView::Param(int k) { return this->*kParams[Index(k)]; }
SlotArray<Letter2>& CZentorvikView::Term(int k) { return this->*kTerms[Index(k)]; }

void CZentorvikView::ClearSlot(int i) {
    if (i < 0 || i >= kSlotCount) return;
    ForEachSlotMember(*this, kSlotAll, [i](auto& member, const auto& entry) {
        // The list entry's Value type selects the cleared value.
        member[i] = SlotCleared<typename std::decay_t<decltype(entry)>::Value>::Value();
    });
}

void CZentorvikView::ClearSlotTable() {
    for (int i = 0; i < kSlotCount; ++i) ClearSlot(i);
    m_nCount = 0;
}

int CZentorvikView::AppendSlot() {
    // At count 998 slot 998 is handed out; at 999 the append is refused.
    if (!CanAppend()) return -1;
    int i = m_nCount;
    m_nId[i] = i;
    ++m_nCount;
    return i;
}

void CZentorvikView::RemoveSlot(int i) {
    if (i >= 0 && i < kSlotCount) m_bDeleted[i] = 1;
}

bool CZentorvikView::IsLive(int i) const {
    return i >= 0 && i < ScanCount() && m_nType[i] != 0 && m_bDeleted[i] == 0;
}

int CZentorvikView::FindByName(std::string_view name, int from) const {
    int n = ScanCount();
    // Passing the last hit plus 1 as from finds the next duplicate.
    for (int i = from < 0 ? 0 : from; i < n; ++i)
        if (m_bDeleted[i] == 0 && m_nType[i] != 0 && m_strName[i] == name) return i;
    return -1;
}
