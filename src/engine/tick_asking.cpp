#include "engine/tick_asking.h"

#include <memory>

#include "engine/pass_plan.h"
#include "model/view.h"

// What is asked of a view's paints, what its paint in progress runs, and what its last tick and
// Step read.
struct TickAsking {
    // A Step or a tick asked for and not yet run: the paint that runs it runs its tick's work
    // first.
    bool stepDue = false;
    bool tickDue = false;
    PaintRun run = PaintRun::None;
    // The paint (PaintSerial) that took the work of a tick or Step; whether the last tick kept
    // did.
    unsigned workPaint = 0;
    bool tickWorked = false;
    // The clock as the paint `clockPaint` read it, and as the last tick and the last Step did.
    unsigned clockPaint = 0;
    ClockTime clock{}, tickClock{}, stepClock{};
    bool tickClockRead = false, stepClockRead = false;
};

namespace {

TickAsking& AskingOf(CZentorvikView& view) {
    if (!view.m_pTickAsking) view.m_pTickAsking = std::make_shared<TickAsking>();
    return *view.m_pTickAsking;
}

bool Moves(PaintRun run) { return run == PaintRun::Start || run == PaintRun::Tick || run == PaintRun::Step; }

}  // namespace

PaintRun PaintRunDue(const CZentorvikView& view) {
    if (view.m_bSimulating != 1) return PaintRun::None;
    if (RunStartDue(view)) return PaintRun::Start;
    if (view.m_bStepPending == 1) return PaintRun::Step;
    if (view.m_bStepMode == 1 || view.m_bPaused == 1) return PaintRun::Still;
    const bool tickAsked = view.m_pTickAsking && view.m_pTickAsking->tickDue;
    return tickAsked || view.Window() == nullptr ? PaintRun::Tick : PaintRun::Still;
}

PaintRun PaintRunOf(const CZentorvikView& view) {
    return view.m_pTickAsking ? view.m_pTickAsking->run : PaintRun::None;
}

void SetPaintRun(CZentorvikView& view, PaintRun run) { AskingOf(view).run = run; }

PaintRunScope::PaintRunScope(CZentorvikView& view, PaintRun run) : view_(view), previous_(PaintRunOf(view)) {
    SetPaintRun(view, run);
}

PaintRunScope::~PaintRunScope() { SetPaintRun(view_, previous_); }

bool SimulationMovesOn(const CZentorvikView& view) {
    if (view.m_bSimulating != 1) return false;
    const PaintRun run = PaintRunOf(view);
    if (run != PaintRun::None) return Moves(run);
    return view.m_bStepPending == 1 || (view.m_bStepMode == 0 && view.m_bPaused == 0);
}

bool RunStartDue(const CZentorvikView& view) { return view.m_bSimulating == 1 && view.m_bRunStartDue == 1; }

bool StepAsked(const CZentorvikView& view) { return view.m_bStepPending == 1 && SimulationMovesOn(view); }

void AskStep(CZentorvikView& view) { AskingOf(view).stepDue = true; }

void AskTick(CZentorvikView& view) { AskingOf(view).tickDue = true; }

void DropAskedTicks(CZentorvikView& view) {
    if (!view.m_pTickAsking) return;
    view.m_pTickAsking->stepDue = false;
    view.m_pTickAsking->tickDue = false;
}

void ForgetTicks(CZentorvikView& view) {
    if (!view.m_pTickAsking) return;
    const PaintRun run = view.m_pTickAsking->run;  // Simulate and Stop may come from a paint
    *view.m_pTickAsking = TickAsking{};
    view.m_pTickAsking->run = run;
}

bool TakeTickWork(CZentorvikView& view) {
    TickAsking* t = view.m_pTickAsking.get();
    if (!t || !SimulationMovesOn(view) || t->run == PaintRun::Start) return false;
    const bool step = t->stepDue && view.m_bStepPending == 1;
    if (!step && !t->tickDue) return false;
    t->stepDue = t->tickDue = false;
    t->workPaint = PaintSerial();
    return true;
}

bool PaintDoesTickWork(const CZentorvikView& view) {
    const TickAsking* t = view.m_pTickAsking.get();
    if (!t) return false;
    if (t->run == PaintRun::StepAgain) return true;  // a Step always does
    if (t->run == PaintRun::TickAgain) return t->tickWorked;
    return SimulationMovesOn(view) && PaintSerial() != 0 && t->workPaint == PaintSerial();
}

ClockTime TickClock(const CZentorvikView& view) {
    TickAsking* t = view.m_pTickAsking.get();
    if (!t) return services::LocalClock();
    if (t->run == PaintRun::StepAgain && t->stepClockRead) return t->stepClock;
    if (t->run == PaintRun::TickAgain && t->tickClockRead) return t->tickClock;
    const unsigned paint = PaintSerial();
    if (paint == 0 || !SimulationMovesOn(view)) return services::LocalClock();
    if (t->clockPaint != paint) {
        t->clockPaint = paint;
        t->clock = services::LocalClock();
    }
    return t->clock;
}

void KeepTickReadings(CZentorvikView& view) {
    TickAsking& t = AskingOf(view);
    const bool read = t.clockPaint == PaintSerial() && PaintSerial() != 0;
    if (t.run == PaintRun::Step) {
        t.stepClock = t.clock;
        t.stepClockRead = read;
    } else {
        t.tickWorked = t.workPaint == PaintSerial();
        t.tickClock = t.clock;
        t.tickClockRead = read;
    }
}
