// Pause and Step as a user mixes them: generated relay ladders, logic chains and GRAFCET charts
// (self-running ones among them), and fixture sheets, driven by random schedules of timer ticks,
// Steps, Pause, resume, Steps that Pause drops, repaints with and without erase, zooms and clicks
// on the held devices, in file and all-files mode. The oracle is a twin of the same sheet driven
// by the same ticks, Steps and clicks with nothing between them: after every tick or Step the
// view holds what the twin holds, member for member (the marks of what each slot drew included);
// a paint that moves nothing (a paused view's, one between Steps) leaves every member as it was
// and shows what the last tick showed (painted whole: what a second twin shows, whose every tick
// paints the window whole). A click given while the view stands still is the next tick's: the
// twin gets it right before that tick.
//
// Then the cases one by one: a paused view's repaint on every fixture and on a relay sheet, a
// fault letting go of the held buttons, a click in a paused view beside a running one in
// all-files mode and the paused view closed, a Step dropped by Pause, a Step painted by the
// window, the first Step and the run's start on a large and a small sheet, and a tick's work
// done once.
//
// Circuit test: run once more against the core with the shortcut checks on.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "../families/common/fixture_files.h"
#include "../families/contacts/ladder_drawing.h"
#include "../families/grafcet/drawings.h"
#include "../families/logic_blocks/startup_sheets.h"
#include "engine/run_keeping.h"
#include "engine/simulation.h"
#include "pause_step_rig.h"
#include "../seed_share.h"

