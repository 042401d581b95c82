/*
 * Drives the settings dialog through its command, OnFileSettings, and checks what reaches the
 * document, the global g_nSimSpeed, the window and config.cfg. Tests set up the fixture's
 * document, let Run open the dialog, and work its controls by numeric id in a callback that ends
 * with OK (1), Cancel (2) or Save (1101); the outcome is checked once the dialog has closed.
 * Restore (1102) changes the global speed while the dialog is still open, so Cancel has to undo
 * that too. Message boxes go to a recorder whose list grows through a test until it is cleared.
 */
#include "dialogs/settings_dialog.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>
#include <string>
#include <vector>

#include "dialog_test_util.h"
#include "model/doc.h"
#include "model/globals.h"
#include "model/view.h"
#include "platform/file_io.h"
#include "platform/services.h"
#include "platform/window.h"

namespace zvt_qt_settings_dialog_test {
namespace {

namespace {

// The whole content of config.cfg after Restore and Save. It is compared byte for byte, so the
// padding blanks, the four decimals and the missing line end all count.
const std::string kFactoryLine = "Zentorvik*1*1*0*1*0*0*1*0*  0*  0*1.0000*2*1*210*297*1*2*  50$$$";

using qttest::Button;
using qttest::Field;
using qttest::Type;
// Finds the slider by its object name; null when the dialog has none, which the first test checks
// before the others rely on it.
QSlider* Slider(QWidget* d) { return d->findChild<QSlider*>(QStringLiteral("1081")); }


// A document with its view in a window without a screen; config.cfg is looked for in an
// empty folder; message boxes are recorded.
class SettingsDialog : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        oldDir_ = QDir::currentPath();
        // The tests name config.cfg without a folder, so the current folder decides which file is
        // read or written.
        ASSERT_TRUE(QDir::setCurrent(dir_.path()));
        msgbox::SetBackend(&boxes_);
        oldSpeed_ = g_nSimSpeed;
        g_nSimSpeed = 33;
        view_.SetDocument(&doc_);
        view_.SetWindow(&window_);
    }
    // Runs before the members are destroyed: the recorder must be uninstalled while it still
    // exists, and the process must leave the temporary folder before that folder is removed.
    void TearDown() override {
        g_nSimSpeed = oldSpeed_;
        msgbox::SetBackend(nullptr);
        QDir::setCurrent(oldDir_);
    }
    // Runs the command; body works on the open dialog and should close it.
    bool Run(const std::function<void(QDialog*)>& body) {
        // The result is true after OK or a successful Save and false after Cancel. A refused OK or
        // a failed Save returns nothing yet, since the dialog stays open.
        return qttest::RunWithDialog<CConfiguracion>([&] { return OnFileSettings(view_, nullptr); }, body);
    }
    std::vector<std::string> Messages() const {
        std::vector<std::string> t;
        for (const auto& b : boxes_.Boxes()) t.push_back(b.text);
        return t;
    }

    QTemporaryDir dir_;
    QString oldDir_;
    RecordingMessageBox boxes_;
    // The 50 matters only if SetUp stops before it has saved the real speed: gtest still calls
    // TearDown, which writes this value.
    int oldSpeed_ = 50;
    CZentorvikDoc doc_;
    CZentorvikView view_;
    HeadlessWindow window_;
};

}  // namespace

