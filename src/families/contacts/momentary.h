// Buttons and limit switches held with the mouse. A press is remembered until its release;
// the release lets the device go wherever the button comes up, and a press and release that
// both fall between two paints keep the device pressed for the whole of the next paint, so
// that a quick click reaches the circuit. The memory is the family's own, per view, and is
// dropped when a simulation starts or stops.
#pragma once

class CZentorvikView;

namespace contacts {

// Registers the press and release rules of the held devices and the hooks that drop the
// memory.
void RegisterMomentaryRules();

// The start of an evaluating call: at the first call of a new paint, releases whose press a
// whole paint has seen are carried out and the presses still held are marked as seen.
void ServeHeldDevices(CZentorvikView& view);

}  // namespace contacts
