// GRAFCET actions: attachment to a step or to the action on their left, the drive of the
// components of their name by kind, and the timing of their delays, limits and pulses.
#include "families/grafcet/action.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "../common/family_harness.h"
#include "families/grafcet/receptivity.h"
#include "platform/recording_dc.h"

namespace zvt_families_grafcet_action_test {
namespace {

namespace {

// A step, an action at its action terminal, and a component of the action's name. The step's
// state is set by the test between ticks (no step family is needed for that). The component
// is a test input, which nothing but the pointer and the actions changes.
class ActionRig : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterGrafcetActions(Families());
        g_nPass = 0;
    }
    int Step(int x, int y, int type = 10101) { return h.Place(type, x, y); }
    // The action attached to the step at (x, y): its origin is 9, 6 units right of and below it.
    int ActionAt(int step, const std::string& name) {
        const int a = h.Place(10103, h.view.m_nX[step] + 9, h.view.m_nY[step] + 6);
        h.view.m_strName[a] = name;
        return a;
    }
    int Component(const std::string& name) {
        const int c = h.Place(10070, 200, 200 + 10 * h.view.m_nCount);
        h.view.m_strName[c] = name;
        return c;
    }
    void Ticks(int n) {
        for (int k = 0; k < n; ++k) h.Tick();
    }
    int& State(int slot) { return h.view.m_nState[slot]; }

