// The test program never lets a PLC link leave this machine: every sheet that asks for a link
// to an address outside 127.0.0.0/8 (such as a module's placeholder address) fails at once,
// as a malformed address does (timed less the waits for the processor, run_stopwatch.h).
#include <gtest/gtest.h>

#include "../../engine/sim_fixture.h"
#include "../../run_stopwatch.h"
#include "families/plc/plc_link.h"

namespace zvt_families_plc_plc_link_guard_test {
namespace {

namespace {

const bool kLoopbackOnly = [] {
    SetPlcLinkLoopbackOnly(true);
    return true;
}();

TEST(PlcLinkGuard, PlaceholderAddressNeverLeavesTheMachine) {
    ASSERT_TRUE(kLoopbackOnly);
    TestSheet s;
    const int m = s.Add(10203, 10, 10);
    s.view.m_nLineSize[m] = 1;
    s.view.m_strContent[m] = "192.128.000.001";
    const RunStopwatch watch;
    s.view.OnModeSimulate();
    EXPECT_LT(watch.Seconds(), 0.5);
    EXPECT_EQ(g_bS7LinkOk, 0);
    EXPECT_EQ(s.status.GetPaneText(1), "Sin conexi\xF3n S7-1200");
    EXPECT_FALSE(PlcLinkOpen(PlcLinkKind::S7));
    s.view.OnModeStop();
}

}  // namespace

}  // namespace
}  // namespace zvt_families_plc_plc_link_guard_test
