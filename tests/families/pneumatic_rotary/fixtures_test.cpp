// The rotary actuator and clamp fixtures of tests/data: schematics saved by the program's own
// writer, loaded and simulated headless at zoom 3 and at zoom 2.7 (zvsim_fixtures.cmake runs
// the same circuits through the probe).
//
// To write the fixtures again after a change of the circuits below:
//   ZV_WRITE_PNEUMATIC_ROTARY_FIXTURES=<folder> zv_core_tests --gtest_filter='PneumaticRotaryFixtures.Write'
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../coils/circuit.h"
#include "../common/fixture_files.h"
#include "platform/recording_dc.h"

namespace {

using coiltest::FedBelow;
using coiltest::Supply;

// ---- the circuits -------------------------------------------------------------------------------

// A column at x: L at (x, 12), wire, a two-terminal device of `top` named `topName` at (x, 20),
// wire down to (x, 44), a load of `load` named `loadName` at (x, 44) and a wire down to N:
// 7 slots, the device the third, the load the fifth.
void Column(FamilyHarness& h, int x, int top, const char* topName, int load, const char* loadName) {
    Supply(h, '1', x, 12);
    h.Wire(x, 12, x, 20);
    h.view.m_strName[h.Place(top, x, 20)] = topName;
    h.Wire(x, 32, x, 44);
    h.view.m_strName[h.Place(load, x, 44)] = loadName;
    FedBelow(h, 'N', x, 56);
}

// A valve coil `coil` fed through the latching control switch `sw`.
void CoilColumn(FamilyHarness& h, int x, const char* sw, const char* coil) { Column(h, x, 8008, sw, 9003, coil); }

int Actuator(FamilyHarness& h, int type, int x, int y, const char* name) {
    const int i = h.Place(type, x, y);
    h.view.m_strName[i] = name;
    return i;
}

// Sensor k (3..8) of `slot` fitted and named.
void Fit(FamilyHarness& h, int slot, int k, const char* name) {
    h.view.Param(k)[slot] = 1;
    h.view.Text(k)[slot] = name;
}

void Sensor(FamilyHarness& h, int type, const char* name, int x, int y) { h.view.m_strName[h.Place(type, x, y)] = name; }

// Rotary actuators. -A1 (21, 5/2 bistable, 50 % both ways) turned by -A+ (coil 4, switch -S1
// at 2) and back by -A- (11, -S2 at 9), with all six sensors: magnetic -a0 (23), -am (24),
// -a1 (25, NC form) and limit switches -b0 (26), -bm (27) and -b1 (33), which lights -H1 (35).
// -A2 (22, 5/3 exhaust centre) turned by -B+ (18, -S3 at 16), with magnetic sensors -c0 (28),
// -cm (29), -c1 (30); it stops where it is when its coil drops.
void BuildRotary(FamilyHarness& h) {
    CoilColumn(h, 20, "-S1", "-A+");
    CoilColumn(h, 50, "-S2", "-A-");
    CoilColumn(h, 80, "-S3", "-B+");
    const int a1 = Actuator(h, 10504, 140, 100, "-A1");
    const char* names[] = {"-a0", "-am", "-a1", "-b0", "-bm", "-b1"};
    for (int k = 3; k <= 8; ++k) Fit(h, a1, k, names[k - 3]);
    const int a2 = Actuator(h, 10504, 240, 100, "-A2");
    h.view.m_nVariant[a2] = 3;
    h.view.m_strText9[a2] = "-B+";
    h.view.m_strContent[a2] = "-B-";
    Fit(h, a2, 3, "-c0");
    Fit(h, a2, 4, "-cm");
    Fit(h, a2, 5, "-c1");
    Sensor(h, 7512, "-a0", 120, 200);
    Sensor(h, 7512, "-am", 150, 200);
    Sensor(h, 7532, "-a1", 180, 200);
    Sensor(h, 8012, "-b0", 210, 200);
    Sensor(h, 8014, "-bm", 240, 200);
    Sensor(h, 7512, "-c0", 270, 200);
    Sensor(h, 7512, "-cm", 300, 200);
    Sensor(h, 7512, "-c1", 330, 200);
    Column(h, 380, 8012, "-b1", 9008, "-H1");
}

// Double-acting clamps. -A1 (21, 5/2 bistable, closing at 10 %, opening at 50 %) closed by -A+
// (coil 4, -S1 at 2) and opened by -A- (11, -S2 at 9), with the magnetic sensors -a0 (23) and
// -a1 (24, NC form) and the limit switches -b0 (25) and -b1 (26). -A2 (22, 5/3 closed centre,
// closing at 10 %) closed by -C+ (18, -S3 at 16), with the magnetic sensors -c0 (27), -c1 (28):
// when its coil drops it creeps on closing.
void BuildClampDouble(FamilyHarness& h) {
    CoilColumn(h, 20, "-S1", "-A+");
    CoilColumn(h, 50, "-S2", "-A-");
    CoilColumn(h, 80, "-S3", "-C+");
    const int a1 = Actuator(h, 10506, 140, 100, "-A1");
    h.view.m_strText1[a1] = "10";
    Fit(h, a1, 6, "-b0");
    Fit(h, a1, 8, "-b1");
    const int a2 = Actuator(h, 10506, 240, 100, "-A2");
    h.view.m_nVariant[a2] = 2;
    h.view.m_strText1[a2] = "10";
    h.view.m_strText9[a2] = "-C+";
    h.view.m_strContent[a2] = "-C-";
    Fit(h, a2, 3, "-c0");
    Fit(h, a2, 5, "-c1");
    Sensor(h, 7512, "-a0", 120, 200);
    Sensor(h, 7532, "-a1", 150, 200);
    Sensor(h, 8012, "-b0", 180, 200);
    Sensor(h, 8013, "-b1", 210, 200);
    Sensor(h, 7512, "-c0", 240, 200);
    Sensor(h, 7512, "-c1", 270, 200);
}

// Single-acting clamps. -A1 (14, 3/2 monostable, 50 % both ways) closed by -A+ (coil 4, -S1 at
// 2) and opened by its spring when the coil drops, with the magnetic sensors -a0 (16) and -a1
// (17). -A2 (15, 3/2 bistable) closed by -A+ too and opened by -A- (11, -S2 at 9).
void BuildClampSingle(FamilyHarness& h) {
    CoilColumn(h, 20, "-S1", "-A+");
    CoilColumn(h, 50, "-S2", "-A-");
    const int a1 = Actuator(h, 10505, 140, 100, "-A1");
    h.view.m_nVariant[a1] = 0;
    Actuator(h, 10505, 240, 100, "-A2");
    Sensor(h, 7512, "-a0", 120, 200);
    Sensor(h, 7532, "-a1", 150, 200);
}

// 999 slots for the timing of ticks (zvsim bench): the coil -A+ fed straight from L and N, so
// that every valve switches to side a at the start, the coil -A- with its switch -S2, then
// cells of an actuator (rotary, double-acting, single-acting in turn) with a magnetic sensor
// and a limit switch of its own names and a wire at the sensor; wires fill the last slots.
void BuildBenchSheet(FamilyHarness& h) {
    CZentorvikView& v = h.view;
    Supply(h, '1', 6, 32);
    h.Wire(6, 32, 6, 44);
    h.view.m_strName[h.Place(9003, 6, 44)] = "-A+";
    FedBelow(h, 'N', 6, 56);
    CoilColumn(h, 26, "-S2", "-A-");
    const int types[] = {10504, 10506, 10505};
    for (int cell = 0; v.m_nCount < CZentorvikView::kMaxCount; ++cell) {
        const int x = 60 + (cell % 16) * 80;
        const int y = 20 + (cell / 16) * 100;
        if (CZentorvikView::kMaxCount - v.m_nCount < 4) {
            h.Wire(x, y + 90, x + 3, y + 90);
            continue;
        }
        const int a = Actuator(h, types[cell % 3], x, y, "-A");
        const std::string open = "s" + std::to_string(cell), closed = "e" + std::to_string(cell);
        for (int k = 3; k <= 8; ++k) v.Param(k)[a] = 0;
        Fit(h, a, 3, open.c_str());
        Fit(h, a, 8, closed.c_str());
        Sensor(h, 7512, open.c_str(), x, y + 70);
        Sensor(h, 8012, closed.c_str(), x + 30, y + 70);
        h.Wire(x, y + 82, x, y + 90);
    }
}

std::vector<FixtureFile> Fixtures() {
    return {
        {"pneumatic_rotary_swing.cad", BuildRotary},
        {"clamp_double.cad", BuildClampDouble},
        {"clamp_single.cad", BuildClampSingle},
        {"pneumatic_rotary_bench_999.cad", BuildBenchSheet},
    };
}

TEST(PneumaticRotaryFixtures, Write) { WriteFixtureFiles("ZV_WRITE_PNEUMATIC_ROTARY_FIXTURES", Fixtures()); }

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

// -A1 turns to the end tick by tick and its sensors follow; the limit switch at the end lights
// -H1; -A2 stops mid-swing when its coil drops and stays there.
TEST_P(PneumaticRotaryFixtureRun, RotaryTurnsAndSwitchesItsSensors) {
    Load("pneumatic_rotary_swing.cad");
    EXPECT_EQ(StateOf(7512, "-a0"), 0);  // the simulation start clears every state
    Click("-S1");
    Click("-S3");
    struct Tick {
        float a1;
        int start, middle, end;
    };
    const Tick ticks[] = {{5.0f, 1, 0, 0}, {45.0f, 0, 1, 0}, {85.0f, 0, 0, 1}, {105.0f, 0, 0, 1}};
    for (int t = 0; t < 4; ++t) {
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
    h.Tick();
    EXPECT_FLOAT_EQ(Pos("-A1"), 1.0f);
    EXPECT_EQ(StateOf(7512, "-a0"), 1);
    Click("-S3");
    h.Tick();
    EXPECT_FLOAT_EQ(Pos("-A1"), 9.0f);
    EXPECT_NEAR(Pos("-A2"), 8.1f, 1e-4);
    h.Tick();
    EXPECT_FLOAT_EQ(Pos("-A1"), 15.0f);
    EXPECT_EQ(StateOf(7532, "-a1"), 1);
    EXPECT_EQ(StateOf(8013, "-b1"), 1);
    EXPECT_NEAR(Pos("-A2"), 8.9f, 1e-4);
    Click("-S1");
    Click("-S2");
    Run(2);
    EXPECT_EQ(Pos("-A1"), 0.0f);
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
    EXPECT_EQ(StateOf(7532, "-a1"), 1);
    Click("-S1");
    Run(2);
    EXPECT_EQ(Pos("-A1"), 0.0f);
    EXPECT_EQ(Pos("-A2"), 15.0f);
    Click("-S2");
    Run(2);
    EXPECT_EQ(Pos("-A2"), 0.0f);
}

// In step mode a paint without a pending step runs one pass, so the arm turns one step (5);
// a Step command makes a whole tick of eight steps pending.
TEST_P(PneumaticRotaryFixtureRun, StepModeTurnsOneStepPerSinglePassPaint) {
    Load("pneumatic_rotary_swing.cad");
    Click("-S1");
    h.Tick();
    ASSERT_FLOAT_EQ(Pos("-A1"), 5.0f);
    h.view.OnModeStep();
    h.Paint(h.dc);
    EXPECT_FLOAT_EQ(Pos("-A1"), 45.0f);
    h.Paint(h.dc);
    EXPECT_FLOAT_EQ(Pos("-A1"), 50.0f);
    h.Paint(h.dc);
    EXPECT_FLOAT_EQ(Pos("-A1"), 55.0f);
}

// Every fixture runs without a fault, the bench sheet with its coils on, and draws.
TEST_P(PneumaticRotaryFixtureRun, EveryFixtureRunsAndDraws) {
    ExpectFixturesRunWithoutFault(Fixtures(), GetParam(), [](FamilyHarness& f) {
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
