// Component type codes (m_nType, g_nCurrentTool) and potential letters.
#pragma once

#include <array>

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

// Component codes, as plain ints so that they mix freely with other ints.

// Motors.
inline constexpr int CT_MOTOR_3PH = 1000;
inline constexpr int CT_MOTOR_STAR_DELTA = 1001;
inline constexpr int CT_MOTOR_1PH = 1002;
inline constexpr int CT_MOTOR_DAHLANDER = 1003;
inline constexpr int CT_MOTOR_WOUND_ROTOR = 1004;
inline constexpr int CT_MOTOR_TWO_SPEED = 1005;
inline constexpr int CT_MOTOR_DC_PM = 1006;
inline constexpr int CT_MOTOR_DC_SEPARATE = 1007;
inline constexpr int CT_MOTOR_1PH_CAPACITOR = 1008;
inline constexpr int CT_MOTOR_BRAKE = 1009;
inline constexpr int CT_MOTOR_3PH_AS_1PH = 1010;

// Starters, converters, drives and solid-state switches.
inline constexpr int CT_RESISTOR_1P = 1050;
inline constexpr int CT_RESISTOR_3P = 1051;
inline constexpr int CT_AUTOTRANSFORMER_3P = 1052;
inline constexpr int CT_SOFT_STARTER = 1053;
inline constexpr int CT_AC_DRIVE_1PH = 1054;
inline constexpr int CT_AC_DRIVE_3PH = 1055;
inline constexpr int CT_AC_DRIVE_CONTROL = 1056;
inline constexpr int CT_DC_DRIVE_1PH = 1057;
inline constexpr int CT_DC_DRIVE_1PH_FIELD = 1058;
inline constexpr int CT_DC_DRIVE_3PH = 1059;
inline constexpr int CT_DC_DRIVE_3PH_FIELD = 1060;
inline constexpr int CT_DC_DRIVE_CONTROL = 1061;
inline constexpr int CT_SOFT_STARTER_CONTROLLED = 1062;
inline constexpr int CT_SOFT_STARTER_REVERSING = 1063;
inline constexpr int CT_SSR_DC = 1070;
inline constexpr int CT_SSR_AC = 1071;
inline constexpr int CT_SOLID_STATE_CONTACTOR = 1072;
inline constexpr int CT_SOLID_STATE_REVERSING_CONTACTOR = 1073;

// Contactors and power switches.
inline constexpr int CT_CONTACTOR_2P = 2000;
inline constexpr int CT_CONTACTOR_3P = 2001;
inline constexpr int CT_CONTACTOR_4P = 2002;
inline constexpr int CT_SWITCH_2P = 2003;
inline constexpr int CT_SWITCH_3P = 2004;
inline constexpr int CT_SWITCH_4P = 2005;
inline constexpr int CT_CONTACTOR_1P = 2006;
inline constexpr int CT_SWITCH_1P = 2007;
inline constexpr int CT_CONTACTOR_3P_ARCS = 2008;

// Converters, earth, diode, battery and socket (the supplies 3000..3011 are above).
inline constexpr int CT_TRANSFORMER = 3012;
inline constexpr int CT_RECTIFIER = 3013;
inline constexpr int CT_POWER_SUPPLY_UNIT = 3014;
inline constexpr int CT_EARTH = 3015;
inline constexpr int CT_DIODE = 3016;
inline constexpr int CT_TRANSFORMER_3PH = 3017;
inline constexpr int CT_POWER_SUPPLY_UNIT_3PH = 3018;
inline constexpr int CT_BATTERY = 3019;
inline constexpr int CT_SOCKET = 3020;

// Wires, bundles and connection elements (the bundles are tools only; the names ending in _N, _POS and _NEG above are kept beside these).
inline constexpr int CT_WIRE_BUNDLE_V = 4005;
inline constexpr int CT_WIRE_BUNDLE_V_STEPPED = 4006;
inline constexpr int CT_WIRE_BUNDLE_H = 4007;
inline constexpr int CT_WIRE_BUNDLE_H_STEPPED = 4008;
inline constexpr int CT_WIRE_NEUTRAL = 4009;
inline constexpr int CT_TERMINAL_SQUARE = 4011;
inline constexpr int CT_TERMINAL_ROUND = 4012;
inline constexpr int CT_CONNECTOR_OUT = 4013;
inline constexpr int CT_CONNECTOR_IN = 4014;
inline constexpr int CT_TERMINAL_ROUND_2 = 4015;
inline constexpr int CT_TERMINAL_ROUND_3 = 4016;
inline constexpr int CT_TERMINAL_ROUND_4 = 4017;
inline constexpr int CT_WIRE_DC_PLUS = 4018;
inline constexpr int CT_WIRE_DC_MINUS = 4019;

