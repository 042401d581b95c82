// Ticks as the timer asks for them: a tick asked before any paint could start the run is run
// after the start, by the same paint; a paused view keeps the clock reading and the buttons of
// its last tick; a click between two ticks acts in the next tick whatever paints of the running
// view come between, and is let go after that tick only; a paint of a running view that no tick
// asked for moves nothing.
//
// Circuit test: run once more against the core with the shortcut checks on.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "../families/common/fixture_files.h"
#include "../families/contacts/ladder_drawing.h"
#include "../families/grafcet/drawings.h"
#include "../test_clock.h"
#include "engine/simulation.h"
#include "engine/tick_asking.h"
#include "pause_step_rig.h"
#include "../seed_share.h"

namespace zvt_engine_tick_asking_test {
namespace {

namespace {

using pausestep::RunMembers;
using pausestep::Sheet;
using Builder = std::function<void(FamilyHarness&)>;
using laddertest::ClickOn;
using Strings = std::vector<std::string>;

// RunMembers without the marks of what the slots drew (an erase or a zoom sets them).
std::string WithoutMarks(const std::string& members) {
    return members.substr(0, members.rfind('\n', members.size() - 2) + 1);
}

int SlotNamed(const CZentorvikView& v, const std::string& name, int type = 0) {
    for (int i = 0; i < v.m_nCount; ++i)
        if (v.IsLive(i) && v.m_strName[i] == name && (type == 0 || v.m_nType[i] == type)) return i;
    ADD_FAILURE() << "no " << name;
    return -1;
}

// The first 136 slots of the rotary actuators' bench sheet: -A+ fed from the start, -S2 (a
// control switch) feeding -A-, and the actuators that follow both; padded with short wires to
// `slots` slots.
Builder RotarySheet(int slots) {
    return [slots](FamilyHarness& h) {
        ASSERT_TRUE(h.view.ParseSchematicText(FixtureText("pneumatic_rotary_bench_999.cad")));
        h.doc.m_dZoom = 3.0;
        for (int i = 136; i < h.view.m_nCount; ++i) h.view.ClearSlot(i);
        h.view.m_nCount = 136;
        for (int k = 0; h.view.m_nCount < slots; ++k)
            h.Wire(300 + 10 * (k % 30), 800 + 6 * (k / 30), 304 + 10 * (k % 30), 800 + 6 * (k / 30));
        ASSERT_EQ(h.view.m_nCount, slots);
    };
}

// Simulate, -S2 clicked before any paint, the first timer tick, then ticks. `paintedStart`: the
// window paints the run's start at once (and -S2 is clicked on the running view); otherwise it
// can paint nothing until after the first tick, so that one paint starts the run and runs that
// tick. What the run holds after every tick, and the first actuator's angle.
struct RotaryRun {
    Strings members;
    std::vector<float> angle;
};
RotaryRun DriveRotary(int slots, bool allFiles, bool paintedStart) {
    RotaryRun run;
    {
        Sheet s(false);
        RotarySheet(slots)(s.h);
        CZentorvikView& v = s.h.view;
        const int actuator = SlotNamed(v, "-A", CT_ROTARY_ACTUATOR);
        g_bAllFilesMode = allFiles ? 1 : 0;
        if (!paintedStart) s.window.SetPainter(nullptr, nullptr);  // it cannot paint at once
        v.OnModeSimulate();
        if (paintedStart) {
            s.Flush();
            if (RunStartDue(v)) s.Repaint(true);
            EXPECT_FALSE(RunStartDue(v));
        }
        ClickOn(v, "-S2");
        for (int t = 0; t < 6; ++t) {
            v.OnTimer(1);
            s.Flush();
            EXPECT_FALSE(RunStartDue(v)) << "tick " << t + 1;
            run.members.push_back(WithoutMarks(RunMembers(v)));
            run.angle.push_back(actuator >= 0 ? v.m_fPosition[actuator] : -1.0f);
        }
    }
    pausestep::ClearAllFiles();
    return run;
}

// A tick asked before any paint could start the run is run after the start by the same paint,
// with the click given before it: the run is the one whose start was painted first, on a sheet
// Simulate paints at once and on one whose start it leaves to the timer.
TEST(TickAsking, ATickBeforeAnyPaintRunsAfterTheStart) {
    for (const bool allFiles : {false, true})
        for (const int slots : {136, 170}) {
            SCOPED_TRACE(std::string(allFiles ? "all files, " : "file, ") + std::to_string(slots) + " slots");
            const RotaryRun painted = DriveRotary(slots, allFiles, true);
            const RotaryRun merged = DriveRotary(slots, allFiles, false);
            ASSERT_EQ(painted.members.size(), merged.members.size());
            for (size_t t = 0; t < painted.members.size(); ++t)
                EXPECT_EQ(slotorder::MemberDifference(merged.members[t], painted.members[t]), "") << "tick " << t + 1;
            EXPECT_EQ(merged.angle, painted.angle);
            EXPECT_GT(merged.angle.back(), 0.0f) << "the actuator never turned";
        }
}

// A momentary button for each of -S1 and -S3; -S1 feeds -K1, -S3 feeds -K2.
void BuildTwoButtons(FamilyHarness& h) {
    using namespace laddertest;
    h.doc.m_dZoom = 3.0;
    Ladder l;
    l.relays = 2;
    l.inputs = {{"-S1", false}, {"-S3", false}};
    auto element = [](Leaf::Source source, int index) { return Net{Net::Element, {source, index, false}, {}}; };
    l.rungs = {{element(Leaf::Input, 0), {{Load::Coil, 0}}}, {element(Leaf::Input, 1), {{Load::Coil, 1}}}};
    LadderDrawer(h, l).Draw();
}

// -S1 pressed and released before tick 2 is held for that tick; -S3 clicked after it, then
// Pause: every paused paint draws -S1 as tick 2 drew it, and the view holds what tick 2 left;
// -S1 is let go by the next tick or Step, not by -S3's release.
TEST(TickAsking, AReleaseLetsGoOfTheDeviceItPressedOnly) {
    for (const bool allFiles : {false, true})
        for (const bool step : {false, true}) {
            SCOPED_TRACE(std::string(allFiles ? "all files" : "file") + (step ? ", a Step after" : ", a tick after"));
            {
                Sheet s;
                BuildTwoButtons(s.h);
                CZentorvikView& v = s.h.view;
                g_bAllFilesMode = allFiles ? 1 : 0;
                s.Simulate();
                s.Tick();
                const int s1 = SlotNamed(v, "-S1"), k1 = SlotNamed(v, "-K1", 9000);
                pausestep::Operate(v, "-S1", DeviceEvent::Press);
                pausestep::Operate(v, "-S1", DeviceEvent::Release);
                s.Tick();
                ASSERT_EQ(v.m_nState[s1], 1);
                ASSERT_EQ(v.m_nState[k1], 1);
                const pausestep::Screen shown = s.screen;
                pausestep::Operate(v, "-S3", DeviceEvent::Press);
                pausestep::Operate(v, "-S3", DeviceEvent::Release);
                EXPECT_EQ(v.m_nState[s1], 1) << "-S3's release let go of -S1";
                v.OnModePause();
                s.Flush();
                s.Repaint(false);
                EXPECT_EQ(s.screen.FirstDifference(shown), "") << "repaint";
                s.Repaint(true);
                s.Zoom(true);
                s.Zoom(false);
                EXPECT_EQ(v.m_nState[s1], 1);
                EXPECT_EQ(s.screen.FirstDifference(shown, true), "") << "uncovered";
                v.OnModeSimulate();
                if (step) {
                    v.OnModeStep();
                    s.Repaint(false);
                } else {
                    s.Tick();
                }
                EXPECT_EQ(v.m_nState[s1], 0) << "-S1 not let go after its tick";
            }
            pausestep::ClearAllFiles();
        }
}

// The time switch -T1 of the clock and counter sheet, switched on from 00:05 with no off time on
// every day, fed through -S1 (a control switch). The tests' clock reads 00:04 at the ticks, then
// 00:05 while the view is paused: the paused paints show the tick's 00:04 and the switch off, and
// hold every member as the tick left it; the first tick after the resume reads 00:05.
TEST(TickAsking, APausedViewKeepsItsTicksClock) {
    for (const bool allFiles : {false, true}) {
        SCOPED_TRACE(allFiles ? "all files" : "file");
        services::SetClock([] { return ClockTime{0, 4, 4}; });
        {
            Sheet s;
            CZentorvikView& v = s.h.view;
            ASSERT_TRUE(v.ParseSchematicText(FixtureText("timers_clock_counter.cad")));
            s.h.doc.m_dZoom = 3.0;
            const int t1 = SlotNamed(v, "-T1", CT_TIME_SWITCH);
            ASSERT_GE(t1, 0);
            v.m_strText3[t1] = "00";
            v.m_strText4[t1] = "05";
            v.m_strText5[t1] = "0";
            v.m_strText8[t1] = "1";
            for (SlotArray<int>* day : {&v.m_nParam3, &v.m_nParam4, &v.m_nParam5, &v.m_nParam6, &v.m_nParam7, &v.m_nParam8, &v.m_nParam9})
                (*day)[t1] = 49;
            g_bAllFilesMode = allFiles ? 1 : 0;
            s.Simulate();
            ClickOn(v, "-S1");
            s.Tick();
            s.Tick();
            ASSERT_EQ(v.m_nState[t1], 0);
            const auto shows = [&s](const char* time) {
                for (const std::string& t : s.screen.Texts())
                    if (t.find(time) != std::string::npos) return true;
                return false;
            };
            ASSERT_TRUE(shows("00:04"));
            const std::string tick = RunMembers(v);
            const pausestep::Screen shown = s.screen;
            v.OnModePause();
            s.Flush();
            services::SetClock([] { return ClockTime{0, 5, 4}; });
            s.Repaint(false);
            EXPECT_EQ(s.screen.FirstDifference(shown), "") << "repaint";
            s.Zoom(true);
            s.Zoom(false);
            EXPECT_EQ(s.screen.FirstDifference(shown, true), "") << "zoomed in and out";
            EXPECT_TRUE(shows("00:04"));
            EXPECT_FALSE(shows("00:05"));
            EXPECT_EQ(pausestep::RunDifference(WithoutMarks(RunMembers(v)), WithoutMarks(tick), v), "");
            v.OnModeSimulate();
            s.Tick();
            EXPECT_EQ(v.m_nState[t1], 1);
            EXPECT_TRUE(shows("00:05"));
        }
        testclock::Restore();
        pausestep::ClearAllFiles();
    }
}

// ---- quick clicks ---------------------------------------------------------------------------

void BuildChart(FamilyHarness& h) { grafcettest::BuildTwoButtonSteps(h, false); }

// A self-hold: -S1 or -K1's own contact feeds -K1, whose contact lights -H1.
void BuildSelfHold(FamilyHarness& h) {
    using namespace laddertest;
    h.doc.m_dZoom = 3.0;
    Ladder l;
    l.relays = 1;
    l.lamps = 1;
    l.inputs = {{"-S1", false}};
    auto element = [](Leaf::Source source, int index) { return Net{Net::Element, {source, index, false}, {}}; };
    Net hold{Net::Parallel, {}, {element(Leaf::Input, 0), element(Leaf::Relay, 0)}};
    l.rungs = {{hold, {{Load::Coil, 0}}}, {element(Leaf::Relay, 0), {{Load::Lamp, 0}}}};
    LadderDrawer(h, l).Draw();
}

// The clock and counter sheet with the counter's count input -SC a push button: -SA feeds the
// counter -C1 (clicked on at the start), each push on -SC counts one.
void BuildCounter(FamilyHarness& h) {
    ASSERT_TRUE(h.view.ParseSchematicText(FixtureText("timers_clock_counter.cad")));
    h.doc.m_dZoom = 3.0;
    for (int i = 0; i < h.view.m_nCount; ++i)
        if (h.view.m_strName[i] == "-SC") h.view.m_nType[i] = CT_PUSHBUTTON_NO;
}

// What comes between two ticks of a running view.
enum class Between { Nothing, Repaint, Uncover, Zoom, Everything };

const char* NameOf(Between b) {
    switch (b) {
    case Between::Nothing: return "nothing";
    case Between::Repaint: return "a repaint";
    case Between::Uncover: return "an erase";
    case Between::Zoom: return "a zoom in and out";
    case Between::Everything: return "all of them";
    }
    return "?";
}

// `paints` on the running view; after each paint the view holds `held` and the window shows what
// it showed (`shown`) as the paints began.
void PaintBetweenTicks(Sheet& s, Between paints, const std::string& held, const pausestep::Screen& shown) {
    CZentorvikView& v = s.h.view;
    const auto check = [&](const char* what, bool erased) {
        EXPECT_EQ(pausestep::RunDifference(RunMembers(v), held, v), "") << what << " moved the run";
        EXPECT_EQ(s.screen.FirstDifference(shown, erased), "") << what << " drew another picture";
    };
    if (paints == Between::Repaint || paints == Between::Everything) {
        s.Repaint(false);
        check("a repaint", false);
    }
    if (paints == Between::Uncover || paints == Between::Everything) {
        s.Repaint(true);
        check("an erase", true);
    }
    if (paints == Between::Zoom || paints == Between::Everything) {
        s.Zoom(true);
        EXPECT_EQ(pausestep::RunDifference(RunMembers(v), held, v), "") << "a zoom in moved the run";
        s.Zoom(false);
        check("a zoom out", true);
    }
}

struct QuickRun {
    Strings probes;      // what the row's probe sees after every tick
    std::string last;    // what the run holds after the last tick
};

// Simulate, `setUp`, a tick, a quick click (press and release) on `device`, then `between` on
// the running view before each of the next ticks. `heldThroughPaints`: the first of them come
// while the device is held (after the press, before the release).
QuickRun QuickClick(const Builder& build, const std::function<void(CZentorvikView&)>& setUp,
                    const std::function<std::string(Sheet&)>& probe, const std::string& device, Between between,
                    bool allFiles, bool heldThroughPaints = false) {
    QuickRun run;
    {
        Sheet s;
        build(s.h);
        CZentorvikView& v = s.h.view;
        g_bAllFilesMode = allFiles ? 1 : 0;
        s.Simulate();
        if (setUp) setUp(v);
        s.Tick();
        run.probes.push_back(probe(s));
        pausestep::Operate(v, device, DeviceEvent::Press);
        if (!heldThroughPaints) pausestep::Operate(v, device, DeviceEvent::Release);
        for (int t = 0; t < 4; ++t) {
            PaintBetweenTicks(s, between, RunMembers(v), s.screen);
            if (t == 0 && heldThroughPaints) pausestep::Operate(v, device, DeviceEvent::Release);
            s.Tick();
            run.probes.push_back(probe(s));
        }
        run.last = WithoutMarks(RunMembers(v));
    }
    pausestep::ClearAllFiles();
    return run;
}

// A device pressed and released between two ticks acts in the next tick, whatever paints of the
// running view come before it (repaints, erases, zooms), and is let go after it: a chart's
// transition sees it, a self-hold holds, a counter counts it once, tick by tick as with no paint
// between, and the run ends where that run ends.
TEST(TickAsking, AQuickClickActsInTheNextTickWhateverPaintsComeBetween) {
    struct Row {
        const char* name;
        Builder build;
        std::function<void(CZentorvikView&)> setUp;
        std::function<std::string(Sheet&)> probe;
        std::string device;
        Strings expected;  // the probe after each tick
    };
    const Row rows[] = {
        {"chart", BuildChart, {}, [](Sheet& s) { return grafcettest::ActiveSteps(s.h); }, "-B1",
         {"1", "2", "2", "2", "2"}},
        {"self-hold", BuildSelfHold, {}, [](Sheet& s) { return std::to_string(s.StateOf(9000, "-K1")); }, "-S1",
         {"0", "1", "1", "1", "1"}},
        {"counter", BuildCounter, [](CZentorvikView& v) { ClickOn(v, "-SA"); },
         [](Sheet& s) { return std::to_string(s.h.view.m_nValue[SlotNamed(s.h.view, "-C1", CT_PULSE_COUNTER)]); }, "-SC",
         {"0", "1", "1", "1", "1"}},
    };
    for (const Row& row : rows)
        for (const bool allFiles : {false, true}) {
            SCOPED_TRACE(std::string(row.name) + (allFiles ? ", all files" : ", file"));
            const QuickRun plain = QuickClick(row.build, row.setUp, row.probe, row.device, Between::Nothing, allFiles);
            EXPECT_EQ(plain.probes, row.expected);
            for (const Between between : {Between::Repaint, Between::Uncover, Between::Zoom, Between::Everything}) {
                SCOPED_TRACE("between the ticks: " + std::to_string(static_cast<int>(between)));
                const QuickRun got = QuickClick(row.build, row.setUp, row.probe, row.device, between, allFiles);
                EXPECT_EQ(got.probes, plain.probes);
                EXPECT_EQ(slotorder::MemberDifference(got.last, plain.last), "");
            }
        }
}

// ---- paints of a running view -----------------------------------------------------------------

// A sheet that moves on its own once `setUp` is clicked before the first tick; `eachTick` is
// clicked right after every tick (a count input, say), before what comes between.
struct MovingSheet {
    const char* name;
    Builder build;
    Strings setUp;
    Strings eachTick = {};
};

// Simulate, the clicks of `setUp`, then `ticks` ticks with `paints` between each two. What the
// run holds after every tick.
Strings RunWithPaints(const MovingSheet& sheet, Between paints, bool allFiles, int ticks) {
    Strings after;
    {
        Sheet s;
        sheet.build(s.h);
        CZentorvikView& v = s.h.view;
        g_bAllFilesMode = allFiles ? 1 : 0;
        s.Simulate();
        for (const std::string& name : sheet.setUp) ClickOn(v, name);
        for (int t = 0; t < ticks; ++t) {
            if (t > 0) {
                for (const std::string& name : sheet.eachTick) ClickOn(v, name);
                SCOPED_TRACE("between ticks " + std::to_string(t) + " and " + std::to_string(t + 1));
                PaintBetweenTicks(s, paints, RunMembers(v), s.screen);
            }
            s.Tick();
            after.push_back(RunMembers(v));
        }
    }
    pausestep::ClearAllFiles();
    return after;
}

Builder Fixture(const char* file) {
    return [file](FamilyHarness& h) {
        ASSERT_TRUE(h.view.ParseSchematicText(FixtureText(file))) << file;
        h.doc.m_dZoom = 3.0;
    };
}

// Only a timer tick moves a running view: whatever paints come between the ticks (a repaint, an
// erase, a zoom in and out), every member after each tick is the one of the run painted by its
// ticks alone, and each such paint leaves every member where the last tick left it and draws
// that tick's picture. Each sheet moves at most of its ticks: timer relays counting down, a
// flasher and a pulse generator; a pulse counter counting the edges of a switch clicked at every
// tick; a double-acting cylinder, a rotary actuator and an air motor on their stroke; a drive
// ramping its motor up; a self-running chart.
TEST(TickAsking, ARunningViewMovesOnlyAtItsTicks) {
    const MovingSheet sheets[] = {
        {"timer relays, a flasher, a pulse generator", Fixture("timers_relays.cad"), {"-S1", "-S2", "-S3", "-S4", "-S5"}},
        {"a pulse counter", Fixture("timers_clock_counter.cad"), {"-SA"}, {"-SC"}},
        {"a double-acting cylinder", Fixture("pneumatic_double_acting.cad"), {"-S1"}},
        {"a rotary actuator", Fixture("pneumatic_rotary_swing.cad"), {"-S1"}},
        {"an air motor", Fixture("airmotor_turning.cad"), {"-S1", "-S3"}},
        {"a motor on a drive", Fixture("ac_drives_two_wire.cad"), {"-S1"}},
        {"a self-running chart", [](FamilyHarness& h) { grafcettest::BuildStackedLoop(h); }, {}},
    };
    constexpr int kTicks = 6;
    for (size_t s = 0; s < std::size(sheets); ++s)
        for (const bool allFiles : {false, true}) {
            if (!seedshare::CaseRuns(s + (allFiles ? std::size(sheets) : 0))) continue;
            const MovingSheet& sheet = sheets[s];
            SCOPED_TRACE(std::string(sheet.name) + (allFiles ? ", all files" : ", file"));
            const Strings plain = RunWithPaints(sheet, Between::Nothing, allFiles, kTicks);
            ASSERT_EQ(plain.size(), static_cast<size_t>(kTicks));
            int moved = 0;
            for (size_t t = 1; t < plain.size(); ++t) moved += WithoutMarks(plain[t]) != WithoutMarks(plain[t - 1]);
            EXPECT_GE(moved, kTicks / 2) << "the sheet hardly moves";
            for (const Between paints : {Between::Repaint, Between::Uncover, Between::Zoom, Between::Everything}) {
                SCOPED_TRACE(std::string("between the ticks: ") + NameOf(paints));
                const Strings painted = RunWithPaints(sheet, paints, allFiles, kTicks);
                ASSERT_EQ(painted.size(), plain.size());
                for (size_t t = 0; t < plain.size(); ++t)
                    EXPECT_EQ(slotorder::MemberDifference(painted[t], plain[t]), "") << "tick " << t + 1;
            }
        }
}

// The push button -S1 of a self-hold, and of a double-acting cylinder's valve (its control
// switch made a push button), pressed after the first tick, the running view painted while it is
// held, then released: the paints take nothing of the press in, and the press acts at the second
// tick, tick by tick as with no paint between.
TEST(TickAsking, ADeviceHeldWhileARunningViewPaintsActsAtTheNextTick) {
    struct Row {
        const char* name;
        Builder build;
        std::function<std::string(Sheet&)> probe;
    };
    const Row rows[] = {
        {"self-hold", BuildSelfHold,
         [](Sheet& s) { return std::to_string(s.StateOf(9000, "-K1")) + std::to_string(s.StateOf(9008, "-H1")); }},
        {"cylinder",
         [](FamilyHarness& h) {
             Fixture("pneumatic_double_acting.cad")(h);
             h.view.m_nType[SlotNamed(h.view, "-S1")] = CT_PUSHBUTTON_NO;
         },
         [](Sheet& s) { return std::to_string(s.h.view.m_fPosition[SlotNamed(s.h.view, "-A", CT_CYLINDER_DOUBLE_ACTING)]); }},
    };
    for (const Row& row : rows)
        for (const bool allFiles : {false, true}) {
            SCOPED_TRACE(std::string(row.name) + (allFiles ? ", all files" : ", file"));
            const QuickRun plain = QuickClick(row.build, {}, row.probe, "-S1", Between::Nothing, allFiles, true);
            EXPECT_NE(plain.probes.back(), plain.probes.front()) << "the press did not act";
            for (const Between between : {Between::Repaint, Between::Uncover, Between::Zoom, Between::Everything}) {
                SCOPED_TRACE(std::string("while held: ") + NameOf(between));
                const QuickRun got = QuickClick(row.build, {}, row.probe, "-S1", between, allFiles, true);
                EXPECT_EQ(got.probes, plain.probes);
                EXPECT_EQ(slotorder::MemberDifference(got.last, plain.last), "");
            }
        }
}

}  // namespace

}  // namespace
}  // namespace zvt_engine_tick_asking_test
