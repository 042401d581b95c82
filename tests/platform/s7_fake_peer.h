// A scripted controller for the link tests: listens on 127.0.0.1 at an ephemeral port,
// serves the areas from memory like a controller, or breaks the protocol in one chosen way
// at one chosen kind of request. The destructor stops and joins it.
//
// While it lives, the link client reads its deadlines from the peer's clock (s7::SetClock): the
// steady clock, moved a day ahead by every request the peer leaves unanswered. The client's
// wait for that answer then ends as it would once its time ran out, whatever its timeout and
// however long the machine took, and an answer the peer does give is never late: which request
// went unanswered is the peer's script, never the machine's speed. A test that times the
// client's own wait on the real clock asks for that (KeepRealTime).
//
// What a test waits for here (the client's hang-ups, the peer catching up with the client) is
// bounded by kHangSeconds only to end a test whose program is broken, long after the slowest
// machine would have got there.
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/s7/s7_client.h"

namespace s7test {

using Bytes = std::vector<std::uint8_t>;

inline constexpr double kHangSeconds = 300;

// The clock the client reads while a peer lives: the steady clock plus what the peers' silences
// added.
inline std::atomic<std::int64_t>& PeerClockAheadNs() {
    static std::atomic<std::int64_t> ns{0};
    return ns;
}
inline std::chrono::steady_clock::time_point PeerClockNow() {
    return std::chrono::steady_clock::now() + std::chrono::nanoseconds(PeerClockAheadNs().load());
}
// The peers alive (the clock is the client's while any is).
inline int& PeersAlive() {
    static int n = 0;
    return n;
}

enum class Fault {
    None,
    Disconnect,    // a disconnect request instead of the answer
    Silence,       // no answer at all
    ErrorClass,    // S7 header with error class 0x81 and code 0x04
    ItemError,     // item return code 0x0A (object does not exist)
    ShortData,     // one byte fewer than asked for
    Oversized,     // a TPKT header announcing 65535 bytes
    WrongRef,      // the PDU reference of another request
    CloseSocket,   // the socket closed instead of the answer
    BadTransport,  // transport size 0x07 on a read
};

// The request kinds a fault can be aimed at.
enum class Kind { Connect, Setup, Read, Write, Other };

inline void Put16(Bytes& b, unsigned v) {
    b.push_back(static_cast<std::uint8_t>(v >> 8));
    b.push_back(static_cast<std::uint8_t>(v));
}

// The frames are built in storage reserved for all of them first: growing a vector that began
// as a short brace list makes the compiler's bounds checks (with the sanitizers on) see a
// copy past its end.
inline Bytes Tpkt(const Bytes& body) {
    Bytes b;
    b.reserve(body.size() + 4);
    b.push_back(0x03);
    b.push_back(0x00);
    Put16(b, static_cast<unsigned>(body.size() + 4));
    b.insert(b.end(), body.begin(), body.end());
    return b;
}

// An acknowledgement with data: data unit, S7 header, parameters, data.
inline Bytes AckData(unsigned ref, const Bytes& params, const Bytes& data, int errorClass = 0, int errorCode = 0) {
    Bytes b;
    b.reserve(13 + params.size() + data.size());
    for (std::uint8_t c : {0x02, 0xF0, 0x80, 0x32, 0x03, 0x00, 0x00}) b.push_back(c);
    Put16(b, ref);
    Put16(b, static_cast<unsigned>(params.size()));
    Put16(b, static_cast<unsigned>(data.size()));
    b.push_back(static_cast<std::uint8_t>(errorClass));
    b.push_back(static_cast<std::uint8_t>(errorCode));
    b.insert(b.end(), params.begin(), params.end());
    b.insert(b.end(), data.begin(), data.end());
    return Tpkt(b);
}

inline Bytes ConnectConfirm() {
    return Tpkt({0x11, 0xD0, 0x00, 0x01, 0x00, 0x02, 0x00, 0xC0, 0x01, 0x0A, 0xC1, 0x02, 0x01, 0x00, 0xC2, 0x02,
                 0x01, 0x01});
}
inline Bytes DisconnectRequest() { return Tpkt({0x06, 0x80, 0x00, 0x01, 0x00, 0x02, 0x00}); }
inline Bytes SetupAck(unsigned ref, unsigned pdu = 240) {
    Bytes p{0xF0, 0x00, 0x00, 0x01, 0x00, 0x01};
    Put16(p, pdu);
    return AckData(ref, p, {});
}
inline Bytes ReadAck(unsigned ref, const Bytes& bytes, std::uint8_t transport = 0x04) {
    Bytes d{0xFF, transport};
    Put16(d, static_cast<unsigned>(transport == 0x04 ? bytes.size() * 8 : bytes.size()));
    d.insert(d.end(), bytes.begin(), bytes.end());
    return AckData(ref, {0x04, 0x01}, d);
}
inline Bytes WriteAck(unsigned ref, std::uint8_t code = 0xFF) { return AckData(ref, {0x05, 0x01}, {code}); }

class FakePeer {
public:
    // Serves at once on an ephemeral port of 127.0.0.1.
    explicit FakePeer(Fault fault = Fault::None, Kind at = Kind::Other) : fault_(fault), at_(at) {
        if (PeersAlive()++ == 0) {
            PeerClockAheadNs() = 0;
            s7::SetClock(&PeerClockNow);
        }
        listen_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in sa{};
        sa.sin_family = AF_INET;
        sa.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        sa.sin_port = 0;
        ::bind(listen_, reinterpret_cast<sockaddr*>(&sa), sizeof sa);
        ::listen(listen_, 4);
        socklen_t len = sizeof sa;
        ::getsockname(listen_, reinterpret_cast<sockaddr*>(&sa), &len);
        port_ = ntohs(sa.sin_port);
        thread_ = std::thread([this] { Run(); });
    }
    ~FakePeer() {
        stop_ = true;
        thread_.join();
        for (std::thread& t : served_) t.join();
        ::close(listen_);
        if (--PeersAlive() == 0) {
            s7::SetClock(nullptr);
            PeerClockAheadNs() = 0;
        }
    }
    FakePeer(const FakePeer&) = delete;
    FakePeer& operator=(const FakePeer&) = delete;

