// The file commands through the application's windows: File > Open with the real open
// dialog, the close box and the question, closing the main window with several documents,
// the main window's title, the menus, the About box, printing, and the pictures of schematics
// opened, moved and saved.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMenuBar>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTimer>
#include <QUrl>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "../model/lifecycle_globals.h"
#include "../qt/qt_test_util.h"
#include "app/app.h"
#include "app/child_frame.h"
#include "app/main_frame.h"
#include "dialogs/about_dialog.h"
#include "dialogs/file_dialogs.h"
#include "editing/command_ids.h"
#include "model/dib.h"
#include "model/doc.h"
#include "model/globals.h"
#include "model/schematic_file.h"
#include "model/types.h"
#include "model/view.h"
#include "model/view_lifecycle.h"
#include "platform/file_io.h"
#include "platform/qt/qt_services.h"
#include "platform/qt/surface_widget.h"
#include "platform/services.h"

namespace zvt_app_file_commands_test {
namespace {

namespace fs = std::filesystem;

namespace {

using qttest::OnNextModal;

// The application started in an empty current directory, with the message boxes recorded,
// the profile in memory and the program's end counted instead of carried out.
class AppFiles : public ::testing::Test {
protected:
    void SetUp() override {
        char tmpl[] = "/tmp/zv_appfiles_XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        dir_ = tmpl;
        oldCwd_ = fs::current_path();
        fs::create_directory(dir_ / "work");
        fs::current_path(dir_ / "work");
        SetStartDirectoryForTesting((dir_ / "work").string());
        ResetLifecycleGlobals();
        // The application's own profile holds no recent files from earlier runs.
        {
            platform::QtProfile profile;
            RecentFileList().Save(profile);
        }
        RecentFiles().Clear();
        g_bSplashShown = 1;  // the splash has its own test
        ASSERT_TRUE(app_.InitInstance());
        msgbox::SetBackend(&boxes_);
        services::SetProfile(&profile_);
        frame_ = app_.MainFrame();
        frame_->m_fnEndProgram = [this] { ++ends_; };
    }
    void TearDown() override {
        msgbox::SetBackend(nullptr);
        services::SetProfile(nullptr);
        services::SetClipboard(nullptr);
        services::SetBeep(nullptr);
        RecentFiles().Clear();
        ResetLifecycleGlobals();
        SetStartDirectoryForTesting(std::nullopt);
        fs::current_path(oldCwd_);
        fs::remove_all(dir_);
    }

    // The one-wire schematic in the folder "plans".
    std::string PutMotor() {
        fs::create_directories(dir_ / "plans");
        fs::copy_file(std::string(ZV_TEST_DATA) + "/motor.cad", dir_ / "plans" / "motor.cad");
        return (dir_ / "plans" / "motor.cad").string();
    }

    // File > Open, with path chosen in the open dialog.
    void OpenInTheDialog(const std::string& path) {
        const auto chosen = qttest::ChooseInNextFileDialog(path);
        ASSERT_TRUE(frame_->RunCommand(ID_FILE_OPEN));
    }
    // The same, answering the window it opened.
    CChildFrame* OpenIn(const fs::path& path) {
        OpenInTheDialog(path.string());
        return frame_->ActiveChild();
    }

    QStringList MenuTexts(const QString& popup) const {
        QStringList texts;
        for (QAction* top : frame_->menuBar()->actions())
            if (top->text() == popup && top->menu())
                for (QAction* a : top->menu()->actions()) texts << (a->isSeparator() ? QStringLiteral("-") : a->text());
        return texts;
    }

