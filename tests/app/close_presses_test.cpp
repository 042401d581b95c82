// A document window closed by its close box while its view holds a press, in all-files mode:
// the other open file lets the designation go at its next tick, however the press was made and
// whenever the window closes.
#include <gtest/gtest.h>

#include <QPointer>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "../families/common/fixture_files.h"
#include "../qt/device_clicks.h"
#include "../qt/qt_test_util.h"
#include "app/app.h"
#include "app/child_frame.h"
#include "app/main_frame.h"
#include "engine/simulation.h"
#include "model/doc.h"
#include "model/globals.h"
#include "model/shared_signals.h"
#include "model/view.h"
#include "platform/qt/surface_widget.h"
#include "platform/services.h"

namespace zvt_app_close_presses_test {
namespace {

namespace {

// The program with two document windows showing coils_relay_circuit.cad in all-files mode: the
// presser (the second window) as drawn, its button named `button` feeding the coil -K1; the
// receiver with its coil -K2 and its lamp -H2, so that its button follows the presser's. The
// timers are stopped: every tick is the test's, each followed by the paint it causes.
class TwoWindows {
public:
    explicit TwoWindows(const std::string& button) : button_(button) {
        g_bSplashShown = 1;
        EXPECT_TRUE(app_.InitInstance());
        msgbox::SetBackend(&boxes_);
        services::SetProfile(&profile_);
        frame_ = app_.MainFrame();
        frame_->m_fnEndProgram = [] {};
        receiver_ = frame_->ActiveChild();
        presser_ = frame_->NewDocument();
        for (CChildFrame* c : {receiver_, presser_}) {
            CZentorvikView& v = c->View();
            EXPECT_TRUE(v.ParseSchematicText(FixtureText("coils_relay_circuit.cad")));
            c->Document().m_dZoom = 3.0;
            c->Document().SetModifiedFlag(false);
            for (int i = 0; i < v.m_nCount; ++i) {
                if (v.m_nType[i] == CT_PUSHBUTTON_NO && v.m_strName[i] == "-S1") v.m_strName[i] = button;
                if (c == receiver_ && v.m_nType[i] == 9000) v.m_strName[i] = "-K2";
                if (c == receiver_ && v.m_nType[i] == 9008) v.m_strName[i] = "-H2";
            }
            c->Surface()->KillTimer(kSimTimerId);
        }
        receiver_->View().OnModeSimulateAllFiles();
        receiver_->View().OnModeSimulate();
        Settle(*receiver_);
        for (int r = 0; r < 3; ++r) Round();
        EXPECT_EQ(presser_->View().m_bSimulating, 1);
    }
    ~TwoWindows() {
        receiver_->View().OnModeStop();
        qttest::ForgetAppServices();
        g_bAllFilesMode = 0;
        g_bAllFilesRunning = 0;
        for (int j = 0; j < kSharedSignalCount; ++j) ClearSharedSignal(j);
    }
    TwoWindows(const TwoWindows&) = delete;
    TwoWindows& operator=(const TwoWindows&) = delete;

    // The timer's tick of one window and the paint it causes.
    void Tick(CChildFrame& c) {
        c.View().OnTimer(kSimTimerId);
        c.Surface()->KillTimer(kSimTimerId);
        Settle(c);
    }
    void Round() {
        if (presser_) Tick(*presser_);
        Tick(*receiver_);
    }
    // The pointer down or up over the presser's button, then a repaint of its window (not a
    // tick) before the next event.
    void Press(bool down) {
        EXPECT_TRUE(qttest::OperateDevice(presser_->View(), presser_->Document().m_dZoom, button_, down));
        presser_->Surface()->Invalidate(false);
        Settle(*presser_);
    }
    // The presser's window closed by its close box, as the user closes it with the run going on.
    void ClosePresser() {
        QPointer<CChildFrame> gone(presser_);
        presser_->close();
        EXPECT_TRUE(qttest::SpinUntil([&] { return gone.isNull(); })) << "the window stayed";
        presser_ = nullptr;
        EXPECT_TRUE(boxes_.Boxes().empty());
    }
    CChildFrame& Presser() { return *presser_; }
    CChildFrame& Receiver() { return *receiver_; }

