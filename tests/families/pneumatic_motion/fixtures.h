// The fixtures of the suction cup, the air motors and the electric actuator in tests/data, built in code: fixtures_test.cpp (and
// zvsim_fixtures.cmake) load them, zv_write_fixtures writes them (make fixtures).
#pragma once

#include <vector>

#include "../common/fixture_files.h"

// The sheets, each with its file name (in tests/data) and its builder.
const std::vector<FixtureFile>& PneumaticMotionFixtureFiles();
// The hostile sheet of tests/data/hostile (replayed by the fuzz replay test), its file name
// relative to tests/data.
const std::vector<FixtureFile>& PneumaticMotionHostileFixtureFiles();