TEST_F(SettingsDialog, ShowsItsControlsAndTheDocumentsSettings) {
    doc_.m_nPageFormat = 0;
    doc_.m_nCustomHeight = 0;  // shown as 297
    doc_.m_nCustomWidth = 250;
    doc_.m_fPrintScale = 2.5f;
    doc_.m_nOffsetY = 12;
    doc_.m_bShowConnections = 1;
    const bool ok = Run([](QDialog* d) {
        EXPECT_EQ(d->windowTitle(), QStringLiteral("设置"));
        EXPECT_EQ(d->objectName(), QStringLiteral("130"));
        const std::vector<std::pair<int, QString>> captions = {
            {1000, "A4 纵向"},    {1001, "A4 横向"},   {1002, "A3 幅面 1"},    {1003, "A3 幅面 2"},
            {1016, "自定义"},     {1004, "外形"},      {1013, "参考"},         {1018, "无"},
            {1017, "B. Fac. 1"},  {1019, "B. Fac. 2"}, {1008, "彩色打印"},     {1006, "垂直"},
            {1007, "水平"},       {1009, "显示参考"},  {1011, "显示符号连接"}, {1020, "显示电缆号"},
            {1010, "自动连接电缆"}, {1012, "光标辅助线"}, {1, "确认"},          {2, "取消"},
            {1101, "保存"},       {1102, "还原"},
        };
        for (const auto& [id, text] : captions) {
            auto* b = Button(d, id);
            ASSERT_NE(b, nullptr) << id;
            EXPECT_EQ(b->text(), text) << id;
        }
        // Labels are looked for by their full text among all labels of the dialog, so neither
        // their ids nor their order matters.
        QStringList labels;
        for (auto* l : d->findChildren<QLabel*>()) labels << l->text();
        for (const char* l : {"高度", "宽度", "位移 X (0...100)", "位移 Y (0...100)", "比例 (0.1...5)", "线宽 (1...5)",
                              "下限", "上限"})
            EXPECT_TRUE(labels.contains(QString::fromUtf8(l))) << l;

        EXPECT_TRUE(Button(d, 1000)->isChecked());
        EXPECT_FALSE(Button(d, 1001)->isChecked());
        // Options the test did not set, like this one, show the defaults of a new document.
        EXPECT_TRUE(Button(d, 1019)->isChecked());
        EXPECT_TRUE(Button(d, 1007)->isChecked());
        EXPECT_FALSE(Button(d, 1006)->isChecked());
        EXPECT_TRUE(Button(d, 1011)->isChecked());
        EXPECT_FALSE(Button(d, 1012)->isChecked());
        EXPECT_EQ(Field(d, 1058)->text(), "297");
        EXPECT_EQ(Field(d, 1059)->text(), "250");
        EXPECT_EQ(Field(d, 1014)->text(), "2.5");
        EXPECT_EQ(Field(d, 1056)->text(), "12");
        EXPECT_EQ(Field(d, 1015)->text(), "2");

        QSlider* s = Slider(d);
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->minimum(), 1);
        EXPECT_EQ(s->maximum(), 100);
        EXPECT_EQ(s->pageStep(), 10);
        EXPECT_EQ(s->tickInterval(), 10);
        EXPECT_EQ(s->tickPosition(), QSlider::TicksBothSides);
        // The slider starts from the global speed that SetUp made 33, not from a document field.
        EXPECT_EQ(s->value(), 33);
        Button(d, 2)->click();
    });
    EXPECT_FALSE(ok);
    EXPECT_TRUE(Messages().empty());
}

