// Sheets with timer relays stepped on the real surface: after every Step the window shows,
// pixel for pixel, what a run of ticks shows after the same tick, and what the timer's paints
// and a repaint with erase (an uncovered window) between Steps show.
#include <gtest/gtest.h>

#include <QImage>
#include <sstream>
#include <string>
#include <vector>

#include "../families/common/slot_order.h"
#include "device_clicks.h"
#include "model/doc.h"
#include "model/globals.h"
#include "model/view.h"
#include "platform/qt/surface_widget.h"
#include "platform/services.h"
#include "qt_test_util.h"

using qttest::SpinUntil;

namespace {

// A view of a fixture on the surface widget.
struct Window {
    Window(const std::string& file, bool reversed) {
        view.SetDocument(&doc);
        view.SetWindow(&widget);
        view.m_pStatusBar = &bar;
        view.m_strPath = std::string(ZV_TEST_DATA) + "/" + file;
        g_bOpenWithoutDialog = 1;
        loaded = view.LoadSchematic() == CZentorvikView::LoadOutcome::Read;
        if (reversed) slotorder::Permute(view, slotorder::Reversed(view.m_nCount));
        widget.SetClient(&view);
        widget.resize(1000, 360);
        widget.show();
        Repaint();
    }
    ~Window() {
        widget.SetClient(nullptr);
        view.SetWindow(nullptr);
    }
    bool Settle() { return SpinUntil([&] { return !widget.PaintPending(); }); }
    // An erased paint of the whole view, as after uncovering the window.
    bool Repaint() {
        widget.Invalidate(true);
        return Settle();
    }
    bool Tick() {
        view.OnTimer(1);
        return Settle();
    }
    // "+name" presses the device and holds it, "^name" lets it go, a bare name clicks it.
    void Act(const std::string& actions) {
        std::istringstream in(actions);
        for (std::string a; in >> a;) {
            const std::string name = a[0] == '+' || a[0] == '^' ? a.substr(1) : a;
            const bool press = a[0] != '^', release = a[0] != '+';
            EXPECT_TRUE(!press || qttest::OperateDevice(view, doc.m_dZoom, name, true)) << name;
            EXPECT_TRUE(!release || qttest::OperateDevice(view, doc.m_dZoom, name, false)) << name;
        }
    }

    CZentorvikDoc doc;
    CZentorvikView view;
    SurfaceWidget widget;
    MemoryStatusBar bar;
    bool loaded = false;
};

// Where two pictures differ: the count of pixels and their bounding box, "" when they agree.
std::string Difference(const QImage& a, const QImage& b) {
    int n = 0;
    QRect box;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y)) {
                ++n;
                box |= QRect(x, y, 1, 1);
            }
    if (n == 0) return "";
    std::ostringstream out;
    out << n << " pixels in " << box.width() << " x " << box.height() << " at " << box.x() << "," << box.y();
    return out.str();
}

class StepPixels : public ::testing::Test {
protected:
    void SetUp() override {
        g_bSplashShown = 1;
        msgbox::SetBackend(&boxes_);
    }
    void TearDown() override { msgbox::SetBackend(nullptr); }
    RecordingMessageBox boxes_;
};

// Drives a sheet by Steps beside a twin driven by ticks, both in the slot order saved and
// reversed; `script` holds what the user does before each Step.
void StepThrough(const char* file, const std::vector<std::string>& script) {
    for (const bool reversed : {false, true}) {
        SCOPED_TRACE(std::string(file) + (reversed ? ", reversed" : ", as saved"));
        Window w(file, reversed);
        Window run(file, reversed);
        ASSERT_TRUE(w.loaded && run.loaded);
        for (Window* x : {&w, &run}) {
            x->view.OnModeSimulate();
            ASSERT_TRUE(x->Settle());
            ASSERT_TRUE(x->Tick());
        }
        for (size_t k = 0; k < script.size(); ++k) {
            SCOPED_TRACE("step " + std::to_string(k + 1) + " after \"" + script[k] + "\"");
            w.Act(script[k]);
            run.Act(script[k]);
            w.view.OnModeStep();
            ASSERT_TRUE(w.Tick());  // the Step, painted by the timer
            ASSERT_TRUE(run.Tick());
            const QImage stepped = w.widget.Surface().copy();
            EXPECT_EQ(Difference(stepped, run.widget.Surface()), "") << "the Step shows no tick";
            ASSERT_TRUE(w.Tick());
            EXPECT_EQ(Difference(stepped, w.widget.Surface()), "") << "a timer tick between Steps";
            ASSERT_TRUE(w.Repaint());
            EXPECT_EQ(Difference(stepped, w.widget.Surface()), "") << "an erase between Steps";
        }
        EXPECT_EQ(w.view.m_bSimulating, 1);
    }
}

// The start buttons -S1 and -S2 and the stop button -S0 of two relays that hold themselves
// and lock each other out, an on-delay timer behind -K1 and the lamps, held over Steps and
// clicked between them. The Step after the stop button's release drops the timer after its
// delay ran out (twice), and once in the middle of it.
TEST_F(StepPixels, ARelaySheetShowsAfterEachStepWhatARepaintShows) {
    StepThrough("timers_relay_sheet.cad", {"", "+-S1", "^-S1", "", "", "", "+-S2", "^-S2", "+-S0", "^-S0", "",
                                          "-S1", "", "", "-S0", "", "", "-S2", "", "-S1", "-S0", ""});
    EXPECT_TRUE(boxes_.Boxes().empty());
}

// Every timer kind (presets of 3 ticks) switched on and off by its control switch: its
// delays run out fed and unfed, and a delay is cut short.
TEST_F(StepPixels, EveryTimerKindShowsAfterEachStepWhatARepaintShows) {
    StepThrough("timers_relays.cad", {"-S1 -S2 -S3 -S4 -S5", "", "", "", "", "-S2 -S3", "", "", "", "", "",
                                      "-S1 -S2 -S3", "", "-S2 -S3 -S4 -S5", "", "", "-S1 -S2 -S3", "", "", ""});
    EXPECT_TRUE(boxes_.Boxes().empty());
}

}  // namespace
