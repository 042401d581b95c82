#include "families/logic/logic_common.h"

#include <algorithm>
#include <climits>
#include <memory>
#include <utility>
#include <vector>

#include "engine/simulation.h"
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
    if (IsStateSource(type)) return kFromBlocks;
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

bool SourcePassesOne(const CZentorvikView& view, int source) {
    const int type = view.m_nType[source];
    const int state = view.m_nState[source];
    const bool powered = view.m_nNet3[source] == kDirectOne;
    switch (type) {
    case 10050: case 10052: return state == 1 && powered;
    case 10051: case 10053: return state == 0 && powered;
    default: return IsStateSource(type) && state == 1;
    }
}

void PinPen(CZentorvikView& view) {
    if (view.m_bSimulating == 1) view.m_crPen = view.m_nState[view.m_nCur] == 1 ? fam::kRed : fam::kGrey;
}

const FamilyIndex* Begin(CZentorvikView& view, CDC& dc, double s, int x, int y, const fam::FamilyTexts& texts) {
    fam::DrawTexts(view, dc, s, x, y, texts);
    PinPen(view);
    return fam::Evaluates(view) ? &FamilyIndex::Of(view) : nullptr;
}

namespace {

// What the logic folders remember of a pin for one build of the lookup tables (the table is
// made afresh when the build changes):
// - where its NUME command published its point on a context that draws nothing, valid while
//   the slot keeps its orientation and is drawn at the same origin and scale with the same
//   command (place and type are part of the build);
// - what it meets besides the wires ending on it: the last wire running vertically through its
//   point and the direct-join sources whose output lies on it (of every kind; the caller
//   filters), valid for that point.
struct PinEntry {
    bool pointKnown = false;
    int f0 = 0, f1 = 0;  // the NUME command's offsets
    int orientation = 0;
    int x0 = 0, y0 = 0;
    double s = 0;
    int deviceX = 0, deviceY = 0, modelX = 0, modelY = 0;

    bool meetsKnown = false;
    int x = 0, y = 0;
    int through = -1;
    std::uint32_t begin = 0, end = 0;  // sources in the pool
};
struct PinTable {
    unsigned generation = 0;
    std::vector<std::uint32_t> index;  // slot * 9 + k - 1: entry + 1, or 0 for none yet
    std::vector<PinEntry> entries;     // in the order the pins were first met
    std::vector<int> pool;
};

// Per view; the tables keep their address while the list grows.
std::vector<std::pair<const CZentorvikView*, std::unique_ptr<PinTable>>> g_pinTables;
const CZentorvikView* g_lastView = nullptr;
PinTable* g_lastTable = nullptr;
// The entry EntryOf answered last.
struct LastEntry {
    const PinTable* table = nullptr;
    unsigned generation = 0;
    int cur = -1, k = 0;
    std::uint32_t entry = 0;
};
LastEntry g_lastEntry;

PinTable& PinTableOf(const CZentorvikView& view) {
    if (g_lastView == &view) [[likely]]
        return *g_lastTable;
    std::size_t i = 0;
    while (i < g_pinTables.size() && g_pinTables[i].first != &view) ++i;
    if (i == g_pinTables.size()) g_pinTables.emplace_back(&view, std::make_unique<PinTable>());
    g_lastView = &view;
    g_lastTable = g_pinTables[i].second.get();
    return *g_lastTable;
}

void ForgetPinTable(const CZentorvikView& view) {
    g_lastEntry = LastEntry{};
    if (g_lastView == &view) {
        g_lastView = nullptr;
        g_lastTable = nullptr;
    }
    std::erase_if(g_pinTables, [&view](const auto& e) { return e.first == &view; });
}

// The entry of pin k of slot `cur` for the tables' current build (valid until the next call).
PinEntry& EntryOf(const CZentorvikView& view, const FamilyIndex& ix, int cur, int k) {
    PinTable& t = PinTableOf(view);
    const unsigned generation = ix.Generation();
    // A pin's point and what it meets are asked for one after the other.
    LastEntry& last = g_lastEntry;
    if (last.table == &t && last.generation == generation && t.generation == generation && last.cur == cur &&
        last.k == k && last.entry < t.entries.size())
        return t.entries[last.entry];
    if (t.generation != generation) {
        t.generation = generation;
        t.index.clear();
        t.entries.clear();
        t.pool.clear();
    }
    const std::size_t at = static_cast<std::size_t>(cur) * 9 + static_cast<std::size_t>(k - 1);
    if (at >= t.index.size()) t.index.resize(static_cast<std::size_t>(std::max(cur + 1, view.ScanCount())) * 9, 0);
    std::uint32_t& e = t.index[at];
    if (e == 0) {
        t.entries.emplace_back();
        e = static_cast<std::uint32_t>(t.entries.size());
    }
    last = LastEntry{&t, generation, cur, k, e - 1};
    return t.entries[e - 1];
}

const PinEntry& MeetsOf(const CZentorvikView& view, const FamilyIndex& ix, int cur, int k, int px, int py) {
    PinEntry& m = EntryOf(view, ix, cur, k);
    if (m.meetsKnown && m.x == px && m.y == py) return m;
    PinTable& t = PinTableOf(view);
    m.meetsKnown = true;
    m.x = px;
    m.y = py;
    m.through = -1;
    const std::span<const int> verticals = ix.VerticalWiresAtX(px);
    for (auto it = verticals.rbegin(); it != verticals.rend(); ++it)
        if (RunsThrough(view, *it, px, py)) {
            m.through = *it;
            break;
        }
    // The sources, in slot order.
    m.begin = static_cast<std::uint32_t>(t.pool.size());
    for (const SourceSpot& spot : kSourceSpots) {
        const long long sx = static_cast<long long>(px) - spot.dx;
        const long long sy = static_cast<long long>(py) - spot.dy;
        if (sx < INT_MIN || sy < INT_MIN) continue;  // no slot lies beyond the int range
        for (int j : ix.ComponentsAt(static_cast<int>(sx), static_cast<int>(sy))) {
            int dx = 0, dy = 0;
            if (SourceOutputOffset(view.m_nType[j], dx, dy) && dx == spot.dx && dy == spot.dy) t.pool.push_back(j);
        }
    }
    std::sort(t.pool.begin() + m.begin, t.pool.end());
    m.end = static_cast<std::uint32_t>(t.pool.size());
    return m;
}

}  // namespace

