// The motors fixtures of tests/data, built in code: fixtures_test.cpp (and
// zvsim_fixtures.cmake) load them, zv_write_fixtures writes them (make fixtures).
#pragma once

#include <vector>

#include "../common/fixture_files.h"

// The seed of the shuffled star-delta starter (motors_star_delta_shuffled.cad).
inline constexpr unsigned kStarDeltaSeed = 5;

// The Dahlander and the star-delta reversing starters with whole wires, in the order drawn
// (motors_dahlander_in_pieces.cad and motors_star_delta_reversing_in_pieces.cad hold them with
// every wire in six pieces, shuffled).
void BuildDahlanderStarter(FamilyHarness& h);
void BuildStarDeltaReversingStarter(FamilyHarness& h);

// The sheets, each with its file name (in tests/data) and its builder.
const std::vector<FixtureFile>& MotorsFixtureFiles();
