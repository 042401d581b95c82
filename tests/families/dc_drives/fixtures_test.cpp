// The d.c. drive fixtures of tests/data: schematics saved by the program's own writer, loaded
// and simulated headless at zoom 3 and at zoom 2.7 (zvsim_fixtures.cmake runs the same
// circuits through the probe).
//
// To write the fixtures again after a change of the circuits below:
//   ZV_WRITE_DC_DRIVES_FIXTURES=<folder> zv_core_tests --gtest_filter='DcDrivesFixtures.Write'
#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

#include "../common/fixture_files.h"
#include "editing/pointer.h"
#include "platform/null_dc.h"
#include "platform/recording_dc.h"
#include "rig.h"

namespace {

using dctest::ControlWithRunSwitch;
using dctest::FedPowerPart;

// ---- the circuits -------------------------------------------------------------------------------

// A power part at (x, y) named `name` fed `supply`, its outputs joined to a d.c. motor below
// (separately excited on four outputs, permanent-magnet on two), and its control unit at
// (x, y + 150) with the run switch `sw` between V+ and IN (IN wired to V+ without `sw`).
void DriveCell(FamilyHarness& h, int type, const char* supply, const char* name, const char* sw, int x, int y) {
    std::vector<int> out;
    FedPowerPart(h, type, supply, name, x, y, &out);
    dctest::MotorOnOutputs(h, out, x, y + 80);
    if (sw)
        ControlWithRunSwitch(h, name, x, y + 150, nullptr, sw);
    else
        dctest::ControlAlwaysRunning(h, name, x, y + 150);
}

// The acceptance circuit: the three-phase drive with field outputs -G1 on a separately
// excited motor, started by -S1; its ready contact passes L1 from RA to a wire at RC.
void BuildCircuit(FamilyHarness& h) {
    DriveCell(h, 1060, "123P", "-G1", "-S1", 60, 100);
    dctest::Feed(h, '1', 63, 250, 0);
    h.Wire(75, 250, 75, 236);
}

// Every code: the four power parts, each with its own control unit and run switch.
void BuildKinds(FamilyHarness& h) {
    DriveCell(h, 1057, "1NP", "-G1", "-S1", 40, 100);
    DriveCell(h, 1058, "N2P", "-G2", "-S2", 120, 100);
    DriveCell(h, 1059, "312P", "-G3", "-S3", 200, 100);
    DriveCell(h, 1060, "123P", "-G4", "-S4", 280, 100);
}

// 999 slots for the timing of ticks (zvsim bench): drive cells of every power part, each with
// its motor and its control unit, which runs from the start (the first cell's by the switch
// -S1); wires fill the last slots.
void BuildBenchSheet(FamilyHarness& h) {
    static const int kTypes[] = {1060, 1057, 1059, 1058};
    static const char* const kSupply[] = {"123P", "1NP", "231P", "N3P"};
    CZentorvikView& v = h.view;
    for (int cell = 0; v.m_nCount < CZentorvikView::kMaxCount; ++cell) {
        const int x = 30 + (cell % 12) * 50;
        const int y = 60 + (cell / 12) * 260;
        if (CZentorvikView::kMaxCount - v.m_nCount < 30) {
            h.Wire(x, y + 240, x + 3, y + 240);
            continue;
        }
        const std::string name = "-G" + std::to_string(cell);
        DriveCell(h, kTypes[cell % 4], kSupply[cell % 4], name.c_str(), cell == 0 ? "-S1" : nullptr, x, y);
    }
}

const std::vector<FixtureFile>& Fixtures() {
    static const std::vector<FixtureFile> f = {
        {"dc_drives_circuit.cad", BuildCircuit},
        {"dc_drives_kinds.cad", BuildKinds},
        {"dc_drives_bench_999.cad", BuildBenchSheet},
    };
    return f;
}

TEST(DcDrivesFixtures, Write) { WriteFixtureFiles("ZV_WRITE_DC_DRIVES_FIXTURES", Fixtures()); }

// ---- loading and running -------------------------------------------------------------------------

class DcDrivesFixtureRun : public FixtureRunAtZoom {
protected:
    int Slot(int type, int nth = 0) {
        for (int i = 0; i < h.view.m_nCount; ++i)
            if (h.view.m_nType[i] == type && nth-- == 0) return i;
        return -1;
    }
};

// Started by its switch, every drive of the sheet ramps to 50 V in 50 ticks with its motor
// turning forward from the first tick; switched off, it ramps down and its motor stops.
TEST_P(DcDrivesFixtureRun, EveryDriveStartsAndStops) {
    Load("dc_drives_kinds.cad");
    h.Tick();
    for (const char* sw : {"-S1", "-S2", "-S3", "-S4"}) Click(sw);
    for (int t = 0; t < 50; ++t) h.Tick();
    // The motors of the cells 1057, 1058, 1059, 1060: the armature-only parts drive
    // permanent-magnet motors, the others separately excited ones.
    const int motors[] = {Slot(1006, 0), Slot(1007, 0), Slot(1006, 1), Slot(1007, 1)};
    for (int n = 0; n < 4; ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(h.view.m_nValue[Slot(1061, n)], 5000);
        EXPECT_EQ(h.view.m_szTerm9[Slot(1057 + n)][0], '1');
        EXPECT_EQ(h.view.m_nPrevState[motors[n]], 1);
    }
    for (const char* sw : {"-S1", "-S2", "-S3", "-S4"}) Click(sw);
    for (int t = 0; t < 52; ++t) h.Tick();
    for (int n = 0; n < 4; ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(h.view.m_nValue[Slot(1061, n)], 0);
        EXPECT_EQ(h.view.m_szTerm9[Slot(1057 + n)][0], '0');
    }
    for (int m : motors) EXPECT_EQ(h.view.m_nPrevState[m], 0) << m;
    EXPECT_TRUE(h.Messages().empty());
}

// The bench sheet runs without a fault: the drives wired to run ramp from the first tick, the
// first one once its switch closes, and their motors turn.
TEST_P(DcDrivesFixtureRun, BenchSheetRuns) {
    Load("dc_drives_bench_999.cad");
    h.Tick();
    Click("-S1");
    for (int t = 0; t < 3; ++t) h.Tick();
    EXPECT_TRUE(h.Messages().empty());
    EXPECT_EQ(h.view.m_bSimulating, 1);
    EXPECT_EQ(h.view.m_nValue[Slot(1061, 0)], 300);
    EXPECT_EQ(h.view.m_nValue[Slot(1061, 1)], 400);
    EXPECT_EQ(h.view.m_nPrevState[Slot(1007, 0)], 1);
    EXPECT_EQ(h.view.m_nPrevState[Slot(1006, 0)], 1);
}

// On a context that draws nothing the sheet runs exactly as on one that draws.
TEST_P(DcDrivesFixtureRun, RunsAlikeOnAContextThatDrawsNothing) {
    auto run = [this](CDC& dc) {
        FamilyHarness r;
        LoadFixtureFile(r, "dc_drives_kinds.cad", GetParam());
        std::string seen;
        for (int t = 1; t <= 8; ++t) {
            if (t == 2)
                for (int i = 0; i < r.view.m_nCount; ++i)
                    if (r.view.m_nType[i] == 8008) r.view.m_nState[i] = 1;
            r.view.OnTimer(1);
            r.view.OnDraw(dc);
            for (int i = 0; i < r.view.m_nCount; ++i) {
                seen += r.Letter(i);
                for (int k = 1; k <= 9; ++k) seen += r.Term(i, k);
                seen += std::to_string(r.view.m_nState[i]) + std::to_string(r.view.m_nPrevState[i]) + ',' +
                        std::to_string(r.view.m_nValue[i]) + ' ';
            }
        }
        return seen;
    };
    NullDC nothing;
    RecordingDC drawing;
    EXPECT_EQ(run(nothing), run(drawing));
}

INSTANTIATE_FIXTURE_ZOOMS(DcDrivesFixtureRun);

}  // namespace
