#include "families/logic/logic_common.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "engine/simulation.h"
#include "engine/step_replay.h"
#include "families/common/poles.h"
#include "families/common/terminals.h"
#include "model/globals.h"

namespace logic {

namespace {

bool Live(const CZentorvikView& v, int i) { return v.m_nType[i] >= 1 && v.m_bDeleted[i] == 0; }

// A vertical wire stored top end first whose span holds the point.
bool RunsThrough(const CZentorvikView& v, int w, int px, int py) {
    return v.m_nX[w] == px && v.m_nX2[w] == px && v.m_nY[w] <= py && py <= v.m_nY2[w];
}

// Where the output of a direct-join source lies from its origin, for each kind of source.
struct SourceSpot {
    int dx, dy;
};
constexpr SourceSpot kSourceSpots[] = {
    {12, 0},   // contacts and edges 10050-10053
    {15, 6},   // bistable, divider, timers 10064-10069
    {15, 12},  // pulse counter 10063
    {15, 24},  // up/down counter 10075
};

unsigned KindOf(int type) {
    if (IsLogicContact(type)) return kFromContacts;
    if (IsLogicStateSource(type)) return kFromBlocks;
    return 0;
}

}  // namespace

bool SourceOutputOffset(int type, int& dx, int& dy) {
    if (IsLogicContact(type)) {
        dx = 12;
        dy = 0;
    } else if (type >= 10064 && type <= 10069) {
        dx = 15;
        dy = 6;
    } else if (type == 10063) {
        dx = 15;
        dy = 12;
    } else if (type == 10075) {
        dx = 15;
        dy = 24;
    } else {
        return false;
    }
    return true;
}

namespace {

inline bool PassesOne(const CZentorvikView& view, int source, int type) {
    const int state = view.m_nState[source];
    switch (type) {
    case 10050: case 10052: return state == 1 && view.m_nNet3[source] == kDirectOne;
    case 10051: case 10053: return state == 0 && view.m_nNet3[source] == kDirectOne;
    default: return IsLogicStateSource(type) && state == 1;
    }
}

}  // namespace

namespace pintable {

// What the logic folders remember of a pin for one build of the lookup tables:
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
// The sheet as a sweep began: the letters of the wires and whether each direct-join source
// passed its 1, taken before each sweep of a simulating paint, per slot below the scan count
// it was taken at (a letter 0 where no wire lies).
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
};
struct PinTable {
    unsigned generation = 0;  // the build of the lookup tables the entries belong to
    unsigned stamp = 0;       // moves on with the build, and when the pool is emptied
    std::vector<SlotEntry> slots = std::vector<SlotEntry>(kSlotCount);
    std::vector<int> pool;
    SweepLook look;
    StartupState start;
};

}  // namespace pintable

namespace {

using pintable::PinEntry;
using pintable::PinTable;
using pintable::SlotEntry;
using pintable::SweepLook;

// Beyond this many pooled sources the pool is emptied and every entry forgotten.
constexpr std::size_t kPoolLimit = std::size_t{1} << 16;

// The view's pin table, or none yet. It lives with the view's lookup tables (FamilyIndex), which
// are the view's own and go with it; Stop drops it sooner. The table answered last is taken again
// while the same view asks; a table that goes forgets being the last, so a view made later in
// the place of one that went never finds it.
const CZentorvikView* g_lastView = nullptr;
PinTable* g_lastTable = nullptr;

struct PinTableHolder {
    std::unique_ptr<PinTable> table;

