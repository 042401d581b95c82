// The PLC link fixture of tests/data, written by the program's own writer: a LOGO! module and
// an S7-1200 module that both ask for their link to 127.0.0.1, each reading its first area
// and writing its second. The probe runs it against a closed port and against the node-snap7
// server (tests/families/plc/zvsim_link.cmake).
//
// To write it again after a change of its sheet (plc_link_fixtures.cpp):
//   make fixtures
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "../common/fixture_files.h"
#include "families/plc/plc_link.h"
#include "model/globals.h"

namespace zvt_families_plc_plc_link_fixture_test {
namespace {

namespace {

// The fixture keeps what the link reads: both modules ask, with their address and directions.
TEST(PlcLinkFixtures, KeepsTheLinkSettings) {
    FamilyHarness h;
    std::ifstream in(std::string(ZV_TEST_DATA) + "/plc_link_modules.cad", std::ios::binary);
    ASSERT_TRUE(in);
    std::stringstream text;
    text << in.rdbuf();
    ASSERT_TRUE(h.view.ParseSchematicText(text.str()));
    ASSERT_EQ(h.view.m_nCount, 2);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(h.view.m_nLineSize[i], 1);
        EXPECT_EQ(h.view.m_strContent[i], "127.0.0.1");
        EXPECT_EQ(h.view.m_nParam7[i], 0);
        EXPECT_EQ(h.view.m_nParam8[i], 1);
    }
    EXPECT_EQ(RequestedPlcLink(h.view.m_nType[0], h.view.m_nLineSize[0]), PlcLinkKind::Logo);
    EXPECT_EQ(RequestedPlcLink(h.view.m_nType[1], h.view.m_nLineSize[1]), PlcLinkKind::S7);
}

}  // namespace

}  // namespace
}  // namespace zvt_families_plc_plc_link_fixture_test
