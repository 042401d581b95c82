// The application shell in its real windows: toolbars and palette pages, the commands behind
// the buttons and menus, their states, the keys of the view's window, the splash and a
// picture of the main window.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QMenu>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QMessageBox>
#include <QMouseEvent>
#include <QShortcut>
#include <QTimer>
#include <QToolBar>
#include <filesystem>
#include <functional>
#include <set>

#include "../model/lifecycle_globals.h"
#include "../qt/qt_test_util.h"
#include "app/app.h"
#include "app/child_frame.h"
#include "app/main_frame.h"
#include "app/splash.h"
#include "editing/command_ids.h"
#include "editing/tool_commands.h"
#include "model/doc.h"
#include "model/globals.h"
#include "model/types.h"
#include "model/view.h"
#include "model/view_lifecycle.h"
#include "platform/file_io.h"
#include "platform/qt/qt_status_bar.h"
#include "platform/qt/surface_widget.h"
#include "platform/services.h"

namespace zvt_app_shell_test {
namespace {

namespace fs = std::filesystem;

namespace {

// Puts the process-wide state back to editing with no tool, no pick and default drawing options.
// The fixtures call it before and after a test, since these globals outlive the application
// object.
void ResetGlobals() {
    ResetLifecycleGlobals();
    g_nCurrentTool = 0;
    g_nToolVariant = 0;
    g_bComponentPicked = 0;
    g_nSelectedCount = 0;
    g_bAllFilesMode = 0;
    g_bColouredWire = 0;
    g_nLineSize = 0;
}

using qttest::ChooseInNextFileDialog;
using qttest::OnNextModal;

// The buttons of a toolbar by command, separators as 0.
std::vector<int> Buttons(QToolBar* bar) {
    std::vector<int> ids;
    // The command id travels in the action's data. An action without a number there would read as
    // 0 too, like a separator.
    for (QAction* a : bar->actions()) ids.push_back(a->isSeparator() ? 0 : a->data().toInt());
    return ids;
}

int VisiblePaletteBars(CMainFrame* frame) {
    int n = 0;
    // Pages count from 1, the last one included. isHidden is asked and not isVisible, because a
    // bar in a frame that was not shown yet is invisible even when it is switched on.
    for (int p = 1; p <= CMainFrame::kPaletteBarCount; ++p) n += frame->PaletteBar(p)->isHidden() ? 0 : 1;
    return n;
}

// The application with one empty document, in an empty current directory, with message
// boxes recorded and the program's end counted.
class Shell : public ::testing::Test {
protected:
    void SetUp() override {
        char tmpl[] = "/tmp/zv_shell_XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        dir_ = tmpl;
        oldCwd_ = fs::current_path();
        fs::current_path(dir_);
        // The globals and the recent files are cleared before InitInstance, so that the
        // application starts from the same state in each test.
        ResetGlobals();
        g_bSplashShown = 1;  // the splash has its own test
        RecentFiles().Clear();
        ASSERT_TRUE(app_.InitInstance());
        msgbox::SetBackend(&boxes_);
        services::SetProfile(&profile_);
        services::SetClipboard(&clipboard_);
        frame_ = app_.MainFrame();
        // The end of the program is only counted, so a test can close the main window and go on.
        frame_->m_fnEndProgram = [this] { ++ends_; };
        // Waits until the first paint is done, so that tests do not meet it halfway. The lambda
        // looks up the active child on each try, so the start must have left a document open.
        ASSERT_TRUE(qttest::SpinUntil([&] { return !View().Window() || !Surface()->PaintPending(); }));
    }
    void TearDown() override {
        // The recording objects are declared after app_ and are destroyed before it, so the
        // pointers to them are taken back here while both still exist.
        msgbox::SetBackend(nullptr);
        services::SetProfile(nullptr);
        services::SetClipboard(nullptr);
        services::SetBeep(nullptr);
        RecentFiles().Clear();
        ResetGlobals();
        fs::current_path(oldCwd_);
        fs::remove_all(dir_);
    }

    // Looked up anew on each call, because the active document changes when one is opened or
    // closed. View and Surface use the result unchecked, so they need an open document.
    CChildFrame* Child() const { return frame_->ActiveChild(); }
    CZentorvikView& View() const { return Child()->View(); }
    SurfaceWidget* Surface() const { return Child()->Surface(); }
    // Only the press is sent, and it goes to the surface widget itself, not to its viewport as the
    // mouse events do. It has been handled when the call returns.
    void Key(int key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QKeyEvent press(QEvent::KeyPress, key, mods);
        QApplication::sendEvent(Surface(), &press);
    }
    // A motor at (60, 60) model units.
    int PutMotor() {
        CZentorvikView& v = View();
        // The box is relative to the position, so the motor covers 50 to 70 in both directions.
        // The slot is not picked: a test that needs a pick sets m_nPicked and g_bComponentPicked
        // itself.
        const int i = v.AppendSlot();
        v.m_nType[i] = CT_MOTOR_3PH;
        v.m_strName[i] = "-M1";
        v.m_nX[i] = v.m_nY[i] = 60;
        v.m_nBoxX1[i] = v.m_nBoxY1[i] = -10;
        v.m_nBoxX2[i] = v.m_nBoxY2[i] = 10;
        return i;
    }
    // The caption must match exactly. The result is null when no entry has it, and also when the
    // entry found has no menu.
    QMenu* Menu(const QString& caption) const {
        for (QAction* top : frame_->menuBar()->actions())
            if (top->text() == caption) return top->menu();
        return nullptr;
    }

