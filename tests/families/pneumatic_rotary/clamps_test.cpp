// The clamps: the jaw stroke call by call under each kind of valve, the centre creep, the end
// sensors and their bounds, and where the piston, the jaws and the spring are drawn.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "families/pneumatic_rotary/rotary.h"
#include "rig.h"

namespace zvt_families_pneumatic_rotary_clamps_test {
namespace {

namespace {

using rotarytest::Bench;
using rotarytest::Colour;

constexpr int kSingle = 10505;
constexpr int kDouble = 10506;

// Defaults (50 % both ways, magnetic sensors -a0 and -a1): coil -A+ closes the clamp in three
// calls (5, 10, 15); -a0 drops at the first, -a1 picks up at the third. The bistable valve
// holds the clamp closed after the coil drops, until -A- opens it.
TEST(Clamps, CloseAndOpenCallByCallWithTheirEndSensors) {
    for (const int type : {kSingle, kDouble}) {
        SCOPED_TRACE(type);
        Bench b(type);
        b.Pass();
        EXPECT_EQ(b.State(b.mag0), 1);
        EXPECT_EQ(b.State(b.mag1), 0);
        b.Coils(1, 0);
        const float closing[] = {5.0f, 10.0f, 15.0f, 15.0f};
        for (const float p : closing) {
            b.Pass();
            ASSERT_FLOAT_EQ(b.Pos(), p);
            EXPECT_EQ(b.State(b.mag0), 0);
            EXPECT_EQ(b.State(b.mag1), p == 15.0f ? 1 : 0);
        }
        EXPECT_EQ(b.h.view.m_nNet3[b.actuator], 1);
        b.Coils(0, 0);
        b.Pass();
        EXPECT_EQ(b.Pos(), 15.0f);
        b.Coils(0, 1);
        const float opening[] = {10.0f, 5.0f, 0.0f, 0.0f};
        for (const float p : opening) {
            b.Pass();
            ASSERT_FLOAT_EQ(b.Pos(), p);
            EXPECT_EQ(b.State(b.mag0), p == 0.0f ? 1 : 0);
            EXPECT_EQ(b.State(b.mag1), 0);
        }
        EXPECT_EQ(b.h.view.m_nNet5[b.actuator], 1);
        EXPECT_EQ(b.h.view.m_nNet3[b.actuator], 1);  // kept since the closing step
    }
}

// Speeds against the stroke of 15: unregulated and 100 % in one call, 99 % in two, "0" and
// text without a number at 0.1 per call.
TEST(Clamps, SpeedTextsGiveTheStep) {
    struct Case {
        int regulated;
        const char* text;
        float first, second;
    };
    const Case cases[] = {{0, "50", 15.0f, 15.0f}, {1, "100", 15.0f, 15.0f}, {1, "99", 9.9f, 15.0f},
                          {1, "10", 1.0f, 2.0f},   {1, "0", 0.1f, 0.2f},      {1, "abc", 0.1f, 0.2f}};
    for (const int type : {kSingle, kDouble}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::to_string(type) + " " + c.text);
            Bench b(type);
            b.h.view.m_nParam1[b.actuator] = c.regulated;
            b.h.view.m_strText1[b.actuator] = c.text;
            b.Coils(1, 0);
            b.Pass();
            EXPECT_FLOAT_EQ(b.Pos(), c.first);
            b.Pass();
            EXPECT_NEAR(b.Pos(), c.second, 1e-5);
        }
    }
}

// With the valve centred: the closed centre creeps on in the direction of the last step (and
// not at all before a first closing step), the pressure centre creeps closed, the exhaust
// centre holds; a monostable valve opens by side b as soon as coil a drops.
TEST(Clamps, CentredValvesCreepOrHold) {
    struct Case {
        int variant;
        int lastA, lastB;   // coils of the step before
        float before;       // position set before that step
        float after;        // position after three calls with both coils off
    };
    const Case cases[] = {
        {2, 1, 0, 2.0f, 7.3f},   // closing step 2 -> 7, then creeps closed
        {2, 0, 1, 12.0f, 6.7f},  // opening step 12 -> 7, then creeps open
        {4, 0, 1, 12.0f, 7.3f},  // pressure centre creeps closed whatever the last step
        {3, 1, 0, 2.0f, 7.0f},   // exhaust centre holds
        {0, 1, 0, 2.0f, 0.0f},   // monostable: spring side b opens it at 5 per call
    };
    for (const int type : {kSingle, kDouble}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::to_string(type) + " variant " + std::to_string(c.variant));
            Bench b(type, c.variant);
            b.h.view.m_nNet3[b.actuator] = 1;  // as after an earlier closing step
            b.h.view.m_fPosition[b.actuator] = c.before;
            b.Coils(c.lastA, c.lastB);
            b.Pass();
            ASSERT_FLOAT_EQ(b.Pos(), 7.0f);
            b.Coils(0, 0);
            for (int i = 0; i < 3; ++i) b.Pass();
            EXPECT_NEAR(b.Pos(), c.after, 1e-4);
        }
    }
    // A closed centre that never closed stays open.
    Bench b(kDouble, 2);
    for (int i = 0; i < 5; ++i) b.Pass();
    EXPECT_EQ(b.Pos(), 0.0f);
    // The pressure centre creeps from the open clamp right at the start, 0.8 per tick.
    Bench p(kSingle, 4);
    for (int i = 0; i < 8; ++i) p.Pass();
    EXPECT_NEAR(p.Pos(), 0.8f, 1e-4);
}

