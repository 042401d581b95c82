// The pneumatic component dialog's model: what each type shows, the valve, sensor-kind,
// start-position and drive-toggle rules, the checks of OK, and the round trip of every
// pneumatic type through the double click (the model stands in for the widgets).
#include "editing/forms/pneumatic_form.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "editing/forms/settings_form.h"
#include "editing/forms/title_block_form.h"
#include "editing/property_dispatch.h"
#include "editing/type_defaults.h"
#include "model/globals.h"
#include "pointer_fixture.h"

namespace zvt_editing_pneumatic_form_test {
namespace {

namespace {

using M = PneumaticDialogModel;

std::string* const kText[9] = {&g_strEditText1, &g_strEditText2, &g_strEditText3, &g_strEditText4, &g_strEditText5,
                               &g_strEditText6, &g_strEditText7, &g_strEditText8, &g_strEditText9};
int* const kParam[9] = {&g_nEditParam1, &g_nEditParam2, &g_nEditParam3, &g_nEditParam4, &g_nEditParam5,
                        &g_nEditParam6, &g_nEditParam7, &g_nEditParam8, &g_nEditParam9};

// The buffer as a double click fills it for a newly placed component of `type`.
class PneumaticBuffer : public pointertest::PointerFixture {
protected:
    void Fill(int type) {
        const int i = view.AppendSlot();
        ApplyTypeDefaults(view, i, type);
        g_nEditType = type;
        g_strEditName = view.m_strName[i];
        g_strEditFunction = view.m_strFunction[i];
        g_bEditShowName = view.m_bShowName[i];
        g_bEditShowFunction = view.m_bShowFunction[i];
        g_nEditVariant = view.m_nVariant[i];
        g_strEditContent = view.m_strContent[i];
        for (int k = 1; k <= 9; ++k) {
            *kText[k - 1] = view.Text(k)[i];
            *kParam[k - 1] = view.Param(k)[i];
        }
        g_nEditParam9 = 33;  // neither read nor written by the dialog
    }

