// The all-family sheets of tests/data: the first slots of each family's own bench sheet, in
// turn, each family's part moved to an area of its own, so that one sheet holds every family
// with its wires. zvsim bench and bench/paint_qt_bench time them; here they load and run
// without a fault.
//
// mixed_fixtures.cpp builds them; to write them again after a change of a family's bench sheet:
//   make fixtures
//
// Circuit test: run once more against the core with the shortcut checks on.
#include <gtest/gtest.h>

#include <vector>

#include "mixed_fixtures.h"

namespace zvt_families_common_mixed_sheet_test {
namespace {

namespace {

const std::vector<FixtureFile>& Fixtures() {
    static const std::vector<FixtureFile> f = MixedFixtureFiles(ZV_TEST_DATA);
    return f;
}

// The written sheets are what the families' sheets give now, hold every family, and run
// without a fault, with and without every push button held.
class MixedFixtureRun : public FixtureRunAtZoom {};

TEST_P(MixedFixtureRun, SheetsRunWithoutFault) {
    for (bool held : {false, true}) {
        ExpectFixturesRunWithoutFault(Fixtures(), GetParam(), [held](FamilyHarness& fh) {
            for (int i = 0; i < fh.view.m_nCount; ++i)
                if (fh.view.m_nType[i] == 8000) fh.view.m_nState[i] = held ? 1 : 0;
        }, 12);
    }
}

TEST(MixedFixtures, SheetsMatchTheFamilySheets) {
    for (const FixtureFile& f : Fixtures()) {
        SCOPED_TRACE(f.file);
        FamilyHarness built, loaded;
        f.build(built);
        LoadFixtureFile(loaded, f.file, 3.0);
        ASSERT_EQ(built.view.m_nCount, loaded.view.m_nCount);
        for (int i = 0; i < built.view.m_nCount; ++i) {
            ASSERT_EQ(built.view.m_nType[i], loaded.view.m_nType[i]) << i;
            ASSERT_EQ(built.view.m_nX[i], loaded.view.m_nX[i]) << i;
            ASSERT_EQ(built.view.m_nY[i], loaded.view.m_nY[i]) << i;
            ASSERT_EQ(built.view.m_strName[i], loaded.view.m_strName[i]) << i;
        }
    }
}

INSTANTIATE_FIXTURE_ZOOMS(MixedFixtureRun);

}  // namespace

}  // namespace
}  // namespace zvt_families_common_mixed_sheet_test
