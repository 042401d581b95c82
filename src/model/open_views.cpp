#include "model/open_views.h"

#include <algorithm>

#include "model/shared_signals.h"
#include "model/view_closing.h"
#include "platform/program_state.h"

namespace {
// Never destroyed, so that a view that outlives static destruction can still leave the list.
std::vector<CZentorvikView*>& Registry() {
    static auto* views = new std::vector<CZentorvikView*>();
    return *views;
}
std::vector<std::function<void(CZentorvikView*)>>& ClosingListeners() {
    static auto* listeners = new std::vector<std::function<void(CZentorvikView*)>>();
    ZV_PROGRAM_STATE(*listeners);
    return *listeners;
}
}  // namespace

void AddViewClosingListener(std::function<void(CZentorvikView*)> listener) {
    ClosingListeners().push_back(std::move(listener));
}

const std::vector<CZentorvikView*>& OpenViews() { return Registry(); }

OpenViewEntry::OpenViewEntry(CZentorvikView* view) : view_(view) { Registry().push_back(view); }

void CloseOpenView(CZentorvikView* view) {
    auto& views = Registry();
    if (std::find(views.begin(), views.end(), view) == views.end()) return;
    for (const auto& listener : ClosingListeners()) listener(view);
    ReleaseSharedSignals(view);
    views.erase(std::remove(views.begin(), views.end(), view), views.end());
}

OpenViewEntry::~OpenViewEntry() { CloseOpenView(view_); }