    // Every buffer field the dialog may write, as one text.
    static std::string Buffer() {
        std::string s = g_strEditName + "|" + g_strEditFunction + "|" + std::to_string(g_bEditShowName) +
                        std::to_string(g_bEditShowFunction) + "|v" + std::to_string(g_nEditVariant) + "|" +
                        g_strEditContent;
        for (int k = 0; k < 9; ++k) s += "|" + *kText[k] + "/" + std::to_string(*kParam[k]);
        return s;
    }
};

std::vector<int> ShownOf(const M& m, std::initializer_list<int> ids) {
    std::vector<int> shown;
    for (int id : ids)
        if (m.IsShown(id)) shown.push_back(id);
    return shown;
}

TEST_F(PneumaticBuffer, PresentationByType) {
    struct Case {
        int type;
        const char* title;
        const char* speedHeading;
        const char* sensorHeading;
        const char* valveHeading;
        std::vector<int> speedRows;   // edits shown
        std::vector<int> sensorRows;  // designation fields shown
        std::vector<int> valves;      // buttons offered
        int preselected;              // valve button on at opening (the placed code)
        bool coilB;
    };
    const std::vector<int> kCylinderSensors = {1047, 1048, 1049, 1050, 1051, 1052};
    const std::vector<int> kFivePort = {1143, 1144, 1145, 1146, 1147, 1148, 1149};
    const Case cases[] = {
        {10500, "Actuador de simple efecto", "Velocidad", "Captadores", "Electroválvulas", {1045, 1046},
         kCylinderSensors, {1151, 1152, 1155}, 1155, true},
        {10501, "Actuador de doble efecto", "Velocidad", "Captadores", "Electroválvulas", {1045, 1046},
         kCylinderSensors, kFivePort, 1149, true},
        {10502, "Actuador sin vástago", "Velocidad", "Captadores", "Electroválvulas", {1045, 1046},
         kCylinderSensors, kFivePort, 1149, true},
        {10503, "Actuador sin vástago magnético", "Velocidad", "Captadores", "Electroválvulas", {1045, 1046},
         kCylinderSensors, kFivePort, 1149, true},
        {10504, "Actuador de giro", "Velocidad", "Captadores", "Electroválvulas", {1045, 1046}, kCylinderSensors,
         kFivePort, 1149, true},
        // The clamps use rows 1, 3, 4 and 6 only.
        {10505, "Pinza neumática simple efecto", "Velocidad", "Captadores", "Electroválvulas", {1045, 1046},
         {1047, 1049, 1050, 1052}, {1151, 1152, 1155}, 1155, true},
        {10506, "Pinza neumática", "Velocidad", "Captadores", "Electroválvulas", {1045, 1046},
         {1047, 1049, 1050, 1052}, kFivePort, 1149, true},
        {10507, "Ventosa", "", "Captadores", "Electroválvulas", {}, {1056}, {1151, 1155}, 1155, true},
        {10508, "Motor neumático", "Velocidad", "", "Electroválvulas", {1045}, {}, {1151, 1155}, 1155, true},
        {10509, "Motor neumático reversible", "Velocidad", "", "Electroválvulas", {1045, 1046}, {},
         {1145, 1146, 1147}, 1145, true},
        {10550, "Actuador lineal eléctrico", "Velocidad", "Captadores", "Accionamiento", {1045, 1046, 1078, 1079},
         {1047, 1048, 1049, 1050, 1051}, {}, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        Fill(c.type);
        M m;
        m.Open();
        EXPECT_EQ(m.LabelText(M::IDC_TITLE), c.title);
        EXPECT_EQ(m.LabelText(M::IDC_SPEED_HEADING), c.speedHeading);
        EXPECT_EQ(m.LabelText(M::IDC_SENSOR_HEADING), c.sensorHeading);
        EXPECT_EQ(m.LabelText(M::IDC_VALVE_HEADING), c.valveHeading);
        EXPECT_EQ(m.IsShown(M::IDC_SPEED_BOX), *c.speedHeading != '\0');
        EXPECT_EQ(m.IsShown(M::IDC_SENSOR_BOX), *c.sensorHeading != '\0');
        EXPECT_EQ(ShownOf(m, {1045, 1046, 1078, 1079}), c.speedRows);
        EXPECT_EQ(ShownOf(m, {1047, 1048, 1049, 1050, 1051, 1052, 1056}), c.sensorRows);
        EXPECT_EQ(ShownOf(m, {1143, 1144, 1145, 1146, 1147, 1148, 1149, 1151, 1152, 1155}), c.valves);
        EXPECT_EQ(m.m_nValveButton, c.preselected);
        EXPECT_EQ(m.IsShown(M::IDC_COIL_B), c.coilB);
        EXPECT_EQ(m.LabelText(M::IDC_COIL_B_LABEL), c.coilB ? "Contraer" : "");
        // Each shown row has its label; the position fields, sensor kinds and start position
        // are the actuator's.
        for (int row = 0; row < 4; ++row)
            EXPECT_EQ(m.IsShown(M::kSpeedEditIds[row]), !m.LabelText(M::kSpeedLabelIds[row]).empty()) << row;
        for (int row = 0; row < 7; ++row)
            EXPECT_EQ(m.IsShown(M::kSensorCheckIds[row]), !m.LabelText(M::kSensorLabelIds[row]).empty()) << row;
        const bool actuator = c.type == 10550;
        EXPECT_EQ(m.IsShown(1069), actuator);
        EXPECT_EQ(m.IsShown(1166), actuator);
        EXPECT_EQ(m.IsShown(1168), actuator);
        EXPECT_EQ(m.IsShown(M::IDC_START_HEADING), actuator);
    }
    Fill(10500);
    M m;
    m.Open();
    EXPECT_EQ(m.LabelText(1059), "Velocidad expandir %");
    EXPECT_EQ(m.LabelText(1068), "");
    EXPECT_EQ(m.LabelText(1067), "Final de carrera expandido:");
    Fill(10506);
    m.Open();
    EXPECT_EQ(m.LabelText(1062), "Abrir pinza %");
    EXPECT_EQ(m.LabelText(1061), "Captador magnético pinza abierta:");
    Fill(10507);
    m.Open();
    EXPECT_EQ(m.LabelText(1068), "Vacuostato ventosa:");
    Fill(10509);
    m.Open();
    EXPECT_EQ(m.LabelText(1062), "Velocidad giro izquierda %");
    Fill(10550);
    m.Open();
    EXPECT_EQ(m.LabelText(1081), "Motor de 2 velociaddes");
    EXPECT_EQ(m.LabelText(1066), "Captador 5");
}

TEST_F(PneumaticBuffer, ValveButtonsSetTheCoilBField) {
    // A double-acting cylinder with code 0.
    Fill(10501);
    g_nEditVariant = 0;
    M m;
    m.Open();
    EXPECT_EQ(m.m_nValveButton, 1143);
    EXPECT_FALSE(m.IsShown(M::IDC_COIL_B));
    EXPECT_FALSE(m.IsShown(M::IDC_COIL_B_LABEL));
    m.ClickValve(1146);
    EXPECT_TRUE(m.IsShown(M::IDC_COIL_B));
    EXPECT_EQ(m.LabelText(M::IDC_COIL_B_LABEL), "Contraer");
    m.ClickValve(1152);  // not offered to this type: nothing changes
    EXPECT_EQ(m.m_nValveButton, 1146);
    EXPECT_FALSE(m.Confirm());
    EXPECT_EQ(g_nEditVariant, 3);
    m.ClickValve(1144);
    EXPECT_FALSE(m.IsShown(M::IDC_COIL_B));
    EXPECT_FALSE(m.Confirm());
    EXPECT_EQ(g_nEditVariant, 1);

    // A single-acting cylinder as placed: 3/2 bistable, then 3/3 keeps the coil-b field and
    // 3/2 monostable hides it.
    Fill(10500);
    m.Open();
    EXPECT_EQ(m.m_nValveButton, 1155);
    m.ClickValve(1152);
    EXPECT_TRUE(m.IsShown(M::IDC_COIL_B));
    m.ClickValve(1151);
    EXPECT_FALSE(m.IsShown(M::IDC_COIL_B));
    EXPECT_FALSE(m.Confirm());
    EXPECT_EQ(g_nEditVariant, 0);

    // A code the type does not offer has no button on and comes back as it was.
    Fill(10509);
    g_nEditVariant = 6;
    m.Open();
    EXPECT_EQ(m.m_nValveButton, 0);
    EXPECT_FALSE(m.Confirm());
    EXPECT_EQ(g_nEditVariant, 6);
}

TEST_F(PneumaticBuffer, HiddenFieldsPassThroughAndShownOnesAreBounded) {
    // The air motor shows no sensors and one speed row: what it hides comes back byte for
    // byte, even a text too long for a field.
    Fill(10508);
    g_strEditText2 = "slow!";
    g_strEditText4 = "-TOO-LONG";
    g_nEditParam6 = 7;
    M m;
    m.Open();
    const std::string before = Buffer();
    EXPECT_FALSE(m.Confirm());
    EXPECT_EQ(Buffer(), before);
    EXPECT_EQ(g_nEditParam9, 33);

    // The suction cup edits its vacuum switch in the place of sensor 1.
    Fill(10507);
    m.Open();
    EXPECT_EQ(m.m_strSensor[6], "-v");
    m.m_strSensor[6] = "-B7";
    m.m_nSensor[6] = 0;
    m.ClickValve(1151);
    EXPECT_FALSE(m.Confirm());
    EXPECT_EQ(g_strEditText3, "-B7");
    EXPECT_EQ(g_nEditParam3, 0);
    EXPECT_EQ(g_nEditVariant, 0);
    EXPECT_EQ(g_strEditContent, "V-");  // hidden with the monostable valve: kept

    // A shown field longer than its limit is refused, with the focus on it.
    Fill(10504);
    g_strEditText5 = "-a1234";
    m.Open();
    const std::string stored = Buffer();
    const DialogRefusal r = m.Confirm();
    EXPECT_EQ(r.message, LengthText(5));
    EXPECT_EQ(r.controlId, 1049);
    EXPECT_EQ(Buffer(), stored);
}

TEST_F(PneumaticBuffer, RefusalsInTheOrderOfTheChecks) {
    struct Case {
        const char* what;
        void (*change)(M&);
        int control;
        std::string message;
    };
    const Case cases[] = {
        {"function before name", [](M& m) { m.m_strName = "-A12345"; m.m_strFunction = "123456"; }, 1044,
         LengthText(5)},
        {"name", [](M& m) { m.m_strName = "-A12345"; }, 1043, LengthText(5)},
        {"a separator", [](M& m) { m.m_strName = "A#1"; }, 1043, kMsgBadFileText},
        {"coil b", [](M& m) { m.m_strCoilB = "-A----"; }, 1058, LengthText(5)},
        {"speed 0", [](M& m) { m.m_strSpeed[0] = "0"; }, 1045, IntRangeText(1, 100)},
        {"speed 101", [](M& m) { m.m_strSpeed[1] = "101"; }, 1046, IntRangeText(1, 100)},
        {"speed not a number", [](M& m) { m.m_strSpeed[0] = "5x"; }, 1045, kMsgEnterInteger},
        {"drive", [](M& m) { m.m_strDrive = "-G1234"; }, 1078, LengthText(5)},
        {"motor", [](M& m) { m.m_strMotor = "-M1234"; }, 1079, LengthText(5)},
        {"sensor 2", [](M& m) { m.m_strSensor[1] = "-S1234"; }, 1048, LengthText(5)},
        {"position 101", [](M& m) { m.m_strPosition[2] = "101"; }, 1072, IntRangeText(0, 100)},
        {"position not whole", [](M& m) { m.m_strPosition[4] = "2.5"; }, 1074, kMsgEnterInteger},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Fill(10550);
        M m;
        m.Open();
        c.change(m);
        const std::string before = Buffer();
        const DialogRefusal r = m.Confirm();
        EXPECT_EQ(r.controlId, c.control);
        EXPECT_EQ(r.message, c.message);
        EXPECT_EQ(Buffer(), before);
    }
}

TEST_F(PneumaticBuffer, ElectricActuatorTogglesAndParameterText) {
    Fill(10550);
    M m;
    m.Open();
    EXPECT_EQ(m.m_strPosition, (std::array<std::string, 5>{"0", "25", "50", "75", "100"}));
    EXPECT_EQ(m.m_strDrive, "-G");
    EXPECT_EQ(m.m_strMotor, "-M");
    EXPECT_FALSE(m.m_bDrive);
    EXPECT_FALSE(m.m_bMotor);
    EXPECT_TRUE(m.IsShown(M::IDC_COIL_A));
    EXPECT_TRUE(m.IsShown(M::IDC_COIL_B));
    EXPECT_EQ(m.LabelText(M::IDC_COIL_B_LABEL), "Contraer");
    EXPECT_EQ(m.m_nSensorKind, 0);
    EXPECT_EQ(m.m_nStart, 1);  // centre
    // OK without a change writes the text with blank-filled positions.
    EXPECT_FALSE(m.Confirm());
    EXPECT_EQ(g_strEditText8, "  0. 25. 50. 75.100.-G   .0.-M   .0");
    EXPECT_EQ(g_nEditParam8, 0);
    EXPECT_EQ(g_strEditText9, "-MD");
    EXPECT_EQ(g_strEditContent, "-MI");

    // The motor toggle, then the drive toggle: one at a time, the regulator boxes cleared and
    // the coil fields hidden (their label stays); a second click returns to coil mode.
    m.ClickToggle(M::kMotorToggle);
    EXPECT_TRUE(m.m_bMotor);
    m.m_nRegulator = {1, 1};
    m.ClickToggle(M::kDriveToggle);
    EXPECT_TRUE(m.m_bDrive);
    EXPECT_FALSE(m.m_bMotor);
    EXPECT_EQ(m.m_nRegulator, (std::array<int, 2>{0, 0}));
    EXPECT_FALSE(m.IsShown(M::IDC_COIL_A));
    EXPECT_FALSE(m.IsShown(M::IDC_COIL_B));
    EXPECT_TRUE(m.IsShown(M::IDC_COIL_B_LABEL));
    // Hidden coil fields are neither checked nor written.
    m.m_strCoilA = "-TOO-LONG";
    m.m_strDrive = "-G2";
    m.m_strPosition = {"5", "010", "+20", " 90 ", "100"};
    m.ClickSensorKind(3);
    m.ClickStart(2);
    EXPECT_FALSE(m.Confirm());
    EXPECT_EQ(g_strEditText8, "  5. 10. 20. 90.100.-G2  .1.-M   .0");
    EXPECT_EQ(g_nEditVariant, 3);
    EXPECT_EQ(g_nEditParam8, 2);
    EXPECT_EQ(g_nEditParam1, 0);
    EXPECT_EQ(g_nEditParam2, 0);
    EXPECT_EQ(g_strEditText9, "-MD");

    // Stored with its drive flag, it opens with the toggle on and the coil fields hidden.
    m.Open();
    EXPECT_TRUE(m.m_bDrive);
    EXPECT_FALSE(m.IsShown(M::IDC_COIL_A));
    EXPECT_EQ(m.m_strDrive, "-G2");
    EXPECT_EQ(m.m_nStart, 2);
    m.ClickToggle(M::kDriveToggle);
    EXPECT_FALSE(m.m_bDrive);
    EXPECT_TRUE(m.IsShown(M::IDC_COIL_A));
    EXPECT_TRUE(m.IsShown(M::IDC_COIL_B));

    // A damaged text opens with the placement's values; an unknown start position and
    // sensor kind come back as they were.
    g_strEditText8 = "12.3";
    g_nEditParam8 = 9;
    g_nEditVariant = 8;
    m.Open();
    EXPECT_EQ(m.m_strPosition, (std::array<std::string, 5>{"0", "25", "50", "75", "100"}));
    EXPECT_EQ(m.m_nStart, -1);
    EXPECT_EQ(m.m_nSensorKind, -1);
    EXPECT_FALSE(m.Confirm());
    EXPECT_EQ(g_strEditText8, "  0. 25. 50. 75.100.-G   .0.-M   .0");
    EXPECT_EQ(g_nEditParam8, 9);
    EXPECT_EQ(g_nEditVariant, 8);

    // Toggles and the actuator's choices do nothing on another type.
    Fill(10501);
    m.Open();
    m.ClickToggle(M::kDriveToggle);
    m.ClickSensorKind(2);
    m.ClickStart(0);
    EXPECT_FALSE(m.m_bDrive);
    EXPECT_EQ(m.m_nSensorKind, -1);
    EXPECT_EQ(m.m_nStart, -1);
}

TEST_F(PneumaticBuffer, HostileValuesOpenAndConfirmSafely) {
    for (int type : {10500, 10504, 10507, 10509, 10550, 10510, 0}) {
        SCOPED_TRACE(type);
        Fill(10550);
        g_nEditType = type;
        g_nEditVariant = type % 2 ? INT_MIN : INT_MAX;
        for (int k = 0; k < 9; ++k) {
            *kText[k] = std::string(300, static_cast<char>(0x80 + k));
            *kParam[k] = k % 2 ? INT_MIN : INT_MAX;
        }
        g_strEditText8 = std::string(40, '.');
        g_strEditContent = std::string(1000, '9');
        M m;
        m.Open();
        const std::string before = Buffer();
        // Every shown text is too long: refused, nothing written.
        EXPECT_TRUE(m.Confirm());
        EXPECT_EQ(Buffer(), before);
        // Short values in every field: accepted; the hidden ones come back as they were.
        m.m_strName = m.m_strFunction = m.m_strCoilA = m.m_strCoilB = m.m_strDrive = m.m_strMotor = "x";
        m.m_strSpeed = {"1", "100"};
        for (std::string& t : m.m_strSensor) t = "s";
        for (std::string& t : m.m_strPosition) t = "100";
        EXPECT_FALSE(m.Confirm());
        EXPECT_EQ(g_strEditName, "x");
        if (type == 10550) {
            EXPECT_EQ(g_strEditText8, "100.100.100.100.100.x    .0.x    .0");
        }
        if (type == 10509) {
            EXPECT_EQ(g_strEditText3, std::string(300, static_cast<char>(0x82)));
        }
    }
}

TEST_F(PneumaticBuffer, OkWritesTheDialogsValuesWhateverThePaintLeftInTheBuffer) {
    Fill(10506);
    M m;
    m.Open();
    // Another component's values written into the buffer while the dialog is open.
    g_strEditName = "-X";
    g_strEditText8 = "junk";
    g_nEditParam9 = 5;
    g_nEditVariant = 0;
    EXPECT_FALSE(m.Confirm());
    EXPECT_EQ(g_strEditName, "-A");
    EXPECT_EQ(g_strEditText8, "-a1");
    EXPECT_EQ(g_nEditParam9, 33);
    EXPECT_EQ(g_nEditVariant, 6);
}

// ---- through the double click ---------------------------------------------------------------

class PneumaticDispatch : public PneumaticBuffer {
protected:
    void SetUp() override {
        PneumaticBuffer::SetUp();
        ClearPropertyDialogHooks();
    }
    void TearDown() override {
        ClearPropertyDialogHooks();
        PneumaticBuffer::TearDown();
    }
    int Put(int type) {
        const int i = view.AppendSlot();
        ApplyTypeDefaults(view, i, type);
        view.m_nType[i] = type;
        view.m_nX[i] = 100;
        view.m_nY[i] = 100;
        view.m_nParam9[i] = 4;
        return i;
    }
    std::string Slot(int i) {
        std::string s = std::to_string(view.m_nType[i]) + "|" + view.m_strName[i] + "|" + view.m_strFunction[i] +
                        "|" + std::to_string(view.m_bShowName[i]) + std::to_string(view.m_bShowFunction[i]) + "|v" +
                        std::to_string(view.m_nVariant[i]) + "|" + view.m_strContent[i];
        for (int k = 1; k <= 9; ++k) s += "|" + view.Text(k)[i] + "/" + std::to_string(view.Param(k)[i]);
        return s;
    }
};

TEST_F(PneumaticDispatch, EveryTypeRoundTripsAndCancelWritesNothing) {
    // Per type: the values every shown control is given, and the slot they make.
    struct Case {
        int type;
        int valve;  // button to click, 0 none
        const char* slot;
    };
    const Case cases[] = {
        {10500, 1152, "10500|-B|fn|01|v2|-B-|25/0|75/1|s3/0|s4/1|s5/0|s6/1|s7/0|s8/1|-B+/4"},
        {10501, 1147, "10501|-B|fn|01|v4|-B-|25/0|75/1|s3/0|s4/1|s5/0|s6/1|s7/0|s8/1|-B+/4"},
        {10502, 1144, "10502|-B|fn|01|v1|-A-|25/0|75/1|s3/0|s4/1|s5/0|s6/1|s7/0|s8/1|-B+/4"},
        {10503, 1148, "10503|-B|fn|01|v5|-B-|25/0|75/1|s3/0|s4/1|s5/0|s6/1|s7/0|s8/1|-B+/4"},
        {10504, 1145, "10504|-B|fn|01|v2|-B-|25/0|75/1|s3/0|s4/1|s5/0|s6/1|s7/0|s8/1|-B+/4"},
        // Clamps: rows 2 and 5 (texts 4 and 7) are not theirs and stay as placed.
        {10505, 1151, "10505|-B|fn|01|v0|-A-|25/0|75/1|s3/0|/0|s5/0|s6/1|/0|s8/1|-B+/4"},
        {10506, 1143, "10506|-B|fn|01|v0|-A-|25/0|75/1|s3/0|/0|s5/0|s6/1|/0|s8/1|-B+/4"},
        // Suction cup: no speeds, only the vacuum switch in place of sensor 1.
        {10507, 1155, "10507|-B|fn|01|v5|-B-|/0|/0|s9/0|/0|/0|/0|/0|/0|-B+/4"},
        // Air motors: no sensors; the simple one has one speed.
        {10508, 1155, "10508|-B|fn|01|v5|-B-|25/0|/0|/0|/0|/0|/0|/0|/0|-B+/4"},
        {10509, 1146, "10509|-B|fn|01|v3|-B-|25/0|75/1|/0|/0|/0|/0|/0|/0|-B+/4"},
        // Electric actuator: five sensors, the parameter text and the start position; the
        // motor toggle clicked on and off has cleared the regulator boxes.
        {10550, 0,
         "10550|-B|fn|01|v4|-B-|25/0|75/0|s3/0|s4/1|s5/0|s6/1|s7/0|  1.  2.  3.  4.  5.DRV  .0.MOT  .0/1|-B+/4"},
    };
    // Gives every control of the model a new value and clicks the choices.
    const auto edit = [](M& m, int valve) {
        m.m_strName = "-B";
        m.m_strFunction = "fn";
        m.m_bShowName = 0;
        m.m_bShowFunction = 1;
        m.m_strSpeed = {"25", "75"};
        m.m_nRegulator = {0, 1};
        for (int row = 0; row < 6; ++row) {
            m.m_strSensor[row] = "s" + std::to_string(row + 3);
            m.m_nSensor[row] = row % 2;
        }
        m.m_strSensor[6] = "s9";
        m.m_nSensor[6] = 0;
        m.m_strCoilA = "-B+";
        m.m_strCoilB = "-B-";
        m.ClickValve(valve);
        m.m_strDrive = "DRV";
        m.m_strMotor = "MOT";
        m.m_strPosition = {"1", "2", "3", "4", "5"};
        m.ClickSensorKind(4);
        m.ClickStart(0);
        m.ClickToggle(M::kMotorToggle);
        m.ClickToggle(M::kMotorToggle);
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        const int k = Put(c.type);
        // Cancel after every change leaves the slot and the document as they were, whatever
        // the buffer holds.
        doc.SetModifiedFlag(false);
        const std::string placed = Slot(k);
        PropertyDialogHook(PropertyDialog::Pneumatic) = [&] {
            M m;
            m.Open();
            edit(m, c.valve);
            g_strEditName = "-Q";
            g_nEditVariant = 1;
            g_strEditContent = "-Q-";
            g_strEditText9 = "-Q+";
            return IDCANCEL;
        };
        EXPECT_FALSE(EditElementProperties(view, k));
        EXPECT_EQ(Slot(k), placed);
        EXPECT_FALSE(doc.IsModified());
        // OK writes what the controls hold.
        PropertyDialogHook(PropertyDialog::Pneumatic) = [&] {
            M m;
            m.Open();
            EXPECT_EQ(m.m_nType, c.type);
            edit(m, c.valve);
            EXPECT_FALSE(m.Confirm());
            return IDOK;
        };
        EXPECT_TRUE(EditElementProperties(view, k));
        EXPECT_EQ(Slot(k), c.slot);
        EXPECT_TRUE(doc.IsModified());
        // Opened again, the dialog shows what OK stored, and OK again changes nothing.
        doc.SetModifiedFlag(false);
        PropertyDialogHook(PropertyDialog::Pneumatic) = [] {
            M m;
            m.Open();
            EXPECT_FALSE(m.Confirm());
            return IDOK;
        };
        EXPECT_TRUE(EditElementProperties(view, k));
        EXPECT_EQ(Slot(k), c.slot);
        EXPECT_FALSE(doc.IsModified());
    }
}

}  // namespace

}  // namespace
}  // namespace zvt_editing_pneumatic_form_test
