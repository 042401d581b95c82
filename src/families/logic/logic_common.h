// What every logic block shares: the call's opening, the pass schedule, the clash check, the
// state colours, and the parts each block takes from (included here):
//
//   pins.h          drawing and sampling its pins, direct joins, the levels (pins.cpp; the pin
//                   table, view_tables.h)
//   sweep_look.h    the look of the sheet as the sweep began (sweep_look.cpp)
//   startup.h       the run's start and the start-up settle (startup.cpp, settle.cpp)
//   drive.h         driving an output (drive.cpp), which passes on through the contacts behind
//                   it (contact_walk.h; the walk is beside the contacts, contacts.cpp)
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
// The type groups of the logic blocks (IsLogicGate, IsLogicContact, IsLogicEdge, IsLogicOutput,
// IsLogicStateSource, IsLogicBlock ...) are those of model/types.h.
//
// Designation coupling of the logic outputs, counters and timers: coils::CouplingTargets
// (families/coils/load.h) knows them as drivers; the NO and NC logic contacts and (for the
// logic outputs) the contactors of their designation are their Coupling::Instant targets, and
// the same-named logic outputs the Coupling::Peers targets of a set or reset output.
#pragma once

#include "families/common/family_frame.h"
#include "families/common/family_index.h"
#include "families/common/state_paint.h"
#include "families/logic/drive.h"
#include "families/logic/levels.h"
#include "families/logic/pins.h"
#include "families/logic/startup.h"
#include "families/logic/sweep_look.h"
#include "model/globals.h"
#include "model/view.h"

namespace logic {

// The start of a logic block's call (after fam::BeginSymbol): the designation and function
// texts, then while simulating the pin pen (red when m_nState is 1, else grey). Answers the
// lookup tables when the call evaluates, else nullptr.
[[gnu::always_inline]] inline const FamilyIndex* Begin(CZentorvikView& view, CDC& dc, double s, int x, int y,
                                                        const fam::FamilyTexts& texts) {
    return fam::BeginStatePaint(view, dc, s, x, y, texts);
}

// CheckPotentialConflict on two letters; false when it stopped the simulation (the call must
// end at once: m_nCur no longer names the block).
inline bool Clash(CZentorvikView& view, char a, char b) {
    if (a != b) view.CheckPotentialConflict(a, b);
    return view.m_bSimulating == 1;
}

// The pass schedule: whether a pin sampled "at pass p" samples in this pass, and whether this
// is the drawing pass of the state (the last pass). kEveryPass samples in every pass.
constexpr int kEveryPass = -1;
inline bool SamplesAt(const CZentorvikView& view, int pass) {
    return view.m_bSimulating == 1 && (pass == kEveryPass || g_nPass == pass);
}
inline bool IsDrawingPass(const CZentorvikView& view) { return view.m_bSimulating == 1 && g_nPass >= kLastPass; }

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

// Adds the steps the shared machinery needs at Simulate and Stop, and before every sweep (the
// sweep's part of the run's start, then its look); called by each registration function of the
// logic folders (once is enough).
void RegisterLogicHooks();

}  // namespace logic