    fs::path dir_, oldCwd_;
    CZentorvikApp app_;
    CMainFrame* frame_ = nullptr;
    RecordingMessageBox boxes_;
    MemoryProfile profile_;
    int ends_ = 0;
};

TEST_F(AppFiles, FileOpenReadsTheChosenSchematicIntoANewWindow) {
    const std::string path = PutMotor();
    OpenInTheDialog(path);

    ASSERT_EQ(frame_->Children().size(), 2);
    CChildFrame* child = frame_->ActiveChild();
    ASSERT_NE(child, nullptr);
    EXPECT_EQ(child->windowTitle(), QString("motor.cad"));
    EXPECT_EQ(frame_->windowTitle(), QString("Zentorvik - motor.cad"));
    EXPECT_EQ(child->View().m_nCount, 1);
    EXPECT_EQ(child->View().m_nType[0], 4000);
    EXPECT_EQ(child->View().m_strPath, path);
    // The chosen folder is now the current directory; the file heads the recent files, shown
    // by its name.
    EXPECT_EQ(fs::current_path(), dir_ / "plans");
    EXPECT_EQ(RecentFiles().Entry(1), path);
    EXPECT_TRUE(MenuTexts(QStringLiteral("文件")).contains(QStringLiteral("&1 motor.cad")));
    EXPECT_TRUE(boxes_.Boxes().empty());
    EXPECT_EQ(g_nOpenViews, 2);
}

// The main window's title names the active document once, in brackets while its window is
// maximised (Qt adds a maximised window's title so when the title lacks it). The steps go in
// and out of the maximised state as a user does: new and opened documents (an opened file
// rebuilds the menu bar that holds the maximised window's buttons), another window brought to
// the front, restore, cascade, tile, an icon, a close box.
TEST_F(AppFiles, TheMainWindowNamesTheActiveDocumentOnceMaximisedOrNot) {
    const std::string motor = PutMotor();
    frame_->resize(1000, 760);
    auto window = [&](const char* title) {
        for (CChildFrame* c : frame_->Children())
            if (c->windowTitle() == QString::fromLatin1(title)) return c;
        ADD_FAILURE() << "no window " << title;
        return frame_->ActiveChild();
    };
    auto toFront = [&](const char* title) { frame_->MdiArea()->setActiveSubWindow(window(title)); };
    const struct Step {
        const char* what;
        std::function<void()> act;
        const char* title;
        bool maximised;  // the active document window's state after the step
    } steps[] = {
        {"start", [] {}, "Zentorvik - Zentor1", false},
        {"maximise", [&] { window("Zentor1")->showMaximized(); }, "Zentorvik - [Zentor1]", true},
        {"commands", [&] {
             ASSERT_TRUE(frame_->RunCommand(ID_VIEW_STATUS_BAR));
             ASSERT_TRUE(frame_->RunCommand(ID_VIEW_STATUS_BAR));
         }, "Zentorvik - [Zentor1]", true},
        {"new document", [&] { ASSERT_TRUE(frame_->RunCommand(ID_FILE_NEW)); }, "Zentorvik - [Zentor2]", true},
        {"open a file", [&] { OpenInTheDialog(motor); }, "Zentorvik - [motor.cad]", true},
        {"back to the first", [&] { toFront("Zentor1"); }, "Zentorvik - [Zentor1]", true},
        {"restore", [&] { window("Zentor1")->showNormal(); }, "Zentorvik - Zentor1", false},
        {"the file to the front", [&] { toFront("motor.cad"); }, "Zentorvik - motor.cad", false},
        {"maximise it", [&] { window("motor.cad")->showMaximized(); }, "Zentorvik - [motor.cad]", true},
        {"cascade", [&] { ASSERT_TRUE(frame_->RunCommand(ID_WINDOW_CASCADE)); }, "Zentorvik - motor.cad", false},
        {"maximise again", [&] { window("motor.cad")->showMaximized(); }, "Zentorvik - [motor.cad]", true},
        {"tile", [&] { ASSERT_TRUE(frame_->RunCommand(ID_WINDOW_TILE_HORZ)); }, "Zentorvik - motor.cad", false},
        {"maximise once more", [&] { window("motor.cad")->showMaximized(); }, "Zentorvik - [motor.cad]", true},
        {"to an icon", [&] { window("motor.cad")->showMinimized(); }, "Zentorvik - motor.cad", false},
        {"maximise Zentor2", [&] { window("Zentor2")->showMaximized(); }, "Zentorvik - [Zentor2]", true},
        {"close box", [&] { window("Zentor2")->close(); }, "Zentorvik - motor.cad", false},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.act();
        qttest::SpinUntilIdle();
        CChildFrame* active = frame_->ActiveChild();
        ASSERT_NE(active, nullptr);
        EXPECT_EQ(active->isMaximized(), step.maximised);
        const QString title = frame_->windowTitle();
        EXPECT_EQ(title.toStdString(), step.title);
        EXPECT_EQ(title.count(active->windowTitle()), 1) << title.toStdString();
    }
    EXPECT_TRUE(boxes_.Boxes().empty());
}

// Every regular file under dir with its bytes.
std::map<std::string, std::string> FilesUnder(const fs::path& dir) {
    std::map<std::string, std::string> files;
    for (const auto& e : fs::recursive_directory_iterator(dir)) {
        if (!e.is_regular_file()) continue;
        std::string bytes;
        EXPECT_TRUE(ReadWholeFile(e.path().string(), bytes));
        files[e.path().string()] = std::move(bytes);
    }
    return files;
}

// The slot records of a schematic's text: what tells two schematics apart.
std::string Records(const std::string& text) { return text.substr(0, text.find("$$$")); }

// Runs act; a dialog that comes up meanwhile is a fault: it is cancelled and reported.
void WithoutDialogs(const std::function<void()>& act) {
    QTimer guard;
    QObject::connect(&guard, &QTimer::timeout, [] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            ADD_FAILURE() << "a dialog came up: " << qttest::Describe(modal);
            qttest::CloseWindow(modal);
        }
    });
    guard.start(10);
    act();
    guard.stop();
}

// Two schematics of one name in two folders and a third of another name beside one of them,
// opened, changed and saved as a user does while the dialogs move the current directory: each
// save writes the file its document came from (Save As starting in that file's folder) and
// nothing else on disk; the recent files open the files they list; titles, the title block and
// the recent entries show names only.
TEST_F(AppFiles, EveryDocumentSavesToItsOwnFileWhateverFolderTheDialogsChose) {
    const fs::path a = dir_ / "A", b = dir_ / "B";
    fs::create_directories(a);
    fs::create_directories(b);
    const std::string data = ZV_TEST_DATA;
    fs::copy_file(data + "/motor.cad", a / "same.cad");
    fs::copy_file(data + "/power_fuse.cad", b / "same.cad");
    fs::copy_file(data + "/contacts_buttons.cad", b / "other.cad");
    const std::string aSame = (a / "same.cad").string(), bSame = (b / "same.cad").string(),
                      bOther = (b / "other.cad").string(), aRenamed = (a / "renamed.cad").string();
    auto disk = FilesUnder(dir_);
    ASSERT_NE(Records(disk[aSame]), Records(disk[bSame]));

    // Each step changes on disk what it names and nothing else.
    auto expectOnDisk = [&](const std::map<std::string, std::string>& changed) {
        auto expected = disk;
        for (const auto& [path, bytes] : changed) expected[path] = bytes;
        const auto now = FilesUnder(dir_);
        EXPECT_EQ(now.size(), expected.size());
        for (const auto& [path, bytes] : expected) {
            auto it = now.find(path);
            if (it == now.end()) ADD_FAILURE() << path << " is missing";
            else EXPECT_TRUE(it->second == bytes) << path << " changed";
        }
        disk = now;
    };
    auto open = [&](const std::string& path) {
        OpenInTheDialog(path);
        CChildFrame* c = frame_->ActiveChild();
        EXPECT_EQ(c->View().m_strPath, path);
        EXPECT_EQ(Records(c->View().BuildSchematicText()), Records(disk[path]));
        return c;
    };
    auto edit = [](CChildFrame* c) {
        CZentorvikView& v = c->View();
        const int i = v.AppendSlot();
        v.m_nType[i] = CT_LINE;
        v.m_nX[i] = 30 + 3 * i;
        v.m_nY[i] = 30;
        v.m_nX2[i] = 60 + 3 * i;
        v.m_nY2[i] = 30;
        c->Document().SetModifiedFlag(true);
    };
    auto saveIn = [&](CChildFrame* c) {
        frame_->MdiArea()->setActiveSubWindow(c);
        edit(c);
        WithoutDialogs([&] { ASSERT_TRUE(frame_->RunCommand(ID_FILE_SAVE)); });
        EXPECT_FALSE(c->Document().IsModified());
        return c->View().BuildSchematicText();
    };

    CChildFrame* first = open(aSame);
    CChildFrame* other = open(bOther);
    EXPECT_EQ(fs::current_path(), b);
    expectOnDisk({});
    // The first document back, changed and saved: its own file takes it, not B's namesake.
    expectOnDisk({{aSame, saveIn(first)}});

    // B's namesake open beside it: two windows of one title, each saving to its own folder.
    CChildFrame* second = open(bSame);
    EXPECT_EQ(first->windowTitle(), QString("same.cad"));
    EXPECT_EQ(second->windowTitle(), QString("same.cad"));
    expectOnDisk({{aSame, saveIn(first)}});
    expectOnDisk({{bSame, saveIn(second)}});

    // Save As starts in the document's folder with its name; a name typed there lands beside it.
    frame_->MdiArea()->setActiveSubWindow(first);
    const std::string saved = first->View().BuildSchematicText();
    {
        const auto saveAs = OnNextModal<QFileDialog>([&](QFileDialog* dialog) {
            EXPECT_EQ(fs::path(dialog->directory().absolutePath().toStdString()), a);
            auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
            ASSERT_NE(name, nullptr);
            EXPECT_EQ(name->text(), QString("same.cad"));
            // Another name in place of the one offered, without a folder.
            qttest::ChooseInFileDialog(dialog, "renamed.cad");
        });
        ASSERT_TRUE(frame_->RunCommand(ID_FILE_SAVE_AS));
    }
    EXPECT_EQ(first->View().m_strPath, aRenamed);
    EXPECT_EQ(first->windowTitle(), QString("renamed.cad"));
    EXPECT_EQ(first->Document().m_strFile, "renamed.cad");
    expectOnDisk({{aRenamed, saved}});
    EXPECT_EQ(fs::current_path(), a);
    // The current directory is now A: B's document still saves into B, the renamed one beside
    // its old name.
    expectOnDisk({{bSame, saveIn(second)}});
    expectOnDisk({{aRenamed, saveIn(first)}});

    // The recent files, most recent first, show their names and open the files they stand for.
    EXPECT_EQ(RecentFiles().Entry(1), aRenamed);
    EXPECT_EQ(RecentFiles().Entry(2), bSame);
    EXPECT_EQ(RecentFiles().Entry(3), bOther);
    EXPECT_EQ(RecentFiles().Entry(4), aSame);
    const QStringList menu = MenuTexts(QStringLiteral("文件"));
    for (const char* entry : {"&1 renamed.cad", "&2 same.cad", "&3 other.cad", "&4 same.cad"})
        EXPECT_TRUE(menu.contains(QString::fromLatin1(entry))) << entry;
    frame_->MdiArea()->setActiveSubWindow(other);
    for (const auto& entry : {std::pair{ID_FILE_MRU_FILE2, bSame}, std::pair{ID_FILE_MRU_FILE4, aSame}}) {
        const auto command = entry.first;
        const std::string& path = entry.second;
        SCOPED_TRACE(path);
        WithoutDialogs([&] { ASSERT_TRUE(frame_->RunCommand(command)); });
        EXPECT_EQ(other->View().m_strPath, path);
        EXPECT_EQ(Records(other->View().BuildSchematicText()), Records(disk[path]));
        EXPECT_EQ(other->windowTitle(), QString("same.cad"));
        EXPECT_EQ(other->Document().m_strFile, "same.cad");
        expectOnDisk({});
    }
    EXPECT_TRUE(boxes_.Boxes().empty());
}

TEST_F(AppFiles, CloseBoxAsksAboutAModifiedDocument) {
    frame_->NewDocument();
    ASSERT_EQ(frame_->Children().size(), 2);
    CChildFrame* child = frame_->ActiveChild();
    child->Document().SetModifiedFlag(true);

    boxes_.Script({IDCANCEL});
    child->close();
    qttest::SpinUntilIdle();
    ASSERT_EQ(frame_->Children().size(), 2);
    EXPECT_TRUE(child->isVisible());
    EXPECT_EQ(boxes_.Boxes().size(), 1u);

    boxes_.Script({IDNO});
    QPointer<CChildFrame> gone(child);
    child->close();
    ASSERT_TRUE(qttest::SpinUntil([&] { return gone.isNull(); }));
    EXPECT_EQ(frame_->Children().size(), 1);
    EXPECT_EQ(g_nOpenViews, 1);
    EXPECT_EQ(ends_, 0);
    EXPECT_TRUE(frame_->isVisible());
}

TEST_F(AppFiles, ClosingTheMainWindowClosesEveryDocumentInTurnThenEnds) {
    frame_->NewDocument();
    frame_->NewDocument();
    for (CChildFrame* c : frame_->Children()) c->Document().SetModifiedFlag(true);
    boxes_.Script({IDNO, IDNO, IDNO});

    // The request leaves the main window open and sends the active document window to an
    // icon; a second request while the documents close changes nothing.
    CChildFrame* active = frame_->ActiveChild();
    frame_->close();
    EXPECT_TRUE(active->isMinimized());
    EXPECT_EQ(g_bExitPending, 1);
    EXPECT_TRUE(frame_->isVisible());
    EXPECT_TRUE(boxes_.Boxes().empty());
    frame_->close();
    EXPECT_EQ(frame_->Children().size(), 3);
    EXPECT_TRUE(boxes_.Boxes().empty());
    ASSERT_TRUE(qttest::SpinUntil([&] { return ends_ == 1; }));
    EXPECT_TRUE(frame_->Children().isEmpty());
    EXPECT_EQ(boxes_.Boxes().size(), 3u);
    EXPECT_EQ(g_nOpenViews, 0);
    // With no document the frame's own menus, whose Open entry opens a schematic too.
    EXPECT_EQ(MenuTexts(QStringLiteral("文件")).first(), QStringLiteral("新建\tCtrl+N"));
    EXPECT_TRUE(frame_->IsCommandEnabled(ID_FILE_OPEN_NO_DOCUMENT));
    EXPECT_FALSE(frame_->IsCommandEnabled(ID_FILE_SAVE));
    EXPECT_TRUE(frame_->IsCommandEnabled(ID_FILE_NEW));
}

TEST_F(AppFiles, DocumentFileMenuAndItsCommandStates) {
    EXPECT_EQ(MenuTexts(QStringLiteral("文件")),
              (QStringList{"新建\tCtrl+N", "打开...\tCtrl+A", "关闭", "保存\tCtrl+G", "另存为...", "-", "导入图像",
                           "导出图像", "-", "打印...\tCtrl+I", "预览", "打印机设置", "-", "设置", "-",
                           "最近使用过的文件", "-", "退出"}));
    EXPECT_EQ(MenuTexts(QStringLiteral("帮助")), QStringList{"关于 Zentorvik 中文版..."});
    EXPECT_TRUE(frame_->IsCommandEnabled(ID_FILE_SAVE));
    EXPECT_TRUE(frame_->IsCommandEnabled(ID_FILE_EXIT));
    // While the view simulates the file commands but Open and Exit are greyed.
    frame_->ActiveChild()->View().m_bSimulating = 1;
    EXPECT_FALSE(frame_->IsCommandEnabled(ID_FILE_SAVE));
    EXPECT_FALSE(frame_->IsCommandEnabled(ID_FILE_PRINT));
    EXPECT_FALSE(frame_->IsCommandEnabled(ID_FILE_NEW));
    EXPECT_TRUE(frame_->IsCommandEnabled(ID_FILE_OPEN));
    EXPECT_TRUE(frame_->IsCommandEnabled(ID_FILE_EXIT));
    frame_->ActiveChild()->View().m_bSimulating = 0;
}

TEST(CommandLine, TheFirstWindowShowsTheNamedSchematic) {
    ResetLifecycleGlobals();
    const fs::path oldCwd = fs::current_path();
    fs::current_path(ZV_TEST_DATA);
    {
        g_bSplashShown = 1;
        CZentorvikApp app;
        ASSERT_TRUE(app.InitInstance({"motor.cad"}));
        msgbox::SetBackend(nullptr);
        const QList<CChildFrame*> children = app.MainFrame()->Children();
        ASSERT_EQ(children.size(), 1);
        const std::string full = (fs::path(ZV_TEST_DATA) / "motor.cad").lexically_normal().string();
        EXPECT_EQ(children[0]->windowTitle(), QString("motor.cad"));
        EXPECT_EQ(children[0]->View().m_strPath, full);
        EXPECT_EQ(children[0]->View().m_nCount, 1);
        EXPECT_EQ(g_nOpenViews, 1);
        // The file went into the application's profile; take it out again.
        EXPECT_EQ(RecentFiles().Entry(1), full);
        RecentFileList().Save(services::Profile());
    }
    fs::current_path(oldCwd);
    RecentFiles().Clear();
    services::SetProfile(nullptr);
    services::SetClipboard(nullptr);
    services::SetBeep(nullptr);
    ResetLifecycleGlobals();
}

// Files the reader cannot use: one that is not there, one with a wrong tag, one whose content
// breaks off. Missing ones have no bytes.
struct UnreadableFile {
    const char* name;
    const char* bytes;
    const char* message;
};
const UnreadableFile kUnreadableFiles[] = {
    {"missing.cad", nullptr, kMsgCannotOpenFile},
    {"tag.cad", "Dibujo*1*4000#broken", kMsgInvalidFile},
    {"content.cad", "Zentorvik*1*4000#30#60#", kMsgInvalidFile},
};

std::string PutUnreadable(const fs::path& dir, const UnreadableFile& f) {
    const std::string path = (dir / f.name).string();
    if (f.bytes) {
        EXPECT_TRUE(WriteFileAtomic(path, f.bytes));
    }
    return path;
}

// Runs Save (Ctrl+S) on a view bound to no file: the save dialog comes up, and a try to save
// over the file at path is asked about and refused; the dialog is then cancelled.
void SaveIsAskedAndRefused(CMainFrame* frame, const std::string& path) {
    const auto save = OnNextModal<QFileDialog>([&](QFileDialog* dialog) {
        EXPECT_EQ(dialog->acceptMode(), QFileDialog::AcceptSave);
        auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
        ASSERT_NE(name, nullptr);
        // No wildcard to save under by mistake.
        EXPECT_FALSE(name->text().contains('*')) << name->text().toStdString();
        if (fs::exists(path)) {
            const auto question = OnNextModal<QMessageBox>(
                [](QMessageBox* box) { box->button(QMessageBox::No)->click(); });
            name->setText(QString::fromStdString(path));
            static_cast<QDialog*>(dialog)->accept();
            EXPECT_TRUE(question.Answered());
            EXPECT_TRUE(dialog->isVisible());
        }
        dialog->reject();
    });
    ASSERT_TRUE(frame->RunCommand(ID_FILE_SAVE));
}

TEST(CommandLine, AFileThatCannotBeReadLeavesANewDocumentWithoutAFile) {
    char tmpl[] = "/tmp/zv_badstart_XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    const fs::path dir = tmpl;
    for (const UnreadableFile& f : kUnreadableFiles) {
        SCOPED_TRACE(f.name);
        const std::string path = PutUnreadable(dir, f);
        ResetLifecycleGlobals();
        {
            platform::QtProfile profile;
            RecentFileList().Save(profile);
        }
        g_bSplashShown = 1;
        CZentorvikApp app;
        QString told;
        {
            const auto box = OnNextModal<QMessageBox>([&](QMessageBox* box) {
                told = box->text();
                box->button(QMessageBox::Ok)->click();
            });
            ASSERT_TRUE(app.InitInstance({path}));
        }
        EXPECT_EQ(told, QString::fromLatin1(f.message));
        CMainFrame* frame = app.MainFrame();
        CChildFrame* child = frame->ActiveChild();
        ASSERT_NE(child, nullptr);
        EXPECT_TRUE(child->View().m_strPath.empty());
        EXPECT_EQ(child->windowTitle().toStdString(), "Zentor1");
        EXPECT_EQ(frame->windowTitle(), QString("Zentorvik - Zentor1"));
        EXPECT_EQ(child->Document().m_strFile, "Zentor1");
        EXPECT_FALSE(child->Document().IsModified());
        EXPECT_EQ(RecentFiles().Size(), 0);

        std::string before;
        const bool existed = ReadWholeFile(path, before);
        SaveIsAskedAndRefused(frame, path);
        std::string after;
        EXPECT_EQ(ReadWholeFile(path, after), existed);
        EXPECT_EQ(after, before);
        // A second document gets the next title.
        EXPECT_EQ(frame->NewDocument()->windowTitle(), QString("Zentor2"));
    }
    fs::remove_all(dir);
    RecentFiles().Clear();
    qttest::ForgetAppServices();
    ResetLifecycleGlobals();
}

TEST_F(AppFiles, ARecentFileThatCannotBeReadLeavesTheViewWithoutAFile) {
    const std::string motor = PutMotor();
    std::string motorBytes;
    ASSERT_TRUE(ReadWholeFile(motor, motorBytes));
    CChildFrame* child = frame_->ActiveChild();
    CZentorvikView& view = child->View();
    CZentorvikDoc& doc = child->Document();
    for (const UnreadableFile& f : kUnreadableFiles) {
        if (!f.bytes) continue;  // a file that is not there leaves the view as it is
        SCOPED_TRACE(f.name);
        const std::string path = PutUnreadable(dir_ / "plans", f);
        doc.SetModifiedFlag(false);
        // The view shows motor.cad and has an edit; the unreadable file is the second recent one.
        ASSERT_TRUE(OpenSchematicPath(view, motor));
        NoteRecentFile(path);
        NoteRecentFile(motor);
        doc.SetModifiedFlag(true);
        boxes_.Clear();
        boxes_.Script({IDNO});
        ASSERT_TRUE(frame_->RunCommand(ID_FILE_MRU_FILE2));

        ASSERT_EQ(boxes_.Boxes().size(), 2u);
        EXPECT_EQ(boxes_.Boxes()[0].text, kMsgSaveChanges);
        EXPECT_EQ(boxes_.Boxes()[1].text, f.message);
        EXPECT_TRUE(view.m_strPath.empty());
        const QString title = child->windowTitle();
        EXPECT_TRUE(title.startsWith("Zentor") && !title.contains(".cad")) << title.toStdString();
        EXPECT_EQ(frame_->windowTitle(), "Zentorvik - " + title);
        EXPECT_EQ(doc.m_strFile, title.toStdString());
        EXPECT_TRUE(doc.IsModified());
        EXPECT_EQ(RecentFiles().Entry(1), motor);
        EXPECT_EQ(RecentFiles().Entry(2), path);

        std::string before;
        ASSERT_TRUE(ReadWholeFile(path, before));
        SaveIsAskedAndRefused(frame_, path);
        std::string after;
        ASSERT_TRUE(ReadWholeFile(path, after));
        EXPECT_EQ(after, before);
        ASSERT_TRUE(ReadWholeFile(motor, after));
        EXPECT_EQ(after, motorBytes);
    }
}

TEST(AboutBox, ShowsTheProductAndOpensTheTwoPagesWithoutClosing) {
    std::vector<QUrl> opened;
    auto saved = CAboutDlg::UrlOpener();
    CAboutDlg::UrlOpener() = [&](const QUrl& url) { opened.push_back(url); };
    {
        CAboutDlg dialog;
        dialog.show();
        EXPECT_EQ(dialog.windowTitle(), QString::fromUtf8("关于 Zentorvik中文版"));
        QStringList labels;
        for (QLabel* l : dialog.findChildren<QLabel*>()) labels << l->text();
        EXPECT_TRUE(labels.contains(QString::fromUtf8("Zentorvik中文版")));
        auto* ok = dialog.findChild<QPushButton*>("1");
        auto* site = dialog.findChild<QPushButton*>("1126");
        auto* help = dialog.findChild<QPushButton*>("1127");
        ASSERT_TRUE(ok && site && help);
        EXPECT_EQ(ok->text(), QString::fromUtf8("确认"));
        EXPECT_EQ(help->text(), QString::fromUtf8("打开在线帮助"));
        site->click();
        help->click();
        EXPECT_TRUE(dialog.isVisible());
        ASSERT_EQ(opened.size(), 2u);
        EXPECT_EQ(opened[0], QUrl(CAboutDlg::kSiteAddress));
        EXPECT_EQ(opened[1], QUrl(CAboutDlg::kHelpAddress));
        ok->click();
        EXPECT_FALSE(dialog.isVisible());
    }
    CAboutDlg::UrlOpener() = saved;
}

TEST(Printing, PageIsDrawnAtThePrintZoomAndTheScreenComesBack) {
    CZentorvikDoc doc;
    CZentorvikView view;
    HeadlessWindow window;
    view.SetDocument(&doc);
    view.SetWindow(&window);
    const int i = view.AppendSlot();
    view.m_nType[i] = 4000;  // a wire from (30, 60) to (90, 60)
    view.m_nX[i] = 30;
    view.m_nY[i] = 60;
    view.m_nX2[i] = 90;
    view.m_nY2[i] = 60;
    doc.m_dZoom = 3.0;
    doc.m_bGrid = 1;
    g_bSplashShown = 1;

    const QImage page = file_dialogs::RenderPrintPage(view, QSize(3508, 2480));
    // At print zoom 10 the wire lies on row 600 from column 300 to 900.
    EXPECT_LT(qGray(page.pixel(600, 600)), 128);
    EXPECT_EQ(page.pixel(600, 640) & 0xFFFFFF, 0xFFFFFFu);
    EXPECT_DOUBLE_EQ(doc.m_dZoom, 3.0);
    EXPECT_EQ(doc.m_bGrid, 1);
    EXPECT_EQ(view.m_bPrinting, 0);

    // The same page through a printer that writes a PDF file.
    char tmpl[] = "/tmp/zv_print_XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    const fs::path pdf = fs::path(tmpl) / "sheet.pdf";
    {
        QPrinter printer(QPrinter::HighResolution);
        file_dialogs::PreparePrinter(printer);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QString::fromStdString(pdf.string()));
        EXPECT_EQ(printer.resolution(), file_dialogs::kPrintResolution);
        EXPECT_TRUE(file_dialogs::PrintPage(view, printer));
    }
    EXPECT_GT(fs::file_size(pdf), 1000u);
    EXPECT_DOUBLE_EQ(doc.m_dZoom, 3.0);
    fs::remove_all(tmpl);
}

