// Qt's own texts in Spanish: the translator the start-up installs gives the standard buttons
// of a message box Spanish texts, and a missing translation leaves Qt's English ones in place.
#include "app/qt_translations.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>
#include <QTranslator>
#include <cstdlib>

#include "platform/qt/qt_services.h"
#include "platform/services.h"
#include "qt_test_util.h"

namespace zvt_qt_qt_translations_test {
namespace {

namespace {

// Removes the translator a test installed, so that the other tests see Qt's own texts.
struct TranslatorCleanup {
    ~TranslatorCleanup() {
        for (QTranslator* t : qApp->findChildren<QTranslator*>(QStringLiteral("qtbase_es"))) {
            QCoreApplication::removeTranslator(t);
            delete t;
        }
    }
};

struct Buttons {
    QString yes, no, cancel;
};

// Shows the save question as the program does (Yes/No/Cancel) and reads its buttons' texts;
// Cancel closes it.
Buttons AskToSave(int& answer) {
    Buttons seen;
    const auto wait = qttest::OnNextModal<QMessageBox>([&](QMessageBox* box) {
        seen = {box->button(QMessageBox::Yes)->text(), box->button(QMessageBox::No)->text(),
                box->button(QMessageBox::Cancel)->text()};
        box->button(QMessageBox::Cancel)->click();
    });
    platform::QtMessageBox backend;
    answer = backend.Show("\xBFGuardar cambios?", "Zentorvik", MB_YESNOCANCEL | MB_ICONQUESTION);
    return seen;
}

TEST(QtTranslations, StandardButtonsInSpanish) {
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    if (!QFileInfo::exists(folder + QStringLiteral("/qtbase_es.qm"))) {
        // In CI the set-up step installs the package: its absence there is a failure.
        const char* ci = std::getenv("CI");
        if (ci && *ci) FAIL() << "no qtbase_es.qm in " << folder.toStdString() << " (run scripts/install-deps.sh)";
        GTEST_SKIP() << "no qtbase_es.qm in " << folder.toStdString();
    }
    TranslatorCleanup cleanup;
    ASSERT_TRUE(InstallQtTranslations(*qApp));
    int answer = 0;
    const Buttons b = AskToSave(answer);
    EXPECT_EQ(b.yes, QStringLiteral("&Sí"));
    EXPECT_EQ(b.no, QStringLiteral("&No"));
    EXPECT_EQ(b.cancel, QStringLiteral("Cancelar"));
    EXPECT_EQ(answer, IDCANCEL);
}

TEST(QtTranslations, MissingTranslationLeavesQtsTexts) {
    QTemporaryDir empty;
    ASSERT_TRUE(empty.isValid());
    TranslatorCleanup cleanup;
    EXPECT_FALSE(InstallQtTranslations(*qApp, empty.path()));
    EXPECT_TRUE(qApp->findChildren<QTranslator*>().isEmpty());
    int answer = 0;
    const Buttons b = AskToSave(answer);
    EXPECT_EQ(b.yes, QStringLiteral("&Yes"));
    EXPECT_EQ(b.cancel, QStringLiteral("Cancel"));
    EXPECT_EQ(answer, IDCANCEL);
}

}  // namespace

}  // namespace
}  // namespace zvt_qt_qt_translations_test
