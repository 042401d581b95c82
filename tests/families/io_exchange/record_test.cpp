// The I/O exchange record: written byte for byte, read only when every field is well formed,
// and the clipboard left alone when it holds something of the user's.
#include <gtest/gtest.h>

#include <string>

#include "../common/family_harness.h"
#include "families/io_exchange/record.h"
#include "model/globals.h"
#include "platform/services.h"

namespace zvt_families_io_exchange_record_test {
namespace {

namespace {

using ioxchg::FormatIoRecord;
using ioxchg::IoRecord;

std::string Idle() {
    const int in[8] = {}, out[8] = {}, words[32] = {};
    return FormatIoRecord(in, out, words, 0);
}

// A record of the other program: input byte 0 = 5, input byte 7 = 255, output byte 1 = 12,
// output words 1..16, mark 1.
std::string Partner() {
    const int in[8] = {5, 0, 0, 0, 0, 0, 0, 255}, out[8] = {0, 12, 0, 0, 0, 0, 0, 0};
    int words[32] = {};
    for (int j = 0; j < 16; ++j) words[2 * j] = j + 1;
    return FormatIoRecord(in, out, words, 1);
}

TEST(IoRecord, IdleRecordIsExact) {
    std::string expected = "E/S";
    for (int i = 0; i < 8; ++i) expected += "   0";
    for (int j = 0; j < 16; ++j) expected += "     0";
    for (int i = 0; i < 8; ++i) expected += "   0";
    for (int j = 0; j < 16; ++j) expected += "     0";
    expected += " 0";
    ASSERT_EQ(expected.size(), 261u);
    EXPECT_EQ(Idle(), expected);
}

TEST(IoRecord, PartnerRecordColumnsAndReading) {
    const std::string r = Partner();
    ASSERT_EQ(r.size(), 261u);
    EXPECT_EQ(r.substr(3, 4), "   5");
    EXPECT_EQ(r.substr(31, 4), " 255");
    EXPECT_EQ(r.substr(35, 6), "     0");  // input words are always written 0
    EXPECT_EQ(r.substr(135, 4), "  12");
    EXPECT_EQ(r.substr(163, 6), "     1");
    EXPECT_EQ(r.substr(253, 6), "    16");
    EXPECT_EQ(r.substr(259, 2), " 1");

    IoRecord got;
    ASSERT_TRUE(ioxchg::IsPartnerRecord(r, got));
    EXPECT_EQ(got.in[0], 5);
    EXPECT_EQ(got.in[7], 255);
    EXPECT_EQ(got.out[1], 12);
    EXPECT_EQ(got.words[0], 1);
    EXPECT_EQ(got.words[15], 16);
    // This program's own record (mark 0) is well formed but never taken in.
    EXPECT_TRUE(ioxchg::ParseIoRecord(Idle(), got));
    EXPECT_FALSE(ioxchg::IsPartnerRecord(Idle(), got));
    // What follows the record is not read.
    EXPECT_TRUE(ioxchg::IsPartnerRecord(r + "\r\nrest", got));
}

TEST(IoRecord, ValuesBeyondAFieldAreHeldToItsWidth) {
    const int in[8] = {-5, 300, 0, 0, 0, 0, 0, 0}, out[8] = {1000, 0, 0, 0, 0, 0, 0, 0};
    int words[32] = {};
    words[0] = 123456;
    words[2] = -1;
    const std::string r = FormatIoRecord(in, out, words, 0);
    ASSERT_EQ(r.size(), 261u);
    EXPECT_EQ(r.substr(3, 8), "   0 255");
    EXPECT_EQ(r.substr(131, 4), " 255");
    EXPECT_EQ(r.substr(163, 12), " 99999     0");
}

// A text is refused whole when any field is not what the format says; nothing is half read.
TEST(IoRecord, MalformedRecordsAreRefused) {
    const std::string good = Partner();
    struct Case {
        const char* what;
        std::string text;
    };
    auto with = [&](size_t at, const std::string& field) {
        std::string t = good;
        t.replace(at, field.size(), field);
        return t;
    };
    const Case cases[] = {
        {"empty", ""},
        {"260 characters", good.substr(0, 260)},
        {"only the tag", "E/S"},
        {"another tag", with(0, "E/X")},
        {"mark 0", with(259, " 0")},
        {"mark 2", with(259, " 2")},
        {"mark without blank", with(259, "01")},
        {"byte with a letter", with(3, " 12a")},
        {"byte of letters", with(3, " abc")},
        {"byte above 255", with(3, " 256")},
        {"negative byte", with(3, "  -1")},
        {"left-aligned byte", with(3, " 5  ")},
        {"blank field", with(3, "    ")},
        {"no leading blank", with(3, "1234")},
        {"bad input word", with(35, "    x0")},
        {"bad output byte", with(159, " 9 9")},
        {"bad output word", with(253, "   +16")},
        {"nul inside", with(140, std::string(1, '\0'))},
    };
    for (const Case& c : cases) {
        IoRecord r;
        r.in[0] = 77;
        EXPECT_FALSE(ioxchg::IsPartnerRecord(c.text, r)) << c.what;
        EXPECT_EQ(r.in[0], 77) << c.what;
    }
}

class IoClipboard : public ::testing::Test {
protected:
    void SetUp() override {
        services::Clipboard().Empty();
        for (int& w : g_nXchgOutWord) w = 0;
        for (int i = 0; i < 8; ++i) g_nInByte[i] = g_nOutByte[i] = 0;
    }
    void TearDown() override { services::Clipboard().Empty(); }
    FamilyHarness h;
};

TEST_F(IoClipboard, WriterLeavesTheUsersClipboardAlone) {
    ClipboardService& clip = services::Clipboard();
    std::string text;
    // Empty, or holding an exchange record of either program: written.
    EXPECT_TRUE(ioxchg::WriteIoRecord(h.view));
    ASSERT_TRUE(clip.GetText(text));
    EXPECT_EQ(text, Idle());
    clip.SetText(Partner());
    EXPECT_TRUE(ioxchg::WriteIoRecord(h.view));
    clip.GetText(text);
    EXPECT_EQ(text, Idle());
    // A text or a picture of the user's: kept.
    clip.SetText("a note");
    EXPECT_FALSE(ioxchg::WriteIoRecord(h.view));
    clip.GetText(text);
    EXPECT_EQ(text, "a note");
    clip.Empty();
    PixelImage picture;
    picture.width = picture.height = 1;
    picture.pixels = {0};
    clip.SetImage(picture);
    EXPECT_FALSE(ioxchg::WriteIoRecord(h.view));
    EXPECT_FALSE(clip.GetText(text));
    EXPECT_TRUE(h.Messages().empty());
}

}  // namespace

}  // namespace
}  // namespace zvt_families_io_exchange_record_test
