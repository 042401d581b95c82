/*
 * Checks which commands are available for a given mode, tool, pick and selection by putting the
 * question to QueryCommandState directly. The answer depends on the flags of a view object and on
 * globals for the tool, the pick and the simulation scope. A test sets some of these, asks for a
 * command id and compares the enabled flag or the check value. The globals outlive a test and are
 * zeroed before and after it, while gtest builds a new fixture, and with it a new view, for each
 * test.
 */
#include <gtest/gtest.h>

#include <vector>

#include "editing/command_ids.h"
#include "editing/command_state.h"
#include "editing/tool_commands.h"
#include "model/globals.h"
#include "model/types.h"
#include "model/view.h"

namespace zvt_editing_command_state_test {
namespace {

namespace {

class CommandState : public ::testing::Test {
protected:
    void SetUp() override { Reset(); }
    void TearDown() override { Reset(); }
    static void Reset() {
        g_nCurrentTool = 0;
        g_bComponentPicked = 0;
        g_bAllFilesMode = 0;
    }

    // The rule's answer; fails the test when the view has no rule for the command.
    CommandUiState State(int id) const {
        CommandUiState s;
        // A non-fatal check, because gtest's fatal ones need a function returning void. When it
        // fails, s is still returned, so the caller's own comparison may fail as well.
        EXPECT_TRUE(QueryCommandState(view_, id, s)) << id;
        return s;
    }
    bool Enabled(int id) const { return State(id).enabled; }

