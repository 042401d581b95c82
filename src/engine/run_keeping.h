// What a paint keeps of the run state and puts back: what a paint shows while the view stands
// still (it waits for the next Step, it is paused, or it runs and no tick or Step asked for the
// paint: a repaint, an erase, an uncovered window, a zoom). Which paint does what is decided
// once, as the paint begins (PaintRunDue, engine/tick_asking.h); RunKeeping carries it out for
// the paint, from that kind alone.
//
// The paint of a Step keeps the run state of the view as each of its sweeps began (before and
// after the beforeSweep hooks) and as its drawing wire pass began. A paint while the view waits
// runs that Step again (StepAgain): every sweep and that wire pass start from the states the
// Step's had, so every symbol, letter and lamp is drawn by the same family calls on the same
// states as in the Step, whatever pass draws it. When the paint ends, every run member is put
// back as the paint found it: nothing moves between Steps, and an uncovered window, a zoom, a
// resize or a timer tick shows what the last Step left.
//
// A paused view, and a running one between its ticks, stands still in the same way: such a
// paint runs the last Step again where a Step came last, and otherwise runs the last tick again
// (TickAgain). Every tick of a running view keeps the run state its first sweep begins with (one
// copy, in buffers kept from tick to tick); a paint that runs it again starts its first sweep
// from that copy and runs every pass as the tick did (the charts evolve, the held clicks are
// served, the logic start moves on as they did in it), says nothing to the world outside, and
// puts every run member back when it ends. It has drawn the tick's picture (or the Step's), so it
// leaves every slot marked as the tick (or the Step) left it.
//
// After an edit since the last tick or Step (the slot table no longer the one it ran on), or
// with none yet, a paint that stands still runs pass 0 alone (Still), draws the wires and lamps
// in the letters the view held, and puts everything back as well.
#pragma once

#include <any>
#include <functional>
#include <utility>

class CZentorvikView;
class SheetCover;
struct RunState;
struct SharedTable;  // model/shared_signals.h
enum class PaintRun : unsigned char;  // engine/tick_asking.h

// Run state a family keeps in tables of its own, beside the slot members (the logic blocks'
// start of the run, a chart's marking, the held clicks, say): the paint of a Step keeps it
// with the members as each sweep begins, a tick as its first sweep begins, and a paint while
// the view waits (or is paused) puts it in place and back as it does the members. A family
// registers its keeper once, from its registration function. `save` puts what the view holds
// into `into` (which holds what the last save put there, so that a save into it reuses its
// buffers) and empties it while the view holds none; `load` is given what `save` put, and puts
// it in place: an empty one as well, which means the view holds none again (a press let go
// since the tick began stays let go after a paint that ran the tick again).
struct RunStateKeeper {
    std::function<void(const CZentorvikView&, std::any& into)> save;
    std::function<void(CZentorvikView&, const std::any&)> load;
};
void KeepRunState(RunStateKeeper keeper);

// The same for a state of type T: `state(view)` answers the view's T (nullptr while it holds
// none), `load(view, t)` puts t in place and `drop(view)` puts "none" in place. A save copies
// it into the T the last save made.
template <class T, class State, class Load, class Drop>
void KeepRunStateOf(State state, Load load, Drop drop) {
    KeepRunState({[state](const CZentorvikView& v, std::any& into) {
                      const T* t = state(v);
                      if (!t) {
                          into.reset();
                      } else if (T* kept = std::any_cast<T>(&into)) {
                          *kept = *t;
                      } else {
                          into = *t;
                      }
                  },
                  [load, drop](CZentorvikView& v, const std::any& a) {
                      if (const T* t = std::any_cast<T>(&a))
                          load(v, *t);
                      else
                          drop(v);
                  }});
}

// What one paint keeps of the run state, and puts back, by the kind of the paint (PaintRunOf, made
// as its evaluation passes begin): a tick (or the run's start) keeps its start, a Step the states
// each of its sweeps begins with; a paint that stands still runs the last tick or Step again from
// what they kept (or pass 0 alone), and puts back what it found. The kind is read where the paint
// holds it (PaintRunScope, engine/tick_asking.h), at every call: the keeping holds only whether
// it has ended.
class RunKeeping {
public:
    // Made after the paint's sheet cover (engine/sheet_cover.h), which marks the slots it draws
    // whole (their redraw marks -1) as it is made: the keeping saves the marks as it finds them,
    // so it takes the cover and cannot be made first.
    RunKeeping(CZentorvikView& view, const SheetCover& cover);
    ~RunKeeping();
    RunKeeping(const RunKeeping&) = delete;
    RunKeeping& operator=(const RunKeeping&) = delete;

    // Around the beforeSweep hooks of the sweep of pass g_nPass, and before the drawing wire
    // pass: a Step's paint keeps the states, a paint that runs it again puts them in place;
    // before the hooks of pass 0 a tick's paint keeps its start, a paint that runs it again
    // puts it in place.
    void BeforeHooks();
    void AfterHooks();
    void BeforeDrawingWirePass();
    // After the lamp passes: a paint that moves the run on keeps its record (engine/tick_asking.h),
    // a paint that stands still puts back what it found.
    void End();

private:
    // The kind of the paint while the keeping has not ended (PaintRunOf), else None.
    PaintRun Run() const;
    void Take(RunState& state);

    CZentorvikView& view_;
    // Whether it has ended: End has run, or the view did not simulate as it was made (it then
    // keeps nothing).
    bool ended_;
};

// Whether the view's paint in progress, which runs the last tick or Step again, reads and writes
// the shared table of all-files mode as that tick or Step began: a copy of its own, from the
// first sweep's hooks to the end of the keeping, which nothing else meets; what it writes there
// reaches no other view.
bool PaintHasItsOwnSharedTable(const CZentorvikView& view);
// The shared table the view's steps read and write: that copy while PaintHasItsOwnSharedTable,
// else the live table (model/shared_signals.h). Whatever is done for another view, or for no
// view (a close, a stop), goes to the live table.
const SharedTable& SharedTableOf(const CZentorvikView& view);

// Drops what the last tick and Step kept of the run state (Simulate, Stop).
void ForgetKeptRun(CZentorvikView& view);
