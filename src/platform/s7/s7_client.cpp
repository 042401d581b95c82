#include "platform/s7/s7_client.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <mutex>
#include <set>

#include "platform/program_state.h"
#include "platform/s7/s7_frames.h"

namespace s7 {

namespace {

using Clock = std::chrono::steady_clock;

ClockReading g_pfnClock = nullptr;
ZV_PROGRAM_STATE(g_pfnClock);

// How often a wait reads a test's clock again.
constexpr int kTestClockReadMs = 5;

Clock::time_point Now() { return g_pfnClock ? g_pfnClock() : Clock::now(); }

// The descriptors openSocket answered and closeSocket has not closed.
std::mutex& OwnedMutex() {
    static std::mutex m;
    return m;
}
std::set<int>& Owned() {
    static std::set<int> fds;
    return fds;
}

thread_local int t_lastOpen = kOk;

int OpenFailed(int result) {
    t_lastOpen = result;
    return 0;
}

// Milliseconds left until the deadline, rounded up, for poll.
int MsLeft(Clock::time_point deadline) {
    const auto left = std::chrono::duration_cast<std::chrono::microseconds>(deadline - Now()).count();
    if (left <= 0) return 0;
    const auto ms = (left + 999) / 1000;
    return ms > 1000000 ? 1000000 : static_cast<int>(ms);
}

enum class Wait { Ready, TimedOut, Failed };

// Waits until fd is ready for events or the deadline passes.
Wait WaitFor(int fd, short events, Clock::time_point deadline) {
    for (;;) {
        if (Now() >= deadline) return Wait::TimedOut;
        pollfd p{fd, events, 0};
        const int ms = MsLeft(deadline);
        const int r = ::poll(&p, 1, g_pfnClock && ms > kTestClockReadMs ? kTestClockReadMs : ms);
        if (r > 0) return Wait::Ready;
        if (r < 0 && errno != EINTR) return Wait::Failed;
    }
}

int SendAll(int fd, const Bytes& frame, Clock::time_point deadline) {
    std::size_t sent = 0;
    while (sent < frame.size()) {
        const ssize_t n = ::send(fd, frame.data() + sent, frame.size() - sent, MSG_NOSIGNAL | MSG_DONTWAIT);
        if (n > 0) {
            sent += static_cast<std::size_t>(n);
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            const Wait w = WaitFor(fd, POLLOUT, deadline);
            if (w != Wait::Ready) return w == Wait::TimedOut ? kTimeout : kClosed;
            continue;
        }
        return kClosed;
    }
    return kOk;
}

int ReceiveExactly(int fd, std::uint8_t* out, std::size_t size, Clock::time_point deadline) {
    std::size_t got = 0;
    while (got < size) {
        const ssize_t n = ::recv(fd, out + got, size - got, MSG_DONTWAIT);
        if (n > 0) {
            got += static_cast<std::size_t>(n);
            continue;
        }
        if (n == 0) return kClosed;
        if (errno == EINTR) continue;
        if (errno == EAGAIN || errno == EWOULDBLOCK) {
            const Wait w = WaitFor(fd, POLLIN, deadline);
            if (w != Wait::Ready) return w == Wait::TimedOut ? kTimeout : kClosed;
            continue;
        }
        return kClosed;
    }
    return kOk;
}

// One TPKT frame: the header, then as many bytes as it announces (never more than
// kMaxFrameSize; a header announcing more is malformed and nothing more is read).
int ReceiveFrame(int fd, Bytes& frame, Clock::time_point deadline) {
    frame.assign(kTpktHeaderSize, 0);
    if (const int r = ReceiveExactly(fd, frame.data(), kTpktHeaderSize, deadline); r != kOk) return r;
    const std::size_t length = FrameLength(frame.data());
    if (length == 0) return kMalformed;
    frame.resize(length);
    return ReceiveExactly(fd, frame.data() + kTpktHeaderSize, length - kTpktHeaderSize, deadline);
}

int FromReply(Reply reply) {
    switch (reply) {
    case Reply::Ok: return kOk;
    case Reply::Malformed: return kMalformed;
    case Reply::WrongReference: return kWrongReference;
    case Reply::Disconnect: return kDisconnected;
    case Reply::PeerError: return kPeerError;
    case Reply::ItemError: return kItemError;
    }
    return kMalformed;
}

// Results after which the byte stream can no longer be trusted.
bool Breaks(int result) {
    return result == kTimeout || result == kClosed || result == kMalformed || result == kWrongReference ||
           result == kDisconnected;
}

// Records a call's result; a breaking one breaks the connection for good.
int Finish(daveConnection* dc, int result) {
    dc->lastResult = result;
    if (Breaks(result)) {
        dc->broken = true;
        dc->connected = false;
    }
    return result;
}

bool Usable(const daveConnection* dc) { return dc && dc->di && dc->di->usable && !dc->broken; }

Clock::time_point Deadline(const daveConnection* dc) {
    const int us = dc->di->timeoutUs > 0 ? dc->di->timeoutUs : 0;
    return Now() + std::chrono::microseconds(us);
}

// Sends a request and receives one frame in answer, within the interface's timeout.
int RoundTrip(daveConnection* dc, const Bytes& request, Bytes& reply) {
    const Clock::time_point deadline = Deadline(dc);
    if (const int r = SendAll(dc->di->fd, request, deadline); r != kOk) return r;
    return ReceiveFrame(dc->di->fd, reply, deadline);
}

std::uint16_t NextReference(daveConnection* dc) {
    const std::uint16_t ref = dc->nextReference;
    dc->nextReference = static_cast<std::uint16_t>(ref == 0xFFFF ? 1 : ref + 1);
    return ref;
}

bool ItemFits(const daveConnection* dc, int area, int db, int start, int length) {
    if (area != kAreaInputs && area != kAreaOutputs && area != kAreaFlags && area != kAreaDataBlocks) return false;
    if (db < 0 || db > 0xFFFF || start < 0 || start > 0xFFFF) return false;
    // Request of a write: 10 header + 14 item + 4 data header + bytes; reply of a read:
    // 12 header + 2 parameters + 4 data header + bytes.
    return length >= 1 && length <= kMaxItemBytes && 28 + length <= dc->pduSize;
}

}  // namespace

bool ParseAddress(std::string_view text, std::array<std::uint8_t, 4>& out) {
    std::size_t pos = 0;
    for (int group = 0; group < 4; ++group) {
        if (group > 0) {
            if (pos >= text.size() || text[pos] != '.') return false;
            ++pos;
        }
        int value = 0;
        int digits = 0;
        while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9' && digits < 4) {
            value = value * 10 + (text[pos] - '0');
            ++digits;
            ++pos;
        }
        if (digits == 0 || digits > 3 || value > 255) return false;
        out[static_cast<std::size_t>(group)] = static_cast<std::uint8_t>(value);
    }
    return pos == text.size() && out[0] != 0;
}

