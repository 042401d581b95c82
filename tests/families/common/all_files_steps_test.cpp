// Two schematics linked in all-files mode, as a user drives them: the sender's -S1 drives its coil
// -K1; the receiver is the same sheet with its coil and lamp renamed -K2 and -H2, so its contact
// -K1 closes only from the sender's coil through the shared signal table and lights -H2. Each
// timer round the sender paints first, then the receiver. Whatever drives the sender (ticks,
// Steps, Steps then ticks, a pause with or without clicks), the receiver's contact and lamp
// follow the sender's coil in the same round; a paused sender stands still and runs on from
// where it stood when it resumes.
//
// Circuit test: run once more against the core with the shortcut checks on.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fixture_files.h"
#include "model/shared_signals.h"
#include "platform/window.h"
#include "slot_order.h"

namespace zvt_families_common_all_files_steps_test {
namespace {

namespace {

// One open schematic: a view with its window.
struct Sheet {
    FamilyHarness h;
    HeadlessWindow window;
    Sheet() { h.view.SetWindow(&window); }

    // The timer's tick and the paint it asks for, if any. True when the view painted.
    bool Tick() {
        h.view.OnTimer(1);
        return window.PaintNow(h.view, h.dc);
    }
    // The window uncovered: an erase and a paint.
    void Uncover() {
        window.Invalidate(true);
        window.PaintNow(h.view, h.dc);
    }
    int StateOf(int type, const char* name) const {
        for (int i = 0; i < h.view.m_nCount; ++i)
            if (h.view.IsLive(i) && h.view.m_nType[i] == type && h.view.m_strName[i] == name) return h.view.m_nState[i];
        return -9;
    }
};

constexpr int kCoil = 9000, kContact = 7000, kLamp = 9008;

class AllFilesSteps : public ::testing::Test {
protected:
    // The two sheets, each as saved or with its slots reversed, and the run started from the
    // sender (the receiver follows at its first paint).
    void Open(bool senderReversed, bool receiverReversed) {
        StopBoth();
        for (Sheet* s : {&a, &b}) ASSERT_TRUE(s->h.view.ParseSchematicText(FixtureText("coils_relay_circuit.cad")));
        for (int i = 0; i < b.h.view.m_nCount; ++i) {
            if (b.h.view.m_nType[i] == kCoil) b.h.view.m_strName[i] = "-K2";
            if (b.h.view.m_nType[i] == kLamp) b.h.view.m_strName[i] = "-H2";
        }
        if (senderReversed) slotorder::Permute(a.h.view, slotorder::Reversed(a.h.view.m_nCount));
        if (receiverReversed) slotorder::Permute(b.h.view, slotorder::Reversed(b.h.view.m_nCount));
        g_bAllFilesMode = 1;
        a.h.view.OnModeSimulate();
        Round();
        ASSERT_EQ(b.h.view.m_bSimulating, 1);
    }
    ~AllFilesSteps() override {
        StopBoth();
        g_bAllFilesMode = 0;
        g_bAllFilesRunning = 0;
        for (int j = 0; j < kSharedSignalCount; ++j) ClearSharedSignal(j);
    }

    void StopBoth() {
        for (Sheet* s : {&a, &b})
            if (s->h.view.m_bSimulating == 1) s->h.view.OnModeStop();
    }
    // One timer round: the sender's tick and paint, then the receiver's.
    void Round() {
        a.Tick();
        b.Tick();
    }
    int Coil() const { return a.StateOf(kCoil, "-K1"); }
    // The receiver's contact and lamp against the sender's coil, after a round.
    void ExpectReceiverFollows(const std::string& when) {
        SCOPED_TRACE(when);
        EXPECT_EQ(b.StateOf(kContact, "-K1"), Coil());
        EXPECT_EQ(b.StateOf(kLamp, "-H2"), Coil());
        EXPECT_TRUE(a.h.Messages().empty());
        EXPECT_TRUE(b.h.Messages().empty());
    }
    // Rounds in which the sender moves on by `drive` ("tick" or "step"), with -S1 held through
    // the first `held` of them and let go after: its coil follows the button in each, the
    // receiver in the same round.
    void Drive(const char* drive, int held, int rounds) {
        OperateNamed(a.h, "-S1", DeviceEvent::Press);
        for (int r = 0; r < rounds; ++r) {
            if (r == held) OperateNamed(a.h, "-S1", DeviceEvent::Release);
            if (std::string(drive) == "step") a.h.view.OnModeStep();
            Round();
            const std::string when = std::string(drive) + " " + std::to_string(r + 1);
            EXPECT_EQ(Coil(), r < held ? 1 : 0) << when;
            ExpectReceiverFollows(when);
        }
    }

