// The drive and soft-starter dialogs driven through their controls, and the live speed panel
// as a window on a running simulation (offscreen).
#include "dialogs/drive_dialogs.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QRadioButton>
#include <QSlider>

#include "../families/common/fixture_files.h"
#include "dialog_test_util.h"
#include "dialogs/component_dialogs.h"
#include "editing/forms/settings_form.h"
#include "editing/pointer.h"
#include "editing/property_dispatch.h"
#include "model/globals.h"

namespace zvt_qt_drive_dialogs_test {
namespace {

namespace {

using qttest::Button;
using qttest::Field;
using qttest::Type;

// Controls are found by object name, which is the decimal id. A missing id or a control of another
// class gives null, and the tests use the result without checking it.
QCheckBox* Check(QWidget* d, int id) { return d->findChild<QCheckBox*>(QString::number(id)); }
QRadioButton* Radio(QWidget* d, int id) { return d->findChild<QRadioButton*>(QString::number(id)); }

// The edit globals are the buffer between a test and its dialog: a test fills g_nEditType and
// g_strEditContent before it constructs the dialog, and reads the content back after OK. Message
// boxes go to a recorder, so a refused OK can be read afterwards.
class DriveDialogs : public ::testing::Test {
protected:
    void SetUp() override {
        msgbox::SetBackend(&boxes);
        g_strEditName = "-G1";
        g_strEditFunction.clear();
        // The globals outlive a test, so each text is set afresh; otherwise the "AOUT1" stored by
        // one test would be the next one's starting value.
        for (std::string* t : {&g_strEditText1, &g_strEditText2, &g_strEditText3, &g_strEditText4, &g_strEditText5,
                               &g_strEditText6, &g_strEditText7, &g_strEditNextText1, &g_strEditNextText2,
                               &g_strEditNextText3, &g_strEditNextText4, &g_strEditNextText5, &g_strEditNextText6})
            *t = "T";
    }
    void TearDown() override {
        // The recorder is a member of the fixture and dies with it, so the global pointer to it
        // has to be withdrawn first.
        msgbox::SetBackend(nullptr);
        ClearPropertyDialogHooks();
    }
    RecordingMessageBox boxes;
};

// The string's leading numbers choose the radios: the first counts from 1 (1 is radio 1090, 4 is
// 1093), the second and third from 0 (1082 or 1083, 1094 or 1095). The last number is check box
// 1089.
TEST_F(DriveDialogs, AcDriveOpensItsStringAndComposesTheChoices) {
    g_nEditType = 1056;
    g_strEditContent = "1-0-0-001-200-010-025-050-05-05-00-0";
    g_strEditNextText6 = "AO";
    CEditar_var1 d;
    EXPECT_EQ(d.objectName(), "211");
    EXPECT_EQ(Field(&d, 1055)->text(), QStringLiteral("Control Variador velocidad ca."));
    EXPECT_TRUE(Radio(&d, 1090)->isChecked());
    EXPECT_TRUE(Radio(&d, 1082)->isChecked());
    EXPECT_TRUE(Radio(&d, 1094)->isChecked());
    EXPECT_FALSE(Check(&d, 1089)->isChecked());
    EXPECT_EQ(Field(&d, 1052)->text(), QStringLiteral("1"));
    EXPECT_EQ(Field(&d, 1056)->text(), QStringLiteral("200"));
    EXPECT_EQ(Field(&d, 1063)->text(), QStringLiteral("AO"));
    // The radios of one choice stay exclusive.
    Radio(&d, 1093)->click();
    EXPECT_FALSE(Radio(&d, 1090)->isChecked());
    Radio(&d, 1083)->click();
    Radio(&d, 1095)->click();
    EXPECT_FALSE(Radio(&d, 1094)->isChecked());
    Check(&d, 1089)->click();
    Type(Field(&d, 1063), QStringLiteral("AOUT1"));  // label 13: up to five characters
    EXPECT_EQ(Field(&d, 1063)->text(), QStringLiteral("AOUT1"));
    // One above the upper limit of 200, so the first OK is refused with one box and the buffer
    // keeps its old string.
    Type(Field(&d, 1052), QStringLiteral("201"));
    Button(&d, 1)->click();
    // The dialog is never executed; the click alone runs the OK handler, and a QDialog's result is
    // Rejected until something accepts it.
    EXPECT_NE(d.result(), QDialog::Accepted);
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].text, IntRangeText(0, 200));
    EXPECT_EQ(g_strEditContent, "1-0-0-001-200-010-025-050-05-05-00-0");
    Type(Field(&d, 1052), QStringLiteral("20"));
    Button(&d, 1)->click();
    EXPECT_EQ(d.result(), QDialog::Accepted);
    // Numbers are read with leading zeros but written padded with blanks to the same width: 010
    // comes back as " 10" and 05 as " 5".
    EXPECT_EQ(g_strEditContent, "4-1-1- 20-200- 10- 25- 50- 5- 5- 0-1");
    EXPECT_EQ(g_strEditNextText6, "AOUT1");
}

// The check box gives the first number, field 1097 the second, 1098 the third and 1058 the fifth.
// The fourth and fifth are four characters wide, so 0050 returns as "  50".
TEST_F(DriveDialogs, DcDriveRefusesAMaximumVoltageOfZero) {
    g_nEditType = 1061;
    g_strEditContent = "0-050-230-0050-2000-05-05";
    CEditar_var2 d;
    EXPECT_EQ(d.objectName(), "221");
    EXPECT_EQ(Field(&d, 1055)->text(), QStringLiteral("Control Variador velocidad cc."));
    EXPECT_EQ(Field(&d, 1098)->text(), QStringLiteral("230"));
    EXPECT_EQ(Field(&d, 1058)->text(), QStringLiteral("2000"));
    // Both voltages are zero at the first OK, but only 1098 is changed before the second. The
    // accepted "  0" shows that zero is refused in 1098 alone.
    Type(Field(&d, 1097), QStringLiteral("0"));
    Type(Field(&d, 1098), QStringLiteral("0"));
    Button(&d, 1)->click();
    EXPECT_NE(d.result(), QDialog::Accepted);
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].text, kMsgMaxVoltageZero);
    Type(Field(&d, 1098), QStringLiteral("180"));
    Check(&d, 1089)->click();
    Button(&d, 1)->click();
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_EQ(g_strEditContent, "1-  0-180-  50-2000- 5- 5");
}

