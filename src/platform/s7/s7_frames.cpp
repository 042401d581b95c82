#include "platform/s7/s7_frames.h"

namespace s7 {

namespace {

// Transport unit codes (high nibble of the type byte).
constexpr std::uint8_t kCotpConnectRequest = 0xE0;
constexpr std::uint8_t kCotpConnectConfirm = 0xD0;
constexpr std::uint8_t kCotpDisconnectRequest = 0x80;
constexpr std::uint8_t kCotpError = 0x70;
constexpr std::uint8_t kCotpData = 0xF0;
constexpr std::uint8_t kCotpEndOfTransmission = 0x80;
// Our source reference in the connection request.
constexpr std::uint16_t kSourceReference = 0x0001;

// S7 header.
constexpr std::uint8_t kProtocolId = 0x32;
constexpr std::uint8_t kRosctrJob = 0x01;
constexpr std::uint8_t kRosctrAck = 0x02;
constexpr std::uint8_t kRosctrAckData = 0x03;
constexpr std::size_t kAckHeaderSize = 12;
// Offset of the S7 header in a data frame: TPKT 4, data unit 3.
constexpr std::size_t kS7Offset = 7;

// Functions.
constexpr std::uint8_t kFnSetup = 0xF0;
constexpr std::uint8_t kFnRead = 0x04;
constexpr std::uint8_t kFnWrite = 0x05;

// Item: item marker 0x12, 10 bytes follow, any-pointer syntax 0x10, transport
// size BYTE 0x02. Data of a write: transport size 0x04 (length counted in bits).
constexpr std::uint8_t kItemReturnOk = 0xFF;
constexpr std::uint8_t kTransportBytesInBits = 0x04;
constexpr std::uint8_t kTransportOctets = 0x09;

void Put16(Bytes& b, unsigned v) {
    b.push_back(static_cast<std::uint8_t>((v >> 8) & 0xFF));
    b.push_back(static_cast<std::uint8_t>(v & 0xFF));
}

unsigned Get16(const std::uint8_t* p) { return (static_cast<unsigned>(p[0]) << 8) | p[1]; }

// Fills in the TPKT length once the frame is complete.
void SetTpktLength(Bytes& b) {
    b[2] = static_cast<std::uint8_t>((b.size() >> 8) & 0xFF);
    b[3] = static_cast<std::uint8_t>(b.size() & 0xFF);
}

// TPKT header and data unit header of a frame that carries an S7 PDU.
Bytes DataFrameStart() { return Bytes{0x03, 0x00, 0x00, 0x00, 0x02, kCotpData, kCotpEndOfTransmission}; }

void PutJobHeader(Bytes& b, std::uint16_t pduRef, unsigned paramLength, unsigned dataLength) {
    b.push_back(kProtocolId);
    b.push_back(kRosctrJob);
    Put16(b, 0);  // redundancy identification
    Put16(b, pduRef);
    Put16(b, paramLength);
    Put16(b, dataLength);
}

// The 12-byte parameter of one byte-addressed item (request of read or write).
void PutItem(Bytes& b, int area, int db, int start, int length) {
    b.push_back(0x12);
    b.push_back(0x0A);
    b.push_back(0x10);
    b.push_back(0x02);  // BYTE
    Put16(b, static_cast<unsigned>(length));
    Put16(b, static_cast<unsigned>(db));
    b.push_back(static_cast<std::uint8_t>(area));
    const unsigned bitAddress = static_cast<unsigned>(start) * 8u;
    b.push_back(static_cast<std::uint8_t>((bitAddress >> 16) & 0xFF));
    b.push_back(static_cast<std::uint8_t>((bitAddress >> 8) & 0xFF));
    b.push_back(static_cast<std::uint8_t>(bitAddress & 0xFF));
}

// Checks the frame's TPKT header against its size.
bool WholeFrame(const std::uint8_t* frame, std::size_t size) {
    return frame && size >= kTpktHeaderSize && FrameLength(frame) == size;
}

// The S7 reply carried by a data frame: checks the data unit, the header and its lengths,
// then the PDU reference, then the error class and code. On Ok, params and data point into
// the frame with their lengths.
struct S7Reply {
    const std::uint8_t* params = nullptr;
    std::size_t paramLength = 0;
    const std::uint8_t* data = nullptr;
    std::size_t dataLength = 0;
};

Reply ParseS7Reply(const std::uint8_t* frame, std::size_t size, std::uint16_t pduRef, S7Reply& out,
                   ReplyInfo& info) {
    if (!WholeFrame(frame, size) || size < kS7Offset) return Reply::Malformed;
    const std::uint8_t type = frame[5] & 0xF0;
    if (type == kCotpDisconnectRequest || type == kCotpError) return Reply::Disconnect;
    if (frame[4] != 0x02 || frame[5] != kCotpData || (frame[6] & kCotpEndOfTransmission) == 0)
        return Reply::Malformed;
    const std::uint8_t* s = frame + kS7Offset;
    const std::size_t n = size - kS7Offset;
    if (n < kAckHeaderSize || s[0] != kProtocolId) return Reply::Malformed;
    if (s[1] != kRosctrAckData && s[1] != kRosctrAck) return Reply::Malformed;
    const std::size_t paramLength = Get16(s + 6);
    const std::size_t dataLength = Get16(s + 8);
    if (kAckHeaderSize + paramLength + dataLength != n) return Reply::Malformed;
    if (Get16(s + 4) != pduRef) return Reply::WrongReference;
    info.errorClass = s[10];
    info.errorCode = s[11];
    if (info.errorClass != 0 || info.errorCode != 0) return Reply::PeerError;
    // An acknowledgement without data that reports no error answers nothing we asked.
    if (s[1] != kRosctrAckData) return Reply::Malformed;
    out.params = s + kAckHeaderSize;
    out.paramLength = paramLength;
    out.data = out.params + paramLength;
    out.dataLength = dataLength;
    return Reply::Ok;
}

}  // namespace

std::uint16_t CalledTsap(int rack, int slot) {
    return static_cast<std::uint16_t>((((rack + 1) & 0xFF) << 8) | (slot & 0xFF));
}

Bytes ConnectRequest(std::uint16_t callingTsap, std::uint16_t calledTsap) {
    Bytes b{0x03, 0x00, 0x00, 0x00};
    b.push_back(0x11);  // length indicator: the 17 bytes that follow
    b.push_back(kCotpConnectRequest);
    Put16(b, 0x0000);  // destination reference
    Put16(b, kSourceReference);
    b.push_back(0x00);  // class 0
    b.push_back(0xC1);  // calling TSAP
    b.push_back(0x02);
    Put16(b, callingTsap);
    b.push_back(0xC2);  // called TSAP
    b.push_back(0x02);
    Put16(b, calledTsap);
    b.push_back(0xC0);  // TPDU size
    b.push_back(0x01);
    b.push_back(0x0A);  // 1024 bytes
    SetTpktLength(b);
    return b;
}

Bytes SetupRequest(std::uint16_t pduRef, int pduSize) {
    Bytes b = DataFrameStart();
    PutJobHeader(b, pduRef, 8, 0);
    b.push_back(kFnSetup);
    b.push_back(0x00);
    Put16(b, 1);  // jobs in parallel, calling
    Put16(b, 1);  // jobs in parallel, called
    Put16(b, static_cast<unsigned>(pduSize));
    SetTpktLength(b);
    return b;
}

Bytes ReadRequest(std::uint16_t pduRef, int area, int db, int start, int length) {
    Bytes b = DataFrameStart();
    PutJobHeader(b, pduRef, 14, 0);
    b.push_back(kFnRead);
    b.push_back(0x01);  // one item
    PutItem(b, area, db, start, length);
    SetTpktLength(b);
    return b;
}

Bytes WriteRequest(std::uint16_t pduRef, int area, int db, int start, const std::uint8_t* data, int length) {
    Bytes b = DataFrameStart();
    PutJobHeader(b, pduRef, 14, 4u + static_cast<unsigned>(length));
    b.push_back(kFnWrite);
    b.push_back(0x01);
    PutItem(b, area, db, start, length);
    b.push_back(0x00);  // return code field, 0 in a request
    b.push_back(kTransportBytesInBits);
    Put16(b, static_cast<unsigned>(length) * 8u);
    for (int i = 0; i < length; ++i) b.push_back(data[i]);
    SetTpktLength(b);
    return b;
}

std::size_t FrameLength(const std::uint8_t* header) {
    if (header[0] != 0x03 || header[1] != 0x00) return 0;
    const std::size_t length = Get16(header + 2);
    // The shortest transport unit: length indicator and type byte (and a data unit's third).
    if (length < kTpktHeaderSize + 3 || length > kMaxFrameSize) return 0;
    return length;
}

Reply ParseConnectConfirm(const std::uint8_t* frame, std::size_t size, ReplyInfo& info) {
    (void)info;
    if (!WholeFrame(frame, size)) return Reply::Malformed;
    const std::uint8_t type = frame[5] & 0xF0;
    if (type == kCotpDisconnectRequest || type == kCotpError) return Reply::Disconnect;
    if (type != kCotpConnectConfirm) return Reply::Malformed;
    // Length indicator: the header after it, with no user data behind.
    const std::size_t li = frame[4];
    if (li < 6 || kTpktHeaderSize + 1 + li != size) return Reply::Malformed;
    if (Get16(frame + 6) != kSourceReference) return Reply::Malformed;
    // Parameters: code, length, value; each must lie within the header.
    std::size_t p = 11;
    while (p < size) {
        if (p + 2 > size) return Reply::Malformed;
        const std::size_t len = frame[p + 1];
        if (p + 2 + len > size) return Reply::Malformed;
        p += 2 + len;
    }
    return Reply::Ok;
}

Reply ParseSetupReply(const std::uint8_t* frame, std::size_t size, std::uint16_t pduRef, ReplyInfo& info) {
    S7Reply r;
    const Reply v = ParseS7Reply(frame, size, pduRef, r, info);
    if (v != Reply::Ok) return v;
    if (r.paramLength != 8 || r.dataLength != 0 || r.params[0] != kFnSetup) return Reply::Malformed;
    info.pduSize = static_cast<int>(Get16(r.params + 6));
    if (info.pduSize < kMinPduSize) return Reply::Malformed;
    return Reply::Ok;
}

Reply ParseReadReply(const std::uint8_t* frame, std::size_t size, std::uint16_t pduRef, int length, Bytes& out,
                     ReplyInfo& info) {
    out.clear();
    S7Reply r;
    const Reply v = ParseS7Reply(frame, size, pduRef, r, info);
    if (v != Reply::Ok) return v;
    if (r.paramLength != 2 || r.params[0] != kFnRead || r.params[1] != 1) return Reply::Malformed;
    if (r.dataLength < 1) return Reply::Malformed;
    info.itemCode = r.data[0];
    if (r.data[0] != kItemReturnOk) return r.dataLength <= 4 ? Reply::ItemError : Reply::Malformed;
    if (r.dataLength < 4) return Reply::Malformed;
    const std::size_t count = Get16(r.data + 2);
    std::size_t bytes = 0;
    if (r.data[1] == kTransportBytesInBits) {
        if (count % 8 != 0) return Reply::Malformed;
        bytes = count / 8;
    } else if (r.data[1] == kTransportOctets) {
        bytes = count;
    } else {
        return Reply::Malformed;
    }
    if (length < 0 || bytes != static_cast<std::size_t>(length)) return Reply::Malformed;
    // The item's bytes, and at most a fill byte after an odd count.
    if (r.dataLength != 4 + bytes && !(bytes % 2 == 1 && r.dataLength == 5 + bytes)) return Reply::Malformed;
    out.assign(r.data + 4, r.data + 4 + bytes);
    return Reply::Ok;
}

Reply ParseWriteReply(const std::uint8_t* frame, std::size_t size, std::uint16_t pduRef, ReplyInfo& info) {
    S7Reply r;
    const Reply v = ParseS7Reply(frame, size, pduRef, r, info);
    if (v != Reply::Ok) return v;
    if (r.paramLength != 2 || r.params[0] != kFnWrite || r.params[1] != 1 || r.dataLength != 1)
        return Reply::Malformed;
    info.itemCode = r.data[0];
    return r.data[0] == kItemReturnOk ? Reply::Ok : Reply::ItemError;
}

}  // namespace s7
