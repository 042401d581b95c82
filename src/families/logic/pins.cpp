#include "families/logic/pins.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <span>
#include <vector>

#include "families/common/terminals.h"
#include "families/logic/contact_rule.h"
#include "families/logic/view_tables.h"
#include "model/globals.h"

namespace logic {

namespace {

using tables::PinEntry;
using tables::Pins;
using tables::SlotEntry;
using tables::SweepLook;
using tables::ViewTables;

// A vertical wire stored top end first whose span holds the point.
bool RunsThrough(const CZentorvikView& v, int w, int px, int py) {
    return v.m_nX[w] == px && v.m_nX2[w] == px && v.m_nY[w] <= py && py <= v.m_nY2[w];
}

// Where the output of a direct-join source lies from its origin, for each kind of source.
struct SourceSpot {
    int dx, dy;
};
constexpr SourceSpot kContactSpot{12, 0};   // the logic contacts
constexpr SourceSpot kBlockSpot{15, 6};     // the bistable, the divider and the logic timers
constexpr SourceSpot kCounterSpot{15, 12};  // the pulse counter
constexpr SourceSpot kUpDownSpot{15, 24};   // the up/down counter
constexpr SourceSpot kSourceSpots[] = {kContactSpot, kBlockSpot, kCounterSpot, kUpDownSpot};

unsigned KindOf(int type) {
    if (IsLogicContact(type)) return kFromContacts;
    if (IsLogicStateSource(type)) return kFromBlocks;
    return 0;
}

}  // namespace

bool SourceOutputOffset(int type, int& dx, int& dy) {
    SourceSpot spot{};
    if (IsLogicContact(type))
        spot = kContactSpot;
    else if (type == CT_LOGIC_COUNTER)
        spot = kCounterSpot;
    else if (type == CT_LOGIC_UP_DOWN_COUNTER)
        spot = kUpDownSpot;
    else if (IsLogicStateSource(type))
        spot = kBlockSpot;
    else
        return false;
    dx = spot.dx;
    dy = spot.dy;
    return true;
}

namespace {

// Beyond this many pooled sources the pool is emptied and every entry forgotten.
constexpr std::size_t kPoolLimit = std::size_t{1} << 16;

[[gnu::noinline]] void NewStamp(Pins& t, unsigned generation) {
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
inline SlotEntry& SlotOf(Pins& t, const FamilyIndex& ix, int cur) {
    if (t.generation != ix.Generation()) [[unlikely]]
        NewStamp(t, ix.Generation());
    SlotEntry& e = t.slots[static_cast<std::size_t>(cur)];
    if (e.stamp != t.stamp) [[unlikely]]
        ResetSlot(e, t.stamp);
    return e;
}

// The same, with the points of its pins forgotten unless they were published for this
// origin, scale and orientation.
inline SlotEntry& PlacedSlotOf(Pins& t, const FamilyIndex& ix, int cur, int orientation, int x, int y, double s) {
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
[[gnu::noinline]] const PinEntry& WorkOutMeets(Pins& t, const CZentorvikView& view, const FamilyIndex& ix, PinEntry& m,
                                               int px, int py) {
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

inline const PinEntry& MeetsOf(Pins& t, const CZentorvikView& view, const FamilyIndex& ix, PinEntry& m, int px,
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
[[gnu::always_inline]] inline int SampleMeets(CZentorvikView& view, const ViewTables& t, const PinEntry& meets, int k,
                                              const PinJoin& join, int* joinedWire) {
    const int cur = view.m_nCur;
    // The last wire in slot order gives the letter; it joins at an end or runs through.
    int wire = meets.end;
    if (join.through && meets.through > wire) wire = meets.through;

    // Direct joins, in slot order; each source that passes its 1 is seen (a falling edge's
    // pulse is taken even when a later slot decides the pin).
    int source = -1;
    bool sourceOne = false;
    const SweepLook* look = join.asSweepBegan ? t.look.Now() : nullptr;
    if (join.sources != kNoSources && join.record == PinRecord::Input) {
        for (std::uint32_t n = meets.begin; n < meets.stop; ++n) {
            const int j = t.pins.pool[n];
            const int type = view.m_nType[j];
            if ((KindOf(type) & join.sources) == 0) continue;
            const bool one = tables::PassedOneAsBegan(view, look, j, type);
            if (join.takesPulse) TakePulse(view, j, type, one);
            source = j;
            sourceOne = one;
        }
    }

    if (joinedWire) *joinedWire = wire;
    if (wire < 0 && source < 0) return -1;
    SlotArray<int>& net = fam::NetOf(view, k);
    if (wire >= 0) {
        SetLetter(fam::TermOf(view, k)[cur], tables::LetterAsBegan(view, look, wire));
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
    ViewTables& t = tables::TablesOf(view);
    PinEntry& p = SlotOf(t.pins, ix, cur).pin[k - 1];
    return SampleMeets(view, t, MeetsOf(t.pins, view, ix, p, g_nPinModelX, g_nPinModelY), k, join, joinedWire);
}

void SlotPins::Resolve() {
    resolved_ = true;
    drawsNothing_ = dc_.DrawsNothing();
    const int cur = view_.m_nCur;
    if (ix_ && drawsNothing_ && cur >= 0 && cur < kSlotCount) [[likely]] {
        // On a context that draws nothing the pins publish the points they published before,
        // as long as nothing a point depends on changed.
        table_ = &tables::TablesOf(view_);
        slot_ = &PlacedSlotOf(table_->pins, *ix_, cur, view_.m_nOrientation[cur], x_, y_, s_);
    }
}

int SlotPins::DrawAndSample(int k, const fam::TerminalDef& pin, bool sample, const PinJoin& join) {
    if (!resolved_) Resolve();
    if (slot_ && k >= 1 && k <= 9) [[likely]] {
        if (!sample) return -1;
        PinEntry& p = PublishPoint(view_, dc_, s_, x_, y_, k, pin, *ix_, *slot_);
        return SampleMeets(view_, *table_, MeetsOf(table_->pins, view_, *ix_, p, p.modelX, p.modelY), k, join, nullptr);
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
        return SampleMeets(view_, *table_, MeetsOf(table_->pins, view_, *ix_, p, p.modelX, p.modelY), k, join, wire);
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
        const PinEntry& m = MeetsOf(table_->pins, view_, *ix_, p, p.modelX, p.modelY);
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
    Pins& t = tables::TablesOf(view).pins;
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
        Pins& t = tables::TablesOf(view).pins;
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

bool InputIsOne(const CZentorvikView& view, int k) {
    const int cur = view.m_nCur;
    return IsOne(fam::TermOf(const_cast<CZentorvikView&>(view), k)[cur][0]) ||
           fam::NetOf(const_cast<CZentorvikView&>(view), k)[cur] == kDirectOne;
}

}  // namespace logic
