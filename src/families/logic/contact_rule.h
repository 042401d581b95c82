// When a logic contact (NO, NC, rising and falling edge) conducts, which moment's input it takes
// in the tick's first sweep, and when it passes a 1 to a block touching its output: the one rule
// its own drive and drawing (contacts.cpp) and the direct joins (pins.cpp, sweep_look.cpp) read,
// with the edges' memory and powered flag.
//
// A contact's operand is its state (m_nState), written by same-named devices and outputs, the
// mouse (test inputs) and the controllers. An edge keeps its memory in m_nValue: the falling
// edge kEdgeRose from a visit that saw its operand at 1 until the one at which it fires; either
// edge kEdgeFired or kCarriedOver from its visit in the last pass at which it conducted. The NO
// and NC contacts keep kCarriedOver there from a drive in the last pass at which a 1 crossed
// them that had not before it (CarryOnePassed). Its powered flag (m_nNet3 = kDirectOne) says it
// passed a 1 at its last drive that conducted (Conducted).
#pragma once

#include "families/logic/levels.h"
#include "model/globals.h"
#include "model/types.h"
#include "model/view.h"

namespace logic {

// Whether operand `state` closes a logic contact of `type`: the NO contact and the rising edge
// close at 1, the NC contact and the falling edge at 0.
constexpr bool OperandCloses(int type, int state) { return IsLogicMakeContact(type) ? state == 1 : state == 0; }

// The falling edge's memory while its operand was seen at 1 and has not fallen since.
constexpr int kEdgeRose = 1;
// An edge's memory from its visit in the last pass at which it conducted, having passed a 1
// before that pass, to its next visit: its pulse ends at that visit, but it still conducts for
// the rest of that sweep, so a feeder that changes after the visit in that sweep reaches what
// the edge feeds, as through any contact.
constexpr int kEdgeFired = 2;
// The same where it had passed nothing before the last pass (its feeder changed in that pass):
// what it passes then reaches only the slots after it in that sweep, so its pulse goes on
// through the next tick's first two sweeps, where the slots before it meet it, one tick late as
// they meet any change made in the last pass. Two, because a feeder drawn after the edge reaches
// it in the first of them only as the sweep passes that feeder, after the slots between the two.
// It ends at the edge's visit in that tick's third sweep, and at its first visit in that tick
// where it passed nothing in the last pass; whatever its operand does meanwhile. The NO and NC
// contacts carry a 1 that crossed them in the last pass the same way (CarryOnePassed): the mark
// is a pulse or a 1 carried over from the last pass into the next tick, for any contact.
constexpr int kCarriedOver = 3;
// The falling edge's carried pulse where its operand was seen at 1 during it: once the pulse
// ends, the edge holds that rise (kEdgeRose), and fires if the operand has fallen again.
constexpr int kEdgeCarriedRose = 4;
// The last pass of the next tick a carried pulse goes on through.
constexpr int kLastCarriedPass = 1;

// Whether the edge in `slot`, of `type`, closes by its operand and memory: the rising edge while
// its operand is 1, the falling edge while its operand is 0 and its memory holds a rise. Its
// visit steps the memory on from what it conducted by this (StepEdge).
inline bool EdgeCloses(const CZentorvikView& view, int slot, int type) {
    const int state = view.m_nState[slot];
    if (type == CT_LOGIC_RISING_EDGE) return state == 1;
    return state == 0 && view.m_nValue[slot] == kEdgeRose;
}

// Whether `memory` holds a pulse or a 1 carried from the last tick's last pass.
constexpr bool IsCarried(int memory) { return memory == kCarriedOver || memory == kEdgeCarriedRose; }

// Whether the contact in `slot` still conducts a 1 carried from the last tick: in that tick's
// first two sweeps, whatever its operand.
inline bool CarryGoesOn(const CZentorvikView& view, int slot) {
    return g_nPass <= kLastCarriedPass && IsCarried(view.m_nValue[slot]);
}

// Whether the pulse of the edge in `slot` goes on after its visit in the last pass ended it: to
// the end of that sweep, and a carried pulse through the next tick's first two sweeps.
inline bool PulseGoesOn(const CZentorvikView& view, int slot) {
    const int memory = view.m_nValue[slot];
    if (g_nPass >= kLastPass) return memory == kEdgeFired || memory == kCarriedOver;
    return CarryGoesOn(view, slot);
}

// Whether the logic contact in `slot`, of `type`, conducts: while its operand closes it, and the
// NO and NC contacts while they carry a 1 from the last tick; an edge by its operand and memory
// (EdgeCloses) and while its pulse goes on.
inline bool ContactConducts(const CZentorvikView& view, int slot, int type) {
    if (!IsLogicEdge(type)) return OperandCloses(type, view.m_nState[slot]) || CarryGoesOn(view, slot);
    return PulseGoesOn(view, slot) || EdgeCloses(view, slot, type);
}

// The memory of the contact in `slot`, of `type`, at its visit, before it drives (`fed`: it fed
// its output at its last drive). A carried pulse or 1 ends at the visit in the next tick's third
// sweep, and an edge's at its first visit of that tick where it passed nothing in the last pass;
// the falling edge then holds a rise seen during the pulse. A NO or NC contact's memory is
// nothing else, so from that visit on it is 0 until a drive in the last pass sets it again.
inline void ContactVisitBegins(CZentorvikView& view, int slot, int type, bool fed) {
    int& memory = view.m_nValue[slot];
    if (!IsCarried(memory)) [[likely]]
        return;
    const bool ends = g_nPass > kLastCarriedPass || (g_nPass == 0 && IsLogicEdge(type) && !fed);
    if (ends) memory = memory == kEdgeCarriedRose ? kEdgeRose : 0;
}

// The memory of the edge in `slot`, of `type`, after its visit (`conducted`: EdgeCloses as the
// visit began; `fedBefore`: it fed its output at its drive before the visit). Its visit in the
// last pass ends the pulse: the memory keeps kEdgeFired or kCarriedOver where it conducted, and
// the rising edge's operand goes back to 0. A later visit lets that go, but a carried pulse goes
// on through the next tick's first two sweeps whatever the operand does then (the falling edge
// notes a rise seen meanwhile, kEdgeCarriedRose). The falling edge remembers its operand at 1
// until it fires.
inline void StepEdge(CZentorvikView& view, int slot, int type, bool conducted, bool fedBefore) {
    int& memory = view.m_nValue[slot];
    const bool falling = type == CT_LOGIC_FALLING_EDGE;
    if (g_nPass < kLastPass && IsCarried(memory)) {
        if (falling && view.m_nState[slot] == 1) memory = kEdgeCarriedRose;
        return;
    }
    if (falling && view.m_nState[slot] == 1) {
        memory = kEdgeRose;
        return;
    }
    if (g_nPass >= kLastPass) {
        memory = conducted ? (fedBefore ? kEdgeFired : kCarriedOver) : 0;
        if (type == CT_LOGIC_RISING_EDGE) view.m_nState[slot] = 0;
    } else if (memory == kEdgeFired) {
        memory = 0;
    }
}

// The memory of the NO or NC contact in `slot`, of `type`, after a drive at its visit (`passes`:
// a 1 crossed it; `fedBefore`: it fed its output before that drive). At a drive in the last pass
// at which a 1 crossed it that had not crossed it before, it carries that 1 into the next tick's
// first two sweeps, whatever its operand does then, as an edge carries its pulse. The 1 reached
// only the slots after it in that sweep (its feeder or its operand changed in the last pass), and
// so reaches those before it one tick late, as they meet any change made in the last pass. Any
// other drive leaves the memory as it is.
inline void CarryOnePassed(CZentorvikView& view, int slot, int type, bool passes, bool fedBefore) {
    if (g_nPass >= kLastPass && passes && !fedBefore && !IsLogicEdge(type)) view.m_nValue[slot] = kCarriedOver;
}

// The input the contact in `slot`, of `type`, takes in pass 0 before what feeds it drives it in
// that pass: after the tick's reset its wire holds '0' until its feeder writes again, which may
// come after the contact in slot order, and the contact may take the '+' the wire held as sweep 7
// of the last tick began instead (contacts.cpp). That '+' is the last tick's, and the contact
// combines it with what closed it at that moment, never with this tick's operand alone: it takes
// it only where it passed a 1 at its last drive, in the last tick (`fed`), and an edge only on a
// pulse carried from the last tick (a pulse that begins in this tick meets this tick's input).
// Its operand must still close it as well (ContactConducts: a NO or NC contact carrying a 1
// from the last tick's last pass counts as closed); that is not asked here, but by the drive,
// which takes this input only in its branch for a contact that conducts (contacts.cpp). So a
// contact drawn before its feeder keeps passing what it passed while nothing changes, and a
// feeder and an operand that are never 1 in the same tick never pass a 1.
inline bool TakesLastTicksInput(const CZentorvikView& view, int slot, int type, bool fed) {
    return fed && (!IsLogicEdge(type) || IsCarried(view.m_nValue[slot]));
}

// The powered flag of the contact in `slot`, of `type`, and its input's joined 1, after a drive
// at which it conducts (`joined`: its input took a 1 from a block touching it; `fedOut`: the 1
// it passes went into an output holding '0', which a touching block then takes from it). An
// edge takes a joined 1 once per sampling; it still passes it on as powered.
inline void Conducted(CZentorvikView& view, int slot, int type, bool joined, bool fedOut) {
    view.m_nNet3[slot] = joined || fedOut ? kDirectOne : 0;
    if (joined && IsLogicEdge(type)) view.m_nNet1[slot] = 0;
}

// The powered flag of the contact in `slot`, of `type`, at a drive at which it does not
// conduct: a rising edge whose pulse is over passes no 1 to a block touching it, not even when
// its operand rises again before its next visit; every other contact keeps its flag (the NO and
// NC contacts pass nothing while their operand opens them, SourcePassesOne, and a falling edge's
// pulse lasts until a block takes it, TakePulse).
inline void StopsConducting(CZentorvikView& view, int slot, int type) {
    if (type == CT_LOGIC_RISING_EDGE) view.m_nNet3[slot] = 0;
}

// Whether the direct-join source in `source`, of `type`, passes a 1 to a block touching its
// output. A logic contact does while it is powered (m_nNet3 = kDirectOne: it passed a 1 at its
// last drive that conducted) and conducts (ContactConducts); a falling edge that passed its pulse
// goes on passing it while its operand stays 0, whatever its memory, until a block takes it
// (TakePulse). A counter, bistable, divider or timer does by its state.
[[gnu::always_inline]] inline bool SourcePassesOne(const CZentorvikView& view, int source, int type) {
    if (!IsLogicContact(type)) return IsLogicStateSource(type) && view.m_nState[source] == 1;
    if (view.m_nNet3[source] != kDirectOne) return false;
    if (type == CT_LOGIC_FALLING_EDGE && view.m_nState[source] == 0) return true;
    return ContactConducts(view, source, type);
}

// A block that took a 1 (`one`) from the direct-join source in `source`, of `type`, takes a
// falling edge's pulse with it: the edge passes no 1 to a block touching it until it passes one
// again.
inline void TakePulse(CZentorvikView& view, int source, int type, bool one) {
    if (one && type == CT_LOGIC_FALLING_EDGE) view.m_nNet3[source] = 0;
}

}  // namespace logic
