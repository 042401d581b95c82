// The look of the sheet as a sweep began (sweep_look.cpp), for the blocks that take their
// inputs so.
//
// A block that acts on its inputs at a fixed pass (a gate at its sampling pass, the bistable,
// the counters, the timers and the assign output at pass 7, the divider at pass 3) and the
// indicator take what their pins meet as the sweep began (PinJoin::asSweepBegan, SweepLetter,
// SweepPassesOne): the letters of the wires and the 1 of a touching block as the sweeps before,
// and their wire passes, left them, never what a slot before them in slot order wrote in the
// same sweep. A change a block makes at its pass therefore reaches the next block of a chain one
// sweep later (a pass-7 change: in the next tick) whatever the slot order and whether the wire
// between them is whole or in pieces; every block drives its output in every pass, so it is read
// whatever the pass it changed at. In pass 0, which follows the tick's reset of the letters,
// they see what sweep 7 of the last tick showed them (the run's first sweep: every letter as
// Simulate left it). The set and reset outputs take their pins so as well (what they record for
// their latch: RecordVisit, outputs.cpp). The ladder contacts conduct in slot order in every pass, as relay
// contacts do; the logic contacts pass what their feeders give in the sweep they give it
// (contact_walk.h). The displays and the preselector read their pins as they stand.
#pragma once

#include "model/view.h"

namespace logic {

// The letter of `slot` as the sweep began, and whether the direct-join source `source` passed
// its 1 then (logic::SourcePassesOne), for the blocks that take their inputs so; outside a
// sweep of a simulating paint, as they stand.
char SweepLetter(const CZentorvikView& view, int slot);
bool SweepPassesOne(const CZentorvikView& view, int source);

// Takes the look the sweep about to begin serves (before every sweep of a simulating paint,
// once the sweep's part of the run's start is done: logic_common.cpp). Pass 0 follows the tick's
// reset of the letters, which leaves nothing to see yet: it serves what sweep 7 of the last
// paint began with, while the slot count stands. The first sweep of a run has no sweep 7 before
// it: it is served what it begins with (every letter as Simulate left it).
void TakeSweepLook(CZentorvikView& view);

}  // namespace logic
