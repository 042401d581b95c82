// The exchange blocks: bits mapped by designation from and to the images, the record taken in
// and written, the clipboard at Simulate, byte numbers outside 0..7, and the drawing.
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "../common/family_harness.h"
#include "families/io_exchange/record.h"
#include "model/globals.h"
#include "platform/recording_dc.h"
#include "platform/services.h"

namespace zvt_families_io_exchange_blocks_test {
namespace {

namespace {

constexpr int kIn = 10200;
constexpr int kOut = 10201;
constexpr int kAction = 10103;

std::string Record(const int (&in)[8], const int (&out)[8], int mark) {
    int words[32] = {};
    words[2] = 42;  // output word 1
    return ioxchg::FormatIoRecord(in, out, words, mark);
}

class ExchangeBlocks : public ::testing::Test {
protected:
    void SetUp() override { services::Clipboard().Empty(); }
    void TearDown() override { services::Clipboard().Empty(); }

    int Block(int type, int byte, std::initializer_list<const char*> bits) {
        const int b = h.Place(type, 10, 10);
        h.view.m_nVariant[b] = byte;
        int k = 1;
        for (const char* name : bits) h.view.Text(k++)[b] = name;
        return b;
    }
    int Named(int type, const char* name) {
        const int i = h.Place(type, 100 + 20 * h.view.m_nCount, 100);
        h.view.m_strName[i] = name;
        return i;
    }
    // Puts a record of the other program on the clipboard.
    void Partner(const int (&in)[8], const int (&out)[8]) { services::Clipboard().SetText(Record(in, out, 1)); }
    std::string Clip() {
        std::string t;
        return services::Clipboard().GetText(t) ? t : std::string("<none>");
    }
    FamilyHarness h;
};

TEST_F(ExchangeBlocks, InputBlockGivesItsBitsToTheNamedComponents) {
    const int block = Block(kIn, 1, {"A", "B", "C", "", "", "", "", ""});
    const int a = Named(2000, "A");
    const int a2 = Named(10050, "A");
    const int b = Named(2000, "B");
    const int c = Named(2000, "C");
    const int unnamed = Named(2000, "");
    h.Simulate();
    h.view.m_nState[b] = 1;
    h.Tick();
    // No record from the other program yet: nothing taken in.
    EXPECT_EQ(h.view.m_nState[b], 1);
    EXPECT_EQ(g_nInByte[1], 0);

    Partner({0, 0b101, 0, 0, 0, 0, 0, 9}, {0, 0, 3, 0, 0, 0, 0, 0});
    h.Tick();
    EXPECT_EQ(g_nInByte[1], 5);
    EXPECT_EQ(g_nInByte[7], 9);
    EXPECT_EQ(g_nOutByte[2], 3);
    EXPECT_EQ(g_nXchgOutWord[2], 42);
    EXPECT_EQ(g_nInBit[1][0], 1);
    EXPECT_EQ(g_nInBit[1][1], 0);
    EXPECT_EQ(g_nInBit[1][2], 1);
    EXPECT_EQ(g_nInBit[7][3], 1);
    EXPECT_EQ(h.view.m_nState[a], 1);
    EXPECT_EQ(h.view.m_nState[a2], 1);
    EXPECT_EQ(h.view.m_nState[b], 0);
    EXPECT_EQ(h.view.m_nState[c], 1);
    // An empty bit name names nothing, not the unnamed slots.
    EXPECT_EQ(h.view.m_nState[unnamed], 0);
    EXPECT_EQ(h.view.m_nState[block], 0);
    // No output block: nobody writes, the other program's record stays.
    EXPECT_EQ(Clip(), Record({0, 0b101, 0, 0, 0, 0, 0, 9}, {0, 0, 3, 0, 0, 0, 0, 0}, 1));
    EXPECT_TRUE(h.Messages().empty());
}

TEST_F(ExchangeBlocks, OutputBlockPacksTheNamedStatesAndWritesTheRecord) {
    Block(kOut, 2, {"K1", "K2", "K3", "S", "", "", "", ""});
    const int k1 = Named(2000, "K1");
    const int k3 = Named(2000, "K3");
    const int s1 = Named(kAction, "S");
    const int s2 = Named(kAction, "S");
    h.Simulate();
    // The first writing: this program's record, images 0, mark 0.
    h.Tick();
    const int zero[8] = {};
    EXPECT_EQ(Clip(), Record(zero, zero, 0).substr(0, 163) + ioxchg::FormatIoRecord(zero, zero, g_nXchgOutWord, 0).substr(163));

    // States change, but without a record of the other program nothing is mapped.
    auto set = [&] {
        h.view.m_nState[k1] = 1;
        h.view.m_nState[k3] = 2;  // shown, but adds nothing to the byte
        h.view.m_nState[s1] = 0;
        h.view.m_nState[s2] = 1;
    };
    set();
    h.view.OnTimer(1);
    h.view.OnDraw(h.dc);
    EXPECT_EQ(g_nOutByte[2], 0);

    Partner({7, 0, 0, 0, 0, 0, 0, 0}, {1, 1, 1, 1, 1, 1, 1, 1});
    h.view.OnTimer(1);
    set();
    h.view.OnDraw(h.dc);
    EXPECT_EQ(g_nInByte[0], 7);
    EXPECT_EQ(g_nOutBit[2][0], 1);
    EXPECT_EQ(g_nOutBit[2][1], 0);
    EXPECT_EQ(g_nOutBit[2][2], 2);
    EXPECT_EQ(g_nOutBit[2][3], 1);  // an action of that name is active
    EXPECT_EQ(g_nOutByte[2], 0b1001);
    // The actions' own states are read, not written.
    EXPECT_EQ(h.view.m_nState[s1], 0);
    // Written back: the other program's output bytes are not stored by the output block.
    const int in[8] = {7, 0, 0, 0, 0, 0, 0, 0}, out[8] = {0, 0, 0b1001, 0, 0, 0, 0, 0};
    EXPECT_EQ(Clip().substr(0, 163), Record(in, out, 0).substr(0, 163));
    EXPECT_EQ(Clip().substr(259), " 0");
}

TEST_F(ExchangeBlocks, TheHighestByteWritesAfterTheOthersMapped) {
    Block(kOut, 1, {"X", "", "", "", "", "", "", ""});
    Block(kOut, 0, {"Y", "", "", "", "", "", "", ""});
    const int x = Named(2000, "X");
    const int y = Named(2000, "Y");
    h.Simulate();
    h.view.m_nState[x] = 1;
    h.view.m_nState[y] = 1;
    Partner({0, 0, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0, 0, 0});
    h.Tick();
    // The byte 1 block came first, mapped and wrote; the byte 0 block then found this
    // program's own record and mapped nothing.
    EXPECT_EQ(g_nOutByte[1], 1);
    EXPECT_EQ(g_nOutByte[0], 0);
    EXPECT_EQ(Clip().substr(131, 8), "   0   1");
}

TEST_F(ExchangeBlocks, SimulateEmptiesTheClipboardOnlyForExchangeBlocks) {
    services::Clipboard().SetText("kept");
    h.Place(2000, 10, 10);
    h.Simulate();
    EXPECT_EQ(Clip(), "kept");
    h.view.OnModeStop();
    Block(kIn, 0, {"A", "", "", "", "", "", "", ""});
    h.Simulate();
    EXPECT_EQ(Clip(), "<none>");
    // During the run a text of the user's is never replaced by the writing block.
    Block(kOut, 0, {"A", "", "", "", "", "", "", ""});
    services::Clipboard().SetText("copied during the run");
    h.Tick();
    EXPECT_EQ(Clip(), "copied during the run");
}

TEST_F(ExchangeBlocks, ByteNumbersOutsideTheImagesAreRefusedOnLoadAndSkipped) {
    const int in = Block(kIn, 9, {"A", "", "", "", "", "", "", ""});
    const int out = Block(kOut, -1, {"A", "", "", "", "", "", "", ""});
    const int a = Named(2000, "A");
    h.Simulate();
    Partner({255, 255, 255, 255, 255, 255, 255, 255}, {0, 0, 0, 0, 0, 0, 0, 0});
    h.Tick();
    h.Tick();
    EXPECT_EQ(h.view.m_nState[a], 0);
    EXPECT_EQ(h.view.m_nState[in], 0);
    EXPECT_EQ(h.view.m_nState[out], 0);
    EXPECT_EQ(h.view.m_bSimulating, 1);
    h.view.OnModeStop();

    // Saved and read again: refused with the reader's message.
    const std::string text = h.view.BuildSchematicText();
    FamilyHarness other;
    EXPECT_FALSE(other.view.ParseSchematicText(text));
    ASSERT_EQ(other.Messages().size(), 1u);
    EXPECT_EQ(other.Messages()[0], "El archivo no es valido");
    h.view.m_nVariant[in] = 7;
    h.view.m_nVariant[out] = 0;
    EXPECT_TRUE(other.view.ParseSchematicText(h.view.BuildSchematicText()));
    EXPECT_EQ(other.view.m_nVariant[in], 7);
}

TEST_F(ExchangeBlocks, DrawnAsTablesInBlackWithTheirAddresses) {
    const int in = Block(kIn, 3, {"A", "LONGNAME", "", "", "", "", "", ""});
    h.view.m_bSelected[in] = 1;  // a selected block is still drawn black
    Block(kOut, 0, {"", "", "", "", "", "", "", ""});
    RecordingDC edit;
    h.Paint(edit);
    std::string all;
    for (const std::string& l : edit.FullLines()) all += l + "\n";
    EXPECT_NE(all.find("\"I3.0 "), std::string::npos);
    EXPECT_NE(all.find("\"I3.7 "), std::string::npos);
    EXPECT_NE(all.find("\"Q0.7 "), std::string::npos);
    EXPECT_NE(all.find("\"E    \""), std::string::npos);
    EXPECT_NE(all.find("\"S    \""), std::string::npos);
    EXPECT_EQ(all.find(",0000FF brush="), std::string::npos);

    // Simulating: the values in their light grey boxes.
    h.Simulate();
    RecordingDC sim;
    h.view.OnTimer(1);
    h.Paint(sim);
    std::string run;
    for (const std::string& l : sim.Lines()) run += l + "\n";
    EXPECT_NE(run.find("polygon"), std::string::npos);
    EXPECT_NE(run.find("    0\""), std::string::npos);

    // The preview of each tool: the empty table of byte 0.
    h.view.OnModeStop();
    for (int type : {kIn, kOut}) {
        RecordingDC preview;
        ASSERT_TRUE(h.DrawPreview(type, preview));
        std::string p;
        for (const std::string& l : preview.Lines()) p += l + "\n";
        EXPECT_NE(p.find(type == kIn ? "\"I0.0 " : "\"Q0.0 "), std::string::npos);
        EXPECT_GE(preview.Lines().size(), 20u);
    }
}

// Blocks at the ends of the coordinates, with long bit names, a full table of them and records
// arriving all the while: nothing is written outside the table and the run goes on.
TEST_F(ExchangeBlocks, HostileSheetsRunAndDraw) {
    const std::string longName(300, 'x');
    for (int x : {INT_MAX, INT_MIN}) {
        FamilyHarness f;
        for (int i = 0; f.view.CanAppend(); ++i) {
            // Rows step inwards from the end of the range, never past it.
            const int b = f.Place(i % 2 == 0 ? kIn : kOut, x, x > 0 ? x - i : x + i);
            f.view.m_nVariant[b] = i % 8;
            f.view.m_strName[b] = std::to_string(i) + longName;
            f.view.m_bShowFunction[b] = 1;
            f.view.m_strFunction[b] = longName;
            for (int k = 1; k <= 8; ++k) f.view.Text(k)[b] = k % 2 ? longName : "";
            f.view.Text(2)[b] = f.view.m_strName[b];  // a block that names itself
        }
        f.Simulate();
        const int in[8] = {255, 255, 255, 255, 255, 255, 255, 255};
        const int out[8] = {1, 2, 3, 4, 5, 6, 7, 8};
        services::Clipboard().SetText(Record(in, out, 1));
        for (int t = 0; t < 3; ++t) f.Tick();
        RecordingDC dc;
        f.view.OnTimer(1);
        f.Paint(dc);
        f.view.OnModeStop();
        f.Paint(dc);
        EXPECT_EQ(f.view.m_nCount, CZentorvikView::kMaxCount);
        EXPECT_TRUE(f.Messages().empty());
        EXPECT_FALSE(dc.Lines().empty());
    }
}

}  // namespace

}  // namespace
}  // namespace zvt_families_io_exchange_blocks_test
