/*
 * Carries a pneumatic component's fields between the component edit buffer and the dialog, and
 * decides which controls the component type gets. KindOf sorts the type code into a kind, and the
 * label tables and valve sets drive IsShown, LabelText and ValveCodeOf. Open keeps a copy of the
 * buffer in m_in and fills the members from it, and the click methods change the choices. Confirm
 * checks the shown fields, lays them over a copy of m_in and then writes the buffer, so Open must
 * have run for the same component.
 */
#include "editing/forms/pneumatic_form.h"

#include <algorithm>
#include <span>
#include <vector>

#include "editing/forms/edit_buffer.h"
#include "editing/forms/settings_form.h"
#include "model/actuator_params.h"
#include "model/globals.h"
#include "platform/cp1252.h"

using namespace form;

namespace {

constexpr int kElectricActuator = 10550;
constexpr int kSuctionCup = 10507;

// The kinds of presentation; Other is a code the dialog does not know, which shows every
// control and no texts.
enum class Kind { Cylinder, Clamp, SuctionCup, AirMotor, AirMotorReversible, Actuator, Other };

// A new type code has to be added here as well as to kTitles and ValveSetOf; until then it is
// Other and IsPneumaticDialogType rejects it.
Kind KindOf(int type) {
    if (type >= 10500 && type <= 10504) return Kind::Cylinder;
    if (type == 10505 || type == 10506) return Kind::Clamp;
    if (type == kSuctionCup) return Kind::SuctionCup;
    if (type == 10508) return Kind::AirMotor;
    if (type == 10509) return Kind::AirMotorReversible;
    if (type == kElectricActuator) return Kind::Actuator;
    return Kind::Other;
}

struct TitleRow {
    int type;
    const char* title;
};
constexpr TitleRow kTitles[] = {
    {10500, "Actuador de simple efecto"},
    {10501, "Actuador de doble efecto"},
    {10502, "Actuador sin vástago"},
    {10503, "Actuador sin vástago magnético"},
    {10504, "Actuador de giro"},
    {10505, "Pinza neumática simple efecto"},
    {10506, "Pinza neumática"},
    {10507, "Ventosa"},
    {10508, "Motor neumático"},
    {10509, "Motor neumático reversible"},
    {10550, "Actuador lineal eléctrico"},
};

// Labels of the speed rows 1..4 ("" = the row is not used).
const char* SpeedLabel(Kind kind, int row) {
    // An empty label does more than show no text: IsShown hides the row's edit and check box with
    // it, and Confirm then neither checks nor writes the row.
    static const char* const kCylinder[4] = {"Velocidad expandir %", "Velocidad contraer %", "", ""};
    static const char* const kClamp[4] = {"Cerrar pinza %", "Abrir pinza %", "", ""};
    static const char* const kMotor[4] = {"Velocidad giro %", "", "", ""};
    static const char* const kReversible[4] = {"Velocidad giro derecha %", "Velocidad giro izquierda %", "", ""};
    static const char* const kActuator[4] = {"Velocidad expandir %", "Velocidad contraer %", "Variador de velocidad",
                                             "Motor de 2 velociaddes"};
    if (row < 0 || row > 3) return "";
    switch (kind) {
    case Kind::Cylinder: return kCylinder[row];
    case Kind::Clamp: return kClamp[row];
    case Kind::AirMotor: return kMotor[row];
    case Kind::AirMotorReversible: return kReversible[row];
    case Kind::Actuator: return kActuator[row];
    default: return "";
    }
}

// Labels of the sensor rows 1..7 ("" = the row is not used).
const char* SensorLabel(Kind kind, int row) {
    static const char* const kCylinder[7] = {"Captador magnético contraido:", "Captador magnético mitad:",
                                             "Captador magnético expandido:", "Final de carrera contraido:",
                                             "Final de carrera mitad:", "Final de carrera expandido:", ""};
    static const char* const kClamp[7] = {"Captador magnético pinza abierta:", "", "Captador magnético pinza cerrada:",
                                          "Final de carrera pinza abierta:", "", "Final de carrera pinza cerrada:", ""};
    // The suction cup uses row 7 alone, which leaves row 1 hidden although both rows share one
    // place in the buffer.
    static const char* const kCup[7] = {"", "", "", "", "", "", "Vacuostato ventosa:"};
    static const char* const kActuator[7] = {"Captador 1:", "Captador 2:", "Captador 3:", "Captador 4", "Captador 5",
                                             "", ""};
    if (row < 0 || row > 6) return "";
    switch (kind) {
    case Kind::Cylinder: return kCylinder[row];
    case Kind::Clamp: return kClamp[row];
    case Kind::SuctionCup: return kCup[row];
    case Kind::Actuator: return kActuator[row];
    default: return "";
    }
}

// The valve buttons a type offers; a code the dialog does not know shows them all.
std::span<const int> ValveSetOf(int type) {
    // Each id listed here must also be in kValveIds, because Open and ValveCodeOf use its position
    // there as an index into kValveCodes without testing for -1.
    static constexpr int kThreePort[] = {1151, 1152, 1155};
    static constexpr int kFivePort[] = {1143, 1144, 1145, 1146, 1147, 1148, 1149};
    static constexpr int kThreePortTwoWay[] = {1151, 1155};
    static constexpr int kCentre[] = {1145, 1146, 1147};
    if (type == 10500 || type == 10505) return kThreePort;
    if ((type >= 10501 && type <= 10504) || type == 10506) return kFivePort;
    if (type == kSuctionCup || type == 10508) return kThreePortTwoWay;
    if (type == 10509) return kCentre;
    // The electric actuator has no valves, so ValveCodeOf gives -1 for every button and its
    // variant is free to hold the sensor kind.
    if (type == kElectricActuator) return {};
    return PneumaticDialogModel::kValveIds;
}

int IndexOf(std::span<const int> ids, int id) {
    const auto it = std::find(ids.begin(), ids.end(), id);
    return it == ids.end() ? -1 : static_cast<int>(it - ids.begin());
}

// The buttons of the valves without a second solenoid.
bool SingleSolenoid(int id) { return id == 1143 || id == 1144 || id == 1151; }

constexpr const char* kCoilBLabel = "Contraer";
constexpr const char* kStartHeading = "Posición inicial";

// A text field checked in the order of confirmation.
struct TextCheck {
    // The text as typed, the control that a refusal names, and the local that receives the
    // converted text.
    const std::string* text;
    int controlId;
    std::string* out;
};

}  // namespace

