// The palette table, the palette, colour and line-size commands.
#include "editing/tool_commands.h"

#include <algorithm>
#include <map>

#include "editing/command_ids.h"
#include "model/globals.h"
#include "model/types.h"
#include "model/view.h"

namespace {

// One button of a page: command id, the type it selects, and whether a separator precedes it.
struct Row {
    // An id may stand in rows on several pages, as 33035 does on pages 9, 12 and 17. GetTables
    // takes the type from the first such row, so rows that share an id must name the same type.
    int id;
    // Not a key: CT_WIRE belongs to both 32884 and 33229, and CT_GRAFCET_LINK to 33092, 33094,
    // 33095 and 33101. Code that must tell such buttons apart has to go by the id, as StepsOf
    // does.
    int type;
    // Belongs to the button on its page, not to the command: 32877 has a separator before it on
    // page 1 and none on page 17. A row written with two values gets false from the initialiser.
    bool sep = false;
};
constexpr bool S = true;  // separator before the button

// Filled by position from the table below. The first five members are all ints, so two values
// swapped in a row still compile and would send a command to the wrong page or bar.
struct PageRows {
    // barIndex does not follow the page number: pages 1, 2 and 3 have bars 2, 5 and 3. Neither
    // value can be computed from the other.
    int page, pageCommand, toggleCommand, toolbar, barIndex;
    // The order here is the button order, since GetTables copies the rows into the page from front
    // to back.
    std::vector<Row> rows;
};

// The single source for commands and pages alike; GetTables derives both from it. Nothing sorts or
// checks the pages, so the promise that page k is found at index k - 1 rests on the entries
// standing in page order here.
const std::vector<PageRows>& PageTable() {
    // Row order also decides where a shared command is listed: 33100 stands on pages 12 and 17 and
    // enters the command list from page 12. Moving pages or rows therefore reorders the command
    // list as well.
    static const std::vector<PageRows> table = {
        {1, ID_PAGE_SUPPLIES, ID_BAR_SUPPLIES, 183, 2,
         {{32873, CT_SUPPLY_L},
          {32874, CT_SUPPLY_N},
          {32883, CT_SUPPLY_PE},
          {32872, CT_SUPPLY_L_N, S},
          {32906, CT_SUPPLY_L_N_PE},
          {32870, CT_SUPPLY_L1_L2_L3, S},
          {32879, CT_SUPPLY_L1_L2_L3_PE},
          {32869, CT_SUPPLY_L1_L2_L3_N, S},
          {32882, CT_SUPPLY_L1_L2_L3_N_PE},
          {32876, CT_SUPPLY_DC_PLUS, S},
          {32877, CT_SUPPLY_DC_MINUS, S},
          {32875, CT_SUPPLY_DC_PLUS_MINUS, S},
          {33042, CT_EARTH, S},
          {32995, CT_TRANSFORMER, S},
          {33045, CT_TRANSFORMER_3PH},
          {33043, CT_DIODE},
          {32997, CT_RECTIFIER},
          {32998, CT_POWER_SUPPLY_UNIT},
          {33044, CT_POWER_SUPPLY_UNIT_3PH},
          {33046, CT_BATTERY},
          {33263, CT_SOCKET, S}}},
        {2, ID_PAGE_FUSES, ID_BAR_FUSES, 177, 5,
         {{32853, CT_FUSE_1P},
          {32842, CT_FUSE_1P_N},
          {32839, CT_FUSE_2P},
          {32840, CT_FUSE_3P},
          {32841, CT_FUSE_3P_N},
          {32854, CT_FUSE_DISCONNECTOR_1P, S},
          {32843, CT_FUSE_DISCONNECTOR_1P_N},
          {32844, CT_FUSE_DISCONNECTOR_2P},
          {32845, CT_FUSE_DISCONNECTOR_3P},
          {32848, CT_FUSE_DISCONNECTOR_3P_N}}},
        {3, ID_PAGE_BREAKERS, ID_BAR_BREAKERS, 179, 3,
         {{32858, CT_BREAKER_1P},
          {32859, CT_BREAKER_1P_N},
          {32860, CT_BREAKER_2P},
          {32861, CT_BREAKER_3P},
          {32862, CT_BREAKER_3P_N},
          {32863, CT_RCD_1P_N, S},
          {32864, CT_RCD_3P_N},
          {32865, CT_THERMAL_RELAY, S},
          {32898, CT_MOTOR_BREAKER_1P, S},
          {33050, CT_MOTOR_BREAKER_1P_N},
          {32866, CT_MOTOR_BREAKER_2P},
          {32867, CT_MOTOR_BREAKER_3P},
          {33052, CT_MOTOR_BREAKER_3P_N},
          {33054, CT_SURGE_PROTECTOR_1P_N, S},
          {33055, CT_SURGE_PROTECTOR_3P_N}}},
        {4, ID_PAGE_CONTACTORS, ID_BAR_CONTACTORS, 175, 4,
         {{32899, CT_CONTACTOR_1P},
          {32834, CT_CONTACTOR_2P},
          {32833, CT_CONTACTOR_3P},
          {32835, CT_CONTACTOR_4P},
          {33219, CT_CONTACTOR_3P_ARCS, S},
          {32900, CT_SWITCH_1P, S},
          {32836, CT_SWITCH_2P},
          {32837, CT_SWITCH_3P},
          {32838, CT_SWITCH_4P}}},
        {5, ID_PAGE_MOTORS, ID_BAR_MOTORS, 173, 6,
         {{32828, CT_MOTOR_3PH},
          {32829, CT_MOTOR_STAR_DELTA},
          {32830, CT_MOTOR_1PH, S},
          {33103, CT_MOTOR_1PH_CAPACITOR},
          {33237, CT_MOTOR_3PH_AS_1PH},
          {32831, CT_MOTOR_DAHLANDER},
          {32994, CT_MOTOR_TWO_SPEED},
          {32832, CT_MOTOR_WOUND_ROTOR},
          {32999, CT_MOTOR_DC_PM, S},
          {33000, CT_MOTOR_DC_SEPARATE},
          {33104, CT_MOTOR_BRAKE, S},
          {33257, CT_ELECTRIC_ACTUATOR, S}}},
        {6, ID_PAGE_CONTACTS, ID_BAR_CONTACTS, 191, 9,
         {{32937, CT_CONTACT_NO},
          {32938, CT_CONTACT_NC},
          {32939, CT_CONTACT_NO_NC},
          {32940, CT_CONTACT_CHANGEOVER},
          {32933, CT_CONTACT_ON_DELAY_NO, S},
          {32934, CT_CONTACT_ON_DELAY_NC},
          {32935, CT_CONTACT_ON_DELAY_NO_NC},
          {32936, CT_CONTACT_ON_DELAY_CHANGEOVER},
          {32941, CT_CONTACT_OFF_DELAY_NO, S},
          {32942, CT_CONTACT_OFF_DELAY_NC},
          {32943, CT_CONTACT_OFF_DELAY_NO_NC},
          {32944, CT_CONTACT_OFF_DELAY_CHANGEOVER},
          {32945, CT_CONTACT_ON_OFF_DELAY_NO, S},
          {32946, CT_CONTACT_ON_OFF_DELAY_NC},
          {32947, CT_CONTACT_ON_OFF_DELAY_NO_NC},
          {32948, CT_CONTACT_ON_OFF_DELAY_CHANGEOVER}}},
        // The plain normally-open push button stands first among the push buttons.
        {7, ID_PAGE_BUTTONS, ID_BAR_BUTTONS, 189, 11,
         {{33278, CT_PUSHBUTTON_PANEL},
          {32909, CT_PUSHBUTTON_NO, S},
          {32910, CT_PUSHBUTTON_NC},
          {32912, CT_PUSHBUTTON_NO_NC},
          {32913, CT_PUSHBUTTON_CHANGEOVER},
          {32914, CT_MUSHROOM_BUTTON_NO, S},
          {32915, CT_MUSHROOM_BUTTON_NC},
          {32917, CT_MUSHROOM_BUTTON_NO_NC},
          {32918, CT_MUSHROOM_BUTTON_CHANGEOVER},
          {32919, CT_CONTROL_SWITCH_NO, S},
          {32920, CT_CONTROL_SWITCH_NC},
          {32921, CT_CONTROL_SWITCH_NO_NC},
          {32922, CT_CONTROL_SWITCH_CHANGEOVER},
          {33047, CT_SELECTOR_0_II},
          {33048, CT_SELECTOR_II_III},
          {33049, CT_CROSS_SWITCH},
          {32923, CT_LIMIT_SWITCH_NO, S},
          {32924, CT_LIMIT_SWITCH_NC},
          {32925, CT_LIMIT_SWITCH_NO_NC},
          {32926, CT_LIMIT_SWITCH_CHANGEOVER},
          {32927, CT_THERMAL_AUX_NO, S},
          {32928, CT_THERMAL_AUX_NC},
          {32929, CT_THERMAL_AUX_NO_NC},
          {32930, CT_THERMAL_AUX_CHANGEOVER}}},
        {8, ID_PAGE_COILS, ID_BAR_COILS, 193, 12,
         {{32949, CT_COIL},
          {32956, CT_COIL_BISTABLE},
          {32964, CT_STEP_RELAY},
          {32951, CT_SOLENOID_VALVE_COIL, S},
          {32952, CT_TIMER_ON_DELAY, S},
          {32953, CT_TIMER_OFF_DELAY},
          {32954, CT_TIMER_ON_OFF_DELAY},
          {32955, CT_TIMER_FLASHER},
          {33223, CT_TIMER_PULSE},
          {33098, CT_TIME_SWITCH},
          {33236, CT_PULSE_COUNTER, S},
          {32957, CT_PILOT_LIGHT, S},
          {32958, CT_PILOT_LIGHT_FLASHING},
          {32961, CT_BELL, S},
          {32962, CT_BUZZER},
          {32960, CT_SIREN},
          {32959, CT_HORN}}},
        {9, ID_PAGE_WIRES, ID_BAR_WIRES, 187, 8,
         {{32884, CT_WIRE},
          {32895, CT_WIRE_NEUTRAL},
          {32896, CT_WIRE_PE},
          {33035, CT_WIRE_DC_PLUS, S},
          {33037, CT_WIRE_DC_MINUS},
          {33229, CT_WIRE, S},
          {32889, CT_JUNCTION_DOT, S},
          {32893, CT_WIRE_BUNDLE_V, S},
          {32891, CT_WIRE_BUNDLE_V_STEPPED},
          {32894, CT_WIRE_BUNDLE_H, S},
          {32892, CT_WIRE_BUNDLE_H_STEPPED},
          {32885, CT_HOSE, S},
          {32888, CT_HOSE_INLET_A},
          {32890, CT_HOSE_INLET_B},
          {32968, CT_TERMINAL_SQUARE, S},
          {32969, CT_TERMINAL_ROUND},
          {32991, CT_TERMINAL_ROUND_2},
          {32992, CT_TERMINAL_ROUND_3},
          {32993, CT_TERMINAL_ROUND_4},
          {32897, CT_CONNECTOR_OUT, S},
          {32970, CT_CONNECTOR_IN}}},
        // The reversing soft starter stands beside the other soft starters.
        {10, ID_PAGE_DRIVES, ID_BAR_DRIVES, 213, 7,
         {{33002, CT_RESISTOR_1P},
          {33003, CT_RESISTOR_3P},
          {33004, CT_AUTOTRANSFORMER_3P},
          {33005, CT_SOFT_STARTER, S},
          {33089, CT_SOFT_STARTER_CONTROLLED},
          {33262, CT_SOFT_STARTER_REVERSING},
          {33006, CT_AC_DRIVE_1PH, S},
          {33007, CT_AC_DRIVE_3PH},
          {33011, CT_AC_DRIVE_CONTROL},
          {33015, CT_DC_DRIVE_1PH, S},
          {33016, CT_DC_DRIVE_1PH_FIELD},
          {33018, CT_DC_DRIVE_3PH},
          {33017, CT_DC_DRIVE_3PH_FIELD},
          {33012, CT_DC_DRIVE_CONTROL}}},
        {11, ID_PAGE_SENSORS, ID_BAR_SENSORS, 215, 10,
         {{33032, CT_SENSOR_INDUCTIVE_NO_2W},
          {33020, CT_SENSOR_INDUCTIVE_NC_2W},
          {33021, CT_SENSOR_CAPACITIVE_NO_2W},
          {33022, CT_SENSOR_CAPACITIVE_NC_2W},
          {33023, CT_SENSOR_MAGNETIC_NO_2W},
          {33024, CT_SENSOR_MAGNETIC_NC_2W},
          {33025, CT_PHOTO_BARRIER_REFLEX, S},
          {33027, CT_PHOTO_EMITTER},
          {33034, CT_PHOTO_RECEIVER_NO_2W},
          {33033, CT_PHOTO_RECEIVER_NC_2W},
          {33253, CT_PRESSURE_SWITCH_NO_2W, S},
          {33254, CT_PRESSURE_SWITCH_NC_2W},
          {33255, CT_VACUUM_SWITCH_NO_2W},
          {33256, CT_VACUUM_SWITCH_NC_2W}}},
        {12, ID_PAGE_LOGIC, ID_BAR_LOGIC, 226, 14,
         {{33056, CT_LOGIC_AND2},
          {33057, CT_LOGIC_OR2},
          {33058, CT_LOGIC_INV},
          {33059, CT_LOGIC_EXOR},
          {33060, CT_LOGIC_NAND2},
          {33061, CT_LOGIC_NOR2},
          {33100, CT_LOGIC_BISTABLE_RS, S},
          {33111, CT_LOGIC_BINARY_DIVIDER},
          {33099, CT_LOGIC_TIMER_ON_DELAY},
          {33112, CT_LOGIC_TIMER_OFF_DELAY},
          {33114, CT_LOGIC_TIMER_FLASHER},
          {33226, CT_LOGIC_TIMER_PULSE},
          {33097, CT_LOGIC_COUNTER},
          {33277, CT_LOGIC_UP_DOWN_COUNTER},
          {33079, CT_LOGIC_TEST, S},
          {33080, CT_LOGIC_INDICATOR},
          {33115, CT_DISPLAY_BCD, S},
          {33116, CT_DISPLAY_7SEG},
          {33117, CT_PRESELECTOR},
          {33035, CT_WIRE_DC_PLUS, S}}},
        {13, ID_PAGE_GRAFCET, ID_BAR_GRAFCET, 228, 16,
         {{33088, CT_GRAFCET_INITIAL_STEP},
          {33083, CT_GRAFCET_STEP},
          {33084, CT_GRAFCET_TRANSITION},
          {33085, CT_GRAFCET_ACTION},
          {33101, CT_GRAFCET_LINK, S},
          {33094, CT_GRAFCET_LINK},
          {33095, CT_GRAFCET_LINK},
          {33102, CT_GRAFCET_AND_BAR, S},
          {33086, CT_GRAFCET_AND_DIVERGENCE},
          {33093, CT_GRAFCET_AND_CONVERGENCE},
          {33092, CT_GRAFCET_LINK, S},
          {33090, CT_GRAFCET_INPUT_LINK},
          {33091, CT_GRAFCET_OUTPUT_LINK},
          {33096, CT_GRAFCET_MACRO_STEP, S}}},
        {14, ID_PAGE_IO, ID_BAR_IO, 242, 17,
         {{33108, CT_IO_EXCHANGE_IN},
          {33109, CT_IO_EXCHANGE_OUT},
          {33238, CT_PLC_LOGO, S},
          {33240, CT_PLC_S7_1200},
          {33272, CT_PLC_DIGITAL_INPUT, S},
          {33273, CT_PLC_DIGITAL_OUTPUT},
          {33274, CT_PLC_CPU, S},
          {33275, CT_PLC_IO_SUPPLY_M, S},
          {33276, CT_PLC_IO_SUPPLY_L}}},
        {15, ID_PAGE_PNEUMATICS, ID_BAR_PNEUMATICS, 269, 18,
         {{33242, CT_CYLINDER_SINGLE_ACTING},
          {33243, CT_CYLINDER_DOUBLE_ACTING},
          {33245, CT_RODLESS_CYLINDER},
          {33246, CT_RODLESS_CYLINDER_MAGNETIC},
          {33247, CT_ROTARY_ACTUATOR},
          {33252, CT_CLAMP_SINGLE_ACTING},
          {33248, CT_CLAMP_DOUBLE_ACTING},
          {33249, CT_SUCTION_CUP},
          {33250, CT_AIR_MOTOR},
          {33251, CT_AIR_MOTOR_REVERSIBLE}}},
        {16, ID_PAGE_SOLID_STATE, ID_BAR_SOLID_STATE, 291, 13,
         {{33258, CT_SSR_DC},
          {33259, CT_SSR_AC},
          {33260, CT_SOLID_STATE_CONTACTOR},
          {33261, CT_SOLID_STATE_REVERSING_CONTACTOR},
          {33266, CT_PHASE_FAILURE_RELAY_N, S},
          {33267, CT_PHASE_LOSS_RELAY},
          {33271, CT_PHASE_SEQUENCE_RELAY_N},
          {33269, CT_PHASE_SEQUENCE_RELAY}}},
        {17, ID_PAGE_LOGIC_CONTACTS, ID_BAR_LOGIC_CONTACTS, 292, 15,
         {{33062, CT_LOGIC_CONTACT_NO},
          {33063, CT_LOGIC_CONTACT_NC},
          {33065, CT_LOGIC_RISING_EDGE},
          {33066, CT_LOGIC_FALLING_EDGE},
          {33067, CT_LOGIC_ASSIGN, S},
          {33069, CT_LOGIC_SET},
          {33070, CT_LOGIC_RESET},
          {33100, CT_LOGIC_BISTABLE_RS, S},
          {33111, CT_LOGIC_BINARY_DIVIDER},
          {33099, CT_LOGIC_TIMER_ON_DELAY},
          {33112, CT_LOGIC_TIMER_OFF_DELAY},
          {33114, CT_LOGIC_TIMER_FLASHER},
          {33226, CT_LOGIC_TIMER_PULSE},
          {33097, CT_LOGIC_COUNTER},
          {33277, CT_LOGIC_UP_DOWN_COUNTER},
          {32876, CT_SUPPLY_DC_PLUS, S},
          {32877, CT_SUPPLY_DC_MINUS},
          {33035, CT_WIRE_DC_PLUS},
          {33037, CT_WIRE_DC_MINUS}}},
    };
    return table;
}

// Keyed by command id because one type can serve commands with different steps. An id without a
// case gets Plain, so a new button places its type with no change here, but a tool that depends on
// the variant or on the wire colour flag needs its own case.
ToolSteps StepsOf(int id) {
    switch (id) {
    // GRAFCET, I/O exchange and PLC I/O modules: the link variant is cleared.
    case 33088: case 33083: case 33084: case 33085: case 33101: case 33102: case 33086:
    case 33093: case 33092: case 33090: case 33091: case 33096:
    case 33108: case 33109:
    case 33272: case 33273: case 33274: case 33275: case 33276:
        // The variant is a global that outlives the command which set it. Without this step,
        // choosing 33101 after 33094 would still carry the OR divergence variant, because both
        // select CT_GRAFCET_LINK.
        return ToolSteps::ResetVariant;
    // Selects the same type as 33101 and 33092; the variant set by the step is what makes it an OR
    // divergence.
    case 33094: return ToolSteps::OrDivergence;
    case 33095: return ToolSteps::OrConvergence;
    // This command and 33229 both select CT_WIRE and differ just in the flag their steps write.
    // The other wire commands, such as 32895 and 32896, are Plain and leave that flag as it
    // stands.
    case 32884: return ToolSteps::PhaseWire;
    case 33229: return ToolSteps::ColouredWire;
    // Pneumatic components and the electric actuator.
    case 33242: case 33243: case 33245: case 33246: case 33247: case 33252: case 33248:
    case 33249: case 33250: case 33251: case 33257:
        return ToolSteps::Pneumatic;
    // The two modules whose preview has a picture style. The other PLC blocks, 33272 to 33276,
    // take ResetVariant above and neither set a preview style nor ask for a repaint.
    case 33238: case 33240: return ToolSteps::PlcModule;
    case 32843: return ToolSteps::DropPick;
    case 33267: return ToolSteps::SelectOnly;
    default: return ToolSteps::Plain;
    }
}

// Filled together in one pass by GetTables and constant from then on, so the public functions can
// hand out references and pointers into it.
struct Tables {
    std::vector<PaletteCommand> commands;
    // Maps an id to its position in commands. An index is stored rather than a pointer because the
    // vector may move its elements while it is still growing.
    std::map<int, size_t> byId;
    // Keeps repeated buttons, unlike commands: a command carried by three pages is in three button
    // lists here and once in the command list.
    std::vector<PalettePage> pages;
};

// Built on the first call and kept until the program ends; C++ guarantees that a local static is
// initialised once even if several threads arrive together. All lookups in this file for commands
// and pages go through it.
const Tables& GetTables() {
    static const Tables tables = [] {
        Tables t;
        for (const PageRows& p : PageTable()) {
            // The button list starts empty and is filled by the loop below; the five numbers are
            // passed on in the same order as in PageRows.
            PalettePage page{p.page, p.pageCommand, p.toggleCommand, p.toolbar, p.barIndex, {}};
            for (const Row& r : p.rows) {
                // Must come before the duplicate test. With the two swapped, page 17 would lose
                // its button 33100, because that id was already met on page 12.
                page.buttons.push_back({r.id, r.sep});
                // The first occurrence wins. Without this test a repeated id would be appended
                // again and byId would be redirected to the later copy, so the command list would
                // hold the same command more than once.
                if (t.byId.count(r.id)) continue;
                // The size before the push is the index the new command is about to get: the first
                // one, 32873, is stored under 0 and then appended as element 0. Pushing first
                // would make each index one too high.
                t.byId[r.id] = t.commands.size();
                // The steps are settled here once, so RunPaletteCommand needs no second look at
                // the id.
                t.commands.push_back({r.id, r.type, StepsOf(r.id)});
            }
            t.pages.push_back(std::move(page));
        }
        return t;
    }();
    return tables;
}

// Does nothing while the view has no window, so palette commands can also run on a view that is
// not shown on screen.
void InvalidateWithoutErasing(CZentorvikView& v) {
    if (WindowHost* w = v.Window()) w->Invalidate(false);
}

struct ColourRow {
    int id;
    COLORREF colour;
};
// Searched by id from the front, so neither the order of the rows nor consecutive command ids
// matter; an id entered twice would give the colour of its first row.
constexpr ColourRow kColours[] = {
    {ID_COLOUR_BLACK, RGB(0, 0, 0)},       {ID_COLOUR_WHITE, RGB(255, 255, 255)},
    {ID_COLOUR_GREY, RGB(128, 128, 128)},  {ID_COLOUR_SILVER, RGB(192, 192, 192)},
    {ID_COLOUR_MAROON, RGB(128, 0, 0)},    {ID_COLOUR_RED, RGB(255, 0, 0)},
    {ID_COLOUR_OLIVE, RGB(128, 128, 0)},   {ID_COLOUR_YELLOW, RGB(255, 255, 0)},
    {ID_COLOUR_GREEN, RGB(0, 128, 0)},     {ID_COLOUR_LIME, RGB(0, 255, 0)},
    {ID_COLOUR_TEAL, RGB(0, 128, 128)},    {ID_COLOUR_AQUA, RGB(0, 255, 255)},
};

}  // namespace

