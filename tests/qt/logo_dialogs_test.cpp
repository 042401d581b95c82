// The LOGO! / S7-1200 module dialog driven through its controls (offscreen): the drawn-symbol
// radio shows for the LOGO! module only, the radio sets stay exclusive, and a refused address
// keeps the dialog open with the buffer untouched.
#include "dialogs/logo_dialogs.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QRadioButton>

#include "dialog_test_util.h"
#include "model/globals.h"
#include "platform/services.h"

namespace zvt_qt_logo_dialogs_test {
namespace {

namespace {

using qttest::Field;
using qttest::Type;

QRadioButton* Radio(QWidget* d, int id) { return d->findChild<QRadioButton*>(QString::number(id)); }

class LogoDialogs : public ::testing::Test {
protected:
    // The dialog reads the buffer on construction, so these values are its start state. Module
    // type is missing here on purpose of order: each test sets g_nEditType before it creates the
    // dialog.
    void SetUp() override {
        msgbox::SetBackend(&boxes);
        g_strEditName = "LOGO";
        g_strEditFunction.clear();
        g_bEditShowName = 1;
        g_bEditShowFunction = 0;
        g_nEditVariant = 0;
        g_strEditContent = "192.168.0.3";
        g_nEditLineSize = 0;
        g_nEditParam7 = 0;
        g_nEditParam8 = 1;
    }
    void TearDown() override { msgbox::SetBackend(nullptr); }
    RecordingMessageBox boxes;
};

TEST_F(LogoDialogs, SymbolRadioShowsForTheLogoOnly) {
    for (int type : {10202, 10203}) {
        g_nEditType = type;
        CEditar_Logo d;
        // isVisible is true only for a widget whose window is shown, so without this call the
        // radio would count as invisible for the LOGO! module too.
        d.show();
        EXPECT_EQ(Radio(&d, 1139)->isVisible(), type == 10202);
        EXPECT_EQ(Radio(&d, 1139)->isChecked(), type == 10202);
        EXPECT_EQ(Field(&d, 1055)->text(), type == 10202 ? QStringLiteral("Logo") : QStringLiteral("S7-1200"));
        EXPECT_TRUE(Radio(&d, 1143)->isChecked());
        EXPECT_TRUE(Radio(&d, 1146)->isChecked());
    }
}

TEST_F(LogoDialogs, RadioSetsStayExclusiveAndOkWritesTheBuffer) {
    g_nEditType = 10202;
    CEditar_Logo d;
    Radio(&d, 1141)->click();
    // Radios 1139 to 1142 form one set, 1143 with 1144 and 1145 with 1146 two more. A click must
    // release the others of its own set only.
    for (int id : {1139, 1140, 1142}) EXPECT_FALSE(Radio(&d, id)->isChecked()) << id;
    EXPECT_TRUE(Radio(&d, 1141)->isChecked());
    Radio(&d, 1142)->click();
    EXPECT_FALSE(Radio(&d, 1141)->isChecked());
    Radio(&d, 1144)->click();
    EXPECT_FALSE(Radio(&d, 1143)->isChecked());
    Radio(&d, 1145)->click();
    EXPECT_FALSE(Radio(&d, 1146)->isChecked());
    Type(Field(&d, 1048), QStringLiteral("40"));
    qttest::Button(&d, 1170)->click();
    qttest::Button(&d, 1)->click();
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_EQ(g_nEditVariant, 2);
    EXPECT_EQ(g_strEditContent, "192.168.0.40");
    // These three start as 0, 0 and 1 and must come back as 1, 1 and 0, so a value that OK failed
    // to write would show.
    EXPECT_EQ(g_nEditLineSize, 1);
    EXPECT_EQ(g_nEditParam7, 1);
    EXPECT_EQ(g_nEditParam8, 0);
}

TEST_F(LogoDialogs, RefusedAddressKeepsTheDialogOpen) {
    g_nEditType = 10203;
    CEditar_Logo d;
    Radio(&d, 1140)->click();
    // 256 is one above the highest value an address part can have.
    Type(Field(&d, 1045), QStringLiteral("256"));
    qttest::Button(&d, 1)->click();
    EXPECT_NE(d.result(), QDialog::Accepted);
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(g_strEditContent, "192.168.0.3");
    // The radio clicked before the refusal is not stored either: the checks come before the first
    // write, so OK stores everything or nothing.
    EXPECT_EQ(g_nEditVariant, 0);
    qttest::Button(&d, 2)->click();
    EXPECT_EQ(g_strEditContent, "192.168.0.3");
}

}  // namespace

}  // namespace
}  // namespace zvt_qt_logo_dialogs_test
