// A view's going. The view's destructor closes it first thing, before any of its members is
// destroyed, so that whatever runs as it closes reads the view as it stood: its slot table,
// its counts and its run state, whatever order the members are declared in.
#pragma once

class CZentorvikView;

// Runs the closing listeners (AddViewClosingListener) with the view, gives back its entries in
// the shared signal table and takes it off the open views' list, in the live table whatever
// paint is in progress. Once: for a view no longer listed it does nothing, so the view's
// OpenViewEntry finds nothing left to do after the destructor. A view whose construction failed
// is not closed: its entry, still listed as it goes, gives back its entries and takes it off
// the list, and no listener runs on what is left of it.
void CloseOpenView(CZentorvikView* view);
