// The PLC link against an independent S7 server: the node-snap7 package's server, started by
// s7_peer_server.js on 127.0.0.1 (scripts/install-deps.sh installs the package). The LOGO!
// and the S7-1200 links move their bytes to and from it byte for byte, both ways. Skipped,
// with the reason, when node, the package or a port is missing.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "../../engine/sim_fixture.h"
#include "families/plc/plc_link.h"
#include "platform/s7/s7_client.h"

extern char** environ;

namespace zvt_families_plc_plc_link_server_test {
namespace {

namespace {

using Clock = std::chrono::steady_clock;

// Where scripts/install-deps.sh puts the package's node_modules.
std::string NodeModules() {
    std::string cache;
    if (const char* d = std::getenv("ZV_DEPS_CACHE"); d && *d) {
        cache = d;
    } else if (const char* x = std::getenv("XDG_CACHE_HOME"); x && *x) {
        cache = std::string(x) + "/zentorvik";
    } else if (const char* h = std::getenv("HOME"); h && *h) {
        cache = std::string(h) + "/.cache/zentorvik";
    }
    return cache + "/node-snap7/node_modules";
}

// What the test waits for from the server (its start, a dump, its answers to the links) is
// bounded only to end a test whose server is broken, long after the slowest machine would have
// got there.
constexpr double kHangSeconds = 300;

// The server process: its standard input and output as pipes, every read bounded.
class PeerServer {
public:
    PeerServer(const std::string& db0, const std::string& pe, const std::string& pa) {
        // A server that died must not take the test with it when it is written to.
        ::signal(SIGPIPE, SIG_IGN);
        const std::string script = std::string(ZV_TEST_DATA) + "/../families/plc/s7_peer_server.js";
        int in[2], out[2], err[2];
        if (::pipe2(in, O_CLOEXEC) != 0 || ::pipe2(out, O_CLOEXEC) != 0 || ::pipe2(err, O_CLOEXEC) != 0) {
            problem_ = "no pipes";
            return;
        }
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, in[0], 0);
        posix_spawn_file_actions_adddup2(&actions, out[1], 1);
        posix_spawn_file_actions_adddup2(&actions, err[1], 2);
        const char* path = std::getenv("PATH");
        std::vector<std::string> env{"NODE_PATH=" + NodeModules(), "PATH=" + std::string(path ? path : "/usr/bin:/bin")};
        std::vector<char*> envp;
        for (std::string& e : env) envp.push_back(e.data());
        envp.push_back(nullptr);
        std::vector<std::string> argv{"node", script, "serve", db0, pe, pa};
        std::vector<char*> args;
        for (std::string& a : argv) args.push_back(a.data());
        args.push_back(nullptr);
        const int r = ::posix_spawnp(&pid_, "node", &actions, nullptr, args.data(), envp.data());
        posix_spawn_file_actions_destroy(&actions);
        ::close(in[0]);
        ::close(out[1]);
        ::close(err[1]);
        toServer_ = in[1];
        fromServer_ = out[0];
        errors_ = err[0];
        if (r != 0) {
            pid_ = -1;
            problem_ = "node is not installed";
            missing_ = true;
            return;
        }
        const std::string ready = Line(kHangSeconds);
        if (ready.rfind("ready ", 0) != 0) {
            const std::string why = ErrorText();
            problem_ = "the node-snap7 server did not start (" + why + ")";
            missing_ = why.find("not installed") != std::string::npos;
            return;
        }
        port_ = std::atoi(ready.c_str() + 6);
    }
    ~PeerServer() {
        if (pid_ > 0) {
            Send("quit");
            int status = 0;
            const auto start = Clock::now();
            while (::waitpid(pid_, &status, WNOHANG) == 0) {
                if (Clock::now() - start > std::chrono::seconds(3)) {
                    ::kill(pid_, SIGKILL);
                    ::waitpid(pid_, &status, 0);
                    break;
                }
                ::usleep(10000);
            }
        }
        for (int fd : {toServer_, fromServer_, errors_})
            if (fd >= 0) ::close(fd);
    }
    PeerServer(const PeerServer&) = delete;
    PeerServer& operator=(const PeerServer&) = delete;

