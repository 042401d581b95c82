// The pneumatic component dialog driven through its controls, found by their ids (offscreen).
#include "dialogs/pneumatic_dialog.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>

#include "dialog_test_util.h"
#include "editing/forms/settings_form.h"
#include "editing/property_dispatch.h"
#include "editing/type_defaults.h"
#include "model/doc.h"
#include "model/globals.h"
#include "model/view.h"
#include "platform/services.h"
#include "platform/window.h"

namespace zvt_qt_pneumatic_dialog_test {
namespace {

namespace {

using qttest::Button;
using qttest::Field;
using qttest::Type;

QCheckBox* Check(QWidget* d, int id) { return d->findChild<QCheckBox*>(QString::number(id)); }
QRadioButton* Radio(QWidget* d, int id) { return d->findChild<QRadioButton*>(QString::number(id)); }
// EXPECT_NE reports an absent label but does not stop the test, so the null case still needs a
// return value.
QString Label(QWidget* d, int id) {
    const QLabel* l = d->findChild<QLabel*>(QString::number(id));
    EXPECT_NE(l, nullptr) << id;
    return l ? l->text() : QString();
}
// isHidden tells whether the widget itself was hidden and works in a dialog that was never shown,
// as in the tests that construct it directly. isVisible would be false for every control there.
bool Hidden(QWidget* d, int id) {
    QWidget* w = d->findChild<QWidget*>(QString::number(id));
    EXPECT_NE(w, nullptr) << id;
    return w && w->isHidden();
}

class PneumaticDialog : public ::testing::Test {
protected:
    void SetUp() override {
        msgbox::SetBackend(&boxes);
        window = std::make_unique<HeadlessWindow>(CRect{0, 0, 400, 300});
        view.SetDocument(&doc);
        view.SetWindow(window.get());
    }
    // The message backend, the dialog hooks and the pick flag are global and outlive the fixture,
    // so each is put back here.
    void TearDown() override {
        msgbox::SetBackend(nullptr);
        ClearPropertyDialogHooks();
        g_bComponentPicked = 0;
    }
    // A newly placed component of `type`, picked.
    int Put(int type) {
        const int i = view.AppendSlot();
        ApplyTypeDefaults(view, i, type);
        view.m_nType[i] = type;
        // The double click needs both the global flag and the view's index to find its component,
        // so Put sets them together.
        g_bComponentPicked = 1;
        view.m_nPicked = i;
        return i;
    }
    // Fills the buffer from slot i as the double click does.
    void Fill(int i) {
        // The dialog works on this buffer and not on the slot. A test that constructs the dialog
        // itself must call Fill first, and looks for the results in the buffer, since nothing
        // copies them back.
        g_nEditType = view.m_nType[i];
        g_strEditName = view.m_strName[i];
        g_strEditFunction = view.m_strFunction[i];
        g_bEditShowName = view.m_bShowName[i];
        g_bEditShowFunction = view.m_bShowFunction[i];
        g_nEditVariant = view.m_nVariant[i];
        g_strEditContent = view.m_strContent[i];
        g_strEditText1 = view.m_strText1[i];
        g_strEditText2 = view.m_strText2[i];
        g_strEditText3 = view.m_strText3[i];
        g_strEditText4 = view.m_strText4[i];
        g_strEditText5 = view.m_strText5[i];
        g_strEditText6 = view.m_strText6[i];
        g_strEditText7 = view.m_strText7[i];
        g_strEditText8 = view.m_strText8[i];
        g_strEditText9 = view.m_strText9[i];
        g_nEditParam1 = view.m_nParam1[i];
        g_nEditParam2 = view.m_nParam2[i];
        g_nEditParam3 = view.m_nParam3[i];
        g_nEditParam8 = view.m_nParam8[i];
    }
    RecordingMessageBox boxes;
    CZentorvikDoc doc;
    CZentorvikView view;
    std::unique_ptr<HeadlessWindow> window;
};

TEST_F(PneumaticDialog, ElectricActuatorTogglesKeepWhatWasTyped) {
    Fill(Put(10550));
    CEditar_Neuma d;
    EXPECT_EQ(d.objectName(), "271");
    EXPECT_EQ(Field(&d, 1055)->text(), QStringLiteral("Actuador lineal eléctrico"));
    EXPECT_EQ(Label(&d, 1075), QStringLiteral("Accionamiento"));
    EXPECT_EQ(Label(&d, 1080), QStringLiteral("Variador de velocidad"));
    EXPECT_EQ(Label(&d, 1077), QStringLiteral("Contraer"));
    EXPECT_EQ(Field(&d, 1069)->text(), QStringLiteral("0"));
    EXPECT_EQ(Field(&d, 1073)->text(), QStringLiteral("75"));
    EXPECT_EQ(Field(&d, 1078)->text(), QStringLiteral("-G"));
    EXPECT_TRUE(Radio(&d, 1161)->isChecked());
    EXPECT_TRUE(Radio(&d, 1168)->isChecked());
    EXPECT_FALSE(Radio(&d, 1172)->isChecked());
    EXPECT_TRUE(Hidden(&d, 1052));
    EXPECT_TRUE(Hidden(&d, 1143));
    EXPECT_FALSE(Hidden(&d, 1058));

    // Typed text survives the toggle; the toggle clears the regulator boxes and hides the
    // coil fields.
    Type(Field(&d, 1047), QStringLiteral("-S1"));
    // The field keeps five characters, the width this name has in the packed text checked further
    // down: "-G   " there becomes "-G123".
    Type(Field(&d, 1078), QStringLiteral("-G123456"));  // held to five characters
    EXPECT_EQ(Field(&d, 1078)->text(), QStringLiteral("-G123"));
    Radio(&d, 1172)->click();
    EXPECT_TRUE(Radio(&d, 1172)->isChecked());
    EXPECT_EQ(Field(&d, 1047)->text(), QStringLiteral("-S1"));
    EXPECT_EQ(Field(&d, 1078)->text(), QStringLiteral("-G123"));
    EXPECT_FALSE(Check(&d, 1006)->isChecked());
    EXPECT_FALSE(Check(&d, 1007)->isChecked());
    EXPECT_TRUE(Hidden(&d, 1057));
    EXPECT_TRUE(Hidden(&d, 1058));
    EXPECT_FALSE(Hidden(&d, 1077));
    // A second click returns to coil mode; the motor toggle turns the drive off.
    Radio(&d, 1172)->click();
    EXPECT_FALSE(Radio(&d, 1172)->isChecked());
    EXPECT_FALSE(Hidden(&d, 1057));
    // 1172 and 1173 are separate switches that exclude each other: a click on the second releases
    // the first. Unlike 1165 below, 1172 can also be released by clicking it again.
    Radio(&d, 1172)->click();
    Radio(&d, 1173)->click();
    EXPECT_FALSE(Radio(&d, 1172)->isChecked());
    EXPECT_TRUE(Radio(&d, 1173)->isChecked());
    Radio(&d, 1165)->click();
    EXPECT_FALSE(Radio(&d, 1161)->isChecked());
    Radio(&d, 1165)->click();  // a second click keeps it on
    EXPECT_TRUE(Radio(&d, 1165)->isChecked());
    Radio(&d, 1167)->click();
    // 101 is just above the upper limit of 100. OK must show the range, put the focus on this
    // field and leave the buffer as it was.
    Type(Field(&d, 1074), QStringLiteral("101"));
    Button(&d, 1)->click();
    EXPECT_NE(d.result(), QDialog::Accepted);
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].text, IntRangeText(0, 100));
    EXPECT_EQ(d.focusWidget(), Field(&d, 1074));
    // The packed text holds five numbers of three places, then a name of five places with its
    // flag, twice, all separated by dots. After the refusal it is still the default.
    EXPECT_EQ(g_strEditText8, "000.025.050.075.100.-G   .0.-M   .0");
    Type(Field(&d, 1074), QStringLiteral("95"));
    Button(&d, 1)->click();
    EXPECT_EQ(d.result(), QDialog::Accepted);
    // The numbers are written again padded with blanks, so "000" becomes "  0", and the fifth is
    // the 95 just typed. The first flag is 0 because 1172 was released, the second 1 because 1173
    // is on.
    EXPECT_EQ(g_strEditText8, "  0. 25. 50. 75. 95.-G123.0.-M   .1");
    EXPECT_EQ(g_strEditText3, "-S1");
    EXPECT_EQ(g_nEditVariant, 4);
    EXPECT_EQ(g_nEditParam8, 1);
    EXPECT_EQ(g_nEditParam1, 0);
}

TEST_F(PneumaticDialog, CylinderValvesSpeedsAndSuctionCupRows) {
    const int k = Put(10501);
    // The variant is changed in the slot before Fill copies it, so the dialog opens with radio
    // 1143 checked.
    view.m_nVariant[k] = 0;
    Fill(k);
    {
        // The block ends the first dialog before the buffer is filled again for the suction cup.
        CEditar_Neuma d;
        EXPECT_EQ(Field(&d, 1055)->text(), QStringLiteral("Actuador de doble efecto"));
        EXPECT_TRUE(Radio(&d, 1143)->isChecked());
        EXPECT_TRUE(Hidden(&d, 1058));
        EXPECT_TRUE(Hidden(&d, 1151));
        EXPECT_TRUE(Hidden(&d, 1069));
        EXPECT_TRUE(Hidden(&d, 1172));
        Type(Field(&d, 1057), QStringLiteral("-Y1"));
        // 1143 stands for variant 0 and 1146 for variant 3, which OK stores below. The change
        // shows field 1058 as well and must keep the "-Y1" already typed in 1057.
        Radio(&d, 1146)->click();
        EXPECT_FALSE(Radio(&d, 1143)->isChecked());
        EXPECT_FALSE(Hidden(&d, 1058));
        EXPECT_EQ(Label(&d, 1077), QStringLiteral("Contraer"));
        EXPECT_EQ(Field(&d, 1057)->text(), QStringLiteral("-Y1"));
        // The range here is 1 to 100, so 0 is refused just below it and 100 is accepted as its
        // upper end.
        Type(Field(&d, 1045), QStringLiteral("0"));
        Button(&d, 1)->click();
        EXPECT_NE(d.result(), QDialog::Accepted);
        ASSERT_EQ(boxes.Boxes().size(), 1u);
        EXPECT_EQ(boxes.Boxes()[0].text, IntRangeText(1, 100));
        EXPECT_EQ(g_nEditVariant, 0);
        Type(Field(&d, 1045), QStringLiteral("100"));
        Button(&d, 1)->click();
        EXPECT_EQ(d.result(), QDialog::Accepted);
        EXPECT_EQ(g_nEditVariant, 3);
        EXPECT_EQ(g_strEditText1, "100");
        EXPECT_EQ(g_strEditText9, "-Y1");
    }
    // The same dialog class serves the suction cup with another set of rows: field 1056 is now in
    // use, while 1047, 1152 and 1159 are hidden.
    Fill(Put(10507));
    CEditar_Neuma d;
    EXPECT_EQ(Field(&d, 1055)->text(), QStringLiteral("Ventosa"));
    EXPECT_TRUE(Hidden(&d, 1159));
    EXPECT_TRUE(Hidden(&d, 1047));
    EXPECT_FALSE(Hidden(&d, 1056));
    EXPECT_EQ(Label(&d, 1068), QStringLiteral("Vacuostato ventosa:"));
    EXPECT_EQ(Field(&d, 1056)->text(), QStringLiteral("-v"));
    EXPECT_TRUE(Radio(&d, 1155)->isChecked());
    EXPECT_TRUE(Hidden(&d, 1152));
}

// The double click runs the installed dialog; Cancel after clicks leaves the slot alone.
TEST_F(PneumaticDialog, DoubleClickRunsTheDialogAndCancelWritesNothing) {
    // The double click opens whatever dialog is installed, so this has to come first; TearDown
    // removes it again.
    InstallPneumaticDialog();
    const int i = Put(10504);
    const auto edit = [&](bool ok) {
        qttest::RunWithDialog<CEditar_Neuma>(
            [&] {
                view.OnLButtonDblClk(0, CPoint{0, 0});
                return true;
            },
            [ok](QDialog* d) {
                EXPECT_EQ(Field(d, 1055)->text(), QStringLiteral("Actuador de giro"));
                // Name, variant and the number in field 1046 are all changed before the button is
                // pressed, so Cancel has three edits to discard and OK the same three to store.
                Type(Field(d, 1043), QStringLiteral("-R1"));
                Radio(d, 1144)->click();
                Type(Field(d, 1046), QStringLiteral("40"));
                Button(d, ok ? 1 : 2)->click();
            });
    };
    edit(false);
    // After Cancel the slot still has its defaults "-A", 6 and "50", and the document is
    // unmodified. The second pass starts from these values and ends with "-R1", 1 and "40".
    EXPECT_EQ(view.m_strName[i], "-A");
    EXPECT_EQ(view.m_nVariant[i], 6);
    EXPECT_EQ(view.m_strText2[i], "50");
    EXPECT_FALSE(doc.IsModified());
    edit(true);
    EXPECT_EQ(view.m_strName[i], "-R1");
    EXPECT_EQ(view.m_nVariant[i], 1);
    EXPECT_EQ(view.m_strText2[i], "40");
    EXPECT_EQ(view.m_strContent[i], "-A-");
    EXPECT_EQ(view.m_nType[i], 10504);
    EXPECT_TRUE(doc.IsModified());
}

}  // namespace

}  // namespace
}  // namespace zvt_qt_pneumatic_dialog_test
