// The timers fixtures of tests/data, built in code: fixtures_test.cpp (and
// zvsim_fixtures.cmake) load them, zv_write_fixtures writes them (make fixtures).
#pragma once

#include <vector>

#include "../common/fixture_files.h"

// The sheets, each with its file name (in tests/data) and its builder.
const std::vector<FixtureFile>& TimersFixtureFiles();
