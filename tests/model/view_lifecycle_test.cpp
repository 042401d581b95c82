#include "model/view_lifecycle.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <deque>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "../test_clock.h"
#include "model/doc.h"
#include "model/globals.h"
#include "model/schematic_file.h"
#include "model/view.h"
#include "platform/file_io.h"
#include "platform/recording_dc.h"
#include "platform/services.h"
#include "platform/window.h"
#include "lifecycle_globals.h"

namespace zvt_model_view_lifecycle_test {
namespace {

namespace fs = std::filesystem;

namespace {

std::string DataFile(const std::string& name) { return std::string(ZV_TEST_DATA) + "/" + name; }

void ResetGlobals() {
    ResetLifecycleGlobals();
    g_nCurrentTool = 0;
    g_bAllFilesMode = 0;
}

bool CloseFlagsClear() {
    return g_bCloseFromDoc == 0 && g_bExitPending == 0 && g_bCloseAnswered == 0 && g_bCloseStarted == 0;
}

// One open document as the framework holds it: document, view and window.
struct OpenDoc {
    CZentorvikDoc doc;
    CZentorvikView view;
    HeadlessWindow window;
    bool closed = false;
};

// The shell as the lifecycle sees it: document windows in opening order, scripted file
// dialogs, and the focus going to the next open document when one closes.
class Shell : public FrameHost {
public:
    StatusBar* GetStatusBar() override { return &bar; }

    // A new document (settings from config.cfg) or, with newDocument false, one opened for a
    // file path as the command line names it (the title is the file's name), set up by its
    // view's initial update.
    OpenDoc& Open(const std::string& titleOrPath, bool newDocument = true) {
        docs.push_back(std::make_unique<OpenDoc>());
        OpenDoc& d = *docs.back();
        if (newDocument) {
            d.doc.SetTitle(titleOrPath);
            d.doc.OnNewDocument();
        } else {
            d.doc.SetTitle(DocumentTitleOf(titleOrPath));
            d.doc.SetPathName(titleOrPath);
        }
        d.view.SetDocument(&d.doc);
        d.view.SetWindow(&d.window);
        d.view.m_pMainFrame = this;
        d.view.OnInitialUpdate();
        return d;
    }

    void Close(CZentorvikView& v) {
        for (auto& d : docs)
            if (&d->view == &v) d->closed = true;
        // The next document window comes to the front and its view receives the focus.
        for (auto& d : docs)
            if (!d->closed) {
                d->view.OnSetFocus();
                break;
            }
    }

    int OpenCount() const {
        int n = 0;
        for (const auto& d : docs) n += d->closed ? 0 : 1;
        return n;
    }

    // Answers of the next dialogs: a name, or nullopt for Cancel.
    static bool Answer(std::deque<std::optional<std::string>>& script, std::vector<std::string>& shown,
                       std::string& name) {
        shown.push_back(name);
        if (script.empty() || !script.front()) {
            if (!script.empty()) script.pop_front();
            return false;
        }
        name = *script.front();
        script.pop_front();
        return true;
    }

    MemoryStatusBar bar;
    std::vector<std::unique_ptr<OpenDoc>> docs;
    std::deque<std::optional<std::string>> saveAnswers, openAnswers;
    std::vector<std::string> saveShown, openShown;  // initial names the dialogs showed
    int mainCloseRequests = 0;
};

// Every test runs in its own empty current directory, with a recording message box, a
// profile in memory and 10-Dec-2026 as today.
class Lifecycle : public ::testing::Test {
protected:
    void SetUp() override {
        char tmpl[] = "/tmp/zv_lifecycle_XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        dir_ = tmpl;
        oldCwd_ = fs::current_path();
        fs::current_path(dir_);
        msgbox::SetBackend(&boxes_);
        services::SetProfile(&profile_);
        SetTodayForTesting(SheetDate{2026, 12, 10});
        ResetGlobals();
        RecentFiles().Clear();

        LifecycleHooks h;
        h.saveAsDialog = [this](CZentorvikView&, std::string& name) {
            return Shell::Answer(shell_.saveAnswers, shell_.saveShown, name);
        };
        h.closeDocument = [this](CZentorvikView& v) { shell_.Close(v); };
        h.postMainWindowClose = [this] { ++shell_.mainCloseRequests; };
        SetLifecycleHooks(std::move(h));
        InstallSchematicLoadHooks([this](CZentorvikView&, std::string& name) {
            return Shell::Answer(shell_.openAnswers, shell_.openShown, name);
        });
    }
    void TearDown() override {
        SetLifecycleHooks({});
        SetSchematicLoadHooks({});
        SetRecentFilesListener(nullptr);
        RecentFiles().Clear();
        msgbox::SetBackend(nullptr);
        services::SetProfile(nullptr);
        testclock::Restore();
        ResetGlobals();
        fs::current_path(oldCwd_);
        fs::remove_all(dir_);
    }

