#include "dialogs/title_block_dialog.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <functional>
#include <string>
#include <vector>

#include "dialog_test_util.h"
#include "model/doc.h"
#include "model/view.h"
#include "platform/services.h"
#include "platform/window.h"

namespace zvt_qt_title_block_dialog_test {
namespace {

namespace {

using qttest::Button;
using qttest::Field;
using qttest::Type;

class TitleBlockDialog : public ::testing::Test {
protected:
    void SetUp() override {
        msgbox::SetBackend(&boxes_);
        view_.SetDocument(&doc_);
        view_.SetWindow(&window_);
        doc_.m_strDrawnDate = "01-Mar-2024";
        doc_.m_strDrawnName = "Ruiz";
        doc_.m_strTitle = "Bombeo";
        doc_.m_strSheetNo = "1";
        doc_.m_strSheetCount = "3";
        doc_.m_strFile = "plano.cad";
        doc_.m_bTitleShow2 = 0;
        doc_.m_nTitleAlign3 = 0;
        doc_.m_nTitleAlign5 = 5;  // outside 0..2
    }
    void TearDown() override { msgbox::SetBackend(nullptr); }
    bool Run(const std::function<void(QDialog*)>& body) {
        return qttest::RunWithDialog<CCajetin>([&] { return OnEditTitleBlock(view_, nullptr); }, body);
    }
    std::vector<std::string> Messages() const {
        std::vector<std::string> t;
        for (const auto& b : boxes_.Boxes()) t.push_back(b.text);
        return t;
    }

