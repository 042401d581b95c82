// The component property dialogs driven through their controls, found by their ids.
#include "dialogs/component_dialogs.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QListWidget>
#include <QRadioButton>

#include "dialog_test_util.h"
#include "editing/forms/title_block_form.h"
#include "editing/property_dispatch.h"
#include "model/doc.h"
#include "model/globals.h"
#include "model/view.h"
#include "platform/services.h"
#include "platform/window.h"

namespace zvt_qt_component_dialogs_test {
namespace {

namespace {

using qttest::Button;
using qttest::Field;
using qttest::Type;

// Controls carry their decimal id as object name. findChild gives null for an id the dialog does
// not have, so pass only ids it builds, hidden ones included.
QCheckBox* Check(QWidget* d, int id) { return d->findChild<QCheckBox*>(QString::number(id)); }
QRadioButton* Radio(QWidget* d, int id) { return d->findChild<QRadioButton*>(QString::number(id)); }
QString Description(QWidget* d) { return Field(d, 1055)->text(); }

// Dialogs take their starting values from the g_strEdit and g_nEdit globals, the edit buffer, and
// put the results back there on OK. The fixture refills the buffer before each test, because
// globals outlive the dialogs. It leaves out g_nEditType: a test sets that before building a
// dialog, whose rows and description depend on it.
class ComponentDialogs : public ::testing::Test {
protected:
    void SetUp() override {
        msgbox::SetBackend(&boxes);
        g_strEditName = "KM1";
        g_strEditFunction.clear();
        for (std::string* t : {&g_strEditText1, &g_strEditText2, &g_strEditText3, &g_strEditText4, &g_strEditText5,
                               &g_strEditText6, &g_strEditText7, &g_strEditText8, &g_strEditText9})
            t->clear();
        for (int* p : {&g_nEditParam1, &g_nEditParam2, &g_nEditParam3, &g_nEditParam4, &g_nEditParam5, &g_nEditParam6,
                       &g_nEditParam7, &g_nEditParam8, &g_nEditParam9})
            *p = 1;
        g_bEditShowName = 1;
        g_bEditShowFunction = 0;
    }
    void TearDown() override {
        msgbox::SetBackend(nullptr);
        ClearPropertyDialogHooks();
    }
    RecordingMessageBox boxes;
};

TEST_F(ComponentDialogs, GenericShowsItsRowsAndStoresTheFields) {
    g_nEditType = 2001;
    CEditar d;
    EXPECT_EQ(d.objectName(), "195");
    EXPECT_EQ(Description(&d), QStringLiteral("Contactor III"));
    for (int id = 1006; id <= 1014; ++id) EXPECT_EQ(Check(&d, id)->isHidden(), id > 1011) << id;
    EXPECT_FALSE(Field(&d, 1056)->isHidden());  // label 9 stays editable
    Type(Field(&d, 1043), QStringLiteral("KM2345678"));
    EXPECT_EQ(Field(&d, 1043)->text(), QStringLiteral("KM234"));
    Type(Field(&d, 1044), QStringLiteral("Señal"));
    Type(Field(&d, 1056), QStringLiteral("99"));
    // The box is hidden for this type, yet click() works on it. It starts ticked from
    // g_nEditParam7 = 1, so one click stores 0.
    Check(&d, 1012)->click();
    Check(&d, 1054)->click();
    Button(&d, 1)->click();
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_EQ(g_strEditName, "KM234");
    // The buffer holds ñ as the single byte F1. The literal is split because the a after it would
    // be read as a further hex digit.
    EXPECT_EQ(g_strEditFunction, "Se\xF1" "al");
    EXPECT_EQ(g_strEditText9, "99");
    EXPECT_EQ(g_nEditParam7, 0);
    EXPECT_EQ(g_bEditShowFunction, 1);
    EXPECT_EQ(g_nEditType, 2001);
}

TEST_F(ComponentDialogs, RefusedTextsKeepTheDialogOpenAndTheBufferUnchanged) {
    g_nEditType = 3000;
    g_strEditName = "MOTOR1";  // longer than the field, as a file may hold it
    CEditar d;
    EXPECT_EQ(Field(&d, 1043)->text(), QStringLiteral("MOTOR1"));  // shown whole, not cut
    for (int id = 1006; id <= 1014; ++id) EXPECT_TRUE(Check(&d, id)->isHidden()) << id;
    // The length is checked on OK as well, since the limit on typing does not cut a text the
    // dialog was filled with: MOTOR1 has six characters, one too many.
    Button(&d, 1)->click();
    EXPECT_NE(d.result(), QDialog::Accepted);
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].text, "Escriba no m\xE1s de 5 caracteres.");
    // A valid name from here on, but it must not reach the buffer while another field is refused:
    // the fields are stored together or not at all.
    Type(Field(&d, 1043), QStringLiteral("M1"));
    Type(Field(&d, 1045), QStringLiteral("#"));
    d.accept();
    EXPECT_NE(d.result(), QDialog::Accepted);
    EXPECT_EQ(boxes.Boxes().back().text, kMsgBadFileText);
    Type(Field(&d, 1045), QString(QChar(0x2192)));  // an arrow: no byte in the file's code page
    d.accept();
    EXPECT_EQ(boxes.Boxes().size(), 3u);
    EXPECT_EQ(g_strEditName, "MOTOR1");
    Type(Field(&d, 1045), QStringLiteral("1"));
    d.accept();
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_EQ(g_strEditName, "M1");
}

TEST_F(ComponentDialogs, GateSizeKeepsWhatWasTyped) {
    g_nEditType = 10000;
    CEditar_NA_NC d;
    auto* list = d.findChild<QListWidget*>(QStringLiteral("1102"));
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->count(), 4);
    EXPECT_EQ(list->currentRow(), -1);
    EXPECT_EQ(Description(&d), QStringLiteral("Función lógica AND 2"));
    for (int id = 1006; id <= 1014; ++id) EXPECT_TRUE(Check(&d, id)->isHidden()) << id;
    Type(Field(&d, 1043), QStringLiteral("U1"));
    // The row is an offset from the first gate's type: row 3 turns 10000 into 10003 on OK, as the
    // second dialog below shows.
    list->setCurrentRow(3);  // "AND 5"
    EXPECT_EQ(Description(&d), QStringLiteral("Función lógica AND 5"));
    EXPECT_EQ(Field(&d, 1043)->text(), QStringLiteral("U1"));
    EXPECT_EQ(g_nEditType, 10000);  // reaches the buffer with OK only
    d.reject();
    EXPECT_EQ(g_nEditType, 10000);

