// A view's going. The view's destructor closes it first thing, before any of its members is
// destroyed, so that whatever runs as it closes reads the view as it stood: its slot table,
// its counts and its run state, whatever order the members are declared in.
#pragma once

class CZentorvikView;

// Runs the closing listeners (AddViewClosingListener) with the view, gives back its entries in
// the shared signal table and takes it off the open views' list. Once: for a view no longer
// listed it does nothing, so the view's OpenViewEntry, which closes the view as it goes (a view
// whose construction failed), finds nothing left to do after the destructor.
void CloseOpenView(CZentorvikView* view);
