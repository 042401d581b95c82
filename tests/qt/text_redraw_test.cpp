// Texts whose colour changes while a view simulates: a step's number as its step comes and
// goes, an action's name with its step, a terminal label as its wire is energised and drops.
// A tick redraws them over what the previous tick drew; they must show their colour of the
// moment exactly as a fresh paint of the same state shows it, with no edge of the old colour
// left, and after Stop the view must look as it did before Simulate.
#include <gtest/gtest.h>

#include <QImage>
#include <string>
#include <vector>

#include "../families/common/slot_order.h"
#include "device_clicks.h"
#include "model/doc.h"
#include "model/globals.h"
#include "model/view.h"
#include "platform/qt/qt_dc.h"
#include "platform/qt/surface_widget.h"
#include "platform/services.h"
#include "qt_test_util.h"

namespace zvt_qt_text_redraw_test {
namespace {

using qttest::SpinUntil;

namespace {

// One step of a script: the left button goes down, up, or down and up (a click) on the device
// named `name`, then `ticks` ticks run; `compare` checks the surface against a fresh paint.
enum class Button { Down, Up, Click };
struct Step {
    const char* name;
    Button button;
    int ticks;
    bool compare;
};

class TextRedraw : public ::testing::Test {
protected:
    void SetUp() override {
        g_bSplashShown = 1;
        msgbox::SetBackend(&boxes_);
    }
    void TearDown() override {
        widget_.SetClient(nullptr);
        view_.SetWindow(nullptr);
        msgbox::SetBackend(nullptr);
    }

    // Loads the fixture into the view, in the slot order given (empty: the file's), and shows it.
    void Open(const std::string& file, bool reversed) {
        view_.SetDocument(&doc_);
        view_.SetWindow(&widget_);
        view_.m_pStatusBar = &bar_;
        view_.m_strPath = std::string(ZV_TEST_DATA) + "/" + file;
        g_bOpenWithoutDialog = 1;
        ASSERT_EQ(view_.LoadSchematic(), CZentorvikView::LoadOutcome::Read);
        if (reversed) slotorder::Permute(view_, slotorder::Reversed(view_.m_nCount));
        widget_.SetClient(&view_);
        widget_.resize(900, 420);
        widget_.show();
        Settle();
        Repaint();
    }
    void Settle() { ASSERT_TRUE(SpinUntil([&] { return !widget_.PaintPending(); })); }
    // An erased paint of the whole view, as after uncovering the window.
    void Repaint() {
        widget_.Invalidate(true);
        Settle();
    }
    void Tick() {
        view_.OnTimer(1);
        Settle();
    }
    // The left button going down or up on the device, at the middle of its hit box.
    void Operate(const char* name, bool press) { ASSERT_TRUE(qttest::OperateDevice(view_, doc_.m_dZoom, name, press)) << name; }
    // Pixels where a and b differ.
    static int Differences(const QImage& a, const QImage& b) {
        int n = 0;
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x) n += a.pixel(x, y) != b.pixel(x, y);
        return n;
    }

    // Runs the script twice over between Simulate and Stop.
    void Run(const std::string& file, const std::vector<Step>& script) {
        for (bool reversed : {false, true}) {
            SCOPED_TRACE(file + (reversed ? " in reverse slot order" : ""));
            Open(file, reversed);
            const QImage before = widget_.Surface().copy();
            view_.OnModeSimulate();
            Settle();
            Tick();
            for (int round = 0; round < 2; ++round)
                for (const Step& s : script) {
                    SCOPED_TRACE(::testing::Message() << "round " << round << ", " << s.name << " button "
                                                      << static_cast<int>(s.button));
                    if (s.button != Button::Up) Operate(s.name, true);
                    if (s.button != Button::Down) Operate(s.name, false);
                    for (int k = 0; k < s.ticks; ++k) Tick();
                    if (!s.compare) continue;
                    const QImage ticked = widget_.Surface().copy();
                    Repaint();
                    EXPECT_EQ(Differences(ticked, widget_.Surface()), 0);
                }
            view_.OnModeStop();
            Settle();
            EXPECT_EQ(Differences(before, widget_.Surface()), 0);
            EXPECT_TRUE(boxes_.Boxes().empty());
            widget_.SetClient(nullptr);
            view_.SetWindow(nullptr);
        }
    }

    CZentorvikDoc doc_;
    CZentorvikView view_;
    SurfaceWidget widget_;
    MemoryStatusBar bar_;
    RecordingMessageBox boxes_;
};

}  // namespace

// The three-step loop: a click on a switch closes it and takes the token on, a second click
// opens it and leaves the token there; step numbers turn blue and grey, the action -K1 of step
// 1 red and grey.
TEST_F(TextRedraw, StepNumbersAndActionNamesShowOnlyTheColourOfTheMoment) {
    Run("grafcet_loop.cad", {{"-S1", Button::Click, 2, true},
                             {"-S1", Button::Click, 1, true},
                             {"-S2", Button::Click, 2, true},
                             {"-S2", Button::Click, 1, false},
                             {"-S3", Button::Click, 2, true},
                             {"-S3", Button::Click, 1, true}});
}

// Direct-on-line start: the start button, held a tick, picks up the contactor and the motor
// runs; the stop button, held two ticks, drops it. The terminal labels of the energised wires
// turn red and back.
TEST_F(TextRedraw, TerminalLabelsShowOnlyTheColourOfTheMoment) {
    Run("motors_direct_on_line.cad", {{"-S1", Button::Down, 1, false},
                                      {"-S1", Button::Up, 3, true},
                                      {"-S0", Button::Down, 2, false},
                                      {"-S0", Button::Up, 3, true}});
}

}  // namespace
}  // namespace zvt_qt_text_redraw_test
