// The rules of the transition and action dialogs, without widgets.
#include "editing/forms/grafcet_forms.h"

#include <gtest/gtest.h>

#include <string>

#include "model/globals.h"

namespace zvt_editing_grafcet_forms_test {
namespace {

namespace {

const std::string kAnd(1, static_cast<char>(0xF7));

void ClearBuffer() {
    g_nEditType = 0;
    g_strEditName.clear();
    g_strEditFunction.clear();
    g_bEditShowName = g_bEditShowFunction = 0;
    g_strEditContent.clear();
    g_strEditText2 = g_strEditText4 = g_strEditText5 = g_strEditText6 = g_strEditText7 = g_strEditText8 = "";
    g_nEditParam8 = 0;
}

class TransitionDialog : public ::testing::Test {
protected:
    void SetUp() override { ClearBuffer(); }
    TransitionDialogModel m;
};

TEST_F(TransitionDialog, OperatorButtonsAndPreviewBars) {
    m.Open();
    m.m_strReceptivity = "-S1";
    m.ClickOperator(TransitionDialogModel::IDC_NOT);
    m.m_strReceptivity += "-S2";
    m.ReceptivityChanged();
    EXPECT_EQ(m.m_strReceptivity, "-S1 _-S2");
    EXPECT_EQ(m.m_strShown, "-S1 -S2");
    EXPECT_EQ(m.m_strOverbar, "    ___");
    m.m_strReceptivity = "_-S1 + -S2";  // a blank ends the bar
    m.ReceptivityChanged();
    EXPECT_EQ(m.m_strShown, "-S1 + -S2");
    EXPECT_EQ(m.m_strOverbar, "___      ");
    m.m_strReceptivity.clear();
    for (int id : {1121, 1116, 1117, 1119, 1120, 1122, 1999}) m.ClickOperator(id);
    EXPECT_EQ(m.m_strReceptivity, " [FP] *  + () [FN]");
}

TEST_F(TransitionDialog, OkStoresTheAndByteAndRefusesWhatCannotBeEvaluatedOrSaved) {
    g_strEditContent = "-S1 " + kAnd + " -S2";
    g_strEditName = "T";
    m.Open();
    EXPECT_EQ(m.m_strReceptivity, "-S1 * -S2");
    EXPECT_EQ(g_strEditContent, "-S1 " + kAnd + " -S2");  // opening leaves the buffer alone
    m.m_strReceptivity = "-S1*-S2 * [FP]-B1";
    EXPECT_FALSE(m.Confirm());
    EXPECT_EQ(g_strEditContent, "-S1" + kAnd + "-S2 " + kAnd + " [FP]-B1");

    struct Case {
        std::string receptivity, name;
        int control;
    };
    std::string many = "a";
    for (int k = 0; k < 10; ++k) many += "+a";  // 21 tokens
    const Case refused[] = {
        {many, "T", TransitionDialogModel::IDC_RECEPTIVITY},
        {"a#b", "T", TransitionDialogModel::IDC_RECEPTIVITY},
        {"a$", "T", TransitionDialogModel::IDC_RECEPTIVITY},
        {"a\tb", "T", TransitionDialogModel::IDC_RECEPTIVITY},
        {"\xE4\xB8\xAD", "T", TransitionDialogModel::IDC_RECEPTIVITY},  // not in the code page
        {std::string(300, 'a'), "T", TransitionDialogModel::IDC_RECEPTIVITY},
        {"a", "TOOLONG", TransitionDialogModel::IDC_NAME},
    };
    for (const Case& c : refused) {
        m.m_strReceptivity = c.receptivity;
        m.m_strName = c.name;
        const DialogRefusal r = m.Confirm();
        EXPECT_TRUE(r) << c.receptivity;
        EXPECT_EQ(r.controlId, c.control) << c.receptivity;
        EXPECT_EQ(g_strEditContent, "-S1" + kAnd + "-S2 " + kAnd + " [FP]-B1");  // the buffer is untouched
        EXPECT_EQ(g_strEditName, "T");
    }
    m.m_strName = "T";
    m.m_strReceptivity = many.substr(0, many.size() - 2);  // 19 tokens
    EXPECT_FALSE(m.Confirm());
    m.m_strReceptivity = "\xC3\xB7";  // the division sign typed by hand is the AND byte too
    EXPECT_FALSE(m.Confirm());
    EXPECT_EQ(g_strEditContent, kAnd);
}

class ActionDialog : public ::testing::Test {
protected:
    void SetUp() override {
        ClearBuffer();
        g_nEditType = 10103;
        g_strEditText2 = g_strEditText4 = g_strEditText5 = g_strEditText6 = g_strEditText7 = "0";
    }
    ActionDialogModel m;
};

TEST_F(ActionDialog, DefaultsPulseAndValues) {
    m.Open();
    EXPECT_EQ(m.m_strDescription, "Acción GRAFCET");
    EXPECT_EQ(m.m_nKind, 0);
    EXPECT_EQ(m.m_nDelayBase, 0);
    EXPECT_EQ(m.m_nLimitBase, 0);
    EXPECT_EQ(m.m_strDelay, "0");
    EXPECT_FALSE(m.m_bPulse);
    m.m_strDelay = "7";
    m.m_strLimit = "9";
    m.ClickPulse();
    EXPECT_TRUE(m.m_bPulse);
    EXPECT_EQ(m.m_strDelay, "0");
    EXPECT_EQ(m.m_strLimit, "0");
    m.ClickPulse();
    EXPECT_FALSE(m.m_bPulse);
    m.ClickPulse();
    m.m_strLimit = "3";
    m.ValueEdited();
    EXPECT_FALSE(m.m_bPulse);
    m.ClickLimitBase(1);
    EXPECT_EQ(m.m_strLimit, "3");  // a base keeps what was typed
    EXPECT_FALSE(m.Confirm());
    EXPECT_EQ(g_strEditText8, "");
    EXPECT_EQ(g_strEditText4, "3");
    EXPECT_EQ(g_strEditText7, "1");
    m.ClickPulse();
    EXPECT_FALSE(m.Confirm());
    EXPECT_EQ(g_strEditText8, "1");
    g_nEditType = 10102;
    ActionDialogModel other;
    other.Open();
    EXPECT_EQ(other.m_strDescription, "");
}

TEST_F(ActionDialog, RowsWithoutAButtonKeepTheirCodeAndTextsAreBounded) {
    g_strEditText5 = "7";
    g_strEditText6 = "x";
    m.Open();
    EXPECT_EQ(m.m_nKind, -1);
    EXPECT_EQ(m.m_nDelayBase, -1);
    EXPECT_FALSE(m.Confirm());
    EXPECT_EQ(g_strEditText5, "7");
    EXPECT_EQ(g_strEditText6, "x");
    m.ClickKind(2);
    m.ClickKind(5);  // no such button
    EXPECT_FALSE(m.Confirm());
    EXPECT_EQ(g_strEditText5, "2");

    struct Case {
        std::string ActionDialogModel::*field;
        std::string text;
        int control;
    };
    const Case refused[] = {
        {&ActionDialogModel::m_strCondition, "-S123", 0},  // five characters fit
        {&ActionDialogModel::m_strCondition, "-S1234", ActionDialogModel::IDC_CONDITION},
        {&ActionDialogModel::m_strDelay, "1000", ActionDialogModel::IDC_DELAY},
        {&ActionDialogModel::m_strLimit, "12*", ActionDialogModel::IDC_LIMIT},
        {&ActionDialogModel::m_strName, "-KM1#", ActionDialogModel::IDC_NAME},
    };
    for (const Case& c : refused) {
        ActionDialogModel a;
        a.Open();
        a.*c.field = c.text;
        const DialogRefusal r = a.Confirm();
        EXPECT_EQ(r.controlId, c.control) << c.text;
        EXPECT_EQ(static_cast<bool>(r), c.control != 0) << c.text;
    }
    // A longer condition stored in the slot is shown whole and refused at OK.
    g_strEditContent = "-S12345";
    ActionDialogModel stored;
    stored.Open();
    EXPECT_EQ(stored.m_strCondition, "-S12345");
    EXPECT_TRUE(stored.Confirm());
    EXPECT_EQ(g_strEditContent, "-S12345");
}

}  // namespace

}  // namespace
}  // namespace zvt_editing_grafcet_forms_test
