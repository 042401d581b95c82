// One double-acting clamp closed and opened by two push buttons through its valve coils, with a
// lamp on each of its sensors, drawn four ways: the clamp first or last in slot order, every
// wire whole or drawn in two strokes. Buttons held and pulsed over several rounds: what the
// user sees tick by tick (the lamps, the sensors and the jaw stroke) is the same however the
// sheet was drawn. The clamp closes within a tick at every speed used here, so its sensors
// change in different passes of a tick; the lamps follow them from the next tick in every
// drawing.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "../coils/circuit.h"
#include "editing/pointer.h"

namespace zvt_families_pneumatic_rotary_clamp_order_test {
namespace {

namespace {

struct Drawing {
    bool clampFirst;
    bool split;  // every wire in two strokes meeting at its middle
};

struct Sheet {
    int s1 = -1, s2 = -1;  // the buttons of -A+ (close) and -A- (open)
    int clamp = -1;
    int a0 = -1, a1 = -1;  // its open and closed sensors
    int h0 = -1, h1 = -1;  // their lamps
};

void Wire(FamilyHarness& h, bool split, int x1, int y1, int x2, int y2) {
    if (!split) {
        h.Wire(x1, y1, x2, y2);
        return;
    }
    const int mx = (x1 + x2) / 2, my = (y1 + y2) / 2;
    h.Wire(x1, y1, mx, my);
    h.Wire(mx, my, x2, y2);
}

// L at (x, 12), a device of `top` named `topName` at (x, 20), a load of `load` named
// `loadName` at (x, 44), N below; answers the device and the load in `device` and `out`.
void Column(FamilyHarness& h, bool split, int x, int top, const char* topName, int load, const char* loadName,
            int& device, int& out) {
    coiltest::Supply(h, '1', x, 12);
    Wire(h, split, x, 12, x, 20);
    device = h.Place(top, x, 20);
    h.view.m_strName[device] = topName;
    Wire(h, split, x, 32, x, 44);
    out = h.Place(load, x, 44);
    h.view.m_strName[out] = loadName;
    Wire(h, split, x, 56, x, 64);
    coiltest::Supply(h, 'N', x, 64);
}

// The clamp -A1 on -A+ and -A-, with valve `variant` and `speed` both ways, fitted with the
// magnetic sensors -a0 (open) and -a1 (closed) only.
int Clamp(FamilyHarness& h, int variant, const char* speed) {
    const int c = h.Place(10506, 200, 100);
    CZentorvikView& v = h.view;
    v.m_strName[c] = "-A1";
    v.m_nVariant[c] = variant;
    v.m_strText9[c] = "-A+";
    v.m_strContent[c] = "-A-";
    for (int side = 1; side <= 2; ++side) {
        v.Param(side)[c] = 1;
        v.Text(side)[c] = speed;
    }
    for (int k = 3; k <= 8; ++k) v.Param(k)[c] = 0;
    v.m_nParam3[c] = 1;
    v.m_strText3[c] = "-a0";
    v.m_nParam5[c] = 1;
    v.m_strText5[c] = "-a1";
    return c;
}

Sheet Build(FamilyHarness& h, const Drawing& d, int variant, const char* speed) {
    Sheet s;
    if (d.clampFirst) s.clamp = Clamp(h, variant, speed);
    int coil = -1;
    Column(h, d.split, 20, 8000, "-S1", 9003, "-A+", s.s1, coil);
    Column(h, d.split, 50, 8000, "-S2", 9003, "-A-", s.s2, coil);
    Column(h, d.split, 80, 7512, "-a0", 9008, "-H0", s.a0, s.h0);
    Column(h, d.split, 110, 7512, "-a1", 9008, "-H1", s.a1, s.h1);
    if (!d.clampFirst) s.clamp = Clamp(h, variant, speed);
    return s;
}

// Before tick `tick`, button 1 (-S1) or 2 (-S2) pressed or let go.
struct Operation {
    int tick;
    int button;
    bool press;
};

// Round 1 each button held for four ticks; round 2 each clicked for one tick; round 3 -S1
// pressed and let go before one tick (the coil never sees it), then -S2 held through a click
// of -S1.
const std::vector<Operation> kOperations = {
    {2, 1, true},   {6, 1, false},  {12, 2, true},  {16, 2, false}, {22, 1, true},  {23, 1, false},
    {29, 2, true},  {30, 2, false}, {36, 1, true},  {36, 1, false}, {42, 2, true},  {44, 1, true},
    {45, 1, false}, {48, 2, false},
};
constexpr int kTicks = 54;

// Per tick: the lamps, the sensors, the stroke.
std::vector<std::string> Drive(const Drawing& d, int variant, const char* speed) {
    FamilyHarness h;
    const Sheet s = Build(h, d, variant, speed);
    h.Simulate();
    std::vector<std::string> seen;
    size_t next = 0;
    for (int t = 1; t <= kTicks; ++t) {
        for (; next < kOperations.size() && kOperations[next].tick == t; ++next) {
            const Operation& o = kOperations[next];
            const int b = o.button == 1 ? s.s1 : s.s2;
            OperateDevicesAt(h.view, o.press ? DeviceEvent::Press : DeviceEvent::Release, h.view.m_nX[b] - 5,
                             h.view.m_nY[b] + 5);
        }
        h.Tick();
        const CZentorvikView& v = h.view;
        char line[64];
        std::snprintf(line, sizeof line, "%d%d %d%d %.1f", v.m_nState[s.h0], v.m_nState[s.h1], v.m_nState[s.a0],
                      v.m_nState[s.a1], static_cast<double>(v.m_fPosition[s.clamp]));
        seen.push_back(line);
    }
    EXPECT_TRUE(h.Messages().empty());
    return seen;
}

TEST(ClampOrder, LampsOnItsSensorsSwitchAlikeInEveryDrawing) {
    struct Case {
        const char* what;
        int variant;
        const char* speed;
    };
    const Case cases[] = {
        {"5/2 bistable, unregulated", 6, "100"},
        {"5/2 bistable, 20 %", 6, "20"},
        {"5/3 closed centre, 30 %", 2, "30"},
        {"5/2 monostable, 50 %", 1, "50"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<std::string> ref = Drive({true, false}, c.variant, c.speed);
        for (const Drawing d : {Drawing{true, true}, Drawing{false, false}, Drawing{false, true}}) {
            SCOPED_TRACE(std::string(d.clampFirst ? "clamp first" : "clamp last") +
                         (d.split ? ", wires in two strokes" : ", wires whole"));
            EXPECT_EQ(Drive(d, c.variant, c.speed), ref);
        }
        // Both lamps switch in the run, the closed one a tick after the clamp has closed.
        bool open = false, closed = false;
        for (size_t t = 1; t < ref.size(); ++t) {
            open = open || ref[t][0] != ref[t - 1][0];
            closed = closed || ref[t][1] != ref[t - 1][1];
        }
        EXPECT_TRUE(open && closed);
    }
}

// The 5/2 bistable clamp unregulated, clamp last: -S1 held from tick 2 picks -A+ up at pass 7;
// the clamp closes in the first call of tick 3; its sensors switch as tick 4 begins and the
// lamps show them in that tick. -S2 from tick 12: open in tick 13, lamps in tick 14.
TEST(ClampOrder, SensorsAndLampsFollowTheStrokeFromTheNextTick) {
    const std::vector<std::string> seen = Drive({false, false}, 6, "100");
    EXPECT_EQ(seen[1], "10 10 0.0");
    EXPECT_EQ(seen[2], "10 10 15.0");
    EXPECT_EQ(seen[3], "01 01 15.0");
    EXPECT_EQ(seen[12], "01 01 0.0");
    EXPECT_EQ(seen[13], "10 10 0.0");
}

}  // namespace

}  // namespace
}  // namespace zvt_families_pneumatic_rotary_clamp_order_test
