// The a.c. drive fixtures of tests/data: schematics saved by the program's own writer, loaded
// and simulated headless at zoom 3 and 2.7 (zvsim_fixtures.cmake runs the same circuits
// through the probe).
//
// To write the fixtures again after a change of their circuits (fixtures.cpp):
//   make fixtures
//
// Circuit test: run once more against the core with the shortcut checks on.
#include <gtest/gtest.h>

#include "fixtures.h"
#include "editing/pointer.h"

namespace zvt_families_ac_drives_fixtures_test {
namespace {

namespace {

// ---- loading and running -------------------------------------------------------------------------

class AcDrivesFixtureRun : public FixtureRunAtZoom {};

// Forward to 50 Hz in 50 ticks, stop down to 0 in 50 more, 24 ticks of braking, then rest; the
// motor turns forward, stands braked, stands.
TEST_P(AcDrivesFixtureRun, TwoWireRunStopAndBrake) {
    Load("ac_drives_two_wire.cad");
    const int unit = Slot(1056, "-G1"), part = Slot(1055, "-G1"), motor = h.view.FindByName("-M");
    ASSERT_GE(unit, 0);
    Click("-S1");
    Run(50);
    EXPECT_EQ(h.view.m_nValue[unit], 5000);
    Run(1);
    EXPECT_EQ(h.view.m_szTerm9[part][0], '1');
    EXPECT_EQ(h.view.m_nPrevState[motor], 1);
    Click("-S1");
    Run(50);
    EXPECT_EQ(h.view.m_nValue[unit], 0);
    Run(2);
    EXPECT_EQ(h.view.m_szTerm9[part][0], '3');
    EXPECT_EQ(h.view.m_nPrevState[motor], 3);
    Run(23);
    EXPECT_EQ(h.view.m_szTerm9[part][0], '0');
    Run(1);
    EXPECT_EQ(h.view.m_nPrevState[motor], 0);
    EXPECT_TRUE(h.Messages().empty());
}

// Every fixture runs without a fault with its switches closed.
TEST_P(AcDrivesFixtureRun, EveryFixtureRunsWithoutFault) {
    ExpectFixturesRunWithoutFault(
        AcDrivesFixtureFiles(), GetParam(),
        [](FamilyHarness& fh) {
            const int s = fh.view.FindByName("-S2");
            if (s >= 0) OperateDevicesAt(fh.view, DeviceEvent::Press, fh.view.m_nX[s] + 1, fh.view.m_nY[s] + 5);
        },
        20);
}

INSTANTIATE_FIXTURE_ZOOMS(AcDrivesFixtureRun);

}  // namespace

}  // namespace
}  // namespace zvt_families_ac_drives_fixtures_test
