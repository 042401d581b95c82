// The module dialog of the LOGO! and S7-1200 modules: what it opens with by type and style,
// the exclusive radio sets, the checks of OK (nothing written on a refusal), and the dispatch
// rows that carry style, address, connect setting and directions and set the box by style.
#include "editing/forms/logo_forms.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "editing/property_dispatch.h"
#include "editing/type_defaults.h"
#include "model/globals.h"
#include "model/types.h"
#include "pointer_fixture.h"

namespace zvt_editing_logo_forms_test {
namespace {

namespace {

void FillBuffer(int type, int variant) {
    g_nEditType = type;
    g_strEditName = "LOGO";
    g_strEditFunction = "";
    g_bEditShowName = 1;
    g_bEditShowFunction = 0;
    g_nEditVariant = variant;
    g_strEditContent = "192.128.000.001";
    g_nEditLineSize = 0;
    g_nEditParam7 = 0;
    g_nEditParam8 = 1;
}

TEST(LogoDialog, OpensWithTitleStyleAndSymbolRadioByType) {
    struct Case {
        int type, variant;
        const char* title;
        bool symbolShown;
        int style;
    };
    const Case cases[] = {
        {10202, 0, "Logo", true, 0},     {10202, 1, "Logo", true, 1},     {10202, 3, "Logo", true, 3},
        {10202, 7, "Logo", true, -1},    {10203, 0, "S7-1200", false, -1}, {10203, 2, "S7-1200", false, 2},
        {10203, -1, "S7-1200", false, -1},
    };
    for (const Case& c : cases) {
        FillBuffer(c.type, c.variant);
        LogoModuleDialogModel m;
        m.Open();
        EXPECT_EQ(m.m_strDescription, c.title) << c.type << "/" << c.variant;
        EXPECT_EQ(m.m_bSymbolShown, c.symbolShown) << c.type << "/" << c.variant;
        EXPECT_EQ(m.m_nStyle, c.style) << c.type << "/" << c.variant;
        // Unchanged, the style comes back as it was, whether a radio showed it or not.
        EXPECT_FALSE(m.Confirm());
        EXPECT_EQ(g_nEditVariant, c.variant);
    }
}

TEST(LogoDialog, AddressConnectAndDirectionsRoundTrip) {
    FillBuffer(10202, 1);
    LogoModuleDialogModel m;
    m.Open();
    EXPECT_EQ(m.m_strAddress, (std::array<std::string, 4>{"192", "128", "0", "1"}));
    EXPECT_EQ(m.m_bConnect, 0);
    EXPECT_EQ(m.m_nInputDirection, 0);
    EXPECT_EQ(m.m_nOutputDirection, 1);
    // Confirmed unchanged, the placeholder loses its leading zeros.
    EXPECT_FALSE(m.Confirm());
    EXPECT_EQ(g_strEditContent, "192.128.0.1");

    m.m_strAddress = {"10", "0", "0", "255"};
    m.m_bConnect = 1;
    m.ClickInputDirection(1);
    m.ClickOutputDirection(0);
    m.ClickStyle(0);
    EXPECT_FALSE(m.Confirm());
    EXPECT_EQ(g_strEditContent, "10.0.0.255");
    EXPECT_EQ(g_nEditLineSize, 1);
    EXPECT_EQ(g_nEditParam7, 1);
    EXPECT_EQ(g_nEditParam8, 0);
    EXPECT_EQ(g_nEditVariant, 0);
}

TEST(LogoDialog, RadioSetsKeepOneChoice) {
    FillBuffer(10203, 1);
    LogoModuleDialogModel m;
    m.Open();
    // The S7-1200 has no drawn symbol to choose; other values are no radio at all.
    for (int style : {0, 4, -1}) {
        m.ClickStyle(style);
        EXPECT_EQ(m.m_nStyle, 1) << style;
    }
    m.ClickStyle(3);
    EXPECT_EQ(m.m_nStyle, 3);
    for (int dir : {2, -1}) {
        m.ClickInputDirection(dir);
        m.ClickOutputDirection(dir);
    }
    EXPECT_EQ(m.m_nInputDirection, 0);
    EXPECT_EQ(m.m_nOutputDirection, 1);
    FillBuffer(10202, 3);
    m.Open();
    m.ClickStyle(0);
    EXPECT_EQ(m.m_nStyle, 0);
}

TEST(LogoDialog, RefusedFieldsKeepTheBuffer) {
    struct Case {
        std::function<void(LogoModuleDialogModel&)> change;
        int control;
    };
    const Case cases[] = {
        {[](LogoModuleDialogModel& m) { m.m_strAddress[0] = "256"; }, 1045},
        {[](LogoModuleDialogModel& m) { m.m_strAddress[1] = "-1"; }, 1046},
        {[](LogoModuleDialogModel& m) { m.m_strAddress[2] = ""; }, 1047},
        {[](LogoModuleDialogModel& m) { m.m_strAddress[3] = "0x1"; }, 1048},
        {[](LogoModuleDialogModel& m) { m.m_strName = "L#1"; }, 1043},
        {[](LogoModuleDialogModel& m) { m.m_strFunction = std::string(256, 'F'); }, 1044},
    };
    for (const Case& c : cases) {
        FillBuffer(10202, 1);
        LogoModuleDialogModel m;
        m.Open();
        m.m_strName = "L2";
        m.ClickStyle(2);
        m.m_bConnect = 1;
        c.change(m);
        EXPECT_EQ(m.Confirm().controlId, c.control);
        EXPECT_EQ(g_strEditName, "LOGO");
        EXPECT_EQ(g_nEditVariant, 1);
        EXPECT_EQ(g_nEditLineSize, 0);
        EXPECT_EQ(g_strEditContent, "192.128.000.001");
    }
}

// ---- the dispatch rows ---------------------------------------------------------------------

class LogoDispatch : public pointertest::PointerFixture {
protected:
    void SetUp() override {
        PointerFixture::SetUp();
        ClearPropertyDialogHooks();
    }
    void TearDown() override {
        ClearPropertyDialogHooks();
        PointerFixture::TearDown();
    }
    int Put(int type) {
        const int i = view.AppendSlot();
        ApplyTypeDefaults(view, i, type);
        view.m_nType[i] = type;
        view.m_nX[i] = 100;
        view.m_nY[i] = 100;
        return i;
    }
    // A box value in symbol units through the ghost box at the document's zoom.
    int Box(int units) const {
        const double z = doc.m_dZoom;
        return static_cast<int>(static_cast<int>(z / 5 * units) / z);
    }
    std::array<int, 4> BoxOf(int p) const {
        return {view.m_nBoxX1[p], view.m_nBoxY1[p], view.m_nBoxX2[p], view.m_nBoxY2[p]};
    }
};

TEST_F(LogoDispatch, OkCarriesTheSettingsAndSetsTheBoxByStyle) {
    const int logo = Put(CT_PLC_LOGO);
    view.m_strContent[logo] = "10.1.2.3";
    view.m_nLineSize[logo] = 0;
    view.m_nParam7[logo] = 1;
    int style = 0;
    bool first = true;
    PropertyDialogHook(PropertyDialog::LogoModule) = [&style, &first] {
        LogoModuleDialogModel m;
        m.Open();
        if (first) {
            EXPECT_EQ(m.m_strAddress[3], "3");
            EXPECT_EQ(m.m_nInputDirection, 1);
            first = false;
        }
        m.m_strAddress[3] = "4";
        m.m_bConnect = 1;
        m.ClickStyle(style);
        EXPECT_FALSE(m.Confirm());
        return IDOK;
    };
    EXPECT_TRUE(EditElementProperties(view, logo));
    EXPECT_EQ(view.m_nVariant[logo], 0);
    EXPECT_EQ(view.m_strContent[logo], "10.1.2.4");
    EXPECT_EQ(view.m_nLineSize[logo], 1);
    EXPECT_EQ(view.m_nParam7[logo], 1);
    EXPECT_EQ(BoxOf(logo), (std::array<int, 4>{Box(-15), Box(-15), Box(495), Box(495)}));
    EXPECT_TRUE(doc.IsModified());
    for (style = 1; style <= 3; ++style) {
        EXPECT_TRUE(EditElementProperties(view, logo));
        EXPECT_EQ(view.m_nVariant[logo], style);
        EXPECT_EQ(BoxOf(logo), (std::array<int, 4>{Box(-15), Box(-15), Box(435), Box(525)})) << style;
    }

    const int s7 = Put(CT_PLC_S7_1200);
    view.m_nVariant[s7] = 0;  // no picture: no radio on, and confirming keeps it
    style = 0;
    EXPECT_TRUE(EditElementProperties(view, s7));
    EXPECT_EQ(view.m_nVariant[s7], 0);
    EXPECT_EQ(BoxOf(s7), (std::array<int, 4>{Box(-15), Box(-15), Box(825), Box(705)}));
}

TEST_F(LogoDispatch, CancelWritesNothing) {
    for (int type : {CT_PLC_LOGO, CT_PLC_S7_1200}) {
        const int p = Put(type);
        view.m_nVariant[p] = 2;
        view.m_strContent[p] = "1.2.3.4";
        view.m_nBoxX2[p] = 7;
        PropertyDialogHook(PropertyDialog::LogoModule) = [] {
            LogoModuleDialogModel m;
            m.Open();
            m.ClickStyle(1);
            m.m_strName = "X";
            m.m_bConnect = 1;
            EXPECT_FALSE(m.Confirm());  // a dialog that wrote the buffer, then cancelled
            return IDCANCEL;
        };
        doc.SetModifiedFlag(false);
        EXPECT_FALSE(EditElementProperties(view, p));
        EXPECT_EQ(view.m_nVariant[p], 2);
        EXPECT_EQ(view.m_strContent[p], "1.2.3.4");
        EXPECT_EQ(view.m_nLineSize[p], 0);
        EXPECT_NE(view.m_strName[p], "X");
        EXPECT_EQ(view.m_nBoxX2[p], 7);
        EXPECT_FALSE(doc.IsModified());
    }
}

}  // namespace

}  // namespace
}  // namespace zvt_editing_logo_forms_test
