// The rotary actuator: the arm's swing call by call under each kind of valve, its sensors at
// the start, the middle and the end, the arm's drawing in every orientation and on full
// repaints, and the editor's rest picture.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "../pneumatic_linear/rig.h"
#include "families/pneumatic_rotary/rotary.h"
#include "rig.h"

namespace zvt_families_pneumatic_rotary_rotary_test {
namespace {

namespace {

using rotarytest::Bench;
using rotarytest::Colour;

constexpr int kRotary = 10504;

// The arm's two ends in the symbol frame at the start, the middle and the end of the swing,
// carried through each orientation as the drawing language carries a point.
TEST(RotaryArm, EndsFollowTheSwingInEveryOrientation) {
    struct Ends {
        float p;
        int ox, oy, ix, iy;  // outer and inner end, orientation 0
    };
    const Ends ends[] = {{0.0f, 30, 45, 45, 45}, {52.5f, 90, -15, 90, 0}, {105.0f, 150, 45, 135, 45}};
    auto map = [](int o, int x, int y, int& mx, int& my) {
        const int m[8][4] = {{1, 0, 0, 1}, {0, -1, 1, 0}, {-1, 0, 0, -1}, {0, 1, -1, 0},
                             {-1, 0, 0, 1}, {0, -1, -1, 0}, {1, 0, 0, -1}, {0, 1, 1, 0}};
        mx = m[o][0] * x + m[o][1] * y;
        my = m[o][2] * x + m[o][3] * y;
    };
    for (int o = 0; o < 8; ++o) {
        for (const Ends& e : ends) {
            SCOPED_TRACE("orientation " + std::to_string(o) + " p " + std::to_string(e.p));
            const pneumatic::ArmSegment a = pneumatic::ArmAt(o, 5.0, 1000, 2000, e.p);
            int x1, y1, x2, y2;
            map(o, e.ox, e.oy, x1, y1);
            map(o, e.ix, e.iy, x2, y2);
            EXPECT_LE(std::abs(a.x1 - (1000 + x1)), 1);
            EXPECT_LE(std::abs(a.y1 - (2000 + y1)), 1);
            EXPECT_LE(std::abs(a.x2 - (1000 + x2)), 1);
            EXPECT_LE(std::abs(a.y2 - (2000 + y2)), 1);
        }
    }
    // Hostile origins and zooms stay inside the int range.
    const pneumatic::ArmSegment far = pneumatic::ArmAt(0, 1.0e12, 2147483000, -2147483000, 0.0f);
    EXPECT_LE(far.x1, 2000000000);
    EXPECT_GE(far.y1, -2000000000);
}

// Defaults (5/2 bistable, 50 % both ways, magnetic sensors -a0 and -a1): coil -A+ turns the
// arm 5 units per call to the end in 21 calls; -a0 drops at the fifth (25), -a1 picks up at
// the seventeenth (85); -A- brings it back the same way.
TEST(RotaryActuator, SwingsCallByCallWithItsEndSensors) {
    Bench b(kRotary);
    b.Pass();
    EXPECT_EQ(b.Pos(), 0.0f);
    EXPECT_EQ(b.State(b.mag0), 1);
    EXPECT_EQ(b.State(b.mag1), 0);
    b.Coils(1, 0);
    for (int call = 1; call <= 22; ++call) {
        b.Pass();
        const float expected = std::min(5.0f * static_cast<float>(call), 105.0f);
        ASSERT_FLOAT_EQ(b.Pos(), expected) << call;
        EXPECT_EQ(b.State(b.mag0), expected <= 20.0f ? 1 : 0) << call;
        EXPECT_EQ(b.State(b.mag1), expected >= 85.0f ? 1 : 0) << call;
    }
    EXPECT_EQ(b.h.view.m_nNet1[b.actuator], 1);
    EXPECT_EQ(b.h.view.m_nNet4[b.actuator], 1);
    EXPECT_EQ(b.h.view.m_nNet3[b.actuator], 0);  // never set by the rotary actuator
    // The bistable valve holds side a after the coil drops: the arm stays at the end.
    b.Coils(0, 0);
    b.Pass();
    EXPECT_EQ(b.Pos(), 105.0f);
    b.Coils(0, 1);
    b.Passes(4);
    EXPECT_FLOAT_EQ(b.Pos(), 85.0f);
    EXPECT_EQ(b.State(b.mag1), 1);
    b.Pass();
    EXPECT_FLOAT_EQ(b.Pos(), 80.0f);
    EXPECT_EQ(b.State(b.mag1), 0);
    EXPECT_EQ(b.h.view.m_nNet5[b.actuator], 1);
    b.Passes(20);
    EXPECT_EQ(b.Pos(), 0.0f);
    EXPECT_EQ(b.State(b.mag0), 1);
}

// The valve kinds, from the middle of the swing (50) with a side b step behind it: what one
// call does to the position for each coil pair.
TEST(RotaryActuator, ValveKindsMoveOrHoldTheArm) {
    struct Case {
        int variant, a, b;
        float after;
    };
    const Case cases[] = {
        {0, 1, 0, 55.0f}, {0, 0, 0, 45.0f}, {0, 1, 1, 55.0f}, {1, 0, 1, 45.0f},  // monostable: b ignored
        {2, 1, 0, 55.0f}, {2, 0, 1, 45.0f}, {2, 0, 0, 50.0f}, {3, 0, 0, 50.0f}, {4, 0, 0, 50.0f},  // no creep
        {4, 1, 1, 45.0f},  // both coils: the centre valve keeps side b
        {5, 1, 0, 55.0f}, {6, 0, 1, 45.0f}, {6, 0, 0, 45.0f}, {5, 1, 1, 45.0f},  // bistable keeps side b
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("variant " + std::to_string(c.variant) + " coils " + std::to_string(c.a) + std::to_string(c.b));
        Bench b(kRotary, c.variant);
        b.Coils(0, 1);
        b.h.view.m_fPosition[b.actuator] = 55.0f;
        b.Pass();  // side b (the monostable by its spring), 55 -> 50
        ASSERT_FLOAT_EQ(b.Pos(), 50.0f);
        b.Coils(c.a, c.b);
        b.Pass();
        EXPECT_FLOAT_EQ(b.Pos(), c.after);
        EXPECT_FALSE(b.h.view.m_nNet1[b.actuator] == 1 && b.h.view.m_nNet2[b.actuator] == 1);
    }
}

// Sensors 3..8 at the bounds of their windows (start up to 20, middle 42..62, end from 85),
// with the arm held there by a centred valve; the limit switches follow the same windows.
TEST(RotaryActuator, SensorWindowsIncludeTheirBounds) {
    Bench b(kRotary, 3);
    CZentorvikView& v = b.h.view;
    const int a = b.actuator;
    for (int k = 3; k <= 8; ++k) v.Param(k)[a] = 1;
    v.m_strText4[a] = "-am";
    v.m_strText7[a] = "-bm";
    const int magMid = rotarytest::Named(b.h, 7513, "-am");
    const int limitMid = rotarytest::Named(b.h, 8014, "-bm");
    struct Case {
        float p;
        int start, middle, end;
    };
    const Case cases[] = {{0.0f, 1, 0, 0},  {20.0f, 1, 0, 0},  {20.5f, 0, 0, 0}, {41.5f, 0, 0, 0}, {42.0f, 0, 1, 0},
                          {62.0f, 0, 1, 0}, {62.5f, 0, 0, 0}, {84.5f, 0, 0, 0}, {85.0f, 0, 0, 1}, {105.0f, 0, 0, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.p);
        v.m_fPosition[a] = c.p;
        b.Pass();
        ASSERT_EQ(b.Pos(), c.p);
        EXPECT_EQ(b.State(b.mag0), c.start);
        EXPECT_EQ(b.State(b.limit0), c.start);
        EXPECT_EQ(b.State(magMid), c.middle);
        EXPECT_EQ(b.State(limitMid), c.middle);
        EXPECT_EQ(b.State(b.mag1), c.end);
        EXPECT_EQ(b.State(b.limit1), c.end);
        EXPECT_EQ(v.m_nAux1[a], c.start);
        EXPECT_EQ(v.m_nAux2[a], c.middle);
        EXPECT_EQ(v.m_nAux6[a], c.end);
    }
}

// A sensor that is not fitted leaves the slots of its name alone; a removed sensor slot is
// not written.
TEST(RotaryActuator, UnfittedAndRemovedSensorsAreLeftAlone) {
    Bench b(kRotary, 3);
    b.h.view.m_nParam3[b.actuator] = 0;  // magnetic start sensor not fitted
    b.h.view.m_bDeleted[b.mag1] = 1;
    b.h.view.m_nState[b.mag0] = 1;
    b.h.view.m_nState[b.mag1] = 1;
    b.h.view.m_fPosition[b.actuator] = 50.0f;
    b.Pass();
    EXPECT_EQ(b.State(b.mag0), 1);
    EXPECT_EQ(b.State(b.mag1), 1);
    EXPECT_EQ(b.h.view.m_nAux3[b.actuator], 0);  // the indicator of the fitted end sensor
}

// Speeds: unregulated and 100 % swing in one call, "0" and text without a number at 0.1 per
// call; a negative percentage from a file moves at the slowest speed, never beyond the range.
TEST(RotaryActuator, SpeedTextsGiveTheStep) {
    struct Case {
        int regulated;
        const char* text;
        float step;
    };
    const Case cases[] = {{0, "50", 105.0f}, {1, "100", 105.0f}, {1, "50", 5.0f},  {1, "10", 1.0f},
                          {1, "0", 0.1f},    {1, "", 0.1f},      {1, "x", 0.1f},   {1, "-50", 0.1f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Bench b(kRotary);
        b.h.view.m_nParam1[b.actuator] = c.regulated;
        b.h.view.m_strText1[b.actuator] = c.text;
        b.Coils(1, 0);
        b.Pass();
        EXPECT_FLOAT_EQ(b.Pos(), c.step);
    }
}

// The side-a regulator's label and the first side-a step agree for any stored speed text, on
// the rotary actuator (swing 105) and both clamps (stroke 15): a text outside 1..100, or not
// a number, shows the percentage it moves at; the stored text stays.
TEST(RotaryActuator, RegulatorLabelShowsTheSpeedItMovesAt) {
    struct Case {
        const char* text;
        const char* label;
    };
    const Case cases[] = {{"150", "100%"}, {"100", "100%"}, {"99", "99%"}, {"1", "1%"},  {"0", "1%"},
                          {"-5", "1%"},    {"abc", "1%"},   {"", "1%"},    {"50x", "50%"}};
    for (const int type : {kRotary, 10505, 10506}) {
        const float full = type == kRotary ? 105.0f : 15.0f;
        for (const Case& c : cases) {
            SCOPED_TRACE(std::to_string(type) + " \"" + c.text + "\"");
            Bench b(type);
            b.h.view.m_nParam2[b.actuator] = 0;
            b.h.view.m_strText1[b.actuator] = c.text;
            b.Coils(1, 0);
            RecordingDC rec;
            rotarytest::Pass(b.h, b.actuator, rec);
            const auto labels = pneutest::PercentLabels(rec);
            ASSERT_EQ(labels.size(), 1u);
            EXPECT_EQ(labels[0], c.label);
            const float shown = pneutest::LabelPercent(labels[0]);
            EXPECT_FLOAT_EQ(b.Pos(), shown == 100.0f ? full : std::min(shown / 10.0f, full));
            EXPECT_EQ(b.h.view.m_strText1[b.actuator], c.text);
        }
    }
}

// A coil is a solenoid-valve coil or a GRAFCET action of the name; a removed coil is not read.
TEST(RotaryActuator, GrafcetActionsDriveTheValveAndRemovedCoilsDoNot) {
    Bench b(kRotary);
    b.h.view.m_bDeleted[b.coilA] = 1;
    b.Coils(1, 0);
    b.Pass();
    EXPECT_EQ(b.Pos(), 0.0f);
    const int action = rotarytest::Named(b.h, 10103, "-A+");
    b.h.view.m_nState[action] = 1;
    b.Pass();
    EXPECT_FLOAT_EQ(b.Pos(), 5.0f);
}

// The arm drawn by one call on a recording context: the black segments of its pen.
std::vector<std::string> BlackArms(const RecordingDC& rec) {
    std::vector<std::string> out;
    const std::string black = "pen=solid,1," + Colour(fam::kBlack);
    for (const DrawRecord& r : rec.Records())
        if (r.geometry.rfind("line", 0) == 0 && r.state.rfind(black, 0) == 0) out.push_back(r.geometry);
    return out;
}

std::string ArmLine(float p) {
    const pneumatic::ArmSegment a = pneumatic::ArmAt(0, 5.0, 100, 100, p);
    return "line " + std::to_string(a.x1) + " " + std::to_string(a.y1) + " " + std::to_string(a.x2) + " " +
           std::to_string(a.y2);
}

bool Has(const std::vector<std::string>& lines, const std::string& line) {
    for (const std::string& l : lines)
        if (l == line) return true;
    return false;
}

// Every full repaint draws the arm where it stands, also just off the start under a centred
// valve and in mid-swing with a bistable valve at rest; timer frames leave a standing arm be.
TEST(RotaryActuator, FullRepaintsDrawTheArmWhereverItStands) {
    for (const auto& [variant, p] : {std::pair{3, 0.5f}, std::pair{2, 30.0f}, std::pair{6, 0.0f}, std::pair{5, 105.0f}}) {
        SCOPED_TRACE(variant);
        Bench b(kRotary, variant);
        b.h.view.m_fPosition[b.actuator] = p;
        RecordingDC full;
        g_bIncrementalPaint = 0;
        rotarytest::Pass(b.h, b.actuator, full);
        EXPECT_TRUE(Has(BlackArms(full), ArmLine(p)));
        RecordingDC frame;
        g_bIncrementalPaint = 1;
        rotarytest::Pass(b.h, b.actuator, frame);
        EXPECT_FALSE(Has(BlackArms(frame), ArmLine(p)));
    }
}

// While turning, each call erases the arm in white where it stood and draws it in black at the
// new position, in the drawing language's pen width and never in the slot's red.
TEST(RotaryActuator, TurningErasesAndRedrawsTheArm) {
    Bench b(kRotary);
    b.Coils(1, 0);
    b.Pass();
    RecordingDC rec;
    rotarytest::Pass(b.h, b.actuator, rec);
    int erased = -1, drawn = -1;
    const std::vector<DrawRecord>& r = rec.Records();
    for (int i = 0; i < static_cast<int>(r.size()); ++i) {
        if (r[i].geometry == ArmLine(5.0f) && r[i].state.rfind("pen=solid,1," + Colour(fam::kWhite), 0) == 0) erased = i;
        if (r[i].geometry == ArmLine(10.0f) && r[i].state.rfind("pen=solid,1," + Colour(fam::kBlack), 0) == 0) drawn = i;
    }
    ASSERT_GE(erased, 0);
    EXPECT_GT(drawn, erased);
}

// The rollers of the limit switches: in the editor the arm stands upright, so only the middle
// one is pressed; while simulating each roller is pressed in red while its window holds (the
// other form erased in white), and the middle one shows the arm's tip under it from 45 to 60.
TEST(RotaryActuator, LimitSwitchRollersFollowTheArm) {
    Bench b(kRotary, 3);
    CZentorvikView& v = b.h.view;
    for (int k = 6; k <= 8; ++k) v.Param(k)[b.actuator] = 1;
    // At scale 1 and origin (100, 100) the groups stand at (-100, 153), (-65, 64) and (75, 153).
    const std::string released[3] = {"ellipse 123 139 136 152", "ellipse 184 73 197 86", "ellipse 247 139 260 152"};
    const std::string pressed[3] = {"ellipse 117 139 130 152", "ellipse 184 69 197 82", "ellipse 253 139 266 152"};
    const std::string stroke = "line 187 84 193 84";
    auto colourOf = [](const RecordingDC& rec, const std::string& geometry) {
        std::string last = "none";
        for (const DrawRecord& r : rec.Records())
            if (r.geometry == geometry) last = r.state.substr(12, 6);
        return last;
    };
    const std::string red = Colour(fam::kRed), black = Colour(fam::kBlack), white = Colour(fam::kWhite);
    struct Case {
        float p;
        bool on[3];
        bool tip;
    };
    for (const Case& c : {Case{20.0f, {true, false, false}, false}, Case{44.0f, {false, true, false}, false},
                          Case{50.0f, {false, true, false}, true}, Case{90.0f, {false, false, true}, false}}) {
        SCOPED_TRACE(c.p);
        v.m_fPosition[b.actuator] = c.p;
        RecordingDC rec;
        rotarytest::Pass(b.h, b.actuator, rec);
        for (int m = 0; m < 3; ++m) {
            EXPECT_EQ(colourOf(rec, pressed[m]), c.on[m] ? red : white) << m;
            EXPECT_EQ(colourOf(rec, released[m]), c.on[m] ? white : black) << m;
        }
        // Active outside 45..60 the stroke is left as it stands.
        EXPECT_EQ(colourOf(rec, stroke), c.tip ? black : (c.on[1] ? "none" : white));
    }
    v.OnModeStop();
    RecordingDC edit;
    rotarytest::Pass(b.h, b.actuator, edit);
    const std::vector<std::string> lines = edit.Lines();
    EXPECT_TRUE(Has(lines, released[0]) && Has(lines, pressed[1]) && Has(lines, released[2]));
    EXPECT_FALSE(Has(lines, pressed[0]) || Has(lines, released[1]) || Has(lines, pressed[2]));
}

// In the editor every call puts the arm back to the start and clears the valve; the arm is drawn
// upright in the slot's pen.
TEST(RotaryActuator, EditModeResetsAndDrawsTheArmUpright) {
    Bench b(kRotary);
    b.Coils(1, 0);
    b.Passes(3);
    b.h.view.OnModeStop();
    RecordingDC rec;
    b.h.view.m_crPen = fam::kRed;
    b.h.view.m_nCur = b.actuator;
    b.h.view.m_bDrawPlaced = 1;
    Families().ForSlot(kRotary, 0)(b.h.view, rec, 5.0, 100, 100);
    EXPECT_EQ(b.Pos(), 0.0f);
    for (int k = 1; k <= 5; ++k) EXPECT_EQ(b.h.view.Net(k)[b.actuator], 0) << k;
    const std::vector<std::string> lines = rec.Lines();
    EXPECT_TRUE(Has(lines, "line 185 85 185 100"));
    EXPECT_TRUE(Has(lines, "line 195 85 195 100"));
}

}  // namespace

}  // namespace
}  // namespace zvt_families_pneumatic_rotary_rotary_test
