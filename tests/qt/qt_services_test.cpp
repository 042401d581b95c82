/*
 * Checks the Qt message box, profile and clipboard classes, and the conversion between
 * Windows-1252 bytes and QString at the widget boundary. The program's texts go in as Windows-1252
 * bytes, and the tests compare what Qt then holds, or put something into Qt and read bytes back.
 * Backends are made and called directly, without being installed as services. The clipboard is
 * shared by the whole application, so the steps of its test build on one another.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>

#include "platform/qt/qt_services.h"
#include "platform/qt/qt_text.h"
#include "qt_test_util.h"

namespace zvt_qt_qt_services_test {
namespace {

TEST(QtServices, MessageBoxShowsTextCaptionIconButtonsAndAnswers) {
    struct Case {
        unsigned flags;
        QMessageBox::Icon icon;
        QMessageBox::StandardButtons buttons;
        QMessageBox::StandardButton press;
        int answer;
    };
    const Case cases[] = {
        {MB_OK | MB_ICONSTOP, QMessageBox::Critical, QMessageBox::Ok, QMessageBox::Ok, IDOK},
        {MB_OKCANCEL | MB_ICONEXCLAMATION, QMessageBox::Warning, QMessageBox::Ok | QMessageBox::Cancel,
         QMessageBox::Cancel, IDCANCEL},
        {MB_YESNO | MB_ICONQUESTION, QMessageBox::Question, QMessageBox::Yes | QMessageBox::No, QMessageBox::No, IDNO},
        {MB_YESNOCANCEL, QMessageBox::NoIcon, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
         QMessageBox::Yes, IDYES},
    };
    platform::QtMessageBox backend;
    for (const Case& c : cases) {
        QString title, text;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        QMessageBox::StandardButtons buttons;
        // Answer the box from inside its modal loop.
        {
            // The wait must exist before Show, which blocks until the box is answered: the timer
            // runs inside the box's own loop. The inner scope ends the wait before the checks, so
            // a missing box is reported in its own case.
            const auto wait = qttest::OnNextModal<QMessageBox>([&](QMessageBox* box) {
                title = box->windowTitle();
                text = box->text();
                icon = box->icon();
                buttons = box->standardButtons();
                box->button(c.press)->click();
            });
            EXPECT_EQ(backend.Show("\xBFGuardar cambios?", "Zentorvik", c.flags), c.answer);
        }
        EXPECT_EQ(title, QString("Zentorvik"));
        EXPECT_EQ(text, QString::fromUtf8("\u00BFGuardar cambios?"));
        EXPECT_EQ(icon, c.icon);
        EXPECT_EQ(buttons, c.buttons);
    }
}

TEST(QtServices, ProfileKeepsWindows1252TextsAndNumbers) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QString file = dir.filePath("profile.ini");
    {
        platform::QtProfile p(file);
        p.WriteString("Recent File List", "File1", "Motor\xE9s.cad");
        p.WriteInt("Settings", "Speed", 73);
        p.WriteString("Settings", "Bad", "x12");
    }
    // A second object on the same path: the first is gone by now, so the values have to outlive
    // it.
    platform::QtProfile p(file);
    EXPECT_EQ(p.GetString("Recent File List", "File1", ""), "Motor\xE9s.cad");
    EXPECT_EQ(p.GetString("Recent File List", "File2", "none"), "none");
    EXPECT_EQ(p.GetInt("Settings", "Speed", 0), 73);
    EXPECT_EQ(p.GetInt("Settings", "Missing", -4), -4);
    // Text that is not a number gives the caller's default, as a missing key does; no 12 is picked
    // out of x12.
    EXPECT_EQ(p.GetInt("Settings", "Bad", 9), 9);
}

TEST(QtServices, ClipboardTextAndPicture) {
    platform::QtClipboard cb;
    ASSERT_TRUE(cb.SetText("Caf\xE9 \x80"));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QString::fromUtf8("Caf\u00E9 \u20AC"));
    std::string back;
    ASSERT_TRUE(cb.GetText(back));
    EXPECT_EQ(back, "Caf\xE9 \x80");
    QGuiApplication::clipboard()->setText(QString::fromUtf8("a\u4E2Db"));
    ASSERT_TRUE(cb.GetText(back));
    EXPECT_EQ(back, "a?b");
    EXPECT_TRUE(cb.HasContent());
    cb.Empty();
    EXPECT_FALSE(cb.GetText(back));
    EXPECT_FALSE(cb.HasContent());

    // RGB keeps red in its lowest byte and QRgb in its third, so swapped channels would show in
    // these two pixels.
    PixelImage img{2, 1, {RGB(255, 0, 0), RGB(0, 0, 255)}};
    ASSERT_TRUE(cb.SetImage(img));
    EXPECT_TRUE(cb.HasContent());  // a picture and no text
    QImage q = QGuiApplication::clipboard()->image();
    ASSERT_EQ(q.size(), QSize(2, 1));
    EXPECT_EQ(q.pixel(0, 0) & 0xFFFFFF, 0xFF0000u);
    EXPECT_EQ(q.pixel(1, 0) & 0xFFFFFF, 0x0000FFu);
}

TEST(QtText, Windows1252AtTheWidgetBoundary) {
    EXPECT_EQ(platform::FromCp1252("Edici\xF3n \x80"), QString::fromUtf8("Edici\u00F3n \u20AC"));
    bool ok = true;
    // The literal is split because the a after \xD1 would be read as one more hex digit.
    EXPECT_EQ(platform::ToCp1252(QString::fromUtf8("\u00D1and\u00FA"), &ok), "\xD1" "and\xFA");
    EXPECT_TRUE(ok);
    // The second character is a surrogate pair in a QString, yet gives one question mark: three
    // UTF-16 units become two bytes.
    EXPECT_EQ(platform::ToCp1252(QString::fromUtf8("\u4E2D\U0001F600"), &ok), "??");
    EXPECT_FALSE(ok);
    EXPECT_FALSE(platform::CanEncodeCp1252(QString::fromUtf8("a\u0100")));
    // Both have bytes between 0x80 and 0x9F (0x8A and 0x99), where Windows-1252 differs from
    // Latin-1.
    EXPECT_TRUE(platform::CanEncodeCp1252(QString::fromUtf8("\u0160\u2122")));
}

}  // namespace
}  // namespace zvt_qt_qt_services_test
