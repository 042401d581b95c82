// Simulation start and stop: what the families add to them, the timer interval, and the
// value a component's net record holds while its terminal touches no wire.
#pragma once

#include <functional>
#include <vector>

// Whether the run moves on, its start and the ticks asked for, which the families ask with these.
#include "engine/tick_asking.h"

class CZentorvikView;

// The net record (m_nNet1..m_nNet9) of a component terminal that no wire touches. Simulate
// starts all nine records of every component from it (types 1000 and up, except the slots that
// net numbering writes and the pneumatic components and electric actuator 10500..10550): it
// equals no net number (wires are numbered from 1, connection points on no wire hold 0) and
// names no slot, so such a terminal feeds nothing. A family that keeps run-time state in a net
// member gives it its start value in a resetSlot hook.
constexpr int kNoWire = -2;

// Timer 1 of the views.
constexpr int kSimTimerId = 1;
// Below this many slots Simulate erases the window at once; from it on the next tick does.
constexpr int kDeferredRedrawCount = 140;

// Clicks on a view that stands still. A click given while the view is paused, waits for the
// next Step or waits for its run's start waits for the view's next paint that moves the
// simulation on after the start (a Step, the first tick after the resume or after the start):
// nothing of it reaches the device, its namesakes or the shared table before then, and that
// paint serves the clicks in the order they came, before it takes anything in, as a click
// between two ticks is. Simulate, Stop, a fault and closing the view drop them.
using ClickFn = void (*)(CZentorvikView& view, int slot, double mx, double my);
// Whether a click given now waits.
bool ClicksWait(const CZentorvikView& view);
// Keeps the click `fn` on slot `slot` at model point (mx, my) for that paint.
void WaitClick(CZentorvikView& view, ClickFn fn, int slot, double mx, double my);
// Serves the waiting clicks now (a slot an edit took away or changed meanwhile is no longer
// clicked).
void ServeWaitingClicks(CZentorvikView& view);
void DropWaitingClicks(const CZentorvikView& view);

// The simulation speed brought into 1..100.
int ClampSimSpeed(int speed);
// Interval of timer 1 at a speed: 1000 - 18 x speed ms (speed clamped), at least 1 ms; the
// window host raises it to its own minimum.
int SimTimerInterval(int speed);

// What the families add to Simulate and Stop. Each folder adds its functions once, from its
// registration function; the engine runs the families' registration before Simulate.
struct SimulationHooks {
    // Simulate, during the reset sweep: once per reset slot (live, not a text), after the
    // engine's own reset of that slot (the PLC link selection).
    std::vector<std::function<void(CZentorvikView&, int slot)>> resetSlot;
    // Simulate, after the reset sweep (the PLC link's connect routines).
    std::vector<std::function<void(CZentorvikView&)>> afterReset;
    // Simulate, after numbering: once per live slot, in slot order (GRAFCET steps, the
    // clipboard exchange blocks).
    std::vector<std::function<void(CZentorvikView&, int slot)>> startSlot;
    // Before every evaluation sweep of a simulating paint: what every slot must see before the
    // first of them is evaluated in the sweep, in three stages run in this order, each in the
    // order its hooks were added (RunBeforeSweep, below; the paint calls it before each sweep):
    struct SweepStages {
        // the held inputs: what the pointer let go between two paints (the momentary devices);
        std::vector<std::function<void(CZentorvikView&)>> heldInputs;
        // the sensors, switched from where their moving parts stand as the paint begins, so that
        // what reads them before a sweep reads them so (the pneumatic components' and the
        // electric actuator's);
        std::vector<std::function<void(CZentorvikView&)>> sensors;
        // the rest: the designation coupling of the coils, timers, counters and logic outputs (a
        // state changed in one sweep reaches every slot of its designation by the next, whatever
        // the slot order), the logic blocks' look of the sweep, the PLC inputs, the charts ...
        std::vector<std::function<void(CZentorvikView&)>> rest;
    } beforeSweep;
    // A tick of the simulation's own, after its letter reset: a timer tick of a running
    // simulation (not paused) and a Step. What must change with these ticks only, never with
    // a paint (GRAFCET marks its charts for evolving in the paint the tick asks for).
    std::vector<std::function<void(CZentorvikView&)>> onTick;
    // Stop (the drive speed panel).
    std::vector<std::function<void(CZentorvikView&)>> onStop;
    // A run ended by a fault (short circuit, earth fault): what must not outlive the run (the
    // PLC link's connections).
    std::vector<std::function<void(CZentorvikView&)>> onFaultStop;
    // Stop, during the reset sweep: once per slot below the scan count, after the engine's own
    // reset of that slot.
    std::vector<std::function<void(CZentorvikView&, int slot)>> stopSlot;
};
SimulationHooks& GetSimulationHooks();

// Runs the beforeSweep hooks, stage after stage (engine/simulation.cpp); the paint calls it
// before each evaluation sweep (engine/paint.cpp).
void RunBeforeSweep(CZentorvikView& view);

// The paint that moves the simulation on, as it begins: where it runs a tick or a Step asked
// for, the work of that tick (its letters taken from nothing, the onTick hooks), which the
// timer and the Step command leave to it.
//
// Every tick and every Step does its tick's work exactly once, in the paint that runs it,
// whoever painted it (the timer, an uncovered window, a repaint); the run's start none, and a
// paint nothing asked for moves nothing (engine/tick_asking.h).
void RunAskedTickWork(CZentorvikView& view);
