// The PLC link against a scripted peer on 127.0.0.1: the links Simulate chooses and opens,
// the exchange in each direction, what a failure does, and Stop, pause and restart.
#include "families/plc/plc_link.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "../../engine/sim_fixture.h"
#include "../../platform/s7_fake_peer.h"
#include "../../run_stopwatch.h"
#include "platform/s7/s7_client.h"
#include "platform/s7/s7_frames.h"

namespace zvt_families_plc_plc_link_test {
namespace {

namespace {

using s7test::Fault;
using s7test::FakePeer;
using s7test::Kind;
using Clock = std::chrono::steady_clock;

constexpr int kLogo = 10202, kS7 = 10203, kCpu = 10206;

// The S7-1200 link waits 50 ms for each answer, which a busy machine's peer thread can take
// to answer; the tests give the links all the time in the world instead, since a silence of
// the peer ends the link's wait on the peer's clock all the same (s7_fake_peer.h). The bound
// only ends a test whose link or peer is broken. The test of the link's own timeout keeps it,
// and the real clock.
constexpr int kPatientUs = static_cast<int>(s7test::kHangSeconds * 1e6);

class PlcLinkTest : public EngineTest {
protected:
    PlcLinkTest() { SetPlcLinkAnswerTimeout(kPatientUs); }
    ~PlcLinkTest() override {
        ClosePlcLinks();
        SetPlcLinkAnswerTimeout(0);
        SetPlcLinkPort(s7::kIsoTcpPort);
        g_bLogoLinkOk = g_bS7LinkOk = 0;
        g_nLogoModuleSlot = g_nS7ModuleSlot = 0;
    }
    // A module asking (lineSize) for a link to address, with its two directions.
    int Module(int type, int lineSize, const std::string& address, int first = 0, int second = 0) {
        const int i = s.Add(type, 10 + 100 * s.view.m_nCount, 10);
        s.view.m_nLineSize[i] = lineSize;
        s.view.m_strContent[i] = address;
        s.view.m_nParam7[i] = first;
        s.view.m_nParam8[i] = second;
        return i;
    }
    void Logo(int slot) {
        s.view.m_nCur = slot;
        ExchangeLogoIo(s.view);
    }
    void S7(int slot) {
        s.view.m_nCur = slot;
        ExchangeS71200Io(s.view);
    }
    std::string Pane(int i) const { return s.status.GetPaneText(i); }

