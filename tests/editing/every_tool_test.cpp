// Every palette tool placed once on a sheet, in every orientation the tool takes: the sheet
// draws in edit mode with the previews of all tools, simulates a few ticks, and writes a file
// that reads back into the same table.
#include <gtest/gtest.h>

#include "editing/tool_commands.h"
#include "platform/null_dc.h"
#include "platform/recording_dc.h"
#include "pointer_fixture.h"

namespace zvt_editing_every_tool_test {
namespace {

namespace {

class EveryTool : public pointertest::PointerFixture {};

}  // namespace

TEST_F(EveryTool, PlacesDrawsSimulatesAndSavesEveryTool) {
    const std::vector<PaletteCommand>& tools = PaletteCommands();
    int n = 0;
    for (const PaletteCommand& c : tools) {
        ASSERT_TRUE(RunPaletteCommand(view, c.id)) << c.id;
        // Spread over the sheet on a grid of 80 x 60 model units; the rotate command turns
        // every fourth tool (a tool that keeps its orientation simply ignores it).
        if (n % 4 == 1) view.OnRotateRight();
        const int x = 40 + (n % 14) * 80, y = 40 + (n / 14) * 60;
        Drag(x * 2, y * 2, x * 2 + 40, y * 2 + 20);
        // The preview of the tool while it is still current, then the tool ends.
        NullDC preview;
        view.OnDraw(preview);
        view.OnRButtonDown(0, CPoint{0, 0});
        ++n;
    }
    EXPECT_GT(view.m_nCount, static_cast<int>(tools.size()) / 2);
    EXPECT_LE(view.m_nCount, CZentorvikView::kMaxCount);

    RecordingDC edit;
    view.OnDraw(edit);
    EXPECT_FALSE(edit.Records().empty());

    view.OnModeSimulate();
    for (int tick = 0; tick < 3 && view.m_bSimulating; ++tick) {
        view.OnTimer(1);
        RecordingDC dc;
        view.OnDraw(dc);
    }
    view.OnModeStop();

    boxes.Clear();
    const std::string text = view.BuildSchematicText();
    CZentorvikDoc doc2;
    CZentorvikView back;
    back.SetDocument(&doc2);
    ASSERT_TRUE(back.ParseSchematicText(text));
    EXPECT_TRUE(boxes.Boxes().empty());
    // The records come back the same (the table holds no removed slot, so nothing is renumbered).
    const std::string again = back.BuildSchematicText();
    EXPECT_EQ(again.substr(0, again.find("$$$")), text.substr(0, text.find("$$$")));
}

}  // namespace
}  // namespace zvt_editing_every_tool_test
