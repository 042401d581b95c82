// The d.c. drive fixtures of tests/data, built in code: fixtures_test.cpp (and
// zvsim_fixtures.cmake) load them, zv_write_fixtures writes them (make fixtures).
#pragma once

#include <vector>

#include "../common/fixture_files.h"

// A d.c. motor whose field resistor a contactor bypasses, fed from '+' over a long wire; whole
// wires in the order drawn (dc_drives_field_bypass_in_pieces.cad holds it with every wire in
// six pieces, shuffled).
void BuildFieldBypass(FamilyHarness& h);

// The sheets, each with its file name (in tests/data) and its builder.
const std::vector<FixtureFile>& DcDrivesFixtureFiles();