// Fuses and fuse-disconnectors.
inline constexpr int CT_FUSE_1P = 5000;
inline constexpr int CT_FUSE_1P_N = 5001;
inline constexpr int CT_FUSE_2P = 5002;
inline constexpr int CT_FUSE_3P = 5003;
inline constexpr int CT_FUSE_3P_N = 5004;
inline constexpr int CT_FUSE_DISCONNECTOR_1P = 5005;
inline constexpr int CT_FUSE_DISCONNECTOR_1P_N = 5006;
inline constexpr int CT_FUSE_DISCONNECTOR_2P = 5007;
inline constexpr int CT_FUSE_DISCONNECTOR_3P = 5008;
inline constexpr int CT_FUSE_DISCONNECTOR_3P_N = 5009;

// Circuit breakers, residual-current breakers, thermal relay, motor-protection breakers, surge limiters.
inline constexpr int CT_BREAKER_1P = 6000;
inline constexpr int CT_BREAKER_1P_N = 6001;
inline constexpr int CT_BREAKER_2P = 6002;
inline constexpr int CT_BREAKER_3P = 6003;
inline constexpr int CT_BREAKER_3P_N = 6004;
inline constexpr int CT_RCD_1P_N = 6005;
inline constexpr int CT_RCD_3P_N = 6006;
inline constexpr int CT_THERMAL_RELAY = 6007;
inline constexpr int CT_MOTOR_BREAKER_2P = 6008;
inline constexpr int CT_MOTOR_BREAKER_3P = 6009;
inline constexpr int CT_MOTOR_BREAKER_1P = 6010;
inline constexpr int CT_MOTOR_BREAKER_1P_N = 6011;
inline constexpr int CT_MOTOR_BREAKER_3P_N = 6012;
inline constexpr int CT_SURGE_PROTECTOR_1P_N = 6013;
inline constexpr int CT_SURGE_PROTECTOR_3P_N = 6014;

// Auxiliary and timed contacts.
inline constexpr int CT_CONTACT_NO = 7000;
inline constexpr int CT_CONTACT_NC = 7001;
inline constexpr int CT_CONTACT_NO_NC = 7002;
inline constexpr int CT_CONTACT_CHANGEOVER = 7003;
inline constexpr int CT_CONTACT_ON_DELAY_NO = 7004;
inline constexpr int CT_CONTACT_ON_DELAY_NC = 7005;
inline constexpr int CT_CONTACT_ON_DELAY_NO_NC = 7006;
inline constexpr int CT_CONTACT_ON_DELAY_CHANGEOVER = 7007;
inline constexpr int CT_CONTACT_OFF_DELAY_NO = 7008;
inline constexpr int CT_CONTACT_OFF_DELAY_NC = 7009;
inline constexpr int CT_CONTACT_OFF_DELAY_NO_NC = 7010;
inline constexpr int CT_CONTACT_OFF_DELAY_CHANGEOVER = 7011;
inline constexpr int CT_CONTACT_ON_OFF_DELAY_NO = 7012;
inline constexpr int CT_CONTACT_ON_OFF_DELAY_NC = 7013;
inline constexpr int CT_CONTACT_ON_OFF_DELAY_NO_NC = 7014;
inline constexpr int CT_CONTACT_ON_OFF_DELAY_CHANGEOVER = 7015;

