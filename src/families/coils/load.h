// What the loads of this folder share: the supply-pair test, the letter at a terminal for the
// current call only, the coupling of a driver's state into the slots of its designation, and
// fills through a brush selected for one command.
#pragma once

#include <span>

#include "engine/symbol_language.h"
#include "families/common/family_frame.h"
#include "families/common/family_index.h"
#include "model/view.h"

namespace coils {

// The coil body every relay of the coils and timers draws: its fill and its outline with the
// leads of A1 (top) and A2 (bottom).
inline constexpr symbol::Command kCoilBody = symbol::Literal("POLI,-020,+020,+020,+020,+020,+040,-020,+040");
inline constexpr symbol::Command kCoilOutline[] = {
    "LINE,+000,+000,+000,+015", "LINE,+000,+045,+000,+060", "LINE,+000,+015,+000,+020",
    "LINE,+000,+040,+000,+045", "LINE,-020,+020,+020,+020", "LINE,-020,+040,+020,+040",
    "LINE,-020,+020,-020,+040", "LINE,+020,+020,+020,+040"};

// The letter of a terminal that no wire touches: neither '0' nor any potential letter.
inline constexpr char kNoLetter = '\x01';

constexpr bool IsPhase(char c) { return c == '1' || c == '2' || c == '3'; }

// Whether the letters at a load's two terminals energise it: a phase against neutral, two
// different phases, or the two d.c. poles, in either order.
constexpr bool Energises(char a, char b) {
    if (IsPhase(a)) return b == 'N' || (IsPhase(b) && b != a);
    if (a == 'N') return IsPhase(b);
    return (a == '+' && b == '-') || (a == '-' && b == '+');
}

// The start of a load's call: the hollow brush, the designation and function texts, and the
// colour of the state (red while m_nState is 1, grey otherwise) while simulating. Answers the
// lookup tables when the call evaluates, else nullptr.
const FamilyIndex* BeginLoad(CZentorvikView& view, CDC& dc, double s, int x, int y, const fam::FamilyTexts& texts);

// Draws terminal k (its label and NUME command) and, when ix is given (the call evaluates),
// answers the letter of the last wire in slot order ending on its point, or kNoLetter. Nothing
// is recorded in the slot. wire, when given, receives that wire's slot (-1 for none).
char DrawAndReadTerminal(CZentorvikView& view, CDC& dc, double s, int x, int y, int k, const fam::TerminalDef& t,
                         const FamilyIndex* ix, int* wire = nullptr);

// What a driver writes into the slots of its designation: its state (contactors 2000, 2001,
// 2002, 2006, 2008 and auxiliary contacts 7000-7003; the time switch, the pulse counter and the
// phase relays the contacts only), or its delayed output (the timed contacts 7004-7015 of a timer's kind; the
// flasher and the pulse generator all twelve), or, for the logic set and reset outputs, the
// logic outputs (assign, set, reset) of their designation, whose state they share.
enum class Coupling { Instant, Delayed, Peers };

// The live slots that the driver in `slot` (coils 9000-9002, timers 9004-9007 and 9015, time
// switch 9014, pulse counter 9016, phase relays 9040-9043, logic outputs 10060-10062, logic
// counters 10063 and 10075 and logic timers 10066-10069) writes into, bearing its designation (exact, case
// sensitive), in slot order. Empty for a slot that drives nothing.
std::span<const int> CouplingTargets(CZentorvikView& view, int slot, Coupling kind = Coupling::Instant);

// Writes 1 (on) or 0 into the state of every coupling target of the current slot.
void CoupleState(CZentorvikView& view, bool on);
// The same for the driver in `slot`.
void CoupleStateOf(CZentorvikView& view, int slot, bool on);

// What a driver of one type writes into the slots of its designation, from its state as it
// stands and without evaluating it: the same copy its own call makes before it evaluates.
using Coupler = void (*)(CZentorvikView& view, int slot);
// Registered once by the family of each driver type. The first registration also hooks
// CoupleAll in before every evaluation sweep.
void RegisterCoupler(int type, Coupler coupler);
// A coupler for the drivers that write their state (1 or 0) into their instant targets.
void CoupleOwnState(CZentorvikView& view, int slot);
// Makes every driver's copy, drivers in slot order. Run before every evaluation sweep, so a
// state a driver changed in one sweep (a coil dropping at pass 7) is seen by every slot of its
// designation from the first slot of the next sweep, whether it lies before or after the
// driver: a hold contact ahead of its coil no longer conducts once more in the first sweep of
// the next tick.
void CoupleAll(CZentorvikView& view);

// One command drawn with a solid brush of `fill`, the previous brush selected again after it.
void DrawFilled(CZentorvikView& view, CDC& dc, double s, int x, int y, const symbol::Command& c, COLORREF fill);

}  // namespace coils
