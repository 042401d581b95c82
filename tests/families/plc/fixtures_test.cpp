// The PLC modules fixtures of tests/data: schematics saved by the program's own writer, loaded
// and simulated headless at zoom 3 and at zoom 2.7 (zvsim_fixtures.cmake runs the same
// circuits through the probe).
//
// To write the fixtures again after a change of their circuits (fixtures.cpp):
//   make fixtures
//
// Circuit test: run once more against the core with the shortcut checks on.
#include <gtest/gtest.h>

#include <string>

#include "fixtures.h"

namespace zvt_families_plc_fixtures_test {
namespace {

namespace {

// ---- loading and running -------------------------------------------------------------------------

class PlcFixtureRun : public FixtureRunAtZoom {};

// The switch at I0.0 brings the coil at Q0.0 in through the ladder; opening it drops it.
TEST_P(PlcFixtureRun, S7SwitchDrivesTheCoilThroughTheLadder) {
    Load("plc_s7_1200.cad");
    const int module = Slot(10203, "PLC"), coil = Slot(9000, "-K1");
    h.Tick();
    EXPECT_EQ(h.view.m_nState[module], 1);
    EXPECT_EQ(h.view.m_nState[coil], 0);
    Click("-S1");
    std::string seen;
    for (int t = 0; t < 4; ++t) {
        h.Tick();
        seen += static_cast<char>('0' + h.view.m_nState[coil]);
    }
    EXPECT_EQ(seen.back(), '1');
    EXPECT_EQ(g_nInBit[0][0], 1);
    Click("-S1");
    Run(4);
    EXPECT_EQ(h.view.m_nState[coil], 0);
    EXPECT_TRUE(h.Messages().empty());
}

// The switch at the CPU's input module brings the coil at its output module in.
TEST_P(PlcFixtureRun, IoModulesDriveTheCoilThroughTheLadder) {
    Load("plc_io_modules.cad");
    const int cpu = Slot(10206, "-CPU"), coil = Slot(9000, "-K1"), in = Slot(10204, "I1");
    h.Tick();
    EXPECT_EQ(h.view.m_nState[cpu], 1);
    EXPECT_EQ(h.view.m_nAux1[in], 1);
    Click("-S1");
    Run(4);
    EXPECT_EQ(h.view.m_nState[in], 1);
    EXPECT_EQ(g_nInBit[0][0], 1);
    EXPECT_EQ(h.view.m_nState[coil], 1);
    EXPECT_TRUE(h.Messages().empty());
}

TEST_P(PlcFixtureRun, BenchSheetRunsWithoutFault) {
    Load("plc_bench_999.cad");
    EXPECT_EQ(h.view.m_nCount, CZentorvikView::kMaxCount);
    h.Tick();
    Click("-S1");
    Run(4);
    EXPECT_TRUE(h.Messages().empty());
    EXPECT_EQ(h.view.m_nState[Slot(9000, "-K1")], 1);
}

INSTANTIATE_FIXTURE_ZOOMS(PlcFixtureRun);

}  // namespace

}  // namespace
}  // namespace zvt_families_plc_fixtures_test
