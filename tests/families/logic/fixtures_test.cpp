// The logic fixtures of tests/data: schematics saved by the program's own writer, loaded and
// simulated headless at zoom 3 and at zoom 2.7 (zvsim_fixtures.cmake runs the same circuits
// through the probe).
//
// To write the fixtures again after a change of their circuits (fixtures.cpp):
//   make fixtures
//
// Circuit test: run once more against the core with the shortcut checks on.
#include <gtest/gtest.h>

#include <string>

#include "fixtures.h"
#include "rig.h"

namespace zvt_families_logic_fixtures_test {
namespace {

namespace {

using namespace logictest;

// ---- loading and running -------------------------------------------------------------------------

class LogicFixtureRun : public ::testing::TestWithParam<double> {
protected:
    void Load(const char* file) { LoadFixtureFile(h, file, GetParam()); }
    // Presses or releases the first test input of the name, through the pointer rules.
    void Operate(const char* name, bool press) {
        const int i = h.view.FindByName(name);
        ASSERT_GE(i, 0) << name;
        ASSERT_EQ(h.view.m_nType[i], 10070) << name;
        const double x = TestInputX(h.view.m_nX[i]), y = h.view.m_nY[i];
        if (press) Press(h, x, y);
        else Release(h, x, y);
    }
    int StateOf(const char* name) {
        const int i = h.view.FindByName(name);
        EXPECT_GE(i, 0) << name;
        return i >= 0 ? h.view.m_nState[i] : -1;
    }
    FamilyHarness h;
};

// Every gate's indicator for no input, -I1 only and both inputs pressed.
TEST_P(LogicFixtureRun, GatesFollowTheirTestInputs) {
    // AND, OR, NAND, NOR, XOR, inverter, AND5, NOR5
    const char* const expected[] = {"00110101", "01101000", "11000010"};
    for (int step = 0; step < 3; ++step) {
        SCOPED_TRACE(step);
        Load("logic_gates.cad");
        if (step >= 1) Operate("-I1", true);
        if (step >= 2) Operate("-I2", true);
        h.Tick();
        h.Tick();
        std::string seen;
        for (int n = 1; n <= 8; ++n) seen += static_cast<char>('0' + StateOf(("-Q" + std::to_string(n)).c_str()));
        EXPECT_EQ(seen, expected[step]);
        EXPECT_TRUE(h.Messages().empty());
        h.view.OnModeStop();
    }
}

TEST_P(LogicFixtureRun, LadderRungsDriveContactorsLatchAndPulse) {
    Load("logic_ladder.cad");
    h.Tick();
    Operate("-A", true);
    h.Tick();
    h.Tick();
    EXPECT_EQ(StateOf("-Q1"), 1);
    int km = -1;
    for (int i = 0; i < h.view.m_nCount; ++i)
        if (h.view.m_nType[i] == 2000) km = i;
    ASSERT_GE(km, 0);
    EXPECT_EQ(h.view.m_nState[km], 1);

    Operate("-P", true);
    h.Tick();
    Operate("-P", false);
    h.Tick();
    h.Tick();
    EXPECT_EQ(StateOf("-Q2"), 1);  // latched
    Operate("-R", true);
    h.Tick();
    h.Tick();
    EXPECT_EQ(StateOf("-Q2"), 0);

    Operate("-F", true);
    h.Tick();
    h.Tick();
    EXPECT_EQ(StateOf("-Q3"), 0);
    Operate("-F", false);
    h.Tick();
    EXPECT_EQ(StateOf("-Q3"), 1);
    h.Tick();
    EXPECT_EQ(StateOf("-Q3"), 0);
    EXPECT_TRUE(h.Messages().empty());
}

TEST_P(LogicFixtureRun, BenchSheetRunsWithoutFault) {
    Load("logic_bench_999.cad");
    EXPECT_EQ(h.view.m_nCount, CZentorvikView::kMaxCount);
    for (int t = 0; t < 4; ++t) h.Tick();
    EXPECT_TRUE(h.Messages().empty());
    EXPECT_EQ(h.view.m_bSimulating, 1);
}

INSTANTIATE_TEST_SUITE_P(Zoom, LogicFixtureRun, ::testing::Values(3.0, 2.7), [](const auto& info) {
    return info.param == 3.0 ? std::string("zoom3") : std::string("zoom2_7");
});

}  // namespace

}  // namespace
}  // namespace zvt_families_logic_fixtures_test