    PinTableHolder() = default;
    PinTableHolder(const PinTableHolder&) = delete;
    PinTableHolder& operator=(const PinTableHolder&) = delete;
    ~PinTableHolder() { Drop(); }
    void Drop() {
        if (table && g_lastTable == table.get()) {
            g_lastView = nullptr;
            g_lastTable = nullptr;
        }
        table.reset();
    }
};

inline bool IsLast(const CZentorvikView& view) { return g_lastView == &view; }

// PinTableOf for another view than the last one.
[[gnu::noinline]] PinTable& PinTableSlow(const CZentorvikView& view) {
    // The view's lookup tables are made here when no family asked for them yet.
    std::shared_ptr<FamilyIndex>& index = const_cast<CZentorvikView&>(view).m_pFamilyIndex;
    if (!index) index = std::make_shared<FamilyIndex>();
    PinTableHolder& holder = index->Derived<PinTableHolder>();
    if (!holder.table) holder.table = std::make_unique<PinTable>();
    g_lastView = &view;
    g_lastTable = holder.table.get();
    return *g_lastTable;
}

inline PinTable& PinTableOf(const CZentorvikView& view) {
    if (IsLast(view)) [[likely]]
        return *g_lastTable;
    return PinTableSlow(view);
}

// The view's table when it has one (a logic block sampled a pin in this run), else nullptr.
PinTable* FindPinTable(const CZentorvikView& view) {
    if (IsLast(view)) return g_lastTable;
    FamilyIndex* index = view.m_pFamilyIndex.get();
    return index ? index->Derived<PinTableHolder>().table.get() : nullptr;
}

// Before every sweep of a simulating paint: the sweep's part of the run's start (the gates
// settle before each sweep of the start but the first), then what the sweep begins with, for
// the blocks that take their inputs so. Pass 0 follows the tick's reset of the letters, which
// leaves nothing to see yet: it serves what sweep 7 of the last paint began with, while the
// slot count stands. The first sweep of a run has no sweep 7 before it: it is served what it
// begins with (every letter as Simulate left it).
void TakeSweepLook(CZentorvikView& view) {
    PinTable* t = FindPinTable(view);
    if (!t) return;  // no logic block in this run
    SweepLook& look = t->look;
    const unsigned paint = PaintSerial();
    const int n = std::min(view.ScanCount(), kSlotCount);
    StartupState& start = t->start;
    look.startup = !start.lastSweepBegun;
    look.first = !start.sweepBegun;
    // A paint that waits for the next Step moves nothing: the start moves on with the paints
    // that run a tick (one that runs the last tick again puts it back after).
    if (RunsATick(view)) {
        start.sweepBegun = true;
        if (g_nPass == kLastPass) start.lastSweepBegun = true;
        if (look.startup && !look.first && !SettleGates(view)) return;
    }
    if (g_nPass == 0 && look.fromPass7 && look.paint != 0 && look.letter.size() == static_cast<std::size_t>(n)) {
        look.paint = paint;
        look.pass = 0;
        return;
    }
    // The wires and sources are listed once per build of the tables (a build follows any
    // change of a slot's type, removal or the count); without tables, in every sweep.
    const FamilyIndex* ix = view.m_pFamilyIndex.get();
    const unsigned build = ix ? ix->Generation() : 0;
    if (build == 0 || build != look.build || look.letter.size() != static_cast<std::size_t>(n)) {
        look.wires.clear();
        look.sources.clear();
        for (int i = 0; i < n; ++i) {
            const int type = view.m_nType[i];
            if (!Live(view, i)) continue;
            if (IsWireType(type)) look.wires.push_back(i);
            if (IsLogicContact(type) || IsLogicStateSource(type)) look.sources.push_back(i);
        }
        look.letter.assign(static_cast<std::size_t>(n), 0);
        look.one.assign(static_cast<std::size_t>(n), 0);
        look.build = build;
    }
    // Every listed wire lies below the count: the member's entries are read directly.
    char* letter = look.letter.data();
    const Letter15* potential = &view.m_szPotential[0];
    for (int w : look.wires) letter[w] = potential[w][0];
    for (int i : look.sources) look.one[static_cast<std::size_t>(i)] = PassesOne(view, i, view.m_nType[i]) ? 1 : 0;
    look.paint = paint;
    look.pass = g_nPass;
    look.fromPass7 = g_nPass == kLastPass;
}

// The look that serves the current sweep, or nullptr outside one.
inline const SweepLook* LookNow(const PinTable& t) {
    const SweepLook& look = t.look;
    if (look.paint == 0 || look.paint != PaintSerial() || look.pass != g_nPass) return nullptr;
    return &look;
}

// The letter of `slot` and whether `source` passes a 1, as `look` (the look serving this sweep,
// or nullptr) has them, else as they stand.
inline char LetterAsBegan(const CZentorvikView& view, const SweepLook* look, int slot) {
    if (look && static_cast<unsigned>(slot) < look->letter.size()) {
        const char c = look->letter[static_cast<std::size_t>(slot)];
        if (c != 0) return c;
    }
    return view.m_szPotential[slot][0];
}

inline bool PassedOneAsBegan(const CZentorvikView& view, const SweepLook* look, int source, int type) {
    if (look && static_cast<unsigned>(source) < look->one.size()) return look->one[static_cast<std::size_t>(source)] == 1;
    return PassesOne(view, source, type);
}

void ForgetPinTable(const CZentorvikView& view) {
    if (FamilyIndex* index = view.m_pFamilyIndex.get()) index->Derived<PinTableHolder>().Drop();
}

[[gnu::noinline]] void NewStamp(PinTable& t, unsigned generation) {
    t.generation = generation;
    ++t.stamp;
    t.pool.clear();
}

[[gnu::noinline]] void ResetSlot(SlotEntry& e, unsigned stamp) {
    e.stamp = stamp;
    for (PinEntry& p : e.pin) {
        p.pointKnown = false;
        p.meetsKnown = false;
    }
}

// The entry of slot `cur` (0 <= cur < kSlotCount) for the tables' current build.
inline SlotEntry& SlotOf(PinTable& t, const FamilyIndex& ix, int cur) {
    if (t.generation != ix.Generation()) [[unlikely]]
        NewStamp(t, ix.Generation());
    SlotEntry& e = t.slots[static_cast<std::size_t>(cur)];
    if (e.stamp != t.stamp) [[unlikely]]
        ResetSlot(e, t.stamp);
    return e;
}

// The same, with the points of its pins forgotten unless they were published for this
// origin, scale and orientation.
inline SlotEntry& PlacedSlotOf(PinTable& t, const FamilyIndex& ix, int cur, int orientation, int x, int y,
                               double s) {
    SlotEntry& e = SlotOf(t, ix, cur);
    if (e.x0 != x || e.y0 != y || e.s != s || e.orientation != orientation) [[unlikely]] {
        e.x0 = x;
        e.y0 = y;
        e.s = s;
        e.orientation = orientation;
        for (PinEntry& p : e.pin) p.pointKnown = false;
    }
    return e;
}

// The sources whose output lies on model point (px, py), of every kind, in slot order, appended
// to `out`.
void SourcesAt(const CZentorvikView& view, const FamilyIndex& ix, int px, int py, std::vector<int>& out) {
    const std::size_t begin = out.size();
    for (const SourceSpot& spot : kSourceSpots) {
        const long long sx = static_cast<long long>(px) - spot.dx;
        const long long sy = static_cast<long long>(py) - spot.dy;
        if (sx < INT_MIN || sy < INT_MIN) continue;  // no slot lies beyond the int range
        for (int j : ix.ComponentsAt(static_cast<int>(sx), static_cast<int>(sy))) {
            int dx = 0, dy = 0;
            if (SourceOutputOffset(view.m_nType[j], dx, dy) && dx == spot.dx && dy == spot.dy) out.push_back(j);
        }
    }
    std::sort(out.begin() + static_cast<std::ptrdiff_t>(begin), out.end());
}

// Works out what pin entry m meets at model point (px, py).
[[gnu::noinline]] const PinEntry& WorkOutMeets(PinTable& t, const CZentorvikView& view, const FamilyIndex& ix,
                                               PinEntry& m, int px, int py) {
    if (t.pool.size() > kPoolLimit) {
        // Every entry is forgotten with the pool; the current slot's starts afresh (its
        // points are worked out again at their next use).
        NewStamp(t, t.generation);
        ResetSlot(t.slots[static_cast<std::size_t>(view.m_nCur)], t.stamp);
    }
    m.meetsKnown = true;
    m.x = px;
    m.y = py;
    const std::span<const int> ends = ix.WiresAt(px, py);
    m.end = ends.empty() ? -1 : ends.back();
    m.through = -1;
    const std::span<const int> verticals = ix.VerticalWiresAtX(px);
    for (auto it = verticals.rbegin(); it != verticals.rend(); ++it)
        if (RunsThrough(view, *it, px, py)) {
            m.through = *it;
            break;
        }
    // The sources, in slot order.
    m.begin = static_cast<std::uint32_t>(t.pool.size());
    SourcesAt(view, ix, px, py, t.pool);
    m.stop = static_cast<std::uint32_t>(t.pool.size());
    return m;
}

inline const PinEntry& MeetsOf(PinTable& t, const CZentorvikView& view, const FamilyIndex& ix, PinEntry& m, int px,
                               int py) {
    if (m.meetsKnown && m.x == px && m.y == py) [[likely]]
        return m;
    return WorkOutMeets(t, view, ix, m, px, py);
}

// Draws pin k of the current slot on a context that draws nothing (with the entry of its
// slot), or publishes the point it published before. Answers the pin's entry.
[[gnu::noinline]] void RecordPoint(CZentorvikView& view, CDC& dc, double s, int x, int y, int k,
                                   const fam::TerminalDef& pin, const FamilyIndex& ix, PinEntry& p) {
    fam::DrawTerminal(view, dc, s, x, y, k, pin, &ix);
    p.pointKnown = true;
    p.f0 = pin.command.f[0];
    p.f1 = pin.command.f[1];
    p.deviceX = g_nPinX;
    p.deviceY = g_nPinY;
    p.modelX = g_nPinModelX;
    p.modelY = g_nPinModelY;
}

inline PinEntry& PublishPoint(CZentorvikView& view, CDC& dc, double s, int x, int y, int k, const fam::TerminalDef& pin,
                              const FamilyIndex& ix, SlotEntry& e) {
    PinEntry& p = e.pin[k - 1];
    if (p.pointKnown && p.f0 == pin.command.f[0] && p.f1 == pin.command.f[1]) [[likely]] {
        g_nPinX = p.deviceX;
        g_nPinY = p.deviceY;
        g_nPinModelX = p.modelX;
        g_nPinModelY = p.modelY;
    } else {
        RecordPoint(view, dc, s, x, y, k, pin, ix, p);
    }
    return p;
}

// SamplePin for pin k of the current slot with what its point meets.
[[gnu::always_inline]] inline int SampleMeets(CZentorvikView& view, const PinTable& t, const PinEntry& meets, int k, const PinJoin& join,
                int* joinedWire) {
    const int cur = view.m_nCur;
    // The last wire in slot order gives the letter; it joins at an end or runs through.
    int wire = meets.end;
    if (join.through && meets.through > wire) wire = meets.through;

    // Direct joins, in slot order; each source that passes its 1 is seen (a falling edge's
    // pulse is taken even when a later slot decides the pin).
    int source = -1;
    bool sourceOne = false;
    const SweepLook* look = join.asSweepBegan ? LookNow(t) : nullptr;
    if (join.sources != kNoSources && join.record == PinRecord::Input) {
        for (std::uint32_t n = meets.begin; n < meets.stop; ++n) {
            const int j = t.pool[n];
            const int type = view.m_nType[j];
            if ((KindOf(type) & join.sources) == 0) continue;
            const bool one = PassedOneAsBegan(view, look, j, type);
            if (one && type == 10053 && join.takesPulse) view.m_nNet3[j] = 0;
            source = j;
            sourceOne = one;
        }
    }

    if (joinedWire) *joinedWire = wire;
    if (wire < 0 && source < 0) return -1;
    SlotArray<int>& net = fam::NetOf(view, k);
    if (wire >= 0) {
        SetLetter(fam::TermOf(view, k)[cur], LetterAsBegan(view, look, wire));
        switch (join.record) {
        case PinRecord::Input: net[cur] = view.m_nNet1[wire]; break;
        case PinRecord::WireSlot: net[cur] = wire; break;
        case PinRecord::Output:
            net[cur] = wire;
            if (k < 9) fam::NetOf(view, k + 1)[cur] = view.m_nNet1[wire];
            break;
        }
    }
    if (source > wire) {
        net[cur] = sourceOne ? kDirectOne : 0;
        return source;
    }
    return wire;
}

}  // namespace