int openSocket(int port, const char* address) {
    std::array<std::uint8_t, 4> ip{};
    if (!address || port < 1 || port > 65535 || !ParseAddress(address, ip)) return OpenFailed(kBadRequest);
    int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0) return OpenFailed(kClosed);
    if (fd == 0) {
        // 0 means failure to the callers: move the socket off it.
        const int moved = ::fcntl(fd, F_DUPFD_CLOEXEC, 3);
        ::close(fd);
        if (moved < 0) return OpenFailed(kClosed);
        fd = moved;
    }
    sockaddr_in sa{};
    sa.sin_family = AF_INET;
    sa.sin_port = htons(static_cast<std::uint16_t>(port));
    std::memcpy(&sa.sin_addr.s_addr, ip.data(), 4);
    const auto deadline = Now() + std::chrono::milliseconds(kConnectTimeoutMs);
    int r = ::connect(fd, reinterpret_cast<const sockaddr*>(&sa), sizeof sa);
    bool timedOut = false;
    if (r != 0 && (errno == EINPROGRESS || errno == EINTR)) {
        int error = ETIMEDOUT;
        const Wait w = WaitFor(fd, POLLOUT, deadline);
        if (w == Wait::TimedOut) {
            timedOut = true;
        } else if (w == Wait::Failed) {
            error = EIO;
        } else {
            socklen_t len = sizeof error;
            if (::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &len) != 0) error = EIO;
            timedOut = error == ETIMEDOUT;
        }
        r = error == 0 ? 0 : -1;
    }
    if (r != 0) {
        ::close(fd);
        return OpenFailed(timedOut ? kTimeout : kClosed);
    }
    const int one = 1;
    ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
    t_lastOpen = kOk;
    const std::lock_guard<std::mutex> lock(OwnedMutex());
    Owned().insert(fd);
    return fd;
}

int LastOpenResult() { return t_lastOpen; }

void closeSocket(int fd) {
    {
        const std::lock_guard<std::mutex> lock(OwnedMutex());
        if (Owned().erase(fd) == 0) return;
    }
    ::close(fd);
}

