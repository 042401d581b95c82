// The all-family sheets of tests/data, built in code from the families' own bench sheets:
// mixed_sheet_test.cpp loads them, zv_write_fixtures writes them (make fixtures), after the
// families' sheets they are made of.
#pragma once

#include <string>
#include <vector>

#include "fixture_files.h"

// The sheets of 999 and of 250 slots, each with its file name and its builder, which reads
// every family's bench sheet from the folder `sheets` (such as tests/data).
std::vector<FixtureFile> MixedFixtureFiles(const std::string& sheets);
