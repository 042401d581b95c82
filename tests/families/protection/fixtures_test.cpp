// The protection fixtures of tests/data: schematics saved by the program's own writer, loaded
// and simulated headless at zoom 3 and at zoom 2.7 (zvsim_fixtures.cmake runs the same
// circuits through the probe).
//
// To write the fixtures again after a change of their circuits (fixtures.cpp):
//   make fixtures
//
// Circuit test: run once more against the core with the shortcut checks on.
#include <gtest/gtest.h>

#include <string>

#include "fixtures.h"

namespace zvt_families_protection_fixtures_test {
namespace {

namespace {

// ---- loading and running -------------------------------------------------------------------------

class ProtectionFixtureRun : public FixtureRunAtZoom {
protected:
    std::string Letters(int first, int last) {
        std::string s;
        for (int i = first; i <= last; ++i) s += h.Letter(i);
        return s;
    }
};

// The switches: open at the start, closed by the first click, open again after the second.
TEST_P(ProtectionFixtureRun, SwitchesPassOnlyWhileClosed) {
    struct Case {
        const char* file;
        const char* name;
        int first, last;
        const char* letters;
    };
    for (const Case& c : {Case{"protection_fuse_disconnector.cad", "-F1", 6, 9, "123N"},
                          Case{"protection_breaker.cad", "-F1", 6, 9, "123N"},
                          Case{"protection_rcd.cad", "-F1", 4, 5, "1N"},
                          Case{"protection_motor_breaker.cad", "-Q1", 5, 7, "123"}}) {
        SCOPED_TRACE(c.file);
        h.view.OnModeStop();
        Load(c.file);
        const std::string none(std::string(c.letters).size(), '0');
        h.Tick();
        EXPECT_EQ(Letters(c.first, c.last), none);
        Click(c.name);
        h.Tick();
        EXPECT_EQ(Letters(c.first, c.last), c.letters);
        Click(c.name);
        h.Tick();
        EXPECT_EQ(Letters(c.first, c.last), none);
        EXPECT_TRUE(h.Messages().empty());
    }
}

TEST_P(ProtectionFixtureRun, ThermalRelayPassesTrippedOrNot) {
    Load("protection_thermal_relay.cad");
    h.Tick();
    EXPECT_EQ(Letters(5, 7), "123");
    Click("-F1");
    h.Tick();
    EXPECT_EQ(h.view.m_nState[4], 1);
    EXPECT_EQ(Letters(5, 7), "123");
}

TEST_P(ProtectionFixtureRun, SurgeLimiterSamplesAndPassesNothing) {
    Load("protection_surge_limiter.cad");
    Click("-F1");
    h.Tick();
    EXPECT_EQ(h.view.m_nState[3], 1);
    EXPECT_EQ(std::string({h.Term(3, 1), h.Term(3, 2), h.Term(3, 3)}), "1NP");
    EXPECT_TRUE(h.Messages().empty());
    EXPECT_EQ(h.view.m_bSimulating, 1);
}

TEST_P(ProtectionFixtureRun, BenchSheetRunsWithoutFault) {
    Load("protection_bench_999.cad");
    ASSERT_EQ(h.view.m_nCount, 999);
    for (const char* name : {"-F1", "-F2", "-F3", "-Q1", "-F6", "-Q2"}) Click(name);
    h.Tick();
    h.Tick();
    EXPECT_TRUE(h.Messages().empty());
    // The first cell: supply, three feed wires, the fuse-disconnector in slot 4, its outgoing
    // wires in slots 5 to 7.
    EXPECT_EQ(Letters(5, 7), "123");
}

INSTANTIATE_FIXTURE_ZOOMS(ProtectionFixtureRun);

}  // namespace

}  // namespace
}  // namespace zvt_families_protection_fixtures_test
