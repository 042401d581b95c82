// The data side of the pneumatic component dialog (271): every pneumatic component (the
// cylinders 10500..10503, the rotary actuator 10504, the clamps 10505 and 10506, the suction
// cup 10507, the air motors 10508 and 10509) and the electric linear actuator (10550).
// Toolkit-free; the widgets in src/dialogs/pneumatic_dialog.h only move values between their
// controls and these members, and show or hide each control as IsShown() says.
//
// The type code chooses the title, the labels, which rows are shown and which valve buttons
// are offered. Opening takes a copy of the component edit buffer; confirmation checks every
// shown field first and then writes the whole set of the slot's values back into the buffer,
// those of hidden controls as they came. Nothing is written when a field is refused, nor on
// Cancel.
//
// Texts of the members are UTF-8, as the controls show them; the buffer holds Windows-1252.
#pragma once

#include <array>
#include <string>

#include "editing/forms/component_forms.h"

// Limits of the fields: a designation is five characters everywhere, a speed is a whole
// percentage.
inline constexpr size_t kPneumaticSpeedChars = 3;
inline constexpr int kPneumaticSpeedMin = 1;
inline constexpr int kPneumaticSpeedMax = 100;

class PneumaticDialogModel {
public:
    // Control ids.
    enum : int {
        IDD = 271,
        IDC_TITLE = 1055,
        IDC_NAME = 1043,
        IDC_FUNCTION = 1044,
        IDC_SHOW_NAME = 1053,
        IDC_SHOW_FUNCTION = 1054,
        IDC_SPEED_BOX = 1159,
        IDC_SPEED_HEADING = 1060,
        IDC_SENSOR_BOX = 1160,
        IDC_SENSOR_HEADING = 1070,
        IDC_VALVE_HEADING = 1075,
        IDC_COIL_A = 1057,
        IDC_COIL_B = 1058,
        IDC_COIL_B_LABEL = 1077,
        IDC_START_HEADING = 1076,
    };
    // Speed rows 1..4: label, field, check box (rows 1, 2) or drive toggle (rows 3, 4).
    static constexpr int kSpeedLabelIds[4] = {1059, 1062, 1080, 1081};
    static constexpr int kSpeedEditIds[4] = {1045, 1046, 1078, 1079};
    static constexpr int kSpeedCheckIds[4] = {1006, 1007, 1172, 1173};
    // Sensor rows 1..7: label, designation field, presence check box; rows 1..5 also a
    // position field (electric actuator).
    static constexpr int kSensorLabelIds[7] = {1061, 1063, 1064, 1065, 1066, 1067, 1068};
    static constexpr int kSensorEditIds[7] = {1047, 1048, 1049, 1050, 1051, 1052, 1056};
    static constexpr int kSensorCheckIds[7] = {1008, 1009, 1010, 1011, 1012, 1013, 1014};
    static constexpr int kPositionIds[5] = {1069, 1071, 1072, 1073, 1074};
    // Sensor kinds 0..5 of the electric actuator (limit switch, inductive, capacitive,
    // magnetic, reflex barrier, through-beam barrier).
    static constexpr int kSensorKindIds[6] = {1161, 1162, 1163, 1164, 1165, 1166};
    // Start position buttons left, centre, right; the slot stores 1, 0, 2.
    static constexpr int kStartIds[3] = {1167, 1168, 1169};
    static constexpr int kStartCodes[3] = {1, 0, 2};
    // Valve buttons: the 4/5-port set gives codes 0..6, the 3-port set 0, 2, 5.
    static constexpr int kValveIds[10] = {1143, 1144, 1145, 1146, 1147, 1148, 1149, 1151, 1152, 1155};
    static constexpr int kValveCodes[10] = {0, 1, 2, 3, 4, 5, 6, 0, 2, 5};
    static constexpr int kDriveToggle = 1172;
    static constexpr int kMotorToggle = 1173;

    // Takes the buffer: presentation by g_nEditType, the values, the valve or sensor-kind
    // button of g_nEditVariant, and for the electric actuator its parameter text and start
    // position.
    void Open();
    // A valve button of the type's set: it is on, the others off, and the coil-b field shows
    // for the valves with a second solenoid. Other ids change nothing.
    void ClickValve(int id);
    // Sensor kind 0..5 and start position 0..2 (left, centre, right) of the electric actuator.
    void ClickSensorKind(int k);
    void ClickStart(int k);
    // The drive (1172) or motor (1173) toggle: the other goes off, both regulator boxes clear,
    // the clicked one flips, and the coil fields hide while one is on.
    void ClickToggle(int id);
    // Checks the shown fields in order and writes the buffer; on a refusal nothing is written.
    DialogRefusal Confirm();

    // Whether the control (or the label or group) of this id is shown for the type and the
    // choices made so far.
    bool IsShown(int id) const;
    // The run-time text of a label, heading or the title ("" when it has none).
    std::string LabelText(int id) const;
    // The most characters a text field takes (0 for an id that is no text field).
    static size_t FieldLimit(int id);

    // The valve code of a button of the type's set; -1 for a button the type does not offer.
    int ValveCodeOf(int id) const;

    int m_nType = 0;
    std::string m_strName, m_strFunction;  // 1043, 1044
    int m_bShowName = 0, m_bShowFunction = 0;  // 1053, 1054
    std::array<std::string, 2> m_strSpeed;  // 1045, 1046
    std::array<int, 2> m_nRegulator{};      // 1006, 1007
    std::string m_strDrive, m_strMotor;     // 1078, 1079
    bool m_bDrive = false, m_bMotor = false;  // 1172, 1173
    std::array<std::string, 7> m_strSensor;  // 1047..1052, 1056
    std::array<int, 7> m_nSensor{};          // 1008..1014
    std::array<std::string, 5> m_strPosition;  // 1069, 1071..1074
    std::string m_strCoilA, m_strCoilB;      // 1057, 1058
    int m_nValveButton = 0;   // id of the valve button that is on, 0 none
    int m_nSensorKind = -1;   // 0..5, -1 none
    int m_nStart = -1;        // 0 left, 1 centre, 2 right, -1 none
    bool m_bCoilBShown = false;

private:
    // The slot's values as the buffer held them at opening.
    struct Values {
        std::string name, function, content;
        int showName = 0, showFunction = 0, variant = 0;
        std::array<std::string, 9> text;
        std::array<int, 9> param{};
    };
    Values m_in;
};

// The title of the dialog for a type code ("" for a code it does not edit).
std::string PneumaticTitle(int type);
// Whether the dialog edits this type code.
bool IsPneumaticDialogType(int type);
