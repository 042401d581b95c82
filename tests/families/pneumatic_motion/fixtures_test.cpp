// The fixtures of the suction cup, the air motors and the electric actuator in tests/data:
// schematics saved by the program's own writer, loaded and simulated headless at zoom 3 and
// at zoom 2.7 (zvsim_fixtures.cmake runs the same circuits through the probe).
//
// To write the fixtures again after a change of their circuits (fixtures.cpp):
//   make fixtures
//
// Circuit test: run once more against the core with the shortcut checks on.
#include <gtest/gtest.h>

#include "fixtures.h"

namespace {

// ---- runs -----------------------------------------------------------------------------------------

class PneumaticMotionFixtureRun : public FixtureRunAtZoom {};

TEST_P(PneumaticMotionFixtureRun, SuctionCupsHoldAndRelease) {
    Load("suction_cups.cad");
    Click("-S1");
    Run(2);  // the coil picks up at pass 7 of the first tick, the cups take vacuum in the next
    EXPECT_EQ(h.view.m_nState[14], 1);
    EXPECT_EQ(h.view.m_nState[17], 1);
    EXPECT_EQ(h.view.m_nState[15], 0);  // the switches follow as the third begins
    Run(1);
    EXPECT_EQ(h.view.m_nState[15], 1);
    EXPECT_EQ(h.view.m_nState[16], 1);
    EXPECT_EQ(h.view.m_nState[18], 1);
    Click("-S1");
    Run(3);  // the coil drops at pass 7 of the first tick, the valves follow in the next
    EXPECT_EQ(h.view.m_nState[14], 1);  // bistable
    EXPECT_EQ(h.view.m_nState[18], 0);  // monostable
    Click("-S2");
    Run(3);
    EXPECT_EQ(h.view.m_nState[15], 0);
}

TEST_P(PneumaticMotionFixtureRun, ActuatorRunsToItsEnds) {
    Load("eactuator_coils.cad");
    Click("-S1");
    Run(20);
    EXPECT_FLOAT_EQ(h.view.m_fPosition[14], 483.0f);
    EXPECT_EQ(h.view.m_nState[15], 1);
    EXPECT_EQ(h.view.m_nState[17], 1);
    Click("-S1");
    Click("-S2");
    Run(40);
    EXPECT_FLOAT_EQ(h.view.m_fPosition[14], 222.0f);
    EXPECT_EQ(h.view.m_nState[15], 0);
    EXPECT_EQ(h.view.m_nState[16], 1);
}

TEST_P(PneumaticMotionFixtureRun, EveryFixtureRunsWithoutFault) {
    ExpectFixturesRunWithoutFault(PneumaticMotionFixtureFiles(), GetParam(), [](FamilyHarness&) {}, 10);
}

INSTANTIATE_FIXTURE_ZOOMS(PneumaticMotionFixtureRun);

}  // namespace
