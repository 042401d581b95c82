// The run's start (startup.cpp, and the settle of settle.cpp): its sweeps up to and including
// its first sweep 7 (the first paint after Simulate).
//
// In the first of them the gates sample their pins but drive nothing (their outputs keep the '0'
// Simulate left, which sets, counts or latches nothing), while the sources put their letters on
// the sheet. Before each of the others the gates and the logic contacts settle (SettleGates) on
// the sheet as the sweep begins, whatever their depth and slot order; in those sweeps every gate
// samples all its pins, so it drives what it settled on. The divider steps at the run's first
// sweep 7 instead of pass 3 and the counters take R and LD there only. So no memory, edge or
// latching output ever meets a value the gates' start values gave.
#pragma once

#include "families/logic/startup_state.h"
#include "model/view.h"

namespace logic {

// The view's start-up state, or nullptr while it has none (no logic block in the run).
StartupState* StartupStateOf(const CZentorvikView& view);

// Whether the current sweep of a simulating paint is one of the run's start: a sweep up to and
// including the run's first sweep 7 (see above). False outside a sweep.
bool StartupSweep(const CZentorvikView& view);
// Whether the current sweep is the run's first one (see above). False outside a sweep.
bool FirstSweep(const CZentorvikView& view);

// The sweep's part of the run's start, before every sweep of a simulating paint (before its
// look is taken, logic_common.cpp): the flags it serves, and the start moved on with the paints
// that run a tick; the gates settle before each sweep of the start but the first. Answers false
// when the settle stopped the simulation.
bool BeginSweepOfStart(CZentorvikView& view);

// Lets the gates and the logic contacts settle on the sheet as it stands (settle.cpp): each
// samples its pins as the letters stand; a gate evaluates and drives its output, a contact
// drives as at its visit. They go in the order their joins give (those that feed another before
// it), a loop of them in rounds until nothing changes, and then all again until none changes;
// settle.cpp states how many rounds each gets. A gate writes only into an output wire that
// holds '0' or '+'. Answers false when the simulation stopped.
bool SettleGates(CZentorvikView& view);

}  // namespace logic