// The open sensors up to 1.0, the closed ones from 14.0, magnetic sensors and limit switches
// alike; each group writes only its own kind.
TEST(Clamps, EndSensorBounds) {
    for (const int type : {kSingle, kDouble}) {
        Bench b(type, 3);
        b.h.view.m_nParam6[b.actuator] = 1;
        b.h.view.m_nParam8[b.actuator] = 1;
        b.h.view.m_strText8[b.actuator] = "-b1";
        const int limitB1 = rotarytest::Named(b.h, 8014, "-b1");
        struct Case {
            float p;
            int open, closed;
        };
        for (const Case& c : {Case{0.0f, 1, 0}, Case{1.0f, 1, 0}, Case{1.1f, 0, 0}, Case{13.9f, 0, 0},
                              Case{14.0f, 0, 1}, Case{15.0f, 0, 1}}) {
            SCOPED_TRACE(std::to_string(type) + " at " + std::to_string(c.p));
            b.h.view.m_fPosition[b.actuator] = c.p;
            b.Pass();
            ASSERT_EQ(b.Pos(), c.p);
            EXPECT_EQ(b.State(b.mag0), c.open);
            EXPECT_EQ(b.State(b.limit0), c.open);
            EXPECT_EQ(b.State(b.mag1), c.closed);
            EXPECT_EQ(b.State(limitB1), c.closed);
            EXPECT_EQ(b.State(b.limit1), 0);  // "-a1" names a limit switch the clamp does not fit
            EXPECT_EQ(b.h.view.m_nAux1[b.actuator], c.open);
            EXPECT_EQ(b.h.view.m_nAux3[b.actuator], c.closed);
            EXPECT_EQ(b.h.view.m_nAux4[b.actuator], c.open);
            EXPECT_EQ(b.h.view.m_nAux6[b.actuator], c.closed);
        }
    }
}

