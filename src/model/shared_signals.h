// All-files mode: the shared signal table's bookkeeping (the live table's columns are in
// model/globals.h). Every entry belongs to the view that wrote it, so one view's publishing
// never overwrites or erases what another view published; a view's entries stay until that
// view publishes again (which replaces its published entries), writes the same name again (an
// operated device) or stops. The steps of a paint that read and write the table are the
// view's (engine/all_files.cpp).
//
// There is one live table, and it never moves: the views' ticks and Steps read and write it,
// and whatever closes, stops or releases a view acts on it. A paint that runs a view's last tick
// or Step again reads a copy of the table as that tick or Step began, through a handle of its
// own (SharedTableOf, engine/run_keeping.h); nothing else meets that copy, so nothing run
// inside that paint (an event loop that closes or stops another view, another view's paint)
// can reach it or needs the live table brought back.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "model/globals.h"

class CZentorvikView;

// How an entry came to be held: published by a paint, or written for an operated device.
// LetGo: a held device the view that wrote it held, or had let go of, as that view closed: the
// entry keeps its name with state 0, held by no view, so that the other views take the 0 in.
// Nothing else removes it than DropLetGo, which a view runs as it writes or publishes that name
// (CZentorvikView::WriteSharedSignal, AllFilesPublish), and the next start
// (ClearSharedSignalsForStart): left in the table after a later entry of the name, it would
// override that entry's press (the import takes the last entry of a name).
enum class SharedSignalKind : unsigned char { Free, Published, Written, LetGo };

template <class T>
using SharedColumn = std::array<T, kSharedSignalCount>;

// A shared table: where its columns lie (the live table's, or a copy's), and what is done to
// its entries. A handle, as a span is: its own constness is not the table's. An index outside
// the table reads as a free entry and is written nowhere.
struct SharedTable {
    SharedColumn<std::string>& names;
    SharedColumn<int>& states;
    SharedColumn<std::string>& inBits;   // "LOGO" entries: the module's input bits
    SharedColumn<std::string>& outBits;  // and its output bits
    SharedColumn<const CZentorvikView*>& holders;  // the view that wrote each entry
    SharedColumn<SharedSignalKind>& kinds;
    int& letGo;  // entries held as LetGo

    // Index of the last entry named name, in table order; -1 when none. An empty name matches
    // nothing: a slot without a designation is coupled to nothing.
    int Find(std::string_view name) const;
    // The view that wrote entry j (nullptr for an empty entry or one written from outside).
    const CZentorvikView* Owner(int j) const;
    // How entry j is held.
    SharedSignalKind Kind(int j) const;
    // Marks entry j as held by view, in the given way.
    void Hold(int j, const CZentorvikView* view, SharedSignalKind kind) const;
    // An entry nobody holds: no writer and no name.
    bool IsFree(int j) const;
    // Empties entry j: name, state, both bit strings and its holder.
    void Clear(int j) const;
    // A device drawn under one name in several open files is one device: what a view writes of
    // it goes into every entry written under that name, whichever view wrote it, so the last
    // operation decides wherever those entries lie in the table (the import takes the last
    // entry of a name).
    void WriteToWritten(std::string_view name, int state) const;
    // Empties the entries let go under `name` (a view writes or publishes the name itself).
    void DropLetGo(std::string_view name) const;
};

// The live table.
const SharedTable& LiveSharedTable();

// A table of its own: the whole table as it stood at one moment, with who held each entry. A
// paint that runs a view's last tick or Step again reads the table as that tick or Step read it
// (kept as its first sweep began) from a copy of this kind, whatever the other views or a click
// published since, and what it writes goes to that copy alone.
class SharedTableCopy {
public:
    SharedTableCopy() = default;
    SharedTableCopy(const SharedTableCopy&) = delete;
    SharedTableCopy& operator=(const SharedTableCopy&) = delete;

    const SharedTable& Table() const { return table_; }
    // Takes every entry of `from`, with who holds it (a text only where it differs, so a copy
    // taken again reuses its buffers).
    void Take(const SharedTable& from);

private:
    SharedColumn<std::string> names_, inBits_, outBits_;
    SharedColumn<int> states_{};
    SharedColumn<const CZentorvikView*> holders_{};
    SharedColumn<SharedSignalKind> kinds_{};
    int letGo_ = 0;
    SharedTable table_{names_, states_, inBits_, outBits_, holders_, kinds_, letGo_};
};

// ---- the live table ----------------------------------------------------------------------------

// SharedTable's questions and changes, asked of the live table.
int FindSharedSignal(std::string_view name);
const CZentorvikView* SharedSignalOwner(int j);
SharedSignalKind SharedSignalKindOf(int j);  // Free for an entry outside the table
void HoldSharedSignal(int j, const CZentorvikView* view, SharedSignalKind kind);
bool IsFreeSharedSignal(int j);
void ClearSharedSignal(int j);

// Empties every entry (name, state and both bit strings) except those that another view which
// is still simulating wrote. Simulate in all-files mode runs it for its view.
void ClearSharedSignalsForStart(const CZentorvikView* self);

// Empties the entries that view wrote (its stop, its destruction), whatever paint is in
// progress.
void ReleaseSharedSignals(const CZentorvikView* view);

// A closing view lets go of the device `name` it wrote: its entry written under that name keeps
// the name with state 0, held by no view (SharedSignalKind::LetGo), and the other views' entries
// written under it read 0 too (WriteToWritten).
void LetGoOfSharedSignal(const CZentorvikView* view, std::string_view name);