TEST_F(SettingsDialog, OkAppliesTheChangesAndMarksTheDocumentModified) {
    const bool ok = Run([](QDialog* d) {
        Button(d, 1016)->click();
        Button(d, 1002)->click();  // the page group stays exclusive
        EXPECT_FALSE(Button(d, 1016)->isChecked());
        Button(d, 1016)->click();
        EXPECT_TRUE(Button(d, 1016)->isChecked());
        EXPECT_FALSE(Button(d, 1002)->isChecked());
        Button(d, 1016)->click();  // clicking the selected option keeps it selected
        EXPECT_TRUE(Button(d, 1016)->isChecked());
        Type(Field(d, 1059), "300");
        Type(Field(d, 1058), "400");
        Button(d, 1020)->click();  // wire numbers on
        Button(d, 1004)->click();  // frame outline off
        Button(d, 1006)->click();  // references vertical
        EXPECT_FALSE(Button(d, 1007)->isChecked());
        Button(d, 1018)->click();  // no title block
        Type(Field(d, 1055), "7");
        Type(Field(d, 1014), "0.5");
        // One page step is 10, so the speed goes from 33 to 43.
        Slider(d)->triggerAction(QAbstractSlider::SliderPageStepAdd);
        Button(d, 1)->click();
    });
    EXPECT_TRUE(ok);
    // The stored format does not follow the button ids: 1000 is 0 and 1001 is 1, but 1016 is 4.
    EXPECT_EQ(doc_.m_nPageFormat, 4);
    EXPECT_EQ(doc_.m_nCustomWidth, 300);
    EXPECT_EQ(doc_.m_nCustomHeight, 400);
    EXPECT_EQ(doc_.m_bShowWireNumbers, 1);
    EXPECT_EQ(doc_.m_bFrameOutline, 0);
    EXPECT_EQ(doc_.m_nRefOrientation, 1);
    EXPECT_EQ(doc_.m_nTitleBlock, 0);
    EXPECT_EQ(doc_.m_nOffsetX, 7);
    EXPECT_FLOAT_EQ(doc_.m_fPrintScale, 0.5f);
    EXPECT_EQ(g_nSimSpeed, 43);
    EXPECT_TRUE(doc_.IsModified());
    // Custom sheet 300 x 400 at zoom 2: 334 x 448 model units.
    EXPECT_EQ(window_.ScrollWidth(), 668);
    EXPECT_EQ(window_.ScrollHeight(), 896);
    // A changed sheet needs the view drawn again with its background erased; after Cancel no paint
    // may be pending.
    EXPECT_TRUE(window_.PaintPending());
    EXPECT_TRUE(window_.EraseRequested());
    EXPECT_TRUE(Messages().empty());

    // OK without a change leaves the flag alone; a print-only change does not set it.
    doc_.SetModifiedFlag(false);
    EXPECT_TRUE(Run([](QDialog* d) { Button(d, 1)->click(); }));
    EXPECT_FALSE(doc_.IsModified());
    EXPECT_TRUE(Run([](QDialog* d) {
        Type(Field(d, 1015), "4");
        Button(d, 1012)->click();
        Button(d, 1)->click();
    }));
    // Both values reach the document although its modified flag stays clear, so the flag does not
    // tell whether OK stored anything.
    EXPECT_EQ(doc_.m_nPrintLineWidth, 4);
    EXPECT_EQ(doc_.m_bCrossHair, 1);
    EXPECT_FALSE(doc_.IsModified());
}

TEST_F(SettingsDialog, CancelRestoresEverythingTheSpeedIncluded) {
    doc_.m_nPageFormat = 2;
    const bool ok = Run([this](QDialog* d) {
        Button(d, 1000)->click();
        Button(d, 1009)->click();
        Type(Field(d, 1056), "80");
        // Moves the speed away from 50 first, so that the check after Restore cannot pass by
        // chance.
        Slider(d)->setValue(90);
        Button(d, 1102)->click();  // Restore: factory settings, speed 50 at once
        EXPECT_EQ(g_nSimSpeed, 50);
        EXPECT_EQ(Slider(d)->value(), 50);
        EXPECT_TRUE(Button(d, 1001)->isChecked());
        EXPECT_EQ(Field(d, 1058)->text(), "297");
        EXPECT_EQ(Field(d, 1059)->text(), "210");
        EXPECT_EQ(Field(d, 1056)->text(), "0");
        // Leaves the slider off the factory value too, so Cancel has to bring back 33 from a speed
        // changed twice.
        Slider(d)->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        Type(Field(d, 1055), "");  // an empty field: its message at once
        EXPECT_EQ(Messages(), std::vector<std::string>{"Escriba un entero."});
        Button(d, 1)->click();  // refused: the dialog stays open
        EXPECT_TRUE(d->isVisible());
        // The first message came from emptying the field, the second from OK checking it again.
        EXPECT_EQ(Messages().size(), 2u);
        Button(d, 2)->click();
    });
    EXPECT_FALSE(ok);
    EXPECT_EQ(g_nSimSpeed, 33);
    EXPECT_EQ(doc_.m_nPageFormat, 2);
    // The document still holds a new document's values: what was clicked, typed and restored
    // stayed in the dialog.
    EXPECT_EQ(doc_.m_bShowRefs, 1);
    EXPECT_EQ(doc_.m_nOffsetY, 0);
    EXPECT_FALSE(doc_.IsModified());
    EXPECT_FALSE(window_.PaintPending());
}

