// The GRAFCET fixtures of tests/data: schematics saved by the program's own writer, loaded and
// simulated headless at zoom 3 and at zoom 2.7 (zvsim_fixtures.cmake runs the same sequences
// through the probe).
//
// To write the fixtures again after a change of their circuits (fixtures.cpp):
//   make fixtures
//
// Circuit test: run once more against the core with the shortcut checks on.
#include <gtest/gtest.h>

#include "fixtures.h"
#include "rig.h"
#include "editing/pointer.h"

namespace zvt_families_grafcet_fixtures_test {
namespace {

namespace {

using namespace grafcettest;

class GrafcetFixtureRun : public ::testing::TestWithParam<double> {
protected:
    void Load(const char* file) { LoadFixtureFile(h, file, GetParam()); }
    void Click(const char* name) {
        const int i = h.view.FindByName(name);
        ASSERT_GE(i, 0) << name;
        OperateDevicesAt(h.view, DeviceEvent::Press, h.view.m_nX[i] + 1, h.view.m_nY[i] + 5);
    }
    FamilyHarness h;
};

// The loop as saved runs round under clicks on its switches, its action following step 1.
TEST_P(GrafcetFixtureRun, LoopRunsRound) {
    Load("grafcet_loop.cad");
    const int init = h.view.FindByName("0"), s1 = h.view.FindByName("1"), s2 = h.view.FindByName("2");
    h.Tick();
    Click("-S1");
    h.Tick();
    EXPECT_EQ(h.view.m_nState[s1], 1);
    EXPECT_EQ(h.view.m_nState[h.view.FindByName("-K1")], 1);
    Click("-S1");
    Click("-S2");
    h.Tick();
    EXPECT_EQ(h.view.m_nState[s2], 1);
    Click("-S2");
    Click("-S3");
    h.Tick();
    EXPECT_EQ(h.view.m_nState[init], 1);
    EXPECT_EQ(h.view.m_nState[s1] + h.view.m_nState[s2], 0);
    EXPECT_TRUE(h.Messages().empty());
}

// Every fixture, the bench sheet with its switch closed included, runs without a message.
TEST_P(GrafcetFixtureRun, EveryFixtureRunsWithoutFault) {
    ExpectFixturesRunWithoutFault(
        GrafcetFixtureFiles(), GetParam(),
        [](FamilyHarness& f) {
            for (int i = 0; i < f.view.m_nCount; ++i)
                if (f.view.m_nType[i] == kSwitch) f.view.m_nState[i] = 1;
        },
        6);
}

INSTANTIATE_TEST_SUITE_P(Zooms, GrafcetFixtureRun, ::testing::Values(3.0, 2.7));

}  // namespace

}  // namespace
}  // namespace zvt_families_grafcet_fixtures_test
