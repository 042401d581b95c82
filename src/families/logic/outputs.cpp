// The logic outputs: assign, set and reset (IsLogicOutput). An output is a coil between
// its two pins, energised by a '+' against a '-' across it or by a 1 joined directly at its
// input; its state goes by designation into the contactors and the NO and NC logic contacts
// of its name. The set and reset outputs of one name, however many, are one latch.
//
// The energised flag is m_nValue (assign: at its last pass 7; set 1, reset 2 where it acted at
// its last evaluation, LatchActs), never the redraw memory: an erase only redraws the square.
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

// The first sweep in which a set or reset output acts only where its wires energise it: the one
// that meets, as it began, what the gates changed at their last sampling pass (an OR gate samples
// at pass 4), early enough that a contact of the name drawn before the outputs passes what the
// latch decided in the next sweep, and a block behind it meets that in the tick's last.
constexpr int kLetGoSweep = 5;

// Whether a set or reset output acts in this sweep: the latch's one rule. `in`, `out` and the
// direct-join mark are its pins as the sweep began (PaintOutput samples them so,
// logic::SweepLetter); its flag (m_nValue: 1 set, 2 reset, 0) says whether it acted in the sweep
// before, for the tick's second sweep in the last tick's last one. Not asked in the tick's first
// sweep, which keeps the flag: after the tick's reset an output drawn before the block that
// drives it reads '0' until that block writes.
//
// An output acts where its wires energised it as the sweep began, so every peer meets a change
// of any feeder in the same sweep, the one after the change, whatever the slot order. Before
// kLetGoSweep it also acts where it acted in the sweep before: one let go keeps acting until
// then, and from then on only the outputs energised act. So a start reaches the latch in the
// sweep after it and a stop in sweep kLetGoSweep (a stop made later, by an inverter's chain, in
// the sweep after it), in every order: a set and a reset energised together, the last in slot
// order decides; let go in one tick, whatever the passes their feeders fell in up to the gates'
// last (a test input or a contact at the tick's start, gates at passes 3 and 4), they leave the
// latch as the last left it; let go a tick apart, the one still energised decides in the tick
// the other is let go, and a block behind the name's contacts meets that in the same tick. A
// set and a reset that start in different sweeps of a tick (a test input beside a gate, gates of
// different passes) meet from the later one's sweep on: the first acts alone until then, the
// same in every order. A change in the tick's last sweep (a block at pass 7, an edge firing
// then) reaches every output in the next tick's second sweep: a contact it crosses then carries
// the 1 into the next tick.
bool LatchActs(const CZentorvikView& view, int cur, char in, char out, Kind kind) {
    const bool energised = Energised(view, cur, in, out, kind);
    return g_nPass >= kLetGoSweep ? energised : energised || view.m_nValue[cur] != 0;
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

    // The input's letter lives for this call only: none when no wire ends on the pin. Every
    // output reads its pins as the sweep began: the assign takes its state at pass 7, the set
    // and reset latch by LatchActs.
    char in = 0;
    int inWire = -1, outWire = -1;
    logic::SlotPins pins(view, dc, s, x, y, ix);
    pins.DrawThenSample(1, kIn, {logic::PinRecord::Input, false, sources, true}, &inWire);
    if (inWire >= 0) in = logic::SweepLetter(view, inWire);
    char out = kUnwired;
    pins.DrawThenRead(2, kOut, true, &outWire);
    const Coupled* coupled = nullptr;
    if (ix) {
        if (outWire >= 0) out = logic::SweepLetter(view, outWire);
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
    int& flag = view.m_nValue[cur];
    if (kind == Kind::Assign) {
        if (ix && pass7) {
            const int t = Energised(view, cur, in, out, kind) ? 1 : 0;
            const bool redraw = view.m_nPrevState[cur] == -1;
            if (t != flag) view.m_nState[cur] = t;
            if (t != flag || redraw) DrawSquare(view, dc, s, x, y, t == 1);
            flag = t;
            view.m_nPrevState[cur] = t;
        }
    } else {
        if (ix) {
            if (g_nPass > 0) {
                const bool acts = LatchActs(view, cur, in, out, kind);
                flag = acts ? (kind == Kind::Set ? 1 : 2) : 0;
                if (acts) view.m_nState[cur] = kind == Kind::Set ? 1 : 0;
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