// Proximity sensors (groups of six: 2-wire, PNP, NPN, then the same side-connected).
inline constexpr int CT_SENSOR_INDUCTIVE_NO_2W = 7500;
inline constexpr int CT_SENSOR_INDUCTIVE_NO_PNP = 7501;
inline constexpr int CT_SENSOR_INDUCTIVE_NO_NPN = 7502;
inline constexpr int CT_SENSOR_INDUCTIVE_NO_2W_SIDE = 7503;
inline constexpr int CT_SENSOR_INDUCTIVE_NO_PNP_SIDE = 7504;
inline constexpr int CT_SENSOR_INDUCTIVE_NO_NPN_SIDE = 7505;
inline constexpr int CT_SENSOR_CAPACITIVE_NO_2W = 7506;
inline constexpr int CT_SENSOR_CAPACITIVE_NO_PNP = 7507;
inline constexpr int CT_SENSOR_CAPACITIVE_NO_NPN = 7508;
inline constexpr int CT_SENSOR_CAPACITIVE_NO_2W_SIDE = 7509;
inline constexpr int CT_SENSOR_CAPACITIVE_NO_PNP_SIDE = 7510;
inline constexpr int CT_SENSOR_CAPACITIVE_NO_NPN_SIDE = 7511;
inline constexpr int CT_SENSOR_MAGNETIC_NO_2W = 7512;
inline constexpr int CT_SENSOR_MAGNETIC_NO_PNP = 7513;
inline constexpr int CT_SENSOR_MAGNETIC_NO_NPN = 7514;
inline constexpr int CT_SENSOR_MAGNETIC_NO_2W_SIDE = 7515;
inline constexpr int CT_SENSOR_MAGNETIC_NO_PNP_SIDE = 7516;
inline constexpr int CT_SENSOR_MAGNETIC_NO_NPN_SIDE = 7517;
inline constexpr int CT_SENSOR_INDUCTIVE_NC_2W = 7520;
inline constexpr int CT_SENSOR_INDUCTIVE_NC_PNP = 7521;
inline constexpr int CT_SENSOR_INDUCTIVE_NC_NPN = 7522;
inline constexpr int CT_SENSOR_INDUCTIVE_NC_2W_SIDE = 7523;
inline constexpr int CT_SENSOR_INDUCTIVE_NC_PNP_SIDE = 7524;
inline constexpr int CT_SENSOR_INDUCTIVE_NC_NPN_SIDE = 7525;
inline constexpr int CT_SENSOR_CAPACITIVE_NC_2W = 7526;
inline constexpr int CT_SENSOR_CAPACITIVE_NC_PNP = 7527;
inline constexpr int CT_SENSOR_CAPACITIVE_NC_NPN = 7528;
inline constexpr int CT_SENSOR_CAPACITIVE_NC_2W_SIDE = 7529;
inline constexpr int CT_SENSOR_CAPACITIVE_NC_PNP_SIDE = 7530;
inline constexpr int CT_SENSOR_CAPACITIVE_NC_NPN_SIDE = 7531;
inline constexpr int CT_SENSOR_MAGNETIC_NC_2W = 7532;
inline constexpr int CT_SENSOR_MAGNETIC_NC_PNP = 7533;
inline constexpr int CT_SENSOR_MAGNETIC_NC_NPN = 7534;
inline constexpr int CT_SENSOR_MAGNETIC_NC_2W_SIDE = 7535;
inline constexpr int CT_SENSOR_MAGNETIC_NC_PNP_SIDE = 7536;
inline constexpr int CT_SENSOR_MAGNETIC_NC_NPN_SIDE = 7537;

// Photo barriers.
inline constexpr int CT_PHOTO_BARRIER_REFLEX = 7550;
inline constexpr int CT_PHOTO_EMITTER = 7551;
inline constexpr int CT_PHOTO_EMITTER_SIDE = 7552;
inline constexpr int CT_PHOTO_RECEIVER_NO_2W = 7553;
inline constexpr int CT_PHOTO_RECEIVER_NO_PNP = 7554;
inline constexpr int CT_PHOTO_RECEIVER_NO_NPN = 7555;
inline constexpr int CT_PHOTO_RECEIVER_NO_2W_SIDE = 7556;
inline constexpr int CT_PHOTO_RECEIVER_NO_PNP_SIDE = 7557;
inline constexpr int CT_PHOTO_RECEIVER_NO_NPN_SIDE = 7558;
inline constexpr int CT_PHOTO_RECEIVER_NC_2W = 7559;
inline constexpr int CT_PHOTO_RECEIVER_NC_PNP = 7560;
inline constexpr int CT_PHOTO_RECEIVER_NC_NPN = 7561;
inline constexpr int CT_PHOTO_RECEIVER_NC_2W_SIDE = 7562;
inline constexpr int CT_PHOTO_RECEIVER_NC_PNP_SIDE = 7563;
inline constexpr int CT_PHOTO_RECEIVER_NC_NPN_SIDE = 7564;

