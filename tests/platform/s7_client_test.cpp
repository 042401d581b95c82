// The link client against a scripted peer on 127.0.0.1: what goes on the wire, what comes
// back, and every failure handled within its bound. The bounds the client keeps by itself are
// timed with a watch that leaves out the waits for the processor (run_stopwatch.h), so that a
// busy machine cannot stretch them; a wait for the peer's answer is left to the peer's clock
// (s7_fake_peer.h).
#include "platform/s7/s7_client.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <memory>
#include <string>

#include "../run_stopwatch.h"
#include "platform/s7/s7_frames.h"
#include "s7_fake_peer.h"

namespace zvt_platform_s7_client_test {
namespace {

namespace {

using s7test::Fault;
using s7test::FakePeer;
using s7test::Kind;
using Clock = std::chrono::steady_clock;

double SecondsSince(Clock::time_point t) { return std::chrono::duration<double>(Clock::now() - t).count(); }

TEST(S7Client, AddressIsFourDecimalNumbers) {
    struct Case {
        const char* text;
        bool ok;
        std::array<std::uint8_t, 4> ip;
    };
    const Case cases[] = {
        {"127.0.0.1", true, {127, 0, 0, 1}},
        {"010.001.002.009", true, {10, 1, 2, 9}},  // decimal, never octal
        {"192.128.000.001", true, {192, 128, 0, 1}},
        {"255.255.255.255", true, {255, 255, 255, 255}},
        {"", false, {}},
        {"1.2.3", false, {}},
        {"127.1", false, {}},
        {"1.2.3.4.5", false, {}},
        {"256.1.1.1", false, {}},
        {"1234.1.1.1", false, {}},
        {"0001.1.1.1", false, {}},
        {"1..2.3", false, {}},
        {"1.2.3.4.", false, {}},
        {" 1.2.3.4", false, {}},
        {"1.2.3.4 ", false, {}},
        {"+1.2.3.4", false, {}},
        {"0x7f.0.0.1", false, {}},
        {"localhost", false, {}},
        {"0.0.0.0", false, {}},
        {"0.1.2.3", false, {}},
    };
    for (const Case& c : cases) {
        std::array<std::uint8_t, 4> ip{};
        EXPECT_EQ(s7::ParseAddress(c.text, ip), c.ok) << '"' << c.text << '"';
        if (c.ok) {
            EXPECT_EQ(ip, c.ip) << c.text;
        }
    }
    // A text with a NUL inside is not an address either.
    std::array<std::uint8_t, 4> ip{};
    EXPECT_FALSE(s7::ParseAddress(std::string_view("1.2.3.4\0", 8), ip));
}

TEST(S7Client, RefusedAndMalformedOpensAnswerZeroAtOnce) {
    const RunStopwatch watch;
    EXPECT_EQ(s7::openSocket(s7test::ClosedPort(), "127.0.0.1"), 0);
    EXPECT_EQ(s7::LastOpenResult(), s7::kClosed);
    EXPECT_EQ(s7::openSocket(102, "localhost"), 0);
    EXPECT_EQ(s7::LastOpenResult(), s7::kBadRequest);
    EXPECT_EQ(s7::openSocket(0, "127.0.0.1"), 0);
    EXPECT_EQ(s7::openSocket(102, nullptr), 0);
    EXPECT_LT(watch.Seconds(), 1.0);
}

// A peer that never answers the TCP handshake is given up after the connect bound: not before
// it on the clock, and not much after it less the waits for the processor.
TEST(S7Client, ConnectIsBounded) {
    s7test::FullListener full;
    const auto start = Clock::now();
    const RunStopwatch watch;
    EXPECT_EQ(s7::openSocket(full.Port(), "127.0.0.1"), 0);
    const double own = watch.Seconds();
    EXPECT_EQ(s7::LastOpenResult(), s7::kTimeout);
    EXPECT_GE(SecondsSince(start), s7::kConnectTimeoutMs / 1000.0);
    EXPECT_LT(own, s7::kConnectTimeoutMs / 1000.0 + 1.5);
}

TEST(S7Client, ClosesOnlyItsOwnDescriptors) {
    int pipeFds[2];
    ASSERT_EQ(::pipe(pipeFds), 0);
    s7::closeSocket(pipeFds[0]);
    s7::closeSocket(0);
    EXPECT_NE(::fcntl(pipeFds[0], F_GETFD), -1);
    EXPECT_NE(::fcntl(0, F_GETFD), -1);
    // Nor does an interface speak on one.
    auto di = s7::daveNewInterface({pipeFds[1], pipeFds[1]}, "IF1", 0, s7::kProtocolIsoTcp, 2);
    auto dc = s7::daveNewConnection(di.get(), 0, 0, 1);
    EXPECT_NE(s7::daveConnectPLC(dc.get()), 0);
    ::close(pipeFds[0]);
    ::close(pipeFds[1]);

    FakePeer peer;
    const int fd = s7::openSocket(peer.Port(), "127.0.0.1");
    ASSERT_NE(fd, 0);
    EXPECT_TRUE(s7::OwnsSocket(fd));
    struct stat before {};
    ASSERT_EQ(::fstat(fd, &before), 0);
    s7::closeSocket(fd);
    EXPECT_FALSE(s7::OwnsSocket(fd));
    // The peer's thread may take the freed number for the connection it accepts: the socket
    // itself is gone either way.
    struct stat after {};
    EXPECT_TRUE(::fstat(fd, &after) == -1 || after.st_ino != before.st_ino || after.st_dev != before.st_dev);
    s7::closeSocket(fd);  // a second close leaves alone whatever took the number meanwhile
}

// One client session on the peer.
struct Session {
    Session(int port, int timeoutUs, int rack = 0, int slot = 1) {
        fd = s7::openSocket(port, "127.0.0.1");
        di = s7::daveNewInterface({fd, fd}, "IF1", 0, s7::kProtocolIsoTcp, 2);
        s7::daveSetTimeout(di.get(), timeoutUs);
        dc = s7::daveNewConnection(di.get(), 0, rack, slot);
    }
    ~Session() { Close(); }
    void Close() {
        dc.reset();
        di.reset();
        s7::closeSocket(fd);
        fd = 0;
    }
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;
    int fd = 0;
    std::unique_ptr<s7::daveInterface> di;
    std::unique_ptr<s7::daveConnection> dc;
};

// A silent peer is given up after the interface's timeout, on the real clock: not before it,
// and not much after it less the waits for the processor. The first request goes unanswered, so
// nothing else the peer does stands in the wait.
TEST(S7Client, SilenceIsGivenUpAfterTheTimeout) {
    constexpr int kTimeoutUs = 300000;
    FakePeer peer(Fault::Silence, Kind::Connect);
    peer.KeepRealTime();
    Session s(peer.Port(), kTimeoutUs);
    ASSERT_NE(s.fd, 0);
    const auto start = Clock::now();
    const RunStopwatch watch;
    EXPECT_EQ(s7::daveConnectPLC(s.dc.get()), s7::kTimeout);
    const double own = watch.Seconds();
    EXPECT_GE(SecondsSince(start), kTimeoutUs / 1e6);
    EXPECT_LT(own, kTimeoutUs / 1e6 + 1.0);
    EXPECT_TRUE(s7::IsBroken(s.dc.get()));
}

// What the tests that expect answers give the peer: an answer is never late on the peer's
// clock (s7_fake_peer.h), so this only ends a test whose peer is broken.
constexpr int kPatientUs = static_cast<int>(s7test::kHangSeconds * 1e6);

TEST(S7Client, ExchangesWithThePeerFrameForFrame) {
    FakePeer peer;
    peer.Set(s7::kAreaDataBlocks, 0, 0x11);
    peer.Set(s7::kAreaDataBlocks, 1, 0x22);
    peer.Set(s7::kAreaDataBlocks, 2, 0xF3);
    Session s(peer.Port(), kPatientUs, 1, 0);
    ASSERT_NE(s.fd, 0);
    ASSERT_EQ(s7::daveConnectPLC(s.dc.get()), 0);
    std::uint8_t buffer[3] = {};
    ASSERT_EQ(s7::daveReadBytes(s.dc.get(), s7::kAreaDataBlocks, 0, 0, 3, buffer), 0);
    EXPECT_EQ(buffer[2], 0xF3);
    EXPECT_EQ(s7::daveGetU8(s.dc.get()), 0x11);
    EXPECT_EQ(s7::daveGetU8(s.dc.get()), 0x22);
    EXPECT_EQ(s7::daveGetU8(s.dc.get()), 0xF3);
    EXPECT_EQ(s7::daveGetU8(s.dc.get()), 0);  // past the end
    const std::uint8_t v = 0x5A;
    ASSERT_EQ(s7::daveWriteBytes(s.dc.get(), s7::kAreaOutputs, 0, 1, 1, &v), 0);
    EXPECT_EQ(peer.Get(s7::kAreaOutputs, 1), 0x5A);

    const auto requests = peer.Requests();
    ASSERT_EQ(requests.size(), 4u);
    EXPECT_EQ(requests[0], s7::ConnectRequest(0x0100, 0x0200));
    EXPECT_EQ(requests[1], s7::SetupRequest(1, 480));
    EXPECT_EQ(requests[2], s7::ReadRequest(2, s7::kAreaDataBlocks, 0, 0, 3));
    EXPECT_EQ(requests[3], s7::WriteRequest(3, s7::kAreaOutputs, 0, 1, &v, 1));
}

TEST(S7Client, RefusesWhatItDoesNotSend) {
    FakePeer peer;
    Session s(peer.Port(), kPatientUs);
    std::uint8_t b[40] = {};
    // Before the connect, nothing goes out.
    EXPECT_NE(s7::daveReadBytes(s.dc.get(), s7::kAreaInputs, 0, 0, 4, b), 0);
    ASSERT_EQ(s7::daveConnectPLC(s.dc.get()), 0);
    EXPECT_EQ(s7::daveReadBytes(s.dc.get(), 0x99, 0, 0, 4, b), s7::kBadRequest);
    EXPECT_EQ(s7::daveReadBytes(s.dc.get(), s7::kAreaInputs, 0, 0, 0, b), s7::kBadRequest);
    EXPECT_EQ(s7::daveReadBytes(s.dc.get(), s7::kAreaInputs, 0, 0, 33, b), s7::kBadRequest);
    EXPECT_EQ(s7::daveReadBytes(s.dc.get(), s7::kAreaInputs, 0, -1, 4, b), s7::kBadRequest);
    EXPECT_EQ(s7::daveWriteBytes(s.dc.get(), s7::kAreaInputs, 0, 0, 1, nullptr), s7::kBadRequest);
    // Refusals do not break the connection.
    EXPECT_EQ(s7::daveReadBytes(s.dc.get(), s7::kAreaInputs, 0, 0, 4, b), 0);
    // Null handles fail without a crash.
    EXPECT_NE(s7::daveConnectPLC(nullptr), 0);
    EXPECT_NE(s7::daveReadBytes(nullptr, s7::kAreaInputs, 0, 0, 4, b), 0);
    EXPECT_EQ(s7::daveGetU8(nullptr), 0);
}

// Each failure of the peer, aimed at one request, ends that call with its result (a silence
// ends it as the timeout would, on the peer's clock); failures that leave the stream in doubt
// break the connection, so the next call fails at once, with nothing sent; well-formed refusals
// leave it usable.
TEST(S7Client, PeerFailuresEachWithinTheirBound) {
    struct Case {
        const char* what;
        Fault fault;
        Kind at;
        int result;
        bool breaks;
    };
    const Case cases[] = {
        {"disconnect at connect", Fault::Disconnect, Kind::Connect, s7::kDisconnected, true},
        {"silence after connect", Fault::Silence, Kind::Connect, s7::kTimeout, true},
        {"silence at setup", Fault::Silence, Kind::Setup, s7::kTimeout, true},
        {"setup refused", Fault::ErrorClass, Kind::Setup, s7::kPeerError, true},
        {"socket closed at setup", Fault::CloseSocket, Kind::Setup, s7::kClosed, true},
        {"oversized length at connect", Fault::Oversized, Kind::Connect, s7::kMalformed, true},
        {"silence at read", Fault::Silence, Kind::Read, s7::kTimeout, true},
        {"error class at read", Fault::ErrorClass, Kind::Read, s7::kPeerError, false},
        {"item refused at read", Fault::ItemError, Kind::Read, s7::kItemError, false},
        {"short data", Fault::ShortData, Kind::Read, s7::kMalformed, true},
        {"transport size", Fault::BadTransport, Kind::Read, s7::kMalformed, true},
        {"oversized length at read", Fault::Oversized, Kind::Read, s7::kMalformed, true},
        {"wrong reference at read", Fault::WrongRef, Kind::Read, s7::kWrongReference, true},
        {"disconnect at read", Fault::Disconnect, Kind::Read, s7::kDisconnected, true},
        {"socket closed at read", Fault::CloseSocket, Kind::Read, s7::kClosed, true},
        {"error class at write", Fault::ErrorClass, Kind::Write, s7::kPeerError, false},
        {"item refused at write", Fault::ItemError, Kind::Write, s7::kItemError, false},
        {"wrong reference at write", Fault::WrongRef, Kind::Write, s7::kWrongReference, true},
        {"silence at write", Fault::Silence, Kind::Write, s7::kTimeout, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FakePeer peer(c.fault, c.at);
        peer.FaultCount(1);
        Session s(peer.Port(), kPatientUs);
        ASSERT_NE(s.fd, 0);
        std::uint8_t b[4] = {};
        int r = s7::daveConnectPLC(s.dc.get());
        if (c.at == Kind::Read || c.at == Kind::Write) {
            ASSERT_EQ(r, 0);
            r = c.at == Kind::Read ? s7::daveReadBytes(s.dc.get(), s7::kAreaInputs, 0, 0, 4, b)
                                   : s7::daveWriteBytes(s.dc.get(), s7::kAreaOutputs, 0, 0, 1, b);
        }
        EXPECT_EQ(r, c.result);
        EXPECT_EQ(peer.Silences(), c.fault == Fault::Silence ? 1 : 0);
        EXPECT_EQ(s7::IsBroken(s.dc.get()), c.breaks);
        // Every request so far was answered or left unanswered: the peer holds them all.
        const size_t sent = peer.Requests().size();
        const RunStopwatch again;
        const int next = s7::daveReadBytes(s.dc.get(), s7::kAreaInputs, 0, 0, 4, b);
        if (c.breaks) {
            EXPECT_NE(next, 0);
            EXPECT_LT(again.Seconds(), 0.05);
        } else {
            EXPECT_EQ(next, 0);
        }
        // A broken connection sent nothing more.
        s.Close();
        ASSERT_TRUE(peer.WaitSettled());
        if (c.breaks) {
            EXPECT_EQ(peer.Requests().size(), sent);
        }
    }
}

}  // namespace

}  // namespace
}  // namespace zvt_platform_s7_client_test
