// The power fixtures of tests/data: schematics saved by the program's own writer, loaded and
// simulated headless at zoom 3 and at zoom 2.7.
//
// To write the fixtures again after a change of their circuits (fixtures.cpp):
//   make fixtures
//
// Circuit test: run once more against the core with the shortcut checks on.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "fixtures.h"
#include "editing/pointer.h"

namespace zvt_families_power_fixtures_test {
namespace {

namespace {

// ---- loading and running -------------------------------------------------------------------------

std::string Letters(FamilyHarness& h, std::initializer_list<int> slots) {
    std::string s;
    for (int i : slots) s += h.Letter(i);
    return s;
}

class PowerFixtureRun : public FixtureRunAtZoom {};

TEST_P(PowerFixtureRun, ThreePhaseSupplyFeedsFiveWires) {
    LoadFixtureFile(h, "power_three_phase.cad", GetParam());
    h.Tick();
    EXPECT_EQ(Letters(h, {1, 2, 3, 4, 5}), "123NP");
    EXPECT_TRUE(h.Messages().empty());
}

TEST_P(PowerFixtureRun, FusePassesUntilClicked) {
    LoadFixtureFile(h, "power_fuse.cad", GetParam());
    h.Tick();
    EXPECT_EQ(h.Letter(3), '1');
    OperateDevicesAt(h.view, DeviceEvent::Press, 30, 45);
    h.Tick();
    EXPECT_EQ(h.Letter(3), '0');
    h.Tick();
    EXPECT_EQ(h.Letter(3), '0');
    EXPECT_EQ(h.Letter(1), '1');
}

TEST_P(PowerFixtureRun, JoinedPhasesStopAtTheFirstTick) {
    LoadFixtureFile(h, "power_short_circuit.cad", GetParam());
    h.Tick();
    EXPECT_EQ(h.Messages(), std::vector<std::string>{kShortCircuit});
    EXPECT_EQ(h.view.m_bSimulating, 0);
}

TEST_P(PowerFixtureRun, PhaseOnEarthStops) {
    LoadFixtureFile(h, "power_earth_leakage.cad", GetParam());
    h.Tick();
    EXPECT_EQ(h.Messages(), std::vector<std::string>{kEarthLeakage});
    EXPECT_EQ(h.view.m_bSimulating, 0);
}

TEST_P(PowerFixtureRun, DotAndConnectorsCarryTheLetter) {
    LoadFixtureFile(h, "power_junction.cad", GetParam());
    h.Tick();
    EXPECT_EQ(Letters(h, {1, 2, 3, 7}), "110" "1");
    EXPECT_TRUE(h.Messages().empty());
}

TEST_P(PowerFixtureRun, ConvertersAndDiodes) {
    LoadFixtureFile(h, "power_converters.cad", GetParam());
    h.Tick();
    EXPECT_EQ(Letters(h, {5, 6}), "1N");
    EXPECT_EQ(Letters(h, {12, 13}), "+-");
    EXPECT_EQ(Letters(h, {17, 19, 20}), "+0+");
    EXPECT_EQ(h.view.m_nState[4], 1);
    EXPECT_EQ(h.view.m_nState[11], 1);
    EXPECT_EQ(h.view.m_nState[16], 1);
    EXPECT_EQ(h.view.m_nState[18], 0);
    EXPECT_TRUE(h.Messages().empty());
}

TEST_P(PowerFixtureRun, BenchSheetRunsWithoutFault) {
    LoadFixtureFile(h, "power_bench_999.cad", GetParam());
    ASSERT_EQ(h.view.m_nCount, 999);
    h.Tick();
    h.Tick();
    EXPECT_TRUE(h.Messages().empty());
    // The first cell: three-phase supply in slot 0, its outgoing wires in slots 5 to 7; the
    // second: single-phase supply in slot 10, its outgoing wire in slot 13.
    EXPECT_EQ(Letters(h, {5, 6, 7, 13}), "1231");
}

INSTANTIATE_FIXTURE_ZOOMS(PowerFixtureRun);

}  // namespace

}  // namespace
}  // namespace zvt_families_power_fixtures_test