    CEditar_NA_NC again;
    again.findChild<QListWidget*>(QStringLiteral("1102"))->setCurrentRow(3);
    Button(&again, 1)->click();
    EXPECT_EQ(g_nEditType, 10003);

    g_nEditType = 7001;
    CEditar_NA_NC contact;
    auto* pairs = contact.findChild<QListWidget*>(QStringLiteral("1102"));
    auto found = pairs->findItems(QStringLiteral("21-22"), Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1);
    // For a contact, the chosen row fills two fields with the parts around its dash: 21-22 gives
    // 21 and 22, which OK then stores.
    pairs->setCurrentItem(found.front());
    EXPECT_EQ(Field(&contact, 1045)->text(), QStringLiteral("21"));
    EXPECT_EQ(Field(&contact, 1046)->text(), QStringLiteral("22"));
    Button(&contact, 1)->click();
    EXPECT_EQ(g_strEditText1, "21");
    EXPECT_EQ(g_strEditText2, "22");
}

TEST_F(ComponentDialogs, SensorOptionsSelectTheCode) {
    g_nEditType = 7500;
    CEditar1 d;
    EXPECT_EQ(Description(&d), QStringLiteral("Det. inductivo NA 2 hilos"));
    EXPECT_TRUE(Radio(&d, 1082)->isChecked());
    EXPECT_TRUE(Check(&d, 1008)->isHidden());
    // One click moves two groups: 1083 replaces 1082 and also turns on 1084, the first choice of
    // the pair 1084 and 1085. It fills field 1047 and shows box 1008 as well.
    Radio(&d, 1083)->click();
    EXPECT_TRUE(Radio(&d, 1083)->isChecked());
    EXPECT_TRUE(Radio(&d, 1084)->isChecked());
    EXPECT_FALSE(Radio(&d, 1082)->isChecked());
    EXPECT_EQ(Field(&d, 1047)->text(), QStringLiteral("S"));
    EXPECT_FALSE(Check(&d, 1008)->isHidden());
    Radio(&d, 1085)->click();
    EXPECT_FALSE(Radio(&d, 1084)->isChecked());
    EXPECT_TRUE(Radio(&d, 1085)->isChecked());
    Type(Field(&d, 1043), QStringLiteral("B7"));
    Check(&d, 1057)->click();
    EXPECT_TRUE(Check(&d, 1057)->isChecked());
    EXPECT_EQ(Field(&d, 1043)->text(), QStringLiteral("B7"));  // read before the rewrite
    Button(&d, 1)->click();
    // The options together pick the code: 1083, 1085 and 1057 lead from 7500 to 7505.
    EXPECT_EQ(g_nEditType, 7505);
    EXPECT_EQ(g_strEditName, "B7");
    EXPECT_EQ(g_strEditText2, "-");

    g_nEditType = 7551;
    CEditar1 emitter;
    for (int id : {1082, 1083, 1084, 1085}) EXPECT_TRUE(Radio(&emitter, id)->isHidden()) << id;
    Check(&emitter, 1057)->click();
    Button(&emitter, 1)->click();
    EXPECT_EQ(g_nEditType, 7552);
}