// An empty string opens on the defaults 0, 30 and 400.
TEST_F(DriveDialogs, SoftStarterRampAndCancel) {
    g_nEditType = 1063;
    g_strEditContent.clear();
    {
        CARR_ELE d;
        EXPECT_EQ(d.objectName(), "273");
        EXPECT_EQ(Field(&d, 1055)->text(), QStringLiteral("Control inversor electrónico c.a."));
        EXPECT_EQ(Field(&d, 1169)->text(), QStringLiteral("0"));
        EXPECT_EQ(Field(&d, 1172)->text(), QStringLiteral("30"));
        EXPECT_EQ(Field(&d, 1170)->text(), QStringLiteral("400"));
        Type(Field(&d, 1169), QStringLiteral("7"));
        d.reject();
        EXPECT_EQ(g_strEditContent, "");  // Cancel writes nothing
    }
    // A second dialog, opened from the buffer that the cancelled one left empty. Its 29 is one
    // below the lower limit of 30.
    CARR_ELE d;
    Type(Field(&d, 1172), QStringLiteral("29"));
    Button(&d, 1)->click();
    EXPECT_NE(d.result(), QDialog::Accepted);
    EXPECT_EQ(boxes.Boxes().back().text, IntRangeText(30, 100));
    Type(Field(&d, 1172), QStringLiteral("40"));
    Type(Field(&d, 1169), QStringLiteral("5"));
    Type(Field(&d, 1171), QStringLiteral("3"));
    Type(Field(&d, 1170), QStringLiteral("230"));
    Button(&d, 1)->click();
    EXPECT_EQ(d.result(), QDialog::Accepted);
    // The order is 1169, 1172, 1171, 1170, each padded with zeros to three digits and parted by
    // slashes, unlike the blanks and dashes of the drives.
    EXPECT_EQ(g_strEditContent, "005/040/003/230");
}

