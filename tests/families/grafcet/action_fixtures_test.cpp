// The GRAFCET actions fixture of tests/data: the three-step loop with an action of each kind,
// saved by the program's own writer, loaded and run headless at zoom 3 and at zoom 2.7
// (action_fixtures.cmake runs the same through the probe).
//
// To write the fixture again after a change of the sheet below:
//   ZV_WRITE_GRAFCET_ACTION_FIXTURES=<folder> zv_core_tests --gtest_filter='GrafcetActionFixtures.Write'
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../common/fixture_files.h"
#include "editing/pointer.h"
#include "rig.h"

namespace {

using namespace grafcettest;

// An action of `kind` at the action terminal of step s (or right of action `left`).
int AddAction(FamilyHarness& h, int x, int y, const char* name, const char* kind) {
    const int a = h.Place(10103, x, y);
    h.view.m_strName[a] = name;
    h.view.m_strText5[a] = kind;
    return a;
}

// The loop; on the initial step a continuous -K4 limited to 8 ticks; on step 1 a set -K1 and,
// chained to it, a continuous -K2 delayed by 8 ticks; on step 2 a reset -K1 and, chained, a
// pulse -K3. The four components are test inputs.
void BuildActions(FamilyHarness& h) {
    const Loop l = BuildLoop(h);
    CZentorvikView& v = h.view;
    const int k4 = AddAction(h, v.m_nX[l.init] + 9, v.m_nY[l.init] + 6, "-K4", "0");
    v.m_strText4[k4] = "1";
    const int set = AddAction(h, v.m_nX[l.s1] + 9, v.m_nY[l.s1] + 6, "-K1", "1");
    const int k2 = AddAction(h, v.m_nX[set] + 18, v.m_nY[set], "-K2", "0");
    v.m_strText2[k2] = "1";
    const int reset = AddAction(h, v.m_nX[l.s2] + 9, v.m_nY[l.s2] + 6, "-K1", "2");
    const int pulse = AddAction(h, v.m_nX[reset] + 18, v.m_nY[reset], "-K3", "0");
    v.m_strText8[pulse] = "1";
    for (int k = 1; k <= 4; ++k) v.m_strName[h.Place(10070, 300, 150 + 10 * k)] = "-K" + std::to_string(k);
}

TEST(GrafcetActionFixtures, Write) {
    WriteFixtureFiles("ZV_WRITE_GRAFCET_ACTION_FIXTURES", {{"grafcet_actions.cad", BuildActions}});
}

class GrafcetActionFixtureRun : public ::testing::TestWithParam<double> {
protected:
    void SetUp() override { LoadFixtureFile(h, "grafcet_actions.cad", GetParam()); }
    void Click(const char* name) {
        const int i = h.view.FindByName(name);
        ASSERT_GE(i, 0) << name;
        OperateDevicesAt(h.view, DeviceEvent::Press, h.view.m_nX[i] + 1, h.view.m_nY[i] + 5);
    }
    int On(const char* name) { return h.view.m_nState[h.view.FindByName(name)]; }
    int Component(const char* name) {
        for (int i = 0; i < h.view.m_nCount; ++i)
            if (h.view.m_nType[i] == 10070 && h.view.m_strName[i] == name) return h.view.m_nState[i];
        return -1;
    }
    FamilyHarness h;
};

TEST_P(GrafcetActionFixtureRun, EachKindOverTheLoop) {
    // The initial step's limited action loads its limit at the start: on from the second
    // tick, off after its eighth count.
    h.Tick();
    EXPECT_EQ(Component("-K4"), 0);
    h.Tick();
    EXPECT_EQ(Component("-K4"), 1);
    for (int k = 0; k < 7; ++k) h.Tick();
    EXPECT_EQ(Component("-K4"), 0);
    // Step 1: -K1 set at once, -K2 after its delay.
    Click("-S1");
    h.Tick();
    h.Tick();
    EXPECT_EQ(Component("-K1"), 1);
    EXPECT_EQ(Component("-K2"), 0);
    for (int k = 0; k < 7; ++k) h.Tick();
    EXPECT_EQ(Component("-K2"), 1);
    // Step 2: -K2 drops, -K1 is reset, -K3 pulses for three ticks.
    Click("-S1");
    Click("-S2");
    h.Tick();
    h.Tick();
    EXPECT_EQ(Component("-K2"), 0);
    EXPECT_EQ(Component("-K1"), 0);
    EXPECT_EQ(Component("-K3"), 1);
    for (int k = 0; k < 3; ++k) h.Tick();
    EXPECT_EQ(Component("-K3"), 0);
}

INSTANTIATE_TEST_SUITE_P(Zooms, GrafcetActionFixtureRun, ::testing::Values(3.0, 2.7));

}  // namespace
