// The views that exist in this process, in the order they were made. Every view holds an
// OpenViewEntry member, so it is listed from its construction until its destructor closes it.
// All-files mode and the application's window list read the same list.
#pragma once

#include <functional>
#include <vector>

class CZentorvikView;

// The open views, oldest first.
const std::vector<CZentorvikView*>& OpenViews();

// Adds a function called with each view as it goes, before it leaves the list (windows that
// belong to a view close with it).
void AddViewClosingListener(std::function<void(CZentorvikView*)> listener);

// Lists its view from its construction until the view closes (CloseOpenView, which the view's
// destructor runs first thing). Where the view's construction failed, the entry takes it off the
// list as it goes and gives back its entries in the shared table, without the closing listeners.
class OpenViewEntry {
public:
    explicit OpenViewEntry(CZentorvikView* view);
    ~OpenViewEntry();
    OpenViewEntry(const OpenViewEntry&) = delete;
    OpenViewEntry& operator=(const OpenViewEntry&) = delete;

private:
    CZentorvikView* view_;
};
