// The PLC link fixture of tests/data, written by the program's own writer: a LOGO! module and
// an S7-1200 module that both ask for their link to 127.0.0.1, each reading its first area
// and writing its second. The probe runs it against a closed port and against the node-snap7
// server (tests/families/plc/zvsim_link.cmake).
//
// To write it again:
//   ZV_WRITE_PLC_LINK_FIXTURES=<folder> zv_core_tests --gtest_filter='PlcLinkFixtures.Write'
#include <gtest/gtest.h>

#include "../common/fixture_files.h"
#include "families/plc/plc_link.h"
#include "model/globals.h"

namespace {

void LinkModules(FamilyHarness& h) {
    for (int type : {10202, 10203}) {
        const int m = h.Place(type, type == 10202 ? 20 : 140, 20);
        h.view.m_nLineSize[m] = 1;
        h.view.m_strContent[m] = "127.0.0.1";
        h.view.m_nParam7[m] = 0;
        h.view.m_nParam8[m] = 1;
    }
}

const std::vector<FixtureFile>& Fixtures() {
    static const std::vector<FixtureFile> fixtures{{"plc_link_modules.cad", LinkModules}};
    return fixtures;
}

// Modules that ask for links with every kind of bad address and out-of-range settings, at the
// ends of the coordinates (tests/data/hostile/plc_link_extremes.cad):
//   ZV_WRITE_PLC_LINK_HOSTILE=<folder> zv_core_tests --gtest_filter='PlcLinkFixtures.WriteHostile'
void LinkExtremes(FamilyHarness& h) {
    const char* addresses[] = {"", "999.999.999.999", "1111.2222.3333.4444", "127.0.0.1.", "0.0.0.0",
                               "127.0.0.1 ", "-1.0.0.1", "1.2.3.4"};
    const int values[] = {1, 2, -1, 2147483647, -2147483647 - 1, 0};
    int n = 0;
    for (int type : {10202, 10203, 10206}) {
        for (const char* address : addresses) {
            const int m = h.Place(type, n % 2 ? 2147483647 : -2147483647 - 1, n * 7);
            h.view.m_nLineSize[m] = values[n % 6] == 0 ? 1 : values[n % 6];
            h.view.m_strContent[m] = n % 5 == 4 ? std::string(300, '9') : address;
            h.view.m_nParam7[m] = values[(n + 1) % 6];
            h.view.m_nParam8[m] = values[(n + 2) % 6];
            ++n;
        }
    }
}

TEST(PlcLinkFixtures, Write) { WriteFixtureFiles("ZV_WRITE_PLC_LINK_FIXTURES", Fixtures()); }
TEST(PlcLinkFixtures, WriteHostile) {
    WriteFixtureFiles("ZV_WRITE_PLC_LINK_HOSTILE", {{"plc_link_extremes.cad", LinkExtremes}});
}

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
