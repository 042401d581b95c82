// Small set-ups for the pneumatic cylinder tests: a cylinder in a simulating view whose family
// is called directly, one evaluation pass at a time, with coils whose state the test sets.
#pragma once

#include <string>
#include <vector>

#include "../common/family_harness.h"
#include "engine/dispatch.h"
#include "platform/recording_dc.h"

namespace pneutest {

// Calls the family of `slot` once, as an evaluation pass does, at origin (100, 100); zoom 5
// draws one device unit per symbol unit.
inline void Pass(FamilyHarness& h, int slot, CDC& dc, double zoom = 5.0) {
    h.view.m_nCur = slot;
    h.view.m_bDrawPlaced = 1;
    h.view.m_crPen = 0;
    const FamilyFn fn = Families().ForSlot(h.view.m_nType[slot], 0);
    if (fn) fn(h.view, dc, zoom, 100, 100);
}
inline void Pass(FamilyHarness& h, int slot) { Pass(h, slot, h.dc); }
inline void Passes(FamilyHarness& h, int slot, int n) {
    for (int i = 0; i < n; ++i) Pass(h, slot);
}

// A named slot of `type` (a coil, an action, a sensor) whose state the test sets.
inline int Named(FamilyHarness& h, int type, const char* name, int x = 20, int y = 20) {
    const int i = h.Place(type, x, y);
    h.view.m_strName[i] = name;
    return i;
}

// A cylinder of `type` with the palette's values and valve `variant`, in a view that has just
// started simulating (no tick run yet, so nothing else changes the states the test sets).
inline int Cylinder(FamilyHarness& h, int type, int variant) {
    const int c = h.Place(type, 200, 200);
    h.view.m_nVariant[c] = variant;
    return c;
}

// The regulator labels a call drew: the texts that end in "%", without their leading blanks.
inline std::vector<std::string> PercentLabels(const RecordingDC& dc) {
    std::vector<std::string> labels;
    for (const std::string& l : dc.Lines()) {
        if (l.rfind("text ", 0) != 0 || l.size() < 3 || l.compare(l.size() - 2, 2, "%\"") != 0) continue;
        const std::string text = l.substr(l.find('"') + 1, l.size() - l.find('"') - 2);
        labels.push_back(text.substr(text.find_first_not_of(' ')));
    }
    return labels;
}

// The percentage a label shows ("100%" gives 100).
inline float LabelPercent(const std::string& label) { return std::stof(label.substr(0, label.size() - 1)); }

}  // namespace pneutest
