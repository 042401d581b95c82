// The Qt test program never lets a PLC link leave this machine: a sheet that asks for a link
// to an address outside 127.0.0.0/8 (such as a module's placeholder address) fails at once.
#include <gtest/gtest.h>

#include "families/plc/plc_link.h"
#include "model/doc.h"
#include "model/globals.h"
#include "model/view.h"
#include "platform/window.h"

namespace zvt_qt_plc_link_guard_test {
namespace {

namespace {

const bool kLoopbackOnly = [] {
    SetPlcLinkLoopbackOnly(true);
    return true;
}();

TEST(QtPlcLinkGuard, PlaceholderAddressNeverLeavesTheMachine) {
    ASSERT_TRUE(kLoopbackOnly);
    CZentorvikDoc doc;
    HeadlessWindow window;
    MemoryStatusBar status;
    CZentorvikView view;
    view.SetDocument(&doc);
    view.SetWindow(&window);
    view.m_pStatusBar = &status;
    const int m = view.AppendSlot();
    view.m_nType[m] = 10202;
    view.m_nLineSize[m] = 1;
    view.m_strContent[m] = "192.128.000.001";
    view.OnModeSimulate();
    EXPECT_EQ(g_bLogoLinkOk, 0);
    EXPECT_EQ(status.GetPaneText(1), "Sin conexi\xF3n LOGO");
    EXPECT_FALSE(PlcLinkOpen(PlcLinkKind::Logo));
    view.OnModeStop();
}

}  // namespace

}  // namespace
}  // namespace zvt_qt_plc_link_guard_test
