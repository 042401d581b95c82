// A long run of random clicks, drags, keys, wheel turns and commands on the real window, in
// edit mode and while simulating: nothing may crash, the table stays within its bounds and
// what is left saves into a file that reads back without a message.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <random>

#include "../model/lifecycle_globals.h"
#include "../qt/qt_test_util.h"
#include "app/app.h"
#include "app/child_frame.h"
#include "app/main_frame.h"
#include "editing/command_ids.h"
#include "editing/tool_commands.h"
#include "model/doc.h"
#include "model/globals.h"
#include "model/view.h"
#include "platform/qt/surface_widget.h"
#include "platform/services.h"

namespace zvt_app_monkey_test {
namespace {

namespace fs = std::filesystem;

namespace {

// Commands that open no window of their own.
constexpr int kCommands[] = {
    ID_DRAW_REDRAW, ID_DRAW_LINE, ID_DRAW_RECTANGLE, ID_DRAW_ELLIPSE, ID_DRAW_FILLED_RECTANGLE,
    ID_DRAW_FILLED_ELLIPSE, ID_DRAW_FILL, ID_DRAW_PICK_COLOUR, ID_MODE_SIMULATE, ID_MODE_STOP, ID_MODE_PAUSE,
    ID_MODE_STEP, ID_MODE_SIMULATE_FILE, ID_VIEW_ZOOM_PREVIOUS, ID_VIEW_ZOOM_NORMAL, ID_VIEW_ZOOM_IN,
    ID_VIEW_ZOOM_WINDOW, ID_VIEW_ZOOM_ALL, ID_VIEW_GRID, ID_VIEW_ZOOM_OUT, ID_ROTATE_LEFT, ID_ROTATE_RIGHT,
    ID_MIRROR_HORIZONTAL, ID_MIRROR_VERTICAL, ID_COLOUR_RED, ID_COLOUR_BLACK, ID_COLOUR_TEAL, ID_LINE_SIZE_1,
    ID_LINE_SIZE_3, ID_EDIT_COPY, ID_EDIT_CUT, ID_EDIT_PASTE, ID_EDIT_UNDO, ID_EDIT_REDO,
    ID_EDIT_SELECT_ALL_ELEMENTS,
};

class Monkey : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp writes the chosen name over the X's, so this has to be a writable array and not
        // a pointer to a literal.
        char tmpl[] = "/tmp/zv_monkey_XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        dir_ = tmpl;
        oldCwd_ = fs::current_path();
        fs::current_path(dir_);
        // These globals outlive a fixture, so they are put back before the start and again in
        // TearDown; otherwise one test's tool or mode would leak into the next.
        ResetLifecycleGlobals();
        g_nCurrentTool = 0;
        g_bSplashShown = 1;
        ASSERT_TRUE(app_.InitInstance());
        // Set after InitInstance, so that these backends are the last ones installed and stay in
        // force for the whole walk.
        msgbox::SetBackend(&boxes_);
        services::SetProfile(&profile_);
        services::SetClipboard(&clipboard_);
        frame_ = app_.MainFrame();
        // Closing the frame must not end the test process, so the end hook does nothing.
        frame_->m_fnEndProgram = [] {};
    }
    void TearDown() override {
        msgbox::SetBackend(nullptr);
        services::SetProfile(nullptr);
        services::SetClipboard(nullptr);
        ResetLifecycleGlobals();
        g_nCurrentTool = 0;
        // Leave the directory before deleting it; the process would otherwise stand in a directory
        // that no longer exists.
        fs::current_path(oldCwd_);
        fs::remove_all(dir_);
    }

    fs::path dir_, oldCwd_;
    CZentorvikApp app_;
    CMainFrame* frame_ = nullptr;
    RecordingMessageBox boxes_;
    MemoryProfile profile_;
    MemoryClipboard clipboard_;
};

}  // namespace