    fs::path dir_, oldCwd_;
    CZentorvikApp app_;
    CMainFrame* frame_ = nullptr;
    RecordingMessageBox boxes_;
    MemoryProfile profile_;
    MemoryClipboard clipboard_;
    int ends_ = 0;
};

}  // namespace

TEST_F(Shell, EveryPaletteCommandIsOnItsPageWithAnImageAndSelectsItsTool) {
    for (const PalettePage& page : PalettePages()) {
        SCOPED_TRACE(page.page);
        QToolBar* bar = frame_->PaletteBar(page.page);
        ASSERT_NE(bar, nullptr);
        EXPECT_EQ(bar->objectName(), QStringLiteral("toolbar%1").arg(page.toolbar));
        std::vector<int> expected;
        for (const PaletteButton& b : page.buttons) {
            // Built in the form Buttons returns, with a 0 ahead of each button that has a
            // separator before it, so one comparison covers ids, order and grouping.
            if (b.separatorBefore) expected.push_back(0);
            expected.push_back(b.id);
        }
        EXPECT_EQ(Buttons(bar), expected);
        for (const PaletteButton& b : page.buttons) {
            QAction* a = frame_->Action(b.id);
            EXPECT_FALSE(a->icon().isNull()) << b.id;
            EXPECT_FALSE(a->toolTip().isEmpty()) << b.id;
        }
    }
    for (const PaletteCommand& c : PaletteCommands()) {
        // Cleared before each trigger; a command that did nothing could otherwise pass on the tool
        // left by the one before.
        g_nCurrentTool = 0;
        frame_->Action(c.id)->trigger();
        EXPECT_EQ(g_nCurrentTool, c.type) << c.id;
    }
    // The tool's cursor: a cross over the drawing.
    frame_->UpdateCommandStates();
    // The tool of the last command in the loop is still selected here, which is what the cross
    // depends on.
    EXPECT_EQ(Surface()->viewport()->cursor().shape(), Qt::CrossCursor);
}

TEST_F(Shell, FixedBarsCarryTheirButtonsInOrder) {
    EXPECT_EQ(frame_->Toolbar(0)->objectName(), QStringLiteral("toolbar128"));
    EXPECT_EQ(Buttons(frame_->Toolbar(0)),
              (std::vector<int>{ID_FILE_NEW, ID_FILE_OPEN, ID_FILE_SAVE, ID_FILE_PRINT, 0, ID_EDIT_CUT, ID_EDIT_COPY,
                                ID_EDIT_PASTE, 0, ID_VIEW_ZOOM_IN, ID_VIEW_ZOOM_OUT, ID_VIEW_ZOOM_WINDOW,
                                ID_VIEW_ZOOM_ALL, ID_VIEW_ZOOM_PREVIOUS, 0, ID_EDIT_UNDO, ID_EDIT_REDO, 0,
                                ID_ROTATE_LEFT, ID_ROTATE_RIGHT, ID_MIRROR_VERTICAL, ID_MIRROR_HORIZONTAL, 0,
                                ID_MODE_SIMULATE, ID_MODE_STOP, ID_MODE_PAUSE, ID_MODE_STEP, ID_MODE_SIMULATE_FILE,
                                ID_MODE_SIMULATE_ALL_FILES, 0, ID_APP_ABOUT}));
    // Pages 1 to 14 as always, then the three pages that had no button.
    EXPECT_EQ(Buttons(frame_->Toolbar(1)),
              (std::vector<int>{ID_PAGE_SUPPLIES, ID_PAGE_FUSES, ID_PAGE_BREAKERS, ID_PAGE_CONTACTORS, ID_PAGE_MOTORS,
                                ID_PAGE_DRIVES, 0, ID_PAGE_CONTACTS, ID_PAGE_BUTTONS, ID_PAGE_SENSORS, ID_PAGE_COILS,
                                0, ID_PAGE_LOGIC, ID_PAGE_GRAFCET, ID_PAGE_IO, 0, ID_PAGE_WIRES, 0,
                                ID_PAGE_PNEUMATICS, ID_PAGE_SOLID_STATE, ID_PAGE_LOGIC_CONTACTS}));
    EXPECT_EQ(frame_->Action(ID_PAGE_FUSES)->toolTip(), QString::fromUtf8("熔断器、 断开连接"));
    EXPECT_EQ(Buttons(frame_->Toolbar(19)).size(), 9u);
    EXPECT_EQ(Buttons(frame_->Toolbar(20)).size(), 19u);  // 17 buttons, 2 separators
    EXPECT_EQ(frame_->toolBarArea(frame_->Toolbar(19)), Qt::LeftToolBarArea);
    EXPECT_EQ(frame_->toolBarArea(frame_->Toolbar(20)), Qt::RightToolBarArea);
    EXPECT_EQ(frame_->toolBarArea(frame_->Toolbar(0)), Qt::TopToolBarArea);
    for (int k = 0; k < CMainFrame::kToolbarCount; ++k) {
        // Covers the palette pages as well as the fixed bars, as far as kToolbarCount reaches;
        // separators have no image and are passed over.
        for (QAction* a : frame_->Toolbar(k)->actions()) {
            if (!a->isSeparator()) {
                EXPECT_FALSE(a->icon().isNull()) << a->data().toInt();
            }
        }
    }
}

TEST_F(Shell, PagesShowOneBarAtATimeAndTogglesWorkBeside) {
    // Page 0 stands for no page: at the start no palette bar is shown.
    EXPECT_EQ(VisiblePaletteBars(frame_), 0);
    EXPECT_EQ(frame_->PalettePage(), 0);
    ASSERT_TRUE(frame_->RunCommand(ID_PAGE_SUPPLIES));
    EXPECT_EQ(frame_->PalettePage(), 1);
    EXPECT_FALSE(frame_->PaletteBar(1)->isHidden());
    EXPECT_EQ(VisiblePaletteBars(frame_), 1);
    ASSERT_TRUE(frame_->RunCommand(ID_PAGE_WIRES));
    // The page number is not the place of its button: the wires button is the 14th on the bar,
    // separators not counted, yet it shows page 9.
    EXPECT_EQ(frame_->PalettePage(), 9);
    EXPECT_FALSE(frame_->PaletteBar(9)->isHidden());
    EXPECT_EQ(VisiblePaletteBars(frame_), 1);
    ASSERT_TRUE(frame_->RunCommand(ID_PAGE_LOGIC_CONTACTS));
    EXPECT_FALSE(frame_->PaletteBar(17)->isHidden());
    EXPECT_EQ(VisiblePaletteBars(frame_), 1);

    // A toggle shows a bar beside the page and checks its entry; a resize hides it again
    // and keeps the check.
    ASSERT_TRUE(frame_->RunCommand(ID_BAR_FUSES));
    EXPECT_FALSE(frame_->PaletteBar(2)->isHidden());
    EXPECT_EQ(frame_->CommandCheck(ID_BAR_FUSES), 1);
    EXPECT_EQ(VisiblePaletteBars(frame_), 2);
    // The resize event hides the toggled bar, so the test runs the event loop until it is idle
    // before looking.
    frame_->resize(frame_->width() + 40, frame_->height());
    qttest::SpinUntilIdle();
    EXPECT_TRUE(frame_->PaletteBar(2)->isHidden());
    EXPECT_FALSE(frame_->PaletteBar(17)->isHidden());
    EXPECT_EQ(frame_->CommandCheck(ID_BAR_FUSES), 1);
    // The check survived the resize although the bar did not, so this run takes the check away and
    // does not bring the bar back.
    ASSERT_TRUE(frame_->RunCommand(ID_BAR_FUSES));
    EXPECT_EQ(frame_->CommandCheck(ID_BAR_FUSES), 0);

    // The toolbar entry shows and hides the main bar only.
    EXPECT_EQ(frame_->CommandCheck(ID_VIEW_TOOLBAR), 1);
    ASSERT_TRUE(frame_->RunCommand(ID_VIEW_TOOLBAR));
    EXPECT_TRUE(frame_->Toolbar(0)->isHidden());
    EXPECT_EQ(frame_->CommandCheck(ID_VIEW_TOOLBAR), 0);
    EXPECT_FALSE(frame_->PaletteBar(17)->isHidden());
    ASSERT_TRUE(frame_->RunCommand(ID_VIEW_TOOLBAR));

    // While the view simulates the pages are disabled, the toggles are not.
    View().m_bSimulating = 1;
    // Only the flag is set, no simulation runs. RunCommand answers false for a command that is
    // disabled at that moment.
    EXPECT_FALSE(frame_->RunCommand(ID_PAGE_SUPPLIES));
    EXPECT_TRUE(frame_->IsCommandEnabled(ID_BAR_SUPPLIES));
    View().m_bSimulating = 0;

    // The Bars menu carries a toggle for every page.
    std::set<int> toggles;
    // Separators add a harmless 0 to the set, since the test only asks whether each page's toggle
    // is among the entries.
    for (QAction* a : Menu(QString::fromUtf8("条形图"))->actions()) toggles.insert(a->data().toInt());
    for (const PalettePage& page : PalettePages()) EXPECT_TRUE(toggles.count(page.toggleCommand)) << page.page;
}

TEST_F(Shell, ButtonStatesFollowTheViewWithoutACommand) {
    // 32828 is the palette command that selects CT_MOTOR_3PH; it serves here as the example of a
    // command that belongs to editing.
    QAction* motor = frame_->Action(32828);
    QAction* pause = frame_->Action(ID_MODE_PAUSE);
    QAction* cut = frame_->Action(ID_EDIT_CUT);
    QAction* simulate = frame_->Action(ID_MODE_SIMULATE);
    EXPECT_TRUE(motor->isEnabled());
    EXPECT_FALSE(pause->isEnabled());
    EXPECT_FALSE(cut->isEnabled());
    EXPECT_TRUE(frame_->Action(ID_MODE_SIMULATE_FILE)->isChecked());
    EXPECT_FALSE(frame_->Action(ID_MODE_SIMULATE_ALL_FILES)->isChecked());

    // A pick made by the pointer, and a simulation started elsewhere, reach the buttons.
    g_bComponentPicked = 1;
    // No command runs and no update is called: the button has to follow the flag through the event
    // loop alone, so the test waits for it.
    ASSERT_TRUE(qttest::SpinUntil([&] { return cut->isEnabled(); }));
    g_bComponentPicked = 0;
    View().m_bSimulating = 1;
    ASSERT_TRUE(qttest::SpinUntil([&] { return pause->isEnabled(); }));
    // The pause button coming alive shows that the states have been refreshed, so the other
    // buttons can be read without another wait.
    EXPECT_FALSE(motor->isEnabled());
    EXPECT_FALSE(cut->isEnabled());
    EXPECT_TRUE(simulate->isEnabled());
    EXPECT_TRUE(frame_->Action(ID_VIEW_ZOOM_IN)->isEnabled());
    EXPECT_TRUE(frame_->Action(ID_EDIT_TITLE_BLOCK)->isEnabled());
    EXPECT_FALSE(frame_->Action(ID_FILE_SETTINGS)->isEnabled());
    View().m_bSimulating = 0;
    g_bAllFilesMode = 1;
    // This part is about which entry carries the check, so the refresh is called directly and not
    // waited for.
    frame_->UpdateCommandStates();
    EXPECT_FALSE(frame_->Action(ID_MODE_SIMULATE_FILE)->isChecked());
    EXPECT_TRUE(frame_->Action(ID_MODE_SIMULATE_ALL_FILES)->isChecked());
    // Nothing handles these.
    EXPECT_FALSE(frame_->IsCommandEnabled(ID_MODE_PLC_EXCHANGE));
    EXPECT_FALSE(frame_->IsCommandEnabled(ID_WINDOW_TILE_VERT_NO_HANDLER));
}

TEST_F(Shell, TileHorizontallyStacksTheDocumentWindows) {
    // Together with the document of the start this makes three windows.
    frame_->NewDocument();
    frame_->NewDocument();
    ASSERT_TRUE(frame_->RunCommand(ID_WINDOW_TILE_HORZ));
    const QSize area = frame_->MdiArea()->viewport()->size();
    int top = 0;
    for (QMdiSubWindow* w : frame_->MdiArea()->subWindowList()) {
        EXPECT_EQ(w->geometry().left(), 0);
        EXPECT_EQ(w->geometry().width(), area.width());
        EXPECT_EQ(w->geometry().top(), top);
        // bottom() is the last row inside the window, so the next one starts one below: a window
        // at 0 with a height of 200 ends at 199 and the next begins at 200.
        top = w->geometry().bottom() + 1;
    }
    // The last window must end exactly at the lower edge, so rows left over by the division may
    // not stay uncovered.
    EXPECT_EQ(top, area.height());
}

TEST_F(Shell, EveryShortcutShownInAMenuWorks) {
    auto shortcutFor = [&](const QKeySequence& keys) -> int {
        // The keys belong to QShortcut objects under the frame, each with its command in a
        // property; the menu text only shows them. 0 means that no shortcut has these keys.
        for (QShortcut* s : frame_->findChildren<QShortcut*>())
            if (s->key() == keys) return s->property("commandId").toInt();
        return 0;
    };
    int shown = 0;
    for (QAction* top : frame_->menuBar()->actions()) {
        if (!top->menu()) continue;
        for (QAction* a : top->menu()->actions()) {
            // The keys stand behind a tab in the entry's text. The test turns that part back into
            // a key sequence and compares the command behind it with the entry's own, so text and
            // shortcut cannot drift apart.
            const qsizetype tab = a->text().indexOf(QLatin1Char('\t'));
            if (tab < 0) continue;
            ++shown;
            const QKeySequence keys(a->text().mid(tab + 1));
            EXPECT_EQ(shortcutFor(keys), a->data().toInt()) << a->text().toStdString();
        }
    }
    // The exact count keeps the loop from passing without having found an entry; it has to change
    // when a menu entry gains or loses its keys.
    EXPECT_EQ(shown, 9);
    // And the table's own keys.
    EXPECT_EQ(shortcutFor(QKeySequence(QStringLiteral("Ctrl+O"))), ID_FILE_OPEN);
    EXPECT_EQ(shortcutFor(QKeySequence(QStringLiteral("Shift+Del"))), ID_EDIT_CUT);
    EXPECT_EQ(shortcutFor(QKeySequence(QStringLiteral("Shift+Ins"))), ID_EDIT_PASTE);
    EXPECT_EQ(shortcutFor(QKeySequence(QStringLiteral("Alt+Backspace"))), ID_EDIT_UNDO);
}

TEST_F(Shell, OpenWithoutADocumentShowsTheOpenDialog) {
    boxes_.Script({IDNO});
    DocFileClose(View());
    // The window goes away in the event loop, not within the call. From here until a new document
    // exists, View and Surface must not be used.
    ASSERT_TRUE(qttest::SpinUntil([&] { return frame_->Children().isEmpty(); }));
    QMenu* file = Menu(QString::fromUtf8("文件"));
    ASSERT_NE(file, nullptr);
    // Without a document the entry carries a command id of its own, not ID_FILE_OPEN.
    ASSERT_EQ(file->actions().at(1)->data().toInt(), ID_FILE_OPEN_NO_DOCUMENT);
    QStringList popups;
    for (QAction* top : frame_->menuBar()->actions()) popups << top->text();
    EXPECT_EQ(popups, (QStringList{QString::fromUtf8("文件"), QString::fromUtf8("条形图"), QString::fromUtf8("帮助")}));
    {
        // The handler has to be in place before the trigger, because the modal dialog holds up the
        // code that opened it. The returned object is kept until the end of the block.
        const auto open = OnNextModal<QFileDialog>([](QFileDialog* d) { d->reject(); });
        file->actions().at(1)->trigger();
    }
    // Cancelled: the new, empty document stays.
    EXPECT_EQ(frame_->Children().size(), 1);
}

TEST_F(Shell, CommandsOpenTheirDialogs) {
    struct Case {
        int id;
        const char* className;
        int toolAfter;
    };
    // The library command ends the tool before its dialog opens.
    const Case cases[] = {{ID_FILE_SETTINGS, "CConfiguracion", CT_MOTOR_3PH},
                          {ID_EDIT_TITLE_BLOCK, "CCajetin", CT_MOTOR_3PH},
                          {ID_DRAW_LIBRARY, "CLibrerias", 0},
                          {ID_FILE_IMPORT_IMAGE, "QFileDialog", CT_MOTOR_3PH},
                          {ID_FILE_EXPORT_IMAGE, "QFileDialog", CT_MOTOR_3PH}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.className);
        {
            const auto dialog = OnNextModal(c.className, [](QWidget* w) { static_cast<QDialog*>(w)->reject(); });
            // Set again for each case, because the library command leaves the tool at 0.
            g_nCurrentTool = CT_MOTOR_3PH;
            ASSERT_TRUE(frame_->RunCommand(c.id));
        }
        EXPECT_EQ(g_nCurrentTool, c.toolAfter);
    }
}

TEST_F(Shell, ExportWritesWhatTheWindowShowsAndImportPlacesThePicture) {
    const std::string path = (dir_ / "sheet.bmp").string();
    {
        const auto chosen = ChooseInNextFileDialog(path);
        ASSERT_TRUE(frame_->RunCommand(ID_FILE_EXPORT_IMAGE));
    }
    ASSERT_TRUE(fs::exists(path));
    const QImage written(QString::fromStdString(path));
    // The picture has the size of the drawn surface, not that of the sheet or of the whole frame.
    EXPECT_EQ(written.size(), Surface()->Surface().size());

    const int before = View().m_nCount;
    {
        const auto chosen = ChooseInNextFileDialog(path);
        ASSERT_TRUE(frame_->RunCommand(ID_FILE_IMPORT_IMAGE));
    }
    // The import appends one slot, so the old count is the index of the new picture: with 0 slots
    // before, it is slot 0.
    ASSERT_EQ(View().m_nCount, before + 1);
    EXPECT_EQ(View().m_nType[before], CT_PICTURE);
    EXPECT_EQ(View().m_strContent[before], path);  // whole; the schematic file makes it relative
}

TEST_F(Shell, CopyPutsAPictureOfTheWindowOnTheClipboard) {
    const int m = PutMotor();
    // A pick consists of two parts, the index in the view and the global flag; both are set here
    // as a click would leave them.
    View().m_nPicked = m;
    g_bComponentPicked = 1;
    ASSERT_TRUE(frame_->RunCommand(ID_EDIT_COPY));
    EXPECT_EQ(clipboard_.Image().width, Surface()->Surface().width());
    EXPECT_EQ(clipboard_.Image().height, Surface()->Surface().height());
    // Zoom to the sheet measures the whole window, scroll bars included.
    const CRect outer = View().GetViewWindowRect();
    EXPECT_EQ(outer.Width(), Surface()->width());
    EXPECT_EQ(outer.Height(), Surface()->height());
}

TEST_F(Shell, DeleteCutsAndEscEndsTheToolButNotWhileSimulating) {
    const int m = PutMotor();
    View().m_nPicked = m;
    g_bComponentPicked = 1;
    // The full stop is no Delete key, although its character code is the same number.
    Key(Qt::Key_Period);
    EXPECT_EQ(View().m_bDeleted[m], 0);
    Key(Qt::Key_A);
    // Qt's code for the letter key is the capital's character code, so 'A' is recorded although no
    // Shift was held.
    EXPECT_EQ(View().m_nLastKey, 'A');
    Key(Qt::Key_Delete);
    // Deleting marks the slot and leaves it in the table, so the index m can still be used.
    EXPECT_EQ(View().m_bDeleted[m], 1);
    // 46 is the Windows key code of Delete and also the character code of the full stop. The view
    // keeps the Windows number, so the two keys have to be told apart before the translation.
    EXPECT_EQ(View().m_nLastKey, 46);

    frame_->RunCommand(32828);
    ASSERT_EQ(g_nCurrentTool, CT_MOTOR_3PH);
    Key(Qt::Key_Escape);
    EXPECT_EQ(g_nCurrentTool, 0);

    frame_->RunCommand(32828);
    View().m_bSimulating = 1;
    // The same key that ended the tool above must leave it alone while the view simulates.
    Key(Qt::Key_Escape);
    EXPECT_EQ(g_nCurrentTool, CT_MOTOR_3PH);
    View().m_bSimulating = 0;
}

TEST_F(Shell, ScrollBarsRememberThePositionForThePreviousZoom) {
    // Two steps in make the sheet larger than the window; without that the scroll bar would have
    // no range to move in.
    View().OnViewZoomIn();
    View().OnViewZoomIn();
    ASSERT_TRUE(qttest::SpinUntil([&] { return !Surface()->PaintPending(); }));
    QScrollBar* v = Surface()->verticalScrollBar();
    ASSERT_GT(v->maximum(), 100);
    v->setValue(40);
    // Overwritten after setValue, so that the 40 found below can only have been stored by the
    // scroll step that follows.
    View().GetDocument()->m_nSavedScrollY = -1;
    v->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    // The position from before the step is stored, while the bar itself has already moved on.
    EXPECT_EQ(View().GetDocument()->m_nSavedScrollY, 40);
    EXPECT_GT(v->value(), 40);
    // The release of the bar's button ends the gesture: the ghost is parked.
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(2, 2), v->mapToGlobal(QPointF(2, 2)), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(v, &release);
    EXPECT_EQ(View().m_nGhostPosY, 60000);
}

TEST_F(Shell, BarLayoutIsKeptInTheProfile) {
    CMainFrame* frame = frame_;
    // The bar starts on the left, so finding it on the right later proves that the layout was read
    // back and is not the default.
    frame->addToolBar(Qt::RightToolBarArea, frame->Toolbar(19));
    boxes_.Script({IDNO});
    frame->close();
    // The end hook is the sign that closing has run through; the saved layout is read only after
    // that.
    ASSERT_TRUE(qttest::SpinUntil([&] { return ends_ == 1; }));
    const std::string saved = profile_.GetString(CMainFrame::kBarSection, CMainFrame::kBarEntry, "");
    EXPECT_FALSE(saved.empty());

    // A second frame, built while profile_ is still the installed profile, takes its layout from
    // what the first one wrote. It is not shown, which is why the bar count goes by isHidden.
    CMainFrame again;
    EXPECT_EQ(again.toolBarArea(again.Toolbar(19)), Qt::RightToolBarArea);
    // The palette pages start hidden whatever the layout held.
    EXPECT_EQ(VisiblePaletteBars(&again), 0);
    EXPECT_EQ(again.PalettePage(), 0);
}

TEST_F(Shell, PictureOfTheMainWindowWithThePowerPage) {
    // A fixed size, since the width and pixel counts below depend on how much room the bars get.
    frame_->resize(1280, 800);
    ASSERT_TRUE(frame_->RunCommand(ID_PAGE_SUPPLIES));
    qttest::SpinUntilIdle();
    ASSERT_TRUE(qttest::SpinUntil([&] { return !Surface()->PaintPending(); }));
    const QImage shot = frame_->grab().toImage();
    const QString file = QDir::temp().filePath(QStringLiteral("zentorvik_main_window.png"));
    ASSERT_TRUE(shot.save(file));
    const QImage read(file);
    // grab works in device pixels: with a ratio of 2 a window of 1280 x 800 gives a picture of
    // 2560 x 1600.
    EXPECT_EQ(read.size(), frame_->size() * frame_->devicePixelRatio());

    // The power page's bar holds drawn symbols: count the dark pixels of its buttons.
    QToolBar* bar = frame_->PaletteBar(1);
    ASSERT_FALSE(bar->isHidden());
    // The bar's geometry is relative to the frame, and the frame is what was grabbed, so at a
    // pixel ratio of 1 it can be used directly as picture coordinates.
    const QRect area = bar->geometry();
    ASSERT_GT(area.width(), 300);
    int dark = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) dark += qGray(read.pixel(x, y)) < 128 ? 1 : 0;
    EXPECT_GT(dark, 400);
    // And the drawing, the colours and the status bar are there.
    EXPECT_EQ(frame_->StatusBarWidget()->Pane(1)->text(), QString::fromUtf8("Edici\u00F3n"));
    const QRect colours = frame_->Toolbar(20)->geometry();
    std::set<QRgb> distinct;
    // One column down the middle of the bar crosses its buttons one after the other; the set keeps
    // each colour once. Borders and background count too, so the limit is a rough one.
    for (int y = colours.top(); y <= colours.bottom(); ++y) distinct.insert(read.pixel(colours.center().x(), y));
    EXPECT_GT(distinct.size(), 10u);
}