int SamplePin(CZentorvikView& view, const FamilyIndex& ix, int k, const PinJoin& join, int* joinedWire) {
    const int cur = view.m_nCur;
    if (k < 1 || k > 9 || cur < 0 || cur >= kSlotCount) {
        if (joinedWire) *joinedWire = -1;
        return -1;
    }
    PinTable& t = PinTableOf(view);
    PinEntry& p = SlotOf(t, ix, cur).pin[k - 1];
    return SampleMeets(view, t, MeetsOf(t, view, ix, p, g_nPinModelX, g_nPinModelY), k, join, joinedWire);
}

void SlotPins::Resolve() {
    resolved_ = true;
    drawsNothing_ = dc_.DrawsNothing();
    const int cur = view_.m_nCur;
    if (ix_ && drawsNothing_ && cur >= 0 && cur < kSlotCount) [[likely]] {
        // On a context that draws nothing the pins publish the points they published before,
        // as long as nothing a point depends on changed.
        table_ = &PinTableOf(view_);
        slot_ = &PlacedSlotOf(*table_, *ix_, cur, view_.m_nOrientation[cur], x_, y_, s_);
    }
}

int SlotPins::DrawAndSample(int k, const fam::TerminalDef& pin, bool sample, const PinJoin& join) {
    if (!resolved_) Resolve();
    if (slot_ && k >= 1 && k <= 9) [[likely]] {
        if (!sample) return -1;
        PinEntry& p = PublishPoint(view_, dc_, s_, x_, y_, k, pin, *ix_, *slot_);
        return SampleMeets(view_, *table_, MeetsOf(*table_, view_, *ix_, p, p.modelX, p.modelY), k, join, nullptr);
    }
    // On a context that draws nothing a pin that is not sampled has nothing to do: its point
    // is only published for the sampling.
    if (drawsNothing_ && (!ix_ || !sample)) return -1;
    DrawPin(view_, dc_, s_, x_, y_, k, pin, ix_);
    return ix_ && sample ? SamplePin(view_, *ix_, k, join) : -1;
}

