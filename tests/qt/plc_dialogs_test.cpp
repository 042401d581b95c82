// The PLC module dialog driven through its controls (offscreen): the network controls show
// for the CPU only, the radio sets stay exclusive, and a refused address keeps the dialog open.
#include "dialogs/plc_dialogs.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>

#include "dialog_test_util.h"
#include "editing/property_dispatch.h"
#include "model/globals.h"
#include "platform/services.h"

namespace zvt_qt_plc_dialogs_test {
namespace {

namespace {

QRadioButton* Radio(QWidget* d, int id) { return d->findChild<QRadioButton*>(QString::number(id)); }
QLineEdit* Edit(QWidget* d, int id) { return d->findChild<QLineEdit*>(QString::number(id)); }

class PlcDialogs : public ::testing::Test {
protected:
    // The buffer is filled before a dialog exists, because the dialog splits the address and sets
    // its radios on construction. Each test adds the module type.
    void SetUp() override {
        msgbox::SetBackend(&boxes);
        g_strEditName = "-CPU";
        g_strEditFunction.clear();
        g_strEditText1 = g_strEditText2 = g_strEditText3 = "";
        g_nEditVariant = 0;
        g_strEditContent = "192.168.1.20";
        g_nEditLineSize = 0;
        g_nEditParam7 = 0;
        g_nEditParam8 = 0;
    }
    void TearDown() override {
        msgbox::SetBackend(nullptr);
        ClearPropertyDialogHooks();
    }
    RecordingMessageBox boxes;
};

TEST_F(PlcDialogs, NetworkControlsShowForTheCpuOnly) {
    for (int type : {10204, 10206}) {
        g_nEditType = type;
        CEDITAR_PLC d;
        // The group's visibility can be asked only once its window is shown; before that isVisible
        // is false for both types.
        d.show();
        auto* group = d.findChild<QGroupBox*>(QString::number(PlcModuleDialogModel::IDC_NETWORK_GROUP));
        ASSERT_NE(group, nullptr);
        EXPECT_EQ(group->isVisible(), type == 10206);
        EXPECT_EQ(Edit(&d, 1055)->text().startsWith(QStringLiteral("CPU")), type == 10206);
    }
}

TEST_F(PlcDialogs, RadioSetsStayExclusiveAndTheAddressComesBack) {
    g_nEditType = 10206;
    CEDITAR_PLC d;
    EXPECT_EQ(Edit(&d, 1045)->text(), QStringLiteral("192"));
    EXPECT_TRUE(Radio(&d, 1165)->isChecked());
    Radio(&d, 1166)->click();
    EXPECT_FALSE(Radio(&d, 1165)->isChecked());
    EXPECT_TRUE(Radio(&d, 1166)->isChecked());
    Radio(&d, 1144)->click();
    EXPECT_FALSE(Radio(&d, 1143)->isChecked());
    Edit(&d, 1048)->setText(QStringLiteral("21"));
    // Calling accept() does the dialog's own checking and storing, so no click on OK is needed;
    // the next test shows that it can also refuse.
    d.accept();
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_EQ(g_strEditContent, "192.168.1.21");
    // Both values start at 0, so the two ones come from the clicks on 1166 and 1144.
    EXPECT_EQ(g_nEditVariant, 1);
    EXPECT_EQ(g_nEditParam7, 1);
}

TEST_F(PlcDialogs, AddressOutOfRangeKeepsTheDialogOpen) {
    g_nEditType = 10206;
    CEDITAR_PLC d;
    // 256 is just past the largest address part. The refusal must bring one message and leave the
    // stored address whole, without the parts that were valid.
    Edit(&d, 1046)->setText(QStringLiteral("256"));
    d.accept();
    EXPECT_NE(d.result(), QDialog::Accepted);
    EXPECT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(g_strEditContent, "192.168.1.20");
}

}  // namespace

}  // namespace
}  // namespace zvt_qt_plc_dialogs_test
