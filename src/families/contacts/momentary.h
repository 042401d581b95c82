// Momentary devices held with the mouse: push buttons, limit switches and the panel button of
// this folder, the sensors clicked by hand and the logic test input of theirs. A press is
// remembered until its release; the release lets the device go wherever the button comes up,
// and a press and release that both fall between two ticks keep the device pressed for the
// whole of the next tick or Step, whatever paints come between, so that a quick click reaches
// the circuit. A designation drawn several times is one device, pressed while a press on any of
// its symbols is. The memory is kept per view and dropped when a simulation starts or stops.
#pragma once

class CZentorvikView;

namespace contacts {

// Which slots of a held device's designation its press reaches (its release reaches the live
// ones only).
enum class HeldNamesakes {
    Live,          // the live slots (buttons, the logic test input)
    AlsoRemoved,   // removed ones too, so that an undone removal comes back in step (sensors)
};

// Makes `type` a held device: its press and release rules of the pointer table, with
// topMargin as the top margin of its box test. The first call also adds the hooks that drop
// the memory at the start and stop of a run, and ServeHeldDevices to the held-inputs stage of
// the beforeSweep hooks, which runs ahead of every other.
void RegisterHeldDevice(int type, HeldNamesakes namesakes = HeldNamesakes::Live, int topMargin = 1);

// Registers the held devices of this folder: push buttons, mushroom buttons, limit switches
// and the panel button.
void RegisterMomentaryRules();

// The hook of the held inputs, served as each paint that runs a tick begins (engine/tick_asking.h,
// RunsATick), ahead of every other hook of the sweeps, so that whatever a paint takes in at its
// start (sensors switched by a moving part, designations coupled) already sees what the pointer
// let go: at its first call in a new paint, releases whose press a tick has seen are carried out
// and, where the paint does a tick's work, the presses still held are marked as seen.
void ServeHeldDevices(CZentorvikView& view);

}  // namespace contacts