// Pressure and vacuum switches.
inline constexpr int CT_PRESSURE_SWITCH_NO_2W = 7570;
inline constexpr int CT_PRESSURE_SWITCH_NO_PNP = 7571;
inline constexpr int CT_PRESSURE_SWITCH_NO_NPN = 7572;
inline constexpr int CT_PRESSURE_SWITCH_NO_2W_SIDE = 7573;
inline constexpr int CT_PRESSURE_SWITCH_NO_PNP_SIDE = 7574;
inline constexpr int CT_PRESSURE_SWITCH_NO_NPN_SIDE = 7575;
inline constexpr int CT_VACUUM_SWITCH_NO_2W = 7576;
inline constexpr int CT_VACUUM_SWITCH_NO_PNP = 7577;
inline constexpr int CT_VACUUM_SWITCH_NO_NPN = 7578;
inline constexpr int CT_VACUUM_SWITCH_NO_2W_SIDE = 7579;
inline constexpr int CT_VACUUM_SWITCH_NO_PNP_SIDE = 7580;
inline constexpr int CT_VACUUM_SWITCH_NO_NPN_SIDE = 7581;
inline constexpr int CT_PRESSURE_SWITCH_NC_2W = 7582;
inline constexpr int CT_PRESSURE_SWITCH_NC_PNP = 7583;
inline constexpr int CT_PRESSURE_SWITCH_NC_NPN = 7584;
inline constexpr int CT_PRESSURE_SWITCH_NC_2W_SIDE = 7585;
inline constexpr int CT_PRESSURE_SWITCH_NC_PNP_SIDE = 7586;
inline constexpr int CT_PRESSURE_SWITCH_NC_NPN_SIDE = 7587;
inline constexpr int CT_VACUUM_SWITCH_NC_2W = 7588;
inline constexpr int CT_VACUUM_SWITCH_NC_PNP = 7589;
inline constexpr int CT_VACUUM_SWITCH_NC_NPN = 7590;
inline constexpr int CT_VACUUM_SWITCH_NC_2W_SIDE = 7591;
inline constexpr int CT_VACUUM_SWITCH_NC_PNP_SIDE = 7592;
inline constexpr int CT_VACUUM_SWITCH_NC_NPN_SIDE = 7593;
// The last code of the block the sensors, barriers and switches above share (from 7500; the
// codes between their groups name no element).
inline constexpr int CT_SENSOR_BLOCK_LAST = 7600;

// Push buttons, switches and manual controls.
inline constexpr int CT_PUSHBUTTON_NO = 8000;
inline constexpr int CT_PUSHBUTTON_NC = 8001;
inline constexpr int CT_PUSHBUTTON_NO_NC = 8002;
inline constexpr int CT_PUSHBUTTON_CHANGEOVER = 8003;
inline constexpr int CT_MUSHROOM_BUTTON_NO = 8004;
inline constexpr int CT_MUSHROOM_BUTTON_NC = 8005;
inline constexpr int CT_MUSHROOM_BUTTON_NO_NC = 8006;
inline constexpr int CT_MUSHROOM_BUTTON_CHANGEOVER = 8007;
inline constexpr int CT_CONTROL_SWITCH_NO = 8008;
inline constexpr int CT_CONTROL_SWITCH_NC = 8009;
inline constexpr int CT_CONTROL_SWITCH_NO_NC = 8010;
inline constexpr int CT_CONTROL_SWITCH_CHANGEOVER = 8011;
inline constexpr int CT_LIMIT_SWITCH_NO = 8012;
inline constexpr int CT_LIMIT_SWITCH_NC = 8013;
inline constexpr int CT_LIMIT_SWITCH_NO_NC = 8014;
inline constexpr int CT_LIMIT_SWITCH_CHANGEOVER = 8015;
inline constexpr int CT_THERMAL_AUX_NO = 8016;
inline constexpr int CT_THERMAL_AUX_NC = 8017;
inline constexpr int CT_THERMAL_AUX_NO_NC = 8018;
inline constexpr int CT_THERMAL_AUX_CHANGEOVER = 8019;
inline constexpr int CT_SELECTOR_0_II = 8020;
inline constexpr int CT_SELECTOR_II_III = 8021;
inline constexpr int CT_CROSS_SWITCH = 8022;
inline constexpr int CT_PUSHBUTTON_PANEL = 8023;