// The texts of the message boxes shown.
std::vector<std::string> Texts(const RecordingMessageBox& boxes) {
    std::vector<std::string> texts;
    for (const auto& b : boxes.Boxes()) texts.push_back(b.text);
    return texts;
}

std::string Slurp(const fs::path& path) {
    std::string bytes;
    EXPECT_TRUE(ReadWholeFile(path.string(), bytes)) << path;
    return bytes;
}

// A w x h bitmap file at path.
void PutBitmap(const fs::path& path, int w, int h) {
    fs::create_directories(path.parent_path());
    const PixelImage image{w, h, std::vector<COLORREF>(static_cast<size_t>(w) * h, RGB(0, 128, 255))};
    ASSERT_TRUE(WriteFileAtomic(path.string(), CDIB(image, 24).Bytes()));
}

// The content field of the last record of a schematic's text.
std::string LastContentField(const std::string& text) {
    const size_t end = text.find("$$$");
    const size_t start = text.rfind('#', end);
    return text.substr(start + 1, end - start - 1);
}

// The picture the document holds for picture element i, if any.
const CDIB* HeldPicture(CZentorvikView& v, int i) {
    const CZentorvikDoc* doc = v.GetDocument();
    const int entry = v.m_nVariant[i];
    if (!doc || entry < 0 || entry >= static_cast<int>(doc->m_pBitmap.size())) return nullptr;
    return doc->m_pBitmap[static_cast<size_t>(entry)].get();
}

