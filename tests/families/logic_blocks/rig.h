// Small circuits for the logic block tests and fixtures: '+' fed into a pin through a control
// switch whose state the test sets, and a block called for one evaluation pass as the paint
// routine calls it.
#pragma once

#include "../coils/circuit.h"
#include "engine/dispatch.h"
#include "model/globals.h"

namespace lbtest {

// A '+' supply, a control switch named `name` and a wire reaching pin point (px, py) from the
// left: the switch's column stands dx units left of the pin, the wire runs along y = py.
// Answers the switch (its state, 0 open or 1 closed, is set by the test).
inline int FeedPin(FamilyHarness& h, int px, int py, int dx, const char* name, char letter = '+') {
    const int sw = coiltest::Switched(h, letter, px - dx, py, name);
    h.Wire(px - dx, py, px, py);
    return sw;
}

// Calls the family of slot i for evaluation pass `pass` as the paint routine does.
inline void CallAt(FamilyHarness& h, int i, int pass, CDC& dc) {
    CZentorvikView& v = h.view;
    const FamilyFn fn = Families().ForSlot(v.m_nType[i], 0);
    if (!fn) return;
    g_nPass = pass;
    v.m_nCur = i;
    v.m_bDrawPlaced = 1;
    v.m_crPen = 0;
    const double z = h.doc.m_dZoom;
    fn(v, dc, z, static_cast<int>(v.m_nX[i] * z), static_cast<int>(v.m_nY[i] * z));
}

// Sets the state of a switch.
inline void Set(FamilyHarness& h, int sw, bool closed) { h.view.m_nState[sw] = closed ? 1 : 0; }

}  // namespace lbtest