// The application starts as in a new process: the splash has not been shown yet; it stays up
// for 150 ms.
class SplashAtStart : public ::testing::Test {
protected:
    void SetUp() override {
        ResetGlobals();
        g_bSplashShown = 0;
        // TimeoutMs returns a reference to a setting shared by all splashes, so the old value is
        // kept and put back in TearDown. OpenedCount runs on through the process, so the tests
        // compare with the count from before.
        saved_ = CPresenta::TimeoutMs();
        CPresenta::TimeoutMs() = 150;
        before_ = CPresenta::OpenedCount();
    }
    void TearDown() override {
        CPresenta::TimeoutMs() = saved_;
        qttest::ForgetAppServices();
        RecentFiles().Clear();
        ResetGlobals();
    }
    bool SplashOpensAndClosesByItself() const {
        // The order matters: before the splash opens there is no modal window either, so the
        // second wait alone would succeed at once.
        return qttest::SpinUntil([&] { return CPresenta::OpenedCount() == before_ + 1; }) &&
               qttest::SpinUntil([] { return QApplication::activeModalWidget() == nullptr; });
    }

    int saved_ = 0;
    int before_ = 0;
};

TEST_F(SplashAtStart, ShowsOnceAfterTheFirstPaintAndClosesByItself) {
    CZentorvikApp app;
    ASSERT_TRUE(app.InitInstance());
    msgbox::SetBackend(nullptr);
    // The splash opens after the first paint and closes by itself.
    ASSERT_TRUE(SplashOpensAndClosesByItself());
    EXPECT_EQ(g_bSplashShown, 1);
    StatusBar* bar = app.MainFrame()->GetStatusBar();
    EXPECT_EQ(bar->GetPaneText(0), "Zentorvik");
    EXPECT_EQ(bar->GetPaneText(2), "Stop");
    // A second document shows none, once painted.
    CChildFrame* second = app.MainFrame()->NewDocument();
    // The second document has to be painted first, because the first paint is what asks for the
    // splash; checking earlier would prove nothing.
    ASSERT_TRUE(qttest::SpinUntil([&] { return !second->Surface()->PaintPending(); }));
    qttest::SpinUntilIdle();
    EXPECT_EQ(CPresenta::OpenedCount(), before_ + 1);
}