// An older schematic, start/sub/old.cad, that names its picture start/oldpic.bmp relative to
// the folder the program started in: a wire, then the picture.
struct OlderSchematic {
    fs::path cad;
    std::string text;      // as stored
    std::string resaved;   // as Save writes it once the picture was found
};

OlderSchematic PutOlderSchematic(const fs::path& dir) {
    OlderSchematic s;
    PutBitmap(dir / "start" / "oldpic.bmp", 3, 2);
    fs::create_directories(dir / "start" / "sub");
    s.cad = dir / "start" / "sub" / "old.cad";
    CZentorvikDoc d;
    CZentorvikView v;
    v.SetDocument(&d);
    v.m_nType[0] = CT_WIRE;
    v.m_nX[0] = 30, v.m_nY[0] = 60, v.m_nX2[0] = 90, v.m_nY2[0] = 60;
    v.m_nId[1] = 1;
    v.m_nType[1] = CT_PICTURE;
    v.m_nX[1] = 12, v.m_nY[1] = 21, v.m_nX2[1] = 42, v.m_nY2[1] = 51;
    v.m_nVariant[1] = 0;
    v.m_strContent[1] = "oldpic.bmp";
    v.m_nCount = 2;
    d.m_strFile = "old.cad";
    d.m_strDate = "10-Dec-2026";
    d.m_strSheetNo = d.m_strSheetCount = "1";
    s.text = v.BuildSchematicText();
    EXPECT_EQ(LastContentField(s.text), "oldpic.bmp");
    EXPECT_TRUE(WriteFileAtomic(s.cad.string(), s.text));
    // Found in the start folder, the picture lies outside the schematic's folder: Save stores
    // it relative to that folder, and nothing else changes.
    s.resaved = s.text;
    s.resaved.replace(s.resaved.find("#oldpic.bmp$$$"), 14, "#../oldpic.bmp$$$");
    return s;
}

