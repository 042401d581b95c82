// What the logic folders keep of a view, outside the slot members, in one table per view: the
// pin table (pins.cpp), the look of the sheet as a sweep began (sweep_look.cpp) and the run's
// start (startup.cpp). Each part is written by its own file only; the pins also read the look.
//
// The table lives with the view's lookup tables (FamilyIndex), which are the view's own and go
// with it; Stop drops it sooner (logic_common.cpp). Within the logic folders only.
#pragma once

#include <cstdint>
#include <vector>

#include "families/common/family_index.h"
#include "families/logic/contact_rule.h"
#include "families/logic/startup_state.h"
#include "model/globals.h"
#include "model/view.h"

namespace logic::tables {

// What the pin table remembers of a pin for one build of the lookup tables:
// - where its NUME command published its point on a context that draws nothing, valid while
//   the slot keeps its orientation and is drawn at the same origin and scale with the same
//   command (place and type are part of the build);
// - what it meets at a model point: the last wire ending there, the last wire running
//   vertically through it and the direct-join sources whose output lies on it (of every kind;
//   the caller filters), valid for that point.
struct PinEntry {
    bool pointKnown = false;
    std::int16_t f0 = 0, f1 = 0;  // the NUME command's offsets
    int deviceX = 0, deviceY = 0, modelX = 0, modelY = 0;

    bool meetsKnown = false;
    int x = 0, y = 0;  // the model point of what follows
    int end = -1;      // the last wire ending on the point
    int through = -1;  // the last wire running vertically through it
    std::uint32_t begin = 0, stop = 0;  // sources in the pool
};
// A slot's pins, with what their points were published for.
struct SlotEntry {
    unsigned stamp = 0;  // the table's stamp the entry belongs to (0: none yet)
    int orientation = 0;
    int x0 = 0, y0 = 0;
    double s = 0;
    PinEntry pin[9];
};
// The pin table.
struct Pins {
    unsigned generation = 0;  // the build of the lookup tables the entries belong to
    unsigned stamp = 0;       // moves on with the build, and when the pool is emptied
    std::vector<SlotEntry> slots = std::vector<SlotEntry>(kSlotCount);
    std::vector<int> pool;
};

// The sheet as a sweep began: the letters of the wires and whether each direct-join source
// passed its 1, taken before each sweep of a simulating paint, per slot below the scan count
// it was taken at (a letter 0 where no wire lies); and which sweep of the run's start it is.
struct SweepLook {
    unsigned paint = 0;     // the paint (PaintSerial) and pass it serves; 0: none
    int pass = -1;
    bool fromPass7 = false;  // taken as a sweep 7 began
    bool startup = false;    // a sweep of the run up to and including its first sweep 7
    bool first = false;      // the run's first sweep
    std::vector<char> letter;
    std::vector<std::uint8_t> one;
    // The live wires and direct-join sources (logic contacts, counters, bistables, dividers,
    // timers) of one build of the lookup tables.
    unsigned build = 0;  // 0: not made
    std::vector<int> wires;
    std::vector<int> sources;

    // The look when it serves the current sweep, or nullptr outside one.
    const SweepLook* Now() const {
        if (paint == 0 || paint != PaintSerial() || pass != g_nPass) return nullptr;
        return this;
    }
};

// The letter of `slot` and whether `source` passes a 1, as `look` (the look serving this sweep,
// or nullptr) has them, else as they stand.
inline char LetterAsBegan(const CZentorvikView& view, const SweepLook* look, int slot) {
    if (look && static_cast<unsigned>(slot) < look->letter.size()) {
        const char c = look->letter[static_cast<std::size_t>(slot)];
        if (c != 0) return c;
    }
    return view.m_szPotential[slot][0];
}
[[gnu::always_inline]] inline bool PassedOneAsBegan(const CZentorvikView& view, const SweepLook* look, int source,
                                                    int type) {
    if (look && static_cast<unsigned>(source) < look->one.size())
        return look->one[static_cast<std::size_t>(source)] == 1;
    return SourcePassesOne(view, source, type);
}

struct ViewTables {
    Pins pins;
    SweepLook look;
    StartupState start;
};

// The table answered last, taken again while the same view asks (see TablesOf).
struct LastTables {
    const CZentorvikView* view = nullptr;
    ViewTables* tables = nullptr;
};
inline LastTables g_last;

// TablesOf for another view than the last one.
ViewTables& TablesOfSlow(const CZentorvikView& view);

// The view's table, made at its first use (with the view's lookup tables when no family asked
// for them yet). The table answered last is taken again while the same view asks; a table
// that goes forgets being the last, so a view made later in the place of one that went never
// finds it.
inline ViewTables& TablesOf(const CZentorvikView& view) {
    if (g_last.view == &view) [[likely]]
        return *g_last.tables;
    return TablesOfSlow(view);
}

// FindTables for another view than the last one.
ViewTables* FindTablesSlow(const CZentorvikView& view);

// The view's table when it has one (a logic block sampled a pin in this run, or the run has
// logic blocks), else nullptr.
inline ViewTables* FindTables(const CZentorvikView& view) {
    if (g_last.view == &view) [[likely]]
        return g_last.tables;
    return FindTablesSlow(view);
}

// Drops the view's table (Stop).
void ForgetTables(const CZentorvikView& view);

}  // namespace logic::tables