TEST_F(SplashAtStart, WaitsUntilAMessageBoxOfTheStartIsClosed) {
    char tmpl[] = "/tmp/zv_splash_XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    const std::string bad = (fs::path(tmpl) / "bad.cad").string();
    ASSERT_TRUE(WriteFileAtomic(bad, "not a schematic"));
    {
        // The inner block destroys the application before the directory with its file is removed.
        CZentorvikApp app;
        // The bad file's message box comes up while the window is first painted, which asks
        // for the splash; the box stays the window in front until it is answered.
        const auto badFile = OnNextModal<QMessageBox>([&](QMessageBox* box) {
            // The flag turns to 1 when the splash is asked for, not when it opens. So at this
            // point the request is made while OpenedCount must still stand at its old value.
            EXPECT_TRUE(qttest::SpinUntil([] { return g_bSplashShown == 1; }));
            // Retries come and go meanwhile (fewer of them on a busy machine, where the check
            // is only the weaker for it).
            qttest::Spin(3 * CMainFrame::kSplashRetryMs);
            EXPECT_EQ(QApplication::activeModalWidget(), box);
            EXPECT_EQ(CPresenta::OpenedCount(), before_);
            // Answering the box ends its modal loop and frees the way for the splash.
            box->button(QMessageBox::Ok)->click();
        });
        ASSERT_TRUE(app.InitInstance({bad}));
        // Then the splash comes.
        EXPECT_TRUE(SplashOpensAndClosesByItself());
    }
    fs::remove_all(tmpl);
}