// ---- the live panel --------------------------------------------------------------------------

void Key(QWidget* w, int key) {
    // sendEvent delivers at once to the given widget, which needs no focus, and leaves ownership
    // here, so the event can live on the stack.
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(w, &press);
}

// A running a.c. drive, its panel opened by a double click: every way of moving the slider sets
// the drive's set point within the range, and Stop closes the window.
TEST(DrivePanelWindowTest, SliderMovesTheRunningDrive) {
    InstallComponentDialogs();
    FamilyHarness h;
    LoadFixtureFile(h, "ac_drives_two_wire.cad", 3.0);
    int unit = -1;
    // Stops at the first a.c. drive; unit stays -1 when the sheet has none, which the assertion
    // catches before it is used as an index.
    for (int i = 0; i < h.view.m_nCount && unit < 0; ++i)
        if (h.view.m_nType[i] == 1056) unit = i;
    ASSERT_GE(unit, 0);
    const int s1 = h.view.FindByName("-S1");
    OperateDevicesAt(h.view, DeviceEvent::Press, h.view.m_nX[s1] + 1, h.view.m_nY[s1] + 5);
    for (int t = 0; t < 50; ++t) h.Tick();

    // The mouse handler takes screen pixels, so sheet coordinates are multiplied by the zoom of 3
    // given at loading. The press on -S1 above uses sheet coordinates as they are.
    h.view.OnLButtonDblClk(0, CPoint{(h.view.m_nX[unit] + 10) * 3, (h.view.m_nY[unit] + 10) * 3});
    // A QPointer becomes null when the window is deleted, so the test can ask for that later
    // without touching a dead object.
    QPointer<DrivePanelWindow> w = DrivePanelWindowOf(DrivePanelKind::Ac);
    ASSERT_FALSE(w.isNull());
    EXPECT_EQ(w->objectName(), "220");
    EXPECT_TRUE(w->isVisible());
    EXPECT_FALSE(w->isModal());
    EXPECT_EQ(w->parent(), nullptr);
    auto* slider = w->findChild<QSlider*>(QStringLiteral("1081"));
    ASSERT_NE(slider, nullptr);
    EXPECT_EQ(slider->minimum(), 1);
    EXPECT_EQ(slider->maximum(), 200);
    EXPECT_EQ(slider->value(), 50);
    auto* marks = qobject_cast<DrivePanelSlider*>(slider);
    ASSERT_NE(marks, nullptr);
    EXPECT_EQ(marks->Ticks(), DrivePanelTicks(1, 200));
    EXPECT_EQ(Field(w, 1091)->text(), QStringLiteral("50"));
    EXPECT_EQ(Field(w, 1043)->text(), QString::fromStdString(h.view.m_strName[unit]));
    EXPECT_EQ(w->findChild<QLabel*>(QStringLiteral("minimum"))->text(), QStringLiteral("  1"));
    EXPECT_EQ(h.view.m_nVariant[unit], 50);  // opening writes nothing

    // A page is 10, so 50 becomes 40, and the slider, the field and the drive's m_nVariant must
    // agree.
    Key(slider, Qt::Key_PageDown);  // page left
    EXPECT_EQ(slider->value(), 40);
    EXPECT_EQ(Field(w, 1091)->text(), QStringLiteral("40"));
    EXPECT_EQ(h.view.m_nVariant[unit], 40);
    Key(slider, Qt::Key_Right);  // a line step
    EXPECT_EQ(h.view.m_nVariant[unit], 41);
    // The order is that of a mouse drag: down, move, release.
    slider->setSliderDown(true);  // a drag
    slider->setSliderPosition(45);
    slider->setSliderDown(false);
    EXPECT_EQ(h.view.m_nVariant[unit], 45);
    EXPECT_EQ(Field(w, 1091)->text(), QStringLiteral("45"));
    for (int t = 0; t < 10; ++t) h.Tick();
    // After ten ticks the running value is a hundred times the set point: 45 gives 4500.
    EXPECT_EQ(h.view.m_nValue[unit], 4500);
    Key(slider, Qt::Key_End);
    for (int k = 0; k < 3; ++k) Key(slider, Qt::Key_PageUp);  // pages stop at the end
    EXPECT_EQ(Field(w, 1091)->text(), QStringLiteral("200"));
    EXPECT_EQ(h.view.m_nVariant[unit], 200);
    EXPECT_EQ(h.view.m_bSimulating, 1);

    h.view.OnModeStop();
    EXPECT_EQ(OpenDrivePanelOf(DrivePanelKind::Ac), nullptr);
    // Stop drops the panel at once, but its window is deleted by a posted event. No event loop
    // runs here, so those events are sent by hand before the pointer is checked.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(w.isNull());
    // The hooks and panel windows are global and this test has no fixture, so it removes them
    // itself.
    SetDrivePanelWindows({});
    ClearPropertyDialogHooks();
}