TEST_F(ComponentDialogs, TimerBaseButtonsAreExclusive) {
    g_nEditType = 9004;
    g_strEditText3 = "1";
    g_strEditText4 = "5";
    CTemporiza d;
    EXPECT_EQ(d.objectName(), "209");
    EXPECT_EQ(Description(&d), QStringLiteral("Temporizador a la conexión"));
    EXPECT_TRUE(Radio(&d, 1078)->isChecked());
    Radio(&d, 1080)->click();
    Radio(&d, 1079)->click();
    for (int id : {1080, 1077, 1078}) EXPECT_FALSE(Radio(&d, id)->isChecked()) << id;
    EXPECT_TRUE(Radio(&d, 1079)->isChecked());
    Type(Field(&d, 1076), QStringLiteral("1234"));
    EXPECT_EQ(Field(&d, 1076)->text(), QStringLiteral("123"));
    Button(&d, 1)->click();
    // The buttons are stored as a digit in text form: 1078 is 1, 1079 is 2 and, in the dialog
    // below, 1080 is 3.
    EXPECT_EQ(g_strEditText3, "2");
    EXPECT_EQ(g_strEditText4, "123");

    g_nEditType = 9015;
    CTemporiza1 p;
    EXPECT_EQ(p.objectName(), "243");
    Radio(&p, 1080)->click();
    // 1130 belongs to a second group, stored in g_strEditText5. It must leave 1080 set, which the
    // 3 in g_strEditText3 confirms.
    Radio(&p, 1130)->click();
    Type(Field(&p, 1132), QStringLiteral("8"));
    Button(&p, 1)->click();
    EXPECT_EQ(g_strEditText3, "3");
    EXPECT_EQ(g_strEditText5, "2");
    EXPECT_EQ(g_strEditText6, "8");
}

TEST_F(ComponentDialogs, PilotLightColour) {
    g_nEditType = 9008;
    g_strEditText3 = "4";
    CPilotos d;
    EXPECT_EQ(d.objectName(), "208");
    // Colour 4 is on button 1004, outside the run of ids where 1074 gives 2, so the button cannot
    // be found by adding the colour to a first id.
    EXPECT_TRUE(Radio(&d, 1004)->isChecked());
    for (int id : {1006, 1007}) EXPECT_FALSE(Check(&d, id)->isHidden());
    for (int id = 1009; id <= 1014; ++id) EXPECT_TRUE(Check(&d, id)->isHidden()) << id;
    Radio(&d, 1075)->click();
    Radio(&d, 1074)->click();
    for (int id : {1072, 1073, 1075, 1004}) EXPECT_FALSE(Radio(&d, id)->isChecked()) << id;
    Type(Field(&d, 1048), QStringLiteral("X3"));
    Button(&d, 1)->click();
    EXPECT_EQ(g_strEditText3, "2");
    EXPECT_EQ(g_strEditText4, "X3");
}

