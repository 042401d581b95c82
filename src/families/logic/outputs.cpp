// The logic outputs: assign, set and reset (IsLogicOutput). An output is a coil between
// its two pins, energised by a '+' against a '-' across it or by a 1 joined directly at its
// input; its state goes by designation into the contactors and the NO and NC logic contacts
// of its name. The set and reset outputs of one name, however many, are one latch, decided
// once a tick from all of them together (DecideLatches, below).
//
// The energised flag is m_nValue (assign: at its last pass 7; set 1, reset 2 where energised at
// its last evaluation), never the redraw memory: an erase only redraws the square.
#include <algorithm>
#include <span>
#include <utility>
#include <vector>

#include "engine/pass_plan.h"
#include "families/coils/load.h"
#include "families/common/family_index.h"
#include "families/common/state_paint.h"
#include "families/common/terminals.h"
#include "families/logic/logic.h"
#include "families/logic/logic_common.h"
#include "families/logic/view_tables.h"
#include "model/globals.h"

namespace {

using namespace fam;
using symbol::Command;

constexpr TerminalDef kIn{"NUME,+005,+000,", " "};
constexpr TerminalDef kOut{"NUME,+065,+000,", " "};
constexpr FamilyTexts kTexts{"-U", {"+010", "-032", '0'}, {"+010", "+016", '0'}};

constexpr Command kCoil[] = {"LINE,+000,+000,+010,+000", "LINE,+050,+000,+060,+000",
                             "ARCO,+010,-015,+040,+015,+020,-015,+020,+015",
                             "ARCO,+020,-015,+050,+015,+040,+015,+040,-015"};
constexpr Command kSquare = symbol::Literal("POLI,+025,-010,+035,-010,+035,+010,+025,+010");
constexpr Command kSetText = symbol::Literal("TEXT,+027,-008,S    ,0");
constexpr Command kResetText = symbol::Literal("TEXT,+027,-008,R    ,0");

enum class Kind { Assign, Set, Reset };

// The letter an output pin reads when no wire joins it.
constexpr char kUnwired = '-';

// The coupling targets of an assign output, asked of the coupling table once per build of the
// view's tables: the coupling table is made again exactly when they are built again, so what it
// answered holds until then.
struct Coupled {
    unsigned build = 0;  // the build of the tables the span was asked in (0: not yet)
    std::span<const int> targets;
};

// The latches of the view (below), made once per build of its tables.
struct Latch {
    std::span<const int> peers;    // its outputs: assign, set and reset, slot order
    std::span<const int> targets;  // the contacts and contactors of the name
    int holder = -1;               // the last set or reset output, whose state the latch is
};

// What the outputs derive from the view's tables: the assigns' targets and the latches.
struct CoupledTable {
    std::vector<Coupled> slots = std::vector<Coupled>(kSlotCount);
    unsigned latchesBuild = 0;  // the build the latches were listed in (0: not yet)
    std::vector<Latch> latches;
};

// The designation copy of the assign output in `cur`: the same-named contactors and NO and NC
// logic contacts take its state. It comes before its own update (at pass 7), so a change reaches
// them at its next evaluation, and before every sweep (CoupleLogicAssign).
void CopyAssign(CZentorvikView& view, int cur) {
    if (cur < 0 || cur >= kSlotCount) return;
    FamilyIndex& ix = FamilyIndex::Checked(view);
    Coupled& c = ix.Derived<CoupledTable>().slots[static_cast<std::size_t>(cur)];
    if (c.build != ix.Generation()) [[unlikely]] {
        c.targets = coils::CouplingTargets(view, cur, coils::Coupling::Instant);
        c.build = ix.Generation();
    }
    const int on = view.m_nState[cur] == 1 ? 1 : 0;
    for (int t : c.targets) view.m_nState[t] = on;
}

// Whether the letters across the coil (or a joined 1) energise it.
bool Energised(const CZentorvikView& view, int cur, char in, char out, Kind kind) {
    const bool across = (in == '-' && out == '+') || (in == '+' && out == '-');
    if (view.m_nNet1[cur] == logic::kDirectOne) return kind != Kind::Assign || out == '-' || across;
    return across;
}

// ---- the latch ----------------------------------------------------------------------------
//
// The set and reset outputs of one designation, however many, are one latch, and it is decided
// in one place: DecideLatches, before sweep kLatchSweep of every tick, from all its outputs
// together. An output's visit only records what its pins met as the sweep began (RecordVisit);
// nothing at a visit writes a state. The latch's value is the state of each of its set and reset
// outputs; DecideLatches writes it into all of them and into the contacts and contactors of the
// name at once, so every reader of the name (the contacts, the contactors and all behind them,
// the blocks that read the outputs by name such as a chart's transitions, the drawn square at
// pass 7) meets one value at every moment of the tick, in every slot order, and each value it
// meets is one the latch ended a tick with.
//
// The rule. An output counts where it was energised at its last visit (its visit in sweep
// kLatchSweep - 1), or where it rose (energised at a visit, not at the one before it) since the
// latch was last decided: a pulse of any length, in any sweep since then (an edge, a click that
// ends before the decision). One that was energised at the last decision and has been let go
// since counts no more. Of the outputs counted the last in slot order decides, as if all were
// energised at the one moment; where none counts the latch stays. An assign output of the name
// counts always, with its own state. So:
//   - pressed together (in whatever sweeps their feeders reach them before the decision), the
//     last in slot order decides, and the latch turns once, to what it ends the tick with;
//   - one let go as the other starts: the one starting decides, the one let go counts no more;
//   - let go together: the latch stays;
//   - a tick apart: the one still energised decides in the tick the other is let go;
//   - a pulse sets or resets, one before the decision in that tick, one after it in the next,
//     and meets an output held meanwhile as a press together would, however short it is.
//
// When. kLatchSweep comes after the gates' last sampling pass: a gate's change is seen by the
// outputs at their visits in the sweep after it, the decision in the sweep after that. The
// readers therefore meet a change the latch makes in a tick:
//   - the contacts and contactors of the name from sweep kLatchSweep of that tick, and the
//     blocks that act at pass 7 behind them (the bistable, the counters, the timers, the assign
//     output, the indicators) in that tick;
//   - in the next tick: the gates behind its contacts (they sample at passes 3 and 4), the
//     divider (pass 3), a chart's transitions (evolved at pass 4), and the set and reset outputs
//     behind its contacts (their own latch is decided before they meet the change);
// the same in every slot order. A feeder that reaches an output only after its visit in sweep
// kLatchSweep - 1 (an inverter chain longer than the sweeps up to it, a block at pass 7) counts
// at the next tick's decision.
constexpr int kLatchSweep = logic::kLastGateSamplingPass + 2;
static_assert(kLatchSweep <= kLastPass - 1,
              "the contacts must meet the latch a sweep before pass 7, so the blocks at pass 7 meet it in its tick");

// An output's record (m_nValue: 1 set, 2 reset where energised at its last visit, else 0;
// m_nAux1: 1 where it rose since the last decision, else 0), at its visit in a sweep after the
// tick's first. In the tick's first sweep (pass 0, after the tick's reset of the letters) it
// records nothing: it takes its pins as sweep 7 of the last tick began, which that sweep's visit
// recorded.
void RecordVisit(CZentorvikView& view, int cur, bool energised, Kind kind) {
    int& flag = view.m_nValue[cur];
    if (energised && flag == 0) view.m_nAux1[cur] = 1;
    flag = energised ? (kind == Kind::Set ? 1 : 2) : 0;
}

constexpr bool IsLatchOutput(int type) { return type == CT_LOGIC_SET || type == CT_LOGIC_RESET; }

// Lists the latches of the view: one per designation with a set or reset output.
void ListLatches(CZentorvikView& view, std::vector<Latch>& latches) {
    latches.clear();
    const int n = std::min(view.ScanCount(), kSlotCount);
    for (int i = 0; i < n; ++i) {
        if (!IsLatchOutput(view.m_nType[i]) || view.m_bDeleted[i] != 0) continue;
        const std::span<const int> peers = coils::CouplingTargets(view, i, coils::Coupling::Peers);
        // A latch is listed once, by its first set or reset output.
        const auto first = std::find_if(peers.begin(), peers.end(), [&view](int p) { return IsLatchOutput(view.m_nType[p]); });
        if (first == peers.end() || *first != i) continue;
        Latch latch{peers, coils::CouplingTargets(view, i, coils::Coupling::Instant), i};
        for (int p : peers)
            if (IsLatchOutput(view.m_nType[p])) latch.holder = p;
        latches.push_back(latch);
    }
}

// The value `latch` takes at its decision (it holds `held`), by the rule above; every record of a
// rise is spent.
int Decide(CZentorvikView& view, const Latch& latch, int held) {
    int value = held;
    for (int p : latch.peers) {
        const int type = view.m_nType[p];
        if (type == CT_LOGIC_ASSIGN) {
            value = view.m_nState[p] == 1 ? 1 : 0;
            continue;
        }
        // In slot order: of those counted the last decides.
        if (view.m_nValue[p] != 0 || view.m_nAux1[p] != 0) value = type == CT_LOGIC_SET ? 1 : 0;
        view.m_nAux1[p] = 0;
    }
    return value;
}

}  // namespace

