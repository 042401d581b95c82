// main() of the Qt test program: one QApplication for every test, offscreen unless the
// environment asks for another platform, settings kept out of the user's own, the tests' clock
// and date, set again with the program's start state before every test (test_clock.h), and a
// watch that fails and closes a modal window nothing answers and any window a test leaves open
// (qt_test_util.h).
#include <gtest/gtest.h>

#include <QApplication>
#include <QStandardPaths>

#include "app/composition.h"
#include "../test_clock.h"
#include "qt_test_util.h"

int main(int argc, char** argv) {
    ComposeProgram();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    testclock::InstallForEveryTest();
    const qttest::WindowWatch watch;
    return RUN_ALL_TESTS();
}
