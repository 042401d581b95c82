// The library file reader: any bytes, read for its symbol names.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "model/library.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<std::string> symbols;
    ParseLibraryFile(std::string_view(reinterpret_cast<const char*>(data), size), symbols);
    for (const std::string& s : symbols)
        if (s.size() > 10) __builtin_trap();
    return 0;
}
