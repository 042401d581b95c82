// What a paint of a view runs, and asking for it. One rule for every view, with a window or
// without one, in the program and in the tests: the run moves on only at what is asked of it.
//
// Three things are asked, each with one flag on the view (declared together, model/view.h): the
// run's start (m_bRunStartDue), which Simulate asks for; a tick (m_bTickDue), which the timer
// asks for (AskTick); a Step (m_bStepPending), which the Step command asks for (AskStep). One
// function decides what a paint runs (PaintRunDue), as the paint begins, and every question about
// the paint in progress is answered from that answer (PaintRunOf and the questions below). The
// paint that runs the start, a tick or a Step takes what was asked, and the tick's work of a tick
// or Step (the letters taken from nothing, the onTick hooks) happens there (TakeTickWork,
// RunAskedTickWork in engine/simulation.h), so that a tick or Step that Pause drops leaves nothing
// behind; ticks asked before a paint runs them are one tick. Every other paint of a simulating
// view moves nothing: a repaint, an erase, an uncovered window, a zoom, any paint of a paused
// view or of one between Steps, a paint a caller gives a view without a window. It runs the last
// tick or Step again, or pass 0 alone where there is none to run again, and puts back everything
// it changes (engine/run_keeping.h).
//
// Between paints two questions are asked of the flags, both by PaintRunDue's rule for a Step or a
// tick with the tick taken as asked: whether the timer asks for a tick (TimerAsksTick: that rule
// answers a tick), and whether the paint a timer tick asks for moves the run on (NextTickMovesOn:
// it answers a tick or a Step). A click waits while the second is false; where no paint is in
// progress (a pass or a family run by a caller outside a paint), SimulationMovesOn answers it too.
//
// The last tick and the last Step that ran to their end are recorded once each: the slot table
// they ran on, whether they did a tick's work and what the clock read. A tick reads the clock
// once (TickClock); a paint that runs it again reads that reading, whatever the time is then.
#pragma once

#include "platform/services.h"

class CZentorvikView;

// What a paint of a view runs.
enum class PaintRun : unsigned char {
    None,       // no paint in progress, or the view does not simulate
    Start,      // the run's start: a tick of its own, without a tick's work
    Tick,       // a tick the timer asked for
    Step,       // a Step
    Still,      // a paint that moves nothing and runs no tick again (pass 0 alone)
    TickAgain,  // a paint that moves nothing and runs the last tick again
    StepAgain,  // a paint that moves nothing and runs the last Step again
};

// A paint that moves the run on: the start, a tick or a Step.
constexpr bool MovesOn(PaintRun run) { return run == PaintRun::Start || run == PaintRun::Tick || run == PaintRun::Step; }
// A paint that moves nothing and puts back everything it changes.
constexpr bool StandsStill(PaintRun run) {
    return run == PaintRun::Still || run == PaintRun::TickAgain || run == PaintRun::StepAgain;
}

// What the next paint of the view runs, the one answer every paint begins with: what is asked of
// it where it runs that (PaintRunAsked); otherwise, where the view simulates, it stands still,
// and the paint runs again the last Step or tick that ran to its end (whichever came last) where
// the slot table is still the one it ran on, else pass 0 alone (Still). Checks the pass plan
// against the slot table for that (engine/pass_plan.h), and so is asked by the paint itself.
PaintRun PaintRunDue(CZentorvikView& view);

// What is asked of the view's next paint that it runs, the first half of PaintRunDue's answer:
// None where the view does not simulate; the run's start where it is due; a Step asked for; a
// tick asked for on a running view (neither paused nor waiting for the next Step); None where
// nothing is asked that it runs (the paint stands still).
PaintRun PaintRunAsked(const CZentorvikView& view);

// Between paints: whether the paint the next timer tick asks for moves the run on. That is
// PaintRunAsked's rule for a Step or a tick, with the tick taken as asked: the view simulates,
// and a Step is asked for or the view is neither paused nor waits for the next Step. The run's
// start is asked apart (RunStartDue). The timer repaints a paused view of all-files mode only
// where it holds; a click waits for the next paint that moves the run on while it does not hold
// (ClicksWait, engine/simulation.h).
bool NextTickMovesOn(const CZentorvikView& view);

