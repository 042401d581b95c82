// When a logic contact (NO, NC, rising and falling edge) conducts, and when it passes a 1 to a
// block touching its output: the one rule its own drive (contacts.cpp) and the direct joins
// (pins.cpp, sweep_look.cpp) read.
//
// A contact's operand is its state (m_nState), written by same-named devices and outputs, the
// mouse (test inputs) and the controllers. An edge keeps its memory in m_nValue: the falling
// edge 1 from a visit that saw its operand at 1 until the one at which it fires; either edge
// kEdgeFired from its visit in the last pass at which it conducted to its next visit.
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
// An edge's memory from its visit in the last pass at which it conducted to its next visit: its
// pulse ends at that visit, but it still conducts for the rest of that sweep, so a feeder that
// changes after the visit in that sweep reaches what the edge feeds, as through any contact.
constexpr int kEdgeFired = 2;

// Whether the edge in `slot` conducted at its visit in the last pass of the sweep in progress.
inline bool FiredInLastPass(const CZentorvikView& view, int slot) {
    return g_nPass >= kLastPass && view.m_nValue[slot] == kEdgeFired;
}

// Whether the logic contact in `slot`, of `type`, conducts: while its operand closes it; a
// falling edge only while its memory holds a rise; an edge that fired at its visit in the last
// pass until that sweep ends.
inline bool ContactConducts(const CZentorvikView& view, int slot, int type) {
    const int state = view.m_nState[slot];
    if (!IsLogicEdge(type)) return OperandCloses(type, state);
    if (FiredInLastPass(view, slot)) return true;
    if (type == CT_LOGIC_RISING_EDGE) return state == 1;
    return state == 0 && view.m_nValue[slot] == kEdgeRose;
}

// Whether the direct-join source in `source`, of `type`, passes a 1 to a block touching its
// output. A logic contact does while its operand closes it (or, an edge, while it fired in the
// last pass) and it is powered (m_nNet3 = kDirectOne: it passed a 1 at its last drive); so a
// falling edge's pulse lasts until a block takes it (pins.cpp), whatever its memory. A counter,
// bistable, divider or timer does by its state.
inline bool SourcePassesOne(const CZentorvikView& view, int source, int type) {
    if (IsLogicContact(type))
        return view.m_nNet3[source] == kDirectOne &&
               (OperandCloses(type, view.m_nState[source]) || FiredInLastPass(view, source));
    return IsLogicStateSource(type) && view.m_nState[source] == 1;
}

}  // namespace logic
