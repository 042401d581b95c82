// The transition and action dialogs driven through their controls, found by their ids.
#include "dialogs/grafcet_dialogs.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QRadioButton>

#include "dialog_test_util.h"
#include "editing/property_dispatch.h"
#include "model/doc.h"
#include "model/globals.h"
#include "model/view.h"
#include "platform/services.h"
#include "platform/window.h"

namespace zvt_qt_grafcet_dialogs_test {
namespace {

namespace {

using qttest::Button;
using qttest::Field;
using qttest::Type;

// Child widgets carry their decimal control id as object name, so the lookup goes by the number's
// text. findChild gives null for an id the dialog lacks.
QCheckBox* Check(QWidget* d, int id) { return d->findChild<QCheckBox*>(QString::number(id)); }
QRadioButton* Radio(QWidget* d, int id) { return d->findChild<QRadioButton*>(QString::number(id)); }

// The stored content holds the AND sign as the single byte 0xF7, while the dialog's field shows it
// as a star. The cast is needed because 0xF7 does not fit a signed char.
const std::string kAnd(1, static_cast<char>(0xF7));

class GrafcetDialogs : public ::testing::Test {
protected:
    // The dialogs take their start values from the g_ edit globals when they are constructed.
    // These outlive a test, so they are reset here and each test sets its own type and content
    // before it creates a dialog.
    void SetUp() override {
        msgbox::SetBackend(&boxes);
        g_nEditType = 10102;
        g_strEditName.clear();
        g_strEditFunction.clear();
        g_bEditShowName = 0;
        g_bEditShowFunction = 0;
        g_strEditContent.clear();
        g_nEditParam8 = 0;
        for (std::string* t : {&g_strEditText2, &g_strEditText4, &g_strEditText5, &g_strEditText6, &g_strEditText7})
            *t = "0";
        g_strEditText8.clear();
    }
    // The backend points at the fixture's own recorder and has to be detached before that member
    // is destroyed. The hooks are global too and would otherwise carry over into later tests.
    void TearDown() override {
        msgbox::SetBackend(nullptr);
        ClearPropertyDialogHooks();
    }
    RecordingMessageBox boxes;
};

TEST_F(GrafcetDialogs, TransitionShowsStarsPreviewsBarsAndStoresTheAndByte) {
    g_strEditContent = "-S1 " + kAnd + " -S2";
    CTRANSICION_GRAFCET d;
    EXPECT_EQ(d.objectName(), "240");
    EXPECT_EQ(Field(&d, 1055)->text(), QStringLiteral("Transición GRAFCET"));
    EXPECT_EQ(Field(&d, 1115)->text(), QStringLiteral("-S1 * -S2"));
    Type(Field(&d, 1115), QStringLiteral("-S1"));
    // Button 1118 adds " _" at the end of the text. With false as the last argument Type keeps
    // what is there, so "-S2" lands behind the underscore and counts as the negated operand.
    Button(&d, 1118)->click();
    Type(Field(&d, 1115), QStringLiteral("-S2"), false);
    EXPECT_EQ(Field(&d, 1115)->text(), QStringLiteral("-S1 _-S2"));
    EXPECT_EQ(d.PreviewText(), QStringLiteral("-S1 -S2"));
    // The preview drops the underscore and draws a bar instead. "-S1 " fills four columns, so the
    // bar is four blanks and then three underscores, right over "-S2".
    EXPECT_EQ(d.PreviewBar(), QStringLiteral("    ___"));
    Button(&d, 1116)->click();
    Button(&d, 1121)->click();
    Type(Field(&d, 1115), QStringLiteral("-B1"), false);
    Type(Field(&d, 1043), QStringLiteral("T1234567"));
    EXPECT_EQ(Field(&d, 1043)->text(), QStringLiteral("T1234"));
    Button(&d, 1)->click();
    EXPECT_EQ(d.result(), QDialog::Accepted);
    // Buttons 1116 and 1121 added the star and the [FP] mark. On OK the star becomes the 0xF7 byte
    // again, while the underscore is stored as it was typed.
    EXPECT_EQ(g_strEditContent, "-S1 _-S2 " + kAnd + "  [FP]-B1");
    EXPECT_EQ(g_strEditName, "T1234");
}

TEST_F(GrafcetDialogs, TransitionRefusesTooManyTokensInSpanish) {
    CTRANSICION_GRAFCET d;
    QString many = QStringLiteral("a");
    // One "a" and twelve times "+a" make 13 operands and 12 operators, 25 characters in all. OK
    // then shows a single message, stores nothing and does not accept.
    for (int k = 0; k < 12; ++k) many += QStringLiteral("+a");
    Type(Field(&d, 1115), many);
    Button(&d, 1)->click();
    EXPECT_NE(d.result(), QDialog::Accepted);
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].text, kMsgReceptivityTooLong);
    EXPECT_EQ(g_strEditContent, "");
    d.reject();
}

TEST_F(GrafcetDialogs, ActionRowsPulseAndCondition) {
    g_nEditType = 10103;
    CACCION_GRAFCET d;
    EXPECT_EQ(d.objectName(), "234");
    EXPECT_EQ(Field(&d, 1055)->text(), QStringLiteral("Acción GRAFCET"));
    // Three radios are checked at once because they belong to separate sets, so a click in one set
    // must leave the others alone.
    EXPECT_TRUE(Radio(&d, 1084)->isChecked());
    EXPECT_TRUE(Radio(&d, 1104)->isChecked());
    EXPECT_TRUE(Radio(&d, 1077)->isChecked());
    EXPECT_FALSE(Radio(&d, 1080)->isChecked());
    Type(Field(&d, 1043), QStringLiteral("-KM1"));
    Radio(&d, 1085)->click();
    EXPECT_FALSE(Radio(&d, 1084)->isChecked());
    EXPECT_TRUE(Radio(&d, 1085)->isChecked());
    Type(Field(&d, 1103), QStringLiteral("7"));
    Radio(&d, 1080)->click();
    EXPECT_TRUE(Radio(&d, 1080)->isChecked());
    // Choosing the pulse radio 1080 resets the 7 typed before to 0, and typing into 1076 releases
    // the pulse in turn. The 3 typed there survives the click on 1079 and ends in g_strEditText4.
    EXPECT_EQ(Field(&d, 1103)->text(), QStringLiteral("0"));
    Type(Field(&d, 1076), QStringLiteral("3"));
    EXPECT_FALSE(Radio(&d, 1080)->isChecked());  // a typed limit turns the pulse off
    Radio(&d, 1079)->click();
    EXPECT_EQ(Field(&d, 1076)->text(), QStringLiteral("3"));
    Type(Field(&d, 1109), QStringLiteral("-S12345"));
    EXPECT_EQ(Field(&d, 1109)->text(), QStringLiteral("-S123"));  // no sixth character
    Check(&d, 1056)->click();
    Button(&d, 1)->click();
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_EQ(g_strEditName, "-KM1");
    EXPECT_EQ(g_strEditText5, "1");
    EXPECT_EQ(g_strEditText4, "3");
    EXPECT_EQ(g_strEditText7, "2");
    EXPECT_EQ(g_strEditText8, "");
    EXPECT_EQ(g_strEditContent, "-S123");
    EXPECT_EQ(g_nEditParam8, 1);
}

// A double click on a placed transition runs the installed dialog; Cancel leaves the slot.
TEST_F(GrafcetDialogs, DoubleClickRunsTheTransitionDialog) {
    CZentorvikDoc doc;
    CZentorvikView view;
    HeadlessWindow window{CRect{0, 0, 400, 300}};
    view.SetDocument(&doc);
    view.SetWindow(&window);
    InstallGrafcetDialogs();
    const int i = view.AppendSlot();
    view.m_nType[i] = 10102;
    view.m_strContent[i] = "a" + kAnd + "b";
    g_bComponentPicked = 1;
    // The pick is set by hand, flag and index together, so the double click edits slot i without a
    // mouse selection first.
    view.m_nPicked = i;
    const auto edit = [&](bool ok) {
        // The dialog is modal and blocks the double click. The first function opens it, and the
        // second answers it from inside with button 1 for OK or 2 for Cancel.
        qttest::RunWithDialog<CTRANSICION_GRAFCET>(
            [&] {
                view.OnLButtonDblClk(0, CPoint{0, 0});
                return true;
            },
            [ok](QDialog* d) {
                EXPECT_EQ(Field(d, 1115)->text(), QStringLiteral("a*b"));
                Type(Field(d, 1115), QStringLiteral("c+d"));
                Button(d, ok ? 1 : 2)->click();
            });
    };
    edit(false);
    EXPECT_EQ(view.m_strContent[i], "a" + kAnd + "b");
    EXPECT_FALSE(doc.IsModified());
    // Setting the content again gives the second pass the same start even if the check after
    // Cancel has failed.
    view.m_strContent[i] = "a" + kAnd + "b";
    edit(true);
    // The pick flag is global and the fixture does not reset it, so the test clears it before the
    // view goes away.
    g_bComponentPicked = 0;
    EXPECT_EQ(view.m_strContent[i], "c+d");
    EXPECT_TRUE(doc.IsModified());
}

}  // namespace

}  // namespace
}  // namespace zvt_qt_grafcet_dialogs_test
