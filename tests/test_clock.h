// The clock and the date every test program runs on: the time switches read the same time and
// weekday, and a new document takes the same date, whatever the hour, the day or the time zone
// the tests run in. A test that needs other times sets its own clock (services::SetClock) or
// date (SetTodayForTesting) and ends with testclock::Restore(); before every test the listener
// sets both back anyway, so none sees what the one before it set.
#pragma once

#include <gtest/gtest.h>

#include "model/schematic_file.h"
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
    void OnTestStart(const ::testing::TestInfo&) override { Restore(); }
};

// For a test program's main(), after InitGoogleTest: the tests' clock from here on and again
// before every test.
inline void InstallForEveryTest() {
    Restore();
    ::testing::UnitTest::GetInstance()->listeners().Append(new BeforeEveryTest);
}

}  // namespace testclock
