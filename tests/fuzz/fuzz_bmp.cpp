// The bitmap reader: any bytes, read, decoded and drawn.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "model/dib.h"
#include "platform/null_dc.h"
#include "platform/services.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    RecordingMessageBox boxes;
    msgbox::SetBackend(&boxes);
    // The reader sees every size; pictures are decoded up to a million pixels, so that each
    // input stays quick (larger ones differ only in how long the rows run).
    CDIB dib;
    if (dib.Read(std::string_view(reinterpret_cast<const char*>(data), size), std::int64_t{1} << 20)) {
        const PixelImage& img = dib.GetImage();
        if (img.pixels.size() != static_cast<std::size_t>(img.width) * static_cast<std::size_t>(img.height))
            __builtin_trap();
        NullDC dc;
        dib.StretchDraw(dc, {0, 0}, {100, 100});
        CDIB copy(img, dib.BitCount());
        (void)copy.GetImage();
    }
    msgbox::SetBackend(nullptr);
    return 0;
}
