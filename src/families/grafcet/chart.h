// The marking of the GRAFCET charts moves with the simulation's own ticks: once per tick, at
// the start of a fixed pass of the paint the tick asks for (before any slot is evaluated in
// that pass), from the marking as the last paint left it. Every transition whose junction
// above passes a token on (all of its sources under an AND bar, any otherwise) and whose
// receptivity holds clears: it takes those tokens (steps above are left) and leaves its own in
// the junction under it, together; transitions that share a token clear in slot order, the
// first one taking it. A token that reaches a junction with steps, macro steps or output links
// in it goes on into them at once (under an AND bar once every source holds one); one whose
// junction leads only to transitions waits there, from tick to tick, until one of them clears.
// A step reached is active for the whole paint (its actions act, it is drawn blue) and hands
// on at the next tick at the earliest. A paint that no tick asked for (an uncovered window, a
// scroll, a zoom, a paint while paused) changes nothing; stepping, the paint each Step asks
// for moves the charts once.
//
// The letters of the link lines and AND bars are drawn from the marking: a line carries the
// token ('N') while the steps or tokens that feed it hold, a line or bar under an AND bar while
// all of its sources do.
#pragma once

class CZentorvikView;

namespace grafcet {

// A timer tick of a running simulation: the next full paint evolves the charts.
void ChartTick(CZentorvikView& view);
// Before every sweep of a simulating paint: the evolution a tick asked for, at its pass, and
// the letters and the transitions' states.
void ChartBeforeSweep(CZentorvikView& view);
// Forgets what the run kept (Simulate, Stop).
void ForgetChartRun(CZentorvikView& view);

}  // namespace grafcet
