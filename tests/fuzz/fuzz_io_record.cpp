// The exchange record as another program may leave it on the clipboard: any text is taken in
// whole or refused, and what is taken in is within the images' ranges and writes back as a
// record of the fixed length that reads the same.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "families/io_exchange/record.h"

using namespace ioxchg;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    IoRecord r;
    if (!ParseIoRecord(text, r)) return 0;
    for (int k = 0; k < 8; ++k)
        if (r.in[k] < 0 || r.in[k] > 255 || r.out[k] < 0 || r.out[k] > 255) __builtin_trap();
    int words32[32] = {};
    for (int j = 0; j < kWordCount; ++j) words32[2 * j] = r.words[j];
    const std::string again = FormatIoRecord(r.in, r.out, words32, r.mark == '1' ? 1 : 0);
    if (again.size() < static_cast<std::size_t>(kRecordLength)) __builtin_trap();
    IoRecord back;
    if (!ParseIoRecord(again, back)) __builtin_trap();
    for (int k = 0; k < 8; ++k)
        if (back.in[k] != r.in[k] || back.out[k] != r.out[k]) __builtin_trap();
    return 0;
}
