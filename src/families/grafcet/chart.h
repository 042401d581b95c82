// The marking of the GRAFCET charts moves with the simulation's own ticks: once per tick, at
// the start of a fixed pass of the paint the tick asks for (before any slot is evaluated in
// that pass), from the marking as the last paint left it. The structure is the junctions of
// lines and terminal points and the AND bars, which join nothing (sequence_index.h).
//
// Every transition whose receptivity holds clears on the tokens of the junction above it (any
// of them; through a bar over it, those of every branch above the bar): it takes them (steps
// above are left) and leaves its own token in the junction under it, together; transitions that
// share a token clear in slot order, the first one taking it, and each clears at most once per
// tick. A token that reaches a junction with steps, macro steps or output links in it goes on
// into them at once; one whose junction leads only to transitions waits there, from tick to
// tick, until one of them clears. A bar whose branches above all hold a token, one of them a
// moving one, passes on at once and gives every branch below its own token (with one branch
// below and no places, the transitions under it clear on the tokens above instead); a bar that
// passes tokens on itself lends nothing to the branches below it until it has given each of
// them its own. A step reached is active for the whole paint (its actions act, it is drawn
// blue) and hands on at the next tick at the earliest. A paint that no tick asked for (an
// uncovered window, a scroll, a zoom, a paint while paused) changes nothing; stepping, the
// paint each Step asks for moves the charts once.
//
// The letters of the link lines and bars are written from the marking, never by the wire
// pass: a line carries the token ('N') while its junction holds one (its state names the source
// whose token it is), a bar while a token waits on it; a transition at which a token waits that
// no line or bar shows has the value 1 and is drawn blue.
#pragma once

class CZentorvikView;

namespace grafcet {

// A timer tick of a running simulation: the next full paint evolves the charts.
void ChartTick(CZentorvikView& view);
// Names the charts' marking as run state (KeepRunState), once.
void KeepChartMarking();
// Before every sweep of a simulating paint: the evolution a tick asked for, at its pass, and
// the letters and the transitions' states.
void ChartBeforeSweep(CZentorvikView& view);
// Forgets what the run kept (Simulate, Stop).
void ForgetChartRun(CZentorvikView& view);

}  // namespace grafcet
