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

namespace {
bool Listed(const CZentorvikView* view) {
    const auto& views = Registry();
    return std::find(views.begin(), views.end(), view) != views.end();
}
// Gives back the view's entries and takes it off the list.
void Unlist(CZentorvikView* view) {
    ReleaseSharedSignals(view);
    auto& views = Registry();
    views.erase(std::remove(views.begin(), views.end(), view), views.end());
}
}  // namespace

void CloseOpenView(CZentorvikView* view) {
    if (!Listed(view)) return;
    // What the listeners let go goes to the live table, whatever paint is in progress (a paint
    // that runs a tick again reads a copy of its own, model/shared_signals.h).
    for (const auto& listener : ClosingListeners()) listener(view);
    Unlist(view);
}

// Still listed here, the view's destructor never ran: its construction failed, and the members
// declared after this entry are gone already. The listeners are promised the whole view, so
// none runs.
OpenViewEntry::~OpenViewEntry() {
    if (Listed(view_)) Unlist(view_);
}
