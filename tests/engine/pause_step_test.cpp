// Pause and Step as a user meets them: a paused view's repaint draws the picture the last tick
// left and moves nothing; a click on a paused view waits for that view's next tick; a Step that
// Pause drops leaves nothing; the first Step is a tick on a sheet of any size.
//
// Circuit test: run once more against the core with the shortcut checks on.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "../families/common/fixture_files.h"
#include "../families/common/slot_order.h"
#include "engine/simulation.h"
#include "model/shared_signals.h"
#include "platform/recording_dc.h"
#include "platform/window.h"

namespace {

constexpr int kCoil = 9000, kContact = 7000, kLamp = 9008, kButton = 8000;

// Every run member and what each slot shows.
std::string MembersAndMarks(CZentorvikView& v) {
    std::string out = slotorder::SlotMembers(v);
    for (int i = 0; i < v.m_nCount; ++i) out += std::to_string(v.m_nPrevState[i]) + ",";
    return out;
}

// Everything a paint draws, in order, with the context's state at each primitive.
std::vector<std::string> Drawn(FamilyHarness& h) {
    RecordingDC rec;
    h.view.OnDraw(rec);
    return rec.FullLines();
}
// An uncovered window: an erase and a paint.
std::vector<std::string> Uncover(FamilyHarness& h) {
    h.view.OnEraseBkgnd(h.dc);
    return Drawn(h);
}

int StateOf(const CZentorvikView& v, int type, const char* name) {
    for (int i = 0; i < v.m_nCount; ++i)
        if (v.IsLive(i) && v.m_nType[i] == type && v.m_strName[i] == name) return v.m_nState[i];
    return -9;
}

std::vector<std::string> FixtureSheets() {
    std::vector<std::string> files;
    for (const auto& e : std::filesystem::directory_iterator(ZV_TEST_DATA)) {
        const std::string name = e.path().filename().string();
        if (e.path().extension() == ".cad" && name.find("_bench_") == std::string::npos) files.push_back(name);
    }
    std::sort(files.begin(), files.end());
    return files;
}

// Every fixture sheet, in its slot order and reversed, driven by ticks with its named devices
// pressed in turn (each held over two ticks), beside a twin that only ticks. After each tick
// (painted over an erased window) the view is paused and repainted (an uncovered window, a
// zoom in and back): the repaint draws, primitive for primitive, what the tick's paint drew
// and leaves every member and mark as the tick left them; resumed, the run goes on as the
// twin's.
TEST(PauseStep, APausedRepaintDrawsTheLastTickAndMovesNothingOnEveryFixture) {
    const std::vector<std::string> files = FixtureSheets();
    ASSERT_GT(files.size(), 50u);
    for (size_t f = 0; f < files.size(); ++f)
        for (const bool reversed : {false, true}) {
            SCOPED_TRACE(files[f] + (reversed ? ", reversed" : ""));
            FamilyHarness h, twin;
            for (FamilyHarness* x : {&h, &twin}) {
                LoadFixtureFile(*x, files[f].c_str(), 3.0);
                if (reversed) {
                    slotorder::Permute(x->view, slotorder::Reversed(x->view.m_nCount));
                    x->Simulate();
                }
            }
            std::vector<std::string> names;
            for (int i = 0; i < h.view.m_nCount; ++i)
                if (h.view.IsLive(i) && !h.view.m_strName[i].empty() && FindDeviceRule(DeviceEvent::Press, h.view.m_nType[i]).fn &&
                    std::find(names.begin(), names.end(), h.view.m_strName[i]) == names.end())
                    names.push_back(h.view.m_strName[i]);
            for (int k = 0; k < 6 && h.view.m_bSimulating == 1; ++k) {
                SCOPED_TRACE("tick " + std::to_string(k + 1));
                if (!names.empty() && k % 2 == 0)
                    for (FamilyHarness* x : {&h, &twin}) {
                        if (k > 0) OperateNamed(*x, names[(k / 2 - 1) % names.size()], DeviceEvent::Release);
                        OperateNamed(*x, names[(k / 2) % names.size()], DeviceEvent::Press);
                    }
                h.view.OnTimer(1);
                const std::vector<std::string> tick = Uncover(h);
                twin.Tick();
                ASSERT_EQ(slotorder::MemberDifference(slotorder::SlotMembers(h.view), slotorder::SlotMembers(twin.view)), "");
                if (h.view.m_bSimulating != 1) break;  // a sheet made to fault
                const std::string left = MembersAndMarks(h.view);
                h.view.OnModePause();
                EXPECT_EQ(Uncover(h), tick) << "an uncovered paused window";
                EXPECT_EQ(MembersAndMarks(h.view), left);
                h.view.OnViewZoomIn();
                Uncover(h);
                h.view.OnViewZoomOut();
                EXPECT_EQ(Uncover(h), tick) << "zoomed in and back";
                EXPECT_EQ(MembersAndMarks(h.view), left);
                h.view.OnModeSimulate();
            }
            EXPECT_EQ(h.view.m_bSimulating, twin.view.m_bSimulating);
        }
}

// -S1 feeds the coil -K1, whose contact lights -H1. Paused right after the tick in which -K1
// picked up, with an uncovered window, and resumed: the lamp's state follows as without the
// pause, from the next tick.
TEST(PauseStep, ALampLitWhilePausedTakesItsStateAtTheNextTick) {
    FamilyHarness h, twin;
    for (FamilyHarness* x : {&h, &twin}) {
        LoadFixtureFile(*x, "coils_relay_circuit.cad", 3.0);
        x->Tick();
        OperateNamed(*x, "-S1", DeviceEvent::Press);
        x->Tick();
        ASSERT_EQ(StateOf(x->view, kCoil, "-K1"), 1);
        ASSERT_EQ(StateOf(x->view, kLamp, "-H1"), 0);
    }
    h.view.OnModePause();
    Uncover(h);
    EXPECT_EQ(StateOf(h.view, kLamp, "-H1"), 0);
    h.view.OnModeSimulate();
    for (int k = 0; k < 3; ++k) {
        h.Tick();
        twin.Tick();
        EXPECT_EQ(StateOf(h.view, kLamp, "-H1"), 1) << "tick " << k + 1;
        EXPECT_EQ(slotorder::MemberDifference(slotorder::SlotMembers(h.view), slotorder::SlotMembers(twin.view)), "")
            << "tick " << k + 1;
    }
}

// Two sheets linked in all-files mode: the sender's -S1 drives its coil -K1; the receiver is
// the same sheet with its coil and lamp renamed, and its own -S1 (an importer of the name).
class PausedClicks : public ::testing::Test {
protected:
    struct Sheet {
        FamilyHarness h;
        HeadlessWindow window;
        Sheet() { h.view.SetWindow(&window); }
        void Tick() {
            h.view.OnTimer(1);
            window.PaintNow(h.view, h.dc);
        }
        void Uncover() {
            window.Invalidate(true);
            window.PaintNow(h.view, h.dc);
        }
    };

