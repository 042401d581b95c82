// The settings line: any bytes, read, held in range and written; the written line always has
// its fixed columns and reads back to the same settings.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "editing/forms/settings_form.h"
#include "model/settings_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    AppSettings s;
    ParseSettingsText(std::string_view(reinterpret_cast<const char*>(data), size), s);
    const std::string raw = FormatSettingsText(s);
    if (raw.size() != 64) __builtin_trap();
    ClampSettings(s);
    const std::string line = FormatSettingsText(s);
    AppSettings back;
    ParseSettingsText(line, back);
    ClampSettings(back);
    if (FormatSettingsText(back) != line) __builtin_trap();
    return 0;
}
