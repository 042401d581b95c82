/*
 * Fills in the text dialog from code, accepts it without showing it, and checks what it leaves in
 * the globals. Accepted text and font are stored there; refused text leaves g_strNewText empty and
 * puts one message in the recording backend.
 */
#include "dialogs/text_dialog.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QLineEdit>

#include "model/globals.h"
#include "platform/services.h"

namespace zvt_qt_text_dialog_test {
namespace {

namespace {

// Controls are found by object name, which is the numeric id as text; the result is null if there
// is none.
QLineEdit* TextField(QWidget* d) { return d->findChild<QLineEdit*>(QString::number(CTexto::IDC_TEXT)); }

class TextDialog : public ::testing::Test {
protected:
    void SetUp() override {
        msgbox::SetBackend(&boxes_);
        // Globals outlive a test, and the refusal checks need this one empty at the start.
        g_strNewText.clear();
    }
    void TearDown() override { msgbox::SetBackend(nullptr); }
    RecordingMessageBox boxes_;
};

}  // namespace

TEST_F(TextDialog, OkStoresTheTextAndTheFont) {
    CTexto d;
    ASSERT_NE(TextField(&d), nullptr);
    ASSERT_NE(d.findChild<QAbstractButton*>(QString::number(CTexto::IDC_FONT)), nullptr);
    EXPECT_EQ(TextField(&d)->maxLength(), 30);
    QFont f(QStringLiteral("Liberation Serif"));
    f.setPointSize(12);
    f.setBold(true);
    f.setItalic(true);
    ASSERT_TRUE(CTexto::SetChosenFont(f));
    TextField(&d)->setText(QString::fromUtf8("Bomba de agua nº 2"));
    d.accept();
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_TRUE(boxes_.Boxes().empty());
    // The º is two bytes in the UTF-8 input but the single byte BA in the stored text.
    EXPECT_EQ(g_strNewText, "Bomba de agua n\xBA 2");
    // 12 * 96 / 72 = 16, negative because it gives the character height rather than the cell
    // height.
    EXPECT_EQ(g_nEditNet1, -16);           // 12 points at 96 dots per inch
    EXPECT_EQ(g_bEditShowFunction, 700);  // bold
    EXPECT_EQ(g_strEditText1, " 1");      // italic
    EXPECT_EQ(g_strEditText2, " 0");
    EXPECT_EQ(g_strEditContent, "Bomba de agua n\xBA 2");
    EXPECT_EQ(g_strEditText9, "Liberation Serif");
}

// Texts the schematic file cannot hold stay in the dialog with a message.
TEST_F(TextDialog, RefusesSeparatorsAndCharactersOutsideTheFile) {
    for (const char* bad : {"A#B", "50*2", "$$$", "\xE2\x86\x92 motor"}) {  // the last: an arrow
        CTexto d;
        TextField(&d)->setText(QString::fromUtf8(bad));
        d.accept();
        EXPECT_NE(d.result(), QDialog::Accepted) << bad;
        EXPECT_TRUE(g_strNewText.empty()) << bad;
    }
    // The boxes add up over the loop: one message for each of the four texts.
    EXPECT_EQ(boxes_.Boxes().size(), 4u);
}

}  // namespace
}  // namespace zvt_qt_text_dialog_test
