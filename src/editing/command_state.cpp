// The command-state rules of the view.
#include "editing/command_state.h"

#include "editing/command_ids.h"
#include "editing/tool_commands.h"
#include "model/globals.h"
#include "model/types.h"
#include "model/view.h"

namespace {

// Commands enabled exactly while the view does not simulate, besides the palette commands.
bool EnabledWhileEditing(int id) {
    switch (id) {
    case ID_COLOUR_BLACK: case ID_COLOUR_WHITE: case ID_COLOUR_GREY: case ID_COLOUR_SILVER:
    case ID_COLOUR_MAROON: case ID_COLOUR_RED: case ID_COLOUR_OLIVE: case ID_COLOUR_YELLOW:
    case ID_COLOUR_GREEN: case ID_COLOUR_LIME: case ID_COLOUR_TEAL: case ID_COLOUR_AQUA:
    case ID_COLOUR_CHOOSE:
    case ID_LINE_SIZE_1: case ID_LINE_SIZE_2: case ID_LINE_SIZE_3: case ID_LINE_SIZE_4:
    case ID_DRAW_REDRAW: case ID_DRAW_LINE: case ID_DRAW_RECTANGLE: case ID_DRAW_ELLIPSE:
    case ID_DRAW_FILLED_RECTANGLE: case ID_DRAW_FILLED_ELLIPSE: case ID_DRAW_FILL:
    case ID_DRAW_PICK_COLOUR: case ID_DRAW_TEXT: case ID_DRAW_LIBRARY:
    case ID_FILE_NEW: case ID_FILE_CLOSE: case ID_FILE_SAVE: case ID_FILE_SAVE_AS:
    case ID_FILE_IMPORT_IMAGE: case ID_FILE_EXPORT_IMAGE: case ID_FILE_PRINT:
    case ID_FILE_PRINT_PREVIEW: case ID_FILE_PRINT_SETUP: case ID_FILE_SETTINGS:
    case ID_EDIT_COPY: case ID_EDIT_PASTE: case ID_EDIT_UNDO: case ID_EDIT_REDO:
    case ID_EDIT_SELECT_ALL_ELEMENTS:
        return true;
    default:
        // A palette or page command needs no case above: being found by either lookup is enough,
        // and it is then disabled during simulation like the listed ids.
        return FindPaletteCommand(id) != nullptr || FindPageByCommand(id) != nullptr;
    }
}

// Tools and elements that are never turned: the electric actuator and the two PLC modules.
bool NeverTurned(int type) { return type == CT_ELECTRIC_ACTUATOR || type == CT_PLC_LOGO || type == CT_PLC_S7_1200; }

// Later tests override earlier ones, so their order matters: tool 2001 or a picked element turns
// the result on, then simulation or a never-turned type turns it off. m_nPicked indexes m_nType
// without a range test here, so it must hold a valid slot even when nothing is picked.
bool RotateEnabled(const CZentorvikView& v) {
    const int tool = g_nCurrentTool;
    bool e = (tool >= 1000 && tool <= 3999) || tool >= CT_TERMINAL_ROUND_4;
    if (g_bComponentPicked == 1) e = true;
    if (v.m_bSimulating == 1) e = false;
    // The element picked last counts even when its pick has ended.
    if (NeverTurned(tool) || NeverTurned(v.m_nType[v.m_nPicked])) e = false;
    return e;
}

}  // namespace

// out is reset before the lookup, so after a false return it holds enabled = true and no check
// mark, whatever the caller passed in.
bool QueryCommandState(const CZentorvikView& v, int id, CommandUiState& out) {
    out = CommandUiState{};
    const bool editing = v.m_bSimulating == 0;
    switch (id) {
    case ID_EDIT_CUT:
        // Cut needs something to act on: one picked element, a group or the whole selection. Copy
        // and paste have no such test and follow the editing state alone.
        out.enabled = (g_bComponentPicked == 1 || v.m_bGroupSelected == 1 || v.m_bSelectAll == 1) &&
                      v.m_bSimulating != 1;
        return true;
    case ID_ROTATE_LEFT:
    case ID_ROTATE_RIGHT:
    case ID_MIRROR_HORIZONTAL:
    case ID_MIRROR_VERTICAL:
        out.enabled = RotateEnabled(v);
        return true;
    case ID_MODE_PAUSE:
    case ID_MODE_STEP:
        out.enabled = v.m_bSimulating != 0;
        return true;
    case ID_MODE_SIMULATE_FILE:
        // Both scope entries read g_bAllFilesMode with opposite tests, so exactly one of them
        // carries the mark, even while simulation disables them.
        out.check = g_bAllFilesMode == 0 ? 1 : 0;
        out.enabled = editing;
        return true;
    case ID_MODE_SIMULATE_ALL_FILES:
        out.check = g_bAllFilesMode != 0 ? 1 : 0;
        out.enabled = editing;
        return true;
    default:
        if (!EnabledWhileEditing(id)) return false;
        out.enabled = editing;
        return true;
    }
}