    FamilyHarness h;
};

TEST(ActionTicks, ValuesAndBases) {
    struct Case {
        const char* value;
        const char* base;
        int ticks;
    };
    const Case cases[] = {{"2", "0", 12}, {"2", "1", 120}, {"1", "2", 480}, {"0", "2", 0}, {"x", "0", 0},
                          {"3", "7", 0},  {"-4", "0", 0},  {"99999999999", "2", 240 * 1000000}};
    for (const Case& c : cases) EXPECT_EQ(grafcet::ActionTicks(c.value, c.base), c.ticks) << c.value << " " << c.base;
}

TEST_F(ActionRig, ContinuousFollowsTheStepFromTheFirstCount) {
    const int step = Step(30, 30);
    const int a = ActionAt(step, "-KM1");
    const int km = Component("-KM1");
    h.Simulate();
    State(step) = 1;
    h.Tick();
    EXPECT_EQ(State(a), 1);
    EXPECT_EQ(h.view.m_nNet8[a], 1);  // in effect at the first pass 7
    EXPECT_EQ(State(km), 0);          // driven from the next pass on
    h.Tick();
    EXPECT_EQ(State(km), 1);
    State(step) = 0;
    h.Tick();
    EXPECT_EQ(State(a), 0);
    EXPECT_EQ(State(km), 0);
    EXPECT_EQ(h.view.m_nNet8[a], 0);
}

TEST_F(ActionRig, TwoContinuousActionsShareTheComponent) {
    const int s2 = Step(30, 30), s5 = Step(30, 90);
    ActionAt(s2, "-KM1");
    ActionAt(s5, "-KM1");
    const int km = Component("-KM1");
    h.Simulate();
    State(s2) = 1;
    Ticks(2);
    EXPECT_EQ(State(km), 1);
    State(s5) = 1;
    State(s2) = 0;
    Ticks(2);
    EXPECT_EQ(State(km), 1);
    State(s5) = 0;
    Ticks(2);
    EXPECT_EQ(State(km), 0);
}

TEST_F(ActionRig, SetAndResetHoldBetweenTheirSteps) {
    const int s2 = Step(30, 30), s3 = Step(30, 60), s4 = Step(30, 90);
    h.view.m_strText5[ActionAt(s2, "-KM1")] = "1";
    h.view.m_strText5[ActionAt(s4, "-KM1")] = "2";
    const int km = Component("-KM1");
    h.Simulate();
    State(s2) = 1;
    Ticks(2);
    EXPECT_EQ(State(km), 1);
    State(s2) = 0;
    State(s3) = 1;
    Ticks(3);
    EXPECT_EQ(State(km), 1);
    State(s3) = 0;
    State(s4) = 1;
    Ticks(2);
    EXPECT_EQ(State(km), 0);
    State(s4) = 0;
    Ticks(2);
    EXPECT_EQ(State(km), 0);
}

TEST_F(ActionRig, DelayLimitAndPulseTiming) {
    struct Case {
        const char *delay, *delayBase, *limit, *limitBase, *pulse;
        int onAt, offAt;  // the count at which it takes effect and the one that stops it (0 never)
    };
    const Case cases[] = {
        {"0", "0", "0", "0", "", 1, 0},
        {"2", "0", "0", "0", "", 12, 0},     // 4 × 3 ticks
        {"0", "2", "0", "0", "", 1, 0},      // a value of 0 is no delay whatever its base
        {"0", "0", "1", "0", "", 1, 8},      // a limit of 8 ticks counts the first one
        {"0", "0", "0", "0", "1", 1, 4},     // a pulse: in effect for three ticks
        {"0", "0", "5", "1", "1", 1, 4},     // the pulse replaces the limit
        {"1", "0", "1", "0", "", 8, 15},
    };
    for (const Case& c : cases) {
        FamilyHarness local;
        const int step = local.Place(10101, 30, 30);
        const int a = local.Place(10103, 39, 36);
        local.view.m_strName[a] = "-KM1";
        local.view.m_strText2[a] = c.delay;
        local.view.m_strText6[a] = c.delayBase;
        local.view.m_strText4[a] = c.limit;
        local.view.m_strText7[a] = c.limitBase;
        local.view.m_strText8[a] = c.pulse;
        local.Simulate();
        local.view.m_nState[step] = 1;
        int on = 0, off = 0;
        for (int tick = 1; tick <= 40; ++tick) {
            local.Tick();
            if (on == 0 && local.view.m_nNet8[a] == 1) on = tick;
            if (off == 0 && local.view.m_nValue[a] == 1) off = tick;
            if (off) {
                EXPECT_EQ(local.view.m_nNet8[a], 0) << tick;  // stopped while the step stays active
            }
        }
        EXPECT_EQ(on, c.onAt) << c.delay << "/" << c.limit << "/" << c.pulse;
        EXPECT_EQ(off, c.offAt) << c.delay << "/" << c.limit << "/" << c.pulse;
        // Deactivated and activated again, it loads its timers again.
        local.view.m_nState[step] = 0;
        local.Tick();
        local.view.m_nState[step] = 1;
        local.Tick();
        EXPECT_EQ(local.view.m_nNet8[a], c.onAt == 1 && c.offAt != 1 ? 1 : 0);
    }
}

TEST_F(ActionRig, AnEraseDuringTheRunDoesNotRestartTheTimers) {
    const int step = Step(30, 30);
    const int a = ActionAt(step, "-KM1");
    h.view.m_strText4[a] = "1";  // limit of 8 ticks
    h.view.m_strText7[a] = "0";
    h.Simulate();
    State(step) = 1;
    Ticks(8);
    EXPECT_EQ(h.view.m_nValue[a], 1);
    h.view.OnEraseBkgnd(h.dc);
    Ticks(3);
    EXPECT_EQ(h.view.m_nValue[a], 1);
    EXPECT_EQ(h.view.m_nNet8[a], 0);
}

TEST_F(ActionRig, AnActionActiveFromTheStartLoadsItsDelay) {
    const int step = Step(30, 30, 10100);
    const int a = ActionAt(step, "-KM1");
    h.view.m_strText2[a] = "1";  // 8 ticks
    h.view.m_strText6[a] = "0";
    h.Simulate();
    State(step) = 1;  // the initial step, active from the start
    Ticks(7);
    EXPECT_EQ(h.view.m_nNet8[a], 0);
    h.Tick();
    EXPECT_EQ(h.view.m_nNet8[a], 1);
}

TEST_F(ActionRig, ConditionAndItsNegation) {
    const int step = Step(30, 30);
    const int a = ActionAt(step, "-KM1");
    const int km = Component("-KM1");
    const int s1 = Component("-S1");
    h.view.m_strContent[a] = "-S1";
    h.view.m_nParam8[a] = 1;
    h.Simulate();
    State(step) = 1;
    State(s1) = 0;
    Ticks(2);
    EXPECT_EQ(State(km), 1);
    State(s1) = 1;
    h.Tick();
    EXPECT_EQ(State(km), 0);
    h.view.m_strContent[a] = "-S9";  // a condition naming no slot is false
    h.view.m_nParam8[a] = 0;
    State(s1) = 0;
    Ticks(2);
    EXPECT_EQ(State(km), 0);
}

TEST_F(ActionRig, ChainedActionFollowsTheStepAndEmptyNamesDriveNothing) {
    const int step = Step(30, 30);
    const int a = ActionAt(step, "-KM1");
    const int b = h.Place(10103, h.view.m_nX[a] + 18, h.view.m_nY[a]);  // at a's right terminal
    h.view.m_strName[b] = "";
    const int km = Component("-KM1");
    const int unnamed = Component("");
    h.Simulate();
    State(step) = 1;
    Ticks(2);
    EXPECT_EQ(State(b), 1);
    EXPECT_EQ(State(km), 1);
    EXPECT_EQ(State(unnamed), 0);
    State(step) = 0;
    Ticks(2);
    EXPECT_EQ(State(b), 0);
    EXPECT_EQ(State(km), 0);
}

TEST_F(ActionRig, DrawsItsQualifiersAndConditionWithOverbar) {
    const int step = Step(30, 30);
    const int a = ActionAt(step, "-KM1");
    h.view.m_strContent[a] = "-S1";
    h.view.m_nParam8[a] = 1;
    h.view.m_strText2[a] = "2";
    h.view.m_strText5[a] = "1";
    char buf[8];
    EXPECT_EQ(grafcet::ActionQualifiers(h.view, a, buf), "CDS");
    h.view.m_strText4[a] = "3";
    h.view.m_strText8[a] = "1";
    EXPECT_EQ(grafcet::ActionQualifiers(h.view, a, buf), "CDLPS");
    h.view.m_strText8[a] = "";
    RecordingDC rec;
    h.Paint(rec);
    std::string drawn;
    for (const std::string& l : rec.Lines()) drawn += l + "\n";
    EXPECT_NE(drawn.find("CDLS"), std::string::npos) << drawn;
    EXPECT_NE(drawn.find("-KM1"), std::string::npos);
    EXPECT_NE(drawn.find("___"), std::string::npos);
    // Five qualifiers leave no room: neither they nor the name are drawn.
    h.view.m_strText8[a] = "1";
    RecordingDC full;
    h.Paint(full);
    std::string fullText;
    for (const std::string& l : full.Lines()) fullText += l + "\n";
    EXPECT_EQ(fullText.find("-KM1"), std::string::npos);
}

}  // namespace

