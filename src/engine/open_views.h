// The views that exist in this process, in the order they were made. Every view holds an
// OpenViewEntry member, so it is listed from its construction to its destruction. All-files
// mode and the application's window list read the same list.
#pragma once

#include <vector>

class CZentorvikView;

// The open views, oldest first.
const std::vector<CZentorvikView*>& OpenViews();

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
