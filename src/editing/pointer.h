// What the pointer handlers share: pick kinds, the snap, and the generic devices' rules for
// the table by which a device is operated with the mouse while the view simulates
// (engine/device_rules.h, included here).
#pragma once

#include "engine/device_rules.h"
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

// ---- operating devices in simulation ------------------------------------------------------------
// The rule table and the helpers of the rules are the engine's (engine/device_rules.h).

// Puts the generic devices' rules into the rule table (the program's start-up does, before the
// families register theirs).
void RegisterGenericDeviceRules();
