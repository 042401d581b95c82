// The GRAFCET actions fixture of tests/data: the three-step loop with an action of each kind,
// saved by the program's own writer, loaded and run headless at zoom 3 and at zoom 2.7
// (action_fixtures.cmake runs the same through the probe).
//
// To write the fixture again after a change of its sheet (action_fixtures.cpp):
//   make fixtures
#include <gtest/gtest.h>

#include "action_fixtures.h"
#include "editing/pointer.h"

namespace zvt_families_grafcet_action_fixtures_test {
namespace {

namespace {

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

}  // namespace
}  // namespace zvt_families_grafcet_action_fixtures_test