    // The one-wire schematic, copied into the current directory.
    std::string PutMotor(const std::string& name = "motor.cad") {
        fs::copy_file(DataFile("motor.cad"), dir_ / name);
        return name;
    }
    std::string Full(const std::string& name) const { return (dir_ / name).string(); }
    std::vector<std::string> Texts() const {
        std::vector<std::string> t;
        for (const auto& b : boxes_.Boxes()) t.push_back(b.text);
        return t;
    }

    fs::path dir_, oldCwd_;
    RecordingMessageBox boxes_;
    MemoryProfile profile_;
    Shell shell_;
};

const std::string kQuestion = "\xBFGuardar cambios?";

// ---- initial update ---------------------------------------------------------------------------------

TEST_F(Lifecycle, InitialUpdateSetsUpTheFirstNewView) {
    g_strSharedName[5] = "-K1";
    g_nSharedState[5] = 1;
    g_nInBit[2][3] = 1;
    g_nOutByte[7] = 9;
    OpenDoc& d = shell_.Open("Zentor1");
    CZentorvikView& v = d.view;

    EXPECT_EQ(shell_.bar.GetPaneText(0), "Zentorvik");
    EXPECT_EQ(shell_.bar.GetPaneText(1), "Edici\xF3n");
    EXPECT_EQ(shell_.bar.GetPaneText(2), "Stop");
    EXPECT_EQ(v.m_pStatusBar, &shell_.bar);

    // Empty table, start values, whole zoom 2 with the A4 landscape sheet's scroll sizes.
    EXPECT_EQ(v.m_nCount, 0);
    EXPECT_EQ(v.m_nNextNet, 1);
    EXPECT_EQ(v.m_nNextPipeNet, 1);
    EXPECT_EQ(g_strSharedName[5], "");
    EXPECT_EQ(g_nSharedState[5], 0);
    EXPECT_EQ(g_nInBit[2][3], 0);
    EXPECT_EQ(g_nOutByte[7], 0);
    EXPECT_DOUBLE_EQ(d.doc.m_dZoom, 2.0);
    EXPECT_EQ(v.m_nDragX, 40);
    EXPECT_EQ(v.m_nDragY, 20);
    EXPECT_EQ(v.m_nGhostPosX, -1000);
    EXPECT_EQ(v.m_nMarkerX, -10);
    EXPECT_EQ(v.m_nPenWidth, 1);
    EXPECT_EQ(d.window.ScrollWidth(), 674);
    EXPECT_EQ(d.window.ScrollHeight(), 474);
    EXPECT_TRUE(v.m_strPath.empty());

    // Empty title-block fields filled.
    EXPECT_EQ(d.doc.m_strFile, "Zentor1");
    EXPECT_EQ(d.doc.m_strDate, "10-Dec-2026");
    EXPECT_EQ(d.doc.m_strSheetNo, "1");
    EXPECT_EQ(d.doc.m_strSheetCount, "1");

    EXPECT_EQ(d.window.TimerInterval(1), 250);
    EXPECT_EQ(g_nOpenViews, 1);
    EXPECT_EQ(g_bFirstViewDone, 1);
    EXPECT_TRUE(d.window.PaintPending());
    EXPECT_TRUE(boxes_.Boxes().empty());
    EXPECT_FALSE(d.doc.IsModified());
}

TEST_F(Lifecycle, InitialUpdateKeepsTitleBlockTextsThatAreSet) {
    shell_.docs.push_back(std::make_unique<OpenDoc>());
    OpenDoc& d = *shell_.docs.back();
    d.doc.SetTitle("Zentor1");
    d.doc.m_strFile = "plan";
    d.doc.m_strDate = "01-Jan-2020";
    d.doc.m_strSheetNo = "3";
    d.view.SetDocument(&d.doc);
    d.view.SetWindow(&d.window);
    d.view.OnInitialUpdate();
    EXPECT_EQ(d.doc.m_strFile, "plan");
    EXPECT_EQ(d.doc.m_strDate, "01-Jan-2020");
    EXPECT_EQ(d.doc.m_strSheetNo, "3");
    EXPECT_EQ(d.doc.m_strSheetCount, "1");
}

TEST_F(Lifecycle, OnlyTheFirstViewLoadsTheCommandLineFile) {
    PutMotor();
    PutMotor("second.cad");
    OpenDoc& first = shell_.Open(Full("motor.cad"), false);
    EXPECT_EQ(first.view.m_nCount, 1);
    EXPECT_EQ(first.view.m_nType[0], 4000);
    EXPECT_EQ(first.view.m_strPath, Full("motor.cad"));
    EXPECT_EQ(first.doc.GetTitle(), "motor.cad");
    EXPECT_EQ(RecentFiles().Entry(1), Full("motor.cad"));

    // A later document opened by path is not the command line's.
    OpenDoc& later = shell_.Open(Full("second.cad"), false);
    EXPECT_EQ(later.view.m_nCount, 0);
    EXPECT_TRUE(later.view.m_strPath.empty());
    EXPECT_EQ(g_nOpenViews, 2);
    EXPECT_TRUE(boxes_.Boxes().empty());
}

TEST_F(Lifecycle, FirstNewDocumentLoadsNothing) {
    PutMotor("Zentor1");
    OpenDoc& d = shell_.Open("Zentor1");
    EXPECT_EQ(d.view.m_nCount, 0);
    EXPECT_EQ(g_bFirstViewDone, 1);
    EXPECT_EQ(RecentFiles().Size(), 0);
}

TEST_F(Lifecycle, FileOpenLoadsThroughTheDialogOrLeavesTheNewDocumentEmpty) {
    PutMotor();
    shell_.Open("Zentor1");

    g_bFileOpenRequested = 1;
    shell_.openAnswers = {std::nullopt};
    OpenDoc& cancelled = shell_.Open("Zentor2");
    EXPECT_EQ(g_bFileOpenRequested, 0);
    EXPECT_EQ(cancelled.view.m_nCount, 0);
    EXPECT_EQ(cancelled.doc.GetTitle(), "Zentor2");
    EXPECT_EQ(RecentFiles().Size(), 0);

    g_bFileOpenRequested = 1;
    shell_.openAnswers = {"motor.cad"};
    OpenDoc& opened = shell_.Open("Zentor3");
    EXPECT_EQ(g_bFileOpenRequested, 0);
    EXPECT_EQ(opened.view.m_nCount, 1);
    EXPECT_EQ(opened.doc.GetTitle(), "motor.cad");
    EXPECT_EQ(opened.doc.m_strFile, "motor.cad");
    EXPECT_EQ(RecentFiles().Entry(1), Full("motor.cad"));
    EXPECT_EQ(shell_.openShown.size(), 2u);
    EXPECT_EQ(g_nOpenViews, 3);

    // A chosen file the reader cannot use leaves the new document as it was, without a file.
    ASSERT_TRUE(WriteFileAtomic("broken.cad", "Zentorvik*1*4000#"));
    g_bFileOpenRequested = 1;
    shell_.openAnswers = {"broken.cad"};
    OpenDoc& broken = shell_.Open("Zentor4");
    EXPECT_EQ(Texts(), std::vector<std::string>{kMsgInvalidFile});
    EXPECT_TRUE(broken.view.m_strPath.empty());
    EXPECT_EQ(broken.doc.GetTitle(), "Zentor4");
    EXPECT_EQ(broken.doc.m_strFile, "Zentor4");
    EXPECT_EQ(RecentFiles().Size(), 1);
}

// ---- Save and Save As -------------------------------------------------------------------------------

TEST_F(Lifecycle, SaveGoesToSaveAsUntilTheViewHasAFile) {
    OpenDoc& d = shell_.Open("Zentor1");
    d.doc.SetModifiedFlag(true);

    shell_.saveAnswers = {std::nullopt};
    EXPECT_FALSE(d.view.OnFileSave());
    EXPECT_EQ(shell_.saveShown.back(), "*.cad");
    EXPECT_EQ(d.view.m_strPath, "*.cad");
    EXPECT_TRUE(d.doc.IsModified());

    // "*.cad" still counts as no file.
    shell_.saveAnswers = {"plan.cad"};
    EXPECT_TRUE(d.view.OnFileSave());
    EXPECT_EQ(shell_.saveShown.back(), "*.cad");
    EXPECT_TRUE(fs::exists(dir_ / "plan.cad"));
    EXPECT_EQ(d.doc.GetTitle(), "plan.cad");
    EXPECT_EQ(d.doc.m_strFile, "plan.cad");
    EXPECT_FALSE(d.doc.IsModified());
    EXPECT_EQ(RecentFiles().Entry(1), Full("plan.cad"));

    // Now Save writes without a dialog.
    d.doc.SetModifiedFlag(true);
    d.view.AppendSlot();
    d.view.m_nType[0] = 4000;
    EXPECT_TRUE(d.view.OnFileSave());
    EXPECT_EQ(shell_.saveShown.size(), 2u);
    EXPECT_FALSE(d.doc.IsModified());
    std::string bytes;
    ASSERT_TRUE(ReadWholeFile("plan.cad", bytes));
    EXPECT_NE(bytes.find("*4000#"), std::string::npos);
}

// ---- closing one document ---------------------------------------------------------------------------

TEST_F(Lifecycle, SaveQuestionOnFileClose) {
    struct Case {
        const char* what;
        bool modified;
        std::vector<int> answers;
        std::deque<std::optional<std::string>> saveAs;
        bool closes;
        bool written;
        std::vector<std::string> boxes;
    };
    const std::string kCannotSave = "No se puede guardar el archivo";
    const std::vector<Case> cases = {
        {"unmodified", false, {}, {}, true, false, {}},
        {"yes, saved", true, {IDYES}, {"kept.cad"}, true, true, {kQuestion}},
        {"yes, save as cancelled", true, {IDYES}, {std::nullopt}, false, false, {kQuestion}},
        {"yes, file not written", true, {IDYES}, {"nodir/kept.cad"}, false, false, {kQuestion, kCannotSave}},
        {"no", true, {IDNO}, {}, true, false, {kQuestion}},
        {"cancel", true, {IDCANCEL}, {}, false, false, {kQuestion}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ResetGlobals();
        shell_.docs.clear();
        boxes_.Clear();
        fs::remove(dir_ / "kept.cad");
        OpenDoc& d = shell_.Open("Zentor1");
        OpenDoc& other = shell_.Open("Zentor2");
        d.doc.SetModifiedFlag(c.modified);
        boxes_.Script(c.answers);
        shell_.saveAnswers = c.saveAs;

        EXPECT_EQ(DocFileClose(d.view), c.closes);
        EXPECT_EQ(d.closed, c.closes);
        EXPECT_FALSE(other.closed);
        EXPECT_EQ(g_nOpenViews, c.closes ? 1 : 2);
        EXPECT_EQ(fs::exists(dir_ / "kept.cad"), c.written);
        EXPECT_EQ(Texts(), c.boxes);
        for (const auto& b : boxes_.Boxes()) {
            EXPECT_EQ(b.caption, "Zentorvik");
            if (b.text == kQuestion) {
                EXPECT_EQ(b.flags & 0xF, static_cast<unsigned>(MB_YESNOCANCEL));
            }
        }
        // A document that stays open keeps its changes.
        if (!c.closes) {
            EXPECT_TRUE(d.doc.IsModified());
        }
        EXPECT_TRUE(CloseFlagsClear());
        EXPECT_EQ(shell_.mainCloseRequests, 0);
    }
}

TEST_F(Lifecycle, FileCloseOfTheLastDocumentKeepsTheMainWindow) {
    OpenDoc& d = shell_.Open("Zentor1");
    EXPECT_TRUE(DocFileClose(d.view));
    EXPECT_EQ(g_nOpenViews, 0);
    EXPECT_EQ(shell_.mainCloseRequests, 0);
    EXPECT_TRUE(CloseFlagsClear());
}

TEST_F(Lifecycle, FileCloseOfOneOfThreeLeavesTwo) {
    shell_.Open("Zentor1");
    OpenDoc& middle = shell_.Open("Zentor2");
    shell_.Open("Zentor3");
    EXPECT_TRUE(DocFileClose(middle.view));
    EXPECT_EQ(shell_.OpenCount(), 2);
    EXPECT_EQ(g_nOpenViews, 2);
    EXPECT_TRUE(CloseFlagsClear());
    // A further close from the document while one runs sends nothing.
    g_bCloseFromDoc = 1;
    EXPECT_FALSE(DocFileClose(shell_.docs[0]->view));
    EXPECT_EQ(shell_.OpenCount(), 2);
}

// ---- closing all documents in turn ------------------------------------------------------------------

TEST_F(Lifecycle, FileExitClosesEveryDocumentAndThenTheMainWindow) {
    shell_.Open("Zentor1");
    OpenDoc& second = shell_.Open("Zentor2");
    shell_.Open("Zentor3");
    second.doc.SetModifiedFlag(true);
    boxes_.Script({IDNO});

    EXPECT_TRUE(shell_.docs[0]->view.OnFileExit());
    EXPECT_EQ(shell_.OpenCount(), 0);
    EXPECT_EQ(g_nOpenViews, 0);
    EXPECT_EQ(Texts(), std::vector<std::string>{kQuestion});
    EXPECT_EQ(shell_.mainCloseRequests, 1);
    EXPECT_TRUE(CloseFlagsClear());
    // With no view open the main window's close request ends the program.
    EXPECT_EQ(SaveAllModified(false), MainCloseAnswer::EndProgram);
}

TEST_F(Lifecycle, RefusalOnTheSecondDocumentStopsTheChain) {
    struct Case {
        const char* what;
        std::vector<int> answers;
        std::deque<std::optional<std::string>> saveAs;
    };
    const std::vector<Case> cases = {
        {"cancel", {IDCANCEL}, {}},
        {"yes, save as cancelled", {IDYES}, {std::nullopt}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ResetGlobals();
        shell_.docs.clear();
        boxes_.Clear();
        shell_.mainCloseRequests = 0;
        shell_.Open("Zentor1");
        OpenDoc& second = shell_.Open("Zentor2");
        OpenDoc& third = shell_.Open("Zentor3");
        second.doc.SetModifiedFlag(true);
        third.doc.SetModifiedFlag(true);
        boxes_.Script(c.answers);
        shell_.saveAnswers = c.saveAs;

        EXPECT_TRUE(shell_.docs[0]->view.OnFileExit());
        EXPECT_TRUE(shell_.docs[0]->closed);
        EXPECT_FALSE(second.closed);
        EXPECT_FALSE(third.closed);
        EXPECT_TRUE(second.doc.IsModified());
        EXPECT_EQ(g_nOpenViews, 2);
        EXPECT_EQ(Texts(), std::vector<std::string>{kQuestion});  // the third was not asked
        EXPECT_EQ(shell_.mainCloseRequests, 0);
        EXPECT_TRUE(CloseFlagsClear());
        // The focus coming back to a view later starts nothing.
        third.view.OnSetFocus();
        EXPECT_FALSE(third.closed);
    }
}

TEST_F(Lifecycle, ClosingTheMainWindowAsksEveryDocument) {
    EXPECT_EQ(SaveAllModified(false), MainCloseAnswer::EndProgram);
    OpenDoc& first = shell_.Open("Zentor1");
    OpenDoc& second = shell_.Open("Zentor2");
    first.doc.SetModifiedFlag(true);
    second.doc.SetModifiedFlag(true);

    EXPECT_EQ(SaveAllModified(true), MainCloseAnswer::CloseDocuments);
    EXPECT_EQ(g_bExitPending, 1);
    EXPECT_EQ(SaveAllModified(true), MainCloseAnswer::KeepOpen);

    // The first view to receive the focus starts the chain; each document is asked.
    boxes_.Script({IDNO, IDNO});
    first.view.OnSetFocus();
    EXPECT_TRUE(first.closed);
    EXPECT_TRUE(second.closed);
    EXPECT_EQ(Texts(), (std::vector<std::string>{kQuestion, kQuestion}));
    EXPECT_EQ(g_nOpenViews, 0);
    EXPECT_EQ(shell_.mainCloseRequests, 1);
    EXPECT_EQ(SaveAllModified(false), MainCloseAnswer::EndProgram);
}

// ---- recent files -----------------------------------------------------------------------------------

TEST_F(Lifecycle, RecentFileListKeepsFourDistinctFilesMostRecentFirst) {
    struct Case {
        const char* what;
        std::vector<std::string> added;
        std::vector<std::string> expected;
    };
    const std::vector<Case> cases = {
        {"order", {"/a.cad", "/b.cad"}, {"/b.cad", "/a.cad", "", ""}},
        {"repeat moves up", {"/a.cad", "/b.cad", "/c.cad", "/a.cad"}, {"/a.cad", "/c.cad", "/b.cad", ""}},
        {"first again", {"/a.cad", "/b.cad", "/b.cad"}, {"/b.cad", "/a.cad", "", ""}},
        {"limit four", {"/a", "/b", "/c", "/d", "/e"}, {"/e", "/d", "/c", "/b"}},
        {"last moves up", {"/a", "/b", "/c", "/d", "/a"}, {"/a", "/d", "/c", "/b"}},
        {"empty ignored", {"/a", ""}, {"/a", "", "", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RecentFileList list;
        for (const auto& p : c.added) list.Add(p);
        for (int k = 1; k <= 4; ++k) EXPECT_EQ(list.Entry(k), c.expected[static_cast<size_t>(k - 1)]) << k;
    }
}

TEST_F(Lifecycle, RecentFilesAreStoredInTheProfile) {
    profile_.WriteString("Recent File List", "File1", "/x/one.cad");
    profile_.WriteString("Recent File List", "File3", "/x/three.cad");
    RecentFiles().Load(profile_);
    EXPECT_EQ(RecentFiles().Entry(1), "/x/one.cad");
    EXPECT_EQ(RecentFiles().Entry(2), "/x/three.cad");
    EXPECT_EQ(RecentFiles().Size(), 2);

    // Opening and saving enter the file at once, as a full path, and store the list.
    int changes = 0;
    SetRecentFilesListener([&] { ++changes; });
    NoteRecentFile("sub/../plan.cad");
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(profile_.GetString("Recent File List", "File1", "?"), Full("plan.cad"));
    EXPECT_EQ(profile_.GetString("Recent File List", "File2", "?"), "/x/one.cad");
    EXPECT_EQ(profile_.GetString("Recent File List", "File3", "?"), "/x/three.cad");
    EXPECT_EQ(profile_.GetString("Recent File List", "File4", "?"), "");

    RecentFileList reread;
    reread.Load(profile_);
    EXPECT_EQ(reread.Entry(1), Full("plan.cad"));
    EXPECT_EQ(reread.Size(), 3);
}

// A list stored with bare names (as files were once kept) loads: each name stands for the
// file in the directory the program started in, for good, and a repeat counts once.
TEST_F(Lifecycle, RecentFilesStoredAsBareNamesOpenTheFilesOfTheStartDirectory) {
    PutMotor("plan.cad");
    profile_.WriteString("Recent File List", "File1", "plan.cad");
    profile_.WriteString("Recent File List", "File2", "/x/one.cad");
    profile_.WriteString("Recent File List", "File3", Full("plan.cad"));
    profile_.WriteString("Recent File List", "File4", "gone.cad");
    RecentFiles().Load(profile_);
    EXPECT_EQ(RecentFiles().Entry(1), Full("plan.cad"));
    EXPECT_EQ(RecentFiles().Entry(2), "/x/one.cad");
    EXPECT_EQ(RecentFiles().Entry(3), Full("gone.cad"));
    EXPECT_EQ(RecentFiles().Size(), 3);

    // Another folder became the current directory since: the entry still opens its file.
    OpenDoc& d = shell_.Open("Zentor1");
    fs::create_directory(dir_ / "elsewhere");
    fs::current_path(dir_ / "elsewhere");
    PutMotor("elsewhere/plan.cad");
    d.view.OnFileMruFile1();
    EXPECT_EQ(d.view.m_strPath, Full("plan.cad"));
    EXPECT_EQ(d.view.m_nCount, 1);
    EXPECT_EQ(d.doc.GetTitle(), "plan.cad");
    d.view.OnFileMruFile3();
    EXPECT_EQ(Texts(), std::vector<std::string>{kMsgCannotOpenFile});
    EXPECT_EQ(d.view.m_strPath, Full("plan.cad"));
    fs::current_path(dir_);
}

// A recent entry naming a file longer than any schematic (sparse here, of 1 and 64 GiB, one
// starting as a schematic does) is refused from its length: "No se puede leer el archivo", the
// schematic on show and its file stay, and nothing of the long file is read.
TEST_F(Lifecycle, RecentFileLongerThanAnySchematicIsRefusedUnread) {
    PutMotor();
    std::string head;
    ASSERT_TRUE(ReadWholeFile("motor.cad", head));
    head.resize(head.find("$$$"));
    const struct {
        const char* name;
        std::uint64_t size;
        std::string head;
    } files[] = {
        {"long1.cad", std::uint64_t{1} << 30, ""},
        {"long64.cad", std::uint64_t{64} << 30, head},
        {"justover.cad", kWholeFileMax + 1, head},
    };
    OpenDoc& d = shell_.Open("Zentor1");
    ASSERT_TRUE(OpenSchematicPath(d.view, "motor.cad"));
    for (const auto& f : files) {
        SCOPED_TRACE(f.name);
        std::ofstream(f.name, std::ios::binary) << f.head;
        fs::resize_file(f.name, f.size);
        NoteRecentFile(f.name);
        boxes_.Clear();
        d.view.OnFileMruFile1();
        EXPECT_EQ(Texts(), std::vector<std::string>{kMsgCannotReadFile});
        EXPECT_EQ(d.view.m_strPath, Full("motor.cad"));
        EXPECT_EQ(d.view.m_nCount, 1);
        EXPECT_EQ(d.doc.GetTitle(), "motor.cad");

        // Read by the reader itself (the command line's way), it is said the same and leaves
        // the view empty, as a file that cannot be read does.
        boxes_.Clear();
        OpenDoc& other = shell_.Open("Zentor2");
        other.view.m_strPath = f.name;
        g_bOpenWithoutDialog = 1;
        other.view.LoadSchematic();
        EXPECT_EQ(Texts(), std::vector<std::string>{kMsgCannotReadFile});
        EXPECT_EQ(other.view.m_nCount, 0);
        fs::remove(f.name);
    }
}

TEST_F(Lifecycle, RecentFileIntoAModifiedDocumentAsksFirst) {
    PutMotor();
    NoteRecentFile("motor.cad");
    OpenDoc& d = shell_.Open("Zentor1");
    // The document holds two elements of its own.
    d.view.AppendSlot();
    d.view.AppendSlot();
    d.view.m_nType[0] = d.view.m_nType[1] = 1;
    d.doc.SetModifiedFlag(true);

    boxes_.Script({IDCANCEL});
    d.view.OnFileMruFile1();
    EXPECT_EQ(Texts(), std::vector<std::string>{kQuestion});
    EXPECT_EQ(d.view.m_nCount, 2);
    EXPECT_TRUE(d.doc.IsModified());

    // Yes with Save As cancelled keeps the document as it is too.
    boxes_.Clear();
    boxes_.Script({IDYES});
    shell_.saveAnswers = {std::nullopt};
    d.view.OnFileMruFile1();
    EXPECT_EQ(d.view.m_nCount, 2);

    boxes_.Clear();
    boxes_.Script({IDNO});
    d.view.OnFileMruFile1();
    EXPECT_EQ(Texts(), std::vector<std::string>{kQuestion});
    EXPECT_EQ(d.view.m_nCount, 1);
    EXPECT_EQ(d.view.m_strPath, Full("motor.cad"));
    EXPECT_EQ(d.doc.GetTitle(), "motor.cad");
    EXPECT_FALSE(d.doc.IsModified());

    // Unmodified: no question.
    boxes_.Clear();
    d.view.OnFileMruFile1();
    EXPECT_TRUE(boxes_.Boxes().empty());
    EXPECT_EQ(d.view.m_nCount, 1);
}

TEST_F(Lifecycle, MissingRecentFileLeavesTheSchematicAlone) {
    NoteRecentFile("gone.cad");
    OpenDoc& d = shell_.Open("Zentor1");
    d.view.AppendSlot();
    d.view.m_nType[0] = 1;
    d.doc.SetModifiedFlag(true);
    d.view.OnFileMruFile1();
    EXPECT_EQ(Texts(), std::vector<std::string>{"No se puede abrir el archivo"});
    EXPECT_EQ(d.view.m_nCount, 1);
    EXPECT_TRUE(d.view.m_strPath.empty());
    // An entry beyond the list is empty: the same message.
    boxes_.Clear();
    d.view.OnFileMruFile4();
    EXPECT_EQ(Texts(), std::vector<std::string>{"No se puede abrir el archivo"});
}

// The title block's file row holds the file's name, never its folder, however the file was
// opened, and no more of it than the row's width: a recent file, named by its full path, and a
// file named on the command line show in the block as one chosen in the open dialog does.
TEST_F(Lifecycle, TitleBlockFileRowNamesTheFileHoweverItWasOpened) {
    PutMotor();
    PutMotor("a_rather_long_schematic_name.cad");
    OpenDoc& d = shell_.Open(Full("motor.cad"), false);  // the command line's file
    EXPECT_EQ(d.doc.GetTitle(), "motor.cad");
    EXPECT_EQ(d.doc.m_strFile, "motor.cad");

    // Drawn right-justified in its 20 characters, as a name typed in the title-block dialog.
    RecordingDC dc;
    d.doc.m_nTitleAlign7 = 0;
    d.view.DrawTitleBlockTall(dc, d.doc.m_dZoom, 0, 0);
    int rows = 0;
    for (const std::string& line : dc.Lines()) rows += line.ends_with(" left 0 \"           motor.cad\"");
    EXPECT_EQ(rows, 1);

    NoteRecentFile("a_rather_long_schematic_name.cad");
    NoteRecentFile("motor.cad");
    // The second entry each time: the file opened goes to the top.
    for (const char* file : {"a_rather_long_schema", "motor.cad"}) {
        d.view.OnFileMruFile2();
        EXPECT_EQ(d.view.m_strPath, RecentFiles().Entry(1));
        EXPECT_EQ(d.doc.m_strFile, file);
    }

    // Save As names the file by the dialog's name, cut to the row as well.
    shell_.saveAnswers = {"another_rather_long_name.cad"};
    ASSERT_TRUE(d.view.OnFileSaveAs());
    EXPECT_EQ(d.doc.m_strFile, "another_rather_long_");
    EXPECT_TRUE(boxes_.Boxes().empty());
}

TEST_F(Lifecycle, LoadingIntoASimulatingViewStartsItsSimulationAgain) {
    PutMotor();
    NoteRecentFile("motor.cad");
    for (int allFiles : {0, 1}) {
        SCOPED_TRACE(allFiles);
        OpenDoc& d = shell_.Open("Zentor1");
        d.view.m_bSimulating = 1;
        g_bAllFilesMode = allFiles;
        g_nPass = 5;
        g_nEditPosition = 483, g_nEditValue = 30;  // the actuator's last drawing
        shell_.bar.SetPaneText(2, "Stop");
        d.view.OnFileMruFile1();
        EXPECT_EQ(d.view.m_nCount, 1);
        // In all-files mode the actuator's drawing buffer starts over with the schematic.
        EXPECT_EQ(g_nEditPosition, allFiles ? 0 : 483);
        EXPECT_EQ(g_nEditValue, allFiles ? 0 : 30);
        g_nEditPosition = g_nEditValue = 0;
        // Started again: the loaded wire has its net, the run state shows.
        EXPECT_EQ(shell_.bar.GetPaneText(2), "Run");
        EXPECT_EQ(d.view.m_bSimulating, 1);
        EXPECT_EQ(d.view.m_nNet1[0], 1);
        g_bAllFilesMode = 0;
    }
    // A view that does not simulate stays in edit mode.
    OpenDoc& d = shell_.Open("Zentor9");
    d.view.OnFileMruFile1();
    EXPECT_EQ(d.view.m_bSimulating, 0);
}

// ---- printing ---------------------------------------------------------------------------------------

TEST_F(Lifecycle, PrintJobUsesThePrintZoomAndRestoresTheScreen) {
    struct Case {
        int format;
        float scale;
        double zoom;
    };
    const std::vector<Case> cases = {{0, 1.0f, 10.0}, {1, 1.0f, 10.0}, {2, 1.0f, 7.1},
                                     {3, 2.0f, 14.2}, {4, 0.5f, 5.0}};
    OpenDoc& d = shell_.Open("Zentor1");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.format);
        d.doc.m_nPageFormat = c.format;
        d.doc.m_fPrintScale = c.scale;
        d.doc.m_dZoom = 3.0;
        d.doc.m_bGrid = 1;
        d.doc.m_bCrossHair = 1;
        g_nCurrentTool = 4000;

        d.view.OnBeginPrinting();
        EXPECT_NEAR(d.doc.m_dZoom, c.zoom, 1e-6);
        EXPECT_EQ(d.doc.m_bGrid, 0);
        EXPECT_EQ(d.doc.m_bCrossHair, 0);
        EXPECT_EQ(d.view.m_bPrinting, 1);
        EXPECT_EQ(g_nCurrentTool, 0);

        d.view.OnEndPrinting();
        EXPECT_DOUBLE_EQ(d.doc.m_dZoom, 3.0);
        EXPECT_EQ(d.doc.m_bGrid, 1);
        EXPECT_EQ(d.doc.m_bCrossHair, 1);
        EXPECT_EQ(d.view.m_bPrinting, 0);
        EXPECT_FALSE(d.doc.IsModified());
    }
}

}  // namespace

}  // namespace
}  // namespace zvt_model_view_lifecycle_test
