// Our own client of the controller link over ISO-on-TCP, with the nine operations the PLC
// link calls: a socket, an interface over it, a connection to a rack and slot, and the
// single-item reads and writes with their received bytes. Plain POSIX sockets, blocking the
// caller for at most the bounds below; every reply is checked before a byte of it is used.
//
// A connection that times out, loses its socket or receives anything malformed (or a reply
// to another request) is broken: every later call on it fails at once without touching the
// socket. A reply that is well formed but reports an error (error class and code, item
// return code) fails only that call.
#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace s7 {

// The TCP port of the controllers.
constexpr int kIsoTcpPort = 102;
// The most a TCP connect waits, in milliseconds.
constexpr int kConnectTimeoutMs = 3000;
// Protocol code of ISO over TCP, the only one this client speaks.
constexpr int kProtocolIsoTcp = 122;

// Results of the connect, read and write operations: 0 success.
enum Result : int {
    kOk = 0,
    kNoConnection = -1,  // no usable interface or connection, or the link is broken
    kTimeout = -2,       // no whole answer within the interface's timeout
    kClosed = -3,        // the peer closed the socket, or it failed
    kMalformed = -4,     // the answer broke the protocol
    kWrongReference = -5,
    kDisconnected = -6,  // the peer answered with a disconnect request
    kPeerError = -7,     // well-formed answer with an error class and code
    kItemError = -8,     // well-formed answer refusing the item
    kBadRequest = -9,    // the arguments ask for something the client does not send
};

// A controller address: exactly four decimal numbers 0..255 (one to three digits each, a
// leading zero never making it octal) joined by dots, nothing before or after. Addresses
// whose first number is 0 are refused: they name no controller, and 0.0.0.0 would reach
// this machine.
bool ParseAddress(std::string_view text, std::array<std::uint8_t, 4>& out);

// Opens a TCP connection to port at address (four decimal numbers 0..255 joined by dots;
// never a name, never octal). Answers the socket descriptor, or 0 on any failure: address
// refused, connection refused, no answer within kConnectTimeoutMs.
int openSocket(int port, const char* address);
// Why the calling thread's last openSocket answered 0: kBadRequest (address or port refused),
// kTimeout (no answer within kConnectTimeoutMs), kClosed (refused or failed); kOk after a
// success.
int LastOpenResult();
// Closes a descriptor that openSocket answered and that is still open; any other value
// (0, a descriptor this client did not open, one already closed) is left alone.
void closeSocket(int fd);
// Whether fd is a descriptor openSocket answered and closeSocket has not closed.
bool OwnsSocket(int fd);

struct daveFileDescriptors {
    int rfd = 0;
    int wfd = 0;
};

class daveInterface {
public:
    int fd = 0;
    bool usable = false;  // over a socket of ours, ISO over TCP
    int timeoutUs = 1000000;
};

class daveConnection {
public:
    daveInterface* di = nullptr;
    int rack = 0;
    int slot = 0;
    bool connected = false;
    bool broken = false;
    int lastResult = kOk;
    int pduSize = 0;
    std::uint16_t nextReference = 1;
    std::vector<std::uint8_t> data;  // bytes of the last successful read
    std::size_t readPos = 0;
};

// An interface over an open socket (both descriptors the same socket). An interface over a
// descriptor this client did not open, or with a protocol other than ISO over TCP, exists
// but every connection over it fails.
std::unique_ptr<daveInterface> daveNewInterface(daveFileDescriptors fds, const char* name, int localMpi,
                                                int protocol, int speed);
// The most the interface waits for each answer, in microseconds.
void daveSetTimeout(daveInterface* di, int microseconds);
// A connection to the controller at rack and slot over the interface, which must outlive it.
std::unique_ptr<daveConnection> daveNewConnection(daveInterface* di, int mpi, int rack, int slot);
// Transport connection and communication setup. 0 when connected.
int daveConnectPLC(daveConnection* dc);
// Reads length bytes (1..32) of an area from start; the bytes go to buffer when given and
// are kept for daveGetU8. 0 on success.
int daveReadBytes(daveConnection* dc, int area, int db, int start, int length, void* buffer);
// Writes length bytes (1..32) from buffer into an area at start. 0 on success.
int daveWriteBytes(daveConnection* dc, int area, int db, int start, int length, const void* buffer);
// The next byte of the last successful read, in order from its start byte; 0 past its end.
int daveGetU8(daveConnection* dc);

// The result of the connection's last failed operation (kOk after a success), and whether
// it is broken.
int LastResult(const daveConnection* dc);
bool IsBroken(const daveConnection* dc);

// The clock every wait's deadline is read from: the steady clock, or while a test has set one,
// the test's own (nullptr: the steady clock again). A test's clock may run ahead of the steady
// one (a scripted controller that leaves a request unanswered moves it past every deadline, as
// time running out would); while one is set, a wait reads it again every few milliseconds. The
// program never sets it.
using ClockReading = std::chrono::steady_clock::time_point (*)();
void SetClock(ClockReading now);

}  // namespace s7