namespace zvt_engine_pause_step_schedule_test {
namespace {

namespace {

using pausestep::RunMembers;
using pausestep::Sheet;

// ---- schedules ----------------------------------------------------------------------------------

// What the user (or the timer) does.
enum class Act {
    Tick,           // the timer's tick and its paint
    StepByTimer,    // Step, painted at the timer's tick
    StepUncovered,  // Step, painted by an uncovered window before the timer came
    StepPainted,    // Step, painted by a repaint without erase
    Pause,
    Resume,         // Simulate while paused
    DroppedStep,    // Step, then Pause before a paint ran it
    Repaint,        // a part of the window repainted
    Uncover,        // the window uncovered: an erase and a paint
    Zoom,           // zoom in and back, each an erase and a paint
    ZoomIn,         // zoom in alone, an erase and a paint
    ZoomOut,
    Press,          // the pointer goes down on a held device and holds it
    Release,        // and comes up
    Click,          // a press and a release
    Input,          // what the user does to the circuit otherwise (a switch turned)
};

const char* NameOf(Act a) {
    switch (a) {
    case Act::Tick: return "tick";
    case Act::StepByTimer: return "Step (timer)";
    case Act::StepUncovered: return "Step (uncovered)";
    case Act::StepPainted: return "Step (repaint)";
    case Act::Pause: return "Pause";
    case Act::Resume: return "resume";
    case Act::DroppedStep: return "Step, Pause";
    case Act::Repaint: return "repaint";
    case Act::Uncover: return "uncover";
    case Act::Zoom: return "zoom in and back";
    case Act::ZoomIn: return "zoom in";
    case Act::ZoomOut: return "zoom out";
    case Act::Input: return "input";
    case Act::Press: return "press";
    case Act::Release: return "release";
    case Act::Click: return "click";
    }
    return "?";
}

struct Op {
    Act act;
    std::string device;   // of a press, release or click
    bool moves = false;   // the run moves on: a tick of the twin
    std::function<void(CZentorvikView&)> input = {};  // of an Input
    std::function<void(Sheet&)> check = {};  // checks more after the act, on the view driven
};

// Acts of a written schedule.
Op Do(Act act, bool moves = false, std::function<void(Sheet&)> check = {}) {
    return {act, "", moves, {}, std::move(check)};
}
Op Device(Act act, const std::string& name) { return {act, name, false, {}, {}}; }

// A random schedule of `length` acts on a view that holds the devices `names`. Half the
// schedules open with a tick or a Step at the timer; a quarter with a click; the others with any
// act, so that on a large sheet (whose first paint Simulate leaves to the timer) the run's start
// may come with a Step painted by the window, a paint while paused or after a click.
std::vector<Op> MakeSchedule(std::mt19937& rng, const std::vector<std::string>& names, bool allFiles, int length) {
    auto pick = [&rng](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
    bool paused = false, stepping = false;
    std::string held;
    std::vector<Op> ops;
    if (pick(2) == 0) {
        ops.push_back({pick(2) == 0 ? Act::Tick : Act::StepByTimer, "", true, {}, {}});
        stepping = ops.back().act == Act::StepByTimer;
    } else if (!names.empty() && pick(2) == 0) {
        // A click before the run's start (on a large sheet, before any paint): the first tick's.
        ops.push_back({Act::Click, names[static_cast<size_t>(pick(static_cast<int>(names.size())))], false, {}, {}});
    }
    while (static_cast<int>(ops.size()) < length) {
        struct Choice {
            Act act;
            int weight;
        };
        const bool still = paused || stepping;
        const std::vector<Choice> choices = {
            {Act::Tick, 22},
            // In file mode a paused view's timer paints nothing: a Step given there is painted
            // by the window.
            {Act::StepByTimer, paused && !allFiles ? 0 : 8},
            {Act::StepUncovered, 4},
            {Act::StepPainted, 3},
            {Act::Pause, paused ? 0 : 7},
            {Act::Resume, paused ? 14 : 0},
            {Act::DroppedStep, 5},
            // A repaint of a running view moves nothing, as one of a view that stands still.
            {Act::Repaint, still ? 8 : 3},
            {Act::Uncover, still ? 8 : 3},
            {Act::Zoom, still ? 4 : 2},
            {Act::Press, names.empty() || !held.empty() ? 0 : 7},
            {Act::Release, held.empty() ? 0 : 9},
            {Act::Click, names.empty() ? 0 : 8},
        };
        int total = 0;
        for (const Choice& c : choices) total += c.weight;
        int r = pick(total);
        Act act = Act::Tick;
        for (const Choice& c : choices) {
            if (r < c.weight) {
                act = c.act;
                break;
            }
            r -= c.weight;
        }
        Op op{act, "", false, {}, {}};
        switch (act) {
        case Act::Tick: op.moves = !still; break;
        case Act::StepByTimer:
        case Act::StepUncovered:
        case Act::StepPainted:
            op.moves = true;
            stepping = true;
            break;
        case Act::Pause:
        case Act::DroppedStep:
            paused = true;
            stepping = false;
            break;
        case Act::Resume: paused = false; break;
        case Act::Press:
            held = names[static_cast<size_t>(pick(static_cast<int>(names.size())))];
            op.device = held;
            break;
        case Act::Release:
            op.device = held;
            held.clear();
            break;
        case Act::Click:
            if (!held.empty()) {  // one pointer: it lets go first
                ops.push_back({Act::Release, held, false, {}, {}});
                held.clear();
            }
            op.device = names[static_cast<size_t>(pick(static_cast<int>(names.size())))];
            break;
        default: break;
        }
        ops.push_back(op);
    }
    return ops;
}

std::string Describe(const std::vector<Op>& ops, size_t upTo) {
    std::string s;
    for (size_t k = 0; k <= upTo && k < ops.size(); ++k)
        s += std::string(k ? ", " : "") + NameOf(ops[k].act) + (ops[k].device.empty() ? "" : " " + ops[k].device);
    return s;
}

void Give(CZentorvikView& v, const Op& op) {
    if (op.act == Act::Input) op.input(v);
    if (op.act == Act::Press || op.act == Act::Click) pausestep::Operate(v, op.device, DeviceEvent::Press);
    if (op.act == Act::Release || op.act == Act::Click) pausestep::Operate(v, op.device, DeviceEvent::Release);
}

bool IsClick(Act a) { return a == Act::Press || a == Act::Release || a == Act::Click || a == Act::Input; }

using Builder = std::function<void(FamilyHarness&)>;

// What the twin holds after one of its ticks, and, in a twin whose every tick paints the window
// whole, what the window shows then.
struct TwinTick {
    std::string members;
    pausestep::Screen whole;
};

// The run's start: what the sheet holds after Simulate and its first paint, an erase of the
// window (on a large sheet in file mode that paint waits for the first paint of the run,
// whatever asks for it).
TwinTick RunStart(const std::function<void(FamilyHarness&)>& build, bool allFiles) {
    TwinTick start;
    {
        Sheet twin;
        build(twin.h);
        g_bAllFilesMode = allFiles ? 1 : 0;
        twin.Simulate();  // Simulate's paint erases the window, where it asks for one
        if (RunStartDue(twin.h.view)) twin.Repaint(true);
        start = {RunMembers(twin.h.view), twin.screen};
    }
    pausestep::ClearAllFiles();
    return start;
}

// Carries out `op` on the sheet as the user (or the timer) does; true when the window painted.
bool Perform(Sheet& s, const Op& op) {
    CZentorvikView& v = s.h.view;
    switch (op.act) {
    case Act::Tick: return s.Tick();
    case Act::StepByTimer: v.OnModeStep(); return s.Tick();
    case Act::StepUncovered:
    case Act::StepPainted: v.OnModeStep(); s.Repaint(op.act == Act::StepUncovered); return true;
    case Act::Pause: v.OnModePause(); return s.Flush();
    case Act::Resume: v.OnModeSimulate(); return s.Flush();
    case Act::DroppedStep: v.OnModeStep(); v.OnModePause(); return s.Flush();
    case Act::Repaint: s.Repaint(false); return true;
    case Act::Uncover: s.Repaint(true); return true;
    case Act::Zoom: s.Zoom(true); s.Zoom(false); return true;
    case Act::ZoomIn: s.Zoom(true); return true;
    case Act::ZoomOut: s.Zoom(false); return true;
    default: break;
    }
    return false;
}

// The op of `ops` whose paint is the run's start where that op moves nothing (a paused view's
// paint, one between Steps, a Step painted by the window): -1 where the start is an op that
// moves the run on, or none is.
int StillStartOp(const Builder& build, const std::vector<Op>& ops, bool allFiles) {
    int at = -1;
    {
        Sheet s(false);
        build(s.h);
        g_bAllFilesMode = allFiles ? 1 : 0;
        s.Simulate();
        for (size_t k = 0; k < ops.size() && RunStartDue(s.h.view); ++k) {
            if (IsClick(ops[k].act)) continue;  // a click before the start waits
            Perform(s, ops[k]);
            if (!RunStartDue(s.h.view) && !ops[k].moves) at = static_cast<int>(k);
        }
    }
    pausestep::ClearAllFiles();
    return at;
}

// The twin's run: Simulate, then for every op that moves the run on the clicks given since the
// op before and a timer tick. Where the view driven paints the
// run's start while it stands still (`stillStart`), the twin paints its start there too, so that
// the clicks given since are served by the next paint that moves the run on, as the view's are.
// `whole`: the window is erased before each of those paints, so that it shows what a whole
// repaint of the state each tick leaves draws.
std::vector<TwinTick> TwinRun(const Builder& build, const std::vector<Op>& ops, bool allFiles, bool whole,
                              int stillStart = -1) {
    std::vector<TwinTick> after;
    {
        Sheet twin(whole);
        build(twin.h);
        g_bAllFilesMode = allFiles ? 1 : 0;
        twin.Simulate();
        std::vector<const Op*> clicks;
        for (size_t k = 0; k < ops.size(); ++k) {
            const Op& op = ops[k];
            if (static_cast<int>(k) == stillStart && RunStartDue(twin.h.view)) twin.Repaint(true);
            if (IsClick(op.act)) clicks.push_back(&op);
            if (!op.moves) continue;
            for (const Op* c : clicks) Give(twin.h.view, *c);
            clicks.clear();
            twin.h.view.OnTimer(1);
            if (whole) twin.window.Invalidate(true);
            twin.Flush();
            after.push_back({RunMembers(twin.h.view), whole ? twin.screen : pausestep::Screen()});
            if (twin.h.view.m_bSimulating != 1) break;
        }
    }
    pausestep::ClearAllFiles();
    return after;
}

// RunMembers without the marks of what the slots drew (which an erase sets).
std::string WithoutMarks(const std::string& members) {
    return members.substr(0, members.rfind('\n', members.size() - 2) + 1);
}

// Drives the sheet `build` makes by `ops` beside its twin. False once a check failed.
bool Drive(const Builder& build, const std::vector<Op>& ops, bool allFiles) {
    const int stillStart = StillStartOp(build, ops, allFiles);
    const std::vector<TwinTick> twin = TwinRun(build, ops, allFiles, false, stillStart);
    const std::vector<TwinTick> whole = TwinRun(build, ops, allFiles, true, stillStart);
    const TwinTick start = RunStart(build, allFiles);
    bool ok = true;
    {
        Sheet s;
        build(s.h);
        g_bAllFilesMode = allFiles ? 1 : 0;
        s.Simulate();
        CZentorvikView& v = s.h.view;
        // Whether the run's start has been painted. Until then a paint that moves nothing (a
        // paused view's, one between Steps) is the start, which leaves what the start leaves.
        bool started = !RunStartDue(v);
        std::string last = RunMembers(v);  // what the last tick left
        pausestep::Screen shown;  // and what it showed
        bool shownKept = false;
        // What a whole repaint of the state the last tick left draws (none where the twin
        // painted whole does not hold what the twin holds).
        const pausestep::Screen* wholeShown = nullptr;
        // Since the last tick the window was painted whole (by the twin's whole picture, when
        // it gave one). A part the tick drew over what the window showed then may look
        // otherwise than in a whole repaint; a repaint after a whole one draws that part as the
        // tick did, over the whole picture: each part looks as in the one or the other.
        bool paintedWhole = false;
        // A click given since the last tick while the run went on: a running view takes it in at
        // once (a paused view and one between Steps keep it for their next tick).
        bool clickedRunning = false;
        size_t moves = 0;
        for (size_t k = 0; k < ops.size() && ok; ++k) {
            const Op& op = ops[k];
            const bool paints = !op.moves && !IsClick(op.act) && op.act != Act::Pause && op.act != Act::Resume;
            // What the last tick showed is still on the window until a paint that moves nothing.
            if (paints && !shownKept) {
                shown = s.screen;
                shownKept = true;
            }
            const std::string before = paints ? RunMembers(v) : std::string();
            bool painted = false;
            switch (op.act) {
            case Act::Tick: painted = s.Tick(); break;
            case Act::StepByTimer:
                v.OnModeStep();
                s.Tick();
                break;
            case Act::StepUncovered:
            case Act::StepPainted:
                v.OnModeStep();
                s.Repaint(op.act == Act::StepUncovered);
                break;
            case Act::Pause:
                v.OnModePause();
                s.Flush();
                break;
            case Act::Resume:
                v.OnModeSimulate();
                s.Flush();
                break;
            case Act::DroppedStep:
                v.OnModeStep();
                v.OnModePause();
                s.Flush();
                break;
            case Act::Repaint: s.Repaint(false); break;
            case Act::Uncover: s.Repaint(true); break;
            case Act::Zoom:
                s.Zoom(true);
                if (started && RunMembers(v) != before) {
                    ADD_FAILURE() << "zoomed in: "
                                  << pausestep::RunDifference(RunMembers(v), before, v);
                    ok = false;
                }
                s.Zoom(false);
                break;
            case Act::ZoomIn: s.Zoom(true); break;
            case Act::ZoomOut: s.Zoom(false); break;
            default:
                if (!ClicksWait(v)) clickedRunning = true;
                Give(v, op);
                break;
            }
            const std::string now = op.moves || paints ? RunMembers(v) : std::string();
            auto fail = [&](const std::string& what) {
                ADD_FAILURE() << what << "\n  after: " << Describe(ops, k);
                ok = false;
            };
            if (op.check) op.check(s);
            if (!started && !RunStartDue(v) && !op.moves) {
                // This paint was the run's start: it leaves what the start leaves, and shows it.
                started = true;
                if (WithoutMarks(now) != WithoutMarks(start.members))
                    fail("the run's start painted while the view stood still is not the start: " +
                         pausestep::RunDifference(now, start.members, v));
                last = now;
                shown = s.screen;
                shownKept = true;
                wholeShown = nullptr;
                paintedWhole = false;
                continue;
            }
            started = started || !RunStartDue(v);
            if (op.moves) {
                if (moves >= twin.size()) break;  // the twin stopped (a fault)
                const std::string diff = pausestep::RunDifference(now, twin[moves].members, v);
                wholeShown = moves < whole.size() && WithoutMarks(whole[moves].members) == WithoutMarks(twin[moves].members)
                                 ? &whole[moves].whole
                                 : nullptr;
                if (!diff.empty()) fail("the run is not the twin's at its tick " + std::to_string(moves + 1) + ": " + diff);
                ++moves;
                last = now;
                shownKept = false;
                paintedWhole = false;
                clickedRunning = false;
                if (v.m_bSimulating != 1) break;
                continue;
            }
            if (!paints) continue;
            // A paint or a dropped Step: nothing moves, and a paint shows the last tick's picture.
            if (op.act == Act::Tick && v.m_bPaused == 1 && painted) fail("the timer painted a paused view");
            std::string diff = pausestep::RunDifference(now, before, v);
            if (diff.empty() && !clickedRunning) diff = pausestep::RunDifference(now, last, v);
            if (!diff.empty()) fail(std::string(op.act == Act::DroppedStep ? "a dropped Step" : "a paint") + " moved " + diff);
            if (op.act == Act::Uncover || op.act == Act::Zoom || op.act == Act::ZoomOut) {
                // Painted whole: what a whole repaint of the tick's state draws.
                paintedWhole = true;
                const std::string picture =
                    wholeShown ? s.screen.FirstDifference(*wholeShown) : s.screen.FirstDifference(shown, true);
                if (!picture.empty()) fail("the picture is not a whole repaint of the last tick's state: " + picture);
            } else if (op.act == Act::Repaint || (op.act == Act::Tick && painted)) {
                const std::string picture = !paintedWhole ? s.screen.FirstDifference(shown)
                                            : wholeShown  ? s.screen.FirstDifferenceFromBoth(shown, *wholeShown)
                                                          : s.screen.FirstDifference(shown, true);
                if (!picture.empty()) fail("the picture is not the last tick's: " + picture);
            }
        }
    }
    pausestep::ClearAllFiles();
    return ok;
}

// `schedules` schedules of `length` acts on the sheet `build` makes, seeded by `seed`, in file
// mode and in all-files mode.
void DriveSchedules(const std::string& what, const Builder& build, unsigned seed, int schedules, int length) {
    // Under the address sanitizer a share of the sheets runs, picked by their seeds, and of each
    // sheet's schedules (seed_share.h).
    if (!seedshare::Runs(seed, nullptr)) return;
    std::vector<std::string> names;
    {
        FamilyHarness probe;
        build(probe);
        names = pausestep::HeldDeviceNames(probe.view);
    }
    std::mt19937 rng(seed);
    const int run = seedshare::CasesRun(schedules, 2);  // a file's and an all-files' at least
    for (int k = 0; k < run; ++k) {
        const bool allFiles = k % 2 == 1;
        const std::vector<Op> ops = MakeSchedule(rng, names, allFiles, length);
        SCOPED_TRACE(what + ", schedule " + std::to_string(k) + (allFiles ? ", all files" : ", file"));
        if (!Drive(build, ops, allFiles)) return;  // the first failing schedule of a sheet tells enough
    }
}

// ---- sheets -------------------------------------------------------------------------------------

// A relay ladder from a seed: 2-4 relays, push buttons, now and then a timer relay, lamps; each
// relay's coil on a rung of the buttons' and relays' contacts, in series and parallel.
laddertest::Ladder MakeLadder(unsigned seed) {
    using namespace laddertest;
    std::mt19937 rng(seed);
    auto pick = [&rng](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
    Ladder l;
    l.relays = 2 + pick(3);
    l.lamps = 1 + pick(2);
    l.timer = pick(3) == 0;
    l.preset = 2 + pick(3);
    const int inputs = 2 + pick(2);
    for (int i = 0; i < inputs; ++i) l.inputs.push_back({InputName(i), false});
    auto leaf = [&]() {
        Leaf f;
        const int r = pick(l.timer ? 10 : 8);
        if (r < 4) {
            f.source = Leaf::Input;
            f.index = pick(inputs);
        } else if (r < 8) {
            f.source = Leaf::Relay;
            f.index = pick(l.relays);
        } else {
            f.source = r == 8 ? Leaf::TimerCoil : Leaf::TimerOut;
        }
        f.nc = pick(4) == 0;
        return f;
    };
    std::function<Net(int)> net = [&](int depth) {
        if (depth == 0 || pick(3) == 0) return Net{Net::Element, leaf(), {}};
        Net n{pick(2) == 0 ? Net::Series : Net::Parallel, {}, {}};
        for (int k = 2 + pick(2); k > 0; --k) n.parts.push_back(net(depth - 1));
        return n;
    };
    int lamp = 0;
    for (int r = 0; r < l.relays; ++r) {
        Rung rung{net(2), {{Load::Coil, r}}};
        if (lamp < l.lamps && pick(2) == 0) rung.loads.push_back({Load::Lamp, lamp++});
        l.rungs.push_back(rung);
    }
    if (l.timer) l.rungs.push_back({net(1), {{Load::Timer, 0}}});
    for (; lamp < l.lamps; ++lamp) l.rungs.push_back({net(1), {{Load::Lamp, lamp}}});
    return l;
}

Builder LadderSheet(unsigned seed) {
    return [seed](FamilyHarness& h) {
        const laddertest::Ladder l = MakeLadder(seed);
        laddertest::LadderDrawer(h, l).Draw();
        if (seed % 3 == 1) slotorder::Permute(h.view, slotorder::Reversed(h.view.m_nCount));
        if (seed % 3 == 2) slotorder::Permute(h.view, slotorder::ShuffledKeepingContinuations(h.view, seed));
    };
}

Builder FixtureSheet(const char* file) {
    return [file](FamilyHarness& h) {
        ASSERT_TRUE(h.view.ParseSchematicText(FixtureText(file))) << file;
        h.doc.m_dZoom = 3.0;
    };
}

// Generated ladders, in three slot orders.
TEST(PauseStepSchedules, GeneratedLadders) {
    int driven = 0;
    for (unsigned seed = 1; driven < 24; ++seed) {
        FamilyHarness probe;
        LadderSheet(seed)(probe);
        if (!laddertest::ClicksOverlap(probe.view).empty()) continue;  // a click would reach two devices
        ++driven;
        DriveSchedules("ladder " + std::to_string(seed) + ":\n" + laddertest::Describe(MakeLadder(seed)),
                       LadderSheet(seed), seed, 4, 32);
    }
}

// Chains of logic gates from a test input into each kind of memory, and the logic fixtures.
TEST(PauseStepSchedules, LogicNetworks) {
    unsigned seed = 100;
    for (const startupsheet::Memory m : startupsheet::kMemories)
        for (const int depth : {1, 3}) {
            const Builder build = [m, depth](FamilyHarness& h) {
                h.doc.m_dZoom = 3.0;
                startupsheet::Build(h, depth, m);
                if (depth == 3) slotorder::Permute(h.view, slotorder::ReversedKeepingContinuations(h.view));
            };
            DriveSchedules(std::string(startupsheet::NameOf(m)) + ", " + std::to_string(depth) + " stages", build,
                           ++seed, 4, 36);
        }
    for (const char* file : {"logic_gates.cad", "logic_ladder.cad", "logic_blocks_timers.cad",
                             "logic_blocks_counters.cad", "logic_blocks_storing.cad", "logic_blocks_chain.cad"})
        DriveSchedules(file, FixtureSheet(file), ++seed, 6, 40);
}

// GRAFCET charts: self-running loops (every receptivity true), charts driven by push buttons,
// and the chart fixtures.
TEST(PauseStepSchedules, Charts) {
    using namespace grafcettest;
    struct Chart {
        const char* name;
        Builder build;
    };
    const Chart charts[] = {
        {"self-running stacked loop", [](FamilyHarness& h) { BuildStackedLoop(h); }},
        {"self-running stacked loop, reversed", [](FamilyHarness& h) {
             BuildStackedLoop(h);
             slotorder::Permute(h.view, slotorder::Reversed(h.view.m_nCount));
         }},
        {"self-running parallel loop", [](FamilyHarness& h) {
             BuildParallelDrawing(h, {});
             for (const char* r : {"-S0", "-SA", "-SC"}) SetReceptivity(h, r, "=1");
         }},
        {"hand-drawn parallel", [](FamilyHarness& h) { BuildHandParallel(h, {}); }},
        {"edge sequence", [](FamilyHarness& h) { BuildEdgeSequence(h, true); }},
        {"grafcet_parallel_true.cad", FixtureSheet("grafcet_parallel_true.cad")},
        {"grafcet_jump_true.cad", FixtureSheet("grafcet_jump_true.cad")},
        {"grafcet_stacked_loop.cad", FixtureSheet("grafcet_stacked_loop.cad")},
        {"grafcet_hand_parallel_lines.cad", FixtureSheet("grafcet_hand_parallel_lines.cad")},
        {"grafcet_actions.cad", FixtureSheet("grafcet_actions.cad")},
        {"pneumatic_grafcet.cad", FixtureSheet("pneumatic_grafcet.cad")},
    };
    unsigned seed = 500;
    for (const Chart& c : charts) DriveSchedules(c.name, c.build, ++seed, 8, 40);
}

// A lamp -H1 fed from the start, a flasher -K4 fed from the start and a lamp -H2 behind its
// contact; `large`: with texts enough to make a sheet whose first paint Simulate leaves to the
// timer.
void BuildLampAndFlasher(FamilyHarness& h, bool large) {
    h.doc.m_dZoom = 3.0;
    auto column = [&h](int x, int top) {
        h.Place(3000, x, top);
        h.Wire(x, top, x, top + 8);
    };
    auto foot = [&h](int x) {
        h.Wire(x, 52, x, 60);
        h.Place(3001, x, 60);
    };
    column(40, 32);
    h.view.m_strName[h.Place(9008, 40, 40)] = "-H1";
    foot(40);
    column(70, 32);
    const int flasher = h.Place(9007, 70, 40);
    h.view.m_strName[flasher] = "-K4";
    h.view.m_strText3[flasher] = "3";
    h.view.m_strText4[flasher] = "3";
    h.view.m_strText5[flasher] = "3";
    h.view.m_strText6[flasher] = "1";
    foot(70);
    column(100, 12);
    h.view.m_strName[h.Place(7005, 100, 20)] = "-K4";
    h.Wire(100, 32, 100, 40);
    h.view.m_strName[h.Place(9008, 100, 40)] = "-H2";
    foot(100);
    for (int k = 0; large && h.view.m_nCount < kDeferredRedrawCount + 10; ++k) {
        const int t = h.Place(CT_TEXT, 10 + 12 * (k % 20), 100 + 8 * (k / 20));
        h.view.m_strContent[t] = ".";
    }
}

// The run's start on sheets that differ only in their size: -S1 (a push button) feeds the coil
// -K1, whose contact lights -H1; the coil -K2 is fed from the start through the closed NC
// contact of -K9 (no coil of that name), and its contact lights -H2.
laddertest::Ladder StartLadder() {
    using namespace laddertest;
    Ladder l;
    l.relays = 2;
    l.lamps = 2;
    l.inputs = {{"-S1", false}};
    auto element = [](Leaf::Source source, int index, bool nc) { return Net{Net::Element, {source, index, nc}, {}}; };
    l.rungs = {{element(Leaf::Input, 0, false), {{Load::Coil, 0}}},
               {element(Leaf::Dead, 0, true), {{Load::Coil, 1}}},
               {element(Leaf::Relay, 0, false), {{Load::Lamp, 0}}},
               {element(Leaf::Relay, 1, false), {{Load::Lamp, 1}}}};
    return l;
}

// The circuit `circuit` draws, with short wires out of its way after it, up to `slots` slots
// (Simulate in file mode leaves the first paint of a sheet of kDeferredRedrawCount slots or more
// to the timer).
Builder Padded(const Builder& circuit, int slots) {
    return [circuit, slots](FamilyHarness& h) {
        circuit(h);
        for (int k = 0; h.view.m_nCount < slots; ++k) h.Wire(300 + 10 * (k % 30), 200 + 6 * (k / 30), 304 + 10 * (k % 30), 200 + 6 * (k / 30));
        ASSERT_EQ(h.view.m_nCount, slots);
    };
}

const Builder kStartLadder = [](FamilyHarness& h) {
    h.doc.m_dZoom = 3.0;
    laddertest::LadderDrawer(h, StartLadder()).Draw();
};
const Builder kLampAndFlasher = [](FamilyHarness& h) { BuildLampAndFlasher(h, false); };

// Whatever first paints the run after Simulate (the timer, an uncovered window with a Step
// asked for, a paint while paused), the run is the one Simulate and ticks alone make (Drive's
// twin), the same on a sheet that Simulate paints at once and on one whose first paint it
// leaves to the timer (139 and 140 slots, 30 and 170), and a click given before the first paint
// is the next tick's.
TEST(PauseStepCases, TheRunsStartIsOneEventOnASheetOfAnySize) {
    using Strings = std::vector<std::string>;
    using Probe = std::function<std::string(Sheet&)>;
    // -K2, its contact, -H2, -K1 and -H1 of the start ladder; the flasher's contact.
    const Probe ladder = [](Sheet& s) {
        return std::to_string(s.StateOf(9000, "-K2")) + std::to_string(s.StateOf(7000, "-K2")) +
               std::to_string(s.StateOf(9008, "-H2")) + std::to_string(s.StateOf(9000, "-K1")) +
               std::to_string(s.StateOf(9008, "-H1"));
    };
    const Probe flasher = [](Sheet& s) { return std::to_string(s.StateOf(7005, "-K4")); };
    // What the probe saw after each op that looks.
    Strings seen;
    Probe probe;
    const auto look = [&seen, &probe](Sheet& s) { seen.push_back(probe(s)); };
    const Op tick = Do(Act::Tick, true, look);
    struct Case {
        const char* name;
        Builder circuit;
        Probe probe;
        std::vector<Op> ops;
        Strings expected;  // what the probe sees, where the case names it
    };
    const Case cases[] = {
        // A Step painted by the window before the first timer tick: -K2, its contact and -H2
        // are on after it, as after the first tick; the paints that wait move nothing.
        {"a Step painted by the window first", kStartLadder, ladder,
         {Do(Act::StepUncovered, true, look), Do(Act::Repaint), Do(Act::Tick), Do(Act::StepByTimer, true, look),
          Do(Act::StepPainted, true, look), Do(Act::Pause), Do(Act::Resume), Do(Act::StepByTimer, true, look)},
         {"11100", "11100", "11100", "11100"}},
        {"a Step painted by a repaint first", kStartLadder, ladder,
         {Do(Act::StepPainted, true, look), Do(Act::Uncover), Do(Act::StepUncovered, true, look),
          Do(Act::StepByTimer, true, look)},
         {"11100", "11100", "11100"}},
        // Paused before the first timer tick, a tick while paused, resumed: the flasher runs as
        // in a run never paused.
        {"paused before the first tick", kLampAndFlasher, flasher,
         {Do(Act::Pause), Do(Act::Tick), Do(Act::Uncover), Do(Act::Resume), tick, tick, tick, tick, tick, tick},
         {}},
        // -S1 pressed before the first timer tick and let go before the second: -K1 picks up at
        // the first tick, -H1 lights at the end of the second.
        {"a click before the first tick", kStartLadder, ladder,
         {Device(Act::Press, "-S1"), tick, Device(Act::Release, "-S1"), tick, tick},
         {"11110", "11101", "11100"}},
        {"a click in a paused view before the first paint", kStartLadder, ladder,
         {Do(Act::Pause), Device(Act::Click, "-S1"), Do(Act::Uncover), Do(Act::Resume), tick, tick, tick},
         {"11110", "11101", "11100"}},
    };
    const std::pair<int, int> sizes[] = {{139, 140}, {30, 170}};
    for (const Case& c : cases)
        for (const bool allFiles : {false, true})
            for (const auto& [small, large] : sizes) {
                SCOPED_TRACE(std::string(c.name) + (allFiles ? ", all files, " : ", file, ") + std::to_string(small) +
                             " and " + std::to_string(large) + " slots");
                probe = c.probe;
                std::vector<Strings> bySize;
                for (const int slots : {small, large}) {
                    seen.clear();
                    EXPECT_TRUE(Drive(Padded(c.circuit, slots), c.ops, allFiles)) << slots << " slots";
                    if (!c.expected.empty()) {
                        EXPECT_EQ(seen, c.expected) << slots << " slots";
                    }
                    bySize.push_back(seen);
                }
                EXPECT_EQ(bySize[0], bySize[1]) << "the sheets run otherwise";
            }
}

// Every tick and every Step runs its tick's work (the letter reset, the onTick hooks) once,
// whoever paints it; the start, a repaint and a paint of a view that stands still run none.
TEST(PauseStepCases, ATicksWorkIsDoneOnce) {
    int ticks = 0;
    auto& onTick = GetSimulationHooks().onTick;
    onTick.push_back([&ticks](CZentorvikView&) { ++ticks; });
    struct Case {
        Act act;
        int work;  // onTick calls the act makes
    };
    // Each list runs on a small and on a large sheet, in file and in all-files mode.
    const std::vector<std::vector<Case>> lists = {
        {{Act::Tick, 1}, {Act::Tick, 1}, {Act::Repaint, 0}, {Act::Uncover, 0}, {Act::StepByTimer, 1},
         {Act::Tick, 0}, {Act::StepUncovered, 1}, {Act::StepPainted, 1}, {Act::Repaint, 0}, {Act::Pause, 0},
         {Act::Tick, 0}, {Act::Uncover, 0}, {Act::StepUncovered, 1}, {Act::DroppedStep, 0}, {Act::Resume, 0},
         {Act::Tick, 1}, {Act::StepByTimer, 1}},
        {{Act::StepByTimer, 1}, {Act::Pause, 0}, {Act::Resume, 0}, {Act::StepByTimer, 1}, {Act::Tick, 0}},
        {{Act::StepUncovered, 1}, {Act::Tick, 0}, {Act::StepByTimer, 1}},
        {{Act::Pause, 0}, {Act::Tick, 0}, {Act::Uncover, 0}, {Act::Resume, 0}, {Act::Tick, 1}, {Act::Tick, 1}},
        {{Act::Repaint, 0}, {Act::Tick, 1}, {Act::Pause, 0}, {Act::StepPainted, 1}, {Act::Resume, 0}, {Act::Tick, 0}},
    };
    for (const bool allFiles : {false, true})
        for (const bool large : {false, true})
            for (size_t l = 0; l < lists.size(); ++l) {
                SCOPED_TRACE(std::string(allFiles ? "all files" : "file") + (large ? ", large sheet" : ", small sheet") +
                             ", list " + std::to_string(l + 1));
                Sheet s(false);
                BuildLampAndFlasher(s.h, large);
                g_bAllFilesMode = allFiles ? 1 : 0;
                ticks = 0;
                s.Simulate();
                EXPECT_EQ(ticks, 0) << "Simulate";
                for (size_t k = 0; k < lists[l].size(); ++k) {
                    const Case& c = lists[l][k];
                    const int before = ticks;
                    switch (c.act) {
                    case Act::Tick: s.Tick(); break;
                    case Act::StepByTimer: s.h.view.OnModeStep(); s.Tick(); break;
                    case Act::StepUncovered: s.h.view.OnModeStep(); s.Repaint(true); break;
                    case Act::StepPainted: s.h.view.OnModeStep(); s.Repaint(false); break;
                    case Act::Pause: s.h.view.OnModePause(); s.Flush(); break;
                    case Act::Resume: s.h.view.OnModeSimulate(); s.Flush(); break;
                    case Act::DroppedStep: s.h.view.OnModeStep(); s.h.view.OnModePause(); s.Flush(); break;
                    case Act::Repaint: s.Repaint(false); break;
                    case Act::Uncover: s.Repaint(true); break;
                    default: break;
                    }
                    EXPECT_EQ(ticks - before, c.work) << "at " << NameOf(c.act) << " (act " << k + 1 << ")";
                }
                s.h.view.OnModeStop();
                pausestep::ClearAllFiles();
            }
    onTick.pop_back();
}

// Sheets of other families with held devices and timers, and sheets large enough that Simulate
// leaves their first paint to the timer.
TEST(PauseStepSchedules, FixtureSheets) {
    unsigned seed = 700;
    for (const char* file : {"coils_relay_circuit.cad", "coils_signals.cad", "timers_relay_sheet.cad",
                             "contacts_buttons.cad", "motors_direct_on_line.cad", "sensors_proximity.cad",
                             "pneumatic_double_acting.cad"})
        DriveSchedules(file, FixtureSheet(file), ++seed, 6, 40);
    DriveSchedules("lamp and flasher, large sheet", [](FamilyHarness& h) { BuildLampAndFlasher(h, true); }, ++seed, 6, 30);
    DriveSchedules("start ladder, 140 slots", Padded(kStartLadder, 140), ++seed, 8, 24);
    DriveSchedules("start ladder, 170 slots", Padded(kStartLadder, 170), ++seed, 8, 24);
    DriveSchedules("mixed_all_bench_250.cad", FixtureSheet("mixed_all_bench_250.cad"), ++seed, 2, 24);
}

// ---- the cases one by one --------------------------------------------------------------------

// The fixture sheets of tests/data (the bench sheets aside).
std::vector<std::string> FixtureSheetFiles() {
    std::vector<std::string> files;
    for (const auto& e : std::filesystem::directory_iterator(ZV_TEST_DATA)) {
        const std::string name = e.path().filename().string();
        if (e.path().extension() == ".cad" && name.find("_bench_") == std::string::npos) files.push_back(name);
    }
    std::sort(files.begin(), files.end());
    return files;
}

// Everything a paint of the view draws, in order, with the context's state at each primitive,
// on a window erased first (an uncovered window).
std::vector<std::string> Uncovered(FamilyHarness& h) {
    RecordingDC rec;
    h.view.OnEraseBkgnd(h.dc);
    h.view.OnDraw(rec);
    return rec.FullLines();
}

// Every fixture sheet, in its slot order and reversed, driven by ticks with its named devices
// pressed in turn (each held over two ticks), beside a twin that only ticks. After each tick
// (painted over an erased window) the view is paused and repainted (an uncovered window, a
// zoom in and back): the repaint draws, primitive for primitive, what the tick's paint drew
// and leaves every member and mark as the tick left them; resumed, the run goes on as the
// twin's.
TEST(PauseStepCases, APausedRepaintDrawsTheLastTickAndMovesNothingOnEveryFixture) {
    const std::vector<std::string> files = FixtureSheetFiles();
    ASSERT_GT(files.size(), 50u);
    for (size_t f = 0; f < files.size(); ++f)
        for (const bool reversed : {false, true}) {
            if (!seedshare::CaseRuns(f + (reversed ? 2 : 0))) continue;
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
                const std::vector<std::string> tick = Uncovered(h);
                twin.Tick();
                ASSERT_EQ(slotorder::MemberDifference(slotorder::SlotMembers(h.view), slotorder::SlotMembers(twin.view)), "");
                if (h.view.m_bSimulating != 1) break;  // a sheet made to fault
                const std::string left = RunMembers(h.view);
                h.view.OnModePause();
                EXPECT_EQ(Uncovered(h), tick) << "an uncovered paused window";
                EXPECT_EQ(RunMembers(h.view), left);
                h.view.OnViewZoomIn();
                Uncovered(h);
                h.view.OnViewZoomOut();
                EXPECT_EQ(Uncovered(h), tick) << "zoomed in and back";
                EXPECT_EQ(RunMembers(h.view), left);
                h.view.OnModeSimulate();
            }
            EXPECT_EQ(h.view.m_bSimulating, twin.view.m_bSimulating);
        }
}

// A view stopped by a fault lets go of the button it held.
TEST(PauseStepCases, AFaultLetsGoOfTheHeldButtons) {
    FamilyHarness h;
    LoadFixtureFile(h, "coils_relay_circuit.cad", 3.0);
    h.Tick();
    OperateNamed(h, "-S1", DeviceEvent::Press);
    h.Tick();
    const auto button = [&h] {
        for (int i = 0; i < h.view.m_nCount; ++i)
            if (h.view.m_nType[i] == 8000 && h.view.m_strName[i] == "-S1") return h.view.m_nState[i];
        return -9;
    };
    ASSERT_EQ(button(), 1);
    h.Wire(40, 12, 40, 56);  // a short from the supply to the neutral
    h.Tick();
    ASSERT_EQ(h.view.m_bSimulating, 0);
    EXPECT_EQ(button(), 0);
}

// -S1 (a latching switch) feeds the coil -K1 and the timer relay -KT1 (on-delay, 4 ticks);
// -K1's contact feeds the coil -K2 and the lamp -H3; the push button -S2 feeds the lamp -H1.
laddertest::Ladder RelaySheet() {
    using namespace laddertest;
    Ladder l;
    l.relays = 2;
    l.lamps = 3;
    l.timer = true;
    l.preset = 4;
    l.inputs = {{"-S1", true}, {"-S2", false}};
    auto element = [](Leaf::Source source, int index) { return Net{Net::Element, {source, index, false}, {}}; };
    l.rungs = {{element(Leaf::Input, 0), {{Load::Coil, 0}}},
               {element(Leaf::Relay, 0), {{Load::Coil, 1}, {Load::Lamp, 2}}},
               {element(Leaf::Input, 1), {{Load::Lamp, 0}}},
               {element(Leaf::Input, 0), {{Load::Timer, 0}}}};
    return l;
}

void BuildRelaySheet(FamilyHarness& h) {
    h.doc.m_dZoom = 3.0;
    laddertest::LadderDrawer(h, RelaySheet()).Draw();
}

// A click on the latching switch -S1 (it turns at the press).
void TurnS1(CZentorvikView& v) {
    for (int i = 0; i < v.m_nCount; ++i)
        if (v.m_strName[i] == "-S1" && v.m_nType[i] == 8008) {
            const auto [x, y] = laddertest::ClickPoint(v, i);
            OperateDevicesAt(v, DeviceEvent::Press, x, y);
            OperateDevicesAt(v, DeviceEvent::Release, x, y);
            return;
        }
    ADD_FAILURE() << "no -S1";
}


// The counts the window shows (a lone digit: a timer relay's ticks to go).
std::vector<std::string> Counts(const Sheet& s) {
    std::vector<std::string> counts;
    for (const std::string& t : s.screen.Texts()) {
        const size_t open = t.find('"'), close = t.find('"', open + 1);
        if (open == std::string::npos || close == std::string::npos) continue;
        std::string text = t.substr(open + 1, close - open - 1);
        std::erase(text, ' ');
        if (text.size() == 1 && text[0] >= '0' && text[0] <= '9') counts.push_back(text);
    }
    return counts;
}

using Strings = std::vector<std::string>;

// Paused right after the tick in which -K1 picked up, one uncovered window, resumed: -H3 is
// lit from the next tick on, as without the pause. The timer relay paused at "2" still shows
// "2" zoomed in and back; -S2 pressed in the paused view is not drawn pressed, and is the
// first tick's after the resume, held for that tick.
TEST(PauseStepCases, APausedViewsRepaintKeepsWhatTheLastTickLeft) {
    auto states = [](const char* k1, const char* h3, const char* h1, Strings count) {
        return [=](Sheet& s) {
            EXPECT_EQ(std::to_string(s.StateOf(9000, "-K1")), k1);
            EXPECT_EQ(std::to_string(s.StateOf(9008, "-H3")), h3);
            EXPECT_EQ(std::to_string(s.StateOf(9008, "-H1")), h1);
            EXPECT_EQ(Counts(s), count);
        };
    };
    for (const bool allFiles : {false, true}) {
        SCOPED_TRACE(allFiles ? "all files" : "file");
        const Op turn{Act::Input, "", false, TurnS1, {}};
        const std::vector<Op> ops = {
            Do(Act::Tick, true),
            turn,
            Do(Act::Tick, true, states("1", "0", "0", {"3"})),  // -K1 picks up
            Do(Act::Pause),
            Do(Act::Uncover, false, states("1", "0", "0", {"3"})),
            Do(Act::Resume),
            Do(Act::Tick, true, states("1", "1", "0", {"2"})),
            Do(Act::Tick, true, states("1", "1", "0", {"1"})),
            Do(Act::Pause),
            Do(Act::ZoomIn, false, states("1", "1", "0", {"1"})),
            Do(Act::ZoomOut, false, states("1", "1", "0", {"1"})),
            Device(Act::Press, "-S2"),
            Do(Act::Uncover, false, states("1", "1", "0", {"1"})),
            Do(Act::Repaint),
            Device(Act::Release, "-S2"),
            Do(Act::Uncover),
            Do(Act::Resume),
            Do(Act::Tick, true, states("1", "1", "1", {"0"})),  // the click, held for this tick
            Do(Act::Tick, true, states("1", "1", "0", {"0"})),
            Do(Act::Tick, true),
        };
        Drive(BuildRelaySheet, ops, allFiles);
    }
}

// A chart of push buttons: initial step 1, -B1 on to step 2, -B2 back (the buttons drawn before
// the chart, or after it). In all-files mode as in file mode, a click on a running view after a
// tick, then Pause: the paused view's paints show the last tick's picture (step 1 active, step
// 2 grey) and move nothing, until the first tick after the resume takes step 2.
TEST(PauseStepCases, APausedViewDrawsItsLastTickAfterAClickOnTheRunningView) {
    using grafcettest::ActiveSteps;
    for (const bool buttonsFirst : {true, false}) {
        const Builder build = [buttonsFirst](FamilyHarness& h) { grafcettest::BuildTwoButtonSteps(h, buttonsFirst); };
        const auto steps = [](const char* active) {
            return [active](Sheet& s) { EXPECT_EQ(ActiveSteps(s.h), active); };
        };
        const std::vector<Op> ops = {
            Do(Act::Tick, true),       Device(Act::Click, "-B2"), Do(Act::Tick, true, steps("1")),
            Device(Act::Click, "-B1"), Do(Act::Pause),            Do(Act::Repaint, false, steps("1")),
            Do(Act::Uncover, false, steps("1")), Do(Act::Zoom, false, steps("1")), Do(Act::Repaint),
            Do(Act::Resume),           Do(Act::Tick, true, steps("2")), Do(Act::Tick, true, steps("2")),
        };
        for (const bool allFiles : {true, false}) {
            SCOPED_TRACE(std::string(buttonsFirst ? "buttons first" : "buttons last") + (allFiles ? ", all files" : ", file"));
            EXPECT_TRUE(Drive(build, ops, allFiles));
        }
    }
}

namespace {
// Run by the closing listener a test of PauseStepAllFiles adds, with the view closing (nothing
// while unset).
std::function<void(CZentorvikView*)> g_whileClosing;
}  // namespace

// Two schematics in all-files mode: the sender as in coils_relay_circuit.cad (-S1 feeds the coil
// -K1, whose contact lights -H1), the receiver the same sheet with its coil -K2 and its lamp -H2,
// so that its contact -K1 follows the sender's coil and its -S1 the sender's; `extra` receivers
// more (C, D), with their coils -K3, -K4 and lamps -H3, -H4. Each round the sender paints first.
class PauseStepAllFiles : public ::testing::Test {
protected:
    void Open(int extra = 0) {
        a = std::make_unique<Sheet>();
        b = std::make_unique<Sheet>();
        for (int k = 0; k < extra; ++k) more.push_back(std::make_unique<Sheet>());
        std::vector<Sheet*> receivers = {b.get()};
        for (const auto& s : more) receivers.push_back(s.get());
        for (Sheet* s : receivers) s->h.doc.m_dZoom = 3.0;
        a->h.doc.m_dZoom = 3.0;
        ASSERT_TRUE(a->h.view.ParseSchematicText(FixtureText("coils_relay_circuit.cad")));
        for (size_t k = 0; k < receivers.size(); ++k) {
            CZentorvikView& v = receivers[k]->h.view;
            ASSERT_TRUE(v.ParseSchematicText(FixtureText("coils_relay_circuit.cad")));
            for (int i = 0; i < v.m_nCount; ++i) {
                if (v.m_nType[i] == 9000) v.m_strName[i] = "-K" + std::to_string(k + 2);
                if (v.m_nType[i] == 9008) v.m_strName[i] = "-H" + std::to_string(k + 2);
            }
        }
        g_bAllFilesMode = 1;
        a->Simulate();
        Round();
        Round();
        for (Sheet* s : receivers) ASSERT_EQ(s->h.view.m_bSimulating, 1);
    }
    void TearDown() override {
        g_whileClosing = nullptr;
        a.reset();
        b.reset();
        more.clear();
        pausestep::ClearAllFiles();
    }
    void Round() {
        if (a) a->Tick();
        b->Tick();
        for (const auto& s : more)
            if (s) s->Tick();
    }
    // The button named `button` and the coil of sheet s.
    static std::string Received(const Sheet& s, const std::string& button) {
        std::string coil = "-";
        for (int i = 0; i < s.h.view.m_nCount; ++i)
            if (s.h.view.m_nType[i] == 9000) coil = std::to_string(s.h.view.m_nState[i]);
        return std::to_string(s.StateOf(8000, button)) + coil;
    }
    // The receiver's -S1, its coil -K2 and its contact -K1.
    std::string Receiver(const std::string& button = "-S1") const {
        return Received(*b, button) + std::to_string(b->StateOf(7000, "-K1"));
    }
    // The entries of the shared table named as the button that hold it pressed.
    int SharedPresses(const std::string& button = "-S1") const {
        int n = 0;
        for (int j = 0; j < kSharedSignalCount; ++j)
            n += g_strSharedName[static_cast<size_t>(j)] == button && g_nSharedState[static_cast<size_t>(j)] != 0;
        return n;
    }
    // The receivers draw the sheet's frame: every paint draws before its evaluation passes.
    void FrameOn() {
        b->h.doc.m_bFrameOutline = 1;
        for (const auto& s : more) s->h.doc.m_bFrameOutline = 1;
    }
    // Names the button `button` in every sheet open.
    void NameButton(const std::string& button) {
        std::vector<Sheet*> sheets = {a.get(), b.get()};
        for (const auto& s : more) sheets.push_back(s.get());
        for (Sheet* s : sheets)
            for (int i = 0; i < s->h.view.m_nCount; ++i)
                if (s->h.view.m_strName[i] == "-S1") s->h.view.m_strName[i] = button;
    }

    std::unique_ptr<Sheet> a, b;
    std::vector<std::unique_ptr<Sheet>> more;
};

// A click on the sender's -S1 while it is paused: the receiver sees nothing of it during the
// pause; after the resume the sender's first tick takes it, held for that tick, and both views
// run on as when the click comes right before that tick without a pause.
TEST_F(PauseStepAllFiles, AClickInAPausedViewWaitsForItsNextTick) {
    std::vector<std::string> paused, twin;  // both views' members, round by round after the resume
    for (const bool pause : {true, false}) {
        SCOPED_TRACE(pause ? "paused" : "not paused");
        Open();
        if (pause) a->h.view.OnModePause();
        const std::string stood = RunMembers(a->h.view);
        if (pause) {
            pausestep::Operate(a->h.view, "-S1", DeviceEvent::Press);
            pausestep::Operate(a->h.view, "-S1", DeviceEvent::Release);
        }
        for (int r = 0; r < 3; ++r) {
            SCOPED_TRACE("round " + std::to_string(r + 1) + " of the pause");
            Round();
            if (!pause) continue;
            a->Repaint(true);
            EXPECT_EQ(pausestep::RunDifference(RunMembers(a->h.view), stood, a->h.view), "");
            EXPECT_EQ(Receiver(), "000");
            EXPECT_EQ(SharedPresses(), 0);
        }
        if (pause) {
            a->h.view.OnModeSimulate();
        } else {
            pausestep::Operate(a->h.view, "-S1", DeviceEvent::Press);
            pausestep::Operate(a->h.view, "-S1", DeviceEvent::Release);
        }
        std::vector<int> coil;
        for (int r = 0; r < 4; ++r) {
            Round();
            coil.push_back(a->StateOf(9000, "-K1"));
            (pause ? paused : twin).push_back(RunMembers(a->h.view) + RunMembers(b->h.view));
        }
        EXPECT_EQ(coil, (std::vector<int>{1, 0, 0, 0}));
        TearDown();
    }
    ASSERT_EQ(paused.size(), twin.size());
    for (size_t r = 0; r < paused.size(); ++r)
        EXPECT_EQ(slotorder::MemberDifference(paused[r], twin[r]), "") << "round " << r + 1 << " after the resume";
}

// -S1 held down in the sender, paused or running, then the sender closed: the receiver's -S1
// lets go, and nothing in the shared table holds it; the same with the button named by a
// designation too long for a string's own buffer.
TEST_F(PauseStepAllFiles, AClosedViewLetsGoOfWhatItHolds) {
    for (const char* button : {"-S1", "-S1_EMERGENCY_START1"})
        for (const bool pause : {true, false}) {
            SCOPED_TRACE(std::string(button) + (pause ? ", pressed while paused" : ", pressed while running"));
            Open();
            for (Sheet* s : {a.get(), b.get()})
                for (int i = 0; i < s->h.view.m_nCount; ++i)
                    if (s->h.view.m_strName[i] == "-S1") s->h.view.m_strName[i] = button;
            if (pause) a->h.view.OnModePause();
            pausestep::Operate(a->h.view, button, DeviceEvent::Press);
            Round();
            Round();
            EXPECT_EQ(Receiver(button).substr(0, 2), pause ? "00" : "11");
            a->stopWhenClosed = false;  // closed as the user closes a window, with the run going on
            a.reset();
            for (int r = 0; r < 3; ++r) Round();
            EXPECT_EQ(Receiver(button).substr(0, 2), "00") << "the receiver's button or its coil -K2 still held";
            EXPECT_EQ(SharedPresses(button), 0);
            EXPECT_EQ(b->h.view.m_bSimulating, 1);
            TearDown();
        }
}

namespace {

// A context that draws nothing and runs `onDraw` once, at the first drawing call for which `when`
// holds: what an event loop run inside a paint could do there (a window closed, say).
class HookedDC final : public CDCState {
public:
    std::function<bool()> when = [] { return true; };
    std::function<void()> onDraw;
    bool fired = false;

    void LineTo(int, int) override { Drawn(); }
    void Rectangle(int, int, int, int) override { Drawn(); }
    void Ellipse(int, int, int, int) override { Drawn(); }
    void Arc(int, int, int, int, int, int, int, int) override { Drawn(); }
    void Chord(int, int, int, int, int, int, int, int) override { Drawn(); }
    void Polygon(const CPoint*, int) override { Drawn(); }
    void FillSolidRect(int, int, int, int, COLORREF) override { Drawn(); }
    COLORREF SetPixel(int, int, COLORREF c) override {
        Drawn();
        return c;
    }
    COLORREF GetPixel(int, int) const override { return 0xFFFFFF; }
    void FloodFillSurface(int, int, COLORREF) override { Drawn(); }
    void TextOut(int, int, std::string_view) override { Drawn(); }
    void StretchImage(int, int, int, int, const PixelImage&, int, int, int, int) override { Drawn(); }
    CRect GetClipBox() const override { return {0, 0, 1 << 20, 1 << 20}; }

private:
    void Drawn() {
        if (fired || !onDraw || !when()) return;
        fired = true;
        onDraw();
    }
};

// Where a view is closed from inside a paint: at the paint's first drawing call, in the sheet's
// frame before the evaluation passes, or at its first drawing call in the passes after pass 0
// (whose hooks take the tick's start).
enum class Where { Sheet, Passes };

// The moments a receiver's paint can be at when something inside it (an event loop) closes or
// stops another view: a repaint of the running receiver, of the paused one or of one waiting
// for the next Step (each runs the last tick or Step again on the table as it began), or its
// tick or Step.
struct Moment {
    const char* name;
    std::function<void(Sheet&)> before;  // what the receiver does before the paint
    bool stands;  // the paint runs the last tick or Step again
    bool steps;  // the receiver goes on by Steps after the close
};

const std::vector<Moment>& Moments() {
    static const std::vector<Moment> moments = {
        {"a repaint of the running receiver", [](Sheet& s) { s.window.Invalidate(false); }, true, false},
        {"a repaint of the paused receiver",
         [](Sheet& s) {
             s.h.view.OnModePause();
             s.window.Invalidate(true);
         },
         true, false},
        {"a repaint of the receiver waiting for the next Step",
         [](Sheet& s) {
             s.h.view.OnModeStep();
             s.Tick();
             s.window.Invalidate(false);
         },
         true, true},
        {"the receiver's tick", [](Sheet& s) { s.h.view.OnTimer(1); }, false, false},
        {"the receiver's Step",
         [](Sheet& s) {
             s.h.view.OnModeStep();
             s.window.Invalidate(false);
         },
         false, true},
    };
    return moments;
}

// Paints the receiver `s` (prepared by m.before) on a context that runs `act` at the moment
// `where` of the paint; true when it ran. `ownTable`: whether the paint read a shared table of
// its own there. The pass counter reads -1 until the passes begin (here set so, which a paint
// of another view inside act does again): after act the counters are put back as act found them.
bool PaintAndDo(Sheet& s, Where where, const std::function<void()>& act, bool* ownTable = nullptr) {
    HookedDC dc;
    dc.when = [&] { return where == Where::Sheet ? g_nPass == -1 : g_nPass >= 1 && g_nPass <= kLastPass; };
    g_nPass = -1;  // until the passes begin
    dc.onDraw = [&] {
        if (ownTable) *ownTable = PaintHasItsOwnSharedTable(s.h.view);
        const int pass = g_nPass, lampPass = g_nLampPass;
        act();
        g_nPass = pass;
        g_nLampPass = lampPass;
    };
    EXPECT_TRUE(s.window.PaintNow(s, dc));
    return dc.fired;
}

}  // namespace

// -S1 held down in the sender, the receivers ticking, then the sender closed from inside another
// view's paint or close, nested:
// - in the receiver's paint (at each moment, in its sheet part or its passes);
// - in the close of a third view C (a closing listener) run inside the receiver's paint;
// - in the paint of a fourth view D (at the same moment) run by C's closing listener, C closed
//   between paints or inside the receiver's paint;
// and the receiver itself holding -S1 or not, pressed after its last tick (the sender ticking
// after that press), held or clicked quickly. The sender and C let go in the live table, and ask what the receiver holds now (not
// what the tick its paint runs again began with): from the next tick or Step on, every receiver
// left reads -S1 and its coil let go, unless the receiver holds -S1, whose press acts as it would
// with nobody closed (held: pressed; a quick click: pressed for the tick that takes it, then let
// go); no entry is held by a closed view; for designations of 3, 20 and 40 characters.
TEST_F(PauseStepAllFiles, AViewClosedDuringAnotherViewsPaintLetsGo) {
    // Where the sender is closed, from the outside in: "P" the receiver's paint at the moment,
    // "C" C's close, "D" D's paint at the moment, then the sender's close.
    const char* const nests[] = {"P", "PC", "CD", "PCD"};
    enum class Hold { None, Held, Quick };
    const std::string long40 = "-S1_EMERGENCY_START_OF_THE_HOIST_CONVEYO";
    ASSERT_EQ(long40.size(), 40u);
    AddViewClosingListener([](CZentorvikView* v) {
        if (g_whileClosing) g_whileClosing(v);
    });
    size_t run = 0;
    for (const std::string& button : {std::string("-S1"), std::string("-S1_EMERGENCY_START1"), long40})
        for (const std::string nest : nests)
            for (const Moment& m : Moments())
                for (const Where where : {Where::Sheet, Where::Passes})
                    for (const Hold hold : {Hold::None, Hold::Held, Hold::Quick}) {
                        // The receiver's own press where it or D paints alone around the close;
                        // the longer names in the receiver's passes, directly and nested twice.
                        const bool holds = nest == "P" || nest == "CD";
                        if (hold != Hold::None && !holds) continue;
                        if (button.size() > 3 && (where == Where::Sheet || hold == Hold::Quick || nest == "PC" || nest == "CD"))
                            continue;
                        if (!seedshare::CaseRuns(run++)) continue;
                        const bool d = nest.find('D') != std::string::npos, c = nest.find('C') != std::string::npos;
                        const bool p = nest[0] == 'P';
                        SCOPED_TRACE(button + ", closed in " + nest + ", " + m.name +
                                     (where == Where::Sheet ? ", in its sheet" : ", in its passes") +
                                     (hold == Hold::None ? "" : hold == Hold::Held ? ", the receiver holding -S1" : ", a quick click in the receiver"));
                        Open(c ? (d ? 2 : 1) : 0);
                        NameButton(button);
                        FrameOn();
                        Sheet* closer = c ? more[0].get() : nullptr;
                        Sheet* inner = d ? more[1].get() : nullptr;
                        pausestep::Operate(a->h.view, button, DeviceEvent::Press);
                        for (int r = 0; r < 3; ++r) Round();
                        ASSERT_EQ(Receiver(button).substr(0, 2), "11");
                        std::vector<const CZentorvikView*> closed = {&a->h.view};
                        if (closer) closed.push_back(&closer->h.view);
                        // The sender's close, and the ones around it from the inside out.
                        bool ownTable = false;
                        std::function<void()> act = [&] {
                            a->stopWhenClosed = false;  // closed as the user closes a window, the run going on
                            a.reset();
                        };
                        if (d) {
                            m.before(*inner);
                            act = [&, inside = act] { EXPECT_TRUE(PaintAndDo(*inner, where, inside)) << "D's paint"; };
                        }
                        if (c) {
                            g_whileClosing = [&, inside = act](CZentorvikView* v) {
                                if (v == &closer->h.view) inside();
                            };
                            act = [&] {
                                closer->stopWhenClosed = false;
                                more[0].reset();
                            };
                        }
                        if (p) m.before(*b);
                        if (hold != Hold::None) {
                            pausestep::Operate(b->h.view, button, DeviceEvent::Press);
                            if (hold == Hold::Quick) pausestep::Operate(b->h.view, button, DeviceEvent::Release);
                            a->Tick();  // the sender ticks after the receiver's press
                        }
                        if (p) {
                            ASSERT_TRUE(PaintAndDo(*b, where, act, &ownTable)) << "nothing closed";
                        } else {
                            act();
                        }
                        g_whileClosing = nullptr;
                        ASSERT_FALSE(a) << "the sender was not closed";
                        if (p) {
                            EXPECT_EQ(ownTable, m.stands && where == Where::Passes) << "not closed where meant";
                        }
                        // Every receiver left goes on running (by Steps where the moment left it
                        // waiting for the next).
                        std::vector<Sheet*> left = {b.get()};
                        if (inner) left.push_back(inner);
                        for (Sheet* s : left)
                            if (s->h.view.m_bPaused == 1 || (m.steps && (s == inner || p))) {
                                s->h.view.OnModePause();
                                s->h.view.OnModeSimulate();
                            }
                        // The ticks for which the receiver's quick click holds -S1 after the
                        // close: one, unless the receiver's paint took it (its tick or Step).
                        const int quickTicks = p && !m.stands ? 0 : 1;
                        for (int r = 0; r < 3; ++r) {
                            SCOPED_TRACE("the receivers' tick " + std::to_string(r + 1) + " after the close");
                            for (Sheet* s : left) {
                                if (m.steps && (s == inner || p)) s->h.view.OnModeStep();
                                s->Tick();
                            }
                            const bool pressed = hold == Hold::Held || (hold == Hold::Quick && r < quickTicks);
                            for (Sheet* s : left)
                                EXPECT_EQ(Received(*s, button), pressed ? "11" : "00")
                                    << (s == inner ? "D's" : "the receiver's") << " button or its coil";
                            EXPECT_EQ(SharedPresses(button) > 0, pressed);
                        }
                        for (int j = 0; j < kSharedSignalCount; ++j)
                            for (const CZentorvikView* gone : closed)
                                EXPECT_NE(SharedSignalOwner(j), gone) << "entry " << j << " held by a closed view";
                        for (Sheet* s : left) EXPECT_EQ(s->h.view.m_bSimulating, 1);
                        TearDown();
                    }
}

// The sender stopped from inside the receiver's paint, at each moment: its entries leave the live
// table, whatever table the paint reads.
TEST_F(PauseStepAllFiles, AViewStoppedDuringAnotherViewsPaintGivesBackItsEntries) {
    for (const Moment& m : Moments())
        for (const Where where : {Where::Sheet, Where::Passes}) {
            SCOPED_TRACE(std::string(m.name) + (where == Where::Sheet ? ", in its sheet" : ", in its passes"));
            Open();
            FrameOn();
            pausestep::Operate(a->h.view, "-S1", DeviceEvent::Press);
            for (int r = 0; r < 3; ++r) Round();
            ASSERT_GT(SharedPresses(), 0);
            m.before(*b);
            ASSERT_TRUE(PaintAndDo(*b, where, [&] { a->h.view.OnModeStop(); }));
            for (int j = 0; j < kSharedSignalCount; ++j)
                EXPECT_NE(SharedSignalOwner(j), &a->h.view) << "entry " << j << " held by the stopped view";
            EXPECT_EQ(SharedPresses(), 0);
            TearDown();
        }
}

// A paint run inside another view's paint (a listener or a message's event loop that repaints)
// leaves that paint at the pass and lamp pass it was in, in its sheet part and in its passes,
// the inner paint a tick of its own or a still one.
TEST_F(PauseStepAllFiles, APaintInsideAnotherViewsPaintLeavesItsPassAsItWas) {
    for (const Moment& m : Moments())
        for (const bool tick : {true, false})
            for (const Where where : {Where::Sheet, Where::Passes}) {
                SCOPED_TRACE(std::string(m.name) + (tick ? ", a tick" : ", a still paint") + (where == Where::Sheet ? " in its sheet" : " in its passes"));
                Open();
                FrameOn();
                pausestep::Operate(a->h.view, "-S1", DeviceEvent::Press);
                Round();
                m.before(*b);
                int pass = -2, lampPass = -2;
                ASSERT_TRUE(PaintAndDo(*b, where, [&] {
                    pass = g_nPass;
                    lampPass = g_nLampPass;
                    if (tick) {
                        a->Tick();
                    } else {
                        a->Repaint(true);
                    }
                    EXPECT_EQ(g_nPass, pass);
                    EXPECT_EQ(g_nLampPass, lampPass);
                }));
                TearDown();
            }
}

// A Step that Pause drops before a paint ran it (given while running, between Steps, or while
// paused) leaves nothing: the letters stand as they stood, a self-running chart does not evolve
// at the repaint after the resume, and the run goes on as the twin's that never saw the Step.
TEST(PauseStepCases, AStepThatPauseDropsLeavesNothing) {
    using grafcettest::ActiveSteps;
    struct Drawn {
        const char* name;
        Builder build;
    };
    const Drawn sheets[] = {
        {"ladder 3", LadderSheet(3)},
        {"ladder 9", LadderSheet(9)},
        {"divider chain", [](FamilyHarness& h) {
             h.doc.m_dZoom = 3.0;
             startupsheet::Build(h, 3, startupsheet::Memory::Divider);
         }},
        {"self-running stacked loop", [](FamilyHarness& h) { grafcettest::BuildStackedLoop(h); }},
        {"self-running parallel loop", [](FamilyHarness& h) {
             grafcettest::BuildParallelDrawing(h, {});
             for (const char* r : {"-S0", "-SA", "-SC"}) grafcettest::SetReceptivity(h, r, "=1");
         }},
        {"grafcet_jump_true.cad", FixtureSheet("grafcet_jump_true.cad")},
        {"timers_relay_sheet.cad", FixtureSheet("timers_relay_sheet.cad")},
        {"logic_blocks_timers.cad", FixtureSheet("logic_blocks_timers.cad")},
        {"pneumatic_grafcet.cad", FixtureSheet("pneumatic_grafcet.cad")},
        {"coils_signals.cad", FixtureSheet("coils_signals.cad")},
    };
    std::string steps;  // the chart's active steps when the Step was given
    const auto keep = [&steps](Sheet& s) { steps = ActiveSteps(s.h); };
    const auto same = [&steps](Sheet& s) { EXPECT_EQ(ActiveSteps(s.h), steps) << "the chart evolved at a repaint"; };
    struct Case {
        const char* name;
        std::vector<Op> ops;
    };
    const Case cases[] = {
        {"given while running",
         {Do(Act::Tick, true), Do(Act::Tick, true), Do(Act::Tick, true, keep), Do(Act::DroppedStep), Do(Act::Resume),
          Do(Act::Uncover, false, same), Do(Act::Tick, true), Do(Act::Tick, true), Do(Act::Tick, true)}},
        {"given while running, a repaint while paused",
         {Do(Act::Tick, true), Do(Act::Tick, true), Do(Act::Tick, true, keep), Do(Act::DroppedStep), Do(Act::Uncover),
          Do(Act::Resume), Do(Act::Uncover, false, same), Do(Act::Tick, true), Do(Act::Tick, true)}},
        {"given while paused",
         {Do(Act::Tick, true), Do(Act::Tick, true), Do(Act::Tick, true, keep), Do(Act::Pause), Do(Act::DroppedStep),
          Do(Act::Tick), Do(Act::Uncover), Do(Act::Resume), Do(Act::Repaint, false, same), Do(Act::Tick, true),
          Do(Act::Tick, true)}},
        {"given after a Step",
         {Do(Act::Tick, true), Do(Act::StepByTimer, true, keep), Do(Act::DroppedStep), Do(Act::Repaint), Do(Act::Resume),
          Do(Act::Uncover, false, same), Do(Act::Tick, true), Do(Act::Tick, true)}},
        {"given after a Step while paused",
         {Do(Act::Tick, true), Do(Act::Pause), Do(Act::StepUncovered, true, keep), Do(Act::DroppedStep),
          Do(Act::Uncover), Do(Act::Resume), Do(Act::Uncover, false, same), Do(Act::Tick, true), Do(Act::Tick, true)}},
    };
    for (size_t s = 0; s < std::size(sheets); ++s)
        for (size_t k = 0; k < std::size(cases); ++k)
            for (const bool allFiles : {false, true}) {
                if (!seedshare::CaseRuns(s + k + (allFiles ? 1 : 0))) continue;
                const Drawn& sheet = sheets[s];
                const Case& c = cases[k];
                SCOPED_TRACE(std::string(sheet.name) + ", " + c.name + (allFiles ? ", all files" : ", file"));
                Drive(sheet.build, c.ops, allFiles);
            }
}

// A Step given while the run goes on, painted by the window before the timer came (an uncovered
// window, a part of it repainted) or at the timer's tick: each is a tick of the twin's.
TEST(PauseStepCases, AStepIsATickWhateverPaintRunsIt) {
    const std::pair<const char*, Builder> sheets[] = {
        {"ladder 6", LadderSheet(6)},
        {"divider chain", [](FamilyHarness& h) {
             h.doc.m_dZoom = 3.0;
             startupsheet::Build(h, 3, startupsheet::Memory::Divider);
         }},
        {"self-running stacked loop", [](FamilyHarness& h) { grafcettest::BuildStackedLoop(h); }},
        {"timers_relay_sheet.cad", FixtureSheet("timers_relay_sheet.cad")},
        {"coils_relay_circuit.cad", FixtureSheet("coils_relay_circuit.cad")},
    };
    for (const auto& [name, build] : sheets) {
        std::vector<std::string> names;
        {
            FamilyHarness probe;
            build(probe);
            names = pausestep::HeldDeviceNames(probe.view);
        }
        for (const Act step : {Act::StepUncovered, Act::StepPainted, Act::StepByTimer}) {
            // A device clicked at the tick before the Step, and held over the Step; running
            // again after each Step: Pause, then Simulate.
            std::vector<Op> ops;
            for (size_t round = 0; round < 3; ++round) {
                ops.push_back(Do(Act::Tick, true));
                if (!names.empty()) ops.push_back(Device(Act::Click, names[round % names.size()]));
                ops.push_back(Do(Act::Tick, true));
                if (!names.empty() && round == 2) ops.push_back(Device(Act::Press, names.front()));
                ops.push_back(Do(step, true));
                if (!names.empty() && round == 2) ops.push_back(Device(Act::Release, names.front()));
                ops.push_back(Do(Act::Pause));
                ops.push_back(Do(Act::Resume));
            }
            ops.push_back(Do(Act::Tick, true));
            for (const bool allFiles : {false, true}) {
                SCOPED_TRACE(std::string(name) + ", " + NameOf(step) + (allFiles ? ", all files" : ", file"));
                Drive(build, ops, allFiles);
            }
        }
    }
}

// Simulate and Steps on a large and a small sheet: each Step is a tick of the twin's, the lamp
// fed from the start is lit at the first Step, and the flasher runs the same on both sheets.
TEST(PauseStepCases, TheFirstStepIsATickOnASheetOfAnySize) {
    // -H1, -K4 and -H2 after each Step, per mode (all files, file) and size (small, large).
    std::vector<std::string> seen[2][2];
    for (const bool large : {false, true}) {
        SCOPED_TRACE(large ? "large sheet" : "small sheet");
        {
            FamilyHarness probe;
            BuildLampAndFlasher(probe, large);
            ASSERT_EQ(probe.view.m_nCount >= kDeferredRedrawCount, large);
        }
        for (const bool allFiles : {true, false}) {
            SCOPED_TRACE(allFiles ? "all files" : "file");
            std::vector<std::string>& states = seen[allFiles ? 0 : 1][large ? 1 : 0];
            const auto record = [&states](Sheet& s) {
                states.push_back(std::to_string(s.StateOf(9008, "-H1")) + std::to_string(s.StateOf(9007, "-K4")) +
                                 std::to_string(s.StateOf(9008, "-H2")));
            };
            std::vector<Op> ops(10, Do(Act::StepByTimer, true, record));
            Drive([large](FamilyHarness& h) { BuildLampAndFlasher(h, large); }, ops, allFiles);
            ASSERT_FALSE(states.empty());
            EXPECT_EQ(states.front().front(), '1') << "the lamp fed from the start is dark at the first Step";
        }
    }
    // Simulate in all-files mode repaints the window at once whatever the sheet's size; the
    // start of a large sheet must not paint once more at the first tick.
    EXPECT_EQ(seen[0][0], seen[0][1]) << "the flasher runs otherwise on the large sheet in all-files mode";
    EXPECT_EQ(seen[1][0], seen[1][1]) << "the flasher runs otherwise on the large sheet";
    EXPECT_EQ(seen[0][0], seen[1][0]) << "the flasher runs otherwise in all-files mode";
}

}  // namespace

}  // namespace
}  // namespace zvt_engine_pause_step_schedule_test
