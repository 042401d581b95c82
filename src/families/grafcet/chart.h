// The marking of the GRAFCET charts moves with the simulation's own ticks: once per tick, at
// the start of a fixed pass of the paint the tick asks for (before any slot is evaluated in
// that pass), from the steps as the last paint left them. Every transition whose steps above are all active and
// whose receptivity holds clears: its steps above are left and the places below it are
// activated, together; transitions that share a step clear in slot order, the first one
// taking it. A step reached is active for the whole paint (its actions act, it is drawn blue)
// and hands on at the next tick at the earliest. A paint that no tick asked for (an uncovered
// window, a scroll, a zoom, a paint while paused) changes nothing.
//
// The letters of the link lines and AND bars are drawn from the marking: a line carries the
// token ('N') while the steps that feed it are active, a line or bar under an AND bar while
// all of its steps are.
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
