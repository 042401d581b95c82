// The GRAFCET actions fixture of tests/data, built in code: action_fixtures_test.cpp (and
// action_fixtures.cmake) load it, zv_write_fixtures writes it (make fixtures).
#pragma once

#include <vector>

#include "../common/fixture_files.h"

// The three-step loop with an action of each kind, with its file name and its builder.
const std::vector<FixtureFile>& GrafcetActionFixtureFiles();
