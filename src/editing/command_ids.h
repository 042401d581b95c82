// Command ids of the menus, toolbar buttons and accelerators. Menu entries, buttons and
// shortcuts address their command by these numbers. The palette commands, one per
// component tool, are listed with their type codes in editing/tool_commands.cpp.
#pragma once

enum CommandId : int {
    // File menu.
    ID_FILE_NEW = 57600,
    ID_FILE_OPEN = 57601,
    ID_FILE_CLOSE = 57602,
    ID_FILE_SAVE = 57603,
    ID_FILE_SAVE_AS = 57604,
    ID_FILE_PRINT_SETUP = 57606,
    ID_FILE_PRINT = 57607,
    ID_FILE_PRINT_PREVIEW = 57609,
    ID_FILE_MRU_FILE1 = 57616,
    ID_FILE_MRU_FILE2 = 57617,
    ID_FILE_MRU_FILE3 = 57618,
    ID_FILE_MRU_FILE4 = 57619,
    ID_FILE_SETTINGS = 32784,
    ID_FILE_IMPORT_IMAGE = 33040,
    ID_FILE_EXPORT_IMAGE = 33041,
    ID_FILE_OPEN_NO_DOCUMENT = 33215,  // Open of the menu shown without a document
    ID_FILE_EXIT = 33222,              // Exit of a document window's menu: closes the documents

    // Edit menu.
    ID_EDIT_COPY = 57634,
    ID_EDIT_CUT = 57635,
    ID_EDIT_PASTE = 57637,
    ID_EDIT_UNDO = 57643,
    ID_EDIT_REDO = 57644,
    ID_EDIT_SELECT_ALL_ELEMENTS = 32973,
    ID_EDIT_TITLE_BLOCK = 32989,

    // Draw menu and drawing bar.
    ID_DRAW_REDRAW = 32785,
    ID_DRAW_LINE = 32786,
    ID_DRAW_RECTANGLE = 32787,
    ID_DRAW_ELLIPSE = 32788,
    ID_DRAW_FILLED_RECTANGLE = 32789,
    ID_DRAW_FILLED_ELLIPSE = 32790,
    ID_DRAW_FILL = 32791,
    ID_DRAW_PICK_COLOUR = 32792,
    ID_DRAW_TEXT = 32793,
    ID_DRAW_LIBRARY = 32794,

    // Mode menu.
    ID_MODE_SIMULATE = 32971,
    ID_MODE_STOP = 32972,
    ID_MODE_PAUSE = 32974,
    ID_MODE_STEP = 32975,
    ID_MODE_SIMULATE_FILE = 33105,
    ID_MODE_SIMULATE_ALL_FILES = 33106,
    ID_MODE_PLC_EXCHANGE = 33113,  // no handler: greyed

    // View menu: zoom and grid.
    ID_VIEW_ZOOM_PREVIOUS = 32771,
    ID_VIEW_ZOOM_NORMAL = 32772,
    ID_VIEW_ZOOM_IN = 32773,
    ID_VIEW_ZOOM_WINDOW = 32775,
    ID_VIEW_ZOOM_ALL = 32776,
    ID_VIEW_GRID = 32777,
    ID_VIEW_ZOOM_OUT = 32778,

    // Rotate and mirror.
    ID_ROTATE_LEFT = 32904,
    ID_ROTATE_RIGHT = 32905,
    ID_MIRROR_HORIZONTAL = 32907,
    ID_MIRROR_VERTICAL = 32908,

    // Colour and line-size bar.
    ID_COLOUR_BLACK = 32811,
    ID_COLOUR_WHITE = 32812,
    ID_COLOUR_GREY = 32813,
    ID_COLOUR_SILVER = 32814,
    ID_COLOUR_MAROON = 32815,
    ID_COLOUR_RED = 32816,
    ID_COLOUR_OLIVE = 32817,
    ID_COLOUR_YELLOW = 32818,
    ID_COLOUR_GREEN = 32819,
    ID_COLOUR_LIME = 32820,
    ID_COLOUR_TEAL = 32821,
    ID_COLOUR_AQUA = 32822,
    ID_COLOUR_CHOOSE = 32823,
    ID_LINE_SIZE_1 = 33231,
    ID_LINE_SIZE_2 = 33232,
    ID_LINE_SIZE_3 = 33233,
    ID_LINE_SIZE_4 = 33234,

    // Palette pages (frame commands) and the toggles of the palette bars.
    ID_PAGE_SUPPLIES = 32868,
    ID_PAGE_FUSES = 32856,
    ID_PAGE_BREAKERS = 32857,
    ID_PAGE_CONTACTORS = 32824,
    ID_PAGE_MOTORS = 32809,
    ID_PAGE_CONTACTS = 32825,
    ID_PAGE_BUTTONS = 32931,
    ID_PAGE_COILS = 32826,
    ID_PAGE_WIRES = 32886,
    ID_PAGE_DRIVES = 33001,
    ID_PAGE_SENSORS = 33030,
    ID_PAGE_LOGIC = 33068,
    ID_PAGE_GRAFCET = 33081,
    ID_PAGE_IO = 33107,
    ID_PAGE_PNEUMATICS = 33241,
    ID_PAGE_SOLID_STATE = 33265,
    ID_PAGE_LOGIC_CONTACTS = 33279,
    ID_BAR_SUPPLIES = 32977,
    ID_BAR_FUSES = 32978,
    ID_BAR_BREAKERS = 32979,
    ID_BAR_CONTACTORS = 32980,
    ID_BAR_MOTORS = 32981,
    ID_BAR_BUTTONS = 32983,
    ID_BAR_COILS = 32984,
    ID_BAR_CONTACTS = 32985,
    ID_BAR_WIRES = 32986,
    ID_BAR_DRIVES = 33010,
    ID_BAR_SENSORS = 33029,
    ID_BAR_LOGIC = 33071,
    ID_BAR_GRAFCET = 33087,
    ID_BAR_IO = 33110,
    ID_BAR_PNEUMATICS = 33244,
    ID_BAR_LOGIC_CONTACTS = 33280,
    ID_BAR_SOLID_STATE = 33282,

    // Bars menu: main bar and status bar.
    ID_VIEW_TOOLBAR = 59392,
    ID_VIEW_STATUS_BAR = 59393,

    // Window menu.
    ID_WINDOW_NEW = 57648,  // no handler: greyed
    ID_WINDOW_ARRANGE = 57649,
    ID_WINDOW_CASCADE = 57650,
    ID_WINDOW_TILE_HORZ = 57651,
    ID_WINDOW_TILE_VERT_NO_HANDLER = 33281,  // the vertical tiling entry: no handler, greyed

    // Application.
    ID_APP_ABOUT = 57664,
    ID_APP_EXIT = 57665,
};
