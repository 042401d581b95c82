// The frames of the controller link: ISO transport over TCP (a 4-byte TPKT header in front
// of every ISO 8073 transport unit), the transport connection request and confirm, and the
// S7 communication jobs the link uses (communication setup, read-var and write-var of one
// byte-addressed item). Builders give whole frames ready for the socket; parsers take one
// whole received frame and check every length, type and code before a byte is used.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace s7 {

using Bytes = std::vector<std::uint8_t>;

// Memory areas of the controller.
constexpr int kAreaInputs = 0x81;
constexpr int kAreaOutputs = 0x82;
constexpr int kAreaFlags = 0x83;
constexpr int kAreaDataBlocks = 0x84;

// TPKT: version 3, reserved 0, 16-bit length of the whole frame, header included.
constexpr std::size_t kTpktHeaderSize = 4;
// The largest frame the client accepts: a transport unit of 1024 bytes plus headers.
constexpr std::size_t kMaxFrameSize = 1024 + 7;
// The PDU size the client offers in the communication setup.
constexpr int kRequestedPduSize = 480;
// The smallest negotiated PDU size the client works with.
constexpr int kMinPduSize = 64;
// The most bytes one read or write moves (fits the smallest PDU with its headers).
constexpr int kMaxItemBytes = 32;

// How a reply was judged.
enum class Reply {
    Ok,
    Malformed,       // lengths, types or fields not as the protocol has them
    WrongReference,  // the PDU reference is not the one of the request
    Disconnect,      // the peer sent a disconnect request or an error unit instead
    PeerError,       // the peer answered well-formed with an error class and code
    ItemError,       // the peer answered well-formed but refused the item
};

// What a parser found besides the verdict.
struct ReplyInfo {
    int errorClass = 0;
    int errorCode = 0;
    int itemCode = 0xFF;  // item return code (0xFF success)
    int pduSize = 0;      // communication setup: the negotiated PDU size
};

// Transport connection request: calling TSAP (ours), called TSAP (the controller's),
// TPDU size 1024. Parameters in the order calling, called, size: some small controllers
// accept no other order.
Bytes ConnectRequest(std::uint16_t callingTsap, std::uint16_t calledTsap);
// The called TSAP for a rack and slot: high byte rack + 1, low byte the slot. Rack 0 slot 1
// gives 01.01, the programming-device resource of an S7-1200 in slot 1; rack 1 slot 0 gives
// 02.00, the TSAP a LOGO! server connection is usually set to.
std::uint16_t CalledTsap(int rack, int slot);
constexpr std::uint16_t kCallingTsap = 0x0100;

Bytes SetupRequest(std::uint16_t pduRef, int pduSize);
// area: one of the kArea codes; db: block number (data blocks); start: first byte;
// length: 1..kMaxItemBytes.
Bytes ReadRequest(std::uint16_t pduRef, int area, int db, int start, int length);
Bytes WriteRequest(std::uint16_t pduRef, int area, int db, int start, const std::uint8_t* data, int length);

// Length of the frame announced by a TPKT header (4 bytes); 0 when the header is not a
// TPKT header or announces a frame shorter than a transport unit or longer than
// kMaxFrameSize.
std::size_t FrameLength(const std::uint8_t* header);

// Each parser takes one whole frame (TPKT header included).
Reply ParseConnectConfirm(const std::uint8_t* frame, std::size_t size, ReplyInfo& info);
Reply ParseSetupReply(const std::uint8_t* frame, std::size_t size, std::uint16_t pduRef, ReplyInfo& info);
// On Ok, out holds exactly `length` bytes.
Reply ParseReadReply(const std::uint8_t* frame, std::size_t size, std::uint16_t pduRef, int length, Bytes& out,
                     ReplyInfo& info);
Reply ParseWriteReply(const std::uint8_t* frame, std::size_t size, std::uint16_t pduRef, ReplyInfo& info);

}  // namespace s7
