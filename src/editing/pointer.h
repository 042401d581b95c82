// What the pointer handlers share: pick kinds, the snap, the pick box test, and the table of
// the rules by which a device is operated with the mouse while the view simulates.
//
// A family folder that operates its devices differently registers its own rule for its type
// codes (from its registration function, for instance); the rules of the generic devices
// (switches, buttons, selectors, fuses and breakers, sensors, the logic test input and the
// preselector) are in the table from the start and can be replaced the same way.
#pragma once

#include "platform/dc.h"

class CZentorvikView;

enum class PickKind {
    None,    // never picked (free slots, continuation slots, bundle tools)
    Box,     // symbols and connection elements: picked by their box, moved by their first point
    Extent,  // drawing elements, wires, hoses, GRAFCET links and bars: by their two points
};
PickKind PickKindOf(int type);
// Elements held by two points (drawing elements, wires, hoses, links and bars).
inline bool IsTwoPointType(int type) { return PickKindOf(type) == PickKind::Extent; }

// The area element i covers on the window at zoom z and scroll position sp: its two points
// widened by 5 units, or its box.
CRect ElementWindowRect(const CZentorvikView& view, int i, double z, CPoint sp);

// Snaps a device point (scroll position included) to the grid step trunc(3 × zoom).
void SnapToGrid(int& x, int& y, double zoom);

// Whether the model point (mx, my) lies in the box of slot i shrunk by the pick margins:
// +3 left, topMargin at the top (+1 normally), -1 right and bottom.
bool InPickBox(const CZentorvikView& view, int i, double mx, double my, int topMargin = 1);

// ---- operating devices in simulation ------------------------------------------------------------

// A rule runs for slot `slot` under the pointer at model point (mx, my).
using DeviceRuleFn = void (*)(CZentorvikView& view, int slot, double mx, double my);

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

// Helpers for rules. An empty designation couples nothing.
// Gives `state` to every slot below the count named like slot i (slot i included); removed
// slots take it too unless skipRemoved is set, so that an undone removal comes back in step.
void CopyStateToNamesakes(CZentorvikView& view, int i, int state, bool skipRemoved = false);
// All-files mode only: writes slot i's designation and state into the shared signal table at
// once (nothing for an empty designation).
void PublishOperatedDevice(CZentorvikView& view, int i);