int SlotPins::DrawThenSample(int k, const fam::TerminalDef& pin, const PinJoin& join, int* wire) {
    if (!resolved_) Resolve();
    if (slot_ && k >= 1 && k <= 9) [[likely]] {
        PinEntry& p = PublishPoint(view_, dc_, s_, x_, y_, k, pin, *ix_, *slot_);
        return SampleMeets(view_, *table_, MeetsOf(*table_, view_, *ix_, p, p.modelX, p.modelY), k, join, wire);
    }
    DrawPin(view_, dc_, s_, x_, y_, k, pin, ix_);
    if (ix_) return SamplePin(view_, *ix_, k, join, wire);
    if (wire) *wire = -1;
    return -1;
}

char SlotPins::DrawThenRead(int k, const fam::TerminalDef& pin, bool through, int* wire) {
    if (!resolved_) Resolve();
    if (slot_ && k >= 1 && k <= 9) [[likely]] {
        PinEntry& p = PublishPoint(view_, dc_, s_, x_, y_, k, pin, *ix_, *slot_);
        const PinEntry& m = MeetsOf(*table_, view_, *ix_, p, p.modelX, p.modelY);
        const int w = through && m.through > m.end ? m.through : m.end;
        if (wire) *wire = w;
        return w >= 0 ? view_.m_szPotential[w][0] : '\0';
    }
    DrawPin(view_, dc_, s_, x_, y_, k, pin, ix_);
    if (ix_) return ReadPin(view_, *ix_, k, through, wire);
    if (wire) *wire = -1;
    return '\0';
}

