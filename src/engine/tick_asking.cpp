#include "engine/tick_asking.h"

#include <cstdint>
#include <memory>

#include "engine/pass_plan.h"
#include "model/view.h"

namespace {

// What the last tick, or the last Step, that ran to its end left for the paints that run it
// again.
struct RunRecord {
    bool kept = false;  // its paint ran to its end, and no paint moved the run on after it
    int count = -1;     // the slot table it ran on: its count and the fingerprint of the wire
    std::uint64_t fingerprint = 0;  // pass's joins
    bool worked = false;  // it did a tick's work (the run's start did not)
    bool clockRead = false;  // it read the clock, which read `clock`
    ClockTime clock{};
};

}  // namespace

// What the view's paint in progress runs, the clock as it read it, and the records of the last
// tick and the last Step.
struct TickAsking {
    PaintRun run = PaintRun::None;
    unsigned clockPaint = 0;  // the paint (PaintSerial) that read `clock`
    ClockTime clock{};
    RunRecord tick, step;
};

namespace {

TickAsking& AskingOf(CZentorvikView& view) {
    if (!view.m_pTickAsking) view.m_pTickAsking = std::make_shared<TickAsking>();
    return *view.m_pTickAsking;
}

// The record a paint of kind `run` runs again, if any.
const RunRecord* RecordRunAgain(const CZentorvikView& view, PaintRun run) {
    const TickAsking* t = view.m_pTickAsking.get();
    if (!t) return nullptr;
    if (run == PaintRun::TickAgain) return &t->tick;
    if (run == PaintRun::StepAgain) return &t->step;
    return nullptr;
}

// PaintRunDue's rule for a Step or a tick, `tick` saying whether a tick is asked: a Step asked
// for, else a tick of a running view (neither paused nor waiting for the next Step).
PaintRun StepOrTickAsked(const CZentorvikView& view, bool tick) {
    if (view.m_bStepPending == 1) return PaintRun::Step;
    if (tick && view.m_bStepMode == 0 && view.m_bPaused == 0) return PaintRun::Tick;
    return PaintRun::None;
}

}  // namespace

PaintRun PaintRunAsked(const CZentorvikView& view) {
    if (view.m_bSimulating != 1) return PaintRun::None;
    if (view.m_bRunStartDue == 1) return PaintRun::Start;
    return StepOrTickAsked(view, view.m_bTickDue == 1);
}

bool NextTickMovesOn(const CZentorvikView& view) {
    return view.m_bSimulating == 1 && StepOrTickAsked(view, true) != PaintRun::None;
}

bool TimerAsksTick(const CZentorvikView& view) {
    return view.m_bSimulating == 1 && StepOrTickAsked(view, true) == PaintRun::Tick;
}

PaintRun PaintRunDue(CZentorvikView& view) {
    if (const PaintRun asked = PaintRunAsked(view); asked != PaintRun::None || view.m_bSimulating != 1) return asked;
    // The view stands still. Each paint that moves the run on leaves the other record behind,
    // so at most one is kept: the last tick's or the last Step's.
    const TickAsking* t = view.m_pTickAsking.get();
    const RunRecord* last = !t ? nullptr : (t->step.kept ? &t->step : (t->tick.kept ? &t->tick : nullptr));
    if (!last) return PaintRun::Still;
    const PassPlan& plan = CurrentPassPlan(view, true);
    if (plan.count != last->count || plan.fingerprint != last->fingerprint) return PaintRun::Still;  // edited since
    return last == &t->step ? PaintRun::StepAgain : PaintRun::TickAgain;
}

PaintRun PaintRunOf(const CZentorvikView& view) {
    return view.m_pTickAsking ? view.m_pTickAsking->run : PaintRun::None;
}

PaintRunScope::PaintRunScope(CZentorvikView& view, PaintRun run) : view_(view), previous_(PaintRunOf(view)) {
    AskingOf(view).run = run;
}

PaintRunScope::~PaintRunScope() { AskingOf(view_).run = previous_; }

bool SimulationMovesOn(const CZentorvikView& view) {
    if (view.m_bSimulating != 1) return false;
    const PaintRun run = PaintRunOf(view);
    return run != PaintRun::None ? MovesOn(run) : NextTickMovesOn(view);
}

bool PaintStandsStill(const CZentorvikView& view) { return StandsStill(PaintRunOf(view)); }

bool RerunsTick(const CZentorvikView& view) { return PaintRunOf(view) == PaintRun::TickAgain; }

bool ReplaysStep(const CZentorvikView& view) { return PaintRunOf(view) == PaintRun::StepAgain; }

bool RunsATick(const CZentorvikView& view) { return SimulationMovesOn(view) || RerunsTick(view); }

bool LettersMoveInPaint(const CZentorvikView& view) {
    return SimulationMovesOn(view) || RerunsTick(view) || ReplaysStep(view);
}

bool PaintDoesTickWork(const CZentorvikView& view) {
    const PaintRun run = PaintRunOf(view);
    if (const RunRecord* again = RecordRunAgain(view, run)) return again->worked;
    return (run == PaintRun::Tick || run == PaintRun::Step) && view.m_bSimulating == 1;
}

ClockTime TickClock(CZentorvikView& view) {
    TickAsking* t = view.m_pTickAsking.get();
    if (!t) return services::LocalClock();
    if (const RunRecord* again = RecordRunAgain(view, t->run); again && again->clockRead) return again->clock;
    const unsigned paint = PaintSerial();
    if (paint == 0 || !SimulationMovesOn(view)) return services::LocalClock();
    if (t->clockPaint != paint) {
        t->clockPaint = paint;
        t->clock = services::LocalClock();
    }
    return t->clock;
}

bool RunStartDue(const CZentorvikView& view) { return view.m_bSimulating == 1 && view.m_bRunStartDue == 1; }

void AskStep(CZentorvikView& view) { view.m_bStepPending = 1; }

void AskTick(CZentorvikView& view) { view.m_bTickDue = 1; }

void DropAskedTicks(CZentorvikView& view) {
    view.m_bTickDue = 0;
    view.m_bStepPending = 0;
}

void ForgetTicks(CZentorvikView& view) {
    DropAskedTicks(view);
    if (!view.m_pTickAsking) return;
    const PaintRun run = view.m_pTickAsking->run;  // Simulate and Stop may come from a paint
    *view.m_pTickAsking = TickAsking{};
    view.m_pTickAsking->run = run;
}

bool TakeTickWork(CZentorvikView& view) {
    const PaintRun run = PaintRunOf(view);
    if (!MovesOn(run) || view.m_bSimulating != 1) return false;
    TickAsking& t = AskingOf(view);
    t.tick.kept = t.step.kept = false;
    if (run == PaintRun::Start)
        view.m_bRunStartDue = 0;
    else
        DropAskedTicks(view);
    return PaintDoesTickWork(view);
}

void KeepRunRecord(CZentorvikView& view) {
    TickAsking& t = AskingOf(view);
    if (!MovesOn(t.run) || view.m_bSimulating != 1 || !view.m_pPassPlan) return;
    // The other record was left behind as the paint began (TakeTickWork).
    RunRecord& r = t.run == PaintRun::Step ? t.step : t.tick;
    r.kept = true;
    r.count = view.m_pPassPlan->count;
    r.fingerprint = view.m_pPassPlan->fingerprint;
    r.worked = PaintDoesTickWork(view);
    r.clockRead = PaintSerial() != 0 && t.clockPaint == PaintSerial();
    r.clock = t.clock;
}