    int Port() const { return port_; }
    const std::string& Problem() const { return problem_; }
    // Node or the package is missing (rather than the server failing to start).
    bool Missing() const { return missing_; }

    // "db0=HEX pe=HEX pa=HEX": the server's three areas now.
    std::string Dump() {
        Send("dump");
        return Line(kHangSeconds);
    }

private:
    void Send(const std::string& line) {
        const std::string text = line + "\n";
        if (toServer_ >= 0) (void)!::write(toServer_, text.data(), text.size());
    }
    // The next line of the server's output, or "" after `seconds`.
    std::string Line(double seconds) {
        const auto deadline = Clock::now() + std::chrono::duration<double>(seconds);
        for (;;) {
            const size_t nl = buffer_.find('\n');
            if (nl != std::string::npos) {
                std::string line = buffer_.substr(0, nl);
                buffer_.erase(0, nl + 1);
                return line;
            }
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
            if (left <= 0) return "";
            pollfd p{fromServer_, POLLIN, 0};
            if (::poll(&p, 1, static_cast<int>(left)) <= 0) return "";
            char chunk[512];
            const ssize_t n = ::read(fromServer_, chunk, sizeof chunk);
            if (n <= 0) return "";
            buffer_.append(chunk, static_cast<size_t>(n));
        }
    }
    std::string ErrorText() {
        std::string text;
        pollfd p{errors_, POLLIN, 0};
        char chunk[512];
        while (::poll(&p, 1, 200) > 0) {
            const ssize_t n = ::read(errors_, chunk, sizeof chunk);
            if (n <= 0) break;
            text.append(chunk, static_cast<size_t>(n));
        }
        while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
        return text.empty() ? "no message" : text;
    }

