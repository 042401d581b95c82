// What every logic block shares: logic levels, drawing and sampling its pins, direct joins
// between ladder-style blocks, driving an output net, the pass schedule, the state colours,
// the designation texts and the preview.
//
// How a logic block uses it, in the order of its call:
//
//   const double s = fam::BeginSymbol(dc, zoom);                 // hollow brush, zoom / 5
//   const FamilyIndex* ix = logic::Begin(view, dc, s, x, y, kTexts);
//       // texts (designation, function), then while simulating the pin pen: red when the
//       // state is 1, else grey. ix is the lookup table when the call evaluates, else nullptr.
//   logic::DrawAndSamplePin(view, dc, s, x, y, 1, kIn1, ix, logic::SamplesAt(view, 3),
//                           {logic::PinRecord::Input, /*through*/ true, logic::kFromContacts});
//       // NUME with the pin label, then (at its sampling pass) the joins of pin 1; or
//       // logic::DrawPin and logic::SamplePin separately; logic::ReadPin reads a pin's wire
//       // for this call only. A logic::SlotPins made once for the call does the same for
//       // each of its pins, looking up what the slot's pins remember only once.
//   ...                                                          // every pin in drawing order
//   if (ix) { clash checks (logic::Clash, false = the run stopped: return at once), the
//             block's rule, logic::DriveOutput(view, *ix, outPin, one) }
//   if (logic::IsDrawingPass(view)) drawing with logic::ColoursOf / logic::DrawFilled ...
//
// Pins. A pin is a fam::TerminalDef ("NUME,+005,+000," with a blank preview label); its label
// is the first four characters of m_strText<k> when m_nParam<k> is 1, else a blank.
//
// Sampling (SamplePin). Pin k's published point is compared, in model units, with the ends of
// the live wires (4000, 4009, 4010, 4018, 4019) and, with PinJoin::through, with the wires
// running vertically through it (stored top end first). Every joining wire, in slot order,
// gives its letter to m_szTerm<k> and its record to m_nNet<k>: its net number for an input,
// its slot index for an output (and its net number into m_nNet<k+1>), its slot index for
// PinRecord::WireSlot. With PinJoin::sources, the same scan takes direct joins: a logic block
// of an accepted kind whose unturned output point lies on the pin sets m_nNet<k> to
// kDirectOne (-1) when it passes a 1 and to 0 when it does not, leaving the letter alone. The
// last joining slot in slot order decides the net member. A falling edge that passes a 1 has
// its pulse taken (its powered flag m_nNet3 := 0).
//
// Levels. '+' is 1, every other letter 0; an input whose net member is kDirectOne is 1 too
// (InputIsOne). At Simulate every pin record of a logic block is "no wire" (kNoWire, -2) and
// every letter '0', and m_nValue 0, so a block's memories kept there start at 0 and an output
// never joined in this run drives nothing.
//
// Sweeps. A block that acts on its inputs at a fixed pass (a gate at its sampling pass, the
// bistable, the counters, the timers and the assign output at pass 7, the divider at pass 3)
// and the indicator take what their pins meet as the sweep began (PinJoin::asSweepBegan,
// SweepLetter, SweepPassesOne): the letters of the wires and the 1 of a touching block as the
// sweeps before, and their wire passes, left them, never what a slot before them in slot order
// wrote in the same sweep. A change a block makes at its pass therefore reaches the next block
// of a chain one sweep later (a pass-7 change: in the next tick) whatever the slot order and
// whether the wire between them is whole or in pieces; every block drives its output in every
// pass, so it is read whatever the pass it changed at. In pass 0, which follows the tick's reset
// of the letters, they see what sweep 7 of the last tick showed them (the run's first sweep:
// every letter as Simulate left it). The ladder contacts and the set and reset outputs conduct
// and latch in slot order in every pass, as relay contacts and coils do (a contact passes a 1
// one way, into its output net, and takes back what it fed when it stops: contacts.cpp); a
// logic contact drawn before the block that feeds it drives again when that block drives
// (PassOnThroughContacts), so it passes its feeder's change in the sweep the feeder makes it,
// as one drawn after it does. The displays and the preselector read their pins as they stand.
//
// Start (StartupState, StartupSweep). The run's start is its sweeps up to and including its
// first sweep 7. In the first of them the gates sample their pins but drive nothing (their
// outputs keep the '0' Simulate left, which sets, counts or latches nothing), while the sources
// put their letters on the sheet. Before each of the others the gates and the logic contacts
// settle (SettleGates) on the sheet as the sweep begins, whatever their depth and slot order;
// in those sweeps every gate samples all its pins, so it drives what it settled on. The divider steps at the run's
// first sweep 7 instead of pass 3 and the counters take R and LD there only. So no memory,
// edge or latching output ever meets a value the gates' start values gave.
//
// Driving (DriveOutput). A 1 is written as '+' into the one wire joined at the output pin; a
// 0 writes '0' into that wire and into every wire and connection dot of its net. Nothing is
// written while the output has not been joined in this run.
//
// Designation coupling of the logic outputs, counters and timers: coils::CouplingTargets
// (families/coils/load.h) knows them as drivers; the NO and NC logic contacts and (for the
// logic outputs) the contactors of their designation are their Coupling::Instant targets, and
// the same-named logic outputs the Coupling::Peers targets of a set or reset output.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "families/common/family_frame.h"
#include "families/common/family_index.h"
#include "families/common/state_paint.h"
#include "model/globals.h"
#include "model/view.h"