TEST_F(SettingsDialog, NumberFieldsAreCheckedAsTheyAreTyped) {
    const bool ok = Run([this](QDialog* d) {
        // One entry and the message it should bring. The limits themselves are accepted: 100
        // passes for an offset and 0 for the scale, while 5.1 and 801 lie just outside.
        struct Case {
            int id;
            const char* text;
            const char* message;  // nullptr: taken
        };
        const Case cases[] = {
            {1055, "150", "Escriba un entero entre 0 y 100."},
            {1056, "100", nullptr},
            {1014, "0", nullptr},
            {1014, "5.1", "Escriba un n\xFAmero entre 0 y 5."},
            {1015, "6", "Escriba un entero entre 1 y 5."},
            {1058, "0", "Escriba un entero entre 1 y 800."},
            {1059, "801", "Escriba un entero entre 1 y 800."},
            {1059, "x", "Escriba un entero."},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(c.text);
            // Without this, a message of an earlier case would still be in the list and spoil the
            // check for an accepted value.
            boxes_.Clear();
            QLineEdit* e = Field(d, c.id);
            Type(e, QString::fromLatin1(c.text));
            if (c.message) {
                ASSERT_FALSE(Messages().empty());
                EXPECT_EQ(Messages().back(), c.message);
                // A refused entry keeps the focus, so the user is still in the field to be
                // corrected.
                EXPECT_EQ(d->focusWidget(), e);
                // 1 lies within the range of every field here, so the bad entry blocks neither the
                // next case nor the final OK.
                Type(e, "1");  // corrected
            } else {
                EXPECT_TRUE(Messages().empty());
            }
        }
        boxes_.Clear();
        Button(d, 1)->click();
    });
    EXPECT_TRUE(ok);
    EXPECT_TRUE(Messages().empty());
    // What the fields held last: 1055 was corrected from 150 to 1, while 1056 kept its accepted
    // 100. The scale went 0, 5.1, then 1.
    EXPECT_EQ(doc_.m_nOffsetX, 1);
    EXPECT_EQ(doc_.m_nOffsetY, 100);
    EXPECT_EQ(doc_.m_fPrintScale, 1.0f);
    EXPECT_EQ(doc_.m_nPrintLineWidth, 1);
}

TEST_F(SettingsDialog, OutOfRangeValuesAreClampedOnOpen) {
    // As a hand-made config.cfg can leave them.
    doc_.m_nPageFormat = 7;
    // An on/off setting counts as on for any such nonzero value: 3 shows as checked and is stored
    // back as 1.
    doc_.m_bFrameOutline = 3;
    doc_.m_nOffsetX = 300;
    doc_.m_fPrintScale = 9.0f;
    doc_.m_nPrintLineWidth = 0;
    doc_.m_nCustomWidth = 999;
    g_nSimSpeed = 105;
    const bool ok = Run([](QDialog* d) {
        EXPECT_TRUE(Button(d, 1016)->isChecked());
        EXPECT_TRUE(Button(d, 1004)->isChecked());
        EXPECT_EQ(Field(d, 1055)->text(), "100");
        EXPECT_EQ(Field(d, 1014)->text(), "5");
        EXPECT_EQ(Field(d, 1015)->text(), "1");
        EXPECT_EQ(Field(d, 1059)->text(), "800");
        EXPECT_EQ(Slider(d)->value(), 100);
        // The slider already stands at its maximum, so a step of 10 leaves it at 100 instead of
        // reaching 110.
        Slider(d)->triggerAction(QAbstractSlider::SliderPageStepAdd);  // stays at the end
        Button(d, 1)->click();
    });
    EXPECT_TRUE(ok);
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(doc_.m_nPageFormat, 4);
    EXPECT_EQ(doc_.m_bFrameOutline, 1);
    EXPECT_EQ(doc_.m_nOffsetX, 100);
    EXPECT_EQ(doc_.m_fPrintScale, 5.0f);
    EXPECT_EQ(doc_.m_nPrintLineWidth, 1);
    EXPECT_EQ(doc_.m_nCustomWidth, 800);
    EXPECT_EQ(g_nSimSpeed, 100);
    // Nothing was edited, but the clamped values differ from the stored ones (offset 300 became
    // 100), and OK counts that as a change.
    EXPECT_TRUE(doc_.IsModified());
}

