/*
 * Covers the commands that choose a drawing tool, a colour or a line size. The first test checks
 * that the palette table is consistent in itself; the others run commands on a view and look at
 * the globals and view members they change. Most palette commands tested here select a tool, clear
 * what an earlier tool left behind and start placing, and the tests single out those that do more
 * or less than that. Leftovers are planted first, so that a reset and an untouched value can be
 * told apart.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "editing/command_ids.h"
#include "editing/tool_commands.h"
#include "model/doc.h"
#include "model/globals.h"
#include "model/types.h"
#include "model/view.h"
#include "platform/null_dc.h"

namespace zvt_editing_tool_commands_test {
namespace {

namespace {

// Tool state is held in globals that outlive a test, so they are cleared both before and after
// each one.
class ToolCommands : public ::testing::Test {
protected:
    void SetUp() override {
        Reset();
        // A zoom other than 1 makes scaled ghost positions differ from model units.
        doc_.m_dZoom = 2.0;
        view_.SetDocument(&doc_);
        view_.SetWindow(&window_);
    }
    void TearDown() override { Reset(); }
    static void Reset() {
        g_nCurrentTool = 0;
        g_nToolVariant = 0;
        g_bComponentPicked = 0;
        g_bColouredWire = 0;
        g_nLineSize = 0;
    }
    // A picked element, a rotated tool and a variant left over from an earlier tool.
    void Disturb() {
        // None of these values is what a normal selection leaves, except that the variant is also
        // the proper result of the OR divergence command.
        g_bComponentPicked = 1;
        g_nToolVariant = CT_GRAFCET_OR_DIVERGENCE;
        view_.m_nToolOrientation = 3;
        view_.m_nToolMirror = 1;
        view_.m_nGhostPosX = 777;
        view_.m_nGhostPosY = 777;
    }

    // The view holds pointers to the document and the window. Being declared last, it is destroyed
    // first, while both still exist.
    CZentorvikDoc doc_;
    HeadlessWindow window_{CRect{0, 0, 800, 600}};
    CZentorvikView view_;
};

}  // namespace

TEST(PaletteTable, EveryCommandOnceWithItsPagesButtonsAndSeparators) {
    // 240 commands; those carried by several pages are one command each.
    const auto& commands = PaletteCommands();
    EXPECT_EQ(commands.size(), 240u);
    std::set<int> ids;
    for (const PaletteCommand& c : commands) {
        EXPECT_TRUE(ids.insert(c.id).second) << c.id;
        // Comparing addresses shows that the lookup returns the table entry itself and not a copy.
        EXPECT_EQ(FindPaletteCommand(c.id), &c);
    }
    EXPECT_EQ(FindPaletteCommand(ID_FILE_NEW), nullptr);

    // Buttons per page; page 7 and page 10 each also carry the tool no bar had.
    const int buttons[17] = {21, 10, 15, 9, 12, 16, 24, 17, 21, 14, 14, 20, 14, 9, 10, 8, 19};
    const int toolbars[17] = {183, 177, 179, 175, 173, 191, 189, 193, 187, 213, 215, 226, 228, 242, 269, 291, 292};
    const auto& pages = PalettePages();
    // This must stop the test on a mismatch, because the loop uses the page index on two arrays of
    // 17 entries.
    ASSERT_EQ(pages.size(), 17u);
    // The pages have 253 buttons in total for 240 commands. Collecting the ids in a set folds the
    // repeated ones together, so it can be compared with the set of command ids.
    std::set<int> barIndices, onPages;
    for (size_t k = 0; k < pages.size(); ++k) {
        const PalettePage& p = pages[k];
        SCOPED_TRACE(p.page);
        EXPECT_EQ(p.page, static_cast<int>(k) + 1);
        EXPECT_EQ(static_cast<int>(p.buttons.size()), buttons[k]);
        EXPECT_EQ(p.toolbar, toolbars[k]);
        // Together with the limits 2 and 18 this leaves no gap: 17 different values in a range of
        // 17 numbers use each one exactly once.
        EXPECT_TRUE(barIndices.insert(p.barIndex).second);
        EXPECT_GE(p.barIndex, 2);
        EXPECT_LE(p.barIndex, 18);
        EXPECT_EQ(FindPageByCommand(p.pageCommand), &p);
        EXPECT_EQ(FindPageByToggle(p.toggleCommand), &p);
        EXPECT_FALSE(p.buttons.front().separatorBefore);
        for (const PaletteButton& b : p.buttons) {
            EXPECT_NE(FindPaletteCommand(b.id), nullptr) << b.id;
            onPages.insert(b.id);
        }
    }
    // Every command is on some page: every component can be placed.
    EXPECT_EQ(onPages, ids);

    // Spot checks of the table: pages, positions, separators and types.
    const PalettePage& wires = pages[8];
    // The vector counts from 0 and the page numbers from 1, so index 8 is page 9.
    EXPECT_EQ(wires.pageCommand, ID_PAGE_WIRES);
    EXPECT_EQ(wires.buttons[5].id, 33229);
    EXPECT_TRUE(wires.buttons[5].separatorBefore);
    EXPECT_EQ(FindPaletteCommand(33229)->type, CT_WIRE);
    EXPECT_EQ(pages[6].buttons[1].id, 32909);  // the plain push button beside its kin
    EXPECT_EQ(FindPaletteCommand(32909)->type, CT_PUSHBUTTON_NO);
    EXPECT_EQ(pages[9].buttons[5].id, 33262);
    EXPECT_EQ(FindPaletteCommand(33262)->type, CT_SOFT_STARTER_REVERSING);
    EXPECT_EQ(FindPaletteCommand(33092)->type, CT_GRAFCET_LINK);
    EXPECT_EQ(FindPaletteCommand(33037)->type, CT_WIRE_DC_MINUS);
    EXPECT_EQ(FindPaletteCommand(33267)->type, CT_PHASE_LOSS_RELAY);
    EXPECT_EQ(pages[16].buttons.back().id, 33037);
    EXPECT_EQ(pages[15].toggleCommand, ID_BAR_SOLID_STATE);
}

TEST_F(ToolCommands, PlainCommandSelectsItsToolAndBeginsPlacing) {
    Disturb();
    ASSERT_TRUE(RunPaletteCommand(view_, 32828));
    EXPECT_EQ(g_nCurrentTool, CT_MOTOR_3PH);
    EXPECT_EQ(g_bComponentPicked, 0);
    EXPECT_EQ(g_nToolVariant, 0);
    EXPECT_EQ(view_.m_nToolOrientation, 0);
    EXPECT_EQ(view_.m_nToolMirror, 0);
    // The ghost waits at the parked point: 20 and 10 model units at zoom 2.
    EXPECT_EQ(view_.m_nGhostPosX, 40);
    EXPECT_EQ(view_.m_nGhostPosY, 20);
    // An id that is not in the palette is reported by false.
    EXPECT_FALSE(RunPaletteCommand(view_, ID_FILE_SAVE));
}

TEST_F(ToolCommands, StepsOfTheCommandsWithTheirOwn) {
    struct Case {
        int id;
        int tool;
        int variant;  // g_nToolVariant afterwards
        int coloured;  // g_bColouredWire afterwards, starting at 1
    };
    // Several ids share one tool and differ only in a global. The GRAFCET links are told apart by
    // g_nToolVariant, which must be 0 for the plain ones even after Disturb. The two CT_WIRE
    // commands differ in g_bColouredWire: 32884 clears it, 33229 ends with it at 1.
    const Case cases[] = {
        {33094, CT_GRAFCET_LINK, CT_GRAFCET_OR_DIVERGENCE, 1},
        {33095, CT_GRAFCET_LINK, CT_GRAFCET_OR_CONVERGENCE, 1},
        {33101, CT_GRAFCET_LINK, 0, 1},
        {33092, CT_GRAFCET_LINK, 0, 1},
        {32884, CT_WIRE, 0, 0},
        {33229, CT_WIRE, 0, 1},
        // The other wires leave the coloured-wire flag as it was.
        {32895, CT_WIRE_NEUTRAL, 0, 1},
        {33035, CT_WIRE_DC_PLUS, 0, 1},
        {33242, CT_CYLINDER_SINGLE_ACTING, 0, 1},
        {33108, CT_IO_EXCHANGE_IN, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        // Repeated on every pass, since the command before has already cleared the leftovers.
        Disturb();
        g_bColouredWire = 1;
        RunPaletteCommand(view_, c.id);
        EXPECT_EQ(g_nCurrentTool, c.tool);
        EXPECT_EQ(g_nToolVariant, c.variant);
        EXPECT_EQ(g_bColouredWire, c.coloured);
        EXPECT_EQ(view_.m_nToolOrientation, 0);
        EXPECT_EQ(g_bComponentPicked, 0);
    }
}

TEST_F(ToolCommands, ModulesPreviewTheirPictureStyle) {
    for (int id : {33238, 33240}) {
        // Set back each time, so that the 1 found below comes from this command and not from the
        // previous pass.
        view_.m_nPreviewVariant = 0;
        RunPaletteCommand(view_, id);
        EXPECT_EQ(view_.m_nPreviewVariant, 1);
        EXPECT_TRUE(window_.PaintPending());
    }
    // The tool belongs to the last id of the loop, 33240.
    EXPECT_EQ(g_nCurrentTool, CT_PLC_S7_1200);
    // No slot is written.
    EXPECT_EQ(view_.m_nVariant[view_.m_nCount], 0);
}

TEST_F(ToolCommands, PhaseLossRelayOnlyChoosesItsTool) {
    Disturb();
    RunPaletteCommand(view_, 33267);
    EXPECT_EQ(g_nCurrentTool, CT_PHASE_LOSS_RELAY);
    // From here on the values are the ones Disturb planted: the pick, the variant, the orientation
    // and the ghost position all survive, so this command neither resets the tool state nor begins
    // placing.
    EXPECT_EQ(g_bComponentPicked, 1);
    EXPECT_EQ(g_nToolVariant, CT_GRAFCET_OR_DIVERGENCE);
    EXPECT_EQ(view_.m_nToolOrientation, 3);
    EXPECT_EQ(view_.m_nGhostPosX, 777);

    // The fuse-disconnector I+N drops the pick before placing begins.
    RunPaletteCommand(view_, 32843);
    // Disturb is not called again, so this command meets the same leftovers and has to clear them
    // itself.
    EXPECT_EQ(g_nCurrentTool, CT_FUSE_DISCONNECTOR_1P_N);
    EXPECT_EQ(g_bComponentPicked, 0);
    EXPECT_EQ(view_.m_nToolOrientation, 0);
}

TEST_F(ToolCommands, ColoursAndLineSizesChangeNothingElse) {
    g_bSplashShown = 1;
    RunPaletteCommand(view_, 32828);
    NullDC dc;
    // Selecting the motor tool asked for a repaint. Painting now uses that request up, so a
    // pending paint at the end could only come from the colour and line size commands.
    window_.PaintNow(view_, dc);
    ASSERT_FALSE(window_.PaintPending());
    // A COLORREF holds red in its lowest byte and blue in the third, so 0x0000FF is red, 0x00FFFF
    // is red plus green, that is yellow, and 0xFFFF00 is aqua.
    const std::map<int, COLORREF> colours = {
        {ID_COLOUR_BLACK, 0x000000}, {ID_COLOUR_WHITE, 0xFFFFFF}, {ID_COLOUR_GREY, 0x808080},
        {ID_COLOUR_SILVER, 0xC0C0C0}, {ID_COLOUR_MAROON, 0x000080}, {ID_COLOUR_RED, 0x0000FF},
        {ID_COLOUR_OLIVE, 0x008080}, {ID_COLOUR_YELLOW, 0x00FFFF}, {ID_COLOUR_GREEN, 0x008000},
        {ID_COLOUR_LIME, 0x00FF00},  {ID_COLOUR_TEAL, 0x808000},   {ID_COLOUR_AQUA, 0xFFFF00},
    };
    for (auto [id, colour] : colours) {
        ASSERT_TRUE(RunColourCommand(view_, id));
        EXPECT_EQ(view_.m_crCurrent, colour) << id;
    }
    // The entry for a free choice has no fixed colour and is refused here; RunColourChoose handles
    // that case.
    EXPECT_FALSE(RunColourCommand(view_, ID_COLOUR_CHOOSE));
    for (int k = 0; k < 4; ++k) {
        // The four ids must be consecutive, and the stored size counts from 0: ID_LINE_SIZE_1
        // gives 0 and ID_LINE_SIZE_4 gives 3.
        ASSERT_TRUE(RunLineSizeCommand(ID_LINE_SIZE_1 + k));
        EXPECT_EQ(g_nLineSize, k);
    }
    EXPECT_FALSE(RunLineSizeCommand(ID_LINE_SIZE_4 + 1));
    EXPECT_EQ(g_nCurrentTool, CT_MOTOR_3PH);
    EXPECT_FALSE(window_.PaintPending());

    // The colour dialog: OK takes its colour, Cancel keeps the current one.
    view_.m_crCurrent = 0x123456;
    COLORREF offered = 0;
    // The callback stands in for the dialog. It receives the current colour by reference as the
    // starting choice, and its return value tells OK from Cancel.
    RunColourChoose(view_, [&](COLORREF& c) {
        offered = c;
        return false;
    });
    EXPECT_EQ(offered, 0x123456u);
    EXPECT_EQ(view_.m_crCurrent, 0x123456u);
    // With true, the colour written through the reference becomes the current one.
    RunColourChoose(view_, [](COLORREF& c) {
        c = 0x00AA00;
        return true;
    });
    EXPECT_EQ(view_.m_crCurrent, 0x00AA00u);
}

}  // namespace
}  // namespace zvt_editing_tool_commands_test
