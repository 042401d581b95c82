// The exchange fixtures of tests/data: schematics saved by the program's own writer, loaded and
// run headless at zoom 3 and 2.7 (zvsim_fixtures.cmake runs the same circuits through the
// probe, with the other program's records put on the clipboard).
//
// To write the fixtures again after a change of their circuits (fixtures.cpp):
//   make fixtures
//
// Circuit test: run once more against the core with the shortcut checks on.
#include <gtest/gtest.h>

#include <string>

#include "fixtures.h"
#include "families/io_exchange/record.h"
#include "platform/services.h"

namespace zvt_families_io_exchange_fixtures_test {
namespace {

namespace {

class IoExchangeFixtureRun : public FixtureRunAtZoom {
protected:
    void SetUp() override { services::Clipboard().Empty(); }
    void TearDown() override { services::Clipboard().Empty(); }
    void Partner(int in0) {
        const int in[8] = {in0, 0, 0, 0, 0, 0, 0, 0}, out[8] = {}, words[32] = {};
        services::Clipboard().SetText(ioxchg::FormatIoRecord(in, out, words, 1));
    }
};

// The other program sets input bit 0: -S1 closes, -K1 energises and output bit 0 of byte 1
// goes back in the record this program writes; without a new record nothing changes.
TEST_P(IoExchangeFixtureRun, BitsGoRoundTheLadder) {
    Load("ioexchange_blocks.cad");
    Run(1);
    EXPECT_EQ(g_nOutByte[1], 0);
    Partner(0b01);
    Run(1);
    EXPECT_EQ(h.view.m_nState[h.view.FindByName("-S1")], 1);
    EXPECT_EQ(h.view.m_nState[h.view.FindByName("-S2")], 0);
    EXPECT_EQ(h.view.m_nState[h.view.FindByName("-K1")], 1);
    EXPECT_EQ(g_nOutByte[1], 1);
    std::string clip;
    ASSERT_TRUE(services::Clipboard().GetText(clip));
    EXPECT_EQ(clip.substr(131, 8), "   0   1");
    EXPECT_EQ(clip.substr(259), " 0");
    Run(3);
    EXPECT_EQ(g_nOutByte[1], 1);
    Partner(0b10);
    Run(1);
    EXPECT_EQ(h.view.m_nState[h.view.FindByName("-S1")], 0);
    EXPECT_EQ(g_nOutByte[1], 2);
    EXPECT_TRUE(h.Messages().empty());
}

TEST_P(IoExchangeFixtureRun, BenchSheetRunsWithoutFault) {
    Load("ioexchange_bench_999.cad");
    EXPECT_EQ(h.view.m_nCount, CZentorvikView::kMaxCount);
    Run(2);
    // The output blocks come before the rungs in slot order: they map at pass 7 the states the
    // rungs had at the end of the tick before, so a second record is needed to see them.
    Partner(0xFF);
    Run(1);
    EXPECT_EQ(g_nOutByte[0], 0);
    Partner(0xFF);
    Run(1);
    EXPECT_EQ(g_nOutByte[0], 0xFF);
    EXPECT_TRUE(h.Messages().empty());
}

INSTANTIATE_FIXTURE_ZOOMS(IoExchangeFixtureRun);

}  // namespace

}  // namespace
}  // namespace zvt_families_io_exchange_fixtures_test