bool OwnsSocket(int fd) {
    const std::lock_guard<std::mutex> lock(OwnedMutex());
    return Owned().count(fd) != 0;
}

std::unique_ptr<daveInterface> daveNewInterface(daveFileDescriptors fds, const char* name, int localMpi,
                                                int protocol, int speed) {
    (void)name;
    (void)localMpi;
    (void)speed;
    auto di = std::make_unique<daveInterface>();
    di->fd = fds.rfd;
    di->usable = fds.rfd == fds.wfd && protocol == kProtocolIsoTcp && OwnsSocket(fds.rfd);
    return di;
}

void daveSetTimeout(daveInterface* di, int microseconds) {
    if (di) di->timeoutUs = microseconds < 0 ? 0 : microseconds;
}

std::unique_ptr<daveConnection> daveNewConnection(daveInterface* di, int mpi, int rack, int slot) {
    (void)mpi;
    auto dc = std::make_unique<daveConnection>();
    dc->di = di;
    dc->rack = rack;
    dc->slot = slot;
    return dc;
}

int daveConnectPLC(daveConnection* dc) {
    if (!dc) return kNoConnection;
    if (!Usable(dc) || dc->connected) return Finish(dc, kNoConnection);
    // The socket must still be ours: a descriptor closed and opened again for another
    // link must not be spoken on.
    if (!OwnsSocket(dc->di->fd)) return Finish(dc, kClosed);
    Bytes reply;
    int r = RoundTrip(dc, ConnectRequest(kCallingTsap, CalledTsap(dc->rack, dc->slot)), reply);
    ReplyInfo info;
    if (r == kOk) r = FromReply(ParseConnectConfirm(reply.data(), reply.size(), info));
    if (r != kOk) return Finish(dc, Breaks(r) ? r : kMalformed);

    const std::uint16_t ref = NextReference(dc);
    r = RoundTrip(dc, SetupRequest(ref, kRequestedPduSize), reply);
    if (r == kOk) r = FromReply(ParseSetupReply(reply.data(), reply.size(), ref, info));
    if (r != kOk) {
        // Refused setup leaves nothing to talk over.
        Finish(dc, r);
        dc->broken = true;
        return r;
    }
    dc->pduSize = info.pduSize < kRequestedPduSize ? info.pduSize : kRequestedPduSize;
    dc->connected = true;
    return Finish(dc, kOk);
}

int daveReadBytes(daveConnection* dc, int area, int db, int start, int length, void* buffer) {
    if (!dc) return kNoConnection;
    if (!Usable(dc) || !dc->connected || !OwnsSocket(dc->di->fd)) return Finish(dc, kNoConnection);
    if (!ItemFits(dc, area, db, start, length)) return Finish(dc, kBadRequest);
    const std::uint16_t ref = NextReference(dc);
    Bytes reply;
    int r = RoundTrip(dc, ReadRequest(ref, area, db, start, length), reply);
    Bytes bytes;
    ReplyInfo info;
    if (r == kOk) r = FromReply(ParseReadReply(reply.data(), reply.size(), ref, length, bytes, info));
    if (r != kOk) return Finish(dc, r);
    dc->data = std::move(bytes);
    dc->readPos = 0;
    if (buffer) std::memcpy(buffer, dc->data.data(), dc->data.size());
    return Finish(dc, kOk);
}

int daveWriteBytes(daveConnection* dc, int area, int db, int start, int length, const void* buffer) {
    if (!dc) return kNoConnection;
    if (!Usable(dc) || !dc->connected || !OwnsSocket(dc->di->fd)) return Finish(dc, kNoConnection);
    if (!buffer || !ItemFits(dc, area, db, start, length)) return Finish(dc, kBadRequest);
    const std::uint16_t ref = NextReference(dc);
    Bytes reply;
    int r = RoundTrip(dc, WriteRequest(ref, area, db, start, static_cast<const std::uint8_t*>(buffer), length),
                      reply);
    ReplyInfo info;
    if (r == kOk) r = FromReply(ParseWriteReply(reply.data(), reply.size(), ref, info));
    return Finish(dc, r);
}

int daveGetU8(daveConnection* dc) {
    if (!dc || dc->readPos >= dc->data.size()) return 0;
    return dc->data[dc->readPos++];
}

int LastResult(const daveConnection* dc) { return dc ? dc->lastResult : kNoConnection; }
bool IsBroken(const daveConnection* dc) { return !dc || dc->broken; }

void SetClock(ClockReading now) { g_pfnClock = now; }

}  // namespace s7