// Coils, timers, signalling devices, time switch, pulse counter and phase relays.
inline constexpr int CT_COIL = 9000;
inline constexpr int CT_COIL_BISTABLE = 9001;
inline constexpr int CT_STEP_RELAY = 9002;
inline constexpr int CT_SOLENOID_VALVE_COIL = 9003;
inline constexpr int CT_TIMER_ON_DELAY = 9004;
inline constexpr int CT_TIMER_OFF_DELAY = 9005;
inline constexpr int CT_TIMER_ON_OFF_DELAY = 9006;
inline constexpr int CT_TIMER_FLASHER = 9007;
inline constexpr int CT_PILOT_LIGHT = 9008;
inline constexpr int CT_PILOT_LIGHT_FLASHING = 9009;
inline constexpr int CT_BELL = 9010;
inline constexpr int CT_BUZZER = 9011;
inline constexpr int CT_SIREN = 9012;
inline constexpr int CT_HORN = 9013;
inline constexpr int CT_TIME_SWITCH = 9014;
inline constexpr int CT_TIMER_PULSE = 9015;
inline constexpr int CT_PULSE_COUNTER = 9016;
inline constexpr int CT_PHASE_FAILURE_RELAY_N = 9040;
inline constexpr int CT_PHASE_LOSS_RELAY = 9041;
inline constexpr int CT_PHASE_SEQUENCE_RELAY_N = 9042;
inline constexpr int CT_PHASE_SEQUENCE_RELAY = 9043;

// Logic function blocks.
inline constexpr int CT_LOGIC_AND2 = 10000;
inline constexpr int CT_LOGIC_OR2 = 10010;
inline constexpr int CT_LOGIC_NAND2 = 10020;
inline constexpr int CT_LOGIC_NOR2 = 10030;
inline constexpr int CT_LOGIC_INV = 10040;
inline constexpr int CT_LOGIC_EXOR = 10041;
inline constexpr int CT_LOGIC_CONTACT_NO = 10050;
inline constexpr int CT_LOGIC_CONTACT_NC = 10051;
inline constexpr int CT_LOGIC_RISING_EDGE = 10052;
inline constexpr int CT_LOGIC_FALLING_EDGE = 10053;
inline constexpr int CT_LOGIC_ASSIGN = 10060;
inline constexpr int CT_LOGIC_SET = 10061;
inline constexpr int CT_LOGIC_RESET = 10062;
inline constexpr int CT_LOGIC_COUNTER = 10063;
inline constexpr int CT_LOGIC_BISTABLE_RS = 10064;
inline constexpr int CT_LOGIC_BINARY_DIVIDER = 10065;
inline constexpr int CT_LOGIC_TIMER_ON_DELAY = 10066;
inline constexpr int CT_LOGIC_TIMER_OFF_DELAY = 10067;
inline constexpr int CT_LOGIC_TIMER_FLASHER = 10068;
inline constexpr int CT_LOGIC_TIMER_PULSE = 10069;
inline constexpr int CT_LOGIC_TEST = 10070;
inline constexpr int CT_LOGIC_INDICATOR = 10071;
inline constexpr int CT_DISPLAY_BCD = 10072;
inline constexpr int CT_DISPLAY_7SEG = 10073;
inline constexpr int CT_PRESELECTOR = 10074;
inline constexpr int CT_LOGIC_UP_DOWN_COUNTER = 10075;

// GRAFCET (10109 and 10110 are the OR kinds of the link tool and never occupy a slot).
inline constexpr int CT_GRAFCET_INITIAL_STEP = 10100;
inline constexpr int CT_GRAFCET_STEP = 10101;
inline constexpr int CT_GRAFCET_TRANSITION = 10102;
inline constexpr int CT_GRAFCET_ACTION = 10103;
inline constexpr int CT_GRAFCET_AND_DIVERGENCE = 10104;
inline constexpr int CT_GRAFCET_AND_CONVERGENCE = 10105;
inline constexpr int CT_GRAFCET_LINK = 10106;
inline constexpr int CT_GRAFCET_INPUT_LINK = 10107;
inline constexpr int CT_GRAFCET_OUTPUT_LINK = 10108;
inline constexpr int CT_GRAFCET_OR_DIVERGENCE = 10109;
inline constexpr int CT_GRAFCET_OR_CONVERGENCE = 10110;
inline constexpr int CT_GRAFCET_MACRO_STEP = 10111;
inline constexpr int CT_GRAFCET_AND_BAR = 10112;

