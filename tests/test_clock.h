// The clock and the date every test program runs on: the time switches read the same time and
// weekday, and a new document takes the same date, whatever the hour, the day or the time zone
// the tests run in. A test that needs other times sets its own clock (services::SetClock) or
// date (SetTodayForTesting) and ends with testclock::Restore(); before every test the listener
// sets both back anyway, so none sees what the one before it set.
//
// The same listener puts back every other piece of program-wide state (platform/program_state.h):
// the module globals, the installed services and hooks, the tool, the speed, the shared signal
// table, the tables the composition fills. Their start values are taken once, when the test
// program's main() installs the listener, after the program's composition.
#pragma once

#include <gtest/gtest.h>

#include "model/schematic_file.h"
#include "platform/program_state.h"
#include "platform/services.h"

namespace testclock {

// Thursday 10 December 2026, 10:30.
inline constexpr ClockTime kTime{10, 30, 4};
inline constexpr SheetDate kDate{2026, 12, 10};

// Back to the tests' clock and date.
inline void Restore() {
    services::SetClock([] { return kTime; });
    SetTodayForTesting(kDate);
}

class BeforeEveryTest final : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override {
        program_state::RestoreStartValues();
        Restore();
    }
};

// For a test program's main(), after InitGoogleTest and the program's composition: the tests'
// clock from here on, and before every test the clock again and the program's state as it is
// now.
inline void InstallForEveryTest() {
    Restore();
    program_state::TakeStartValues();
    ::testing::UnitTest::GetInstance()->listeners().Append(new BeforeEveryTest);
}

}  // namespace testclock