void DrawPin(CZentorvikView& view, CDC& dc, double s, int x, int y, int k, const fam::TerminalDef& pin,
             const FamilyIndex* ix) {
    const int cur = view.m_nCur;
    if (!ix || k < 1 || k > 9 || cur < 0 || cur >= kSlotCount || !dc.DrawsNothing()) {
        fam::DrawTerminal(view, dc, s, x, y, k, pin, ix);
        return;
    }
    // On a context that draws nothing the pin publishes the point it published before, as long
    // as nothing the point depends on changed.
    PinTable& t = PinTableOf(view);
    PublishPoint(view, dc, s, x, y, k, pin, *ix, PlacedSlotOf(t, *ix, cur, view.m_nOrientation[cur], x, y, s));
}

int DrawAndSamplePin(CZentorvikView& view, CDC& dc, double s, int x, int y, int k, const fam::TerminalDef& pin,
                     const FamilyIndex* ix, bool sample, const PinJoin& join) {
    if (!(ix && sample) && dc.DrawsNothing()) return -1;
    return SlotPins(view, dc, s, x, y, ix).DrawAndSample(k, pin, sample, join);
}

char ReadPin(const CZentorvikView& view, const FamilyIndex& ix, int k, bool through, int* wire) {
    int w = -1;
    const int cur = view.m_nCur;
    if (k >= 1 && k <= 9 && cur >= 0 && cur < kSlotCount) {
        PinTable& t = PinTableOf(view);
        const PinEntry& m = MeetsOf(t, view, ix, SlotOf(t, ix, cur).pin[k - 1], g_nPinModelX, g_nPinModelY);
        w = through && m.through > m.end ? m.through : m.end;
    } else {
        const std::span<const int> ends = fam::WiresAtPin(ix, cur, k);
        if (!ends.empty()) w = ends.back();
    }
    if (wire) *wire = w;
    return w >= 0 ? view.m_szPotential[w][0] : '\0';
}