// I/O exchange and PLC modules.
inline constexpr int CT_IO_EXCHANGE_IN = 10200;
inline constexpr int CT_IO_EXCHANGE_OUT = 10201;
inline constexpr int CT_PLC_LOGO = 10202;
inline constexpr int CT_PLC_S7_1200 = 10203;
inline constexpr int CT_PLC_DIGITAL_INPUT = 10204;
inline constexpr int CT_PLC_DIGITAL_OUTPUT = 10205;
inline constexpr int CT_PLC_CPU = 10206;
inline constexpr int CT_PLC_IO_SUPPLY_M = 10207;
inline constexpr int CT_PLC_IO_SUPPLY_L = 10208;

// Pneumatic cylinders, rotary actuator and clamps, suction cup, air motors.
inline constexpr int CT_CYLINDER_SINGLE_ACTING = 10500;
inline constexpr int CT_CYLINDER_DOUBLE_ACTING = 10501;
inline constexpr int CT_RODLESS_CYLINDER = 10502;
inline constexpr int CT_RODLESS_CYLINDER_MAGNETIC = 10503;
inline constexpr int CT_ROTARY_ACTUATOR = 10504;
inline constexpr int CT_CLAMP_SINGLE_ACTING = 10505;
inline constexpr int CT_CLAMP_DOUBLE_ACTING = 10506;
inline constexpr int CT_SUCTION_CUP = 10507;
inline constexpr int CT_AIR_MOTOR = 10508;
inline constexpr int CT_AIR_MOTOR_REVERSIBLE = 10509;

// Electric actuator.
inline constexpr int CT_ELECTRIC_ACTUATOR = 10550;

// Kinds of slot, by type code.

// The five wires (phase, neutral, protective earth, d.c. + and d.c. -): what a terminal joins
// and what carries a potential letter from end to end.
constexpr bool IsWireType(int t) {
    return t == CT_WIRE || t == CT_WIRE_NEUTRAL || t == CT_WIRE_PE || t == CT_WIRE_DC_PLUS || t == CT_WIRE_DC_MINUS;
}
// The GRAFCET bars drawn as double lines: the plain AND bar and the AND divergence and
// convergence bars.
constexpr bool IsGrafcetBar(int t) {
    return t == CT_GRAFCET_AND_DIVERGENCE || t == CT_GRAFCET_AND_CONVERGENCE || t == CT_GRAFCET_AND_BAR;
}
// GRAFCET lines: the bars and the link line. They carry the chart's token, never a potential,
// and join only one another.
constexpr bool IsSequenceLine(int t) { return IsGrafcetBar(t) || t == CT_GRAFCET_LINK; }
// Slots drawn as lines that join end to end: the wires and the GRAFCET lines.
constexpr bool IsWireLikeType(int t) { return IsWireType(t) || IsSequenceLine(t); }
// The drawing elements: lines, rectangles, ellipses, their filled kinds, the fill, the text and
// the picture. Every paint draws them whole, in the sweeps.
constexpr bool IsDrawingElement(int t) { return (t >= CT_LINE && t <= CT_FILL) || t == CT_TEXT || t == CT_PICTURE; }
// The symbols: every type a family draws, but the wires, the GRAFCET lines and the hoses. A
// paint of a running view draws them only where they changed (g_bIncrementalPaint), in the
// sweeps, the terminal pass and the lamp passes; the wire pass draws the others whole at every
// paint.
constexpr bool IsDrawnWhereChanged(int t) { return t >= 1000 && !IsWireLikeType(t) && t != CT_HOSE; }
// Tools that place a symbol, which get the placement cross-hair and guide lines: not the wires,
// hoses, wire bundles, terminals and GRAFCET lines.
constexpr bool IsSymbolTool(int t) {
    if (!IsDrawnWhereChanged(t)) return false;
    if (t >= CT_WIRE_BUNDLE_V && t <= CT_TERMINAL_ROUND) return false;  // bundles, wires, terminals
    return !(t >= CT_TERMINAL_ROUND_2 && t <= CT_TERMINAL_ROUND_4);
}
// What joins the wires through or ending at it: the connection dot and the round terminal.
constexpr bool IsConnectionPoint(int t) { return t == CT_JUNCTION_DOT || t == CT_TERMINAL_ROUND; }
// The two hose inlets.
constexpr bool IsHoseInlet(int t) { return t == CT_HOSE_INLET_A || t == CT_HOSE_INLET_B; }
// What a conducting element writes a letter into: the wires and the connection dot.
constexpr bool IsConductionTarget(int t) { return IsWireType(t) || t == CT_JUNCTION_DOT; }
// The signal connectors, coupled by designation.
constexpr bool IsSignalConnector(int t) { return t == CT_CONNECTOR_OUT || t == CT_CONNECTOR_IN; }

