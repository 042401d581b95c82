// The exchange block dialogs driven through their controls (offscreen): the address labels
// follow the byte field as it is typed, a typed entry that is no number brings the message and
// the old number back, and OK refuses a byte outside 0..7.
#include "dialogs/io_exchange_dialogs.h"

#include <gtest/gtest.h>

#include <QLineEdit>

#include "dialog_test_util.h"
#include "model/globals.h"
#include "platform/services.h"

namespace zvt_qt_io_exchange_dialogs_test {
namespace {

namespace {

using qttest::Field;
using qttest::Type;

QStringList Labels(QWidget* d) {
    QStringList l;
    for (int id = 1127; id <= 1134; ++id) l << Field(d, id)->text();
    return l;
}

class IoExchangeDialogs : public ::testing::Test {
protected:
    void SetUp() override {
        msgbox::SetBackend(&boxes);
        g_strEditName = "E";
        g_strEditFunction.clear();
        g_nEditVariant = 5;
        g_strEditText1 = g_strEditText4 = "";
    }
    void TearDown() override { msgbox::SetBackend(nullptr); }
    RecordingMessageBox boxes;
};

TEST_F(IoExchangeDialogs, LabelsFollowTheTypedByte) {
    CEditar_IN in;
    EXPECT_EQ(Field(&in, 1055)->text(), QStringLiteral("Entrada"));
    EXPECT_EQ(Labels(&in).front(), QStringLiteral("I5.0"));
    Type(Field(&in, 1135), QStringLiteral("0"));
    EXPECT_EQ(Labels(&in).join(' '), QStringLiteral("I0.0 I0.1 I0.2 I0.3 I0.4 I0.5 I0.6 I0.7"));
    EXPECT_TRUE(boxes.Boxes().empty());
    // No number: the message, and the old number back in the field.
    Type(Field(&in, 1135), QStringLiteral("x"));
    EXPECT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(Field(&in, 1135)->text(), QStringLiteral("0"));
    // Out of range: the message, the labels stay, and OK refuses it.
    Type(Field(&in, 1135), QStringLiteral("9"));
    EXPECT_EQ(boxes.Boxes().size(), 2u);
    EXPECT_EQ(Labels(&in).back(), QStringLiteral("I0.7"));
    qttest::Button(&in, 1)->click();
    EXPECT_NE(in.result(), QDialog::Accepted);
    EXPECT_EQ(g_nEditVariant, 5);

    CEditar_OUT out;
    EXPECT_EQ(Field(&out, 1055)->text(), QStringLiteral("Salida"));
    Type(Field(&out, 1135), QStringLiteral("2"));
    EXPECT_EQ(Labels(&out).back(), QStringLiteral("Q2.7"));
    // Bit 3 takes a long name; bit 0 cannot be typed past five characters.
    Type(Field(&out, 1121), QStringLiteral("nivel_alto"));
    Type(Field(&out, 1118), QStringLiteral("marcha"));
    qttest::Button(&out, 1)->click();
    EXPECT_EQ(out.result(), QDialog::Accepted);
    EXPECT_EQ(g_nEditVariant, 2);
    EXPECT_EQ(g_strEditText4, "nivel_alto");
    EXPECT_EQ(g_strEditText1, "march");
}

}  // namespace

}  // namespace
}  // namespace zvt_qt_io_exchange_dialogs_test