bool IsPneumaticDialogType(int type) { return KindOf(type) != Kind::Other; }

std::string PneumaticTitle(int type) {
    for (const TitleRow& r : kTitles)
        if (r.type == type) return r.title;
    return {};
}

// A result of 0 means that the id is not one of the dialog's text fields. The first two speed
// fields and the positions are also range-checked as numbers in Confirm.
size_t PneumaticDialogModel::FieldLimit(int id) {
    if (id == kSpeedEditIds[0] || id == kSpeedEditIds[1]) return kPneumaticSpeedChars;
    if (IndexOf(kPositionIds, id) >= 0) return 3;
    if (id == IDC_NAME || id == IDC_FUNCTION || id == IDC_COIL_A || id == IDC_COIL_B || id == kSpeedEditIds[2] ||
        id == kSpeedEditIds[3] || IndexOf(kSensorEditIds, id) >= 0)
        return kNameChars;
    return 0;
}

// The set test comes first: a button that exists but is not offered to this type gives -1 as well,
// which IsShown, ClickValve and Confirm rely on.
int PneumaticDialogModel::ValveCodeOf(int id) const {
    if (IndexOf(ValveSetOf(m_nType), id) < 0) return -1;
    return kValveCodes[IndexOf(kValveIds, id)];
}

bool PneumaticDialogModel::IsShown(int id) const {
    const Kind kind = KindOf(m_nType);
    const bool actuator = kind == Kind::Actuator;
    // With either toggle on, the actuator is not driven by coils, so both coil fields hide and
    // Confirm keeps their stored texts.
    const bool driven = actuator && (m_bDrive || m_bMotor);
    // Coil fields follow the valve and, on the actuator, the drive toggles, whatever the type.
    if (id == IDC_COIL_A) return !driven;
    if (id == IDC_COIL_B) return m_bCoilBShown && !driven;
    if (id == IDC_COIL_B_LABEL) return m_bCoilBShown;
    // This must follow the coil tests, which hold for unknown types too, and precede the group
    // tests, since an unknown kind has no labels and its rows would hide.
    if (kind == Kind::Other) return true;

    const bool speedGroup = kind != Kind::SuctionCup;
    const bool sensorGroup = kind != Kind::AirMotor && kind != Kind::AirMotorReversible;
    if (id == IDC_SPEED_BOX || id == IDC_SPEED_HEADING) return speedGroup;
    if (id == IDC_SENSOR_BOX || id == IDC_SENSOR_HEADING) return sensorGroup;
    if (id == IDC_START_HEADING || IndexOf(kStartIds, id) >= 0 || IndexOf(kSensorKindIds, id) >= 0) return actuator;
    if (IndexOf(kPositionIds, id) >= 0) return actuator;
    for (int row = 0; row < 4; ++row)
        if (id == kSpeedLabelIds[row] || id == kSpeedEditIds[row] || id == kSpeedCheckIds[row])
            return speedGroup && *SpeedLabel(kind, row) != '\0';
    // A sensor row without a label is not used by the type: its field and check box hide too.
    for (int row = 0; row < 7; ++row)
        if (id == kSensorLabelIds[row] || id == kSensorEditIds[row] || id == kSensorCheckIds[row])
            return sensorGroup && *SensorLabel(kind, row) != '\0';
    if (IndexOf(kValveIds, id) >= 0) return ValveCodeOf(id) >= 0;
    return true;
}