// Closing the panel's own window (Escape) ends the panel: later moves reach nothing.
TEST(DrivePanelWindowTest, EscapeClosesThePanel) {
    InstallComponentDialogs();
    FamilyHarness h;
    LoadFixtureFile(h, "dc_drives_kinds.cad", 3.0);
    int unit = -1;
    for (int i = 0; i < h.view.m_nCount && unit < 0; ++i)
        if (h.view.m_nType[i] == 1061) unit = i;
    ASSERT_TRUE(OpenDrivePanel(h.view, unit));
    QPointer<DrivePanelWindow> w = DrivePanelWindowOf(DrivePanelKind::Dc);
    ASSERT_FALSE(w.isNull());
    EXPECT_EQ(w->objectName(), "222");
    // Read before Escape, because the window is gone afterwards. The late move carries this old
    // serial and must leave the drive's set point as it was.
    const unsigned serial = w->Serial();
    Key(w, Qt::Key_Escape);
    EXPECT_EQ(OpenDrivePanelOf(DrivePanelKind::Dc), nullptr);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(w.isNull());
    const int before = h.view.m_nVariant[unit];
    MoveDrivePanel(DrivePanelKind::Dc, serial, 200);
    EXPECT_EQ(h.view.m_nVariant[unit], before);
    // A panel still open closes when its view goes.
    {
        // The same file is loaded again, so the index in unit also fits this view. Leaving the
        // block destroys the view while its panel is open.
        FamilyHarness other;
        LoadFixtureFile(other, "dc_drives_kinds.cad", 3.0);
        ASSERT_TRUE(OpenDrivePanel(other.view, unit));
        w = DrivePanelWindowOf(DrivePanelKind::Dc);
        ASSERT_FALSE(w.isNull());
    }
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(w.isNull());
    SetDrivePanelWindows({});
    ClearPropertyDialogHooks();
}

// The panel's slider marks the multiples of 10 below the maximum, not every tenth position from
// the minimum: for 1..200 the marks drawn are those of 10, 20, ... 190, on both sides.
TEST(DrivePanelWindowTest, SliderMarksTheMultiplesOfTen) {
    DrivePanelSlider slider;
    slider.setRange(1, 200);
    // The value lies between the marks of 100 and 110, so the handle is not centred on a mark.
    slider.setValue(105);
    slider.resize(600, slider.sizeHint().height());
    ASSERT_EQ(slider.Ticks().size(), 19u);
    QImage image(slider.size(), QImage::Format_RGB32);
    const QRgb paper = slider.palette().color(QPalette::Window).rgb();
    image.fill(paper);
    slider.render(&image);
    // Any pixel that differs from the background, in the column the slider gives for the value,
    // counts as a mark.
    auto marked = [&](int value, int row) { return image.pixel(slider.TickX(value), row) != paper; };
    const int top = 2, bottom = image.height() - 3;
    for (int value = 1; value <= 200; ++value) {
        // 200 is a multiple of 10 but also the maximum, so it has no mark; 10 to 190 make the 19
        // expected above.
        const bool tick = value % 10 == 0 && value < 200;
        EXPECT_EQ(marked(value, top), tick) << value;
        EXPECT_EQ(marked(value, bottom), tick) << value;
    }
}

}  // namespace

}  // namespace
}  // namespace zvt_qt_drive_dialogs_test