TEST_F(ComponentDialogs, CounterLimits) {
    g_nEditType = 9016;
    g_strEditText5 = "5";
    g_strEditText6 = "0";
    g_strEditText7 = "A2";
    CEditar_contador d;
    EXPECT_EQ(Description(&d), QString());
    EXPECT_EQ(Field(&d, 1112)->text(), QStringLiteral("5"));
    EXPECT_EQ(Field(&d, 1049)->text(), QStringLiteral("A2"));
    Type(Field(&d, 1113), QStringLiteral("1234567"));
    EXPECT_EQ(Field(&d, 1113)->text(), QStringLiteral("12345"));
    // Here 1010 writes g_nEditParam7, which in the generic dialog belongs to 1012: the variable
    // behind an id depends on the dialog.
    Check(&d, 1010)->click();
    Button(&d, 1)->click();
    EXPECT_EQ(g_strEditText6, "12345");
    EXPECT_EQ(g_nEditParam7, 0);
}

TEST_F(ComponentDialogs, TimeSwitchChecksEachFieldAsItIsTyped) {
    g_nEditType = 9014;
    g_strEditText5 = "1";
    g_strEditText8 = "0";
    // Boxes 1056 and 1062 keep their state as 49 for ticked and 48 for unticked, not as 1 and 0.
    // Boxes 1114 and 1116 use the texts 1 and 0.
    g_nEditParam3 = 49;
    g_nEditParam9 = 48;
    CInterruptor_horario d;
    EXPECT_EQ(Description(&d), QStringLiteral("Interruptor horario"));
    EXPECT_TRUE(Check(&d, 1114)->isChecked());
    EXPECT_FALSE(Check(&d, 1116)->isChecked());
    EXPECT_TRUE(Check(&d, 1056)->isChecked());
    EXPECT_FALSE(Check(&d, 1062)->isChecked());
    // 24 is one past the last hour allowed. The message comes while typing, not on OK, and the
    // field falls back to 0.
    Type(Field(&d, 1113), QStringLiteral("24"));
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].text, "La hora de conexi\xF3n no es correcta (0-23)");
    EXPECT_EQ(Field(&d, 1113)->text(), QStringLiteral("0"));
    Type(Field(&d, 1049), QStringLiteral("45"));
    Check(&d, 1062)->click();
    Check(&d, 1116)->click();
    Button(&d, 1)->click();
    EXPECT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(g_strEditText3, "0");
    EXPECT_EQ(g_strEditText7, "45");
    EXPECT_EQ(g_strEditText8, "1");
    EXPECT_EQ(g_nEditParam9, 49);
    EXPECT_EQ(g_nEditParam3, 49);
}

// A double click on a placed component runs the installed dialog and writes the slot back.
TEST_F(ComponentDialogs, DoubleClickRunsTheDialogOfTheSlot) {
    CZentorvikDoc doc;
    CZentorvikView view;
    HeadlessWindow window{CRect{0, 0, 400, 300}};
    view.SetDocument(&doc);
    view.SetWindow(&window);
    InstallComponentDialogs();
    const int i = view.AppendSlot();
    view.m_nType[i] = 9008;
    view.m_strName[i] = "H1";
    view.m_strText3[i] = "0";
    // The pick is set by hand, so the test does not have to place the component under the clicked
    // point.
    g_bComponentPicked = 1;
    view.m_nPicked = i;
    // The first function opens the dialog and returns once it is closed; the second works on it
    // meanwhile and has to close it, here with OK.
    qttest::RunWithDialog<CPilotos>(
        [&] {
            view.OnLButtonDblClk(0, CPoint{0, 0});
            return true;
        },
        [](QDialog* d) {
            EXPECT_EQ(Field(d, 1043)->text(), QStringLiteral("H1"));
            Type(Field(d, 1043), QStringLiteral("H2"));
            Radio(d, 1073)->click();
            Button(d, 1)->click();
        });
    // This global outlives the view, and SetUp does not reset it.
    g_bComponentPicked = 0;
    // The dialog's OK fills only the edit buffer, so a changed slot shows that the double click
    // copied the buffer back.
    EXPECT_EQ(view.m_strName[i], "H2");
    EXPECT_EQ(view.m_strText3[i], "1");
    EXPECT_TRUE(doc.IsModified());
}

}  // namespace

}  // namespace
}  // namespace zvt_qt_component_dialogs_test
