// All-files mode: the shared signal table's bookkeeping (the table itself is in
// model/globals.h). Every entry belongs to the view that wrote it, so one view's publishing
// never overwrites or erases what another view published; a view's entries stay until that
// view publishes again (which replaces its published entries), writes the same name again (an
// operated device) or stops. The steps of a paint that read and write the table are the
// view's (engine/all_files.cpp).
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "model/globals.h"

class CZentorvikView;

// How an entry came to be held: published by a paint, or written for an operated device.
// LetGo: a held device the view that wrote it held, or had let go of, as that view closed: the
// entry keeps its name with state 0, held by no view, so that the other views take the 0 in.
// Nothing else removes it than DropLetGoSignals, which a view runs as it writes or publishes
// that name (CZentorvikView::WriteSharedSignal, AllFilesPublish), and the next start
// (ClearSharedSignalsForStart): left in the table after a later entry of the name, it would
// override that entry's press (the import takes the last entry of a name).
enum class SharedSignalKind : unsigned char { Free, Published, Written, LetGo };

// Index of the last entry named name, in table order; -1 when none. An empty name matches
// nothing: a slot without a designation is coupled to nothing.
int FindSharedSignal(std::string_view name);

// The view that wrote entry j (nullptr for an empty entry or one written from outside).
const CZentorvikView* SharedSignalOwner(int j);
// How entry j is held (Free for an entry outside the table).
SharedSignalKind SharedSignalKindOf(int j);
// Marks entry j as held by view, in the given way.
void HoldSharedSignal(int j, const CZentorvikView* view, SharedSignalKind kind);
// An entry nobody holds: no writer and no name.
bool IsFreeSharedSignal(int j);
// Empties entry j: name, state, both bit strings and its holder.
void ClearSharedSignal(int j);

// Empties every entry (name, state and both bit strings) except those that another view which
// is still simulating wrote. Simulate in all-files mode runs it for its view.
void ClearSharedSignalsForStart(const CZentorvikView* self);

// Empties the entries that view wrote (its stop, its destruction), in the live table wherever a
// paint has put it aside (LiveSharedTable).
void ReleaseSharedSignals(const CZentorvikView* view);

// A device drawn under one name in several open files is one device: what a view writes of it
// goes into every entry written under that name, whichever view wrote it, so the last operation
// decides wherever those entries lie in the table (the import takes the last entry of a name).
void WriteToWrittenSignals(std::string_view name, int state);

// A closing view lets go of the device `name` it wrote: its entry written under that name keeps
// the name with state 0, held by no view (SharedSignalKind::LetGo), and the other views' entries
// written under it read 0 too (WriteToWrittenSignals).
void LetGoOfSharedSignal(const CZentorvikView* view, std::string_view name);
// Empties the entries let go under `name` (a view writes or publishes the name itself).
void DropLetGoSignals(std::string_view name);

// The whole table as it stood at one moment, with who held each entry. A paint that runs a
// view's last tick or Step again reads the table as that tick or Step read it (the copy kept as
// its first sweep began), whatever the other views or a click published since, and what it
// writes goes to that copy alone.
struct SharedTableCopy {
    std::array<std::string, kSharedSignalCount> names, inBits, outBits;
    std::array<int, kSharedSignalCount> states{};
    std::array<const CZentorvikView*, kSharedSignalCount> holders{};
    std::array<SharedSignalKind, kSharedSignalCount> kinds{};
    int letGo = 0;
};
// Copies the table into `copy` (a text only where it differs, so a copy made again reuses its
// buffers).
void SaveSharedTable(SharedTableCopy& copy);
// Puts `copy` in the table's place.
void LoadSharedTable(const SharedTableCopy& copy);

// A paint that reads a copy in the table's place puts the table aside into `aside` (the two
// exchanged), and brings it back as it ends; the table put aside first is the live one (a paint
// of another view within that paint puts the first paint's copy aside).
void PutSharedTableAside(SharedTableCopy& aside);
void BringSharedTableBack(SharedTableCopy& aside);

// While it lives, the live table is in the table's place, wherever a paint in progress has put it
// aside; the paint's copy is back in place as it goes. What does not belong to that paint, a view
// closing or stopping (an event loop run inside a paint can close or stop another view), is done
// to the live table under it, so that the other views read it at their next tick.
class LiveSharedTable {
public:
    LiveSharedTable();
    ~LiveSharedTable();
    LiveSharedTable(const LiveSharedTable&) = delete;
    LiveSharedTable& operator=(const LiveSharedTable&) = delete;

private:
    SharedTableCopy* swapped_ = nullptr;  // the copy exchanged with the live table, if any
};