    Sheet a, b;
};

const bool kOrders[][2] = {{false, false}, {true, false}, {false, true}, {true, true}};

TEST_F(AllFilesSteps, TheReceiverFollowsTicksStepsAndStepsThenTicks) {
    for (const auto& order : kOrders) {
        SCOPED_TRACE(std::string("sender ") + (order[0] ? "reversed" : "as saved") + ", receiver " +
                     (order[1] ? "reversed" : "as saved"));
        Open(order[0], order[1]);
        Drive("tick", 3, 5);
        // Step mode: every Step is a tick that publishes; the paints between Steps (the timer's,
        // an uncovered window) give nothing out.
        Drive("step", 2, 4);
        OperateNamed(a.h, "-S1", DeviceEvent::Press);
        a.h.view.OnModeStep();
        Round();
        ASSERT_EQ(Coil(), 1);
        const int entry = FindSharedSignal("-K1");
        ASSERT_GE(entry, 0);
        g_nSharedState[static_cast<size_t>(entry)] = 7;
        Round();
        a.Uncover();
        EXPECT_EQ(g_nSharedState[static_cast<size_t>(entry)], 7) << "a repaint between Steps published";
        OperateNamed(a.h, "-S1", DeviceEvent::Release);
        a.h.view.OnModeStep();
        Round();
        ExpectReceiverFollows("the Step after the repaints");
        // Back to running (Pause, Simulate), then ticks.
        a.h.view.OnModePause();
        a.h.view.OnModeSimulate();
        EXPECT_EQ(a.h.view.m_bStepMode, 0);
        Drive("tick", 2, 4);
    }
}

// Paused while running, with nothing done, with a click on -S1, and with -S1 held over Steps
// given while paused: the paused sender neither paints at the timer's rounds nor moves at an
// uncovered window, the receiver keeps what the sender last published, and after the resume
// the coil follows the button from where the run stood (no coil held by a letter that no
// supply gives).
TEST_F(AllFilesSteps, APausedViewStandsStillAndRunsOnWhenResumed) {
    struct Case {
        const char* name;
        const char* whilePaused;  // "", "click" or "steps"
        std::vector<int> coilAfterResume;
    };
    const Case cases[] = {
        {"nothing done", "", {0, 0, 0}},
        {"a click", "click", {1, 0, 0}},  // the click is held for the first tick after the resume
        {"Steps", "steps", {0, 0, 0}},
    };
    for (const auto& order : kOrders)
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (order[0] ? ", sender reversed" : "") +
                         (order[1] ? ", receiver reversed" : ""));
            Open(order[0], order[1]);
            // The coil on, then off again, before the pause.
            OperateNamed(a.h, "-S1", DeviceEvent::Press);
            Round();
            OperateNamed(a.h, "-S1", DeviceEvent::Release);
            Round();
            ASSERT_EQ(Coil(), 0);
            a.h.view.OnModePause();
            if (std::string(c.whilePaused) == "click") {
                OperateNamed(a.h, "-S1", DeviceEvent::Press);
                OperateNamed(a.h, "-S1", DeviceEvent::Release);
            }
            const std::string members = slotorder::SlotMembers(a.h.view);
            for (int r = 0; r < 3; ++r) {
                a.h.view.OnTimer(1);
                EXPECT_FALSE(a.window.PaintPending()) << "a paused view painted at a tick";
                b.Tick();
                a.Uncover();
                EXPECT_EQ(slotorder::MemberDifference(slotorder::SlotMembers(a.h.view), members), "")
                    << "moved while paused, round " << r + 1;
                ExpectReceiverFollows("paused, round " + std::to_string(r + 1));
            }
            if (std::string(c.whilePaused) == "steps") {
                // -S1 held over a Step: the coil picks up, and the receiver follows; let go
                // over the next: it drops, whatever letters the pause left on its wires.
                OperateNamed(a.h, "-S1", DeviceEvent::Press);
                a.h.view.OnModeStep();
                Round();
                EXPECT_EQ(Coil(), 1);
                ExpectReceiverFollows("a Step while paused");
                OperateNamed(a.h, "-S1", DeviceEvent::Release);
                a.h.view.OnModeStep();
                Round();
                EXPECT_EQ(Coil(), 0);
                ExpectReceiverFollows("the next Step");
            }
            a.h.view.OnModeSimulate();
            EXPECT_EQ(a.h.view.m_bPaused, 0);
            if (std::string(c.whilePaused) == "steps") {
                a.h.view.OnModePause();  // out of step mode
                a.h.view.OnModeSimulate();
            }
            for (size_t r = 0; r < c.coilAfterResume.size(); ++r) {
                Round();
                EXPECT_EQ(Coil(), c.coilAfterResume[r]) << "round " << r + 1 << " after the resume";
                ExpectReceiverFollows("resumed, round " + std::to_string(r + 1));
            }
        }
}

}  // namespace

}  // namespace
}  // namespace zvt_families_common_all_files_steps_test