namespace {

// Extreme positions, zoom, names and values: nothing overflows or reads outside the table.
TEST(ActionHostile, ExtremeSheetsRunAndDraw) {
    RegisterGrafcetActions(Families());
    FamilyHarness h(20.0);
    const int far[][2] = {{INT_MAX - 3, INT_MAX - 3}, {INT_MIN + 3, INT_MIN + 3}, {0, INT_MAX}, {-100000000, 7}};
    for (const auto& p : far) {
        const int step = h.Place(10101, p[0], p[1]);
        const int a = h.Place(10103, p[0], p[1]);
        h.view.m_strName[a] = std::string(300, 'K');
        h.view.m_strContent[a] = std::string(300, 'C');
        h.view.m_nParam8[a] = 1;
        h.view.m_strText2[a] = "99999999999999999999";
        h.view.m_strText6[a] = "2";
        h.view.m_strText4[a] = "-2147483648";
        h.view.m_strText7[a] = "0";
        h.view.m_nState[step] = 1;
        const int t = h.Place(10102, p[0], p[1]);
        h.view.m_strContent[t] = std::string(5000, '(') + "[FN]" + std::string(300, 'K');
    }
    h.Simulate();
    for (int k = 0; k < 3; ++k) h.Tick();
    RecordingDC rec;
    h.Paint(rec);
    for (int i = 0; i < h.view.m_nCount; ++i) {
        EXPECT_EQ(grafcet::EvaluateReceptivity(h.view, i), 0) << i;
        if (h.view.m_nType[i] == 10103) {
            EXPECT_GE(h.view.m_nNet7[i], 0) << i;
        }
    }
    h.view.OnModeStop();
    RecordingDC edit;
    h.Paint(edit);
}

}  // namespace

namespace {

// An action joins its step by model points: a zoom that is not whole does not detach it.
TEST(ActionZoom, AttachedAtEveryZoom) {
    RegisterGrafcetActions(Families());
    for (double zoom : {1.0, 2.5, 3.0, 7.3, 20.0}) {
        FamilyHarness h(zoom);
        const int step = h.Place(10101, 31, 47);
        const int a = h.Place(10103, 40, 53);
        h.view.m_strName[a] = "-KM1";
        const int km = h.Place(10070, 200, 200);
        h.view.m_strName[km] = "-KM1";
        h.Simulate();
        h.view.m_nState[step] = 1;
        h.Tick();
        h.Tick();
        EXPECT_EQ(h.view.m_nState[a], 1) << zoom;
        EXPECT_EQ(h.view.m_nState[km], 1) << zoom;
    }
}

}  // namespace

}  // namespace
}  // namespace zvt_families_grafcet_action_test