// Before every sweep, once the sweep's look is taken: before sweep kLatchSweep every latch is
// decided; before every sweep the contacts and contactors of its name take what it holds (so one
// that another writer changed meanwhile, a click on a namesake, the all-files import, an assign
// of the name, holds it again).
void logic::DecideLatches(CZentorvikView& view) {
    if (view.m_bSimulating != 1 || !tables::FindTables(view)) return;
    FamilyIndex& ix = FamilyIndex::Checked(view);
    CoupledTable& table = ix.Derived<CoupledTable>();
    if (table.latchesBuild != ix.Generation()) [[unlikely]] {
        ListLatches(view, table.latches);
        table.latchesBuild = ix.Generation();
    }
    const bool decide = g_nPass == kLatchSweep;
    for (const Latch& latch : table.latches) {
        int on = view.m_nState[latch.holder] == 1 ? 1 : 0;
        if (decide) {
            on = Decide(view, latch, on);
            for (int p : latch.peers)
                if (view.m_nType[p] != CT_LOGIC_ASSIGN) view.m_nState[p] = on;
        }
        for (int t : latch.targets) view.m_nState[t] = on;
    }
}

namespace {

void DrawSquare(CZentorvikView& view, CDC& dc, double s, int x, int y, bool on) {
    view.m_crPen = on ? kBlue : kWhite;
    Draw(view, dc, s, x, y, kSquare);
    view.m_crPen = fam::StatePen(on);
}

void PaintOutput(CZentorvikView& view, CDC& dc, double zoom, int x, int y, Kind kind) {
    const double s = BeginSymbol(dc, zoom);
    const FamilyIndex* ix = logic::Begin(view, dc, s, x, y, kTexts);
    const int cur = view.m_nCur;
    const bool wasOn = view.m_nState[cur] == 1;
    const unsigned sources = kind == Kind::Assign ? (logic::kFromContacts | logic::kFromBlocks) : logic::kFromContacts;

    // The input's letter lives for this call only: none when no wire ends on the pin. Every
    // output reads its pins as the sweep began: the assign takes its state at pass 7, the set
    // and reset record what they met for their latch (RecordVisit).
    char in = 0;
    int inWire = -1, outWire = -1;
    logic::SlotPins pins(view, dc, s, x, y, ix);
    pins.DrawThenSample(1, kIn, {logic::PinRecord::Input, false, sources, true}, &inWire);
    if (inWire >= 0) in = logic::SweepLetter(view, inWire);
    char out = kUnwired;
    pins.DrawThenRead(2, kOut, true, &outWire);
    if (ix) {
        if (outWire >= 0) out = logic::SweepLetter(view, outWire);
        if (kind == Kind::Assign) CopyAssign(view, cur);
    }

    if (view.m_bSimulating != 1) {
        DrawCommands(view, dc, s, x, y, kCoil);
        if (kind == Kind::Set) Draw(view, dc, s, x, y, kSetText);
        if (kind == Kind::Reset) Draw(view, dc, s, x, y, kResetText);
        return;
    }

    const bool pass7 = g_nPass >= kLastPass;
    if (kind == Kind::Assign) {
        int& flag = view.m_nValue[cur];
        if (ix && pass7) {
            const int t = Energised(view, cur, in, out, kind) ? 1 : 0;
            const bool redraw = view.m_nPrevState[cur] == -1;
            if (t != flag) view.m_nState[cur] = t;
            if (t != flag || redraw) DrawSquare(view, dc, s, x, y, t == 1);
            flag = t;
            view.m_nPrevState[cur] = t;
        }
    } else {
        if (ix && g_nPass > 0) RecordVisit(view, cur, Energised(view, cur, in, out, kind), kind);
        if (pass7) {
            DrawSquare(view, dc, s, x, y, view.m_nState[cur] == 1);
            Draw(view, dc, s, x, y, kind == Kind::Set ? kSetText : kResetText);
            view.m_nPrevState[cur] = view.m_nState[cur];
        }
    }
    fam::ShowLabelsInState(view, dc, s, x, y, wasOn, {{1, kIn}, {2, kOut}});
    // On a context that draws nothing the coil would only set the pen width the texts set.
    if (!dc.DrawsNothing()) DrawCommands(view, dc, s, x, y, kCoil);
}

}  // namespace

void logic::CoupleLogicAssign(CZentorvikView& view, int slot) { CopyAssign(view, slot); }

void PaintLogicAssign(CZentorvikView& view, CDC& dc, double zoom, int x, int y) {
    PaintOutput(view, dc, zoom, x, y, Kind::Assign);
}
void PaintLogicSet(CZentorvikView& view, CDC& dc, double zoom, int x, int y) {
    PaintOutput(view, dc, zoom, x, y, Kind::Set);
}
void PaintLogicReset(CZentorvikView& view, CDC& dc, double zoom, int x, int y) {
    PaintOutput(view, dc, zoom, x, y, Kind::Reset);
}
