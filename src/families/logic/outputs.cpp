// The logic outputs: assign, set and reset (IsLogicOutput). An output is a coil between
// its two pins, energised by a '+' against a '-' across it or by a 1 joined directly at its
// input; its state goes by designation into the contactors and the NO and NC logic contacts
// of its name. The set and reset outputs of one name, however many, are one latch.
//
// The energised flag is m_nValue (assign: at its last pass 7; set 1, reset 2 at the last
// evaluation), never the redraw memory: an erase only redraws the square.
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

// The coupling targets and peers of the logic outputs, asked of the coupling table once per
// build of the view's tables: the coupling table is made again exactly when they are built
// again, so what it answered holds until then.
struct Coupled {
    unsigned build = 0;  // the build of the tables the spans were asked in (0: not yet)
    Kind kind = Kind::Assign;  // the peers are asked for a set or reset only
    std::span<const int> targets;
    std::span<const int> peers;
    int before = -1;  // the peer a set or reset takes the latch from (LatchBefore), -1: itself
    int last = -1;    // the peer last in slot order, itself among them: the one that decides
};

// The peer before `cur` in slot order among `peers` (in slot order), or the last one where none
// lies before it, other than `cur`; -1 where there is none.
int LatchBefore(std::span<const int> peers, int cur) {
    int before = -1;
    for (int p : peers) {
        if (p >= cur) break;
        before = p;
    }
    if (before >= 0) return before;
    return !peers.empty() && peers.back() != cur ? peers.back() : -1;
}

struct CoupledTable {
    std::vector<Coupled> slots = std::vector<Coupled>(kSlotCount);
};

const Coupled& CoupledOf(CZentorvikView& view, int cur, Kind kind) {
    FamilyIndex& ix = FamilyIndex::Checked(view);
    Coupled& c = ix.Derived<CoupledTable>().slots[static_cast<std::size_t>(cur)];
    if (c.build == ix.Generation() && c.kind == kind) [[likely]]
        return c;
    c.targets = coils::CouplingTargets(view, cur, coils::Coupling::Instant);
    c.peers = kind == Kind::Assign ? std::span<const int>() : coils::CouplingTargets(view, cur, coils::Coupling::Peers);
    c.before = LatchBefore(c.peers, cur);
    c.last = c.peers.empty() ? cur : std::max(c.peers.back(), cur);
    c.build = ix.Generation();
    c.kind = kind;
    return c;
}

// The designation copies of the current output: the same-named contactors and NO and NC logic
// contacts take its state. An assign's copies come before its own update (at pass 7), so a change
// reaches them at its next evaluation.
//
// The set and reset outputs of one name are one latch: each takes, before its own update, the
// state of the peer before it in slot order (the first one that of the last), which has taken
// the latch and updated it at its own visit. So the latch goes round the outputs in slot
// order, as the sweeps visit them: a set energised alone gives 1 until a reset, a reset alone 0
// until a set, and of a set and a reset energised together the one last in slot order decides
// what the latch keeps, whatever the number of outputs. An assign of the name is a peer too,
// which writes its own state into the latch. The contacts read the latch, never a state it
// passes through on its way round: the peer last in slot order (Coupled::last) writes them after
// its own update (CopyDecided), and every other peer writes what that one holds, the latch as
// the last round left it. So after the outputs' visits in a sweep the contacts hold what the
// latch holds, and a contact drawn between two outputs never meets the state of the one before
// it while the one after it decides otherwise. These visits are the one place that settles the
// contacts of a set or reset output's name: no hook copies the latch between sweeps (only the
// assign has one, CoupleLogicAssign), so a contact drawn before the first peer holds what the
// last peer wrote in the sweep before.
// Answers what the output couples, for CopyDecided (nullptr where `cur` is no slot).
const Coupled* CopyByDesignation(CZentorvikView& view, int cur, Kind kind) {
    if (cur < 0 || cur >= kSlotCount) return nullptr;
    const Coupled& coupled = CoupledOf(view, cur, kind);
    if (kind == Kind::Assign) {
        const int on = view.m_nState[cur] == 1 ? 1 : 0;
        for (int t : coupled.targets) view.m_nState[t] = on;
        return &coupled;
    }
    if (coupled.last != cur) {
        const int on = view.m_nState[coupled.last] == 1 ? 1 : 0;
        for (int t : coupled.targets) view.m_nState[t] = on;
    }
    if (coupled.before >= 0) view.m_nState[cur] = view.m_nState[coupled.before];
    return &coupled;
}