const std::vector<PaletteCommand>& PaletteCommands() { return GetTables().commands; }

// The pointer leads into the static command list and stays valid, since that list does not change
// after it is built. Callers must test it, because an id that is not in the table gives nullptr.
const PaletteCommand* FindPaletteCommand(int id) {
    const Tables& t = GetTables();
    auto it = t.byId.find(id);
    return it == t.byId.end() ? nullptr : &t.commands[it->second];
}

const std::vector<PalettePage>& PalettePages() { return GetTables().pages; }

// A plain scan is enough for so few pages. The result points into the static page list and may be
// kept.
const PalettePage* FindPageByCommand(int pageCommand) {
    for (const PalettePage& p : PalettePages())
        if (p.pageCommand == pageCommand) return &p;
    return nullptr;
}

// Works like FindPageByCommand but compares the other id: showing a page and toggling its bar are
// separate commands, so one id cannot stand in for the other.
const PalettePage* FindPageByToggle(int toggleCommand) {
    for (const PalettePage& p : PalettePages())
        if (p.toggleCommand == toggleCommand) return &p;
    return nullptr;
}

// Sets the global tool state first and lets BeginPlacing start from it at the end. State that the
// chosen steps do not mention keeps the value an earlier command gave it.
bool RunPaletteCommand(CZentorvikView& view, int id) {
    const PaletteCommand* c = FindPaletteCommand(id);
    // Leaves before anything is written, so a caller may offer an arbitrary command id and try its
    // other handlers on false.
    if (!c) return false;
    // Stands before the switch because SelectOnly returns from inside it and still has to change
    // the tool.
    g_nCurrentTool = c->type;
    switch (c->steps) {
    case ToolSteps::Plain: break;
    case ToolSteps::ResetVariant: g_nToolVariant = 0; break;
    // The variant holds a type code here, while the tool itself stays CT_GRAFCET_LINK. The two
    // together describe the element to be placed.
    case ToolSteps::OrDivergence: g_nToolVariant = CT_GRAFCET_OR_DIVERGENCE; break;
    case ToolSteps::OrConvergence: g_nToolVariant = CT_GRAFCET_OR_CONVERGENCE; break;
    case ToolSteps::PhaseWire: g_bColouredWire = 0; break;
    case ToolSteps::ColouredWire: g_bColouredWire = 1; break;
    case ToolSteps::Pneumatic:
        g_nToolVariant = 0;
        InvalidateWithoutErasing(view);
        break;
    case ToolSteps::PlcModule:
        // The preview style below is set just while a slot is free. With the slots full it keeps
        // its value, yet the repaint and BeginPlacing still follow.
        g_nToolVariant = 0;
        // The picture style of the module about to be placed, which its preview draws.
        if (view.m_nCount < kSlotCount) view.m_nPreviewVariant = 1;
        InvalidateWithoutErasing(view);
        break;
    // Has to happen before the BeginPlacing call after the switch, which would otherwise still
    // find the picked component.
    case ToolSteps::DropPick: g_bComponentPicked = 0; break;
    // Returns past BeginPlacing; falling out of the switch instead would start a placement and
    // disturb the state this step promises to leave alone.
    case ToolSteps::SelectOnly: return true;
    }
    view.BeginPlacing();
    return true;
}

