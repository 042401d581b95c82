// main() of the core test program: the program's composition (families, device rules and
// simulation hooks registered) before the first test, as the application has it.
#include <gtest/gtest.h>

#include "app/composition.h"

int main(int argc, char** argv) {
    ComposeProgram();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
