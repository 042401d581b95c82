// The rotary actuator and clamp fixtures of tests/data: schematics saved by the program's own
// writer, loaded and simulated headless at zoom 3 and at zoom 2.7 (zvsim_fixtures.cmake runs
// the same circuits through the probe).
//
// To write the fixtures again after a change of their circuits (fixtures.cpp):
//   make fixtures
//
// Circuit test: run once more against the core with the shortcut checks on.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "../common/slot_order.h"
#include "fixtures.h"
#include "editing/pointer.h"
#include "platform/recording_dc.h"

namespace zvt_families_pneumatic_rotary_fixtures_test {
namespace {

namespace {

// ---- loading and running -------------------------------------------------------------------------

class PneumaticRotaryFixtureRun : public FixtureRunAtZoom {
protected:
    float Pos(const char* name) {
        const int i = h.view.FindByName(name);
        return i >= 0 ? h.view.m_fPosition[i] : -1.0f;
    }
    int StateOf(int type, const char* name) {
        const int i = Slot(type, name);
        return i >= 0 ? h.view.m_nState[i] : -1;
    }
};

// -A1 turns to the end tick by tick, from the tick after its coil picked up, and its sensors
// follow as the next tick begins; the limit switch at the end lights -H1; -A2 stops mid-swing
// when its coil drops and stays there.
TEST_P(PneumaticRotaryFixtureRun, RotaryTurnsAndSwitchesItsSensors) {
    Load("pneumatic_rotary_swing.cad");
    EXPECT_EQ(StateOf(7512, "-a0"), 0);  // the simulation start clears every state
    Click("-S1");
    Click("-S3");
    struct Tick {
        float a1;
        int start, middle, end;
    };
    const Tick ticks[] = {{0.0f, 1, 0, 0}, {40.0f, 1, 0, 0}, {80.0f, 0, 0, 0}, {105.0f, 0, 0, 0}, {105.0f, 0, 0, 1}};
    for (int t = 0; t < 5; ++t) {
        SCOPED_TRACE(t + 1);
        if (t == 1) Click("-S3");  // -B+ drops at pass 7 of the second tick
        h.Tick();
        const Tick& e = ticks[t];
        EXPECT_FLOAT_EQ(Pos("-A1"), e.a1);
        EXPECT_EQ(StateOf(7512, "-a0"), e.start);
        EXPECT_EQ(StateOf(8012, "-b0"), e.start);
        EXPECT_EQ(StateOf(7512, "-am"), e.middle);
        EXPECT_EQ(StateOf(8014, "-bm"), e.middle);
        EXPECT_EQ(StateOf(7532, "-a1"), e.end);
        EXPECT_EQ(StateOf(8012, "-b1"), e.end);
    }
    EXPECT_EQ(StateOf(9008, "-H1"), 1);
    EXPECT_FLOAT_EQ(Pos("-A2"), 40.0f);
    EXPECT_TRUE(h.Messages().empty());
}

// The double-acting clamp closes at 10 % (1 per call) and opens at 50 %; the closed-centre
// clamp creeps on closing after its coil drops.
TEST_P(PneumaticRotaryFixtureRun, DoubleActingClampsCloseOpenAndCreep) {
    Load("clamp_double.cad");
    Click("-S1");
    Click("-S3");
    h.Tick();  // the coils pick up at pass 7; the valves follow from the next tick
    EXPECT_FLOAT_EQ(Pos("-A1"), 0.0f);
    EXPECT_EQ(StateOf(7512, "-a0"), 1);
    Click("-S3");
    h.Tick();
    EXPECT_FLOAT_EQ(Pos("-A1"), 8.0f);
    EXPECT_NEAR(Pos("-A2"), 8.0f, 1e-4);
    h.Tick();
    EXPECT_FLOAT_EQ(Pos("-A1"), 15.0f);
    EXPECT_EQ(StateOf(7532, "-a1"), 0);  // the sensors follow as the next tick begins
    EXPECT_NEAR(Pos("-A2"), 8.8f, 1e-4);
    Click("-S1");
    Click("-S2");
    h.Tick();  // the coils switch at pass 7; the clamp stays closed through this tick
    EXPECT_EQ(StateOf(7532, "-a1"), 1);
    EXPECT_EQ(StateOf(8013, "-b1"), 1);
    h.Tick();
    EXPECT_EQ(Pos("-A1"), 0.0f);
    EXPECT_EQ(StateOf(8012, "-b0"), 0);
    h.Tick();
    EXPECT_EQ(StateOf(8012, "-b0"), 1);
    EXPECT_TRUE(h.Messages().empty());
}

// The monostable single-acting clamp opens by its spring when the coil drops; the bistable one
// stays closed until -A- comes on.
TEST_P(PneumaticRotaryFixtureRun, SingleActingClampsFollowTheirValves) {
    Load("clamp_single.cad");
    Click("-S1");
    Run(2);
    EXPECT_EQ(Pos("-A1"), 15.0f);
    EXPECT_EQ(Pos("-A2"), 15.0f);
    EXPECT_EQ(StateOf(7532, "-a1"), 0);  // the sensors follow as the next tick begins
    h.Tick();
    EXPECT_EQ(StateOf(7532, "-a1"), 1);
    Click("-S1");
    Run(2);
    EXPECT_EQ(Pos("-A1"), 0.0f);
    EXPECT_EQ(Pos("-A2"), 15.0f);
    Click("-S2");
    Run(2);
    EXPECT_EQ(Pos("-A2"), 0.0f);
}

// The clamp, rotate, rotate back, unclamp sequence, -S1 on before the first tick: the clamp
// closes in tick 2; its closed sensor sets the rotation going (4 ticks to the end at 30 %),
// the end switch -b1 picks -K1 up, the rotation comes back (4 ticks), the start switch -b0
// opens the clamp, its open sensor drops -K1 and the clamp closes again: a cycle of 16 ticks.
// The stop button -S0 held for three ticks while the fourth rotation comes back drops every
// coil and -K1 (the bistable valves hold): let go, the rotation turns to its end once more
// before it comes back. Tick for tick the same with every slot reversed and in a seeded
// shuffle.
TEST_P(PneumaticRotaryFixtureRun, ClampRotateSequenceCyclesAlikeInEveryOrder) {
    std::ifstream in(std::string(ZV_TEST_DATA) + "/clamp_rotate_sequence.cad", std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    auto drive = [&](int order) {
        FamilyHarness f;
        EXPECT_TRUE(f.view.ParseSchematicText(text.str()));
        if (order == 1) slotorder::Permute(f.view, slotorder::ReversedKeepingContinuations(f.view));
        if (order == 2) slotorder::Permute(f.view, slotorder::ShuffledKeepingContinuations(f.view, 43));
        f.doc.m_dZoom = GetParam();
        f.Simulate();
        auto slot = [&f](int type, const char* name) {
            for (int i = 0; i < f.view.m_nCount; ++i)
                if (f.view.m_nType[i] == type && f.view.m_strName[i] == name) return i;
            ADD_FAILURE() << name;
            return 0;
        };
        const int clamp = slot(10506, "-A1"), rotary = slot(10504, "-B1"), k1 = slot(9000, "-K1");
        const int s0 = slot(8001, "-S0"), s1 = slot(8008, "-S1");
        auto at = [&f](DeviceEvent e, int i) { OperateDevicesAt(f.view, e, f.view.m_nX[i] + 1, f.view.m_nY[i] + 5); };
        std::vector<std::string> seen;
        for (int t = 1; t <= 84; ++t) {
            if (t == 1) at(DeviceEvent::Press, s1);
            if (t == 58) at(DeviceEvent::Press, s0);
            if (t == 61) at(DeviceEvent::Release, s0);
            f.Tick();
            char line[48];
            std::snprintf(line, sizeof line, "%.1f %.1f %d", static_cast<double>(f.view.m_fPosition[clamp]),
                          static_cast<double>(f.view.m_fPosition[rotary]), f.view.m_nState[k1]);
            seen.push_back(line);
        }
        EXPECT_TRUE(f.Messages().empty());
        return seen;
    };
    const std::vector<std::string> drawn = drive(0);
    for (const int t : {2, 18, 34, 50}) EXPECT_EQ(drawn[static_cast<size_t>(t - 1)], "15.0 0.0 0") << t;
    for (const int t : {8, 24, 40, 56}) EXPECT_EQ(drawn[static_cast<size_t>(t - 1)], "15.0 105.0 1") << t;
    EXPECT_EQ(drawn[60], "15.0 9.0 0");   // -K1 dropped by -S0 on the way back
    EXPECT_EQ(drawn[61], "15.0 33.0 0");  // -S0 let go: to the end once more
    EXPECT_EQ(drawn[65], "15.0 105.0 1");
    EXPECT_EQ(drawn[75], "15.0 0.0 0");
    EXPECT_EQ(drive(1), drawn);
    EXPECT_EQ(drive(2), drawn);
}

// In step mode a Step turns the arm as a tick does, eight steps of 5; the paints and timer ticks
// while the view waits for the next Step turn it no further.
TEST_P(PneumaticRotaryFixtureRun, StepModeTurnsTheArmAtTheStepsOnly) {
    Load("pneumatic_rotary_swing.cad");
    Click("-S1");
    h.Tick();
    h.Tick();
    ASSERT_FLOAT_EQ(Pos("-A1"), 40.0f);
    h.view.OnModeStep();
    h.Paint(h.dc);
    EXPECT_FLOAT_EQ(Pos("-A1"), 80.0f);
    h.Paint(h.dc);
    EXPECT_FLOAT_EQ(Pos("-A1"), 80.0f);
    h.Tick();
    EXPECT_FLOAT_EQ(Pos("-A1"), 80.0f);
    h.view.OnModeStep();
    h.Tick();
    EXPECT_FLOAT_EQ(Pos("-A1"), 105.0f);  // at its end
}

// Every fixture runs without a fault, the bench sheet with its coils on, and draws.
TEST_P(PneumaticRotaryFixtureRun, EveryFixtureRunsAndDraws) {
    ExpectFixturesRunWithoutFault(PneumaticRotaryFixtureFiles(), GetParam(), [](FamilyHarness& f) {
        for (const char* name : {"-S1", "-S3"}) {
            const int i = f.view.FindByName(name);
            if (i >= 0) OperateDevicesAt(f.view, DeviceEvent::Press, f.view.m_nX[i] + 1, f.view.m_nY[i] + 5);
        }
    }, 3);
    Load("pneumatic_rotary_bench_999.cad");
    RecordingDC rec;
    h.Tick();
    h.view.OnTimer(1);
    h.view.OnDraw(rec);
    EXPECT_GT(rec.Records().size(), 1000u);
    int moved = 0;
    for (int i = 0; i < h.view.m_nCount; ++i)
        if (h.view.m_nType[i] >= 10504 && h.view.m_nType[i] <= 10506 && h.view.m_fPosition[i] > 0.0f) ++moved;
    EXPECT_GT(moved, 200);
}

INSTANTIATE_FIXTURE_ZOOMS(PneumaticRotaryFixtureRun);

}  // namespace

}  // namespace
}  // namespace zvt_families_pneumatic_rotary_fixtures_test