    int Port() const { return port_; }
    // Area memory (16 bytes per area; data blocks are area 0x84).
    void Set(int area, int index, std::uint8_t value) {
        const std::lock_guard<std::mutex> lock(m_);
        Area(area)[static_cast<size_t>(index)] = value;
    }
    std::uint8_t Get(int area, int index) {
        const std::lock_guard<std::mutex> lock(m_);
        return Area(area)[static_cast<size_t>(index)];
    }
    // Every request frame received, in order.
    std::vector<Bytes> Requests() {
        const std::lock_guard<std::mutex> lock(m_);
        return requests_;
    }
    int Connections() const { return connections_; }
    // Connections the client closed (the peer read the end of the stream on them).
    int Hangups() const { return hangups_; }
    // Requests the peer left unanswered.
    int Silences() const { return silences_; }
    // Silences leave the client's clock alone: its waits for an answer run out on the real clock.
    void KeepRealTime() { realTime_ = true; }
    // Waits until the client has closed `n` connections.
    bool WaitHangups(int n) const {
        return WaitFor([&] { return hangups_ >= n; });
    }
    // Once the client has closed all its connections: waits until the peer has accepted every one
    // of them and read each to its end, so that Connections() and Requests() hold all the client
    // made and sent.
    bool WaitSettled() {
        return WaitFor([&] {
            const std::lock_guard<std::mutex> lock(m_);
            pollfd pf{listen_, POLLIN, 0};
            return ended_ == connections_ && ::poll(&pf, 1, 0) == 0;
        });
    }
    // Faults apply to this many matching requests (then the peer behaves); -1 always.
    void FaultCount(int n) { faultsLeft_ = n; }
    // The first n matching requests are answered as usual before the faults begin.
    void FaultAfter(int n) { skipLeft_ = n; }

private:
    template <class Done>
    static bool WaitFor(Done done) {
        const auto hang = std::chrono::steady_clock::now() + std::chrono::duration<double>(kHangSeconds);
        while (!done()) {
            if (std::chrono::steady_clock::now() > hang) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return true;
    }

    // A request left unanswered: the client's time runs out on it (unless kept real).
    void LeaveUnanswered() {
        ++silences_;
        if (!realTime_) PeerClockAheadNs() += std::chrono::nanoseconds(std::chrono::hours(24)).count();
    }

    Bytes& Area(int area) {
        Bytes& a = memory_[area];
        if (a.empty()) a.assign(16, 0);
        return a;
    }

    bool ReadExactly(int fd, std::uint8_t* p, size_t n) {
        size_t got = 0;
        while (got < n) {
            if (stop_) return false;
            pollfd pf{fd, POLLIN, 0};
            if (::poll(&pf, 1, 50) <= 0) continue;
            const ssize_t r = ::recv(fd, p + got, n - got, 0);
            if (r == 0) ++hangups_;
            if (r <= 0) return false;
            got += static_cast<size_t>(r);
        }
        return true;
    }

    void Run() {
        while (!stop_) {
            pollfd pf{listen_, POLLIN, 0};
            if (::poll(&pf, 1, 50) <= 0) continue;
            // Accepted and counted at once for WaitSettled, which looks at the queue meanwhile.
            const std::lock_guard<std::mutex> lock(m_);
            const int fd = ::accept4(listen_, nullptr, nullptr, SOCK_CLOEXEC);
            if (fd < 0) continue;
            ++connections_;
            served_.emplace_back([this, fd] {
                Serve(fd);
                ::close(fd);
                ++ended_;
            });
        }
    }

    static Kind KindOf(const Bytes& f) {
        if (f.size() >= 6 && (f[5] & 0xF0) == 0xE0) return Kind::Connect;
        if (f.size() >= 18 && f[7] == 0x32) {
            if (f[17] == 0xF0) return Kind::Setup;
            if (f[17] == 0x04) return Kind::Read;
            if (f[17] == 0x05) return Kind::Write;
        }
        return Kind::Other;
    }

    void Serve(int fd) {
        bool silent = false;
        while (!stop_) {
            Bytes f(4);
            if (!ReadExactly(fd, f.data(), 4)) return;
            const size_t len = (static_cast<size_t>(f[2]) << 8) | f[3];
            if (len < 4) return;
            f.resize(len);
            if (!ReadExactly(fd, f.data() + 4, len - 4)) return;
            {
                const std::lock_guard<std::mutex> lock(m_);
                requests_.push_back(f);
            }
            if (silent) {
                LeaveUnanswered();
                continue;
            }
            const Kind kind = KindOf(f);
            const unsigned ref = f.size() >= 13 ? (static_cast<unsigned>(f[11]) << 8) | f[12] : 0;
            Fault fault = Fault::None;
            if (kind == at_ && skipLeft_ > 0) {
                --skipLeft_;
            } else if (kind == at_ && faultsLeft_ != 0) {
                fault = fault_;
                if (faultsLeft_ > 0) --faultsLeft_;
            }
            Bytes reply;
            switch (fault) {
            case Fault::Silence:
                silent = true;
                LeaveUnanswered();
                continue;
            case Fault::CloseSocket: return;
            case Fault::Disconnect: reply = DisconnectRequest(); break;
            case Fault::Oversized: reply = {0x03, 0x00, 0xFF, 0xFF, 0x02, 0xF0, 0x80}; break;
            default: reply = Answer(f, kind, ref, fault); break;
            }
            if (::send(fd, reply.data(), reply.size(), MSG_NOSIGNAL) < 0) return;
        }
    }

    Bytes Answer(const Bytes& f, Kind kind, unsigned ref, Fault fault) {
        if (fault == Fault::WrongRef) ref = (ref + 7) & 0xFFFF;
        if (fault == Fault::ErrorClass) return AckData(ref, {}, {}, 0x81, 0x04);
        switch (kind) {
        case Kind::Connect: return ConnectConfirm();
        case Kind::Setup: return SetupAck(ref);
        case Kind::Read: {
            if (fault == Fault::ItemError) return AckData(ref, {0x04, 0x01}, {0x0A, 0x00, 0x00, 0x00});
            const int count = (f[23] << 8) | f[24];
            const int area = f[27];
            const int start = ((f[28] << 16) | (f[29] << 8) | f[30]) / 8;
            Bytes bytes;
            {
                const std::lock_guard<std::mutex> lock(m_);
                for (int i = 0; i < count; ++i) bytes.push_back(Area(area)[static_cast<size_t>((start + i) % 16)]);
            }
            if (fault == Fault::ShortData) bytes.pop_back();
            return ReadAck(ref, bytes, fault == Fault::BadTransport ? 0x07 : 0x04);
        }
        case Kind::Write: {
            if (fault == Fault::ItemError) return WriteAck(ref, 0x0A);
            const int count = (f[23] << 8) | f[24];
            const int area = f[27];
            const int start = ((f[28] << 16) | (f[29] << 8) | f[30]) / 8;
            {
                const std::lock_guard<std::mutex> lock(m_);
                for (int i = 0; i < count && 35 + i < static_cast<int>(f.size()); ++i)
                    Area(area)[static_cast<size_t>((start + i) % 16)] = f[static_cast<size_t>(35 + i)];
            }
            return WriteAck(ref);
        }
        case Kind::Other: break;
        }
        return DisconnectRequest();
    }

    Fault fault_;
    Kind at_;
    std::atomic<int> faultsLeft_{-1};
    std::atomic<int> skipLeft_{0};
    std::atomic<int> hangups_{0};
    std::atomic<int> ended_{0};
    std::atomic<int> silences_{0};
    std::atomic<bool> realTime_{false};
    int listen_ = -1;
    int port_ = 0;
    std::thread thread_;
    std::vector<std::thread> served_;  // one per connection, all serving at once
    std::atomic<bool> stop_{false};
    std::atomic<int> connections_{0};
    std::mutex m_;
    std::map<int, Bytes> memory_;
    std::vector<Bytes> requests_;
};

// A port on 127.0.0.1 with nobody listening (bound, then released).
inline int ClosedPort() {
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in sa{};
    sa.sin_family = AF_INET;
    sa.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd, reinterpret_cast<sockaddr*>(&sa), sizeof sa);
    socklen_t len = sizeof sa;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&sa), &len);
    ::close(fd);
    return ntohs(sa.sin_port);
}

// A listener on 127.0.0.1 whose queue is full: one connection waits in it unaccepted, so a
// further connect gets no answer at all until it gives up.
class FullListener {
public:
    FullListener() {
        listen_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in sa{};
        sa.sin_family = AF_INET;
        sa.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(listen_, reinterpret_cast<sockaddr*>(&sa), sizeof sa);
        ::listen(listen_, 0);
        socklen_t len = sizeof sa;
        ::getsockname(listen_, reinterpret_cast<sockaddr*>(&sa), &len);
        port_ = ntohs(sa.sin_port);
        filler_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        ::connect(filler_, reinterpret_cast<sockaddr*>(&sa), sizeof sa);
    }
    ~FullListener() {
        ::close(filler_);
        ::close(listen_);
    }
    FullListener(const FullListener&) = delete;
    FullListener& operator=(const FullListener&) = delete;
    int Port() const { return port_; }

private:
    int listen_ = -1;
    int filler_ = -1;
    int port_ = 0;
};

}  // namespace s7test