void ExpectOlderPictureFound(CZentorvikView& v, const fs::path& dir) {
    EXPECT_EQ(v.m_nType[1], CT_PICTURE);
    EXPECT_EQ(v.m_strContent[1], (dir / "start" / "oldpic.bmp").string());
    const CDIB* dib = HeldPicture(v, 1);
    ASSERT_NE(dib, nullptr);
    EXPECT_EQ(dib->Width(), 3);
    EXPECT_EQ(dib->Height(), 2);
}

// Save in the window c, which is bound to a file: no dialog comes up.
void SaveIn(CMainFrame* frame, CChildFrame* c) {
    frame->MdiArea()->setActiveSubWindow(c);
    WithoutDialogs([&] { ASSERT_TRUE(frame->RunCommand(ID_FILE_SAVE)); });
    EXPECT_FALSE(c->Document().IsModified());
}

// The mouse on the window of c, at model points.
void MouseAt(CChildFrame* c, QEvent::Type type, int mx, int my, Qt::MouseButton button, Qt::MouseButtons held) {
    SurfaceWidget* s = c->Surface();
    const double z = c->Document().m_dZoom;
    const CPoint scroll = c->View().GetScrollPosition();
    const QPointF p(mx * z - scroll.x, my * z - scroll.y);
    QMouseEvent e(type, p, s->viewport()->mapToGlobal(p), button, held, Qt::NoModifier);
    QApplication::sendEvent(s->viewport(), &e);
}
void DragModel(CChildFrame* c, int x1, int y1, int x2, int y2) {
    MouseAt(c, QEvent::MouseMove, x1, y1, Qt::NoButton, Qt::NoButton);
    MouseAt(c, QEvent::MouseButtonPress, x1, y1, Qt::LeftButton, Qt::LeftButton);
    MouseAt(c, QEvent::MouseMove, x2, y2, Qt::NoButton, Qt::LeftButton);
    MouseAt(c, QEvent::MouseButtonRelease, x2, y2, Qt::LeftButton, Qt::NoButton);
}
void KeyOn(CChildFrame* c, int key) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(c->Surface(), &press);
}