// Logic function blocks, by group.
// Every logic block: the gates, contacts and outputs, the counters, bistable, divider and
// timers, the test input, the indicator, the displays and the preselector.
constexpr bool IsLogicBlock(int t) { return t >= CT_LOGIC_AND2 && t <= CT_LOGIC_UP_DOWN_COUNTER; }
// The gates drawn with two to five inputs, the code's last digit plus two (their dialog chooses
// it): AND, OR, NAND and NOR.
constexpr bool IsResizableGate(int t) { return t >= CT_LOGIC_AND2 && t <= CT_LOGIC_NOR2 + 3 && t % 10 <= 3; }
// Every gate: those above, the inverter and the exclusive OR.
constexpr bool IsLogicGate(int t) { return IsResizableGate(t) || t == CT_LOGIC_INV || t == CT_LOGIC_EXOR; }
// The logic contacts: NO, NC, rising and falling edge.
constexpr bool IsLogicContact(int t) { return t >= CT_LOGIC_CONTACT_NO && t <= CT_LOGIC_FALLING_EDGE; }
// The NO and NC logic contacts: those that follow the logic outputs, counters and timers and the
// sensors of their designation (the edges follow only the mouse and the controllers' inputs).
constexpr bool IsLogicNoNcContact(int t) { return t == CT_LOGIC_CONTACT_NO || t == CT_LOGIC_CONTACT_NC; }
// The edge contacts: rising and falling edge.
constexpr bool IsLogicEdge(int t) { return t == CT_LOGIC_RISING_EDGE || t == CT_LOGIC_FALLING_EDGE; }
// The logic contacts that close while their operand is 1: the NO contact and the rising edge
// (the NC contact and the falling edge close while it is 0).
constexpr bool IsLogicMakeContact(int t) { return t == CT_LOGIC_CONTACT_NO || t == CT_LOGIC_RISING_EDGE; }
// The logic outputs: assign, set and reset.
constexpr bool IsLogicOutput(int t) { return t >= CT_LOGIC_ASSIGN && t <= CT_LOGIC_RESET; }
// The blocks that pass a 1 by their state to a block whose input touches their output: the
// counters, the RS bistable, the binary divider and the logic timers.
constexpr bool IsLogicStateSource(int t) {
    return (t >= CT_LOGIC_COUNTER && t <= CT_LOGIC_TIMER_PULSE) || t == CT_LOGIC_UP_DOWN_COUNTER;
}
// The counters and the logic timers: besides the logic outputs, the blocks whose state the NO
// and NC logic contacts of their designation follow.
constexpr bool IsLogicCounterOrTimer(int t) {
    return t == CT_LOGIC_COUNTER || (t >= CT_LOGIC_TIMER_ON_DELAY && t <= CT_LOGIC_TIMER_PULSE) ||
           t == CT_LOGIC_UP_DOWN_COUNTER;
}
// The ladder inputs a controller's input sets by name (the logic contacts and the test input),
// and the ladder outputs a controller's output follows (the logic outputs and the indicator).
constexpr bool IsLadderInput(int t) { return IsLogicContact(t) || t == CT_LOGIC_TEST; }
constexpr bool IsLadderOutput(int t) { return IsLogicOutput(t) || t == CT_LOGIC_INDICATOR; }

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

// The marks a motor (or an autotransformer) writes into the wires at its own winding ends: the
// unfed end 'Z', the star point 'Y' and an end waiting for it 'y'. They carry no supply.
constexpr bool IsWindingMark(char c) { return c == POT_FLOATING || c == POT_STAR || c == POT_STAR_OPEN; }
// The two marks of a star point in the making.
constexpr bool IsStarMark(char c) { return c == POT_STAR || c == POT_STAR_OPEN; }
// Whether the letter read at a protective-earth terminal means the terminal is live: any letter
// but the earth 'P', none, and the winding marks, which carry no supply (a mark can reach an
// earthed star point before the earth does).
constexpr bool LiveOnEarth(char c) { return c != POT_PE && c != POT_NONE && !IsWindingMark(c); }