int SamplePin(CZentorvikView& view, const FamilyIndex& ix, int k, const PinJoin& join, int* joinedWire) {
    const int cur = view.m_nCur;
    if (joinedWire) *joinedWire = -1;
    if (k < 1 || k > 9 || cur < 0 || cur >= kSlotCount) return -1;
    const int px = g_nPinModelX;
    const int py = g_nPinModelY;

    // The last wire in slot order gives the letter; it joins at an end or runs through.
    int wire = -1;
    const std::span<const int> ends = fam::WiresAtPin(ix, cur, k);
    if (!ends.empty()) wire = ends.back();
    const bool sources = join.sources != kNoSources && join.record == PinRecord::Input;
    const PinEntry* meets = join.through || sources ? &MeetsOf(view, ix, cur, k, px, py) : nullptr;
    if (join.through && meets->through > wire) wire = meets->through;

    // Direct joins, in slot order; each source that passes its 1 is seen (a falling edge's
    // pulse is taken even when a later slot decides the pin).
    int source = -1;
    bool sourceOne = false;
    if (sources) {
        const PinTable& t = PinTableOf(view);
        for (std::uint32_t n = meets->begin; n < meets->end; ++n) {
            const int j = t.pool[n];
            if ((KindOf(view.m_nType[j]) & join.sources) == 0) continue;
            const bool one = SourcePassesOne(view, j);
            if (one && view.m_nType[j] == 10053) view.m_nNet3[j] = 0;
            source = j;
            sourceOne = one;
        }
    }

    if (joinedWire) *joinedWire = wire;
    if (wire < 0 && source < 0) return -1;
    SlotArray<int>& net = fam::NetOf(view, k);
    if (wire >= 0) {
        SetLetter(fam::TermOf(view, k)[cur], view.m_szPotential[wire][0]);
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

void DrawPin(CZentorvikView& view, CDC& dc, double s, int x, int y, int k, const fam::TerminalDef& pin,
             const FamilyIndex* ix) {
    const int cur = view.m_nCur;
    if (!ix || !dc.DrawsNothing() || k < 1 || k > 9 || cur < 0 || cur >= kSlotCount) {
        fam::DrawTerminal(view, dc, s, x, y, k, pin, ix);
        return;
    }
    // On a context that draws nothing the pin publishes the point it published before, as long
    // as nothing the point depends on changed.
    PinEntry& p = EntryOf(view, *ix, cur, k);
    const int orientation = view.m_nOrientation[cur];
    if (p.pointKnown && p.f0 == pin.command.f[0] && p.f1 == pin.command.f[1] && p.x0 == x && p.y0 == y &&
        p.s == s && p.orientation == orientation) {
        g_nPinX = p.deviceX;
        g_nPinY = p.deviceY;
        g_nPinModelX = p.modelX;
        g_nPinModelY = p.modelY;
        return;
    }
    fam::DrawTerminal(view, dc, s, x, y, k, pin, ix);
    p.pointKnown = true;
    p.f0 = pin.command.f[0];
    p.f1 = pin.command.f[1];
    p.orientation = orientation;
    p.x0 = x;
    p.y0 = y;
    p.s = s;
    p.deviceX = g_nPinX;
    p.deviceY = g_nPinY;
    p.modelX = g_nPinModelX;
    p.modelY = g_nPinModelY;
}

int DrawAndSamplePin(CZentorvikView& view, CDC& dc, double s, int x, int y, int k, const fam::TerminalDef& pin,
                     const FamilyIndex* ix, bool sample, const PinJoin& join) {
    // On a context that draws nothing a pin that is not sampled has nothing to do: its point
    // is only published for the sampling.
    if (dc.DrawsNothing() && (!ix || !sample)) return -1;
    DrawPin(view, dc, s, x, y, k, pin, ix);
    return ix && sample ? SamplePin(view, *ix, k, join) : -1;
}

char ReadPin(const CZentorvikView& view, const FamilyIndex& ix, int k, bool through, int* wire) {
    int w = -1;
    const int cur = view.m_nCur;
    const std::span<const int> ends = fam::WiresAtPin(ix, cur, k);
    if (!ends.empty()) w = ends.back();
    if (through && k >= 1 && k <= 9 && cur >= 0 && cur < kSlotCount) {
        const PinEntry& m = MeetsOf(view, ix, cur, k, g_nPinModelX, g_nPinModelY);
        if (m.through > w) w = m.through;
    }
    if (wire) *wire = w;
    return w >= 0 ? view.m_szPotential[w][0] : '\0';
}

bool InputIsOne(const CZentorvikView& view, int k) {
    const int cur = view.m_nCur;
    return IsOne(fam::TermOf(const_cast<CZentorvikView&>(view), k)[cur][0]) ||
           fam::NetOf(const_cast<CZentorvikView&>(view), k)[cur] == kDirectOne;
}

bool Clash(CZentorvikView& view, char a, char b) {
    if (a != b) view.CheckPotentialConflict(a, b);
    return view.m_bSimulating == 1;
}

void WriteWire(CZentorvikView& view, int wire, char letter) {
    if (wire < 0 || wire >= view.ScanCount() || wire >= kSlotCount || !Live(view, wire)) return;
    if (!fam::IsConductionTarget(view.m_nType[wire])) return;
    view.m_szPotential[wire][0] = letter;
}

void DriveOutput(CZentorvikView& view, const FamilyIndex& ix, int k, bool one) {
    const int cur = view.m_nCur;
    if (k < 1 || k > 8) return;
    const int wire = fam::NetOf(view, k)[cur];
    if (wire < 0) return;  // not joined in this run
    if (one) {
        WriteWire(view, wire, '+');
        return;
    }
    WriteWire(view, wire, '0');
    const int net = fam::NetOf(view, k + 1)[cur];
    if (net > 0) fam::FeedNet(view, ix, net, '0');
}

bool SamplesAt(const CZentorvikView& view, int pass) {
    return view.m_bSimulating == 1 && (pass == kEveryPass || g_nPass == pass);
}

bool IsDrawingPass(const CZentorvikView& view) { return view.m_bSimulating == 1 && g_nPass >= 7; }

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
    // reset); what the pins met is dropped with the view's run.
    GetSimulationHooks().onStop.push_back([](CZentorvikView& v) { ForgetPinTable(v); });
}

}  // namespace logic
