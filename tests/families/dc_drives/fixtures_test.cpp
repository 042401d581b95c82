// The d.c. drive fixtures of tests/data: schematics saved by the program's own writer, loaded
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
#include "platform/null_dc.h"
#include "platform/recording_dc.h"

namespace zvt_families_dc_drives_fixtures_test {
namespace {

namespace {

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
    auto run = [](CDC& dc) {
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

}  // namespace
}  // namespace zvt_families_dc_drives_fixtures_test