    // The receiver's button and its coil -K2.
    std::string Received() const {
        const CZentorvikView& v = receiver_->View();
        std::string button = "-", coil = "-";
        for (int i = 0; i < v.m_nCount; ++i) {
            if (v.m_nType[i] == CT_PUSHBUTTON_NO && v.m_strName[i] == button_) button = std::to_string(v.m_nState[i]);
            if (v.m_nType[i] == 9000 && v.m_strName[i] == "-K2") coil = std::to_string(v.m_nState[i]);
        }
        return button + coil;
    }
    // The entries of the shared table under the button's name that hold it pressed.
    int SharedPresses() const {
        int n = 0;
        for (int j = 0; j < kSharedSignalCount; ++j)
            n += g_strSharedName[static_cast<size_t>(j)] == button_ && g_nSharedState[static_cast<size_t>(j)] != 0;
        return n;
    }

private:
    static void Settle(CChildFrame& c) {
        EXPECT_TRUE(qttest::SpinUntil([&] { return !c.Surface()->PaintPending(); }));
    }

    std::string button_;
    CZentorvikApp app_;
    CMainFrame* frame_ = nullptr;
    RecordingMessageBox boxes_;
    MemoryProfile profile_;
    CChildFrame* presser_ = nullptr;
    CChildFrame* receiver_ = nullptr;
};

}  // namespace

// The presser's button pressed in every way (a quick click or a press held; before or after the
// presser's tick served it; the presser running or paused; the receiver paused across the close),
// the receiver ticking, then the presser's window closed by its close box: from the receiver's
// next tick on its button and its coil are let go and the shared table holds no press, for a
// designation of 3 characters and one of 20.
TEST(CloseBox, AClosedWindowLetsGoOfItsPressInTheOtherFile) {
    // Words: "+" the pointer down over the presser's button, "-" up; "P" the presser's tick, "R"
    // the receiver's; "p" the presser paused; "z" the receiver paused, "g" resumed; "C" the
    // presser's window closed. `before`: the receiver's button and coil as the window closes.
    struct Case {
        const char* name;
        const char* acts;
        const char* before;
    };
    const Case cases[] = {
        {"quick click before the presser's tick", "+ - R C", "11"},
        {"quick click after the presser's tick", "+ - P R C", "11"},
        {"held before the presser's tick", "+ R C", "11"},
        {"held after the presser's tick", "+ P R C", "11"},
        {"held over several ticks", "+ P R P R C", "11"},
        {"quick click let go by the presser's tick, closed before the receiver's", "+ - P R P C", "11"},
        {"held, let go after the presser's tick, closed before the receiver's", "+ P R - C", "11"},
        {"quick click, the presser paused after its tick", "+ - P R p C", "11"},
        {"held, the presser paused after its tick", "+ P R p R C", "11"},
        {"quick click while the presser is paused", "p + - R C", "00"},
        {"held while the presser is paused", "p + R C", "00"},
        {"quick click, the receiver paused across the close", "+ - P R z C g", "11"},
    };
    for (const char* button : {"-S1", "-S1_EMERGENCY_START1"})
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(button) + ": " + c.name);
            TwoWindows w(button);
            std::istringstream words(c.acts);
            for (std::string a; words >> a;) {
                if (a == "+" || a == "-") {
                    w.Press(a == "+");
                } else if (a == "P") {
                    w.Tick(w.Presser());
                } else if (a == "R") {
                    w.Tick(w.Receiver());
                } else if (a == "p") {
                    w.Presser().View().OnModePause();
                } else if (a == "z") {
                    w.Receiver().View().OnModePause();
                } else if (a == "g") {
                    w.Receiver().View().OnModeSimulate();
                } else if (a == "C") {
                    EXPECT_EQ(w.Received(), c.before);
                    w.ClosePresser();
                }
            }
            std::vector<std::string> after;
            for (int r = 0; r < 3; ++r) {
                w.Tick(w.Receiver());
                after.push_back(w.Received());
            }
            EXPECT_EQ(after, (std::vector<std::string>{"00", "00", "00"})) << "the receiver's button or coil held";
            EXPECT_EQ(w.SharedPresses(), 0);
            EXPECT_EQ(w.Receiver().View().m_bSimulating, 1);
        }
}

}  // namespace
}  // namespace zvt_app_close_presses_test
