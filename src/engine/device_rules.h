// The rules by which the devices are operated with the mouse while the view simulates: one
// table from type code and pointer event to rule. The family folders register their rules in
// it from their registration functions; the generic devices' rules (switches, buttons,
// selectors, fuses and breakers, sensors, the logic test input and the preselector) are
// registered first by the program's start-up (RegisterGenericDeviceRules, editing/pointer.h),
// and a family may replace one the same way.
#pragma once

#include "engine/simulation.h"

class CZentorvikView;

// Whether the model point (mx, my) lies in the box of slot i shrunk by the pick margins:
// +3 left, topMargin at the top (+1 normally), -1 right and bottom.
bool InPickBox(const CZentorvikView& view, int i, double mx, double my, int topMargin = 1);

// A rule runs for slot `slot` under the pointer at model point (mx, my).
using DeviceRuleFn = ClickFn;

enum class DeviceEvent { Press, Release, RightPress };

struct DeviceRule {
    DeviceRuleFn fn = nullptr;
    int topMargin = 1;  // top margin of the box test (the logic test input and preselector: -2)
    // Called for every live slot of the type wherever the point lies (the rule tests the box
    // itself where it needs to).
    bool anywhere = false;
};

// Sets the rule of a type code for one event; answers the rule it replaces. Codes outside
// 0..10999 are refused.
DeviceRule RegisterDeviceRule(DeviceEvent event, int type, DeviceRuleFn fn, int topMargin = 1);
inline DeviceRule RegisterPressRule(int type, DeviceRuleFn fn, int topMargin = 1) {
    return RegisterDeviceRule(DeviceEvent::Press, type, fn, topMargin);
}
inline DeviceRule RegisterReleaseRule(int type, DeviceRuleFn fn, int topMargin = 1) {
    return RegisterDeviceRule(DeviceEvent::Release, type, fn, topMargin);
}
inline DeviceRule RegisterRightPressRule(int type, DeviceRuleFn fn, int topMargin = 1) {
    return RegisterDeviceRule(DeviceEvent::RightPress, type, fn, topMargin);
}
// A release rule called for every live slot of the type, wherever the button comes up.
DeviceRule RegisterReleaseAnywhereRule(int type, DeviceRuleFn fn);
// The rule of a type code for an event (fn nullptr when the type has none).
DeviceRule FindDeviceRule(DeviceEvent event, int type);

// Operates every live slot under the model point (mx, my) that has a rule for the event, in
// slot order. The handlers call it; the probe and tests may too.
void OperateDevicesAt(CZentorvikView& view, DeviceEvent event, double mx, double my);

// Runs rule `rule` of a click for slot `slot` at model point (mx, my) (OperateDevicesAt and the
// press handler run every rule through it). A click on a view that stands still (paused,
// waiting for the next Step or for its run's start) waits for that view's next paint that
// moves the simulation on (ClicksWait, engine/simulation.h).
void RunDeviceRule(CZentorvikView& view, const DeviceRule& rule, int slot, double mx, double my);

// Helpers for rules. An empty designation couples nothing.
// Gives `state` to every slot below the count named like slot i (slot i included); removed
// slots take it too unless skipRemoved is set, so that an undone removal comes back in step.
void CopyStateToNamesakes(CZentorvikView& view, int i, int state, bool skipRemoved = false);
// All-files mode only: writes slot i's designation and state into the shared signal table at
// once (nothing for an empty designation).
void PublishOperatedDevice(CZentorvikView& view, int i);
