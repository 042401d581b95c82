// The views that exist in this process, in the order they were made. Every view holds an
// OpenViewEntry member, so it is listed from its construction to its destruction. All-files
// mode and the application's window list read the same list.
#pragma once

#include <functional>
#include <vector>

class CZentorvikView;

// The open views, oldest first.
const std::vector<CZentorvikView*>& OpenViews();

// Adds a function called with each view as it goes, before it leaves the list (windows that
// belong to a view close with it).
void AddViewClosingListener(std::function<void(CZentorvikView*)> listener);

// Lists its view while it lives. On destruction it also gives back the view's entries in the
// shared signal table.
class OpenViewEntry {
public:
    explicit OpenViewEntry(CZentorvikView* view);
    ~OpenViewEntry();
    OpenViewEntry(const OpenViewEntry&) = delete;
    OpenViewEntry& operator=(const OpenViewEntry&) = delete;

private:
    CZentorvikView* view_;
};
