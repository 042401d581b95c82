// The sensors fixtures of tests/data, built in code: fixtures_test.cpp (and
// zvsim_fixtures.cmake) load them, zv_write_fixtures writes them (make fixtures).
#pragma once

#include <vector>

#include "../common/fixture_files.h"

// The sheets, each with its file name (in tests/data) and its builder.
const std::vector<FixtureFile>& SensorsFixtureFiles();
// The sheet whose actuated sensor drives its output into a '-' supply and stops the run
// (zvsim_fixtures.cmake runs it; the run tests leave it out).
const std::vector<FixtureFile>& SensorsOutputClashFixtureFiles();
