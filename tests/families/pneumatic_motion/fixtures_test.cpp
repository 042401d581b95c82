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

namespace zvt_families_pneumatic_motion_fixtures_test {
namespace {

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

// A sensor named by a cylinder and by the electric actuator follows the cylinder, whichever of
// the two comes first in slot order: every tick it shows the cylinder's indicator, and the lamp
// on it the sensor, also while the actuator's own indicator says otherwise. Round 1 the cylinder leaves
// the sensor (its coil held) and comes back (its other coil pulsed) while the actuator stands
// at it; round 2 the actuator leaves it (held) and comes back while the cylinder rests at it;
// round 3 both leave, the cylinder comes back first.
TEST_P(PneumaticMotionFixtureRun, ASensorOfTheCylinderAndTheActuatorFollowsTheCylinder) {
    constexpr int kSensor = 31, kLamp = 33;
    for (const bool cylinderFirst : {true, false}) {
        SCOPED_TRACE(cylinderFirst ? "cylinder first" : "actuator first");
        FamilyHarness sheet;
        LoadFixtureFile(sheet, cylinderFirst ? "shared_sensor_cylinder_first.cad" : "shared_sensor_actuator_first.cad",
                        GetParam());
        const auto Click = [&sheet](const char* name) {
            const int i = sheet.view.FindByName(name);
            ASSERT_GE(i, 0) << name;
            OperateDevicesAt(sheet.view, DeviceEvent::Press, sheet.view.m_nX[i] + 1, sheet.view.m_nY[i] + 5);
        };
        const int cylinder = cylinderFirst ? 14 : 36, actuator = cylinderFirst ? 36 : 14;
        ASSERT_EQ(sheet.view.m_nType[cylinder], 10501);
        ASSERT_EQ(sheet.view.m_nType[actuator], 10550);
        ASSERT_EQ(sheet.view.m_strName[kSensor], "-B1");
        int disagreed = 0;
        // Runs `ticks` ticks; in each the sensor shows the cylinder's indicator, and the lamp
        // on it the sensor.
        const auto run = [&](int ticks) {
            for (int t = 0; t < ticks; ++t) {
                sheet.Tick();
                EXPECT_EQ(sheet.view.m_nState[kSensor], sheet.view.m_nAux1[cylinder]);
                EXPECT_EQ(sheet.view.m_nState[kLamp], sheet.view.m_nState[kSensor]);
                if (sheet.view.m_nAux1[actuator] != sheet.view.m_nAux1[cylinder]) ++disagreed;
            }
        };
        const auto expectSensor = [&](int on) {
            EXPECT_EQ(sheet.view.m_nState[kSensor], on);
            EXPECT_EQ(sheet.view.m_nState[kLamp], on);
        };
        run(2);
        expectSensor(1);

        Click("-S1");  // held: the cylinder strokes out
        run(10);
        expectSensor(0);
        EXPECT_EQ(sheet.view.m_nAux1[actuator], 1);
        Click("-S1");
        Click("-S3");  // pulsed: back
        run(1);
        Click("-S3");
        run(10);
        expectSensor(1);

        Click("-S2");  // held: the actuator runs to its right end
        run(40);
        EXPECT_FLOAT_EQ(sheet.view.m_fPosition[actuator], 483.0f);
        EXPECT_EQ(sheet.view.m_nAux1[actuator], 0);
        expectSensor(1);
        Click("-S2");
        Click("-S4");
        run(40);
        Click("-S4");
        EXPECT_FLOAT_EQ(sheet.view.m_fPosition[actuator], 222.0f);
        expectSensor(1);

        Click("-S1");
        Click("-S2");
        run(5);
        expectSensor(0);
        Click("-S1");
        Click("-S3");
        run(1);
        Click("-S3");
        run(10);
        expectSensor(1);
        EXPECT_EQ(sheet.view.m_nAux1[actuator], 0);
        EXPECT_GT(disagreed, 30);
        EXPECT_TRUE(sheet.Messages().empty());
    }
}

TEST_P(PneumaticMotionFixtureRun, EveryFixtureRunsWithoutFault) {
    ExpectFixturesRunWithoutFault(PneumaticMotionFixtureFiles(), GetParam(), [](FamilyHarness&) {}, 10);
}

INSTANTIATE_FIXTURE_ZOOMS(PneumaticMotionFixtureRun);

}  // namespace

}  // namespace
}  // namespace zvt_families_pneumatic_motion_fixtures_test
