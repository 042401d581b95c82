// The Qt side's module globals are put back before every test too (test_clock.h).
#include <gtest/gtest.h>

#include "../program_state_check.h"
#include "dialogs/about_dialog.h"

namespace zvt_qt_program_state_qt_test {
namespace {

namespace {

TEST(ProgramStateQt, EveryModuleGlobalOfTheQtSideIsKept) {
    // The keeping lines the composition does not run, run here, so that the check tells every
    // static beside them whatever tests ran before.
    CAboutDlg::UrlOpener();
    programstatecheck::Findings findings;
    ASSERT_TRUE(programstatecheck::UnkeptGlobals({ZV_QT_LIBRARY, ZV_CORE_LIBRARY}, findings))
        << "nm cannot be run (binutils)";
    for (const char* name :
         {"(anonymous namespace)::g_nSplashOpened", "g_bColouredWire", "CAboutDlg::UrlOpener()::opener"})
        EXPECT_TRUE(findings.found.count(name)) << name;
    EXPECT_TRUE(findings.unkept.empty()) << "not put back before every test: "
                                         << ::testing::PrintToString(findings.unkept);
    EXPECT_TRUE(findings.notRunYet.empty()) << ::testing::PrintToString(findings.notRunYet);
}

}  // namespace

}  // namespace
}  // namespace zvt_qt_program_state_qt_test
