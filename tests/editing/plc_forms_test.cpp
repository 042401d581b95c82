// The PLC module dialog's model: the stored address read into four numbers, the titles and
// the network controls by type, the checks of OK, and the dispatch row that carries the
// variant, the CPU's address, connect setting and directions, and sets the module's box.
#include "editing/forms/plc_forms.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "editing/property_dispatch.h"
#include "editing/type_defaults.h"
#include "model/globals.h"
#include "model/types.h"
#include "pointer_fixture.h"

namespace zvt_editing_plc_forms_test {
namespace {

namespace {

// Reading is lenient: a part that does not start with a number gives 0, signs are accepted, a
// fifth part is dropped and no range is checked, so 999 passes through. The range is checked only
// when the dialog is confirmed. In the longest case the first 19 characters end after the seventh
// digit of the last part, hence 1234567.
TEST(PlcAddress, ReadIntoFourNumbers) {
    struct Case {
        const char* stored;
        std::array<int, 4> numbers;
    };
    const Case cases[] = {
        {"192.168.0.10", {192, 168, 0, 10}},    {"192.128.000.001", {192, 128, 0, 1}},
        {"1.2.3", {1, 2, 3, 0}},                {"1.2", {1, 0, 0, 0}},
        {"", {0, 0, 0, 0}},                     {"abc.-4.+7.x9", {0, -4, 7, 0}},
        {"1.2.3.4.5", {1, 2, 3, 4}},            {"999.1.1.1", {999, 1, 1, 1}},
        {"100.100.100.123456789", {100, 100, 100, 1234567}},  // the first 19 characters only
    };
    for (const Case& c : cases) EXPECT_EQ(ReadPlcAddress(c.stored), c.numbers) << c.stored;
}

// Loads the global edit buffer that Open reads and Confirm writes. The globals outlive a test, so
// it is called before each dialog is opened. The two direction values differ, so mixing them up
// would be noticed.
void FillBuffer(int type) {
    g_nEditType = type;
    g_strEditName = "I1";
    g_strEditFunction = "G";
    g_bEditShowName = 1;
    g_bEditShowFunction = 0;
    g_strEditText1 = "a";
    g_strEditText2 = "b";
    g_strEditText3 = "c";
    g_nEditParam1 = 1;
    g_nEditParam2 = 0;
    g_nEditParam3 = 1;
    g_nEditVariant = 1;
    g_strEditContent = "192.128.000.001";
    g_nEditLineSize = 0;
    g_nEditParam7 = 0;
    g_nEditParam8 = 1;
}

TEST(PlcDialog, TitlesAndNetworkControlsByType) {
    struct Case {
        int type;
        const char* title;
        bool network;
    };
    // The accented letter is given as its two UTF-8 bytes, C3 B3, and the titles are compared byte
    // for byte.
    const Case cases[] = {{10204, "Entrada digital PLC", false},
                          {10205, "Salida digital PLC", false},
                          {10206, "CPU PLC", true},
                          {10207, "Alimentaci\xC3\xB3n I/O digital PLC", false},
                          {10208, "Alimentaci\xC3\xB3n I/O digital PLC", false}};
    for (const Case& c : cases) {
        FillBuffer(c.type);
        PlcModuleDialogModel m;
        m.Open();
        EXPECT_EQ(m.m_strDescription, c.title);
        EXPECT_EQ(m.m_bNetworkShown, c.network);
        EXPECT_EQ(m.m_nCurrent, 1);
    }
}

// Confirm reports success with a result that tests as false. The text array counts from 0 while
// the buffer's fields count from 1, so m_strText[1] goes to g_strEditText2; its ten characters are
// still accepted.
TEST(PlcDialog, InputModuleConfirmsItsFieldsAndLeavesTheNetworkAlone) {
    FillBuffer(10204);
    PlcModuleDialogModel m;
    m.Open();
    m.m_strName = "I2";
    m.m_strText[1] = "0123456789";
    m.m_nTextVisible[1] = 1;
    m.ClickCurrent(0);
    EXPECT_FALSE(m.Confirm());
    EXPECT_EQ(g_strEditName, "I2");
    EXPECT_EQ(g_strEditText2, "0123456789");
    EXPECT_EQ(g_nEditParam2, 1);
    EXPECT_EQ(g_nEditVariant, 0);
    // The leading zeros show that the address was not read and written back, as happens for the
    // CPU.
    EXPECT_EQ(g_strEditContent, "192.128.000.001");
    EXPECT_EQ(g_nEditLineSize, 0);
    EXPECT_EQ(g_nEditParam8, 1);
}

// The four address fields are filled with plain numbers, so 000 and 001 become 0 and 1, and the
// confirmed address is joined from these without its leading zeros. Connect is kept in the line
// size, the input direction in parameter 7 and the output direction in parameter 8.
TEST(PlcDialog, CpuAddressConnectAndDirections) {
    FillBuffer(10206);
    PlcModuleDialogModel m;
    m.Open();
    EXPECT_EQ(m.m_strAddress, (std::array<std::string, 4>{"192", "128", "0", "1"}));
    EXPECT_EQ(m.m_nInputDirection, 0);
    EXPECT_EQ(m.m_nOutputDirection, 1);
    m.m_bConnect = 1;
    m.ClickInputDirection(1);
    m.ClickOutputDirection(0);
    EXPECT_FALSE(m.Confirm());
    EXPECT_EQ(g_strEditContent, "192.128.0.1");
    EXPECT_EQ(g_nEditLineSize, 1);
    EXPECT_EQ(g_nEditParam7, 1);
    EXPECT_EQ(g_nEditParam8, 0);
}

// Each case spoils one field of a valid CPU and expects the id of the control at fault. Address
// parts outside 0 to 255 or without a number are refused, as are a name of six characters, a text
// of eleven and the function G#1.
TEST(PlcDialog, RefusedFieldsKeepTheBuffer) {
    struct Case {
        std::function<void(PlcModuleDialogModel&)> change;
        int control;
    };
    const Case cases[] = {
        {[](PlcModuleDialogModel& m) { m.m_strAddress[0] = "256"; }, 1045},
        {[](PlcModuleDialogModel& m) { m.m_strAddress[2] = "-1"; }, 1047},
        {[](PlcModuleDialogModel& m) { m.m_strAddress[3] = "x"; }, 1048},
        {[](PlcModuleDialogModel& m) { m.m_strName = "ABCDEF"; }, 1043},
        {[](PlcModuleDialogModel& m) { m.m_strText[2] = "01234567890"; }, 1164},
        {[](PlcModuleDialogModel& m) { m.m_strFunction = "G#1"; }, 1044},
    };
    for (const Case& c : cases) {
        FillBuffer(10206);
        PlcModuleDialogModel m;
        m.Open();
        // A valid change made beforehand: if Confirm wrote fields while still checking, I9 or a
        // new address would reach the buffer in most cases before the bad field was met.
        m.m_strName = "I9";
        c.change(m);
        EXPECT_EQ(m.Confirm().controlId, c.control);
        EXPECT_EQ(g_strEditName, "I1");
        EXPECT_EQ(g_strEditContent, "192.128.000.001");
    }
}

// ---- the dispatch row --------------------------------------------------------------------------

class PlcDispatch : public pointertest::PointerFixture {
protected:
    // The hooks are global, so they are cleared on both sides of a test; one left set would answer
    // the dialog of a later test.
    void SetUp() override {
        PointerFixture::SetUp();
        ClearPropertyDialogHooks();
    }
    void TearDown() override {
        ClearPropertyDialogHooks();
        PointerFixture::TearDown();
    }
    // Makes a slot as a placement would, with the defaults of its type, but without the mouse, at
    // (100, 100).
    int Put(int type) {
        const int i = view.AppendSlot();
        ApplyTypeDefaults(view, i, type);
        view.m_nType[i] = type;
        view.m_nX[i] = 100;
        view.m_nY[i] = 100;
        return i;
    }
};

TEST_F(PlcDispatch, CpuCarriesItsNetworkSettingsAndGetsItsBox) {
    const int cpu = Put(CT_PLC_CPU);
    view.m_strContent[cpu] = "10.0.0.7";
    view.m_nParam8[cpu] = 1;
    // The hook plays the user. It opens the real dialog model on the buffer filled from the slot,
    // edits it and answers IDOK, so the values travel from slot to buffer to model and back.
    PropertyDialogHook(PropertyDialog::PlcModule) = [] {
        PlcModuleDialogModel m;
        m.Open();
        EXPECT_EQ(m.m_strAddress[3], "7");
        m.m_strAddress[3] = "8";
        m.m_bConnect = 1;
        m.ClickCurrent(0);
        EXPECT_FALSE(m.Confirm());
        return IDOK;
    };
    EXPECT_TRUE(EditElementProperties(view, cpu));
    EXPECT_EQ(view.m_strContent[cpu], "10.0.0.8");
    EXPECT_EQ(view.m_nLineSize[cpu], 1);
    EXPECT_EQ(view.m_nVariant[cpu], 0);
    EXPECT_EQ(view.m_nParam8[cpu], 1);
    const double z = doc.m_dZoom;
    // The box is cut to whole pixels first and then to whole units, and the test repeats both
    // steps. At zoom 2, 2 / 5 × 150 = 60 pixels gives 30 units, and -15 gives -6 pixels and -3
    // units.
    EXPECT_EQ(view.m_nBoxX2[cpu], static_cast<int>(static_cast<int>(z / 5 * 150) / z));
    EXPECT_EQ(view.m_nBoxY1[cpu], static_cast<int>(static_cast<int>(z / 5 * -15) / z));
    EXPECT_TRUE(doc.IsModified());
}

TEST_F(PlcDispatch, OutputModuleKeepsItsAddressFieldsAndCancelChangesNothing) {
    const int out = Put(CT_PLC_DIGITAL_OUTPUT);
    view.m_strContent[out] = "keep";
    view.m_nLineSize[out] = 0;
    PropertyDialogHook(PropertyDialog::PlcModule) = [] {
        PlcModuleDialogModel m;
        m.Open();
        m.m_strName = "Q3";
        m.m_strText[0] = "motor";
        m.ClickCurrent(0);
        EXPECT_FALSE(m.Confirm());
        // Put into the buffer after Confirm, so only the copy back to the slot can hold it off.
        g_strEditContent = "changed";  // a field this type does not take back
        return IDOK;
    };
    EXPECT_TRUE(EditElementProperties(view, out));
    EXPECT_EQ(view.m_strName[out], "Q3");
    EXPECT_EQ(view.m_strText1[out], "motor");
    EXPECT_EQ(view.m_nVariant[out], 0);
    EXPECT_EQ(view.m_strContent[out], "keep");
    EXPECT_EQ(view.m_nBoxX2[out], static_cast<int>(static_cast<int>(doc.m_dZoom / 5 * 60) / doc.m_dZoom));

    PropertyDialogHook(PropertyDialog::PlcModule) = [] { return IDCANCEL; };
    // A value the dispatch would not compute itself: if cancelling still set the box, the 99 would
    // be gone.
    view.m_nBoxX2[out] = 99;
    EXPECT_FALSE(EditElementProperties(view, out));
    EXPECT_EQ(view.m_strName[out], "Q3");
    EXPECT_EQ(view.m_nBoxX2[out], 99);
}

}  // namespace

}  // namespace
}  // namespace zvt_editing_plc_forms_test
