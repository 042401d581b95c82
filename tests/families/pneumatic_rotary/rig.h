// Small set-ups for the rotary actuator and clamp tests: a component in a simulating view
// whose family is called directly, one evaluation pass at a time, next to coils and sensors
// whose states the test sets or reads.
#pragma once

#include <string>

#include "../common/family_harness.h"
#include "engine/dispatch.h"
#include "families/common/family_frame.h"
#include "families/pneumatic_linear/pneumatic.h"
#include "platform/recording_dc.h"

namespace rotarytest {

// Calls the family of `slot` once, as an evaluation pass does, at origin (100, 100); zoom 5
// draws one device unit per symbol unit.
inline void Pass(FamilyHarness& h, int slot, CDC& dc, double zoom = 5.0) {
    h.view.m_nCur = slot;
    h.view.m_bDrawPlaced = 1;
    h.view.m_crPen = 0;
    const FamilyFn fn = Families().ForSlot(h.view.m_nType[slot], 0);
    ASSERT_NE(fn, nullptr);
    fn(h.view, dc, zoom, 100, 100);
}
inline void Pass(FamilyHarness& h, int slot) { Pass(h, slot, h.dc); }

// A named slot of `type` (a coil, an action, a sensor).
inline int Named(FamilyHarness& h, int type, const char* name, int x = 20, int y = 20) {
    const int i = h.Place(type, x, y);
    h.view.m_strName[i] = name;
    return i;
}

// The usual company of an actuator: coils -A+ and -A- (solenoid-valve coils), the magnetic
// sensors and limit switches named by the palette's defaults, and a middle pair -am / -bm.
struct Bench {
    explicit Bench(int type, int variant = -1) {
        actuator = h.Place(type, 200, 200);
        if (variant >= 0) h.view.m_nVariant[actuator] = variant;
        coilA = Named(h, 9003, "-A+");
        coilB = Named(h, 9003, "-A-");
        mag0 = Named(h, 7512, "-a0");
        mag1 = Named(h, 7532, "-a1");
        limit0 = Named(h, 8012, "-a0");
        limit1 = Named(h, 8013, "-a1");
        h.Simulate();
        g_bIncrementalPaint = 1;
    }
    float Pos() const { return h.view.m_fPosition[actuator]; }
    void Coils(int a, int b) {
        h.view.m_nState[coilA] = a;
        h.view.m_nState[coilB] = b;
    }
    void Pass() { rotarytest::Pass(h, actuator); }
    void Passes(int n) {
        for (int i = 0; i < n; ++i) Pass();
    }
    int State(int slot) const { return h.view.m_nState[slot]; }

    FamilyHarness h;
    int actuator, coilA, coilB, mag0, mag1, limit0, limit1;
};

inline std::string Colour(COLORREF c) { return RecordingDC::ColourText(c); }

}  // namespace rotarytest