TEST(Splash, ALeftClickEnterOrEscClosesIt) {
    const int savedShown = g_bSplashShown;
    // 0 stands for the mouse, 1 for Enter and 2 for Esc. Each way gets a new splash, since the one
    // before has been closed.
    for (int way = 0; way < 3; ++way) {
        SCOPED_TRACE(way);
        CPresenta splash;
        splash.show();
        ASSERT_TRUE(splash.isVisible());
        EXPECT_EQ(splash.size(), QSize(438, 314));
        EXPECT_EQ(splash.Picture().size(), QSize(438, 314));
        if (way == 0) {
            // The right button does not close it, the left one does.
            QMouseEvent right(QEvent::MouseButtonPress, QPointF(100, 100), splash.mapToGlobal(QPointF(100, 100)),
                              Qt::RightButton, Qt::RightButton, Qt::NoModifier);
            QApplication::sendEvent(&splash, &right);
            EXPECT_TRUE(splash.isVisible());
            QMouseEvent press(QEvent::MouseButtonPress, QPointF(100, 100), splash.mapToGlobal(QPointF(100, 100)),
                              Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(&splash, &press);
        } else {
            QKeyEvent key(QEvent::KeyPress, way == 1 ? Qt::Key_Return : Qt::Key_Escape, Qt::NoModifier);
            QApplication::sendEvent(&splash, &key);
        }
        EXPECT_FALSE(splash.isVisible());
    }
    g_bSplashShown = savedShown;
}

// The whole road in the real window: a schematic opened from a file simulates on the view's
// timer, and a click on the fuse blows it so that the wire behind it goes dead.
TEST_F(Shell, SimulatesAnOpenedSchematicAndAClickBlowsTheFuse) {
    // The test opens a copy in its own directory, so the shared test data is not touched.
    fs::copy_file(std::string(ZV_TEST_DATA) + "/power_fuse.cad", dir_ / "fuse.cad");
    const std::string path = (dir_ / "fuse.cad").string();
    CChildFrame* child = frame_->OpenDocumentByPath(path);
    ASSERT_NE(child, nullptr);
    CZentorvikView& v = child->View();
    ASSERT_TRUE(OpenSchematicPath(v, path));
    // -1 means not found and is checked before either value is used as an index. The test relies
    // on the file's order: the last wire in the table is the one behind the fuse.
    int fuse = -1, farWire = -1;
    for (int i = 0; i < v.m_nCount; ++i) {
        if (v.m_nType[i] == CT_FUSE_1P) fuse = i;
        if (v.m_nType[i] == CT_WIRE) farWire = i;  // the last wire, behind the fuse
    }
    ASSERT_GE(fuse, 0);
    ASSERT_GE(farWire, 0);

    ASSERT_TRUE(frame_->RunCommand(ID_MODE_SIMULATE));
    EXPECT_EQ(v.m_bSimulating, 1);
    StatusBar* bar = v.m_pStatusBar;
    ASSERT_NE(bar, nullptr);
    // GetPaneText gives one byte per character, where 0xF3 is the accented o. The texts read from
    // the Qt pane itself are compared as Unicode in the other tests.
    EXPECT_EQ(bar->GetPaneText(1), "Simulaci\xF3n");
    EXPECT_EQ(bar->GetPaneText(2), "Run");
    // The first character tells whether the wire is live, '1', or dead, '0'. The simulation works
    // on the view's timer, so the value comes only while the event loop runs.
    ASSERT_TRUE(qttest::SpinUntil([&] { return v.m_szPotential[farWire][0] == '1'; }));

    // A press and release on the fuse's box, in window coordinates.
    const double z = child->Document().m_dZoom;
    const CPoint scroll = v.GetScrollPosition();
    // The middle of the box is taken in model units, then zoomed, then shifted by the scroll
    // position. For x = 60, a box from -10 to 20, zoom 2 and scroll 30 that gives (60 + 5) * 2 -
    // 30 = 100. Dividing by 2.0 keeps half units.
    const QPoint at(static_cast<int>((v.m_nX[fuse] + (v.m_nBoxX1[fuse] + v.m_nBoxX2[fuse]) / 2.0) * z) - scroll.x,
                    static_cast<int>((v.m_nY[fuse] + (v.m_nBoxY1[fuse] + v.m_nBoxY2[fuse]) / 2.0) * z) - scroll.y);
    QWidget* target = Surface()->viewport();
    QMouseEvent press(QEvent::MouseButtonPress, at, target->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(target, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, target->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(target, &release);
    // The click is handled within sendEvent, so the fuse's state can be read at once; the wire
    // goes dead only at a later timer tick and has to be waited for.
    EXPECT_EQ(v.m_nState[fuse], 1);
    ASSERT_TRUE(qttest::SpinUntil([&] { return v.m_szPotential[farWire][0] == '0'; }));

    ASSERT_TRUE(frame_->RunCommand(ID_MODE_STOP));
    EXPECT_EQ(v.m_bSimulating, 0);
    EXPECT_EQ(bar->GetPaneText(1), "Edici\xF3n");
}

TEST_F(Shell, ResumingAPausedStepShowsThatTheViewStillSteps) {
    QtStatusBar* bar = frame_->StatusBarWidget();
    // Reads the pane anew on each call. Pane 2 shows how the simulation runs, pane 1 whether the
    // view edits or simulates.
    auto runState = [&] { return bar->Pane(2)->text(); };
    ASSERT_TRUE(frame_->RunCommand(ID_MODE_SIMULATE));
    ASSERT_TRUE(frame_->RunCommand(ID_MODE_PAUSE));
    // A step taken out of a pause switches step mode on, and the pane names that mode from then
    // on.
    ASSERT_TRUE(frame_->RunCommand(ID_MODE_STEP));
    EXPECT_EQ(runState(), QString("Paso a Paso"));
    ASSERT_TRUE(frame_->RunCommand(ID_MODE_SIMULATE));
    EXPECT_EQ(View().m_bPaused, 0);
    // Simulate lifts the pause but leaves step mode as it was, so the pane must not say Run here.
    EXPECT_EQ(View().m_bStepMode, 1);
    EXPECT_EQ(runState(), QString("Paso a Paso"));
    EXPECT_EQ(bar->Pane(1)->text(), QString::fromUtf8("Simulaci\u00F3n"));
    // A pause clears step mode: Simulate then resumes a plain run.
    ASSERT_TRUE(frame_->RunCommand(ID_MODE_PAUSE));
    EXPECT_EQ(runState(), QString("Pausa"));
    ASSERT_TRUE(frame_->RunCommand(ID_MODE_SIMULATE));
    EXPECT_EQ(runState(), QString("Run"));
    ASSERT_TRUE(frame_->RunCommand(ID_MODE_STOP));
}

}  // namespace
}  // namespace zvt_app_shell_test
