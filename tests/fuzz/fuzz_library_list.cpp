// The library list reader: any bytes; a table it takes is written and reads back the same.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "model/library.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (ParseLibraryList(std::string_view(reinterpret_cast<const char*>(data), size))) {
        const std::string text = FormatLibraryList();
        if (!ParseLibraryList(text) || FormatLibraryList() != text) __builtin_trap();
    }
    ClearLibraryTable();
    return 0;
}