    CZentorvikView view_;
};

// The commands of the first rule: enabled exactly while the view does not simulate.
std::vector<int> EditOnlyCommands() {
    std::vector<int> ids = {
        ID_COLOUR_BLACK, ID_COLOUR_WHITE, ID_COLOUR_GREY, ID_COLOUR_SILVER, ID_COLOUR_MAROON, ID_COLOUR_RED,
        ID_COLOUR_OLIVE, ID_COLOUR_YELLOW, ID_COLOUR_GREEN, ID_COLOUR_LIME, ID_COLOUR_TEAL, ID_COLOUR_AQUA,
        ID_COLOUR_CHOOSE, ID_LINE_SIZE_1, ID_LINE_SIZE_2, ID_LINE_SIZE_3, ID_LINE_SIZE_4, ID_DRAW_REDRAW,
        ID_DRAW_LINE, ID_DRAW_RECTANGLE, ID_DRAW_ELLIPSE, ID_DRAW_FILLED_RECTANGLE, ID_DRAW_FILLED_ELLIPSE,
        ID_DRAW_FILL, ID_DRAW_PICK_COLOUR, ID_DRAW_TEXT, ID_DRAW_LIBRARY, ID_FILE_NEW, ID_FILE_CLOSE,
        ID_FILE_SAVE, ID_FILE_SAVE_AS, ID_FILE_IMPORT_IMAGE, ID_FILE_EXPORT_IMAGE, ID_FILE_PRINT,
        ID_FILE_PRINT_PREVIEW, ID_FILE_PRINT_SETUP, ID_FILE_SETTINGS, ID_EDIT_COPY, ID_EDIT_PASTE,
        ID_EDIT_UNDO, ID_EDIT_REDO, ID_EDIT_SELECT_ALL_ELEMENTS,
    };
    for (const PaletteCommand& c : PaletteCommands()) ids.push_back(c.id);
    for (const PalettePage& p : PalettePages()) ids.push_back(p.pageCommand);
    return ids;
}

}  // namespace

TEST_F(CommandState, EditingCommandsAreDisabledWhileSimulating) {
    const std::vector<int> ids = EditOnlyCommands();
    // 42 ids are written out in EditOnlyCommands, so 257 must come from the palette tables. The
    // count guards the loop below, which would check far less if a table came back empty; a new
    // palette entry has to raise it.
    EXPECT_EQ(ids.size(), 299u);
    for (int sim : {0, 1}) {
        view_.m_bSimulating = sim;
        for (int id : ids) EXPECT_EQ(Enabled(id), sim == 0) << id << " simulating " << sim;
        EXPECT_EQ(Enabled(ID_MODE_PAUSE), sim == 1);
        EXPECT_EQ(Enabled(ID_MODE_STEP), sim == 1);
        EXPECT_EQ(Enabled(ID_MODE_SIMULATE_FILE), sim == 0);
        EXPECT_EQ(Enabled(ID_MODE_SIMULATE_ALL_FILES), sim == 0);
    }
    // A pick does not make cut, rotate or mirror available while simulating.
    g_bComponentPicked = 1;
    // m_bSimulating is still 1 from the last pass of the loop, so these queries run in simulation
    // although nothing here sets it.
    for (int id : {ID_EDIT_CUT, ID_ROTATE_LEFT, ID_ROTATE_RIGHT, ID_MIRROR_HORIZONTAL, ID_MIRROR_VERTICAL})
        EXPECT_FALSE(Enabled(id)) << id;
}

TEST_F(CommandState, CommandsWithoutARuleStayAvailable) {
    view_.m_bSimulating = 1;
    CommandUiState s;
    // Asked directly and not through State, which fails the test on a false return; here false is
    // the expected answer.
    for (int id : {ID_MODE_SIMULATE, ID_MODE_STOP, ID_VIEW_ZOOM_PREVIOUS, ID_VIEW_ZOOM_NORMAL, ID_VIEW_ZOOM_IN,
                   ID_VIEW_ZOOM_OUT, ID_VIEW_ZOOM_WINDOW, ID_VIEW_ZOOM_ALL, ID_VIEW_GRID, ID_EDIT_TITLE_BLOCK,
                   ID_FILE_OPEN, ID_FILE_EXIT, ID_APP_ABOUT, ID_BAR_SUPPLIES, ID_FILE_MRU_FILE1})
        EXPECT_FALSE(QueryCommandState(view_, id, s)) << id;
}

TEST_F(CommandState, CutNeedsAPickAGroupOrEverything) {
    EXPECT_FALSE(Enabled(ID_EDIT_CUT));
    EXPECT_TRUE(Enabled(ID_EDIT_COPY));
    EXPECT_TRUE(Enabled(ID_EDIT_PASTE));
    g_bComponentPicked = 1;
    EXPECT_TRUE(Enabled(ID_EDIT_CUT));
    // The pick is dropped before the group is set, and the group before m_bSelectAll, so that each
    // condition is shown to be enough by itself.
    g_bComponentPicked = 0;
    view_.m_bGroupSelected = 1;
    EXPECT_TRUE(Enabled(ID_EDIT_CUT));
    view_.m_bGroupSelected = 0;
    view_.m_bSelectAll = 1;
    EXPECT_TRUE(Enabled(ID_EDIT_CUT));
}

TEST_F(CommandState, RotateAndMirrorFollowTheToolAndThePick) {
    struct Case {
        int tool;
        int picked;      // g_bComponentPicked
        int pickedType;  // type of slot m_nPicked
        bool enabled;
    };
    // A pick can outweigh the tool: CT_LINE gives false with nothing picked but true with a line
    // picked. A tool such as CT_PLC_LOGO keeps the commands off even then.
    const Case cases[] = {
        {0, 0, 0, false},
        {CT_MOTOR_3PH, 0, 0, true},
        {CT_WIRE, 0, 0, false},
        {CT_TERMINAL_ROUND_3, 0, 0, false},
        {CT_TERMINAL_ROUND_4, 0, 0, true},
        {CT_WIRE_DC_PLUS, 0, 0, true},
        {CT_LINE, 0, 0, false},
        {CT_LINE, 1, CT_LINE, true},       // a picked line element can be turned
        {0, 1, CT_LINE, true},
        {CT_ELECTRIC_ACTUATOR, 1, CT_LINE, false},
        {CT_PLC_LOGO, 1, CT_LINE, false},
        {CT_PLC_S7_1200, 1, CT_LINE, false},
        {CT_MOTOR_3PH, 1, CT_PLC_LOGO, false},
        // The module picked last keeps the commands off after its pick ended.
        {CT_MOTOR_3PH, 0, CT_PLC_LOGO, false},
        {CT_MOTOR_3PH, 0, CT_ELECTRIC_ACTUATOR, false},
        {CT_MOTOR_3PH, 0, CT_PLC_S7_1200, false},
    };
    // m_nPicked stays at 5 in the rows without a pick too, which lets the last three rows show
    // that the slot's type still counts after the pick has ended.
    view_.m_nPicked = 5;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.tool << " " << c.picked << " " << c.pickedType);
        g_nCurrentTool = c.tool;
        g_bComponentPicked = c.picked;
        view_.m_nType[5] = c.pickedType;
        for (int id : {ID_ROTATE_LEFT, ID_ROTATE_RIGHT, ID_MIRROR_HORIZONTAL, ID_MIRROR_VERTICAL})
            EXPECT_EQ(Enabled(id), c.enabled) << id;
    }
}

TEST_F(CommandState, ExactlyOneSimulationScopeIsChecked) {
    for (int mode : {0, 1}) {
        g_bAllFilesMode = mode;
        EXPECT_EQ(State(ID_MODE_SIMULATE_FILE).check, mode == 0 ? 1 : 0);
        EXPECT_EQ(State(ID_MODE_SIMULATE_ALL_FILES).check, mode);
    }
    EXPECT_EQ(State(ID_MODE_PAUSE).check, -1);
    EXPECT_EQ(State(ID_FILE_SAVE).check, -1);
}

}  // namespace
}  // namespace zvt_editing_command_state_test
