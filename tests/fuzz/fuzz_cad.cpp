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
    // The views are kept between inputs (reading clears the slot table); documents are new.
    static CZentorvikView view, again;
    {
        CZentorvikDoc doc;
        view.SetDocument(&doc);
        if (view.ParseSchematicText(std::string_view(reinterpret_cast<const char*>(data), size))) {
            // What is written reads back; written again (ids renumbered, records naming no
            // entry of the picture table dropped) it no longer changes.
            CZentorvikDoc doc2, doc3;
            again.SetDocument(&doc2);
            if (!again.ParseSchematicText(view.BuildSchematicText())) __builtin_trap();
            const std::string text = again.BuildSchematicText();
            again.SetDocument(&doc3);
            if (!again.ParseSchematicText(text) || again.BuildSchematicText() != text) __builtin_trap();
            again.SetDocument(nullptr);
        }
        view.SetDocument(nullptr);
    }
    msgbox::SetBackend(nullptr);
    return 0;
}