TEST_F(SettingsDialog, SaveWritesConfigAndAppliesOrStaysOpenOnFailure) {
    // Differs from the factory format 1, so the check below proves that Save also applied the
    // settings to the document.
    doc_.m_nPageFormat = 3;
    EXPECT_TRUE(Run([](QDialog* d) {
        Button(d, 1102)->click();
        Button(d, 1101)->click();
    }));
    std::string written;
    ASSERT_TRUE(ReadWholeFile("config.cfg", written));
    EXPECT_EQ(written, kFactoryLine);
    EXPECT_EQ(doc_.m_nPageFormat, 1);
    EXPECT_EQ(doc_.m_nCustomWidth, 210);
    EXPECT_EQ(g_nSimSpeed, 50);
    EXPECT_TRUE(doc_.IsModified());

    // A file that cannot be written: its message, the dialog stays open; Cancel then
    // leaves the document and the speed as they were.
    g_nSimSpeed = 33;
    doc_.SetModifiedFlag(false);
    // A folder with the file's name makes writing fail. The file saved above has to go first, or
    // mkdir would find the name taken.
    ASSERT_TRUE(QDir().remove("config.cfg"));
    ASSERT_TRUE(QDir().mkdir("config.cfg"));
    EXPECT_FALSE(Run([this](QDialog* d) {
        Button(d, 1000)->click();
        Slider(d)->setValue(77);
        Button(d, 1101)->click();
        EXPECT_TRUE(d->isVisible());
        // Exactly one message in the whole test: the successful save before it showed none, and
        // the recorder was not cleared in between.
        EXPECT_EQ(Messages(), std::vector<std::string>{"No se puede guardar la configuraci\xF3n del programa"});
        Button(d, 2)->click();
    }));
    // Still the 1 applied by the first save; the click on 1000 was dropped with the dialog.
    EXPECT_EQ(doc_.m_nPageFormat, 1);
    EXPECT_EQ(g_nSimSpeed, 33);
    EXPECT_FALSE(doc_.IsModified());
}

TEST_F(SettingsDialog, NotAvailableWhileSimulating) {
    view_.m_bSimulating = 1;
    // Called directly rather than through Run, because the command must return false without
    // opening a dialog to work on.
    EXPECT_FALSE(OnFileSettings(view_, nullptr));
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

// A QSlider by default does the opposite, raising its value on Page Up, so this guards a direction
// the dialog sets itself. From 33, two Page Downs give 53 and one Page Up gives 43.
TEST_F(SettingsDialog, PageDownRaisesTheSpeedAndPageUpLowersIt) {
    const bool ok = Run([](QDialog* d) {
        QSlider* s = Slider(d);
        s->setFocus();
        auto key = [s](int k) {
            QKeyEvent press(QEvent::KeyPress, k, Qt::NoModifier);
            // sendEvent delivers the key before it returns, so the value can be read at once and
            // the event may live on the stack.
            QApplication::sendEvent(s, &press);
        };
        key(Qt::Key_PageDown);
        key(Qt::Key_PageDown);
        EXPECT_EQ(s->value(), 53);
        key(Qt::Key_PageUp);
        EXPECT_EQ(s->value(), 43);
        Button(d, 1)->click();
    });
    EXPECT_TRUE(ok);
    EXPECT_EQ(g_nSimSpeed, 43);
}

}  // namespace
}  // namespace zvt_qt_settings_dialog_test
