// The PLC link sheets of tests/data, built in code: plc_link_fixture_test.cpp (and
// zvsim_link.cmake) load them, zv_write_fixtures writes them (make fixtures).
#pragma once

#include <vector>

#include "../common/fixture_files.h"

// The sheet of the two modules, with its file name and its builder.
const std::vector<FixtureFile>& PlcLinkFixtureFiles();
// The hostile sheet of tests/data/hostile (replayed by the fuzz replay test), its file name
// relative to tests/data.
const std::vector<FixtureFile>& PlcLinkHostileFixtureFiles();