std::string PneumaticDialogModel::LabelText(int id) const {
    const Kind kind = KindOf(m_nType);
    if (id == IDC_COIL_B_LABEL) return m_bCoilBShown ? kCoilBLabel : "";
    if (kind == Kind::Other) return {};
    if (id == IDC_TITLE) return PneumaticTitle(m_nType);
    if (id == IDC_SPEED_HEADING) return IsShown(id) ? "Velocidad" : "";
    if (id == IDC_SENSOR_HEADING) return IsShown(id) ? "Captadores" : "";
    if (id == IDC_VALVE_HEADING) return kind == Kind::Actuator ? "Accionamiento" : "Electroválvulas";
    if (id == IDC_START_HEADING) return kind == Kind::Actuator ? kStartHeading : "";
    if (const int row = IndexOf(kSpeedLabelIds, id); row >= 0) return SpeedLabel(kind, row);
    if (const int row = IndexOf(kSensorLabelIds, id); row >= 0) return SensorLabel(kind, row);
    return {};
}

void PneumaticDialogModel::Open() {
    // This copy is what Confirm starts from, so it holds the raw buffer values, before any
    // conversion for display.
    m_in.name = g_strEditName;
    m_in.function = g_strEditFunction;
    m_in.content = g_strEditContent;
    m_in.showName = g_bEditShowName;
    m_in.showFunction = g_bEditShowFunction;
    m_in.variant = g_nEditVariant;
    for (int k = 0; k < 9; ++k) {
        m_in.text[k] = *kBufferText[k];
        m_in.param[k] = *kBufferParam[k];
    }

    m_nType = g_nEditType;
    const Kind kind = KindOf(m_nType);
    const bool actuator = kind == Kind::Actuator;
    m_strName = Shown(m_in.name);
    m_strFunction = Shown(m_in.function);
    m_bShowName = Flag(m_in.showName);
    m_bShowFunction = Flag(m_in.showFunction);
    for (int k = 0; k < 2; ++k) {
        m_strSpeed[k] = Shown(m_in.text[k]);
        m_nRegulator[k] = Flag(m_in.param[k]);
    }
    // Sensor rows 1..6 are texts and flags 3..8; row 7, the suction cup's vacuum switch, is
    // kept in the same place as row 1.
    for (int row = 0; row < 6; ++row) {
        // On the actuator the place of row 6 (row == 5, text[7]) holds the packed actuator
        // parameters, which must not appear as a sensor name.
        m_strSensor[row] = actuator && row == 5 ? std::string() : Shown(m_in.text[2 + row]);
        m_nSensor[row] = Flag(m_in.param[2 + row]);
    }
    m_strSensor[6] = Shown(m_in.text[2]);
    m_nSensor[6] = Flag(m_in.param[2]);
    m_strCoilA = Shown(m_in.text[8]);
    m_strCoilB = Shown(m_in.content);

    // Stays 0 when no offered valve has the stored code; Confirm then leaves the variant as it
    // came.
    m_nValveButton = 0;
    for (int id : ValveSetOf(m_nType))
        if (kValveCodes[IndexOf(kValveIds, id)] == m_in.variant && kind != Kind::Other) m_nValveButton = id;
    // The actuator reads the variant as a sensor kind 0..5 where the valve types read it as a
    // valve code. A number outside that range checks nothing and survives confirmation.
    m_nSensorKind = actuator && m_in.variant >= 0 && m_in.variant <= 5 ? m_in.variant : -1;

    // Reset for every type, so that a model opened again for another component does not keep the
    // previous actuator's settings.
    m_bDrive = m_bMotor = false;
    m_nStart = -1;
    for (std::string& p : m_strPosition) p.clear();
    m_strDrive.clear();
    m_strMotor.clear();
    if (actuator) {
        // One text packs the positions, both names and both flags; Confirm packs them again with
        // FormatActuatorParams.
        const ActuatorParams p = ActuatorParamsOf(m_in.text[7]);
        for (int k = 0; k < kActuatorSensors; ++k) m_strPosition[k] = std::to_string(p.position[k]);
        m_strDrive = Shown(p.drive);
        m_strMotor = Shown(p.motor);
        m_bDrive = p.driveFlag == 1;
        m_bMotor = p.motorFlag == 1;
        // An unknown start code gives -1, which checks no button and makes Confirm keep the stored
        // code.
        m_nStart = IndexOf(kStartCodes, m_in.param[7]);
    }
    // For the actuator this is true whatever the variant; IsShown still hides the coil B field,
    // though not its label, while a toggle is on.
    m_bCoilBShown = m_in.variant > 1 || actuator;
}

