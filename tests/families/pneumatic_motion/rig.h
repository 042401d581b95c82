// Small circuits for the suction cup, air motor and electric actuator tests and fixtures: a
// latching control switch feeding a coil of a given type and designation, and one call of a
// family on its own slot as the paint routine makes it.
#pragma once

#include <gtest/gtest.h>

#include "../coils/circuit.h"
#include "engine/dispatch.h"
#include "model/globals.h"

namespace motiontest {

// L at (x, 12), wire, latching control switch `sw` at (x, 20), wire, a coil of `coilType`
// named `coil` at (x, 44), wire to N. Answers the switch (its state is set by a press, or by
// the test).
inline int SwitchedCoil(FamilyHarness& h, int x, const char* sw, const char* coil, int coilType = 9003) {
    coiltest::Supply(h, '1', x, 12);
    h.Wire(x, 12, x, 20);
    const int s = h.Place(8008, x, 20);
    h.view.m_strName[s] = sw;
    h.Wire(x, 32, x, 44);
    h.view.m_strName[h.Place(coilType, x, 44)] = coil;
    coiltest::FedBelow(h, 'N', x, 56);
    return s;
}

// One call of the family of `slot` as a paint makes it in pass `pass` (simulating when the
// view is).
inline void CallFamily(FamilyHarness& h, CDC& dc, int slot, int pass, int x = 100, int y = 100, double zoom = 3.0) {
    CZentorvikView& v = h.view;
    const FamilyFn fn = Families().ForSlot(v.m_nType[slot], 0);
    ASSERT_NE(fn, nullptr);
    g_nPass = pass;
    v.m_nCur = slot;
    v.m_bDrawPlaced = 1;
    v.m_crPen = 0;
    fn(v, dc, zoom, x, y);
}

}  // namespace motiontest