// (a) An older schematic whose picture lies in the start folder, opened by File > Open and by
// the recent list while another folder is current: the picture is found, and Save stores it
// relative to the schematic, which then finds it wherever the program started.
TEST_F(AppFiles, AnOlderSchematicFindsItsPictureInTheStartFolderByOpenAndByTheRecentList) {
    SetStartDirectoryForTesting((dir_ / "start").string());
    const OlderSchematic old = PutOlderSchematic(dir_);
    fs::create_directory(dir_ / "other");
    const struct Way {
        const char* name;
        std::function<CChildFrame*()> open;
    } ways[] = {
        {"File > Open", [&] { return OpenIn(old.cad); }},
        {"recent list",
         [&] {
             NoteRecentFile(old.cad.string());
             CChildFrame* c = frame_->NewDocument();
             WithoutDialogs([&] { EXPECT_TRUE(frame_->RunCommand(ID_FILE_MRU_FILE1)); });
             return c;
         }},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        ASSERT_TRUE(WriteFileAtomic(old.cad.string(), old.text));
        fs::current_path(dir_ / "other");
        boxes_.Clear();
        CChildFrame* c = way.open();
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->View().m_strPath, old.cad.string());
        EXPECT_NE(fs::current_path(), dir_ / "start");
        EXPECT_TRUE(Texts(boxes_).empty());
        ExpectOlderPictureFound(c->View(), dir_);
        SaveIn(frame_, c);
        EXPECT_EQ(Slurp(old.cad), old.resaved);
    }
    // Saved so, the schematic finds its picture with the program started anywhere.
    SetStartDirectoryForTesting((dir_ / "other").string());
    boxes_.Clear();
    CChildFrame* c = OpenIn(old.cad);
    EXPECT_TRUE(Texts(boxes_).empty());
    ExpectOlderPictureFound(c->View(), dir_);
    SaveIn(frame_, c);
    EXPECT_EQ(Slurp(old.cad), old.resaved);
}