void FeedersAt(const CZentorvikView& view, const FamilyIndex& ix, int px, int py, bool through, unsigned sources,
               int& wire, std::vector<int>& joined) {
    const std::span<const int> ends = ix.WiresAt(px, py);
    wire = ends.empty() ? -1 : ends.back();
    if (through) {
        const std::span<const int> verticals = ix.VerticalWiresAtX(px);
        for (auto it = verticals.rbegin(); it != verticals.rend(); ++it)
            if (RunsThrough(view, *it, px, py)) {
                if (*it > wire) wire = *it;
                break;
            }
    }
    joined.clear();
    SourcesAt(view, ix, px, py, joined);
    std::erase_if(joined, [&](int j) { return (KindOf(view.m_nType[j]) & sources) == 0; });
}

char SweepLetter(const CZentorvikView& view, int slot) {
    const PinTable* t = FindPinTable(view);
    return LetterAsBegan(view, t ? LookNow(*t) : nullptr, slot);
}

bool SweepPassesOne(const CZentorvikView& view, int source) {
    const PinTable* t = FindPinTable(view);
    return PassedOneAsBegan(view, t ? LookNow(*t) : nullptr, source, view.m_nType[source]);
}

StartupState* StartupStateOf(const CZentorvikView& view) {
    PinTable* t = FindPinTable(view);
    return t ? &t->start : nullptr;
}

bool StartupSweep(const CZentorvikView& view) {
    const PinTable* t = FindPinTable(view);
    const SweepLook* look = t ? LookNow(*t) : nullptr;
    return look && look->startup;
}

bool FirstSweep(const CZentorvikView& view) {
    const PinTable* t = FindPinTable(view);
    const SweepLook* look = t ? LookNow(*t) : nullptr;
    return look && look->first;
}

bool InputIsOne(const CZentorvikView& view, int k) {
    const int cur = view.m_nCur;
    return IsOne(fam::TermOf(const_cast<CZentorvikView&>(view), k)[cur][0]) ||
           fam::NetOf(const_cast<CZentorvikView&>(view), k)[cur] == kDirectOne;
}

void WriteWire(CZentorvikView& view, int wire, char letter) {
    if (wire < 0 || wire >= view.ScanCount() || wire >= kSlotCount || !Live(view, wire)) return;
    if (!IsConductionTarget(view.m_nType[wire])) return;
    fam::FeedWire(view, wire, letter);
}

