/*
 * Keeps the books of the shared signal table: which view holds each entry, in what way, and how
 * many entries are let go. The work is done in SharedTable, which only refers to its columns, so
 * the same methods serve the live table and a SharedTableCopy; the free functions apply them to
 * the live one. Kind and let-go count must change together, so entries are changed through Hold
 * and Clear.
 */
#include "model/shared_signals.h"

#include <algorithm>

#include "model/globals.h"
#include "model/open_views.h"
#include "model/view.h"
#include "platform/program_state.h"

namespace {

// Who holds each entry of the live table, and how; its other columns are the globals.
SharedColumn<const CZentorvikView*> g_holders{};
SharedColumn<SharedSignalKind> g_kinds{};
// Must equal the number of LetGo entries in g_kinds, since DropLetGo skips its search when it is
// 0.
int g_letGo = 0;
ZV_PROGRAM_STATE(g_holders, g_kinds, g_letGo);

// The live table: its columns never move.
constexpr SharedTable kLive{g_strSharedName, g_nSharedState, g_strSharedInBits, g_strSharedOutBits,
                            g_holders, g_kinds, g_letGo};

bool InTable(int j) { return j >= 0 && j < kSharedSignalCount; }

// The pointer is looked up among the open views before it is followed, so a view no longer listed
// is not dereferenced.
bool IsSimulatingView(const CZentorvikView* v) {
    const auto& views = OpenViews();
    return std::find(views.begin(), views.end(), v) != views.end() && v->m_bSimulating == 1;
}

template <class T>
void AssignWhereDiffers(SharedColumn<T>& to, const SharedColumn<T>& from) {
    for (size_t j = 0; j < to.size(); ++j)
        if (to[j] != from[j]) to[j] = from[j];
}

}  // namespace

// ---- SharedTable -------------------------------------------------------------------------------

int SharedTable::Find(std::string_view name) const {
    // Cleared entries have empty names, so an empty name would otherwise match one of them.
    if (name.empty()) return -1;
    for (int j = kSharedSignalCount - 1; j >= 0; --j)
        if (names[static_cast<size_t>(j)] == name) return j;
    return -1;
}

const CZentorvikView* SharedTable::Owner(int j) const { return InTable(j) ? holders[static_cast<size_t>(j)] : nullptr; }

SharedSignalKind SharedTable::Kind(int j) const {
    return InTable(j) ? kinds[static_cast<size_t>(j)] : SharedSignalKind::Free;
}

// Changes holder and kind only; name, state and bits stay.
void SharedTable::Hold(int j, const CZentorvikView* view, SharedSignalKind kind) const {
    if (!InTable(j)) return;
    const auto e = static_cast<size_t>(j);
    // The old kind is counted off before the new one is counted on, so marking a LetGo entry LetGo
    // again leaves the count unchanged.
    if (kinds[e] == SharedSignalKind::LetGo) --letGo;
    if (kind == SharedSignalKind::LetGo) ++letGo;
    holders[e] = view;
    kinds[e] = kind;
}

// An entry let go has no holder but still has its name, so it is not free.
bool SharedTable::IsFree(int j) const {
    return InTable(j) && holders[static_cast<size_t>(j)] == nullptr && names[static_cast<size_t>(j)].empty();
}

void SharedTable::Clear(int j) const {
    if (!InTable(j)) return;
    const auto e = static_cast<size_t>(j);
    // Has to come before the kind is overwritten below.
    if (kinds[e] == SharedSignalKind::LetGo) --letGo;
    names[e].clear();
    states[e] = 0;
    inBits[e].clear();
    outBits[e].clear();
    holders[e] = nullptr;
    kinds[e] = SharedSignalKind::Free;
}

void SharedTable::WriteToWritten(std::string_view name, int state) const {
    if (name.empty()) return;
    for (size_t j = 0; j < names.size(); ++j)
        if (kinds[j] == SharedSignalKind::Written && names[j] == name) states[j] = state;
}

void SharedTable::DropLetGo(std::string_view name) const {
    if (letGo == 0) return;
    for (int j = 0; j < kSharedSignalCount; ++j)
        if (kinds[static_cast<size_t>(j)] == SharedSignalKind::LetGo && names[static_cast<size_t>(j)] == name) Clear(j);
}

// Assigns into the existing columns, so the references in table_ stay valid. The count is taken
// along with the kinds it belongs to.
void SharedTableCopy::Take(const SharedTable& from) {
    AssignWhereDiffers(names_, from.names);
    AssignWhereDiffers(inBits_, from.inBits);
    AssignWhereDiffers(outBits_, from.outBits);
    states_ = from.states;
    holders_ = from.holders;
    kinds_ = from.kinds;
    letGo_ = from.letGo;
}

// ---- the live table ----------------------------------------------------------------------------

const SharedTable& LiveSharedTable() { return kLive; }

int FindSharedSignal(std::string_view name) { return kLive.Find(name); }
const CZentorvikView* SharedSignalOwner(int j) { return kLive.Owner(j); }
SharedSignalKind SharedSignalKindOf(int j) { return kLive.Kind(j); }
void HoldSharedSignal(int j, const CZentorvikView* view, SharedSignalKind kind) { kLive.Hold(j, view, kind); }
bool IsFreeSharedSignal(int j) { return kLive.IsFree(j); }
void ClearSharedSignal(int j) { kLive.Clear(j); }

void ClearSharedSignalsForStart(const CZentorvikView* self) {
    for (int j = 0; j < kSharedSignalCount; ++j) {
        const CZentorvikView* owner = kLive.Owner(j);
        // Entries without a holder, those let go included, fall through and are cleared, as are
        // the view's own and those of views that no longer simulate.
        if (owner != nullptr && owner != self && IsSimulatingView(owner)) continue;
        kLive.Clear(j);
    }
}

void ReleaseSharedSignals(const CZentorvikView* view) {
    // Without this test, null would match every entry that has no holder and clear those let go.
    if (view == nullptr) return;
    for (int j = 0; j < kSharedSignalCount; ++j)
        if (kLive.Owner(j) == view) kLive.Clear(j);
}

void LetGoOfSharedSignal(const CZentorvikView* view, std::string_view name) {
    if (view == nullptr || name.empty()) return;
    // Has to run before the loop: once an entry is LetGo, WriteToWritten passes it by and its
    // state would not become 0. If two views wrote "S1" and one closes, both entries read 0, but
    // only the closing view's becomes LetGo.
    kLive.WriteToWritten(name, 0);  // the view's own entries under the name among them
    for (int j = 0; j < kSharedSignalCount; ++j)
        if (kLive.Owner(j) == view && kLive.Kind(j) == SharedSignalKind::Written &&
            kLive.names[static_cast<size_t>(j)] == name)
            kLive.Hold(j, nullptr, SharedSignalKind::LetGo);
}