    pid_t pid_ = -1;
    int toServer_ = -1, fromServer_ = -1, errors_ = -1;
    int port_ = 0;
    std::string buffer_;
    std::string problem_;
    bool missing_ = false;
};

std::string Hex(const int* bytes, int n) {
    std::string s;
    char b[3];
    for (int i = 0; i < n; ++i) {
        std::snprintf(b, sizeof b, "%02x", bytes[i] & 0xFF);
        s += b;
    }
    return s;
}

// The hex of one area in a dump line ("db0", "pe" or "pa").
std::string AreaOf(const std::string& dump, const std::string& name) {
    const size_t at = dump.find(name + "=");
    if (at == std::string::npos) return "";
    const size_t start = at + name.size() + 1;
    return dump.substr(start, dump.find(' ', start) - start);
}

void SetOutBits(const std::vector<int>& bytes) {
    for (size_t b = 0; b < bytes.size(); ++b)
        for (int k = 0; k < 8; ++k) g_nOutBit[b][k] = (bytes[b] >> k) & 1;
}
void SetInBits(const std::vector<int>& bytes) {
    for (size_t b = 0; b < bytes.size(); ++b)
        for (int k = 0; k < 8; ++k) g_nInBit[b][k] = (bytes[b] >> k) & 1;
}

class PlcLinkServerTest : public EngineTest {
protected:
    // The server may answer later than the S7-1200 link's 50 ms on a busy machine: the links
    // wait for it as long as the test does.
    PlcLinkServerTest() { SetPlcLinkAnswerTimeout(static_cast<int>(kHangSeconds * 1e6)); }
    ~PlcLinkServerTest() override {
        SetPlcLinkAnswerTimeout(0);
        ClosePlcLinks();
        SetPlcLinkPort(s7::kIsoTcpPort);
        g_bLogoLinkOk = g_bS7LinkOk = 0;
    }
    int Module(int type, int first, int second) {
        const int i = s.Add(type, 10 + 100 * s.view.m_nCount, 10);
        s.view.m_nLineSize[i] = 1;
        s.view.m_strContent[i] = "127.0.0.1";
        s.view.m_nParam7[i] = first;
        s.view.m_nParam8[i] = second;
        return i;
    }
    void Exchange(int slot) {
        s.view.m_nCur = slot;
        if (s.view.m_nType[slot] == 10202)
            ExchangeLogoIo(s.view);
        else
            ExchangeS71200Io(s.view);
    }
    TestSheet s;
};

TEST_F(PlcLinkServerTest, BothLinksMoveTheirBytesBothWays) {
    PeerServer server("1122f3445566778899aabbccddeeff00", "0102040810204080ffeeddccbbaa9988",
                      "a0a1a2a3a4a5a6a7a8a9aaabacadaeaf");
    // In CI the set-up step installs the package: its absence there is a failure.
    const char* ci = std::getenv("CI");
    if (server.Missing() && ci && *ci) FAIL() << server.Problem() << " (run scripts/install-deps.sh)";
    if (!server.Problem().empty()) GTEST_SKIP() << server.Problem();
    SetPlcLinkPort(server.Port());
    const int logo = Module(10202, 0, 1);
    const int s7m = Module(10203, 0, 1);
    s.view.OnModeSimulate();
    ASSERT_EQ(g_bLogoLinkOk, 1);
    ASSERT_EQ(g_bS7LinkOk, 1);

    // LOGO!: data block 0 bytes 0..2 into the inputs, outputs 0..2 to the controller.
    SetOutBits({0x5A, 0xC3, 0x81, 0xFF});
    Exchange(logo);
    EXPECT_EQ(Hex(g_nInByte, 3), "1122f3");
    EXPECT_EQ(g_nInBit[2][0], 1);
    EXPECT_EQ(g_nInBit[2][2], 0);
    std::string dump = server.Dump();
    EXPECT_EQ(AreaOf(dump, "pa"), "5ac381a3a4a5a6a7a8a9aaabacadaeaf") << dump;

    // S7-1200: inputs 0..7 in two reads, outputs 0..7 to the controller, nothing past them.
    SetOutBits({0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0xF8});
    Exchange(s7m);
    EXPECT_EQ(Hex(g_nInByte, 8), "0102040810204080");
    EXPECT_EQ(g_nInBit[7][7], 1);
    dump = server.Dump();
    EXPECT_EQ(AreaOf(dump, "pa"), "01020304050607f8a8a9aaabacadaeaf") << dump;

    // The other directions: the image's inputs to the controller, its outputs read back.
    s.view.m_nParam7[logo] = 1;
    s.view.m_nParam8[logo] = 0;
    s.view.m_nParam7[s7m] = 1;
    s.view.m_nParam8[s7m] = 0;
    SetInBits({0x0F, 0xF0, 0x3C, 0x99, 0x42, 0x24, 0x18, 0x81});
    Exchange(logo);
    EXPECT_EQ(Hex(g_nOutByte, 3), "010203");
    dump = server.Dump();
    EXPECT_EQ(AreaOf(dump, "db0"), "0ff03c445566778899aabbccddeeff00") << dump;
    Exchange(s7m);
    EXPECT_EQ(Hex(g_nOutByte, 8), "01020304050607f8");
    EXPECT_EQ(g_nOutBit[7][3], 1);
    dump = server.Dump();
    EXPECT_EQ(AreaOf(dump, "pe"), "0ff03c9942241881ffeeddccbbaa9988") << dump;

    EXPECT_EQ(g_bLogoLinkOk, 1);
    EXPECT_EQ(g_bS7LinkOk, 1);
    EXPECT_EQ(s.status.GetPaneText(1), "Conexi\xF3n S7-1200");
    s.view.OnModeStop();
    EXPECT_FALSE(PlcLinkOpen(PlcLinkKind::Logo));
    EXPECT_FALSE(PlcLinkOpen(PlcLinkKind::S7));
}

}  // namespace

}  // namespace
}  // namespace zvt_families_plc_plc_link_server_test
