// The starters fixtures of tests/data, built in code: fixtures_test.cpp (and
// zvsim_fixtures.cmake) load them, zv_write_fixtures writes them (make fixtures).
#pragma once

#include <vector>

#include "../common/fixture_files.h"

// The autotransformer starter with contactors and push buttons, whole wires in the order drawn
// (starters_autotransformer_in_pieces.cad holds it with every wire in six pieces, shuffled).
void BuildAutotransformerStarter(FamilyHarness& h);

// The sheets, each with its file name (in tests/data) and its builder.
const std::vector<FixtureFile>& StartersFixtureFiles();
