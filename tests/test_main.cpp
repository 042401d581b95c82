// main() of the core test program: the program's composition (families, device rules and
// simulation hooks registered) before the first test, as the application has it, and the
// tests' clock and date, set again with the program's start state before every test
// (test_clock.h).
#include <gtest/gtest.h>

#include "app/composition.h"
#include "test_clock.h"

int main(int argc, char** argv) {
    ComposeProgram();
    ::testing::InitGoogleTest(&argc, argv);
    testclock::InstallForEveryTest();
    return RUN_ALL_TESTS();
}
