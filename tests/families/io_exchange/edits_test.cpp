// The exchange blocks find the slots their bits name, and the output block that writes, in
// tables kept between ticks: edits made between two ticks must reach the next one.
#include <gtest/gtest.h>

#include <string>

#include "../common/family_harness.h"
#include "../common/table_edits.h"
#include "families/io_exchange/record.h"
#include "model/globals.h"
#include "platform/services.h"

namespace zvt_families_io_exchange_edits_test {
namespace {

namespace {

constexpr int kIn = 10200;
constexpr int kOut = 10201;
constexpr int kContactor = 2000;

class ExchangeEdits : public ::testing::Test {
protected:
    void SetUp() override {
        services::Clipboard().Empty();
        in = Block(kIn, 0, {"A", "B"});
        out = Block(kOut, 1, {"P", "Q"});
        a = Named("A");
        b = Named("B");
        p = Named("P");
        q = Named("Q");
        h.Simulate();
        h.Tick();
    }
    void TearDown() override { services::Clipboard().Empty(); }

    int Block(int type, int byte, std::initializer_list<const char*> bits) {
        const int i = h.Place(type, 10, 10);
        h.view.m_nVariant[i] = byte;
        int k = 1;
        for (const char* name : bits) h.view.Text(k++)[i] = name;
        return i;
    }
    int Named(const char* name) {
        const int i = h.Place(kContactor, 100 + 20 * h.view.m_nCount, 100);
        h.view.m_strName[i] = name;
        return i;
    }
    // A record of the other program with input byte 0 = `bits`, then a tick.
    void Round(int bits) {
        const int inBytes[8] = {bits, 0, 0, 0, 0, 0, 0, 0}, outBytes[8] = {}, words[32] = {};
        services::Clipboard().SetText(ioxchg::FormatIoRecord(inBytes, outBytes, words, 1));
        h.Tick();
    }
    std::string Clip() {
        std::string t;
        return services::Clipboard().GetText(t) ? t : std::string();
    }
    int& State(int slot) { return h.view.m_nState[slot]; }

    FamilyHarness h;
    int in = -1, out = -1, a = -1, b = -1, p = -1, q = -1;
};

TEST_F(ExchangeEdits, InputBitsFollowRenamesCutsAndPastes) {
    Round(0b01);
    EXPECT_EQ(State(a), 1);
    EXPECT_EQ(State(b), 0);

    tableedit::Rename(h, a, "B");  // both slots now take bit 1
    Round(0b10);
    EXPECT_EQ(State(a), 1);
    EXPECT_EQ(State(b), 1);

    tableedit::Delete(h, {a});  // a cut slot keeps its state
    Round(0b01);
    EXPECT_EQ(State(a), 1);
    EXPECT_EQ(State(b), 0);

    tableedit::DialogOk(h, in, [] { g_strEditText1 = "B"; g_strEditText2 = "A"; });
    ASSERT_EQ(h.view.m_strText1[in], "B");
    Round(0b01);  // the bits' names are read at each tick: B is bit 0 now
    EXPECT_EQ(State(b), 1);

    const int copy = tableedit::Paste(h, {b});
    const std::string name = h.view.m_strName[copy];
    State(copy) = 7;
    Round(0b10);
    EXPECT_EQ(State(b), 0);
    EXPECT_EQ(State(copy), name == "B" ? 0 : name == "A" ? 1 : 7) << name;

    tableedit::Undo(h);
    State(copy) = 7;
    Round(0b01);
    EXPECT_EQ(State(copy), 7);
    EXPECT_EQ(State(b), 1);
}

TEST_F(ExchangeEdits, OutputBitsFollowRenamesAndCuts) {
    State(p) = 1;
    State(q) = 0;
    Round(0);
    EXPECT_EQ(g_nOutByte[1], 0b01);

    // Both named P: the later slot gives bit 0; nothing is named Q, so bit 1 keeps its value.
    tableedit::Rename(h, q, "P");
    State(p) = 0;
    State(q) = 1;
    Round(0);
    EXPECT_EQ(g_nOutByte[1], 0b01);
    State(q) = 0;
    Round(0);
    EXPECT_EQ(g_nOutByte[1], 0b00);

    tableedit::Delete(h, {q});
    State(p) = 1;
    Round(0);
    EXPECT_EQ(g_nOutByte[1], 0b01);
}

// Only the output block of the highest live byte writes: once it is cut, the next one does.
TEST_F(ExchangeEdits, TheWriterFollowsTheCutOfTheHighestBlock) {
    const int high = Block(kOut, 3, {"P", "", "", "", "", "", "", ""});
    State(p) = 1;
    Round(0);
    // The byte 1 block, first in slot order, left the record to the byte 3 block, which took
    // it in, mapped and wrote.
    EXPECT_EQ(g_nOutByte[3], 1);
    EXPECT_EQ(Clip().substr(131, 16), "   0   1   0   1");
    EXPECT_EQ(Clip().substr(259), " 0");

    tableedit::Delete(h, {high});
    Round(0);
    // The input block took byte 3 from the other program's record.
    EXPECT_EQ(Clip().substr(131, 16), "   0   1   0   0");
    EXPECT_EQ(Clip().substr(259), " 0");
}

}  // namespace

}  // namespace
}  // namespace zvt_families_io_exchange_edits_test