    RecordingMessageBox boxes_;
    CZentorvikDoc doc_;
    CZentorvikView view_;
    HeadlessWindow window_;
};

}  // namespace

TEST_F(TitleBlockDialog, ShowsTheDocumentsTitleBlock) {
    EXPECT_FALSE(Run([](QDialog* d) {
        EXPECT_EQ(d->windowTitle(), QStringLiteral("图框"));
        EXPECT_EQ(d->objectName(), QStringLiteral("204"));
        QStringList labels;
        for (auto* l : d->findChildren<QLabel*>()) labels << l->text();
        for (const char* l : {"绘图员", "测试员", "设计师", "标题", "日期", "编号", "文件", "名称", "OF"})
            EXPECT_TRUE(labels.contains(QString::fromUtf8(l))) << l;
        // Fields: id, text, maximum length.
        const struct {
            int id;
            const char* text;
            int max;
        } fields[] = {
            {1056, "01-Mar-2024", 11}, {1057, "Ruiz", 11}, {1058, "", 11}, {1059, "", 11}, {1060, "", 25},
            {1061, "Bombeo", 25},      {1062, "", 11},     {1064, "1", 11}, {1066, "3", 11}, {1065, "plano.cad", 20},
        };
        for (const auto& f : fields) {
            QLineEdit* e = Field(d, f.id);
            ASSERT_NE(e, nullptr) << f.id;
            EXPECT_EQ(e->text(), QString::fromLatin1(f.text)) << f.id;
            EXPECT_EQ(e->maxLength(), f.max) << f.id;
        }
        // Show flags: 1063, 1067, 1006..1010 without captions.
        for (int id : {1063, 1067, 1006, 1007, 1008, 1009, 1010}) {
            ASSERT_NE(Button(d, id), nullptr) << id;
            EXPECT_TRUE(Button(d, id)->text().isEmpty());
            EXPECT_EQ(Button(d, id)->isChecked(), id != 1067) << id;
        }
        // Alignments: row 1 centre, row 3 left, row 5 (value 5) none.
        EXPECT_EQ(Button(d, 1068)->text(), QStringLiteral("左"));
        EXPECT_EQ(Button(d, 1069)->text(), QStringLiteral("中"));
        EXPECT_EQ(Button(d, 1070)->text(), QStringLiteral("右"));
        EXPECT_TRUE(Button(d, 1069)->isChecked());
        EXPECT_TRUE(Button(d, 1074)->isChecked());
        for (int id : {1080, 1081, 1082}) EXPECT_FALSE(Button(d, id)->isChecked()) << id;
        EXPECT_EQ(Button(d, 1)->text(), QStringLiteral("确认"));
        EXPECT_EQ(Button(d, 2)->text(), QStringLiteral("取消"));

        // Typing beyond a field's maximum is refused.
        Type(Field(d, 1057), QStringLiteral("Fernández García"));
        EXPECT_EQ(Field(d, 1057)->text(), QStringLiteral("Fernández G"));
        Button(d, 2)->click();
    }));
    EXPECT_EQ(doc_.m_strDrawnName, "Ruiz");
    EXPECT_FALSE(doc_.IsModified());
}

TEST_F(TitleBlockDialog, OkStoresTheValuesAndMarksTheDocumentModified) {
    EXPECT_TRUE(Run([](QDialog* d) {
        Type(Field(d, 1061), QStringLiteral("Depuradora Norte"));
        Button(d, 1085)->click();  // title row right: the typed title stays
        EXPECT_EQ(Field(d, 1061)->text(), QStringLiteral("Depuradora Norte"));
        EXPECT_FALSE(Button(d, 1084)->isChecked());
        Type(Field(d, 1058), QStringLiteral("02-Abr-2024"));
        Type(Field(d, 1060), QStringLiteral("Señales €"));
        Button(d, 1067)->click();  // row 2 shown
        Button(d, 1010)->click();  // row 7 hidden
        Button(d, 1070)->click();  // row 1 right
        Button(d, 1068)->click();  // ... then left
        Button(d, 1)->click();
    }));
    EXPECT_EQ(doc_.m_strTitle, "Depuradora Norte");
    EXPECT_EQ(doc_.m_nTitleAlign4, 2);
    EXPECT_EQ(doc_.m_strCheckedDate, "02-Abr-2024");
    EXPECT_EQ(doc_.m_strDesigner, "Se\xF1" "ales \x80");
    EXPECT_EQ(doc_.m_bTitleShow2, 1);
    EXPECT_EQ(doc_.m_bTitleShow7, 0);
    EXPECT_EQ(doc_.m_nTitleAlign1, 0);
    EXPECT_EQ(doc_.m_nTitleAlign5, 5);  // untouched row without a selected option
    EXPECT_EQ(doc_.m_strDrawnName, "Ruiz");
    EXPECT_TRUE(doc_.IsModified());
    EXPECT_TRUE(window_.PaintPending());
    EXPECT_TRUE(window_.EraseRequested());

    // OK without a change does not mark the document.
    doc_.SetModifiedFlag(false);
    EXPECT_TRUE(Run([](QDialog* d) { Button(d, 1)->click(); }));
    EXPECT_FALSE(doc_.IsModified());
}

TEST_F(TitleBlockDialog, TextsTheFileCannotHoldAreRefused) {
    const std::string bad = "El texto no puede contener los caracteres # * $ ni caracteres que el archivo no admite";
    EXPECT_TRUE(Run([&](QDialog* d) {
        for (const QString& text : {QStringLiteral("Plano #2"), QStringLiteral("A*B"), QStringLiteral("Coste $"),
                                    QStringLiteral("泵站")}) {
            SCOPED_TRACE(text.toStdString());
            boxes_.Clear();
            Type(Field(d, 1061), text);
            Button(d, 1)->click();
            EXPECT_TRUE(d->isVisible());
            EXPECT_EQ(Messages(), std::vector<std::string>{bad});
            EXPECT_EQ(d->focusWidget(), Field(d, 1061));
        }
        boxes_.Clear();
        Type(Field(d, 1061), QStringLiteral("Plano 2"));
        Button(d, 1)->click();
    }));
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(doc_.m_strTitle, "Plano 2");
}

TEST_F(TitleBlockDialog, LongFileNameMustBeShortenedOrCancelled) {
    const std::string longName = "/home/ana/proyectos/bombeo/plano.cad";
    doc_.m_strFile = longName;
    EXPECT_FALSE(Run([&](QDialog* d) {
        EXPECT_EQ(Field(d, 1065)->text().toStdString(), longName);  // shown whole
        Button(d, 1)->click();
        EXPECT_TRUE(d->isVisible());
        EXPECT_EQ(Messages(), std::vector<std::string>{"Escriba no m\xE1s de 20 caracteres."});
        // While the text is still too long, deleting makes no room for typing.
        QLineEdit* file = Field(d, 1065);
        file->setFocus();
        file->end(false);
        QKeyEvent back(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier);
        QApplication::sendEvent(file, &back);
        Type(file, QStringLiteral("x"), false);
        EXPECT_EQ(file->text().toStdString(), longName.substr(0, longName.size() - 1));
        Type(Field(d, 1061), QStringLiteral("Otro"));
        Button(d, 2)->click();
    }));
    EXPECT_EQ(doc_.m_strFile, longName);
    EXPECT_EQ(doc_.m_strTitle, "Bombeo");
    EXPECT_FALSE(doc_.IsModified());
    EXPECT_FALSE(window_.PaintPending());

    boxes_.Clear();
    EXPECT_TRUE(Run([](QDialog* d) {
        Type(Field(d, 1065), QStringLiteral("bombeo.cad"));
        EXPECT_EQ(Field(d, 1065)->maxLength(), 20);
        Type(Field(d, 1065), QStringLiteral("-2024-revisada-final"), false);
        EXPECT_EQ(Field(d, 1065)->text(), QStringLiteral("bombeo.cad-2024-revi"));
        Button(d, 1)->click();
    }));
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(doc_.m_strFile, "bombeo.cad-2024-revi");
    EXPECT_TRUE(doc_.IsModified());
}

}  // namespace
}  // namespace zvt_qt_title_block_dialog_test
