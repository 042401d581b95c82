// The pneumatic cylinder fixtures of tests/data: schematics saved by the program's own writer,
// loaded and simulated headless at zoom 3 and at zoom 2.7 (zvsim_fixtures.cmake runs the same
// circuits through the probe).
//
// To write the fixtures again after a change of their circuits (fixtures.cpp):
//   make fixtures
//
// Circuit test: run once more against the core with the shortcut checks on.
#include <gtest/gtest.h>

#include "fixtures.h"
#include "editing/pointer.h"

namespace zvt_families_pneumatic_linear_fixtures_test {
namespace {

namespace {

class PneumaticFixtureRun : public ::testing::TestWithParam<double> {
protected:
    void Load(const char* file) { LoadFixtureFile(h, file, GetParam()); }
    void Click(const char* name) {
        const int i = h.view.FindByName(name);
        ASSERT_GE(i, 0) << name;
        OperateDevicesAt(h.view, DeviceEvent::Press, h.view.m_nX[i] + 1, h.view.m_nY[i] + 5);
    }
    int Cylinder() const {
        for (int i = 0; i < h.view.m_nCount; ++i)
            if (h.view.m_nType[i] >= 10500 && h.view.m_nType[i] <= 10503) return i;
        return -1;
    }
    FamilyHarness h;
};

// Every fixture: the coil of side a thrown, the cylinder out in three ticks (its sensor
// switched as the next tick begins), no fault, and back when the coil of side b takes over
// (the single-acting one on its spring).
TEST_P(PneumaticFixtureRun, CylindersFollowTheirCoils) {
    for (const char* file : {"pneumatic_double_acting.cad", "pneumatic_single_acting.cad", "pneumatic_rodless.cad",
                             "pneumatic_rodless_magnetic.cad"}) {
        SCOPED_TRACE(file);
        FamilyHarness fresh;
        LoadFixtureFile(fresh, file, GetParam());
        CZentorvikView& v = fresh.view;
        int c = -1;
        for (int i = 0; i < v.m_nCount; ++i)
            if (v.m_nType[i] >= 10500 && v.m_nType[i] <= 10503) c = i;
        ASSERT_GE(c, 0);
        auto click = [&](const char* name) {
            const int i = v.FindByName(name);
            OperateDevicesAt(v, DeviceEvent::Press, v.m_nX[i] + 1, v.m_nY[i] + 5);
        };
        fresh.Tick();
        click("-S1");
        for (int t = 0; t < 4; ++t) fresh.Tick();
        EXPECT_FLOAT_EQ(v.m_fPosition[c], 105.0f);
        EXPECT_EQ(v.m_nAux3[c], 0);
        fresh.Tick();
        EXPECT_EQ(v.m_nAux3[c], 1);
        click("-S1");
        click("-S2");
        for (int t = 0; t < 4; ++t) fresh.Tick();
        EXPECT_FLOAT_EQ(v.m_fPosition[c], 0.0f);
        EXPECT_EQ(v.m_nAux1[c], 0);
        fresh.Tick();
        EXPECT_EQ(v.m_nAux1[c], 1);
        EXPECT_TRUE(fresh.Messages().empty());
    }
}

// The GRAFCET loop: step 1's action extends the cylinder, step 2's retracts it.
TEST_P(PneumaticFixtureRun, GrafcetActionsDriveTheValve) {
    Load("pneumatic_grafcet.cad");
    const int c = Cylinder();
    ASSERT_GE(c, 0);
    h.Tick();
    Click("-S1");
    for (int t = 0; t < 4; ++t) h.Tick();
    EXPECT_FLOAT_EQ(h.view.m_fPosition[c], 105.0f);
    Click("-S1");
    Click("-S2");
    for (int t = 0; t < 4; ++t) h.Tick();
    EXPECT_FLOAT_EQ(h.view.m_fPosition[c], 0.0f);
}

TEST_P(PneumaticFixtureRun, BenchSheetRunsWithoutFault) {
    ExpectFixturesRunWithoutFault({{"pneumatic_bench_999.cad", nullptr}}, GetParam(),
                                  [](FamilyHarness& f) {
                                      const int i = f.view.FindByName("-S1");
                                      OperateDevicesAt(f.view, DeviceEvent::Press, f.view.m_nX[i] + 1, f.view.m_nY[i] + 5);
                                  },
                                  4);
}

INSTANTIATE_TEST_SUITE_P(Zooms, PneumaticFixtureRun, ::testing::Values(3.0, 2.7));

}  // namespace

}  // namespace
}  // namespace zvt_families_pneumatic_linear_fixtures_test
