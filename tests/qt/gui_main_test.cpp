// main() of the Qt test program: one QApplication for every test, offscreen unless the
// environment asks for another platform, and settings kept out of the user's own.
#include <gtest/gtest.h>

#include <QApplication>
#include <QStandardPaths>

#include "app/composition.h"

int main(int argc, char** argv) {
    ComposeProgram();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
