// Asking for ticks, and what the paint in progress does with the run.
//
// The run moves on only at a tick the timer asks for (AskTick), at a Step the Step command asks
// for (AskStep), and at the run's start Simulate asks for. The next paint of the view runs what
// is asked: the letter reset and the onTick hooks of its tick happen there (TakeTickWork), so a
// tick or Step that Pause drops leaves nothing behind; ticks asked before a paint runs them are
// one tick. Every other paint of a simulating view (a repaint, an erase, an uncovered window, a
// zoom, a paused view's or one between Steps) moves nothing: it draws what the last tick or Step
// left and puts back everything it changes (engine/step_replay.h). A view without a window, which
// nothing but its caller paints, moves on at every paint of its running simulation.
//
// A tick reads the clock once and keeps the reading with its start (TickClock): a paint that runs
// it again reads what the tick read, whatever the time is then.
#pragma once

#include "platform/services.h"

class CZentorvikView;

// What a paint of a view runs.
enum class PaintRun : unsigned char {
    None,       // no paint in progress, or the view does not simulate
    Start,      // the run's start: a tick of its own, without a tick's work
    Tick,       // a tick: the timer's, or any paint of a running view without a window
    Step,       // a Step
    Still,      // a paint that moves nothing and runs no tick again (pass 0 alone)
    TickAgain,  // a paint that moves nothing and runs the last tick again
    StepAgain,  // a paint that moves nothing and runs the last Step again
};

// What the next paint of the view runs: the run's start where it is due; a Step asked for; a
// tick asked for on a running view (and every paint of a running view without a window); else
// nothing, the view stands still. None where the view does not simulate.
PaintRun PaintRunDue(const CZentorvikView& view);

// What the view's paint in progress runs (None between paints).
PaintRun PaintRunOf(const CZentorvikView& view);
// A paint that moves nothing says whether it runs the last tick or Step again
// (engine/step_replay.cpp).
void SetPaintRun(CZentorvikView& view, PaintRun run);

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

// Whether the simulation of the view moves on: whether the paint in progress is the run's start,
// a tick or a Step; between paints, whether the paint a timer tick or Step is about to ask for
// would be one (the view simulates, and is neither paused nor waits for the next Step, or a Step
// is pending). A paint that moves nothing and the timer's ticks of a view that stands still move
// no letter, state or chart, and reach nothing outside the view.
bool SimulationMovesOn(const CZentorvikView& view);

// The run's start. Simulate asks for it; the first paint of the run does it, whatever asks for
// that paint (Simulate's own erase on a small sheet, the timer's on a large one, an uncovered
// window, a repaint asked by a command, a paint while paused or with a Step asked for): a tick
// of its own, run as a running view's tick whatever the mode flags say, without a tick's work
// (the letters are Simulate's, no onTick hook runs) and serving no click: a click given before
// it is the next tick's. A Step asked for before it is run by the same paint, after it; a
// paused view's paint shows it. So Simulate and N ticks or Steps is the same run on a sheet of
// any size, however the window is painted. A tick the timer asked for before any paint could
// start the run (a window that cannot paint at once) is run by the start's paint too, after the
// start, and the clicks given before the start are that tick's. (A view without a window, whose
// start no paint is asked for, has none: its first paint, whatever it runs, is its start.)
bool RunStartDue(const CZentorvikView& view);

// Whether a Step asked for is pending and the paint in progress (or the next one) runs it.
bool StepAsked(const CZentorvikView& view);

// The Step command asks for a Step, the timer for a tick (ticks asked before a paint runs
// them are one tick). Pause, a fault, Simulate and Stop drop what is asked.
void AskStep(CZentorvikView& view);
void AskTick(CZentorvikView& view);
void DropAskedTicks(CZentorvikView& view);
// Drops what is asked and what the last tick and Step read (Simulate, Stop).
void ForgetTicks(CZentorvikView& view);

// The paint that moves the simulation on: whether it runs a tick or a Step asked for, whose
// tick's work (the letters taken from nothing, the onTick hooks) it runs before anything else.
// Answers it once per tick or Step; the run's start takes none.
bool TakeTickWork(CZentorvikView& view);
// Whether the view's paint in progress runs a tick's work: it took the work of a tick or Step
// asked for, or runs again a tick or Step that did. The run's start and a paint of a running view
// without a window that nothing asked for do not.
bool PaintDoesTickWork(const CZentorvikView& view);
// The clock as the tick of the paint in progress reads it: read once per tick or Step, kept
// with it, and read again as it was by a paint that runs that tick or Step again.
ClockTime TickClock(const CZentorvikView& view);
// The paint of a tick or Step ran to its end: it keeps what it read for the paints that run it
// again.
void KeepTickReadings(CZentorvikView& view);
