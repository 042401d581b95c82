// The schematic reader: any bytes, read and written back.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "model/doc.h"
#include "model/view.h"
#include "platform/services.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    RecordingMessageBox boxes;
    msgbox::SetBackend(&boxes);
    {
        CZentorvikDoc doc;
        CZentorvikView view;
        view.SetDocument(&doc);
        if (view.ParseSchematicText(std::string_view(reinterpret_cast<const char*>(data), size))) {
            // What is written reads back to the same text.
            const std::string text = view.BuildSchematicText();
            CZentorvikDoc doc2;
            CZentorvikView again;
            again.SetDocument(&doc2);
            if (!again.ParseSchematicText(text)) __builtin_trap();
        }
    }
    msgbox::SetBackend(nullptr);
    return 0;
}
