// The motors fixtures of tests/data: schematics saved by the program's own writer, loaded and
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
#include "platform/recording_dc.h"

namespace zvt_families_motors_fixtures_test {
namespace {

namespace {

// ---- loading and running -------------------------------------------------------------------------

class MotorsFixtureRun : public FixtureRunAtZoom {
protected:
    // One tick painted on a recording context: the number of light grey fills drawn.
    int TickCountingGreyFills() {
        RecordingDC rec;
        h.view.OnTimer(1);
        h.view.OnDraw(rec);
        int fills = 0;
        for (const DrawRecord& r : rec.Records())
            if (r.geometry.rfind("ellipse", 0) == 0 && r.state.find("brush=solid,C0C0C0") != std::string::npos) ++fills;
        return fills;
    }
};

// Each motor of the sheet shows the run state of its letters after two ticks.
TEST_P(MotorsFixtureRun, EveryMotorShowsItsRunState) {
    Load("motors_kinds.cad");
    h.Tick();
    h.Tick();
    EXPECT_TRUE(h.Messages().empty());
    struct Expect {
        int type, prev;
    };
    const Expect expected[] = {{1000, 1}, {1010, 1}, {1001, 1}, {1003, 2}, {1005, 3}, {1004, 1},
                               {1002, 1}, {1008, 2}, {1006, 1}, {1007, 1}, {1009, 1}};
    for (const Expect& e : expected) {
        int slot = -1;
        for (int i = 0; i < h.view.m_nCount && slot < 0; ++i)
            if (h.view.m_nType[i] == e.type) slot = i;
        ASSERT_GE(slot, 0) << e.type;
        EXPECT_EQ(h.view.m_nPrevState[slot], e.prev) << e.type;
    }
}

// The reversing starter's power circuit with its contactors changed over in one tick (the coils
// renamed, so that the test sets the contactors): the motor that changes direction without
// stopping has its body filled again under the new arrowhead in that tick, and not after it.
TEST_P(MotorsFixtureRun, ReversalRefillsTheBodyOnce) {
    Load("motors_reversing.cad");
    const int motor = h.view.FindByName("-M1");
    const int km1 = h.view.FindByName("-KM1"), km2 = h.view.FindByName("-KM2");
    ASSERT_EQ(h.view.m_nType[km1], 2001);
    ASSERT_EQ(h.view.m_nType[km2], 2001);
    for (int i = 0; i < h.view.m_nCount; ++i)
        if (h.view.m_nType[i] == 9000) h.view.m_strName[i] = "-K";
    h.view.m_nState[km1] = 1;
    h.Tick();
    ASSERT_EQ(h.view.m_nPrevState[motor], 1);
    EXPECT_EQ(TickCountingGreyFills(), 0);
    h.view.m_nState[km1] = 0;
    h.view.m_nState[km2] = 1;
    EXPECT_EQ(TickCountingGreyFills(), 1);
    EXPECT_EQ(h.view.m_nPrevState[motor], 2);
    EXPECT_EQ(TickCountingGreyFills(), 0);
    EXPECT_TRUE(h.Messages().empty());
}

// Star-delta with the timer: the motor starts in star (lower row joined at 'Y'), keeps turning
// forward through the change-over and ends in delta; the star and delta contactors are never
// closed together.
TEST_P(MotorsFixtureRun, StarDeltaChangesOverAfterTheTimer) {
    Load("motors_star_delta.cad");
    const int motor = h.view.FindByName("-M1");
    const int delta = h.view.FindByName("-KM2"), star = h.view.FindByName("-KM3");
    ASSERT_EQ(h.view.m_nType[delta], 2001);
    Click("-S1");
    std::string seen;
    for (int t = 1; t <= 9; ++t) {
        h.Tick();
        ASSERT_FALSE(h.view.m_nState[star] == 1 && h.view.m_nState[delta] == 1) << t;
        if (t >= 2) {
            EXPECT_EQ(h.view.m_nPrevState[motor], 1) << t;
        }
        seen += h.view.m_nState[star] == 1 ? 'S' : h.view.m_nState[delta] == 1 ? 'D' : '-';
    }
    EXPECT_EQ(seen, "-SSSSSDDD");
    EXPECT_EQ(std::string({h.Term(motor, 5), h.Term(motor, 6), h.Term(motor, 7)}), "123");
    EXPECT_TRUE(h.Messages().empty());
}

// The rotor terminal K wired to L1 ahead of the line switch: with the line switched on, the
// motor reads the line on its stator and L1 on K, writes no star point, L and M (leading
// nowhere) carry nothing and the motor stands; switched off, the same on the rotor.
TEST_P(MotorsFixtureRun, WoundRotorWithItsRotorOnItsOwnPhase) {
    Load("motors_wound_rotor_own_phase.cad");
    const int motor = h.view.FindByName("-M1");
    ASSERT_EQ(h.view.m_nType[motor], 1004);
    auto rotor = [&] {
        return std::string({h.Letter(h.view.Net(5)[motor]), h.Letter(h.view.Net(6)[motor]), h.Letter(h.view.Net(7)[motor])});
    };
    Click("-Q1");
    Run(3);
    EXPECT_EQ(rotor(), "100");
    EXPECT_EQ(h.view.m_nPrevState[motor], 0);
    Click("-Q1");
    Run(2);
    EXPECT_EQ(rotor(), "100");
    EXPECT_EQ(h.view.m_nPrevState[motor], 0);
    EXPECT_TRUE(h.Messages().empty());
}

INSTANTIATE_FIXTURE_ZOOMS(MotorsFixtureRun);

}  // namespace

}  // namespace
}  // namespace zvt_families_motors_fixtures_test