bool Has(const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// At scale 1, origin (100, 100), the closed clamp: the piston 15 to the right, the upper jaw
// 7.5 down (origin y 107), the lower one 7.5 up (origin y 92), the spring's corners at 90, 96,
// 102, 108, 114, 120 from the piston origin; in orientation 1 the piston moves down.
TEST(Clamps, MovingPartsAtTheClosedPosition) {
    Bench b(kSingle, 3);
    b.h.view.m_fPosition[b.actuator] = 15.0f;
    g_bIncrementalPaint = 0;
    RecordingDC rec;
    rotarytest::Pass(b.h, b.actuator, rec);
    const std::vector<std::string> lines = rec.Lines();
    EXPECT_TRUE(Has(lines, "line 190 100 190 145"));  // piston
    EXPECT_TRUE(Has(lines, "line 205 100 205 145"));
    EXPECT_TRUE(Has(lines, "line 235 107 295 107"));  // upper jaw
    EXPECT_TRUE(Has(lines, "line 235 137 295 137"));  // lower jaw, its outer edge (45 - 7.5)
    const char* spring[] = {"line 205 145 211 100", "line 211 100 217 145", "line 217 145 223 100",
                            "line 223 100 229 145", "line 229 145 235 100"};
    for (const char* s : spring) EXPECT_TRUE(Has(lines, s)) << s;

    b.h.view.m_nOrientation[b.actuator] = 1;
    RecordingDC turned;
    rotarytest::Pass(b.h, b.actuator, turned);
    // Orientation 1 maps (x, y) to (-y, x): the piston's first line (75, 0)-(75, 45) lies at
    // x 100 - 0 .. 100 - 45, y 100 + 75, moved 15 down.
    EXPECT_TRUE(Has(turned.Lines(), "line 100 190 55 190"));
}

// The air lines while simulating: the double-acting clamp's line a blue under side a, line b
// light blue; the single-acting clamp's one line blue while it closes, light blue while it
// opens.
TEST(Clamps, AirLineColoursFollowTheValve) {
    const std::string blue = Colour(pneumatic::kPressure), light = Colour(pneumatic::kExhaust);
    auto colourOf = [](const RecordingDC& rec, const std::string& geometry) {
        for (const DrawRecord& r : rec.Records())
            if (r.geometry == geometry) return r.state.substr(12, 6);
        return std::string("none");
    };
    Bench d(kDouble);
    d.Coils(1, 0);
    RecordingDC rd;
    rotarytest::Pass(d.h, d.actuator, rd);
    EXPECT_EQ(colourOf(rd, "line 115 160 115 265"), blue);   // line a, down the left side
    EXPECT_EQ(colourOf(rd, "line 265 160 265 265"), light);  // line b
    Bench s(kSingle);
    s.Coils(1, 0);
    RecordingDC rs;
    rotarytest::Pass(s.h, s.actuator, rs);
    EXPECT_EQ(colourOf(rs, "line 160 145 160 295"), blue);
    s.Coils(0, 1);
    RecordingDC ro;
    rotarytest::Pass(s.h, s.actuator, ro);
    EXPECT_EQ(colourOf(ro, "line 160 145 160 295"), light);
}

// The single-acting clamp's regulator labels: the opening speed beside the upper regulator, the
// closing speed beside the lower one; in the mirrored orientations the label's origin moves
// (4: 105 right, 5: 60 down) to keep it beside its regulator.
TEST(Clamps, SingleActingRegulatorLabels) {
    Bench b(kSingle);
    b.h.view.m_strText1[b.actuator] = "30";
    b.h.view.m_strText2[b.actuator] = "70";
    auto where = [](const RecordingDC& rec, const std::string& label) {
        for (const std::string& l : rec.Lines())
            if (l.size() > label.size() + 1 && l.compare(l.size() - label.size() - 1, label.size(), label) == 0)
                return l.substr(0, l.find(' ', l.find(' ', 5) + 1));
        return std::string("none");
    };
    struct Case {
        int orientation;
        const char* open;
        const char* close;
    };
    for (const Case& c : {Case{0, "text 195 190", "text 195 250"}, Case{4, "text 110 190", "text 110 250"},
                          Case{5, "text 10 65", "text -50 65"}}) {
        SCOPED_TRACE(c.orientation);
        b.h.view.m_nOrientation[b.actuator] = c.orientation;
        RecordingDC rec;
        rotarytest::Pass(b.h, b.actuator, rec);
        EXPECT_EQ(where(rec, "  70%"), c.open);
        EXPECT_EQ(where(rec, "  30%"), c.close);
    }
}

// In the editor every call opens the clamp and clears the valve and the motion memory.
TEST(Clamps, EditModeResets) {
    for (const int type : {kSingle, kDouble}) {
        Bench b(type);
        b.Coils(1, 0);
        b.Pass();
        b.h.view.OnModeStop();
        b.Pass();
        EXPECT_EQ(b.Pos(), 0.0f);
        for (int k = 1; k <= 5; ++k) EXPECT_EQ(b.h.view.Net(k)[b.actuator], 0) << k;
    }
}

}  // namespace

}  // namespace
}  // namespace zvt_families_pneumatic_rotary_clamps_test
