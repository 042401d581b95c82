// The Qt side's module globals are put back before every test too (test_clock.h).
#include <gtest/gtest.h>

#include "../program_state_check.h"

namespace {

TEST(ProgramStateQt, EveryModuleGlobalOfTheQtSideIsKept) {
    std::vector<std::string> unkept;
    std::set<std::string> found;
    ASSERT_TRUE(programstatecheck::UnkeptGlobals({ZV_QT_LIBRARY, ZV_CORE_LIBRARY}, unkept, found))
        << "nm cannot be run (binutils)";
    for (const char* name : {"(anonymous namespace)::g_nSplashOpened", "g_bColouredWire", "CAboutDlg::UrlOpener()::opener"}) EXPECT_TRUE(found.count(name)) << name;
    EXPECT_TRUE(unkept.empty()) << "not put back before every test: " << ::testing::PrintToString(unkept);
}

}  // namespace
