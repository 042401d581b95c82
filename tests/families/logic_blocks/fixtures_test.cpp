// The logic blocks fixtures of tests/data: schematics saved by the program's own writer, loaded
// and simulated headless at zoom 3 and at zoom 2.7 (zvsim_fixtures.cmake runs the circuits
// through the probe and checks what they do; the slot numbers are listed there).
//
// To write the fixtures again after a change of their circuits (fixtures.cpp):
//   make fixtures
//
// Circuit test: run once more against the core with the shortcut checks on.
#include <gtest/gtest.h>

#include <string>

#include "fixtures.h"

namespace zvt_families_logic_blocks_fixtures_test {
namespace {

namespace {

// Every fixture loads and runs at both zooms without a fault, with every switch closed.
class LogicBlocksFixtureRun : public ::testing::TestWithParam<double> {};

TEST_P(LogicBlocksFixtureRun, FixturesRunWithoutFault) {
    ExpectFixturesRunWithoutFault(LogicBlocksFixtureFiles(), GetParam(), [](FamilyHarness& h) {
        for (int i = 0; i < h.view.m_nCount; ++i)
            if (h.view.m_nType[i] == 8008) h.view.m_nState[i] = 1;
    }, 12);
}

INSTANTIATE_TEST_SUITE_P(Zoom, LogicBlocksFixtureRun, ::testing::Values(3.0, 2.7), [](const auto& info) {
    return info.param == 3.0 ? std::string("zoom3") : std::string("zoom2_7");
});

}  // namespace

}  // namespace
}  // namespace zvt_families_logic_blocks_fixtures_test
