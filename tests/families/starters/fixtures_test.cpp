// The starters fixtures of tests/data: schematics saved by the program's own writer, loaded and
// simulated headless at zoom 3 and at zoom 2.7 (zvsim_fixtures.cmake runs the same circuits
// through the probe).
//
// To write the fixtures again after a change of their circuits (fixtures.cpp):
//   make fixtures
//
// Circuit test: run once more against the core with the shortcut checks on.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fixtures.h"

namespace zvt_families_starters_fixtures_test {
namespace {

namespace {

// ---- loading and running -------------------------------------------------------------------------

class StartersFixtureRun : public FixtureRunAtZoom {
protected:
    std::string Terms(int slot, int from) {
        return {h.Term(slot, from), h.Term(slot, from + 1), h.Term(slot, from + 2)};
    }
};

// The motor turns behind the resistors on the dropped phases, and on the line once bypassed.
TEST_P(StartersFixtureRun, ResistorStarter) {
    Load("starters_resistors.cad");
    const int motor = Slot(1000, "-M1");
    h.Tick();
    EXPECT_EQ(h.view.m_nPrevState[motor], 0);
    Click("-Q1");
    h.Tick();
    h.Tick();
    EXPECT_EQ(Terms(motor, 1), "RST");
    EXPECT_EQ(h.view.m_nPrevState[motor], 1);
    Click("-Q2");
    h.Tick();
    h.Tick();
    EXPECT_EQ(Terms(motor, 1), "123");
    EXPECT_EQ(h.view.m_nPrevState[motor], 1);
    EXPECT_TRUE(h.Messages().empty());
}

// Star ends open, then joined; the motor on the taps turns forward.
TEST_P(StartersFixtureRun, AutotransformerStarter) {
    Load("starters_autotransformer.cad");
    const int t = Slot(1052, "-T1"), motor = Slot(1000, "-M1");
    Click("-Q1");
    h.Tick();
    h.Tick();
    EXPECT_EQ(h.view.m_nState[t], 0);
    Click("-Q3");
    Click("-Q2");
    h.Tick();
    h.Tick();
    EXPECT_EQ(h.view.m_nState[t], 1);
    EXPECT_EQ(h.view.m_nPrevState[motor], 1);
    EXPECT_TRUE(h.Messages().empty());
}

// The far ends of the first two resistors joined: the joined net carries phase 1 behind one
// resistor (of two letters behind as many resistors, the first phase's stays), the motor stands;
// the bypass then joins two phases.
TEST_P(StartersFixtureRun, ResistorsWithTheirFarEndsJoined) {
    Load("starters_resistors_joined.cad");
    const int motor = Slot(1000, "-M1");
    Click("-Q1");
    Run(2);
    EXPECT_EQ(Terms(motor, 1), "RRT");
    EXPECT_EQ(h.view.m_nPrevState[motor], 0);
    EXPECT_TRUE(h.Messages().empty());
    Click("-Q2");
    Run(2);
    EXPECT_EQ(h.Messages(), std::vector<std::string>{kShortCircuit});
}

// The first star end wired to the first tap: it carries L1, so the autotransformer marks no star
// point and the other star ends carry nothing while -Q3 is open; closed, -Q3 gives them L1 as
// well, and the motor on the taps turns.
TEST_P(StartersFixtureRun, AutotransformerWithAStarEndOnItsTap) {
    Load("starters_autotransformer_tap_on_star.cad");
    const int t = Slot(1052, "-T1"), motor = Slot(1000, "-M1");
    auto starEnds = [&] {
        return std::string({h.Letter(h.view.Net(4)[t]), h.Letter(h.view.Net(5)[t]), h.Letter(h.view.Net(6)[t])});
    };
    Click("-Q1");
    Run(2);
    EXPECT_EQ(starEnds(), "100");
    Click("-Q3");
    Click("-Q2");
    Run(2);
    EXPECT_EQ(starEnds(), "111");
    EXPECT_EQ(h.view.m_nState[t], 0);
    EXPECT_EQ(h.view.m_nPrevState[motor], 1);
    EXPECT_TRUE(h.Messages().empty());
}

// The reversing unit switched from forward to reverse in one tick: no fault, the motor turns
// over; every fixture runs without a fault with everything switched on.
TEST_P(StartersFixtureRun, SoftStartersReverseWithoutFault) {
    Load("starters_soft.cad");
    const int m2 = Slot(1000, "-M2");
    Click("-S2");
    for (int t = 0; t < 14; ++t) h.Tick();
    EXPECT_EQ(h.view.m_nPrevState[m2], 1);
    Click("-S2");
    Click("-S3");
    for (int t = 0; t < 3; ++t) h.Tick();
    EXPECT_EQ(h.view.m_nPrevState[m2], 2);
    EXPECT_TRUE(h.Messages().empty());
    EXPECT_EQ(h.view.m_bSimulating, 1);
}

INSTANTIATE_FIXTURE_ZOOMS(StartersFixtureRun);

}  // namespace

}  // namespace
}  // namespace zvt_families_starters_fixtures_test
