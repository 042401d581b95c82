// The link's frames byte for byte, and the checks every reply passes before it is used.
#include "platform/s7/s7_frames.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "s7_fake_peer.h"

namespace zvt_platform_s7_frames_test {
namespace {

namespace {

using s7::Bytes;
using s7::Reply;
using s7test::AckData;
using s7test::Tpkt;

// The expected bytes are literals, not built by the helpers that make the fake peer's answers, so
// a layout mistake made in both directions still shows here.
TEST(S7Frames, RequestsByteForByte) {
    const std::uint8_t value = 0xA5;
    const std::uint8_t two[2] = {0x01, 0x80};
    struct Case {
        const char* what;
        Bytes frame;
        Bytes expected;
    };
    // Read and write addresses go out in bits: byte 4 becomes 32 (0x20), and byte 300 becomes 2400
    // (0x09 0x60). In a write, the data length counts the four-byte item header plus the values
    // (0x05 for one byte), while the item's own length is in bits (0x08 for one byte, 0x10 for
    // two).
    const Case cases[] = {
        {"connect S7-1200 rack 0 slot 1", s7::ConnectRequest(s7::kCallingTsap, s7::CalledTsap(0, 1)),
         {0x03, 0x00, 0x00, 0x16, 0x11, 0xE0, 0x00, 0x00, 0x00, 0x01, 0x00, 0xC1, 0x02, 0x01, 0x00, 0xC2, 0x02, 0x01,
          0x01, 0xC0, 0x01, 0x0A}},
        {"connect LOGO! rack 1 slot 0", s7::ConnectRequest(s7::kCallingTsap, s7::CalledTsap(1, 0)),
         {0x03, 0x00, 0x00, 0x16, 0x11, 0xE0, 0x00, 0x00, 0x00, 0x01, 0x00, 0xC1, 0x02, 0x01, 0x00, 0xC2, 0x02, 0x02,
          0x00, 0xC0, 0x01, 0x0A}},
        {"setup", s7::SetupRequest(1, 480),
         {0x03, 0x00, 0x00, 0x19, 0x02, 0xF0, 0x80, 0x32, 0x01, 0x00, 0x00, 0x00, 0x01, 0x00, 0x08, 0x00, 0x00,
          0xF0, 0x00, 0x00, 0x01, 0x00, 0x01, 0x01, 0xE0}},
        {"read DB0 bytes 0..2", s7::ReadRequest(2, s7::kAreaDataBlocks, 0, 0, 3),
         {0x03, 0x00, 0x00, 0x1F, 0x02, 0xF0, 0x80, 0x32, 0x01, 0x00, 0x00, 0x00, 0x02, 0x00, 0x0E, 0x00, 0x00,
          0x04, 0x01, 0x12, 0x0A, 0x10, 0x02, 0x00, 0x03, 0x00, 0x00, 0x84, 0x00, 0x00, 0x00}},
        {"read inputs bytes 4..7", s7::ReadRequest(0x1234, s7::kAreaInputs, 0, 4, 4),
         {0x03, 0x00, 0x00, 0x1F, 0x02, 0xF0, 0x80, 0x32, 0x01, 0x00, 0x00, 0x12, 0x34, 0x00, 0x0E, 0x00, 0x00,
          0x04, 0x01, 0x12, 0x0A, 0x10, 0x02, 0x00, 0x04, 0x00, 0x00, 0x81, 0x00, 0x00, 0x20}},
        {"write output byte 2", s7::WriteRequest(4, s7::kAreaOutputs, 0, 2, &value, 1),
         {0x03, 0x00, 0x00, 0x24, 0x02, 0xF0, 0x80, 0x32, 0x01, 0x00, 0x00, 0x00, 0x04, 0x00, 0x0E, 0x00, 0x05,
          0x05, 0x01, 0x12, 0x0A, 0x10, 0x02, 0x00, 0x01, 0x00, 0x00, 0x82, 0x00, 0x00, 0x10, 0x00, 0x04, 0x00,
          0x08, 0xA5}},
        {"write DB7 bytes 300..301", s7::WriteRequest(5, s7::kAreaDataBlocks, 7, 300, two, 2),
         {0x03, 0x00, 0x00, 0x25, 0x02, 0xF0, 0x80, 0x32, 0x01, 0x00, 0x00, 0x00, 0x05, 0x00, 0x0E, 0x00, 0x06,
          0x05, 0x01, 0x12, 0x0A, 0x10, 0x02, 0x00, 0x02, 0x00, 0x07, 0x84, 0x00, 0x09, 0x60, 0x00, 0x04, 0x00,
          0x10, 0x01, 0x80}},
    };
    for (const Case& c : cases) EXPECT_EQ(c.frame, c.expected) << c.what;
}

// Zero is the one answer for every refused header, whether the version, a length too small or a
// length too large is at fault. The good header's 0x0016 counts the four header bytes too, hence
// 22.
TEST(S7Frames, FrameLengthRefusesWhatIsNoFrame) {
    const std::uint8_t ok[4] = {0x03, 0x00, 0x00, 0x16};
    const std::uint8_t version[4] = {0x02, 0x00, 0x00, 0x16};
    const std::uint8_t tooShort[4] = {0x03, 0x00, 0x00, 0x06};
    const std::uint8_t tooLong[4] = {0x03, 0x00, 0xFF, 0xFF};
    EXPECT_EQ(s7::FrameLength(ok), 22u);
    EXPECT_EQ(s7::FrameLength(version), 0u);
    EXPECT_EQ(s7::FrameLength(tooShort), 0u);
    // The same four bytes begin the fake peer's Oversized answer, so a length of 65535 has to be
    // refused from the header alone, before any body is awaited.
    EXPECT_EQ(s7::FrameLength(tooLong), 0u);
}

TEST(S7Frames, ConnectConfirm) {
    s7::ReplyInfo info;
    const Bytes cc = s7test::ConnectConfirm();
    EXPECT_EQ(s7::ParseConnectConfirm(cc.data(), cc.size(), info), Reply::Ok);
    const Bytes dr = s7test::DisconnectRequest();
    EXPECT_EQ(s7::ParseConnectConfirm(dr.data(), dr.size(), info), Reply::Disconnect);
    // A parameter running past the header, a frame shorter than its header says, another
    // reference, a data unit instead of a confirm.
    Bytes overrun = cc;
    // The confirm ends with C2 02 01 01. Raising that length to 5 claims five value bytes where
    // two remain.
    overrun[overrun.size() - 3] = 0x05;  // the called TSAP's length
    EXPECT_EQ(s7::ParseConnectConfirm(overrun.data(), overrun.size(), info), Reply::Malformed);
    // Only the size passed in shrinks, to 21, while the header inside still says 22.
    EXPECT_EQ(s7::ParseConnectConfirm(cc.data(), cc.size() - 1, info), Reply::Malformed);
    Bytes otherRef = cc;
    // Low byte of the destination reference, which must repeat the 0x0001 that the connect request
    // sent as its own.
    otherRef[7] = 0x09;
    EXPECT_EQ(s7::ParseConnectConfirm(otherRef.data(), otherRef.size(), info), Reply::Malformed);
    const Bytes data = s7test::SetupAck(1);
    EXPECT_EQ(s7::ParseConnectConfirm(data.data(), data.size(), info), Reply::Malformed);
}

TEST(S7Frames, SetupReply) {
    s7::ReplyInfo info;
    const Bytes ok = s7test::SetupAck(1, 240);
    ASSERT_EQ(s7::ParseSetupReply(ok.data(), ok.size(), 1, info), Reply::Ok);
    EXPECT_EQ(info.pduSize, 240);
    EXPECT_EQ(s7::ParseSetupReply(ok.data(), ok.size(), 2, info), Reply::WrongReference);
    // The frame is well formed and its reference matches; the PDU size of 20 alone gets it
    // refused.
    const Bytes tiny = s7test::SetupAck(1, 20);
    EXPECT_EQ(s7::ParseSetupReply(tiny.data(), tiny.size(), 1, info), Reply::Malformed);
    // This answer has neither parameters nor data, so the error class must be looked at before the
    // parameters are required, or the controller's refusal would come out as Malformed and its two
    // codes be lost.
    const Bytes refused = AckData(1, {}, {}, 0x81, 0x04);
    EXPECT_EQ(s7::ParseSetupReply(refused.data(), refused.size(), 1, info), Reply::PeerError);
    EXPECT_EQ(info.errorClass, 0x81);
    EXPECT_EQ(info.errorCode, 0x04);
}

// Every way a read answer can be wrong is caught before its bytes are taken.
TEST(S7Frames, ReadReplyChecks) {
    struct Case {
        const char* what;
        Bytes frame;
        Reply expected;
    };
    const Bytes abc{0x0A, 0x0B, 0x0C};
    Bytes lengthLies = s7test::ReadAck(3, abc);
    // The true data length is 7: four item header bytes and three values.
    lengthLies[16] = 0x08;  // data length one more than the frame holds
    Bytes notS7 = s7test::ReadAck(3, abc);
    notS7[7] = 0x31;
    Bytes jobNotAck = s7test::ReadAck(3, abc);
    // Byte 8 is the S7 message type: 0x01 for a job, 0x03 for an acknowledgement with data.
    jobNotAck[8] = 0x01;
    Bytes bitsNotBytes = s7test::ReadAck(3, abc);
    // Three bytes are 24 bits (0x18). Since 23 bits would round up to the same three bytes, a
    // parser that rounds would let this through.
    bitsNotBytes[24] = 0x17;  // 23 bits
    Bytes disconnect = s7test::DisconnectRequest();
    Bytes truncated = s7test::ReadAck(3, abc);
    truncated.pop_back();
    // Each frame is parsed as the answer to a three-byte read with reference 3. The octet string
    // states its length as 3 bytes, not 24 bits, so the unit depends on the transport size. The
    // short and overlong answers are consistent in themselves and fail only against the count
    // asked for. The refused item carries no values, so its return code has to be judged before
    // its length.
    const Case cases[] = {
        {"good, length in bits", s7test::ReadAck(3, abc), Reply::Ok},
        {"good, octet string", s7test::ReadAck(3, abc, 0x09), Reply::Ok},
        {"other reference", s7test::ReadAck(4, abc), Reply::WrongReference},
        {"error class", AckData(3, {}, {}, 0x85, 0x00), Reply::PeerError},
        {"item refused", AckData(3, {0x04, 0x01}, {0x0A, 0x00, 0x00, 0x00}), Reply::ItemError},
        {"short data", s7test::ReadAck(3, {0x0A, 0x0B}), Reply::Malformed},
        {"too much data", s7test::ReadAck(3, {0x0A, 0x0B, 0x0C, 0x0D}), Reply::Malformed},
        {"transport size real", s7test::ReadAck(3, abc, 0x07), Reply::Malformed},
        {"not whole bytes", bitsNotBytes, Reply::Malformed},
        {"lengths disagree", lengthLies, Reply::Malformed},
        {"not S7", notS7, Reply::Malformed},
        {"job instead of answer", jobNotAck, Reply::Malformed},
        {"write answer", s7test::WriteAck(3), Reply::Malformed},
        {"disconnect", disconnect, Reply::Disconnect},
        {"truncated", truncated, Reply::Malformed},
    };
    for (const Case& c : cases) {
        // The leftover 0x55 shows whether the parser replaces old contents: it must be gone after
        // a good answer and after a refused one, so a caller can't mistake stale bytes for a
        // reading.
        Bytes out{0x55};
        s7::ReplyInfo info;
        EXPECT_EQ(s7::ParseReadReply(c.frame.data(), c.frame.size(), 3, 3, out, info), c.expected) << c.what;
        if (c.expected == Reply::Ok)
            EXPECT_EQ(out, abc) << c.what;
        else
            EXPECT_TRUE(out.empty()) << c.what;
    }
}

TEST(S7Frames, WriteReplyChecks) {
    s7::ReplyInfo info;
    const Bytes ok = s7test::WriteAck(9);
    EXPECT_EQ(s7::ParseWriteReply(ok.data(), ok.size(), 9, info), Reply::Ok);
    EXPECT_EQ(s7::ParseWriteReply(ok.data(), ok.size(), 8, info), Reply::WrongReference);
    const Bytes refused = s7test::WriteAck(9, 0x05);
    EXPECT_EQ(s7::ParseWriteReply(refused.data(), refused.size(), 9, info), Reply::ItemError);
    EXPECT_EQ(info.itemCode, 0x05);
    // Its first data byte is 0xFF, just like a successful write's, so only the function code in
    // the parameters (0x04, not 0x05) tells the two apart.
    const Bytes read = s7test::ReadAck(9, {0x01});
    EXPECT_EQ(s7::ParseWriteReply(read.data(), read.size(), 9, info), Reply::Malformed);
}

}  // namespace

}  // namespace
}  // namespace zvt_platform_s7_frames_test
