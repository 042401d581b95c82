// A schematic read from any bytes, then painted, simulated and edited.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "exercise.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    ExerciseSchematic(std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}