// Between paints: whether the timer asks the view for a tick (AskTick). The same rule, answering a
// tick: the view simulates, no Step is asked for, and it is neither paused nor waits for the next
// Step. With a Step asked for, the paint the timer asks for runs that Step and no tick is asked.
bool TimerAsksTick(const CZentorvikView& view);

// What the view's paint in progress runs (None between paints).
PaintRun PaintRunOf(const CZentorvikView& view);

// Sets what the view's paint runs while it lives, and puts back what was set before.
class PaintRunScope {
public:
    PaintRunScope(CZentorvikView& view, PaintRun run);
    ~PaintRunScope();
    PaintRunScope(const PaintRunScope&) = delete;
    PaintRunScope& operator=(const PaintRunScope&) = delete;

private:
    CZentorvikView& view_;
    PaintRun previous_;
};

// ---- questions about the paint in progress, each answered from PaintRunOf ---------------------

// Whether the simulation of the view moves on: whether the paint in progress is the run's start,
// a tick or a Step (MovesOn of its kind); between paints (no paint in progress), NextTickMovesOn.
// A paint that moves nothing and the timer's ticks of a view that stands still move no letter,
// state or chart, and reach nothing outside the view.
bool SimulationMovesOn(const CZentorvikView& view);
// Whether the paint in progress moves nothing (Still, TickAgain, StepAgain): it puts back
// everything it changes, says nothing to the world outside the view, and a fault it meets ends
// that paint, not the run.
bool PaintStandsStill(const CZentorvikView& view);
// Whether it runs the last tick again, or the last Step again.
bool RerunsTick(const CZentorvikView& view);
bool ReplaysStep(const CZentorvikView& view);
// Whether it runs a tick: it moves the run on, or runs the last tick again. What a tick does to
// the run inside the view (a chart's evolution, the held clicks served, the logic start moving
// on) it does then; what reaches outside the view only where the run moves on.
bool RunsATick(const CZentorvikView& view);
// Whether letters move in it: it moves the run on or runs the last tick or Step again (and puts
// the letters back when it ends). Otherwise a paint draws the wires in the letters they hold.
bool LettersMoveInPaint(const CZentorvikView& view);
// Whether it runs a tick's work: it runs a tick or Step asked for, or runs again a tick or Step
// that did. The run's start does not.
bool PaintDoesTickWork(const CZentorvikView& view);
// The clock as the tick of the paint in progress reads it: read once per tick or Step (the
// first call of its paint keeps the reading on the view), kept with it, and read again as it was
// by a paint that runs that tick or Step again.
ClockTime TickClock(CZentorvikView& view);

// ---- asking ------------------------------------------------------------------------------------

// The run's start is due: Simulate asked for it and no paint has run it yet. Simulate asks for
// it of a view it asks its window to paint; the first paint of the run does it, whatever asks
// for that paint (Simulate's own erase on a small sheet, the timer's on a large one, an
// uncovered window, a repaint asked by a command, a paint while paused or with a Step asked
// for): a tick of its own, run as a running view's tick whatever the mode flags say, without a
// tick's work (the letters are Simulate's, no onTick hook runs) and serving no click: a click
// given before it is the next tick's. A tick or Step asked for before it is run by the same
// paint, after it; a paused view's paint shows it. So Simulate and N ticks or Steps is the same
// run on a sheet of any size, however the window is painted. A view without a window, which
// Simulate asks for no paint, has no start: its run begins with the first tick asked of it.
bool RunStartDue(const CZentorvikView& view);

// The Step command asks for a Step, the timer for a tick (ticks asked before a paint runs them
// are one tick). Pause and a fault drop what is asked; Simulate and Stop drop it with the
// records of the last tick and Step.
void AskStep(CZentorvikView& view);
void AskTick(CZentorvikView& view);
void DropAskedTicks(CZentorvikView& view);
void ForgetTicks(CZentorvikView& view);

// A paint that moves the run on begins: it takes what its kind says it runs (the start, or the
// tick or Step with every tick asked before it), and answers whether it is a tick or Step, whose
// tick's work it then runs before anything else (the run's start has none). It leaves behind the
// records of the last tick and Step; its own is kept as it ends (KeepRunRecord). Any other paint,
// and a call between paints, takes nothing and answers false.
bool TakeTickWork(CZentorvikView& view);
// The paint in progress moved the run on and ran to its end: its record is kept for the paints
// that run it again (the slot table it ran on, whether it did a tick's work, what the clock read).
void KeepRunRecord(CZentorvikView& view);
