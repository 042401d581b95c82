// Step mode as a user meets it: between Steps nothing moves and the window shows what the last
// Step left, whatever repaints it (an uncovered window or a resize, a zoom in and back, the
// timer's ticks meanwhile); each Step is a tick.
//
// Circuit test: run once more against the core with the shortcut checks on.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "editing/pointer.h"
#include "../logic_blocks/startup_sheets.h"
#include "fixture_files.h"
#include "platform/recording_dc.h"
#include "slot_order.h"
#include "window_screen.h"
#include "symbol_parts.h"
#include "table_edits.h"
#include "../../seed_share.h"

namespace zvt_families_common_step_repaint_test {
namespace {

namespace {

// What the window shows (testwindow::Screen), painted by the view of a harness.
class Screen : public testwindow::Screen {
public:
    // A paint over what the window shows (the timer's).
    void Paint(FamilyHarness& h) {
        RecordingDC rec;
        h.Paint(rec);
        Take(rec);
    }
    // An erase and a paint (an uncovered window, a resize, a zoom).
    void Repaint(FamilyHarness& h) {
        h.view.OnEraseBkgnd(h.dc);
        Clear();
        Paint(h);
    }
};

// The repaints a window gets between Steps. (A resize is, to the view, an erase and a paint,
// as an uncovered window.)
struct Repaint {
    const char* name;
    void (*act)(FamilyHarness&, Screen&);
};
const Repaint kRepaints[] = {
    {"uncovered window", [](FamilyHarness& h, Screen& s) { s.Repaint(h); }},
    {"timer tick", [](FamilyHarness& h, Screen& s) {
         h.view.OnTimer(1);
         s.Paint(h);
     }},
    {"zoom in and back", [](FamilyHarness& h, Screen& s) {
         h.view.OnViewZoomIn();
         s.Repaint(h);
         h.view.OnViewZoomOut();
         s.Repaint(h);
     }},
    {"timer ticks", [](FamilyHarness& h, Screen& s) {
         for (int k = 0; k < 3; ++k) {
             h.view.OnTimer(1);
             s.Paint(h);
         }
     }},
};

// What the user does before a Step: "+name" presses the device and holds it, "^name" lets it
// go, a bare name clicks it (press and release); "~" is a timer tick meanwhile, with its paint
// (for a view waiting for a Step, onto `screen`; a running view has none of them).
void Act(FamilyHarness& h, const std::string& actions, Screen* screen = nullptr) {
    std::istringstream in(actions);
    for (std::string a; in >> a;) {
        if (a == "~") {
            if (!screen) continue;
            h.view.OnTimer(1);
            screen->Paint(h);
        } else if (a[0] == '+') {
            OperateNamed(h, a.substr(1), DeviceEvent::Press);
        } else if (a[0] == '^') {
            OperateNamed(h, a.substr(1), DeviceEvent::Release);
        } else {
            OperateNamed(h, a, DeviceEvent::Press);
            OperateNamed(h, a, DeviceEvent::Release);
        }
    }
}

// A slot a circuit's Steps are checked on: its designation and type, and whether its state
// is read from what it shows (a motor shows its run state).
struct Watch {
    const char* label;
    const char* name;
    int type;
    bool shown = false;
};

// "label=state" of each watched slot.
std::string States(const CZentorvikView& v, const std::vector<Watch>& watched) {
    std::string out;
    for (const Watch& w : watched) {
        int state = -9;  // not on the sheet
        for (int i = 0; i < v.m_nCount; ++i)
            if (v.IsLive(i) && v.m_nType[i] == w.type && v.m_strName[i] == w.name) {
                state = w.shown ? v.m_nPrevState[i] : v.m_nState[i];
                break;
            }
        out += (out.empty() ? "" : " ") + std::string(w.label) + "=" + std::to_string(state);
    }
    return out;
}

// One Step of a circuit: what the user does before it, and the states expected after it.
struct StepCase {
    std::string actions;
    std::string states;
};

struct Circuit {
    const char* file;
    std::vector<Watch> watched;  // slots whose states the Steps are checked on
    std::vector<StepCase> steps;
};

// A stepped view and its twin driven by timer ticks, in one slot order.
void DriveByStepsAndTicks(const Circuit& c, bool reversed) {
    FamilyHarness h, run;
    for (FamilyHarness* f : {&h, &run}) {
        LoadFixtureFile(*f, c.file, 3.0);
        if (reversed) {
            slotorder::Permute(f->view, slotorder::Reversed(f->view.m_nCount));
            f->Simulate();
        }
    }
    Screen screen;
    h.view.OnTimer(1);  // a tick, painted on the window
    screen.Repaint(h);
    run.Tick();
    for (size_t k = 0; k < c.steps.size(); ++k) {
        const StepCase& step = c.steps[k];
        SCOPED_TRACE("step " + std::to_string(k + 1) + " after \"" + step.actions + "\"");
        Act(h, step.actions, &screen);
        Act(run, step.actions);
        // The Step painted by the timer, or by a window uncovered before the timer came.
        h.view.OnModeStep();
        if (k % 2 == 0) {
            h.view.OnTimer(1);
            screen.Paint(h);
        } else {
            screen.Repaint(h);
        }
        run.Tick();
        EXPECT_EQ(States(h.view, c.watched), step.states);
        ASSERT_EQ(slotorder::MemberDifference(slotorder::SlotMembers(h.view), slotorder::SlotMembers(run.view)), "") << "the Step is no tick";

        const Screen stepped = screen;
        const std::string members = slotorder::SlotMembers(h.view);
        for (size_t r = 0; r < std::size(kRepaints); ++r) {
            const Repaint& repaint = kRepaints[(r + k) % std::size(kRepaints)];
            SCOPED_TRACE(repaint.name);
            repaint.act(h, screen);
            EXPECT_EQ(screen.FirstDifference(stepped), "");
            EXPECT_EQ(slotorder::MemberDifference(slotorder::SlotMembers(h.view), members), "") << "moved between Steps";
        }
    }
    EXPECT_TRUE(h.Messages().empty());
}

// A relay sheet (-S1 feeds the coil -K1, whose contact feeds the lamp -H1), a logic sheet (test
// inputs -I1, -I2 into gates -U1.. and their indicators -Q1..) and a motor sheet (a direct-on-line
// starter: start -S1 with the hold contact of -KM1, stop -S0, the motor -M1), in the order saved
// and reversed: a coil picks up at a Step, its contacts follow at the next, the lamp lights
// there; buttons held over Steps and clicked between them.
TEST(StepRepaint, BetweenStepsTheSheetShowsWhatTheLastStepLeft) {
    const Circuit circuits[] = {
        {"coils_relay_circuit.cad",
         {{"S1", "-S1", 8000}, {"K1", "-K1", 9000}, {"contact", "-K1", 7000}, {"H1", "-H1", 9008}},
         {{"+-S1", "S1=1 K1=1 contact=0 H1=0"},  // the coil picks up at the Step
          {"", "S1=1 K1=1 contact=1 H1=1"},      // its contact follows at the next, the lamp lights
          {"^-S1", "S1=0 K1=0 contact=1 H1=1"},
          {"", "S1=0 K1=0 contact=0 H1=0"},
          {"-S1", "S1=1 K1=1 contact=0 H1=0"},  // a click is held for the Step after it
          {"", "S1=0 K1=0 contact=1 H1=1"},
          {"", "S1=0 K1=0 contact=0 H1=0"},
          {"+-S1 ~ ~ ^-S1", "S1=1 K1=1 contact=0 H1=0"},  // also with the timer's paints in it
          {"", "S1=0 K1=0 contact=1 H1=1"},
          {"", "S1=0 K1=0 contact=0 H1=0"}}},
        {"logic_gates.cad",
         {{"I1", "-I1", 10070}, {"I2", "-I2", 10070}, {"AND", "-U1", 10000}, {"Q1", "-Q1", 10071},
          {"OR", "-U2", 10010}, {"Q2", "-Q2", 10071}},
         // One pointer holds one input at a time; two clicks before a Step hold both for it.
         {{"+-I1", "I1=1 I2=0 AND=0 Q1=0 OR=1 Q2=1"},
          {"", "I1=1 I2=0 AND=0 Q1=0 OR=1 Q2=1"},
          {"^-I1 -I2", "I1=0 I2=1 AND=0 Q1=0 OR=1 Q2=1"},
          {"-I1 -I2", "I1=1 I2=1 AND=1 Q1=1 OR=1 Q2=1"},
          {"", "I1=0 I2=0 AND=0 Q1=0 OR=0 Q2=0"},
          {"+-I2 ~ ~", "I1=0 I2=1 AND=0 Q1=0 OR=1 Q2=1"},
          {"", "I1=0 I2=1 AND=0 Q1=0 OR=1 Q2=1"},
          {"^-I2", "I1=0 I2=0 AND=0 Q1=0 OR=0 Q2=0"},
          {"", "I1=0 I2=0 AND=0 Q1=0 OR=0 Q2=0"}}},
        {"motors_direct_on_line.cad",
         {{"S1", "-S1", 8000}, {"S0", "-S0", 8001}, {"KM1", "-KM1", 9000}, {"hold", "-KM1", 7000},
          {"poles", "-KM1", 2001}, {"M1 runs", "-M1", 1000, true}},
         {{"-S1", "S1=1 S0=0 KM1=1 hold=0 poles=0 M1 runs=0"},
          {"", "S1=0 S0=0 KM1=1 hold=1 poles=1 M1 runs=1"},
          {"", "S1=0 S0=0 KM1=1 hold=1 poles=1 M1 runs=1"},
          {"", "S1=0 S0=0 KM1=1 hold=1 poles=1 M1 runs=1"},
          {"-S0", "S1=0 S0=1 KM1=0 hold=1 poles=1 M1 runs=1"},
          {"", "S1=0 S0=0 KM1=0 hold=0 poles=0 M1 runs=0"},
          {"", "S1=0 S0=0 KM1=0 hold=0 poles=0 M1 runs=0"}}},
    };
    for (const Circuit& c : circuits)
        for (const bool reversed : {false, true}) {
            SCOPED_TRACE(std::string(c.file) + (reversed ? ", reversed" : ", as saved"));
            DriveByStepsAndTicks(c, reversed);
        }
}

// An edit between Steps, right after the Step a coil picked up at (the lamp's neutral supply
// cut): the repaints after it, which no longer run the Step on the sheet it ran on, still move
// nothing (the coil's contact stays open), and the next Step is the tick of the edited sheet.
TEST(StepRepaint, AnEditBetweenStepsMovesNothingEither) {
    FamilyHarness h, run;
    for (FamilyHarness* f : {&h, &run}) {
        LoadFixtureFile(*f, "coils_relay_circuit.cad", 3.0);
        f->Tick();
        Act(*f, "+-S1");
    }
    const std::vector<Watch> watched = {{"K1", "-K1", 9000}, {"contact", "-K1", 7000}, {"H1", "-H1", 9008}};
    Screen screen;
    h.view.OnModeStep();
    screen.Repaint(h);
    run.Tick();
    ASSERT_EQ(States(h.view, watched), "K1=1 contact=0 H1=0");
    for (FamilyHarness* f : {&h, &run}) {
        int neutral = -1;  // the supply under the lamp, the rightmost neutral one
        for (int i = 0; i < f->view.m_nCount; ++i)
            if (f->view.m_nType[i] == 3001 && (neutral < 0 || f->view.m_nX[i] > f->view.m_nX[neutral])) neutral = i;
        ASSERT_GE(neutral, 0);
        tableedit::Delete(*f, {neutral});
    }
    const std::string members = slotorder::SlotMembers(h.view);
    for (const Repaint& repaint : kRepaints) {
        SCOPED_TRACE(repaint.name);
        repaint.act(h, screen);
        EXPECT_EQ(slotorder::MemberDifference(slotorder::SlotMembers(h.view), members), "");
    }
    EXPECT_EQ(States(h.view, watched), "K1=1 contact=0 H1=0");
    h.view.OnModeStep();
    screen.Repaint(h);
    run.Tick();
    EXPECT_EQ(States(h.view, watched), "K1=1 contact=1 H1=0");
    EXPECT_EQ(slotorder::MemberDifference(slotorder::SlotMembers(h.view), slotorder::SlotMembers(run.view)), "");
    EXPECT_TRUE(h.Messages().empty());
}

// A short circuit drawn between Steps (a wire from the supply to the neutral of the coil's
// column): the repaints meet it and move nothing, the run goes on; the next Step stops it.
TEST(StepRepaint, AShortDrawnBetweenStepsStopsTheNextStepNotARepaint) {
    FamilyHarness h;
    LoadFixtureFile(h, "coils_relay_circuit.cad", 3.0);
    h.Tick();
    h.view.OnModeStep();
    Screen screen;
    screen.Repaint(h);
    h.Wire(40, 12, 40, 56);
    const std::string members = slotorder::SlotMembers(h.view);
    for (const Repaint& repaint : kRepaints) {
        SCOPED_TRACE(repaint.name);
        repaint.act(h, screen);
        EXPECT_EQ(slotorder::MemberDifference(slotorder::SlotMembers(h.view), members), "");
        EXPECT_EQ(h.view.m_bSimulating, 1);
        EXPECT_TRUE(h.Messages().empty());
    }
    h.view.OnModeStep();
    screen.Repaint(h);
    EXPECT_EQ(h.view.m_bSimulating, 0);
    EXPECT_EQ(h.Messages(), std::vector<std::string>{kShortCircuit});
}

// A fixture sheet driven by Steps with its named devices pressed one after another and each
// held over a Step, beside a twin driven by ticks: each Step is the twin's tick, and after it
// repaints of kinds chosen by `f` and the Step show what the Step left and move nothing. The
// first Step comes after a tick, or (`stepFirst`) right after Simulate, as the run's first paint.
void DriveSheetBySteps(const std::function<void(FamilyHarness&)>& open, size_t f, bool stepFirst) {
    FamilyHarness h, run;
    for (FamilyHarness* x : {&h, &run}) open(*x);
    std::vector<std::string> names;
    for (int i = 0; i < h.view.m_nCount; ++i)
        if (h.view.IsLive(i) && !h.view.m_strName[i].empty() &&
            std::find(names.begin(), names.end(), h.view.m_strName[i]) == names.end())
            names.push_back(h.view.m_strName[i]);
    Screen screen;
    if (!stepFirst) {
        h.view.OnTimer(1);  // a tick, painted on the window
        screen.Repaint(h);
        run.Tick();
    }
    for (size_t k = 0; k < 4 && h.view.m_bSimulating == 1; ++k) {
        SCOPED_TRACE("step " + std::to_string(k + 1));
        if (!names.empty())
            for (FamilyHarness* x : {&h, &run}) {
                if (k > 0) OperateNamed(*x, names[(k - 1) % names.size()], DeviceEvent::Release);
                OperateNamed(*x, names[k % names.size()], DeviceEvent::Press);
            }
        // Painted whole: the window then shows the Step alone, not what moving parts left
        // on it in the paints before.
        h.view.OnModeStep();
        h.view.OnTimer(1);
        screen.Repaint(h);
        run.Tick();
        ASSERT_EQ(slotorder::MemberDifference(slotorder::SlotMembers(h.view), slotorder::SlotMembers(run.view)), "")
            << "the Step is no tick";
        if (h.view.m_bSimulating != 1) break;  // a sheet made to fault
        const Screen stepped = screen;
        const std::string members = slotorder::SlotMembers(h.view);
        for (size_t r = 0; r < 2; ++r) {
            const Repaint& repaint = kRepaints[(f + k + 3 * r) % std::size(kRepaints)];
            SCOPED_TRACE(repaint.name);
            repaint.act(h, screen);
            EXPECT_EQ(screen.FirstDifference(stepped), "");
            EXPECT_EQ(slotorder::MemberDifference(slotorder::SlotMembers(h.view), members), "") << "moved between Steps";
        }
    }
}

void DriveFixtureBySteps(const std::string& file, size_t f, bool stepFirst) {
    DriveSheetBySteps([&file](FamilyHarness& x) { LoadFixtureFile(x, file.c_str(), 3.0); }, f, stepFirst);
}

// Every fixture sheet (the 999-slot bench sheets aside), driven by Steps after a tick.
TEST(StepRepaint, EveryFixtureShowsWhatTheLastStepLeft) {
    std::vector<std::string> files;
    for (const auto& e : std::filesystem::directory_iterator(ZV_TEST_DATA)) {
        const std::string name = e.path().filename().string();
        if (e.path().extension() == ".cad" && name.find("_bench_") == std::string::npos) files.push_back(name);
    }
    std::sort(files.begin(), files.end());
    ASSERT_GT(files.size(), 50u);
    for (size_t f = 0; f < files.size(); ++f) {
        if (!seedshare::CaseRuns(f)) continue;
        SCOPED_TRACE(files[f]);
        DriveFixtureBySteps(files[f], f, false);
    }
}

// The electric actuator placed first, so its picture is the first thing each sweep draws: a
// repaint between Steps draws it over the same pixels whatever colours the slots drawn last
// in the sweep before left in the context.
TEST(StepRepaint, TheActuatorAsTheFirstSlotShowsWhatTheLastStepLeft) {
    auto open = [](FamilyHarness& x) {
        ASSERT_TRUE(x.view.ParseSchematicText(FixtureText("shared_sensor_actuator_first.cad")));
        x.doc.m_dZoom = 3.0;
        std::vector<int> order;
        for (int i = 0; i < x.view.m_nCount; ++i)
            if (x.view.m_nType[i] == 10550) order.push_back(i);
        ASSERT_EQ(order.size(), 1u);
        for (int i = 0; i < x.view.m_nCount; ++i)
            if (i != order.front()) order.push_back(i);
        slotorder::Permute(x.view, order);
        x.Simulate();
    };
    for (size_t f = 0; f < 4; ++f) DriveSheetBySteps(open, f, f % 2 == 1);
}

// The first Step right after Simulate, the run's first paint, on the sheets of gates, memories,
// dividers and counters, whose run's start differs from the later ticks: what a repaint between
// Steps draws and leaves is the Step's, from the first Step on.
TEST(StepRepaint, TheRunsFirstPaintAsAStepIsDrawnAgainAsItWas) {
    const char* const files[] = {"logic_blocks_start.cad", "logic_blocks_divider_fanout.cad",
                                 "logic_blocks_counters.cad", "logic_blocks_chain.cad", "logic_gates.cad",
                                 "logic_ladder.cad", "logic_blocks_storing.cad", "coils_relay_circuit.cad"};
    for (size_t f = 0; f < std::size(files); ++f) {
        SCOPED_TRACE(files[f]);
        for (size_t kind = 0; kind < std::size(kRepaints); ++kind)
            if (seedshare::CaseRuns(f + kind)) DriveFixtureBySteps(files[f], f + kind, true);
    }
    // A chain of gates from the test input -I1, pressed at the first Step, into each kind of
    // memory, odd and even, built and reversed.
    for (const startupsheet::Memory m : startupsheet::kMemories)
        for (const int depth : {1, 4, 9})
            for (const bool reversed : {false, true}) {
                SCOPED_TRACE(std::string(startupsheet::NameOf(m)) + ", " + std::to_string(depth) + " stages" +
                             (reversed ? ", reversed" : ""));
                auto open = [&](FamilyHarness& x) {
                    x.doc.m_dZoom = 3.0;
                    startupsheet::Build(x, depth, m);
                    if (reversed) slotorder::Permute(x.view, slotorder::ReversedKeepingContinuations(x.view));
                    x.Simulate();
                };
                for (size_t kind = 0; kind < std::size(kRepaints); ++kind)
                    if (seedshare::CaseRuns(static_cast<size_t>(depth) + kind + (reversed ? 1 : 0)))
                        DriveSheetBySteps(open, static_cast<size_t>(depth) + kind, true);
            }
}

// The logic blocks whose pins show their state: gates, contacts and edges, outputs, counters,
// bistable, divider and timers.
bool IsLogicBlock(int type) { return (type >= 10000 && type <= 10069) || type == 10075; }

// The terminal labels of the loads whose labels show their state (coils, timer relays, lamps,
// sounders, time switch, pulse counter: types 9000 to 9016) and of the logic blocks, with
// their slots; a label drawn where another slot draws one (the pins of two ladder contacts
// joined end to end) is left out.
std::vector<std::pair<int, SymbolPart>> StateLabels(FamilyHarness& h) {
    std::vector<std::pair<int, SymbolPart>> labels;
    for (int i = 0; i < h.view.m_nCount; ++i)
        if (h.view.IsLive(i) && ((h.view.m_nType[i] >= 9000 && h.view.m_nType[i] <= 9016) || IsLogicBlock(h.view.m_nType[i])))
            for (const SymbolPart& p : SymbolParts(h, i, false, true)) labels.emplace_back(i, p);
    std::map<std::string, std::set<int>> slotsAt;
    for (const auto& [slot, part] : labels) slotsAt[part.where].insert(slot);
    std::erase_if(labels, [&](const std::pair<int, SymbolPart>& l) { return slotsAt[l.second.where].size() > 1; });
    return labels;
}

// Gives every pin of the logic blocks a label ("P1", "P2", ...), as the block's dialog does:
// the texts of the pins the block draws; the others keep what they hold.
void LabelLogicPins(FamilyHarness& h) {
    CZentorvikView& v = h.view;
    for (int i = 0; i < v.m_nCount; ++i) {
        if (!v.IsLive(i) || !IsLogicBlock(v.m_nType[i])) continue;
        int params[10] = {};
        std::string texts[10];
        for (int k = 1; k <= 9; ++k) {
            params[k] = v.Param(k)[i];
            texts[k] = v.Text(k)[i];
            v.Param(k)[i] = 1;
            v.Text(k)[i] = "P" + std::to_string(k);
        }
        const std::vector<SymbolPart> parts = SymbolParts(h, i, false, true);
        for (int k = 1; k <= 9; ++k) {
            const bool pin = std::any_of(parts.begin(), parts.end(),
                                         [&](const SymbolPart& p) { return p.text == '"' + v.Text(k)[i] + '"'; });
            if (pin && params[k] != 1) continue;
            v.Param(k)[i] = params[k];
            v.Text(k)[i] = texts[k];
        }
    }
}

// The labels the screen shows in another colour than their load's state (red while m_nState
// is 1, grey otherwise), or "".
std::string LabelsOutOfState(const Screen& screen, const CZentorvikView& v,
                             const std::vector<std::pair<int, SymbolPart>>& labels) {
    std::string out;
    for (const auto& [slot, label] : labels) {
        const std::string look = screen.Shown(label.where);
        if (look.empty()) continue;
        const bool on = v.m_nState[slot] == 1;
        const std::string colour = "textcolor=" + RecordingDC::ColourText(on ? RGB(255, 0, 0) : RGB(128, 128, 128));
        if (look.rfind(label.text + " ", 0) != 0 || look.find(colour) == std::string::npos)
            out += "\n" + v.m_strName[slot] + " " + label.text + " at " + label.where + " (type " + std::to_string(v.m_nType[slot]) + ", state " +
                   std::to_string(v.m_nState[slot]) + "): " + look;
    }
    return out;
}

// The loads' sheets and the logic sheets (every pin of a logic block labelled) driven by Steps
// and, beside them, by timer ticks, in three slot orders, their devices held over Steps and
// clicked between them as a seed gives: when a paint ends, every terminal label of a coil,
// timer relay, lamp, sounder, time switch or counter, and every pin label of a logic block,
// shows the state the picture shows beside it, the one its slot holds, the Step after a change
// as the tick after it and every repaint between Steps.
TEST(StepRepaint, LoadLabelsShowTheStateTheirSymbolShows) {
    struct Sheet {
        const char* file;
        std::vector<std::string> names;  // the devices operated (none listed: every button, switch and test input)
    };
    const Sheet sheets[] = {{"coils_relay_circuit.cad", {}},
                            {"coils_kinds.cad", {}},
                            {"coils_signals.cad", {}},
                            {"timers_relays.cad", {}},
                            {"timers_clock_counter.cad", {"-S1", "-SA", "-SC"}},  // the counter counts up
                            {"timers_relay_sheet.cad", {}},
                            {"logic_gates.cad", {}},
                            {"logic_ladder.cad", {}},
                            {"logic_blocks_storing.cad", {}},
                            {"logic_blocks_counters.cad", {}},
                            {"logic_blocks_timers.cad", {}},
                            {"logic_blocks_start.cad", {}}};
    size_t run = 0;
    for (const auto& [file, operated] : sheets)
        for (int order = 0; order < 3; ++order) {
            if (!seedshare::CaseRuns(run++)) continue;
            SCOPED_TRACE(std::string(file) + (order == 0 ? ", as saved" : order == 1 ? ", reversed" : ", shuffled"));
            FamilyHarness h, run;
            for (FamilyHarness* f : {&h, &run}) {
                LoadFixtureFile(*f, file, 3.0);
                if (order == 0) continue;
                slotorder::Permute(f->view, order == 1 ? slotorder::Reversed(f->view.m_nCount)
                                                       : slotorder::ShuffledKeepingContinuations(f->view, 56));
                f->Simulate();
            }
            for (FamilyHarness* f : {&h, &run}) LabelLogicPins(*f);
            const auto labels = StateLabels(h);
            ASSERT_FALSE(labels.empty());
            std::vector<std::string> names = operated;
            for (int i = 0; i < h.view.m_nCount && operated.empty(); ++i)
                if (h.view.IsLive(i) &&
                    ((h.view.m_nType[i] >= 8000 && h.view.m_nType[i] < 9000) || h.view.m_nType[i] == 10070) &&
                    std::find(names.begin(), names.end(), h.view.m_strName[i]) == names.end())
                    names.push_back(h.view.m_strName[i]);
            ASSERT_FALSE(names.empty());
            Screen screen, ticked;
            h.view.OnTimer(1);
            screen.Repaint(h);
            run.view.OnTimer(1);
            ticked.Repaint(run);
            std::mt19937 rng(static_cast<unsigned>(order * 100 + names.size()));
            std::string held;  // the device the pointer holds
            for (size_t k = 0; k < 8 * names.size() + 8; ++k) {
                // Nothing, a device pressed and held, or one clicked, before the Step.
                std::string actions;
                const unsigned act = rng() % 4;
                if ((act == 1 || act == 2) && !held.empty()) {
                    actions = "^" + held;
                    held.clear();
                }
                if (act == 1) held = names[rng() % names.size()];
                if (act == 1) actions += " +" + held;
                if (act == 2) actions += " " + names[rng() % names.size()];
                SCOPED_TRACE("step " + std::to_string(k + 1) + " after \"" + actions + "\"");
                Act(h, actions);
                Act(run, actions);
                h.view.OnModeStep();
                h.view.OnTimer(1);
                screen.Paint(h);
                run.view.OnTimer(1);
                ticked.Paint(run);
                EXPECT_EQ(LabelsOutOfState(screen, h.view, labels), "") << "after the Step";
                EXPECT_EQ(LabelsOutOfState(ticked, run.view, labels), "") << "after the tick";
                const Repaint& repaint = kRepaints[k % std::size(kRepaints)];
                repaint.act(h, screen);
                EXPECT_EQ(LabelsOutOfState(screen, h.view, labels), "") << "after a " << repaint.name;
            }
            EXPECT_EQ(h.view.m_bSimulating, 1);
            EXPECT_TRUE(h.Messages().empty());
        }
}

}  // namespace

}  // namespace
}  // namespace zvt_families_common_step_repaint_test