// (a) The same schematic named on the command line, with another folder current than the one
// the program started in.
TEST(CommandLine, AnOlderSchematicFindsItsPictureInTheStartFolder) {
    const fs::path oldCwd = fs::current_path();
    std::string pattern = (fs::temp_directory_path() / "zv_pictures_cl_XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    const fs::path dir = pattern;
    const OlderSchematic old = PutOlderSchematic(dir);
    SetStartDirectoryForTesting((dir / "start").string());
    fs::create_directory(dir / "other");
    fs::current_path(dir / "other");
    ResetLifecycleGlobals();
    // The application's own profile holds no recent files from earlier runs.
    RecentFileList().Save(*std::make_unique<platform::QtProfile>());
    {
        g_bSplashShown = 1;
        CZentorvikApp app;
        WithoutDialogs([&] { ASSERT_TRUE(app.InitInstance({old.cad.string()})); });
        RecordingMessageBox boxes;
        msgbox::SetBackend(&boxes);
        CMainFrame* frame = app.MainFrame();
        CChildFrame* child = frame->ActiveChild();
        ASSERT_NE(child, nullptr);
        EXPECT_EQ(child->View().m_strPath, old.cad.string());
        ExpectOlderPictureFound(child->View(), dir);
        WithoutDialogs([&] { ASSERT_TRUE(frame->RunCommand(ID_FILE_SAVE)); });
        EXPECT_TRUE(boxes.Boxes().empty());
        EXPECT_EQ(Slurp(old.cad), old.resaved);
        msgbox::SetBackend(nullptr);
        // The file went into the application's profile; take it out again.
        RecentFileList().Save(services::Profile());
    }
    fs::current_path(oldCwd);
    fs::remove_all(dir);
    SetStartDirectoryForTesting(std::nullopt);
    RecentFiles().Clear();
    qttest::ForgetAppServices();
    ResetLifecycleGlobals();
}

// (b) A picture imported from a folder beside the schematic's is stored as the way from one to
// the other: both folders moved together, the schematic finds it again and saves its record
// byte for byte as before.
TEST_F(AppFiles, ASchematicAndItsPictureInSiblingFoldersMovedTogether) {
    const fs::path picture = dir_ / "root" / "pics" / "p.bmp";
    const fs::path cad = dir_ / "root" / "proj" / "s.cad";
    PutBitmap(picture, 4, 3);
    fs::create_directories(cad.parent_path());
    CChildFrame* first = frame_->ActiveChild();
    {
        const auto chosen = qttest::ChooseInNextFileDialog(picture.string());
        ASSERT_TRUE(frame_->RunCommand(ID_FILE_IMPORT_IMAGE));
    }
    ASSERT_EQ(first->View().m_nCount, 1);
    ASSERT_EQ(first->View().m_nType[0], CT_PICTURE);
    {
        const auto chosen = qttest::ChooseInNextFileDialog(cad.string());  // the first Save of a new document asks where
        ASSERT_TRUE(frame_->RunCommand(ID_FILE_SAVE));
    }
    const std::string saved = Slurp(cad);
    EXPECT_EQ(LastContentField(saved), "../pics/p.bmp");

    fs::current_path(dir_ / "work");
    fs::rename(dir_ / "root", dir_ / "moved");
    boxes_.Clear();
    CChildFrame* c = OpenIn(dir_ / "moved" / "proj" / "s.cad");
    EXPECT_TRUE(Texts(boxes_).empty());
    EXPECT_EQ(c->View().m_strContent[0], (dir_ / "moved" / "pics" / "p.bmp").string());
    const CDIB* dib = HeldPicture(c->View(), 0);
    ASSERT_NE(dib, nullptr);
    EXPECT_EQ(dib->Width(), 4);
    SaveIn(frame_, c);
    EXPECT_EQ(Records(Slurp(dir_ / "moved" / "proj" / "s.cad")), Records(saved));
}

// (c) Picture files renamed or deleted: each missing file is said once, every element stays as
// it was read, drawn as its frame, and Save writes the file byte for byte; the elements are
// picked, moved, undone, redone and deleted like any picture, and only what that changes
// changes in the file.
TEST_F(AppFiles, PicturesWhoseFilesAreGoneStayAndAreSavedAsTheyWere) {
    const fs::path plans = dir_ / "c" / "plans";
    const fs::path p = plans / "p.bmp", q = dir_ / "c" / "pics" / "q.bmp", r = dir_ / "c" / "r.bmp";
    const fs::path cad = plans / "s.cad";
    PutBitmap(p, 3, 2);
    PutBitmap(q, 3, 2);
    // The schematic as the program saves it: p beside it (twice), q in a folder beside its
    // own, and r by its whole path, as an older version stored every picture.
    std::string original;
    {
        CZentorvikDoc d;
        CZentorvikView v;
        v.SetDocument(&d);
        ASSERT_TRUE(v.ImportPictureFile(p.string(), p.string()));
        ASSERT_TRUE(v.ImportPictureFile(q.string(), q.string()));
        const int i = v.AppendSlot();
        v.m_nType[i] = CT_PICTURE;
        v.m_nVariant[i] = v.NextFreeBitmapEntry();
        v.m_strContent[i] = r.string();
        ASSERT_TRUE(v.ImportPictureFile(p.string(), p.string()));
        for (int k = 0; k < 4; ++k) {
            v.m_nId[k] = k;
            v.m_nX[k] = 30 + 60 * (k % 2), v.m_nY[k] = 30 + 45 * (k / 2);
            v.m_nX2[k] = v.m_nX[k] + 30, v.m_nY2[k] = v.m_nY[k] + 24;
        }
        d.m_strFile = "s.cad";
        d.m_strDate = "10-Dec-2026";
        d.m_strSheetNo = d.m_strSheetCount = "1";
        v.m_strPath = cad.string();
        ASSERT_TRUE(v.WriteSchematic());
        original = Slurp(cad);
    }
    for (const char* field : {"#p.bmp*", "#../pics/q.bmp*", "p.bmp$$$"})
        EXPECT_NE(original.find(field), std::string::npos) << field;
    EXPECT_NE(original.find("#" + r.string() + "*"), std::string::npos);
    fs::rename(p, plans / "p2.bmp");
    fs::remove(q);

    CChildFrame* c = OpenIn(cad);
    CZentorvikView& v = c->View();
    EXPECT_EQ(Texts(boxes_), std::vector<std::string>(3, "No se puede abrir el archivo"));
    EXPECT_EQ(v.m_nCount, 4);
    const std::string stored[4] = {"p.bmp", "../pics/q.bmp", r.string(), "p.bmp"};
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(v.m_nType[k], CT_PICTURE) << k;
        EXPECT_EQ(v.m_strContent[k], stored[k]) << k;
        EXPECT_EQ(HeldPicture(v, k), nullptr) << k;
    }
    // Each is drawn as its frame: the middle of its top and left sides are ink.
    ASSERT_TRUE(qttest::SpinUntil([&] { return !c->Surface()->PaintPending(); }));
    c->Surface()->repaint();
    const QImage shown = c->Surface()->Surface();
    const double z = c->Document().m_dZoom;
    for (int k = 0; k < 4; ++k) {
        const int x = static_cast<int>(v.m_nX[k] * z), y = static_cast<int>(v.m_nY[k] * z);
        const int x2 = static_cast<int>(v.m_nX2[k] * z), y2 = static_cast<int>(v.m_nY2[k] * z);
        EXPECT_LT(qGray(shown.pixel((x + x2) / 2, y)), 128) << k;
        EXPECT_LT(qGray(shown.pixel(x, (y + y2) / 2)), 128) << k;
    }
    SaveIn(frame_, c);
    EXPECT_EQ(Slurp(cad), original);

    // What the file should hold after each edit: the original records with that edit.
    auto expected = [&](const std::function<void(CZentorvikView&)>& edit) {
        CZentorvikDoc d;
        CZentorvikView e;
        e.SetDocument(&d);
        RecordingMessageBox quiet;
        msgbox::SetBackend(&quiet);
        e.m_strPath = cad.string();
        EXPECT_TRUE(e.ParseSchematicText(original));
        msgbox::SetBackend(&boxes_);
        edit(e);
        return Records(e.BuildSchematicText());
    };
    // Picked with a press inside the second frame and moved with the pointer.
    DragModel(c, 105, 40, 117, 52);
    const int dx = v.m_nX[1] - 90, dy = v.m_nY[1] - 30;
    EXPECT_GT(dx, 0);
    EXPECT_GT(dy, 0);
    EXPECT_EQ(v.m_nX2[1], 120 + dx);
    EXPECT_EQ(v.m_nY2[1], 54 + dy);
    const auto move = [&](CZentorvikView& e) {
        e.m_nX[1] += dx, e.m_nY[1] += dy, e.m_nX2[1] += dx, e.m_nY2[1] += dy;
    };
    SaveIn(frame_, c);
    const std::string moved = expected(move);
    EXPECT_EQ(Records(Slurp(cad)), moved);
    KeyOn(c, Qt::Key_Escape);

    // Undo takes the last element away, Redo gives it back.
    ASSERT_TRUE(frame_->RunCommand(ID_EDIT_UNDO));
    EXPECT_EQ(v.m_bDeleted[3], 1);
    SaveIn(frame_, c);
    EXPECT_EQ(Records(Slurp(cad)), expected([&](CZentorvikView& e) {
                  move(e);
                  e.m_bDeleted[3] = 1;
              }));
    ASSERT_TRUE(frame_->RunCommand(ID_EDIT_REDO));
    EXPECT_EQ(v.m_bDeleted[3], 0);
    SaveIn(frame_, c);
    EXPECT_EQ(Records(Slurp(cad)), moved);

    // Picked and deleted.
    DragModel(c, 40, 40, 40, 40);
    ASSERT_EQ(g_bComponentPicked, 1);
    ASSERT_EQ(v.m_nPicked, 0);
    KeyOn(c, Qt::Key_Delete);
    EXPECT_EQ(v.m_bDeleted[0], 1);
    SaveIn(frame_, c);
    EXPECT_EQ(Records(Slurp(cad)), expected([&](CZentorvikView& e) {
                  move(e);
                  e.m_bDeleted[0] = 1;
              }));
    EXPECT_EQ(Texts(boxes_), std::vector<std::string>(3, "No se puede abrir el archivo"));
}

// The paths the picture records of a schematic's text store, in slot order.
std::vector<std::string> StoredPicturePaths(const std::string& text) {
    CZentorvikView v;  // without a document the pictures are not looked for
    EXPECT_TRUE(v.ParseSchematicText(text));
    std::vector<std::string> paths;
    for (int i = 0; i < v.m_nCount; ++i)
        if (v.m_nType[i] == CT_PICTURE) paths.push_back(v.m_strContent[i]);
    return paths;
}

