// Component type codes (m_nType, g_nCurrentTool) and potential letters.
#pragma once

// Drawing elements and tools.
enum : int {
    CT_CONTINUATION = -1,
    CT_NONE = 0,
    CT_LINE = 1,
    CT_RECTANGLE = 2,
    CT_ELLIPSE = 3,
    CT_FILLED_RECTANGLE = 4,
    CT_FILLED_ELLIPSE = 5,
    CT_FILL = 6,
    CT_PICK_COLOUR = 7,
    CT_TEXT = 8,
    CT_PICTURE = 9,
};

// Sources (the supplies 3000..3011 publish their terminal points by their own rule).
enum : int {
    CT_SUPPLY_L = 3000,
    CT_SUPPLY_N = 3001,
    CT_SUPPLY_PE = 3002,
    CT_SUPPLY_L_N = 3003,
    CT_SUPPLY_L1_L2_L3 = 3004,
    CT_SUPPLY_L1_L2_L3_PE = 3005,
    CT_SUPPLY_L1_L2_L3_N = 3006,
    CT_SUPPLY_L1_L2_L3_N_PE = 3007,
    CT_SUPPLY_DC_PLUS = 3008,
    CT_SUPPLY_DC_MINUS = 3009,
    CT_SUPPLY_DC_PLUS_MINUS = 3010,
    CT_SUPPLY_L_N_PE = 3011,
};

// Wires and connection elements.
enum : int {
    CT_WIRE = 4000,
    CT_JUNCTION_DOT = 4001,
    CT_HOSE = 4002,
    CT_HOSE_INLET_A = 4003,
    CT_HOSE_INLET_B = 4004,
    CT_WIRE_N = 4009,
    CT_WIRE_PE = 4010,
    CT_WIRE_DC_POS = 4018,
    CT_WIRE_DC_NEG = 4019,
};

// Potential letters.
enum : char {
    POT_NONE = '0',
    POT_L1 = '1',
    POT_L2 = '2',
    POT_L3 = '3',
    POT_N = 'N',
    POT_PE = 'P',
    POT_DC_POS = '+',
    POT_DC_NEG = '-',
    POT_STAR = 'Y',
    POT_STAR_OPEN = 'y',
    POT_FLOATING = 'Z',
    POT_L1_DROP1 = 'R',
    POT_L2_DROP1 = 'S',
    POT_L3_DROP1 = 'T',
    POT_L1_DROP2 = 'U',
    POT_L2_DROP2 = 'V',
    POT_L3_DROP2 = 'W',
    POT_L1_DROP3 = 'r',
    POT_L2_DROP3 = 's',
    POT_L3_DROP3 = 't',
    POT_DC_POS_DROP1 = 'F',
    POT_DC_POS_DROP2 = 'H',
    POT_DC_POS_DROP3 = 'J',
    POT_DC_NEG_DROP1 = 'G',
    POT_DC_NEG_DROP2 = 'I',
    POT_DC_NEG_DROP3 = 'K',
    POT_L1_CHAIN = 'A',
    POT_L2_CHAIN = 'B',
    POT_L3_CHAIN = 'C',
};