// Writes colour just on a match. On false the caller's variable keeps the value it had, so the
// return value must be checked before the colour is used.
bool ColourOfCommand(int id, COLORREF& colour) {
    for (const ColourRow& r : kColours)
        if (r.id == id) {
            colour = r.colour;
            return true;
        }
    return false;
}

// The starting value 0 does not reach the view: an unknown id returns before the assignment to
// m_crCurrent.
bool RunColourCommand(CZentorvikView& view, int id) {
    COLORREF c = 0;
    if (!ColourOfCommand(id, c)) return false;
    view.m_crCurrent = c;
    return true;
}

void RunColourChoose(CZentorvikView& view, const std::function<bool(COLORREF&)>& choose) {
    // The dialog works on a copy. If it writes to its argument and then ends with Cancel, the
    // view's colour is still the old one.
    COLORREF c = view.m_crCurrent;
    // The hook is tested first because calling an empty std::function throws
    // std::bad_function_call; an empty hook thus counts as Cancel.
    if (choose && choose(c)) view.m_crCurrent = c;
}

bool RunLineSizeCommand(int id) {
    // Relies on the four ids being consecutive, with ID_LINE_SIZE_1 the lowest. Renumbering them
    // with gaps would let foreign ids through and break the subtraction below.
    if (id < ID_LINE_SIZE_1 || id > ID_LINE_SIZE_4) return false;
    // The distance from the first id is the size: ID_LINE_SIZE_1 gives 0, and the fourth of the
    // consecutive ids gives 3.
    g_nLineSize = id - ID_LINE_SIZE_1;
    return true;
}