TEST_F(Monkey, RandomGesturesAndCommandsNeverBreakTheSchematic) {
    CChildFrame* child = frame_->ActiveChild();
    ASSERT_NE(child, nullptr);
    CZentorvikView& view = child->View();
    QWidget* target = child->Surface()->viewport();
    const std::vector<PaletteCommand>& palette = PaletteCommands();
    // ZV_MONKEY_SEED and ZV_MONKEY_STEPS run other and longer walks by hand.
    const char* seedText = std::getenv("ZV_MONKEY_SEED");
    const char* stepsText = std::getenv("ZV_MONKEY_STEPS");
    // With the fixed default seed each run draws the same numbers, so a failure can be repeated. A
    // seed text without digits reads as 0.
    std::mt19937 rng(seedText ? static_cast<unsigned>(std::strtoul(seedText, nullptr, 10)) : 20261212u);
    const int steps = stepsText ? std::atoi(stepsText) : 3000;
    int placedMost = 0;
    // Gives 0 to n - 1: a draw of 27 with n = 10 gives 7, a key press. n must be above zero, so
    // the viewport needs a real width and height.
    auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
    auto point = [&] { return QPoint(pick(target->width()), pick(target->height())); };
    // button is the one that caused the event, held the ones down after it: a press names the left
    // button in both, a move only in held, a release only in button. sendEvent returns after the
    // event has been handled.
    auto mouse = [&](QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held,
                     Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QMouseEvent e(type, at, target->mapToGlobal(at), button, held, mods);
        QApplication::sendEvent(target, &e);
    };

    for (int step = 0; step < steps; ++step) {
        switch (pick(10)) {
        case 0:
        case 1: frame_->RunCommand(palette[static_cast<size_t>(pick(static_cast<int>(palette.size())))].id); break;
        case 2: frame_->RunCommand(kCommands[pick(static_cast<int>(std::size(kCommands)))]); break;
        case 3:
        case 4:
        case 5: {  // a click or a drag
            const QPoint a = point();
            // Half of the gestures end where they began and are plain clicks. Otherwise the
            // pointer passes the midpoint: from (10, 20) to (30, 60) by way of (20, 40).
            const QPoint b = pick(2) ? a : point();
            const Qt::KeyboardModifiers mods = pick(6) == 0 ? Qt::ShiftModifier : Qt::NoModifier;
            mouse(QEvent::MouseMove, a, Qt::NoButton, Qt::NoButton);
            mouse(QEvent::MouseButtonPress, a, Qt::LeftButton, Qt::LeftButton, mods);
            mouse(QEvent::MouseMove, (a + b) / 2, Qt::NoButton, Qt::LeftButton, mods);
            mouse(QEvent::MouseMove, b, Qt::NoButton, Qt::LeftButton, mods);
            mouse(QEvent::MouseButtonRelease, b, Qt::LeftButton, Qt::NoButton, mods);
            break;
        }
        case 6: {
            const QPoint a = point();
            mouse(QEvent::MouseButtonPress, a, Qt::RightButton, Qt::RightButton);
            mouse(QEvent::MouseButtonRelease, a, Qt::RightButton, Qt::NoButton);
            break;
        }
        case 7: {
            static const int keys[] = {Qt::Key_Delete, Qt::Key_Escape, Qt::Key_A, Qt::Key_Period, Qt::Key_Space};
            QKeyEvent press(QEvent::KeyPress, keys[pick(static_cast<int>(std::size(keys)))], Qt::NoModifier);
            QApplication::sendEvent(target, &press);
            break;
        }
        case 8: {
            const QPoint a = point();
            // 120 is one wheel notch in Qt's angle units, the sign its direction. One turn in
            // three is made with Ctrl held.
            QWheelEvent wheel(a, target->mapToGlobal(a), QPoint(), QPoint(0, pick(2) ? 120 : -120), Qt::NoButton,
                              pick(3) == 0 ? Qt::ControlModifier : Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(target, &wheel);
            break;
        }
        default: qttest::Spin(2); break;  // time passes: timer ticks and deferred paints
        }
        // Checked after each step, so a failure stops the walk at the step that caused it.
        ASSERT_GE(view.m_nCount, 0);
        ASSERT_LE(view.m_nCount, 1000);
        // The small allowance is for rounding, when zoom steps end a hair below 0.4.
        ASSERT_GE(child->Document().m_dZoom, 0.4 - 1e-9);
        ASSERT_LE(child->Document().m_dZoom, 20.0);
        placedMost = std::max(placedMost, view.m_nCount);
    }
    RecordProperty("most_slots", placedMost);
    // Without this a walk that placed nothing would pass. It also fails when ZV_MONKEY_STEPS is
    // too small or not a number, which atoi reads as 0.
    EXPECT_GT(placedMost, 20);  // the walk really placed things
    // The walk can end in the middle of a simulation, so it is stopped and pending events are
    // worked off before the text is built.
    frame_->RunCommand(ID_MODE_STOP);
    qttest::SpinUntilIdle();

    // What is left saves and reads back whole.
    boxes_.Clear();
    // The boxes of the walk itself were cleared just before, so the last check counts only those
    // raised by reading. The text goes into a fresh document and view that share nothing with the
    // window.
    CZentorvikDoc doc;
    CZentorvikView back;
    back.SetDocument(&doc);
    EXPECT_TRUE(back.ParseSchematicText(view.BuildSchematicText()));
    EXPECT_TRUE(boxes_.Boxes().empty());
}

}  // namespace
}  // namespace zvt_app_monkey_test