    void SetUp() override {
        a = std::make_unique<Sheet>();
        b = std::make_unique<Sheet>();
        for (Sheet* s : {a.get(), b.get()}) ASSERT_TRUE(s->h.view.ParseSchematicText(FixtureText("coils_relay_circuit.cad")));
        for (int i = 0; i < b->h.view.m_nCount; ++i) {
            if (b->h.view.m_nType[i] == kCoil) b->h.view.m_strName[i] = "-K2";
            if (b->h.view.m_nType[i] == kLamp) b->h.view.m_strName[i] = "-H2";
        }
        g_bAllFilesMode = 1;
        a->h.view.OnModeSimulate();
        Round();
        ASSERT_EQ(b->h.view.m_bSimulating, 1);
    }
    void TearDown() override {
        for (Sheet* s : {a.get(), b.get()})
            if (s && s->h.view.m_bSimulating == 1) s->h.view.OnModeStop();
        g_bAllFilesMode = 0;
        g_bAllFilesRunning = 0;
        for (int j = 0; j < kSharedSignalCount; ++j) ClearSharedSignal(j);
    }
    void Round() {
        if (a) a->Tick();
        b->Tick();
    }

    std::unique_ptr<Sheet> a, b;
};

// A press and release on the paused sender reach nothing (its button, the receiver's, the
// shared table) until the first tick after the resume, which holds the button for one tick.
TEST_F(PausedClicks, AClickOnAPausedViewWaitsForItsNextTick) {
    a->h.view.OnModePause();
    OperateNamed(a->h, "-S1", DeviceEvent::Press);
    for (int r = 0; r < 2; ++r) {
        Round();
        a->Uncover();
        EXPECT_EQ(StateOf(a->h.view, kButton, "-S1"), 0);
        EXPECT_EQ(StateOf(b->h.view, kButton, "-S1"), 0);
        EXPECT_LT(FindSharedSignal("-S1"), 0);
    }
    OperateNamed(a->h, "-S1", DeviceEvent::Release);
    Round();
    a->Uncover();
    EXPECT_EQ(StateOf(a->h.view, kButton, "-S1"), 0);
    EXPECT_EQ(StateOf(b->h.view, kButton, "-S1"), 0);
    a->h.view.OnModeSimulate();
    const std::vector<int> coil = {1, 0, 0};
    for (size_t r = 0; r < coil.size(); ++r) {
        Round();
        EXPECT_EQ(StateOf(a->h.view, kCoil, "-K1"), coil[r]) << "round " << r + 1 << " after the resume";
        EXPECT_EQ(StateOf(b->h.view, kContact, "-K1"), coil[r]) << "round " << r + 1 << " after the resume";
    }
    EXPECT_EQ(StateOf(b->h.view, kButton, "-S1"), 0);
}

// A press on the paused sender, and the sender closed: the receiver's -S1 is never pressed.
TEST_F(PausedClicks, AClosedPausedViewLeavesNothingPressed) {
    a->h.view.OnModePause();
    OperateNamed(a->h, "-S1", DeviceEvent::Press);
    Round();
    a.reset();
    for (int r = 0; r < 3; ++r) {
        Round();
        EXPECT_EQ(StateOf(b->h.view, kButton, "-S1"), 0) << "round " << r + 1;
        EXPECT_LT(FindSharedSignal("-S1"), 0);
    }
}

// A view stopped by a fault lets go of the button it held, and drops a click that waited.
TEST(PauseStep, AFaultLetsGoOfTheHeldButtons) {
    FamilyHarness h;
    LoadFixtureFile(h, "coils_relay_circuit.cad", 3.0);
    h.Tick();
    OperateNamed(h, "-S1", DeviceEvent::Press);
    h.Tick();
    ASSERT_EQ(StateOf(h.view, kButton, "-S1"), 1);
    h.Wire(40, 12, 40, 56);  // a short from the supply to the neutral
    h.Tick();
    ASSERT_EQ(h.view.m_bSimulating, 0);
    EXPECT_EQ(StateOf(h.view, kButton, "-S1"), 0);
}

// A self-running chart: Step, then Pause before a paint ran the Step (and a Step while paused,
// Pause again); after the resume the run is the twin's that never stepped.
TEST(PauseStep, AStepThatPauseDropsLeavesNothing) {
    for (const char* file : {"grafcet_parallel_true.cad", "grafcet_jump_true.cad", "coils_relay_circuit.cad"})
        for (const bool whilePaused : {false, true}) {
            SCOPED_TRACE(std::string(file) + (whilePaused ? ", Step while paused" : ", Step while running"));
            FamilyHarness h, twin;
            for (FamilyHarness* x : {&h, &twin}) {
                LoadFixtureFile(*x, file, 3.0);
                x->Tick();
                x->Tick();
            }
            if (whilePaused) {
                h.view.OnModePause();
                Uncover(h);
            }
            const std::string before = MembersAndMarks(h.view);
            h.view.OnModeStep();
            h.view.OnModePause();
            EXPECT_EQ(MembersAndMarks(h.view), before) << "the dropped Step changed the run";
            const std::string members = slotorder::SlotMembers(h.view);
            Uncover(h);
            EXPECT_EQ(slotorder::MemberDifference(slotorder::SlotMembers(h.view), members), "")
                << "a repaint after the dropped Step moved";
            h.view.OnModeSimulate();
            Uncover(h);  // the first repaint after the resume is a tick's paint, as the twin's
            twin.Paint(twin.dc);
            for (int k = 0; k < 4; ++k) {
                h.Tick();
                twin.Tick();
                ASSERT_EQ(slotorder::MemberDifference(slotorder::SlotMembers(h.view), slotorder::SlotMembers(twin.view)), "")
                    << "tick " << k + 1 << " after the resume";
            }
        }
}

// A sheet with `pad` texts added (Simulate leaves the first paint of a sheet of 140 slots or
// more to the timer), on a window that paints at once.
struct PaddedSheet {
    FamilyHarness h;
    HeadlessWindow window;
    PaddedSheet(const char* file, int pad) {
        h.view.SetWindow(&window);
        window.SetPainter(&h.view, &h.dc);
        EXPECT_TRUE(h.view.ParseSchematicText(FixtureText(file)));
        h.doc.m_dZoom = 3.0;
        for (int k = 0; k < pad; ++k) {
            const int i = h.view.AppendSlot();
            h.view.m_nType[i] = CT_TEXT;
            h.view.m_nX[i] = 900;
            h.view.m_nY[i] = 900 + 3 * k;
            h.view.m_strContent[i] = "x";
        }
        h.view.OnModeSimulate();
        window.PaintNow(h.view, h.dc);  // Simulate's paint, where it asked for one
    }
    void Tick() {
        h.view.OnTimer(1);
        window.PaintNow(h.view, h.dc);
    }
};

// Simulate and N Steps is Simulate and N ticks, on a small sheet and on one that leaves its
// first paint to the timer, with -S1 pressed before the first Step.
TEST(PauseStep, TheFirstStepIsATickOnASheetOfAnySize) {
    for (const int pad : {0, kDeferredRedrawCount}) {
        SCOPED_TRACE(pad == 0 ? "small sheet" : "large sheet");
        PaddedSheet stepped("coils_relay_circuit.cad", pad), ticked("coils_relay_circuit.cad", pad);
        ASSERT_EQ(stepped.h.view.ScanCount() >= kDeferredRedrawCount, pad != 0);
        for (PaddedSheet* s : {&stepped, &ticked}) OperateNamed(s->h, "-S1", DeviceEvent::Press);
        for (int k = 0; k < 3; ++k) {
            stepped.h.view.OnModeStep();
            stepped.Tick();
            ticked.Tick();
            EXPECT_EQ(slotorder::MemberDifference(slotorder::SlotMembers(stepped.h.view), slotorder::SlotMembers(ticked.h.view)), "")
                << "Step " << k + 1;
        }
        EXPECT_EQ(StateOf(stepped.h.view, kLamp, "-H1"), 1);
    }
}

}  // namespace