void PneumaticDialogModel::ClickValve(int id) {
    // Refusing ids that the type does not offer keeps m_nValveButton either 0 or a button with a
    // valid code.
    if (ValveCodeOf(id) < 0 || !IsShown(id)) return;
    m_nValveButton = id;
    // Hiding coil B does not clear its text: choosing a valve with two solenoids brings it back,
    // and confirming while it is hidden keeps the stored one.
    m_bCoilBShown = !SingleSolenoid(id);
}

void PneumaticDialogModel::ClickSensorKind(int k) {
    if (k >= 0 && k < 6 && IsShown(kSensorKindIds[k])) m_nSensorKind = k;
}

void PneumaticDialogModel::ClickStart(int k) {
    if (k >= 0 && k < 3 && IsShown(kStartIds[k])) m_nStart = k;
}

void PneumaticDialogModel::ClickToggle(int id) {
    if ((id != kDriveToggle && id != kMotorToggle) || !IsShown(id)) return;
    bool& clicked = id == kDriveToggle ? m_bDrive : m_bMotor;
    bool& other = id == kDriveToggle ? m_bMotor : m_bDrive;
    // The other toggle goes off before this one flips, so the two are never left on together.
    // Clicking the one that is on turns both off, and either click also clears both speed
    // regulators.
    other = false;
    m_nRegulator = {0, 0};
    clicked = !clicked;
}

