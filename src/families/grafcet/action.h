// The GRAFCET action (10103): the box to the right of a step. It is active while the step (or
// the action it is chained to) is active, and while active and in effect it drives every
// circuit component of its name: continuously, set or reset. A condition (a component's
// state, optionally negated), a delay, a limit and a pulse qualify it; the timers count once
// per tick, at pass 7.
//
// Run-time members of the action's slot: m_nState (active), m_nNet6 (1 once its timers have
// been loaded in this activation), m_nNet7 (delay ticks left), m_nNet8 (1 = in effect),
// m_nNet9 (limit ticks left), m_nValue (1 = the limit has run out).
#pragma once

#include <string_view>

#include "engine/dispatch.h"

class CZentorvikView;
class CDC;

void PaintGrafcetAction(CZentorvikView& view, CDC& dc, double zoom, int x, int y);

// Adds the action to the dispatch table, with its start and stop steps (and those of the
// receptivities' lookup tables).
void RegisterGrafcetActions(FamilyTable& table);

namespace grafcet {

// Ticks of a delay or limit value text with its base text ("0" 4, "1" 40, "2" 240 ticks per
// unit, counting value + 1 units); 0 for a value of 0 or less, non-numeric text or another
// base.
int ActionTicks(std::string_view value, std::string_view base);

// The qualifier letters an action shows, in the order C, D, L, P, S or R.
std::string_view ActionQualifiers(const CZentorvikView& view, int slot, char (&buf)[8]);

}  // namespace grafcet