namespace logic {

// The direct-join mark of an input pin's net member: a touching block passes a 1.
constexpr int kDirectOne = -1;

// The logic level of a letter: '+' is 1, every other letter 0.
constexpr bool IsOne(char letter) { return letter == '+'; }

// The type groups of the logic blocks (IsLogicGate, IsLogicContact, IsLogicOutput,
// IsLogicStateSource, IsLogicBlock ...) are those of model/types.h.

// Where a direct-join source's output lies, in model units from its origin, for the source
// in orientation 0; false for a type that is no source.
bool SourceOutputOffset(int type, int& dx, int& dy);

// The kinds of direct-join sources an input pin accepts.
enum SourceKinds : unsigned {
    kNoSources = 0,
    kFromContacts = 1u << 0,  // NO, NC, rising and falling edge contacts (10050-10053)
    kFromBlocks = 1u << 1,    // counters, bistable, divider, timers (10063-10069, 10075)
};

// What the net member of a pin records.
enum class PinRecord {
    Input,     // the wire's net number (or the direct-join mark)
    Output,    // the wire's slot index, and its net number in the member after it
    WireSlot,  // the wire's slot index only (test input, indicator, displays, preselector)
};

struct PinJoin {
    PinRecord record = PinRecord::Input;
    bool through = false;              // also vertical wires running through the point
    unsigned sources = kNoSources;     // direct-join sources accepted (input pins)
    bool asSweepBegan = false;         // letters and direct joins as the sweep began (see above)
    bool takesPulse = true;            // a falling edge that passes its 1 has its pulse taken
};

// The letter of `slot` as the sweep began, and whether the direct-join source `source` passed
// its 1 then, for the blocks that take their inputs so (see Sweeps above); outside a sweep of
// a simulating paint, as they stand. A source passes a 1 by the rule of its kind: a NO contact
// or a rising edge at state 1, an NC contact or a falling edge at state 0, each with its
// powered flag (m_nNet3 = -1); a counter, bistable, divider or timer by its state.
char SweepLetter(const CZentorvikView& view, int slot);
bool SweepPassesOne(const CZentorvikView& view, int source);

// What the logic blocks keep of the run's start, per view (see Start above): the one run state
// of theirs outside the slot members. It is kept with the view's pin tables, which go at Stop
// and with the view. It moves on as the sweeps of paints that move the
// simulation on begin; the flags each sweep serves (StartupSweep, FirstSweep) are read from it
// then.
struct StartupState {
    bool sweepBegun = false;      // a sweep of the run has begun
    bool lastSweepBegun = false;  // the run's first sweep 7 has begun
};
// The view's start-up state, or nullptr while it has none (no logic block in the run).
StartupState* StartupStateOf(const CZentorvikView& view);

// Whether the current sweep of a simulating paint is one of the run's start: a sweep up to and
// including the run's first sweep 7 (see Start above). False outside a sweep.
bool StartupSweep(const CZentorvikView& view);
// Whether the current sweep is the run's first one (see Start above). False outside a sweep.
bool FirstSweep(const CZentorvikView& view);

// Lets the gates and the logic contacts settle on the sheet as it stands (see Start above):
// each samples its pins as the letters stand; a gate evaluates and drives its output, a contact
// drives as at its visit. They go in the order their joins give (those that feed another before
// it), a loop of them in rounds until nothing changes, and then all again until none changes;
// settle.cpp states how many rounds each gets. A gate writes only into an output wire that
// holds '0' or '+'. Answers false when the simulation stopped.
bool SettleGates(CZentorvikView& view);

// The start of a logic block's call (after fam::BeginSymbol): the designation and function
// texts, then while simulating the pin pen (red when m_nState is 1, else grey). Answers the
// lookup tables when the call evaluates, else nullptr.
[[gnu::always_inline]] inline const FamilyIndex* Begin(CZentorvikView& view, CDC& dc, double s, int x, int y,
                                                        const fam::FamilyTexts& texts) {
    return fam::BeginStatePaint(view, dc, s, x, y, texts);
}

// Draws pin k (its NUME command with the label of m_strText<k> / m_nParam<k>), which
// publishes its connection point. With ix given on a context that draws nothing, the point
// the pin published before is published again while nothing it depends on changed (the
// slot's place, orientation and type, the origin and scale, the command's offsets).
void DrawPin(CZentorvikView& view, CDC& dc, double s, int x, int y, int k, const fam::TerminalDef& pin,
             const FamilyIndex* ix);

// Samples pin k of the current slot at the point the last DrawPin published (see above).
// Answers the last joining slot in slot order (a wire or a direct-join source), or -1 when
// nothing joins; the members then keep what they hold. `wire`, when given, receives the last
// joining wire (whose letter the pin took), or -1 when no wire joins.
int SamplePin(CZentorvikView& view, const FamilyIndex& ix, int k, const PinJoin& join = {}, int* wire = nullptr);

// Draws pin k and, when `sample` is true and ix is given, samples it. Answers what SamplePin
// answers, or -1 when it did not sample. On a context that draws nothing a pin that is not
// sampled is left out altogether (its point is not published).
int DrawAndSamplePin(CZentorvikView& view, CDC& dc, double s, int x, int y, int k, const fam::TerminalDef& pin,
                     const FamilyIndex* ix, bool sample, const PinJoin& join = {});

namespace pintable {
struct PinTable;
struct SlotEntry;
}  // namespace pintable

// The pins of the current slot in one call of its family, in the call's origin and scale. On a
// context that draws nothing, while the call evaluates, the slot's remembered points and what
// they meet (see DrawPin) are looked up once for the call; otherwise each pin goes through
// DrawPin, SamplePin and ReadPin. Used within the call only, before anything that may stop
// the simulation.
class SlotPins {
public:
    SlotPins(CZentorvikView& view, CDC& dc, double s, int x, int y, const FamilyIndex* ix)
        : view_(view), dc_(dc), s_(s), x_(x), y_(y), ix_(ix) {}
    // DrawAndSamplePin for pin k.
    int DrawAndSample(int k, const fam::TerminalDef& pin, bool sample, const PinJoin& join = {});
    // DrawPin, then, when the call evaluates, SamplePin with `wire` (else -1 and no wire).
    int DrawThenSample(int k, const fam::TerminalDef& pin, const PinJoin& join, int* wire = nullptr);
    // DrawPin, then, when the call evaluates, ReadPin (else 0 and no wire).
    char DrawThenRead(int k, const fam::TerminalDef& pin, bool through, int* wire = nullptr);

private:
    // Finds the slot's remembered pins, at the first pin of the call.
    void Resolve();