DialogRefusal PneumaticDialogModel::Confirm() {
    const Kind kind = KindOf(m_nType);
    const bool actuator = kind == Kind::Actuator;
    std::string name, function, coilA, coilB, drive, motor;
    std::array<std::string, 7> sensor;

    // Texts and numbers in the order of the dialog's checks; only what is shown is checked,
    // a hidden field keeps the value it came with.
    std::vector<TextCheck> texts = {{&m_strFunction, IDC_FUNCTION, &function},
                                    {&m_strName, IDC_NAME, &name},
                                    {&m_strCoilA, IDC_COIL_A, &coilA},
                                    {&m_strCoilB, IDC_COIL_B, &coilB}};
    // Visibility is asked at confirmation, so a coil text typed before a toggle hid its field is
    // neither checked nor written.
    for (const TextCheck& t : texts) {
        if (!IsShown(t.controlId)) continue;
        if (std::string m = CheckComponentText(*t.text, FieldLimit(t.controlId), *t.out); !m.empty())
            return {std::move(m), t.controlId};
    }
    // A hidden row leaves its 0 here, and the same IsShown test below keeps that 0 out of the
    // buffer. The air motor, for example, shows row 1 alone, so its text[1] stays as it was.
    std::array<int, 2> speed{};
    for (int k = 0; k < 2; ++k) {
        if (!IsShown(kSpeedEditIds[k])) continue;
        std::string m = ReadIntField(m_strSpeed[k], kPneumaticSpeedMin, kPneumaticSpeedMax, speed[k]);
        if (!m.empty()) return {std::move(m), kSpeedEditIds[k]};
    }
    // The list is used again for the texts that come after the speeds, so a wrong speed is
    // reported before a wrong drive or sensor name.
    texts = {{&m_strDrive, kSpeedEditIds[2], &drive}, {&m_strMotor, kSpeedEditIds[3], &motor}};
    for (int row = 0; row < 7; ++row) texts.push_back({&m_strSensor[row], kSensorEditIds[row], &sensor[row]});
    for (const TextCheck& t : texts) {
        if (!IsShown(t.controlId)) continue;
        if (std::string m = CheckComponentText(*t.text, FieldLimit(t.controlId), *t.out); !m.empty())
            return {std::move(m), t.controlId};
    }
    ActuatorParams params;
    if (actuator)
        for (int k = 0; k < kActuatorSensors; ++k) {
            // Positions must be whole numbers from 0 to kActuatorPositionMax; they go straight
            // into params, which is packed further down.
            std::string m = ReadIntField(m_strPosition[k], 0, kActuatorPositionMax, params.position[k]);
            if (!m.empty()) return {std::move(m), kPositionIds[k]};
        }

    // Everything is accepted: the slot's values as they came, with what the shown controls
    // hold in place of theirs.
    Values out = m_in;
    out.name = name;
    out.function = function;
    out.showName = Flag(m_bShowName);
    out.showFunction = Flag(m_bShowFunction);
    for (int k = 0; k < 2; ++k)
        if (IsShown(kSpeedEditIds[k])) {
            // Written from the number that was read, so the buffer gets plain decimal and not the
            // text as typed.
            out.text[k] = std::to_string(speed[k]);
            out.param[k] = Flag(m_nRegulator[k]);
        }
    // Row k goes to text and flag k + 2, counted from row 1. On the actuator row 6 has no label
    // and is skipped, which leaves text[7] and param[7] to the packed parameters and the start
    // code.
    for (int row = 0; row < 6; ++row)
        if (IsShown(kSensorEditIds[row])) {
            out.text[2 + row] = sensor[row];
            out.param[2 + row] = Flag(m_nSensor[row]);
        }
    // Row 7 goes to the place of row 1, which is hidden for this kind, so the loop above has not
    // written it.
    if (kind == Kind::SuctionCup && IsShown(kSensorEditIds[6])) {
        out.text[2] = sensor[6];
        out.param[2] = Flag(m_nSensor[6]);
    }
    if (IsShown(IDC_COIL_A)) out.text[8] = coilA;
    if (IsShown(IDC_COIL_B)) out.content = coilB;
    // The code is looked up again for the current type, and no button or no code leaves the
    // variant from m_in.
    if (m_nValveButton != 0 && ValveCodeOf(m_nValveButton) >= 0) out.variant = ValveCodeOf(m_nValveButton);
    if (actuator) {
        // The valve line above cannot have acted here, since the actuator offers no valves; -1
        // keeps the stored variant.
        if (m_nSensorKind >= 0) out.variant = m_nSensorKind;
        params.drive = drive;
        params.motor = motor;
        params.driveFlag = m_bDrive ? 1 : 0;
        params.motorFlag = m_bMotor ? 1 : 0;
        // Drive and motor names are empty in the pack if their fields were hidden, because their
        // locals were never filled.
        out.text[7] = FormatActuatorParams(params);
        if (m_nStart >= 0) out.param[7] = kStartCodes[m_nStart];
    }

    // Nothing can be refused from here on, so the buffer changes as a whole or not at all.
    g_strEditName = out.name;
    g_strEditFunction = out.function;
    g_strEditContent = out.content;
    g_bEditShowName = out.showName;
    g_bEditShowFunction = out.showFunction;
    g_nEditVariant = out.variant;
    for (int k = 0; k < 9; ++k) {
        *kBufferText[k] = out.text[k];
        *kBufferParam[k] = out.param[k];
    }
    return {};
}