    TestSheet s;
};

TEST_F(PlcLinkTest, WhichModuleAsksForWhichLink) {
    struct Case {
        int type, lineSize;
        PlcLinkKind kind;
    };
    const Case cases[] = {
        {kLogo, 1, PlcLinkKind::Logo}, {kS7, 1, PlcLinkKind::S7},   {kCpu, 1, PlcLinkKind::Logo},
        {kCpu, 2, PlcLinkKind::S7},    {kLogo, 0, PlcLinkKind::None}, {kLogo, 2, PlcLinkKind::None},
        {kS7, 2, PlcLinkKind::None},   {kCpu, 0, PlcLinkKind::None},  {kCpu, 3, PlcLinkKind::None},
        {10204, 1, PlcLinkKind::None}, {10200, 1, PlcLinkKind::None},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RequestedPlcLink(c.type, c.lineSize), c.kind) << c.type << " " << c.lineSize;
}

TEST_F(PlcLinkTest, LogoLinkMovesBytesZeroToTwoBothWays) {
    FakePeer peer;
    SetPlcLinkPort(peer.Port());
    for (int b = 0; b < 8; ++b) peer.Set(s7::kAreaDataBlocks, b, static_cast<std::uint8_t>(0xA0 + b));
    const int m = Module(kLogo, 1, "127.0.0.1", 0, 1);
    s.view.OnModeSimulate();
    ASSERT_EQ(g_bLogoLinkOk, 1);
    EXPECT_EQ(g_nLogoModuleSlot, m);
    EXPECT_EQ(Pane(1), "Conexi\xF3n LOGO");
    EXPECT_TRUE(PlcLinkOpen(PlcLinkKind::Logo));

    g_nOutBit[0][0] = 1;
    g_nOutBit[0][3] = 1;
    g_nOutBit[1][7] = 1;
    g_nOutBit[2][1] = 2;  // not exactly 1: counts as 0
    g_nOutBit[3][0] = 1;  // beyond the LOGO!'s three bytes
    Logo(m);
    EXPECT_EQ(g_bLogoLinkOk, 1);
    EXPECT_EQ(g_nInByte[0], 0xA0);
    EXPECT_EQ(g_nInByte[1], 0xA1);
    EXPECT_EQ(g_nInByte[2], 0xA2);
    EXPECT_EQ(g_nInByte[3], 0);
    EXPECT_EQ(g_nInBit[2][1], 1);  // 0xA2 = 1010 0010
    EXPECT_EQ(g_nInBit[2][0], 0);
    EXPECT_EQ(g_nInBit[2][7], 1);
    EXPECT_EQ(peer.Get(s7::kAreaOutputs, 0), 0x09);
    EXPECT_EQ(peer.Get(s7::kAreaOutputs, 1), 0x80);
    EXPECT_EQ(peer.Get(s7::kAreaOutputs, 2), 0x00);
    EXPECT_EQ(peer.Get(s7::kAreaOutputs, 3), 0x00);

    // Setup, one read of three bytes, three single-byte writes.
    const auto requests = peer.Requests();
    ASSERT_EQ(requests.size(), 2u + 1u + 3u);
    EXPECT_EQ(requests[2], s7::ReadRequest(2, s7::kAreaDataBlocks, 0, 0, 3));
    const std::uint8_t q1 = 0x80;
    EXPECT_EQ(requests[4], s7::WriteRequest(4, s7::kAreaOutputs, 0, 1, &q1, 1));
}

TEST_F(PlcLinkTest, S7LinkMovesBytesZeroToSevenAndWritesNothingPastThem) {
    FakePeer peer;
    SetPlcLinkPort(peer.Port());
    for (int b = 0; b < 16; ++b) peer.Set(s7::kAreaOutputs, b, static_cast<std::uint8_t>(0x10 + b));
    const int m = Module(kS7, 1, "127.0.0.1", 1, 0);
    s.view.OnModeSimulate();
    ASSERT_EQ(g_bS7LinkOk, 1);
    EXPECT_EQ(Pane(1), "Conexi\xF3n S7-1200");
    for (int b = 0; b < 8; ++b) g_nInBit[b][b] = 1;
    S7(m);
    EXPECT_EQ(g_bS7LinkOk, 1);
    for (int b = 0; b < 8; ++b) {
        EXPECT_EQ(peer.Get(s7::kAreaInputs, b), 1 << b) << b;
        EXPECT_EQ(g_nOutByte[b], 0x10 + b) << b;
        EXPECT_EQ(g_nOutBit[b][4], 1) << b;
    }
    for (int b = 8; b < 16; ++b) EXPECT_EQ(peer.Get(s7::kAreaInputs, b), 0) << b;
    // Every write went to bytes 0..7; the outputs came in two reads of four.
    int writes = 0, reads = 0;
    for (const auto& f : peer.Requests()) {
        if (f.size() > 30 && f[17] == 0x05) {
            ++writes;
            EXPECT_LT(((f[28] << 16) | (f[29] << 8) | f[30]) / 8, 8);
        }
        if (f.size() > 30 && f[17] == 0x04) ++reads;
    }
    EXPECT_EQ(writes, 8);
    EXPECT_EQ(reads, 2);
}

TEST_F(PlcLinkTest, OnlyModulesThatAskExchangeAndOnlyInTheirDirections) {
    FakePeer peer;
    SetPlcLinkPort(peer.Port());
    const int quiet = Module(kLogo, 0, "127.0.0.1", 0, 0);
    const int otherWay = Module(kCpu, 2, "127.0.0.1", 0, 0);
    const int neither = Module(kLogo, 1, "127.0.0.1", 2, -1);
    s.view.OnModeSimulate();
    ASSERT_EQ(g_bLogoLinkOk, 1);
    const size_t before = peer.Requests().size();
    Logo(quiet);
    Logo(otherWay);
    Logo(neither);
    EXPECT_EQ(peer.Requests().size(), before);
    EXPECT_EQ(g_bLogoLinkOk, 1);
    // And no exchange while the flag is down.
    g_bLogoLinkOk = 0;
    s.view.m_nParam7[neither] = 0;
    Logo(neither);
    EXPECT_EQ(peer.Requests().size(), before);
}

TEST_F(PlcLinkTest, LastAskingModuleGivesTheAddress) {
    FakePeer peer;
    SetPlcLinkPort(peer.Port());
    Module(kLogo, 1, "127.0.0.1");
    const int cpu = Module(kCpu, 1, "127.0.0.");  // no address
    s.view.OnModeSimulate();
    EXPECT_EQ(g_nLogoModuleSlot, cpu);
    EXPECT_EQ(g_bLogoLinkOk, 0);
    EXPECT_EQ(Pane(1), "Sin conexi\xF3n LOGO");
    EXPECT_EQ(Pane(0), "Error comunicaci\xF3n");
    EXPECT_EQ(peer.Connections(), 0);

    s.view.m_strContent[cpu] = "127.000.000.001";
    s.view.OnModeSimulate();
    EXPECT_EQ(g_bLogoLinkOk, 1);
    EXPECT_EQ(Pane(1), "Conexi\xF3n LOGO");
}

// Each failure at the connect, with the attempts it takes (the peer's connections) and no wait
// for an answer the peer gave; a silence is waited for once, for the S7-1200 link's own 50 ms
// on the real clock: not before it, and not much after it less the waits for the processor.
TEST_F(PlcLinkTest, ConnectFailuresReportedWithinTheirBounds) {
    struct Case {
        const char* what;
        int type, lineSize;
        Fault fault;
        int faults;           // how many connects the peer spoils
        const char* pane1;
        int connections;      // TCP connections the peer saw
    };
    const Case cases[] = {
        {"LOGO! refused", kLogo, 1, Fault::Disconnect, -1, "Sin conexi\xF3n LOGO", 1},
        {"S7-1200 refused twice", kS7, 1, Fault::Disconnect, -1, "Sin conexi\xF3n S7-1200", 2},
        {"S7-1200 refused once", kS7, 1, Fault::Disconnect, 1, "Conexi\xF3n S7-1200", 2},
        {"S7-1200 silent: no second wait", kS7, 1, Fault::Silence, -1, "Sin conexi\xF3n S7-1200", 1},
        {"CPU on the S7-1200 link", kCpu, 2, Fault::None, 0, "Conexi\xF3n PLC", 1},
        {"S7-1200 garbage", kS7, 1, Fault::Oversized, 1, "Conexi\xF3n S7-1200", 2},
    };
    constexpr double kS7OwnTimeout = 0.05;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const bool silent = c.fault == Fault::Silence;
        FakePeer peer(c.fault, Kind::Connect);
        peer.FaultCount(c.faults);
        if (silent) peer.KeepRealTime();
        SetPlcLinkAnswerTimeout(silent ? 0 : kPatientUs);
        SetPlcLinkPort(peer.Port());
        s.view.ClearSlotTable();
        s.status.SetPaneText(0, "");
        Module(c.type, c.lineSize, "127.0.0.1");
        const auto start = Clock::now();
        const RunStopwatch watch;
        s.view.OnModeSimulate();
        const double own = watch.Seconds();
        if (silent) {
            EXPECT_GE(std::chrono::duration<double>(Clock::now() - start).count(), kS7OwnTimeout);
            EXPECT_LT(own, kS7OwnTimeout + 1.0);
        }
        EXPECT_EQ(Pane(1), c.pane1);
        const bool up = std::string(c.pane1).rfind("Conexi", 0) == 0;
        EXPECT_EQ(Pane(0), up ? "" : "Error comunicaci\xF3n");
        EXPECT_EQ(up ? 1 : 0, c.type == kLogo ? g_bLogoLinkOk : g_bS7LinkOk);
        s.view.OnModeStop();
        ASSERT_TRUE(peer.WaitSettled());
        EXPECT_EQ(peer.Connections(), c.connections);
        EXPECT_EQ(peer.Silences(), silent ? 1 : 0);
    }
    // Nobody answering the TCP handshake: one bounded wait, no second attempt.
    {
        s7test::FullListener full;
        SetPlcLinkPort(full.Port());
        s.view.ClearSlotTable();
        Module(kS7, 1, "127.0.0.1");
        const RunStopwatch watch;
        s.view.OnModeSimulate();
        EXPECT_LT(watch.Seconds(), s7::kConnectTimeoutMs / 1000.0 + 1.5);
        EXPECT_EQ(g_bS7LinkOk, 0);
        EXPECT_EQ(Pane(1), "Sin conexi\xF3n S7-1200");
        s.view.OnModeStop();
    }
    // Nobody listening.
    SetPlcLinkPort(s7test::ClosedPort());
    s.view.ClearSlotTable();
    Module(kLogo, 1, "127.0.0.1");
    s.view.OnModeSimulate();
    EXPECT_EQ(g_bLogoLinkOk, 0);
    EXPECT_EQ(Pane(1), "Sin conexi\xF3n LOGO");
    EXPECT_FALSE(PlcLinkOpen(PlcLinkKind::Logo));
}

// A transfer that fails takes the link down for the rest of the run, says so, and leaves the
// image as it was.
TEST_F(PlcLinkTest, FailedExchangeTakesTheLinkDown) {
    struct Case {
        const char* what;
        Fault fault;
        Kind at;
    };
    const Case cases[] = {
        {"error class", Fault::ErrorClass, Kind::Read}, {"item refused", Fault::ItemError, Kind::Read},
        {"short data", Fault::ShortData, Kind::Read},   {"wrong reference", Fault::WrongRef, Kind::Read},
        {"silence", Fault::Silence, Kind::Read},         {"oversized", Fault::Oversized, Kind::Read},
        {"disconnect", Fault::Disconnect, Kind::Read},   {"write refused", Fault::ItemError, Kind::Write},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FakePeer peer(c.fault, c.at);
        SetPlcLinkPort(peer.Port());
        s.view.ClearSlotTable();
        s.status.SetPaneText(0, "");
        const int m = Module(kS7, 1, "127.0.0.1", c.at == Kind::Read ? 0 : 1, 3);
        s.view.OnModeSimulate();
        ASSERT_EQ(g_bS7LinkOk, 1);
        g_nInByte[0] = 0x81;
        g_nInBit[0][0] = 0;
        g_nInBit[0][7] = 0;
        // At most one answer is waited for in vain.
        S7(m);
        EXPECT_EQ(peer.Silences(), c.fault == Fault::Silence ? 1 : 0);
        EXPECT_EQ(g_bS7LinkOk, 0);
        EXPECT_FALSE(PlcLinkOpen(PlcLinkKind::S7));
        EXPECT_EQ(Pane(1), "Sin conexi\xF3n S7-1200");
        EXPECT_EQ(Pane(0), "Error comunicaci\xF3n");
        if (c.at == Kind::Read) {
            EXPECT_EQ(g_nInByte[0], 0x81);
            EXPECT_EQ(g_nInBit[0][0], 1);
            EXPECT_EQ(g_nInBit[0][7], 1);
        }
        // The callers stop; were one to call again, nothing would go out. (Every request sent
        // so far was answered or left unanswered, so the peer holds them all already.)
        const size_t sent = peer.Requests().size();
        g_bS7LinkOk = 1;
        S7(m);
        EXPECT_EQ(g_bS7LinkOk, 0);
        s.view.OnModeStop();
        ASSERT_TRUE(peer.WaitSettled());
        EXPECT_EQ(peer.Requests().size(), sent);
    }
}

// Any write that fails, not only an area's first, and a later read that leaves the
// connection broken, take the link down within that exchange: its socket is closed at once
// (the controller sees the end of the stream before any further exchange).
TEST_F(PlcLinkTest, LaterFailedTransferClosesTheSocketAtOnce) {
    struct Case {
        const char* what;
        int type;
        Fault fault;
        Kind at;
        int after;       // matching requests answered before the fault
        int first, second;
        int sent;        // requests of that kind the controller received
    };
    const Case cases[] = {
        {"S7-1200 second write silent", kS7, Fault::Silence, Kind::Write, 1, 1, 3, 2},
        {"S7-1200 last output write refused", kS7, Fault::ItemError, Kind::Write, 7, 3, 1, 8},
        {"S7-1200 third input write refused", kS7, Fault::ErrorClass, Kind::Write, 2, 1, 1, 16},
        {"LOGO! second output write silent", kLogo, Fault::Silence, Kind::Write, 1, 0, 1, 2},
        {"LOGO! third write refused", kLogo, Fault::ItemError, Kind::Write, 2, 1, 3, 3},
        {"S7-1200 second read silent", kS7, Fault::Silence, Kind::Read, 1, 0, 3, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FakePeer peer(c.fault, c.at);
        peer.FaultAfter(c.after);
        peer.FaultCount(1);
        SetPlcLinkPort(peer.Port());
        s.view.ClearSlotTable();
        s.status.SetPaneText(0, "");
        const int m = Module(c.type, 1, "127.0.0.1", c.first, c.second);
        s.view.OnModeSimulate();
        const bool logo = c.type == kLogo;
        int& flag = logo ? g_bLogoLinkOk : g_bS7LinkOk;
        ASSERT_EQ(flag, 1);
        logo ? Logo(m) : S7(m);
        EXPECT_EQ(peer.Silences(), c.fault == Fault::Silence ? 1 : 0);
        EXPECT_EQ(flag, 0);
        EXPECT_FALSE(PlcLinkOpen(logo ? PlcLinkKind::Logo : PlcLinkKind::S7));
        EXPECT_EQ(Pane(1), logo ? "Sin conexi\xF3n LOGO" : "Sin conexi\xF3n S7-1200");
        EXPECT_EQ(Pane(0), "Error comunicaci\xF3n");
        EXPECT_TRUE(peer.WaitHangups(1));
        int sent = 0;
        for (const auto& f : peer.Requests())
            if (f.size() > 17 && f[17] == (c.at == Kind::Write ? 0x05 : 0x04)) ++sent;
        EXPECT_EQ(sent, c.sent);
        EXPECT_EQ(peer.Connections(), 1);
        s.view.OnModeStop();
    }
}

TEST_F(PlcLinkTest, BothLinksSideBySide) {
    FakePeer peer;
    SetPlcLinkPort(peer.Port());
    peer.Set(s7::kAreaDataBlocks, 0, 0x42);
    peer.Set(s7::kAreaInputs, 5, 0x24);
    const int logo = Module(kLogo, 1, "127.0.0.1", 0, 3);
    const int s7m = Module(kS7, 1, "127.0.0.1", 0, 3);
    s.view.OnModeSimulate();
    ASSERT_EQ(g_bLogoLinkOk, 1);
    ASSERT_EQ(g_bS7LinkOk, 1);
    Logo(logo);
    EXPECT_EQ(g_nInByte[0], 0x42);
    S7(s7m);
    EXPECT_EQ(g_nInByte[5], 0x24);
    Logo(logo);
    EXPECT_EQ(g_bLogoLinkOk, 1);
    EXPECT_EQ(g_bS7LinkOk, 1);
    EXPECT_EQ(peer.Connections(), 2);
}

TEST_F(PlcLinkTest, StopClosesResumeKeepsRestartReconnects) {
    FakePeer peer;
    SetPlcLinkPort(peer.Port());
    const int m = Module(kLogo, 1, "127.0.0.1", 0, 3);
    s.view.OnModeSimulate();
    ASSERT_TRUE(PlcLinkOpen(PlcLinkKind::Logo));

    // Pause and resume: the same connection goes on.
    s.view.OnModePause();
    s.view.OnModeSimulate();
    EXPECT_EQ(g_bLogoLinkOk, 1);
    Logo(m);
    EXPECT_EQ(g_bLogoLinkOk, 1);
    EXPECT_EQ(peer.Connections(), 1);

    // Simulate again while running: a new connection, the image from zeros.
    g_nInByte[1] = 7;
    s.view.OnModeSimulate();
    EXPECT_EQ(g_nInByte[1], 0);
    EXPECT_TRUE(PlcLinkOpen(PlcLinkKind::Logo));
    EXPECT_EQ(peer.Connections(), 2);

    s.view.OnModeStop();
    EXPECT_FALSE(PlcLinkOpen(PlcLinkKind::Logo));
    EXPECT_EQ(g_bLogoLinkOk, 0);

    // A sheet that no longer asks closes nothing it did not open and opens nothing.
    s.view.m_nLineSize[m] = 0;
    s.view.OnModeSimulate();
    EXPECT_EQ(g_bLogoLinkOk, 0);
    EXPECT_FALSE(PlcLinkOpen(PlcLinkKind::Logo));
}

TEST_F(PlcLinkTest, FaultStopClosesTheLink) {
    FakePeer peer;
    SetPlcLinkPort(peer.Port());
    Module(kLogo, 1, "127.0.0.1", 0, 3);
    s.view.OnModeSimulate();
    ASSERT_TRUE(PlcLinkOpen(PlcLinkKind::Logo));
    s.view.ShortCircuitFault();
    EXPECT_EQ(s.view.m_bSimulating, 0);
    EXPECT_FALSE(PlcLinkOpen(PlcLinkKind::Logo));
}

}  // namespace

}  // namespace
}  // namespace zvt_families_plc_plc_link_test