// The letters read at the three star ends of a motor or autotransformer ('\0' where no wire
// touches): whether the star marks written there have lost their cause. They are written while
// all three read no letter; once one reads a letter that is no mark (a feed that reached it
// later in the tick) while another still holds a star mark, that mark was written from an
// earlier view that no longer holds.
constexpr bool StarMarksLostCause(char a, char b, char c) {
    auto fed = [](char l) { return l != '\0' && l != POT_NONE && !IsWindingMark(l); };
    return (fed(a) || fed(b) || fed(c)) && (IsStarMark(a) || IsStarMark(b) || IsStarMark(c));
}

// How far a letter carries a supply, for the rule where two letters meet: 0 for no letter, 1
// to 3 for the winding marks 'Z', 'y', 'Y', 10 to 34 for a phase or d.c. pole behind series
// elements (starting resistors: 'R', 'U', 'r' are phase 1 behind one to three of them) and 100
// for every other letter, which carries a supply outright. Behind one element ranks above behind
// two, and behind as many the phases and poles rank in the order 1, 2, 3, +, -.
namespace letter_rank {
constexpr int kDrop = 10;
constexpr int kOutright = 100;
constexpr std::array<unsigned char, 256> Table() {
    std::array<unsigned char, 256> t{};
    t.fill(kOutright);
    t[static_cast<unsigned char>(POT_NONE)] = 0;
    t[static_cast<unsigned char>(POT_FLOATING)] = 1;
    t[static_cast<unsigned char>(POT_STAR_OPEN)] = 2;
    t[static_cast<unsigned char>(POT_STAR)] = 3;
    // Per number of elements (three, two, one), the phases and poles in the order 1 2 3 + -.
    constexpr const char* kBehind[] = {"rstJK", "UVWHI", "RSTFG"};
    for (int depth = 0; depth < 3; ++depth)
        for (int k = 0; k < 5; ++k)
            t[static_cast<unsigned char>(kBehind[depth][k])] = static_cast<unsigned char>(kDrop + 10 * depth + 4 - k);
    return t;
}
inline constexpr std::array<unsigned char, 256> kTable = Table();
}  // namespace letter_rank
constexpr int LetterRank(char c) { return letter_rank::kTable[static_cast<unsigned char>(c)]; }

// Whether a side holding `to` takes the letter `from` when the two meet (a closed pole, touching
// wire ends, a connection point). A side with no letter takes any letter. The other rules let
// a letter written from what one pass had seen give way to a feed that reaches it later in the
// same tick, whatever the slot order, so that no such letter blocks a closed pole for good and
// a net where two of them meet ends with the same one in every order:
// - a winding mark is fed over by any letter that is no mark, and the unfed end 'Z' also takes
//   the star marks (the star point crossing onto an end waiting for it, 'Y' onto 'y', is the
//   poles' own rule);
// - a letter behind series elements (a resistor wrote it while the far side looked unfed) is fed
//   over by any letter of a higher rank: one that carries a supply outright, one behind fewer
//   elements, or, behind as many, the phase or pole first in the order 1, 2, 3, +, -. Two such
//   letters never clash, so one of them has to give way.
// Letters that carry a supply outright give way to none: where two of them differ the clash
// check decides.
constexpr bool TakesLetter(char to, char from) {
    if (from == POT_NONE || from == to) return false;
    if (to == POT_NONE || to == POT_FLOATING) return true;
    const int rank = LetterRank(to);
    if (rank < letter_rank::kDrop) return LetterRank(from) >= letter_rank::kDrop;
    return rank < letter_rank::kOutright && LetterRank(from) > rank;
}
// The same for conductors joined end to end (touching wire ends, a connection point): one wire
// drawn in pieces carries what one piece would, so the star point also reaches an end waiting
// for it ('Y' onto 'y'), as a motor writing its star point into a whole wire overwrites it.
constexpr bool JoinTakesLetter(char to, char from) {
    return TakesLetter(to, from) || (to == POT_STAR_OPEN && from == POT_STAR);
}