// The copies of the set or reset output in `cur` (`coupled`: what CopyByDesignation answered)
// where it is the peer that decides the latch, once its update is done.
void CopyDecided(CZentorvikView& view, const Coupled* coupled, int cur) {
    if (!coupled || coupled->kind == Kind::Assign || coupled->last != cur) return;
    const int on = view.m_nState[cur] == 1 ? 1 : 0;
    for (int t : coupled->targets) view.m_nState[t] = on;
}

// Whether the letters across the coil (or a joined 1) energise it.
bool Energised(const CZentorvikView& view, int cur, char in, char out, Kind kind) {
    const bool across = (in == '-' && out == '+') || (in == '+' && out == '-');
    if (view.m_nNet1[cur] == logic::kDirectOne) return kind != Kind::Assign || out == '-' || across;
    return across;
}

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

    // The input's letter lives for this call only: none when no wire ends on the pin. The
    // assign, which takes its state at pass 7, reads its pins as the sweep began; the set and
    // reset latch in every pass from the letters as they stand.
    const bool asBegan = kind == Kind::Assign;
    auto letterOf = [&](int w) { return asBegan ? logic::SweepLetter(view, w) : view.m_szPotential[w][0]; };
    char in = 0;
    int wire = -1;
    logic::SlotPins pins(view, dc, s, x, y, ix);
    pins.DrawThenSample(1, kIn, {logic::PinRecord::Input, false, sources, asBegan}, &wire);
    if (wire >= 0) in = letterOf(wire);
    char out = kUnwired;
    pins.DrawThenRead(2, kOut, true, &wire);
    const Coupled* coupled = nullptr;
    if (ix) {
        if (wire >= 0) out = letterOf(wire);
        coupled = CopyByDesignation(view, cur, kind);
    }

    if (view.m_bSimulating != 1) {
        CopyDecided(view, coupled, cur);
        DrawCommands(view, dc, s, x, y, kCoil);
        if (kind == Kind::Set) Draw(view, dc, s, x, y, kSetText);
        if (kind == Kind::Reset) Draw(view, dc, s, x, y, kResetText);
        return;
    }

    const bool pass7 = g_nPass >= kLastPass;
    const bool energised = ix && Energised(view, cur, in, out, kind);
    int& flag = view.m_nValue[cur];
    if (kind == Kind::Assign) {
        if (ix && pass7) {
            const int t = energised ? 1 : 0;
            const bool redraw = view.m_nPrevState[cur] == -1;
            if (t != flag) view.m_nState[cur] = t;
            if (t != flag || redraw) DrawSquare(view, dc, s, x, y, t == 1);
            flag = t;
            view.m_nPrevState[cur] = t;
        }
    } else {
        if (ix) {
            // Not in the tick's first sweep: after the tick's reset an output drawn before the
            // block that drives its input reads '0' until that block writes, while a peer drawn
            // after its own feeder already meets this tick's input. Acting then, a set or a reset
            // would act alone for a sweep the slot order made, and the contacts of the name would
            // pass that sweep's latch on to the memories behind them. From the second sweep on
            // every test input, gate, block and logic contact has written its output in the
            // tick, so the peers meet the tick's inputs together and the last in slot order
            // decides.
            if (g_nPass > 0) {
                flag = energised ? (kind == Kind::Set ? 1 : 2) : 0;
                if (energised) view.m_nState[cur] = kind == Kind::Set ? 1 : 0;
            }
            CopyDecided(view, coupled, cur);
        }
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

void logic::CoupleLogicAssign(CZentorvikView& view, int slot) { CopyByDesignation(view, slot, Kind::Assign); }

void PaintLogicAssign(CZentorvikView& view, CDC& dc, double zoom, int x, int y) {
    PaintOutput(view, dc, zoom, x, y, Kind::Assign);
}
void PaintLogicSet(CZentorvikView& view, CDC& dc, double zoom, int x, int y) {
    PaintOutput(view, dc, zoom, x, y, Kind::Set);
}
void PaintLogicReset(CZentorvikView& view, CDC& dc, double zoom, int x, int y) {
    PaintOutput(view, dc, zoom, x, y, Kind::Reset);
}
