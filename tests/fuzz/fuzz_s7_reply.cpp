// The controller's answers: any bytes go through each reply parser of the PLC link. A parser
// reads only inside the frame, and an accepted read answer holds exactly the bytes asked for.
#include <cstddef>
#include <cstdint>

#include "platform/s7/s7_frames.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 3) return 0;
    // The first bytes choose what the link waits for; the rest is the frame as received.
    const std::uint16_t ref = static_cast<std::uint16_t>(data[0] << 8 | data[1]);
    const int length = 1 + data[2] % 8;
    const std::uint8_t* frame = data + 3;
    const std::size_t n = size - 3;
    if (n >= 4) (void)s7::FrameLength(frame);
    s7::ReplyInfo info;
    (void)s7::ParseConnectConfirm(frame, n, info);
    (void)s7::ParseSetupReply(frame, n, ref, info);
    (void)s7::ParseWriteReply(frame, n, ref, info);
    s7::Bytes out;
    if (s7::ParseReadReply(frame, n, ref, length, out, info) == s7::Reply::Ok &&
        out.size() != static_cast<std::size_t>(length))
        __builtin_trap();
    return 0;
}