namespace {

// DriveOutputNet for pin k in 1..8 of slot `cur`; answers the net it drove (0: none).
inline int DriveNet(CZentorvikView& view, const FamilyIndex& ix, int cur, int k, bool one) {
    const int wire = fam::NetOf(view, k)[cur];
    if (wire < 0) return 0;  // not joined in this run
    const int net = std::max(fam::NetOf(view, k + 1)[cur], 0);
    if (one) {
        WriteWire(view, wire, '+');
        return net;
    }
    WriteWire(view, wire, '0');
    if (net > 0) fam::FeedNet(view, ix, net, '0');
    return net;
}

}  // namespace

void DriveOutputNet(CZentorvikView& view, const FamilyIndex& ix, int k, bool one) {
    if (k >= 1 && k <= 8) DriveNet(view, ix, view.m_nCur, k, one);
}

void DriveOutput(CZentorvikView& view, const FamilyIndex& ix, int k, bool one) {
    if (k < 1 || k > 8) return;
    const int cur = view.m_nCur;
    PassOnThroughContacts(view, ix, cur, DriveNet(view, ix, cur, k, one));
}

StateColours ColoursOf(bool one) { return one ? StateColours{fam::kGrey, fam::kRed} : StateColours{fam::kLightGrey, fam::kBlack}; }

void DrawFilled(CZentorvikView& view, CDC& dc, double s, int x, int y, const symbol::Command& c, COLORREF fill) {
    if (dc.DrawsNothing()) return;
    const COLORREF pen = view.m_crPen;
    view.m_crPen = fill;
    const CBrush old = dc.SelectBrush(CBrush::Solid(fill));
    fam::Draw(view, dc, s, x, y, c);
    dc.SelectBrush(old);
    view.m_crPen = pen;
}

void DrawIn(CZentorvikView& view, CDC& dc, double s, int x, int y, const symbol::Command& c, COLORREF pen) {
    view.m_crPen = pen;
    fam::Draw(view, dc, s, x, y, c);
}

void RegisterLogicHooks() {
    FamilyIndex::RegisterHooks();
    static bool hooked = false;
    if (hooked) return;
    hooked = true;
    // Simulate gives every pin record of a logic block "no wire" and m_nValue 0 (the engine's
    // reset); what the pins met is dropped with the view's run, or with the view.
    GetSimulationHooks().onStop.push_back([](CZentorvikView& v) { ForgetPinTable(v); });
    // The gates settle before the sweeps of the run's start, and the blocks that act at a fixed
    // pass take their inputs as the sweep began; a new run starts with nothing seen.
    GetSimulationHooks().beforeSweep.rest.push_back(TakeSweepLook);
    // A sheet with logic blocks has its table from Simulate on, so the run's first sweep is
    // served what it begins with too.
    GetSimulationHooks().afterReset.push_back([](CZentorvikView& v) {
        PinTable* t = FindPinTable(v);
        if (!t) {
            const int n = std::min(v.ScanCount(), kSlotCount);
            for (int i = 0; i < n && !t; ++i)
                if (Live(v, i) && IsLogicBlock(v.m_nType[i])) t = &PinTableOf(v);
            if (!t) return;
        }
        t->look = SweepLook{};
        t->start = StartupState{};
    });
    // The start of the run and the look of the sweep are run state: a Step keeps them, and a
    // paint while the view waits for the next one runs the Step's sweeps on them and puts them
    // back. A look put in place serves the paint in progress.
    KeepRunStateOf<SweepLook>(
        [](const CZentorvikView& v) -> const SweepLook* {
            const PinTable* t = FindPinTable(v);
            return t ? &t->look : nullptr;
        },
        [](CZentorvikView& v, const SweepLook& look) {
            PinTable* t = FindPinTable(v);
            if (!t) return;
            t->look = look;
            if (t->look.paint != 0) t->look.paint = PaintSerial();
        });
    KeepRunStateOf<StartupState>(
        [](const CZentorvikView& v) -> const StartupState* {
            const PinTable* t = FindPinTable(v);
            return t ? &t->start : nullptr;
        },
        [](CZentorvikView& v, const StartupState& start) {
            if (PinTable* t = FindPinTable(v)) t->start = start;
        });
}

}  // namespace logic
