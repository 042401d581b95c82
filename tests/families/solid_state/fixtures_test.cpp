// The solid-state fixtures of tests/data: schematics saved by the program's own writer, loaded
// and simulated headless at zoom 3 and at zoom 2.7 (zvsim_fixtures.cmake runs the same circuits
// through the probe).
//
// To write the fixtures again after a change of their circuits (fixtures.cpp):
//   make fixtures
//
// Circuit test: run once more against the core with the shortcut checks on.
#include <gtest/gtest.h>

#include <string>

#include "fixtures.h"

namespace zvt_families_solid_state_fixtures_test {
namespace {

namespace {

// ---- loading and running -------------------------------------------------------------------------

class SolidStateFixtureRun : public FixtureRunAtZoom {
protected:
    int Slot(const char* name) {
        const int i = h.view.FindByName(name);
        EXPECT_GE(i, 0) << name;
        return i;
    }
    // The state of `device` and the run state drawn for `motor`, tick by tick.
    std::string Run(int ticks, const char* device, const char* motor) {
        std::string seen;
        for (int t = 0; t < ticks; ++t) {
            h.Tick();
            seen += static_cast<char>('0' + h.view.m_nState[Slot(device)]);
            seen += static_cast<char>('0' + h.view.m_nPrevState[Slot(motor)]);
            seen += ' ';
        }
        return seen;
    }
};

// The relays switch their motors on when their control switch closes, and off when it opens.
TEST_P(SolidStateFixtureRun, RelaysSwitchTheirMotors) {
    Load("solid_state_relays.cad");
    h.Tick();
    Click("-S1");
    Click("-S2");
    EXPECT_EQ(Run(3, "-K1", "-M1"), "11 11 11 ");
    EXPECT_EQ(h.view.m_nState[Slot("-K2")], 1);
    EXPECT_EQ(h.view.m_nPrevState[Slot("-M2")], 1);
    Click("-S1");
    Click("-S2");
    EXPECT_EQ(Run(2, "-K2", "-M2"), "00 00 ");
    EXPECT_EQ(h.view.m_nPrevState[Slot("-M1")], 0);
    EXPECT_TRUE(h.Messages().empty());
}

// The reversing contactor turns its motor forward, then reverse with the inputs changed over in
// one tick; both inputs on stop it.
TEST_P(SolidStateFixtureRun, ReversingContactorTurnsItsMotorBothWays) {
    Load("solid_state_contactors.cad");
    Click("-S1");
    Click("-S2");
    EXPECT_EQ(Run(2, "-KM2", "-M2"), "10 11 ");
    EXPECT_EQ(h.view.m_nState[Slot("-KM1")], 1);
    EXPECT_EQ(h.view.m_nPrevState[Slot("-M1")], 1);
    Click("-S2");
    Click("-S3");
    EXPECT_EQ(Run(2, "-KM2", "-M2"), "21 22 ");
    Click("-S2");
    EXPECT_EQ(Run(2, "-KM2", "-M2"), "02 00 ");
    EXPECT_TRUE(h.Messages().empty());
}

// The bench sheet runs without a fault, and each kind of cell does its work.
TEST_P(SolidStateFixtureRun, BenchSheetRuns) {
    Load("solid_state_bench_999.cad");
    h.Tick();
    h.Tick();
    EXPECT_TRUE(h.Messages().empty());
    int kinds[4] = {};
    for (int i = 0; i < h.view.m_nCount; ++i) {
        const int type = h.view.m_nType[i];
        if (type >= 1070 && type <= 1073 && h.view.m_nState[i] != 0) ++kinds[type - 1070];
    }
    for (int k = 0; k < 4; ++k) EXPECT_GT(kinds[k], 0) << 1070 + k;
    int reverse = 0;
    for (int i = 0; i < h.view.m_nCount; ++i) reverse += h.view.m_nType[i] == 1000 && h.view.m_nPrevState[i] == 2;
    EXPECT_GT(reverse, 0);
}

INSTANTIATE_FIXTURE_ZOOMS(SolidStateFixtureRun);

}  // namespace

}  // namespace
}  // namespace zvt_families_solid_state_fixtures_test
