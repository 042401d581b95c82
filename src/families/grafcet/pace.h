// The pace of the token through steps. A step may hand its activity on only in a paint after
// the one whose last pass first showed it active: every step a token reaches is seen active at
// the end of at least one tick (its actions run, it is drawn blue), and a token cannot run
// round a loop, or through a chain of transitions whose receptivities hold, within one pass.
//
// What a step's own calls have seen is kept per view and slot, beside the slot table (no slot
// member holds it), and forgotten at Simulate and Stop. A step already active before its first
// call of a run (an initial step at the start, a step set active from outside) counts as shown.
#pragma once

class CZentorvikView;

namespace grafcet {

// A step's own call in any pass, before its rules.
void StepCalled(CZentorvikView& v, int step);
// A step's own call in the last pass of a paint, after its rules: the state it is drawn with
// for the rest of the paint.
void StepShown(CZentorvikView& v, int step);
// Whether step (or initial step) `step` is active and may hand its activity on in this paint.
bool StepSettled(const CZentorvikView& v, int step);
// Forgets what the steps' calls have seen (Simulate, Stop).
void ForgetStepPace(CZentorvikView& v);

}  // namespace grafcet
