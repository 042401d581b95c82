// The wire and shape, text element and picture dialogs, driven through their controls.
#include "dialogs/element_dialogs.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <QCheckBox>
#include <QColorDialog>
#include <QFileDialog>
#include <QFontDialog>
#include <QRadioButton>
#include <climits>
#include <filesystem>
#include <fstream>

#include "dialogs/text_dialog.h"
#include "dialog_test_util.h"
#include "model/dib.h"
#include "model/globals.h"
#include "platform/services.h"

namespace zvt_qt_element_dialogs_test {
namespace {

namespace fs = std::filesystem;
using qttest::Button;
using qttest::Field;
using qttest::Type;

namespace {

class ElementDialogs : public ::testing::Test {
protected:
    void SetUp() override {
        msgbox::SetBackend(&boxes_);
        g_fileBitmap.Close();
    }
    void TearDown() override {
        msgbox::SetBackend(nullptr);
        g_fileBitmap.Close();
    }
    void FillWire(int type, int colour, int lineSize) {
        g_nEditType = type;
        g_nEditVariant = colour;
        g_nEditLineSize = lineSize;
        g_strEditName = "W1";
        g_strEditFunction = "";
        g_bEditShowName = 1;
        g_bEditShowFunction = 0;
    }
    RecordingMessageBox boxes_;
};

bool IsChecked(QWidget* d, int id) { return Button(d, id)->isChecked(); }

}  // namespace

// A wire with line size 2 opens on "大小 3"; typing, a size click and a colour reach the
// buffer on OK, and the size click keeps what was typed.
TEST_F(ElementDialogs, WireThroughItsControls) {
    FillWire(4000, 0x123456, 2);
    const int result = qttest::RunWithDialog<CEditar_Cable>(
        [] { return RunWireShapeDialog() == 1; },
        [](QDialog* d) {
            EXPECT_EQ(d->objectName(), "244");
            EXPECT_EQ(Field(d, 1055)->text(), "Cable fase");
            EXPECT_TRUE(Field(d, 1055)->isReadOnly());
            EXPECT_EQ(Field(d, 1043)->text(), "W1");
            EXPECT_EQ(Field(d, 1043)->maxLength(), 5);
            EXPECT_EQ(Field(d, 1044)->maxLength(), 5);
            EXPECT_TRUE(IsChecked(d, 1053));
            EXPECT_FALSE(IsChecked(d, 1054));
            EXPECT_FALSE(Button(d, 1053)->isHidden());
            for (int id = 1135; id <= 1138; ++id) EXPECT_EQ(IsChecked(d, id), id == 1137) << id;
            Type(Field(d, 1043), "W12");
            Type(Field(d, 1044), "Bomba");
            Button(d, 1054)->click();
            Button(d, 1135)->click();
            EXPECT_EQ(Field(d, 1043)->text(), "W12");
            for (int id = 1135; id <= 1138; ++id) EXPECT_EQ(IsChecked(d, id), id == 1135) << id;
            // The colour dialog offers black, whatever the wire's colour.
            {
                const auto wait = qttest::OnNextModal<QColorDialog>([](QColorDialog* c) {
                    EXPECT_EQ(c->currentColor(), QColor(0, 0, 0));
                    c->setCurrentColor(QColor(0x10, 0x20, 0x30));
                    c->accept();
                });
                Button(d, 1133)->click();
            }
            EXPECT_EQ(g_nEditVariant, 0x123456);  // only OK writes
            Button(d, 1)->click();
        });
    EXPECT_TRUE(result);
    EXPECT_EQ(g_strEditName, "W12");
    EXPECT_EQ(g_strEditFunction, "Bomba");
    EXPECT_EQ(g_bEditShowName, 1);
    EXPECT_EQ(g_bEditShowFunction, 1);
    EXPECT_EQ(g_nEditLineSize, 0);
    EXPECT_EQ(g_nEditVariant, static_cast<int>(RGB(0x10, 0x20, 0x30)));
    EXPECT_TRUE(boxes_.Boxes().empty());
}

// Cancel after a colour and a size leaves the buffer; a shape hides the check boxes, a fill
// point shows them with no title; a refused designation keeps the dialog open.
TEST_F(ElementDialogs, WireCancelShapesAndRefusals) {
    FillWire(2, 0x0000FF, 3);
    EXPECT_FALSE(qttest::RunWithDialog<CEditar_Cable>([] { return RunWireShapeDialog() == 1; }, [](QDialog* d) {
        EXPECT_EQ(Field(d, 1055)->text(), QString::fromUtf8("Rectángulo"));
        EXPECT_TRUE(Button(d, 1053)->isHidden());
        EXPECT_TRUE(Button(d, 1054)->isHidden());
        EXPECT_TRUE(IsChecked(d, 1138));
        {
            const auto wait = qttest::OnNextModal<QColorDialog>([](QColorDialog* c) {
                c->setCurrentColor(QColor(255, 255, 0));
                c->accept();
            });
            Button(d, 1133)->click();
        }
        Button(d, 1136)->click();
        Button(d, 2)->click();
    }));
    EXPECT_EQ(g_nEditVariant, 0x0000FF);
    EXPECT_EQ(g_nEditLineSize, 3);

    FillWire(6, 0, 0);
    EXPECT_TRUE(qttest::RunWithDialog<CEditar_Cable>([] { return RunWireShapeDialog() == 1; }, [this](QDialog* d) {
        EXPECT_EQ(Field(d, 1055)->text(), "");
        EXPECT_FALSE(Button(d, 1053)->isHidden());
        Type(Field(d, 1043), "A#B");
        Button(d, 1)->click();
        EXPECT_TRUE(d->isVisible());
        EXPECT_EQ(boxes_.Boxes().size(), 1u);
        Type(Field(d, 1043), "AB");
        Button(d, 1)->click();
    }));
    EXPECT_EQ(g_strEditName, "AB");
}

// A placed text opens with its text and, in the font dialog, its font; OK stores the font
// fields as the element keeps them.
TEST_F(ElementDialogs, TextElementThroughItsControls) {
    g_strEditContent = "Motor";
    g_nEditNet1 = -24;
    g_nEditOrientation = 0;
    g_nEditLineSize = 0;
    g_bEditShowName = 0;
    g_bEditShowFunction = 700;
    g_strEditText1 = " 1";
    g_strEditText2 = " 1";
    g_strEditText3 = " 0";
    g_strEditText4 = "255";
    g_strEditText5 = g_strEditText6 = g_strEditText7 = g_strEditText8 = " 0";
    g_strEditText9 = "Liberation Serif";
    g_strNewText.clear();
    EXPECT_TRUE(qttest::RunWithDialog<CTexto>([] { return RunTextElementDialog() == 1; }, [](QDialog* d) {
        EXPECT_EQ(d->objectName(), "158");
        EXPECT_EQ(Field(d, 1040)->text(), "Motor");
        EXPECT_EQ(Field(d, 1040)->maxLength(), 30);
        EXPECT_EQ(g_bEditTextExisting, 0);
        {
            const auto wait = qttest::OnNextModal<QFontDialog>([](QFontDialog* f) {
                EXPECT_EQ(f->currentFont().family(), "Liberation Serif");
                EXPECT_TRUE(f->currentFont().italic());
                EXPECT_TRUE(f->currentFont().bold());
                f->reject();  // the font stays
            });
            Button(d, 1042)->click();
        }
        Type(Field(d, 1040), QString::fromUtf8("Bomba nº 2"));
        Button(d, 1)->click();
    }));
    EXPECT_EQ(g_strEditContent, "Bomba n\xBA 2");
    EXPECT_EQ(g_strNewText, "Bomba n\xBA 2");
    EXPECT_EQ(g_nEditNet1, -24);
    EXPECT_EQ(g_bEditShowFunction, 700);
    EXPECT_EQ(g_strEditText1, " 1");
    EXPECT_EQ(g_strEditText2, " 1");
    EXPECT_EQ(g_strEditText3, " 0");
    EXPECT_EQ(g_strEditText4, "255");
    EXPECT_EQ(g_strEditText9, "Liberation Serif");
}

// Cancel writes nothing, even after a font was chosen; that font is offered next time.
TEST_F(ElementDialogs, TextElementCancel) {
    g_strEditContent = "Motor";
    g_nEditNet1 = -24;
    g_strEditText9 = "Liberation Serif";
    g_strNewText = "unchanged";
    EXPECT_FALSE(qttest::RunWithDialog<CTexto>([] { return RunTextElementDialog() == 1; }, [](QDialog* d) {
        {
            const auto wait = qttest::OnNextModal<QFontDialog>([](QFontDialog* f) {
                QFont font(QStringLiteral("Liberation Mono"));
                font.setPointSize(12);
                f->setCurrentFont(font);
                f->accept();
            });
            Button(d, 1042)->click();
        }
        Type(Field(d, 1040), "Otro");
        Button(d, 2)->click();
    }));
    EXPECT_EQ(g_strEditContent, "Motor");
    EXPECT_EQ(g_strNewText, "unchanged");
    EXPECT_EQ(g_nEditNet1, -24);
    EXPECT_EQ(g_strEditText9, "Liberation Serif");
    EXPECT_EQ(g_lfTextWork.face, "Liberation Mono");
    EXPECT_EQ(g_lfTextWork.height, -16);  // 12 points at 96 dots per inch
}

class PictureDialog : public ElementDialogs {
protected:
    void SetUp() override {
        ElementDialogs::SetUp();
        char tmpl[] = "/tmp/zv_picdlg_XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        dir_ = tmpl;
        bmp_ = (dir_ / "placa.bmp").string();
        std::ofstream(bmp_, std::ios::binary) << "BM-bitmap-bytes";
    }
    void TearDown() override {
        fs::remove_all(dir_);
        ElementDialogs::TearDown();
    }
    fs::path dir_;
    std::string bmp_;
};

// "0" shows "*.bmp"; the button opens the chosen file in the shared bitmap file and shows its
// name; OK stores its path.
TEST_F(PictureDialog, BrowseAndOk) {
    g_strEditContent = "0";
    EXPECT_TRUE(qttest::RunWithDialog<CDibujo>([] { return RunPictureDialog() == 1; }, [this](QDialog* d) {
        EXPECT_EQ(d->objectName(), "223");
        EXPECT_EQ(Field(d, 1099)->text(), "*.bmp");
        EXPECT_TRUE(Field(d, 1099)->isReadOnly());
        {
            const auto chosen = qttest::ChooseInNextFileDialog(bmp_);
            Button(d, 1100)->click();
        }
        EXPECT_EQ(Field(d, 1099)->text(), "placa.bmp");
        EXPECT_EQ(g_strEditContent, "0");
        Button(d, 1)->click();
    }));
    EXPECT_EQ(g_strEditContent, bmp_);
    ASSERT_TRUE(g_fileBitmap.IsOpen());
    EXPECT_EQ(g_fileBitmap.Bytes(), "BM-bitmap-bytes");
}

// A file that cannot be opened shows the message and keeps the field; Cancel after a good
// choice writes nothing and closes the file; OK without a choice leaves no file open.
TEST_F(PictureDialog, FailuresCancelAndOkWithoutChoice) {
    g_strEditContent = "/old/pic.bmp";
    const std::string locked = (dir_ / "locked.bmp").string();
    std::ofstream(locked) << "BM";
    fs::permissions(locked, fs::perms::none);
    const bool unreadable = !std::ifstream(locked).good();  // not so when run as root
    EXPECT_FALSE(qttest::RunWithDialog<CDibujo>([] { return RunPictureDialog() == 1; }, [&](QDialog* d) {
        EXPECT_EQ(Field(d, 1099)->text(), "/old/pic.bmp");
        if (unreadable) {
            {
                const auto chosen = qttest::ChooseInNextFileDialog(locked);
                Button(d, 1100)->click();
            }
            ASSERT_EQ(boxes_.Boxes().size(), 1u);
            EXPECT_EQ(boxes_.Boxes()[0].text, "No se puede abrir el fichero");
            EXPECT_EQ(Field(d, 1099)->text(), "/old/pic.bmp");
        }
        {
            const auto chosen = qttest::ChooseInNextFileDialog(bmp_);
            Button(d, 1100)->click();
        }
        EXPECT_TRUE(g_fileBitmap.IsOpen());
        Button(d, 2)->click();
    }));
    EXPECT_EQ(g_strEditContent, "/old/pic.bmp");
    EXPECT_FALSE(g_fileBitmap.IsOpen());

    ASSERT_TRUE(g_fileBitmap.Open(bmp_));  // left open by an earlier use
    EXPECT_TRUE(qttest::RunWithDialog<CDibujo>([] { return RunPictureDialog() == 1; },
                                               [](QDialog* d) { Button(d, 1)->click(); }));
    EXPECT_EQ(g_strEditContent, "/old/pic.bmp");
    EXPECT_FALSE(g_fileBitmap.IsOpen());
}

// A text element from a hostile file: extreme font numbers and a face of the longest kind
// open and come back bounded.
TEST_F(ElementDialogs, TextElementWithExtremeFontValues) {
    g_strEditContent = std::string(500, 'x');
    g_nEditNet1 = INT_MIN;
    g_bEditShowFunction = INT_MAX;
    g_strEditText4 = "99999999999";
    g_strEditText9 = std::string(40, 'F');
    EXPECT_TRUE(qttest::RunWithDialog<CTexto>([] { return RunTextElementDialog() == 1; }, [](QDialog* d) {
        EXPECT_EQ(Field(d, 1040)->text().size(), 30);
        {
            const auto wait = qttest::OnNextModal<QFontDialog>([](QFontDialog* f) { f->reject(); });
            Button(d, 1042)->click();
        }
        Button(d, 1)->click();
    }));
    EXPECT_EQ(g_strEditContent, std::string(30, 'x'));
    EXPECT_EQ(g_nEditNet1, INT_MIN);
    EXPECT_EQ(g_strEditText4, "255");
    EXPECT_EQ(g_strEditText9, std::string(31, 'F'));
}

}  // namespace
}  // namespace zvt_qt_element_dialogs_test