    CZentorvikView& view_;
    CDC& dc_;
    double s_;
    int x_, y_;
    const FamilyIndex* ix_;
    bool resolved_ = false;
    bool drawsNothing_ = false;
    // The view's pin table and the slot's entry, where the remembered pins are used.
    pintable::PinTable* table_ = nullptr;
    pintable::SlotEntry* slot_ = nullptr;
};

// The wire of the current slot's letter/net pin k for the current call only: the letter of
// the last wire in slot order ending on the published point (or running through it with
// `through`), nothing recorded. Answers 0 when no wire joins; `wire` receives its slot or -1.
char ReadPin(const CZentorvikView& view, const FamilyIndex& ix, int k, bool through, int* wire = nullptr);

// Whether input pin k of the current slot is 1: its letter is '+' or a direct join passes 1.
bool InputIsOne(const CZentorvikView& view, int k);

// CheckPotentialConflict on two letters; false when it stopped the simulation (the call must
// end at once: m_nCur no longer names the block).
inline bool Clash(CZentorvikView& view, char a, char b) {
    if (a != b) view.CheckPotentialConflict(a, b);
    return view.m_bSimulating == 1;
}

// Drives output pin k of the current slot (its slot index in m_nNet<k>, its net in
// m_nNet<k+1>): '+' into that wire for a 1; '0' into it and every wire and connection dot of
// its net for a 0. Nothing while the output is not joined in this run. Then passes what it
// drove on through the logic contacts fed by it (PassOnThroughContacts).
void DriveOutput(CZentorvikView& view, const FamilyIndex& ix, int k, bool one);
// The same drive without passing anything on (the start-up settle, which orders the contacts
// itself).
void DriveOutputNet(CZentorvikView& view, const FamilyIndex& ix, int k, bool one);

// What a block drove reaches every logic contact behind it in the sweep it was driven in,
// whatever the slot order (see Sweeps): called in the visit of the block in slot `from` (the
// sweep's current slot) once it has driven its output net `net` (0: none, or not joined), or
// passed or stopped passing a 1 by a direct join. Every logic contact fed by it (its input on
// that net, or touching the block's output) that the sweep has visited already (its slot lies
// before the current one) drives again as at its visit, and so on behind it, each after the
// one that feeds it; a contact the sweep has yet to visit reads it at its visit. So a contact
// passes what its feeder gives in the sweep the feeder gives it, drawn before it or after it.
// Nothing outside a sweep of a simulating paint. The walk is beside the contacts
// (contacts.cpp); a block none of whose contacts the sweep has passed (the common case) is
// left here, on what the contacts keep of the tables' build they were last asked for.
struct ContactsFedBy {
    const FamilyIndex* tables = nullptr;  // the tables and build the rest belongs to
    unsigned build = 0;
    const std::int16_t* firstOnNet = nullptr;   // per net up to kSlotCount: the first contact's slot on it
    const std::int16_t* firstJoined = nullptr;  // per slot: the first contact's slot touching its output
    unsigned* drivenInPass0 = nullptr;  // per net: the paint whose pass 0 a logic block drove it in
};
inline ContactsFedBy g_contactsFedBy;
void PassOnThroughContactsFrom(CZentorvikView& view, const FamilyIndex& ix, int from, int net);
[[gnu::always_inline]] inline void PassOnThroughContacts(CZentorvikView& view, const FamilyIndex& ix, int from,
                                                         int net) {
    const ContactsFedBy& fed = g_contactsFedBy;
    if (fed.tables == &ix && fed.build == ix.Generation() && static_cast<unsigned>(net) <= kSlotCount &&
        static_cast<unsigned>(from) < kSlotCount) [[likely]] {
        if (g_nPass == 0) fed.drivenInPass0[net] = PaintSerial();
        const int at = view.m_nCur;
        if (fed.firstOnNet[net] >= at && fed.firstJoined[from] >= at) return;
    }
    PassOnThroughContactsFrom(view, ix, from, net);
}

// What a pin at model point (px, py) of the current build meets, as SamplePin finds it: the
// last wire in slot order ending there (with `through`, or running vertically through it), or
// -1; and in `joined` the direct-join sources of the kinds `sources` whose output lies there,
// in slot order.
void FeedersAt(const CZentorvikView& view, const FamilyIndex& ix, int px, int py, bool through, unsigned sources,
               int& wire, std::vector<int>& joined);

// Writes `letter` into the wire whose slot index is `wire` (nothing for an index that names
// no live wire or connection dot below the count).
void WriteWire(CZentorvikView& view, int wire, char letter);

// The pass schedule: whether a pin sampled "at pass p" samples in this pass, and whether this
// is the drawing pass of the state (pass 7). kEveryPass samples in every pass.
constexpr int kEveryPass = -1;
inline bool SamplesAt(const CZentorvikView& view, int pass) {
    return view.m_bSimulating == 1 && (pass == kEveryPass || g_nPass == pass);
}
inline bool IsDrawingPass(const CZentorvikView& view) { return view.m_bSimulating == 1 && g_nPass >= 7; }

// The colours of a block's state while simulating (the gates' rule): fill grey / light grey,
// outline and texts red / black, pins red / the pin pen.
struct StateColours {
    COLORREF fill;
    COLORREF outline;
};
StateColours ColoursOf(bool one);

// One command drawn with a solid brush of `fill` (and a pen of the same colour), the previous
// brush and pen colour restored after it. Nothing on a context that draws nothing.
void DrawFilled(CZentorvikView& view, CDC& dc, double s, int x, int y, const symbol::Command& c, COLORREF fill);

// One command in the given pen colour, m_crPen left at that colour.
void DrawIn(CZentorvikView& view, CDC& dc, double s, int x, int y, const symbol::Command& c, COLORREF pen);

// Adds the steps the shared machinery needs at Simulate and Stop; called by each registration
// function of the logic folders (once is enough).
void RegisterLogicHooks();

}  // namespace logic
