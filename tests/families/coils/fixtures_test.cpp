// The coils fixtures of tests/data: schematics saved by the program's own writer, loaded and
// simulated headless at zoom 3 and at zoom 2.7 (zvsim_fixtures.cmake runs the circuits through
// the probe and checks what they do).
//
// To write the fixtures again after a change of their circuits (fixtures.cpp):
//   make fixtures
//
// Circuit test: run once more against the core with the shortcut checks on.
#include <gtest/gtest.h>

#include "fixtures.h"

namespace zvt_families_coils_fixtures_test {
namespace {

namespace {

// Every fixture loads and runs at both zooms without a fault, with every button held.
class CoilsFixtureRun : public FixtureRunAtZoom {};

TEST_P(CoilsFixtureRun, FixturesRunWithoutFault) {
    ExpectFixturesRunWithoutFault(CoilsFixtureFiles(), GetParam(), [](FamilyHarness& h) {
        for (int i = 0; i < h.view.m_nCount; ++i)
            if (h.view.m_nType[i] == 8000) h.view.m_nState[i] = 1;
    }, 9);
}

INSTANTIATE_FIXTURE_ZOOMS(CoilsFixtureRun);

}  // namespace

}  // namespace
}  // namespace zvt_families_coils_fixtures_test
