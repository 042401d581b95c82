// The LOGO! fixtures of tests/data: schematics saved by the program's own writer, loaded and run
// headless at zoom 3 and 2.7 (zvsim_fixtures.cmake runs the same circuits through the probe).
//
// To write the fixtures again after a change of their circuits (fixtures.cpp):
//   make fixtures
//
// Circuit test: run once more against the core with the shortcut checks on.
#include <gtest/gtest.h>

#include "fixtures.h"

namespace zvt_families_logo_fixtures_test {
namespace {

namespace {

class LogoFixtureRun : public FixtureRunAtZoom {
protected:
    int State(const char* name) {
        const int i = h.view.FindByName(name);
        EXPECT_GE(i, 0) << name;
        return i >= 0 ? h.view.m_nState[i] : -1;
    }
};

TEST_P(LogoFixtureRun, InputsDriveTheRungsAndTheRungsTheRelays) {
    Load("logo_module.cad");
    // The module takes its inputs at pass 7 and hands them to their contacts before the next
    // sweep; the assigns take them as a sweep begins, and the module closes their relays.
    Run(3);
    EXPECT_EQ(State("I1"), 0);
    EXPECT_EQ(State("I2"), 1);
    EXPECT_EQ(State("-H1"), 0);
    EXPECT_EQ(State("-H2"), 1);
    EXPECT_EQ(h.view.m_strText9[0], "01000000");
    h.view.m_nState[h.view.FindByName("-S1")] = 1;
    Run(3);
    EXPECT_EQ(State("I1"), 1);
    EXPECT_EQ(State("-H1"), 1);
    EXPECT_EQ(h.view.m_strText9[0], "11000000");
    EXPECT_TRUE(h.Messages().empty());
}

TEST_P(LogoFixtureRun, EveryPictureStyleClosesItsOwnRelay) {
    Load("logo_pictures.cad");
    Run(3);
    int leads = 0;
    for (int i = 0; i < h.view.m_nCount; ++i)
        if (h.view.m_nType[i] == 4000 && h.view.m_nY[i] == 60 + 102 && h.Letter(i) == '1') ++leads;
    EXPECT_EQ(leads, 6);  // each relay's fed wire and its lead
    EXPECT_TRUE(h.Messages().empty());
}

TEST_P(LogoFixtureRun, BenchSheetRunsWithoutFault) {
    Load("logo_bench_999.cad");
    EXPECT_EQ(h.view.m_nCount, CZentorvikView::kMaxCount);
    Run(3);
    EXPECT_EQ(State("Q1"), 1);
    EXPECT_TRUE(h.Messages().empty());
    EXPECT_EQ(h.view.m_bSimulating, 1);
}

INSTANTIATE_FIXTURE_ZOOMS(LogoFixtureRun);

}  // namespace

}  // namespace
}  // namespace zvt_families_logo_fixtures_test