// (d) Save As into another folder keeps every picture the schematic found: those read and those
// whose files are missing alike name the same files from the new folder, by the way up and down
// to them; Save, and Save As beside the file, keep the missing ones' records as they were. Once
// the missing files are back, the schematic and every copy find all its pictures.
TEST_F(AppFiles, SaveAsIntoAnotherFolderKeepsEveryPictureFound) {
    const fs::path ren = dir_ / "ren", pics = dir_ / "pics", away = dir_ / "away";
    const fs::path m1 = ren / "m1.bmp", m2 = ren / "m2.bmp", m3 = pics / "m3.bmp";
    const fs::path cad = ren / "multi.cad";
    PutBitmap(m1, 3, 2);
    PutBitmap(m2, 4, 3);
    PutBitmap(m3, 2, 5);
    // The schematic as the program saves it: m1 and m2 beside it, m3 in the folder beside its own.
    {
        CZentorvikDoc d;
        CZentorvikView v;
        v.SetDocument(&d);
        for (const fs::path& p : {m1, m2, m3}) ASSERT_TRUE(v.ImportPictureFile(p.string(), p.string()));
        for (int k = 0; k < 3; ++k) {
            v.m_nId[k] = k;
            v.m_nX[k] = 30 + 45 * k, v.m_nY[k] = 30;
            v.m_nX2[k] = v.m_nX[k] + 30, v.m_nY2[k] = 54;
        }
        d.m_strFile = "multi.cad";
        d.m_strDate = "10-Dec-2026";
        d.m_strSheetNo = d.m_strSheetCount = "1";
        v.m_strPath = cad.string();
        ASSERT_TRUE(v.WriteSchematic());
    }
    const std::string original = Slurp(cad);
    ASSERT_EQ(StoredPicturePaths(original), (std::vector<std::string>{"m1.bmp", "m2.bmp", "../pics/m3.bmp"}));
    // m1 and m3 go missing.
    fs::create_directories(away);
    fs::rename(m1, away / "m1.bmp");
    fs::rename(m3, away / "m3.bmp");

    CChildFrame* c = OpenIn(cad);
    EXPECT_EQ(Texts(boxes_), std::vector<std::string>(2, "No se puede abrir el archivo"));
    EXPECT_NE(HeldPicture(c->View(), 1), nullptr);
    SaveIn(frame_, c);
    EXPECT_EQ(Slurp(cad), original);

    const auto saveAs = [&](const fs::path& to) {
        frame_->MdiArea()->setActiveSubWindow(c);
        {
            const auto chosen = qttest::ChooseInNextFileDialog(to.string());
            EXPECT_TRUE(frame_->RunCommand(ID_FILE_SAVE_AS));
        }
        EXPECT_EQ(c->View().m_strPath, to.string());
        return Slurp(to);
    };
    const fs::path copy = ren / "copy.cad", sibling = dir_ / "moved" / "multi2.cad",
                   nested = dir_ / "moved" / "deep" / "er" / "multi3.cad";
    fs::create_directories(nested.parent_path());
    EXPECT_EQ(Records(saveAs(copy)), Records(original));
    EXPECT_EQ(StoredPicturePaths(saveAs(sibling)),
              (std::vector<std::string>{"../ren/m1.bmp", "../ren/m2.bmp", "../pics/m3.bmp"}));
    EXPECT_EQ(StoredPicturePaths(saveAs(nested)),
              (std::vector<std::string>{"../../../ren/m1.bmp", "../../../ren/m2.bmp", "../../../pics/m3.bmp"}));
    // Saved again where it is now, no picture moves.
    const std::string nestedText = Slurp(nested);
    SaveIn(frame_, c);
    EXPECT_EQ(Records(Slurp(nested)), Records(nestedText));
    EXPECT_EQ(Texts(boxes_), std::vector<std::string>(2, "No se puede abrir el archivo"));

    // The missing files back where they were: every copy finds every picture.
    fs::rename(away / "m1.bmp", m1);
    fs::rename(away / "m3.bmp", m3);
    fs::current_path(dir_ / "work");
    for (const fs::path& file : {cad, copy, sibling, nested}) {
        SCOPED_TRACE(file.string());
        boxes_.Clear();
        CZentorvikView& v = OpenIn(file)->View();
        EXPECT_TRUE(Texts(boxes_).empty());
        const fs::path found[3] = {m1, m2, m3};
        const int sizes[3][2] = {{3, 2}, {4, 3}, {2, 5}};
        for (int k = 0; k < 3; ++k) {
            EXPECT_EQ(v.m_strContent[k], found[k].string()) << k;
            const CDIB* dib = HeldPicture(v, k);
            ASSERT_NE(dib, nullptr) << k;
            EXPECT_EQ(dib->Width(), sizes[k][0]);
            EXPECT_EQ(dib->Height(), sizes[k][1]);
        }
    }
}

}  // namespace

// The orientation the print dialog shows: its printer properties are opened (as their button
// does), read and closed again; with choose set, that orientation is chosen there first.
QPageLayout::Orientation OrientationInPrintDialog(QWidget* dialog,
                                                  std::optional<QPageLayout::Orientation> choose = {}) {
    std::optional<QPageLayout::Orientation> shown;
    const auto wait = OnNextModal("QPrintPropertiesDialog", [&](QWidget* properties) {
        auto* portrait = properties->findChild<QAbstractButton*>("portrait");
        auto* landscape = properties->findChild<QAbstractButton*>("landscape");
        if (!portrait || !landscape) {
            ADD_FAILURE() << "no orientation buttons";
        } else {
            if (choose) (*choose == QPageLayout::Portrait ? portrait : landscape)->click();
            shown = landscape->isChecked() ? QPageLayout::Landscape : QPageLayout::Portrait;
            EXPECT_NE(portrait->isChecked(), landscape->isChecked());
        }
        auto* d = qobject_cast<QDialog*>(properties);
        if (choose) d->accept();
        else d->reject();
    });
    auto* button = dialog->findChild<QAbstractButton*>("properties");
    EXPECT_NE(button, nullptr);
    if (button) button->click();
    EXPECT_TRUE(shown.has_value());
    return shown.value_or(QPageLayout::Portrait);
}

TEST_F(AppFiles, PrintDialogStartsInTheOrientationOfTheSheet) {
    struct Case {
        int format, customWidth, customHeight;
        QPageLayout::Orientation expected;
    };
    const Case cases[] = {
        {0, 0, 0, QPageLayout::Portrait},      {1, 0, 0, QPageLayout::Landscape},
        {2, 0, 0, QPageLayout::Landscape},     {3, 0, 0, QPageLayout::Landscape},
        {4, 400, 200, QPageLayout::Landscape}, {4, 200, 400, QPageLayout::Portrait},
    };
    CZentorvikDoc& doc = frame_->ActiveChild()->Document();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "format " << c.format << " " << c.customWidth << "x" << c.customHeight);
        doc.m_nPageFormat = c.format;
        doc.m_nCustomWidth = c.customWidth;
        doc.m_nCustomHeight = c.customHeight;
        const auto wait = OnNextModal<QPrintDialog>([&](QPrintDialog* dialog) {
            EXPECT_EQ(OrientationInPrintDialog(dialog), c.expected);
            dialog->reject();
        });
        ASSERT_TRUE(frame_->RunCommand(ID_FILE_PRINT));
    }

    // A landscape sheet printed as the dialog starts comes out on a wide page; the user may
    // still turn the page upright.
    doc.m_nPageFormat = 1;
    for (const bool upright : {false, true}) {
        const fs::path pdf = dir_ / (upright ? "upright.pdf" : "default.pdf");
        const auto wait = OnNextModal<QPrintDialog>([&](QPrintDialog* dialog) {
            if (upright) OrientationInPrintDialog(dialog, QPageLayout::Portrait);
            auto* file = dialog->findChild<QLineEdit*>("filename");
            ASSERT_NE(file, nullptr);
            file->setText(QString::fromStdString(pdf.string()));
            dialog->accept();
        });
        ASSERT_TRUE(frame_->RunCommand(ID_FILE_PRINT));
        std::string bytes;
        ASSERT_TRUE(ReadWholeFile(pdf.string(), bytes));
        const size_t box = bytes.find("/MediaBox [");
        ASSERT_NE(box, std::string::npos);
        double x0 = 0, y0 = 0, width = 0, height = 0;
        ASSERT_EQ(std::sscanf(bytes.c_str() + box, "/MediaBox [%lf %lf %lf %lf", &x0, &y0, &width, &height), 4);
        EXPECT_EQ(width > height, !upright) << width << " x " << height;
    }
}

}  // namespace
}  // namespace zvt_app_file_commands_test
