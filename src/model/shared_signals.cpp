#include "model/shared_signals.h"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

#include "model/globals.h"
#include "model/open_views.h"
#include "model/view.h"
#include "platform/program_state.h"

namespace {

struct EntryHolder {
    const CZentorvikView* view = nullptr;
    SharedSignalKind kind = SharedSignalKind::Free;
};
std::array<EntryHolder, kSharedSignalCount> g_holder;
int g_letGo = 0;  // entries held as LetGo
// The tables the paints in progress put aside, the first put aside first (it holds the live
// table), and how many LiveSharedTable scopes are open.
std::vector<SharedTableCopy*> g_aside;
int g_liveScopes = 0;
ZV_PROGRAM_STATE(g_holder, g_letGo, g_aside, g_liveScopes);

bool InTable(int j) { return j >= 0 && j < kSharedSignalCount; }

bool IsSimulatingView(const CZentorvikView* v) {
    const auto& views = OpenViews();
    return std::find(views.begin(), views.end(), v) != views.end() && v->m_bSimulating == 1;
}

}  // namespace

int FindSharedSignal(std::string_view name) {
    if (name.empty()) return -1;
    for (int j = kSharedSignalCount - 1; j >= 0; --j)
        if (g_strSharedName[static_cast<size_t>(j)] == name) return j;
    return -1;
}

const CZentorvikView* SharedSignalOwner(int j) { return InTable(j) ? g_holder[static_cast<size_t>(j)].view : nullptr; }

SharedSignalKind SharedSignalKindOf(int j) {
    return InTable(j) ? g_holder[static_cast<size_t>(j)].kind : SharedSignalKind::Free;
}

void HoldSharedSignal(int j, const CZentorvikView* view, SharedSignalKind kind) {
    if (!InTable(j)) return;
    if (g_holder[static_cast<size_t>(j)].kind == SharedSignalKind::LetGo) --g_letGo;
    if (kind == SharedSignalKind::LetGo) ++g_letGo;
    g_holder[static_cast<size_t>(j)] = {view, kind};
}

void WriteToWrittenSignals(std::string_view name, int state) {
    if (name.empty()) return;
    for (int j = 0; j < kSharedSignalCount; ++j)
        if (g_holder[static_cast<size_t>(j)].kind == SharedSignalKind::Written && g_strSharedName[static_cast<size_t>(j)] == name)
            g_nSharedState[static_cast<size_t>(j)] = state;
}

void LetGoOfSharedSignal(const CZentorvikView* view, std::string_view name) {
    if (view == nullptr || name.empty()) return;
    WriteToWrittenSignals(name, 0);  // the view's own entries under the name among them
    for (int j = 0; j < kSharedSignalCount; ++j) {
        const EntryHolder& h = g_holder[static_cast<size_t>(j)];
        if (h.view == view && h.kind == SharedSignalKind::Written && g_strSharedName[static_cast<size_t>(j)] == name)
            HoldSharedSignal(j, nullptr, SharedSignalKind::LetGo);
    }
}

void DropLetGoSignals(std::string_view name) {
    if (g_letGo == 0) return;
    for (int j = 0; j < kSharedSignalCount; ++j)
        if (g_holder[static_cast<size_t>(j)].kind == SharedSignalKind::LetGo && g_strSharedName[static_cast<size_t>(j)] == name)
            ClearSharedSignal(j);
}

bool IsFreeSharedSignal(int j) {
    return g_holder[static_cast<size_t>(j)].view == nullptr && g_strSharedName[static_cast<size_t>(j)].empty();
}

void ClearSharedSignal(int j) {
    if (g_holder[static_cast<size_t>(j)].kind == SharedSignalKind::LetGo) --g_letGo;
    g_strSharedName[static_cast<size_t>(j)].clear();
    g_nSharedState[static_cast<size_t>(j)] = 0;
    g_strSharedInBits[static_cast<size_t>(j)].clear();
    g_strSharedOutBits[static_cast<size_t>(j)].clear();
    g_holder[static_cast<size_t>(j)] = {};
}

void ClearSharedSignalsForStart(const CZentorvikView* self) {
    for (int j = 0; j < kSharedSignalCount; ++j) {
        const CZentorvikView* owner = g_holder[static_cast<size_t>(j)].view;
        if (owner != nullptr && owner != self && IsSimulatingView(owner)) continue;
        ClearSharedSignal(j);
    }
}

void ReleaseSharedSignals(const CZentorvikView* view) {
    if (view == nullptr) return;
    const LiveSharedTable live;
    for (int j = 0; j < kSharedSignalCount; ++j)
        if (g_holder[static_cast<size_t>(j)].view == view) ClearSharedSignal(j);
}

namespace {
template <class T, class U>
void AssignWhereDiffers(T& to, const U& from) {
    for (size_t j = 0; j < to.size(); ++j)
        if (to[j] != from[j]) to[j] = from[j];
}
}  // namespace

void SaveSharedTable(SharedTableCopy& copy) {
    AssignWhereDiffers(copy.names, g_strSharedName);
    AssignWhereDiffers(copy.inBits, g_strSharedInBits);
    AssignWhereDiffers(copy.outBits, g_strSharedOutBits);
    copy.states = g_nSharedState;
    for (size_t j = 0; j < g_holder.size(); ++j) {
        copy.holders[j] = g_holder[j].view;
        copy.kinds[j] = g_holder[j].kind;
    }
    copy.letGo = g_letGo;
}

void LoadSharedTable(const SharedTableCopy& copy) {
    AssignWhereDiffers(g_strSharedName, copy.names);
    AssignWhereDiffers(g_strSharedInBits, copy.inBits);
    AssignWhereDiffers(g_strSharedOutBits, copy.outBits);
    g_nSharedState = copy.states;
    for (size_t j = 0; j < g_holder.size(); ++j) g_holder[j] = {copy.holders[j], copy.kinds[j]};
    g_letGo = copy.letGo;
}

namespace {
void SwapSharedTable(SharedTableCopy& copy) {
    g_strSharedName.swap(copy.names);
    g_strSharedInBits.swap(copy.inBits);
    g_strSharedOutBits.swap(copy.outBits);
    g_nSharedState.swap(copy.states);
    for (size_t j = 0; j < g_holder.size(); ++j) {
        std::swap(g_holder[j].view, copy.holders[j]);
        std::swap(g_holder[j].kind, copy.kinds[j]);
    }
    std::swap(g_letGo, copy.letGo);
}
}  // namespace

void PutSharedTableAside(SharedTableCopy& aside) {
    SwapSharedTable(aside);
    g_aside.push_back(&aside);
}

void BringSharedTableBack(SharedTableCopy& aside) {
    SwapSharedTable(aside);
    g_aside.erase(std::remove(g_aside.begin(), g_aside.end(), &aside), g_aside.end());
}

LiveSharedTable::LiveSharedTable() {
    if (g_liveScopes++ > 0 || g_aside.empty()) return;
    swapped_ = g_aside.front();
    SwapSharedTable(*swapped_);
}

LiveSharedTable::~LiveSharedTable() {
    --g_liveScopes;
    if (swapped_) SwapSharedTable(*swapped_);
}
