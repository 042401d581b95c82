// A component drawn placed in edit mode and as the preview of its palette tool, as the family
// tests check it: the lines of the placed symbol, and whether the preview shows the given
// designation and label and any solid fill.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/dispatch.h"
#include "family_harness.h"
#include "platform/recording_dc.h"

// A type code with the designation and a label its preview shows.
struct Ghost {
    int type;
    const char* name;
    const char* label;
};

struct DrawnSymbol {
    size_t placedLines = 0;
    bool named = false, labelled = false, filled = false;
};

inline DrawnSymbol DrawPlacedAndPreview(int type, const char* name, const char* label) {
    DrawnSymbol seen;
    FamilyHarness h;
    h.Place(type, 20, 20);
    RecordingDC placed;
    h.Paint(placed);
    seen.placedLines = placed.Lines().size();
    RecordingDC preview;
    g_nCurrentTool = type;
    h.view.m_nCur = h.view.m_nCount;
    h.view.m_bDrawPlaced = 0;
    const FamilyFn fn = Families().ForSlot(type, 0);
    EXPECT_NE(fn, nullptr) << type;
    if (fn) fn(h.view, preview, 3.0, 60, 60);
    g_nCurrentTool = 0;
    for (const std::string& l : preview.Lines()) {
        seen.named = seen.named || l.find(std::string(name) + "\"") != std::string::npos;
        seen.labelled = seen.labelled || l.find(std::string(label) + "\"") != std::string::npos;
        seen.filled = seen.filled || l.find("brush=solid") != std::string::npos;
    }
    return seen;
}

// Each code draws at least five lines placed, and its preview shows its designation and label
// (and, when noFill, no solid fill).
inline void ExpectPlacedAndPreview(const std::vector<Ghost>& ghosts, bool noFill) {
    for (const Ghost& g : ghosts) {
        SCOPED_TRACE(g.type);
        const DrawnSymbol seen = DrawPlacedAndPreview(g.type, g.name, g.label);
        EXPECT_GE(seen.placedLines, 5u);
        EXPECT_TRUE(seen.named);
        EXPECT_TRUE(seen.labelled);
        if (noFill) {
            EXPECT_FALSE(seen.filled);
        }
    }
}
