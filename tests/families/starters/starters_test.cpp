// Starting resistors, the autotransformer starter and the soft starters on small circuits built
// in code.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../common/preview_check.h"
#include "../common/slot_order.h"
#include "engine/simulation.h"
#include "families/starters/starters.h"
#include "platform/recording_dc.h"
#include "rig.h"

namespace zvt_families_starters_starters_test {
namespace {

namespace {

using coiltest::Supply;
using startertest::Fed;
using startertest::WiresDown;

constexpr const char* kEarthFault = "Se esta alimentado una conexion de masa";

// ---- resistors ------------------------------------------------------------------------------------

// A column of `count` one-pole resistors at x from y 20 down, 20 units apart, the first fed
// `letter` on its terminal 1; answers the wire behind each resistor.
std::vector<int> ResistorChain(FamilyHarness& h, char letter, int count, int x = 60) {
    std::vector<int> behind;
    Fed(h, 1050, std::string(1, letter), x, 20);
    for (int i = 0; i < count; ++i) {
        if (i > 0) h.Place(1050, x, 20 + 20 * i);
        behind.push_back(h.Wire(x, 35 + 20 * i, x, 40 + 20 * i));
    }
    return behind;
}

// The letter table of the one-pole resistor: each resistor in series turns the fed letter into
// the next drop letter, and a fourth passes nothing; neutral and earth never pass.
TEST(Resistors, OnePoleLetterTable) {
    struct Case {
        char fed;
        const char* behind;  // the letters behind resistors 1..4
    };
    for (const Case c : {Case{'1', "RUr0"}, Case{'2', "SVs0"}, Case{'3', "TWt0"}, Case{'+', "FHJ0"},
                         Case{'-', "GIK0"}, Case{'N', "0000"}, Case{'P', "0000"}}) {
        SCOPED_TRACE(c.fed);
        FamilyHarness h;
        const std::vector<int> behind = ResistorChain(h, c.fed, 4);
        h.Simulate();
        h.Tick();
        h.Tick();
        std::string seen;
        for (int w : behind) seen += h.Letter(w);
        EXPECT_EQ(seen, c.behind);
        EXPECT_TRUE(h.Messages().empty());
    }
}

// Fed on terminal 2, the resistor passes upwards with the fed mark in terminal 1's member of
// the wire; across a supply pair it is filled and passes nothing, and a neutral blocks it.
TEST(Resistors, OnePoleDirectionSupplyPairAndNeutral) {
    FamilyHarness up;
    const int r = Fed(up, 1050, " 1", 60, 40);
    const int top = up.Wire(60, 30, 60, 40);
    up.Simulate();
    up.Tick();
    EXPECT_EQ(up.Letter(top), 'R');
    EXPECT_EQ(up.Term(top, 1), '*');
    EXPECT_EQ(up.view.m_nState[r], 0);

    struct Case {
        const char* letters;
        int state;
    };
    for (const Case c : {Case{"1N", 1}, Case{"12", 1}, Case{"-+", 1}, Case{"11", 0}, Case{"1P", 0}}) {
        SCOPED_TRACE(c.letters);
        FamilyHarness h;
        const int res = Fed(h, 1050, c.letters, 60, 40);
        h.Simulate();
        h.Tick();
        EXPECT_EQ(h.view.m_nState[res], c.state);
        EXPECT_EQ(h.view.m_nPrevState[res], c.state);
        EXPECT_TRUE(h.Messages().empty());
    }

    // 'R' against 'N': no supply pair (state 0), and the neutral keeps the resistor from passing.
    FamilyHarness n;
    ResistorChain(n, '1', 1);
    const int second = Fed(n, 1050, " N", 60, 40);
    n.Simulate();
    n.Tick();
    n.Tick();
    EXPECT_EQ(n.Term(second, 1), 'R');
    EXPECT_EQ(n.Term(second, 2), 'N');
    EXPECT_EQ(n.view.m_nState[second], 0);
    EXPECT_TRUE(n.Messages().empty());
}

// A three-phase motor behind one, two or three levels of starting resistors still turns
// forward; behind four it stands. The three-pole block passes its letters unchanged, so it
// adds no level.
TEST(Resistors, MotorRecognisesTheDropLetters) {
    struct Case {
        std::vector<int> levels;  // 1050: three one-pole resistors side by side; 1051: a block
        int run;
    };
    const Case cases[] = {{{1050}, 1},       {{1050, 1050}, 1},       {{1050, 1050, 1050}, 1},
                          {{1051, 1050}, 1}, {{1050, 1051, 1050}, 1}, {{1050, 1050, 1050, 1050}, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.levels.size());
        FamilyHarness h;
        for (int j = 0; j < 3; ++j) motortest::Feed(h, "123"[j], 60 + 6 * j, 20, j);
        int y = 20;
        for (int type : c.levels) {
            if (type == 1051) {
                h.Place(1051, 60, y);
            } else {
                for (int j = 0; j < 3; ++j) h.Place(1050, 60 + 6 * j, y);
            }
            for (int j = 0; j < 3; ++j) h.Wire(60 + 6 * j, y + 15, 60 + 6 * j, y + 20);
            y += 20;
        }
        const int motor = h.Place(1000, 60, y);
        h.Simulate();
        for (int t = 0; t < 3; ++t) h.Tick();
        EXPECT_EQ(h.view.m_nPrevState[motor], c.run);
        EXPECT_TRUE(h.Messages().empty());
    }
}

// A d.c. motor counts '+' behind up to three resistors as positive and '-' likewise as
// negative: one or three resistors on A1 and two on A2 still run it forward; a fourth on A1
// stops it.
TEST(Resistors, DcMotorBehindResistors) {
    for (int extra : {0, 2, 3}) {
        SCOPED_TRACE(extra);
        FamilyHarness h;
        const int motor = h.Place(1006, 60, 100);
        // A1 (60, 100): '+' through 1 + extra resistors from above; A2 (78, 100): '-' through 2.
        auto column = [&](char letter, int x, int count) {
            const int top = 100 - 20 * count;
            Fed(h, 1050, std::string(1, letter), x, top);
            for (int i = 0; i < count; ++i) {
                if (i > 0) h.Place(1050, x, top + 20 * i);
                h.Wire(x, top + 20 * i + 15, x, top + 20 * i + 20);
            }
        };
        column('+', 60, 1 + extra);
        column('-', 78, 2);
        h.Simulate();
        for (int t = 0; t < 3; ++t) h.Tick();
        EXPECT_EQ(h.view.m_nPrevState[motor], extra < 3 ? 1 : 0);
        EXPECT_EQ(h.Term(motor, 2), 'I');
    }
}

// The three-pole block passes each pole's letter unchanged, with the fed mark, either way; a
// pole across a supply pair or a neutral at any terminal stops all three.
TEST(Resistors, ThreePoleBlock) {
    struct Case {
        const char* letters;   // terminals 1..6 ("1", "3", "5" on top, "2", "4", "6" below)
        const char* expected;  // letters of the wires added at the terminals left unfed
        int state;
    };
    const Case cases[] = {
        {"123", "123", 0},      // fed from the top: the bottom wires
        {"   123", "123", 0},   // fed from below: the top wires
        {"12 3", "000", 1},     // pole 1 across '1' and '3'
        {"N23", "000", 0},      // a neutral on terminal 1
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.letters);
        FamilyHarness h;
        const int block = Fed(h, 1051, c.letters, 60, 40);
        std::vector<int> dead;
        const std::string letters = c.letters;
        for (int k = 1; k <= 6; ++k) {
            if (k <= static_cast<int>(letters.size()) && letters[static_cast<size_t>(k - 1)] != ' ') continue;
            const startertest::Point p = startertest::TerminalPoints(1051)[static_cast<size_t>(k - 1)];
            const int x = 60 + p.first, y = 40 + p.second;
            dead.push_back(k <= 3 ? h.Wire(x, y - 5, x, y) : h.Wire(x, y, x, y + 5));
        }
        h.Simulate();
        h.Tick();
        h.Tick();
        std::string seen;
        for (int w : dead) seen += h.Letter(w);
        EXPECT_EQ(seen, c.expected);
        EXPECT_EQ(h.view.m_nState[block], c.state);
        EXPECT_TRUE(h.Messages().empty());
    }
}

// ---- autotransformer -------------------------------------------------------------------------------

// Line fed at the three windings, star ends wired: open star ends take 'Y' and 'y'; joined
// together they all read 'Y' and the windings run (cyclic 1, anticyclic 2). The taps carry
// the line phases; a tap whose line terminal has no wire gets nothing.
TEST(Autotransformer, StarPointRunStateAndTaps) {
    struct Case {
        const char* line;
        bool joined;
        int state;
        const char* star;  // letters of the star-end wires
    };
    for (const Case c : {Case{"123", false, 0, "Yyy"}, Case{"123", true, 1, "YYY"}, Case{"132", true, 2, "YYY"},
                         Case{"12N", true, 0, "000"}}) {
        SCOPED_TRACE(std::string(c.line) + (c.joined ? " joined" : " open"));
        FamilyHarness h;
        const int t = Fed(h, 1052, c.line, 60, 40);
        const std::vector<int> star = WiresDown(h, t, {4, 5, 6}, 6);
        if (c.joined) {
            h.Wire(60, 64, 66, 64);
            h.Wire(66, 64, 72, 64);
        }
        std::vector<int> taps;
        for (int j = 0; j < 3; ++j) taps.push_back(h.Wire(63 + 6 * j, 49, 63 + 6 * j, 54));
        h.Simulate();
        h.Tick();
        h.Tick();
        EXPECT_EQ(h.view.m_nState[t], c.state);
        std::string seen, tapped;
        for (int w : star) seen += h.Letter(w);
        for (int w : taps) tapped += h.Letter(w);
        EXPECT_EQ(seen, c.star);
        EXPECT_EQ(tapped, c.line);
        EXPECT_TRUE(h.Messages().empty());
    }

    FamilyHarness lone;
    Fed(lone, 1052, "1 3", 60, 40);
    const int tap2 = lone.Wire(69, 49, 69, 54);
    const int tap3 = lone.Wire(75, 49, 75, 54);
    lone.Simulate();
    lone.Tick();
    EXPECT_EQ(lone.Letter(tap2), '0');
    EXPECT_EQ(lone.Letter(tap3), '3');
}

// A tap joins its wire through the clash check: another phase there stops the run. A tap whose
// line carries no letter writes none over what its wire carries.
// The first two star ends wired together: the star point reaches the second over the wire, the
// third waits for it, whether the wires lie before the autotransformer in slot order or after it.
TEST(Autotransformer, StarEndWiredToTheStarPoint) {
    for (bool wiresFirst : {false, true}) {
        SCOPED_TRACE(wiresFirst ? "wires first" : "autotransformer first");
        FamilyHarness h;
        std::vector<int> star;
        auto wires = [&] {
            for (int j = 0; j < 3; ++j) star.push_back(h.Wire(60 + 6 * j, 58, 60 + 6 * j, 64));
            h.Wire(60, 64, 66, 64);
        };
        if (wiresFirst) wires();
        const int t = Fed(h, 1052, "123", 60, 40);
        if (!wiresFirst) wires();
        h.Simulate();
        h.Tick();
        h.Tick();
        EXPECT_EQ(std::string({h.Letter(star[0]), h.Letter(star[1]), h.Letter(star[2])}), "YYy");
        EXPECT_EQ(h.view.m_nState[t], 0);
    }
}

TEST(Autotransformer, TapJoinsThroughTheClashCheck) {
    FamilyHarness idle;
    Fed(idle, 1052, "000", 60, 40);
    const int fed = idle.Wire(63, 49, 63, 57);
    Supply(idle, '2', 63, 57);
    idle.Simulate();
    idle.Tick();
    EXPECT_EQ(idle.Letter(fed), '2');
    EXPECT_TRUE(idle.Messages().empty());

    FamilyHarness h;
    Fed(h, 1052, "123", 60, 40);
    motortest::Feed(h, '2', 63, 49, 0, true);
    h.Simulate();
    h.Tick();
    EXPECT_EQ(h.view.m_bSimulating, 0);
    ASSERT_EQ(h.Messages().size(), 1u);
    EXPECT_EQ(h.Messages()[0], kShortCircuit);
}

// ---- power section -------------------------------------------------------------------------------

// A controlled soft starter -G (1062, default ramps) with its supply '1' / 'N' and IN fed as
// `in` at (20, 100); the power section -G at (60, 100) with `line` on its line terminals, its
// load wires down to a motor at (60, 140). Answers the power section's slot.
int SoftStarterCircuit(FamilyHarness& h, const char* line, char in = '1', int controllerType = 1062) {
    if (controllerType == 1062)
        Fed(h, 1062, std::string{in, '1', 'N'}, 20, 100, "-G");
    else if (controllerType == 1063)
        Fed(h, 1063, std::string{in, '0', '1', 'N'}, 10, 100, "-G");
    const int g = Fed(h, 1053, line, 60, 100, "-G");
    WiresDown(h, g, {4, 5, 6}, 16);
    h.view.m_strName[h.Place(1000, 60, 140)] = "-M1";
    return g;
}

// Fed '1', '2', '3' with a controller in state 1: the load passes the line straight and the
// motor turns forward; '2', '3', '1' still forward; without a controller, or with the line
// not a set of three phases, nothing passes (the state still follows the controller).
TEST(SoftStarter, PassesTheLineByTheControllersState) {
    struct Case {
        const char* line;
        int controller;
        const char* load;
        int state, motor;
    };
    // A load wire that nothing feeds carries the motor's unfed-winding mark 'Z'.
    for (const Case c : {Case{"123", 1062, "123", 1, 1}, Case{"231", 1062, "231", 1, 1}, Case{"123", 0, "ZZZ", 0, 0},
                         Case{"1N3", 1062, "ZZZ", 1, 0}}) {
        SCOPED_TRACE(std::string(c.line) + " " + std::to_string(c.controller));
        FamilyHarness h;
        const int g = SoftStarterCircuit(h, c.line, '1', c.controller);
        const int motor = h.view.FindByName("-M1");
        h.Simulate();
        for (int t = 0; t < 3; ++t) h.Tick();
        EXPECT_EQ(h.view.m_nState[g], c.state);
        EXPECT_EQ(std::string({h.Term(g, 4), h.Term(g, 5), h.Term(g, 6)}), c.load);
        EXPECT_EQ(h.view.m_nPrevState[motor], c.motor);
        EXPECT_TRUE(h.Messages().empty());
    }
}

// Two controllers of its designation: the later one in slot order decides, and its slot is
// kept in m_nNet7.
TEST(SoftStarter, LastControllerOfTheDesignationDecides) {
    FamilyHarness h;
    Fed(h, 1062, "11N", 20, 100, "-G");
    const int g = Fed(h, 1053, "123", 60, 100, "-G");
    const int idle = Fed(h, 1062, "01N", 120, 100, "-G");
    h.Simulate();
    h.Tick();
    h.Tick();
    EXPECT_EQ(h.view.m_nState[g], 0);
    EXPECT_EQ(h.view.m_nNet7[g], idle);
}

// The protective earth joins at the outer end of its lead: a phase there stops the run, 'P' is
// accepted, and a wire at the inner end does not touch it.
TEST(SoftStarter, ProtectiveEarthAtTheEndOfItsLead) {
    struct Case {
        char letter;
        int x;  // of the wire end, relative to the soft starter
        bool fault;
    };
    for (const Case c : {Case{'1', 18, true}, Case{'P', 18, false}, Case{'1', 15, false}}) {
        SCOPED_TRACE(std::string(1, c.letter) + std::to_string(c.x));
        FamilyHarness h;
        Fed(h, 1053, "123", 60, 100, "-G");
        motortest::Feed(h, c.letter, 60 + c.x, 112, 0, true);
        h.Simulate();
        h.Tick();
        EXPECT_EQ(h.view.m_bSimulating, c.fault ? 0 : 1);
        if (c.fault) {
            ASSERT_EQ(h.Messages().size(), 1u);
            EXPECT_EQ(h.Messages()[0], kEarthFault);
        } else {
            EXPECT_TRUE(h.Messages().empty());
        }
    }
}

// The load wires are written through the clash check: a load wire fed another phase stops the
// run with a short circuit; a stopped power section writes nothing there.
TEST(SoftStarter, LoadWritesGoThroughTheClashCheck) {
    for (char in : {'1', '0'}) {
        SCOPED_TRACE(in);
        FamilyHarness h;
        Fed(h, 1062, std::string{in, '1', 'N'}, 20, 100, "-G");
        const int g = Fed(h, 1053, "123", 60, 100, "-G");
        motortest::Feed(h, '2', 60, 124, 0, true);  // another phase on terminal 4's wire
        h.Simulate();
        for (int t = 0; t < 3; ++t) h.Tick();
        if (in == '1') {
            EXPECT_EQ(h.view.m_bSimulating, 0);
            ASSERT_FALSE(h.Messages().empty());
            EXPECT_EQ(h.Messages()[0], kShortCircuit);
        } else {
            EXPECT_TRUE(h.Messages().empty());
            EXPECT_EQ(h.view.m_nState[g], 0);
            EXPECT_EQ(h.Term(g, 4), '2');
        }
    }
}

// ---- control units -------------------------------------------------------------------------------

// Supply and command of the controlled soft starter (IN, A1, A2): a phase and neutral either
// way or '+' / '-' supply it, IN must carry A1's letter.
TEST(ControlledSoftStarter, SupplyAndCommand) {
    struct Case {
        const char* letters;
        int state;
    };
    for (const Case c : {Case{"11N", 1}, Case{"NN1", 1}, Case{"++-", 1}, Case{"--+", 0}, Case{"112", 0},
                         Case{"N1N", 0}, Case{"01N", 0}}) {
        SCOPED_TRACE(c.letters);
        FamilyHarness h;
        const int u = Fed(h, 1062, c.letters, 20, 100, "-G");
        h.Simulate();
        h.Tick();
        EXPECT_EQ(h.view.m_nState[u], c.state);
        EXPECT_EQ(h.view.m_nValue[u], c.state);  // the command seen
    }
}

TEST(ControlledSoftStarter, ParameterStringIsBounded) {
    struct Case {
        std::string text;
        int start, initial, stop, rated;
    };
    const Case cases[] = {
        {"005/030/000/400", 50, 30, 0, 400},
        {"020/100/020/750", 200, 100, 200, 750},
        {std::string("010\0 50/000/300", 16), 100, 30, 0, 400},  // the text ends at a NUL
        {"xyz/150/015/900", 0, 30, 150, 400},
        {"025/029/021/199", 0, 30, 0, 400},
        {"-05/ 45/5x /300", 0, 45, 50, 300},
        {"7", 70, 30, 0, 400},
        {"", 0, 30, 0, 400},
        {std::string(100000, '9'), 0, 30, 0, 400},
        {"2147483648/2147483648", 0, 30, 0, 400},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.substr(0, 20));
        const starters::RampParameters p = starters::ReadRampParameters(c.text);
        EXPECT_EQ(p.startTicks, c.start);
        EXPECT_EQ(p.initialPercent, c.initial);
        EXPECT_EQ(p.stopTicks, c.stop);
        EXPECT_EQ(p.ratedVolts, c.rated);
    }
}

// The display values, in whole seconds; a ramp time of 0 shows the end value at once.
TEST(ControlledSoftStarter, RampDisplayValues) {
    const starters::RampParameters p = starters::ReadRampParameters("005/030/005/400");
    struct Case {
        bool stop;
        int ticksLeft, seconds, percent, volts;
    };
    for (const Case c : {Case{false, 49, 4, 44, 176}, Case{false, 30, 3, 58, 232}, Case{false, 9, 0, 100, 400},
                         Case{false, 0, 0, 100, 400}, Case{true, 49, 4, 86, 344}, Case{true, 20, 2, 58, 232},
                         Case{true, 0, 0, 30, 120}}) {
        SCOPED_TRACE(c.ticksLeft);
        const starters::RampDisplay d = c.stop ? starters::StopRampDisplay(p, c.ticksLeft)
                                               : starters::StartRampDisplay(p, c.ticksLeft);
        EXPECT_EQ(d.seconds, c.seconds);
        EXPECT_EQ(d.percent, c.percent);
        EXPECT_EQ(d.volts, c.volts);
    }
    const starters::RampParameters zero = starters::ReadRampParameters("000/045/000/200");
    const starters::RampDisplay start = starters::StartRampDisplay(zero, 0);
    const starters::RampDisplay stop = starters::StopRampDisplay(zero, 0);
    EXPECT_EQ(start.percent, 100);
    EXPECT_EQ(start.volts, 200);
    EXPECT_EQ(stop.percent, 45);
    EXPECT_EQ(stop.volts, 90);
}

// A controlled soft starter whose IN (I1 of the reversing one) is switched by -S, its supply
// '1' / 'N', parameters `params`. Answers the unit.
int SwitchedUnit(FamilyHarness& h, const char* params, int type = 1062) {
    coiltest::Switched(h, '1', 20, 100, "-S");
    const int u = Fed(h, type, type == 1062 ? " 1N" : "  1N", 20, 100, "-G");
    h.view.m_strContent[u] = params;
    return u;
}

// Simulate, with -S closed.
void StartWithSwitchOn(FamilyHarness& h) {
    h.Simulate();
    h.view.m_nState[h.view.FindByName("-S")] = 1;
}

// Texts drawn in one tick on a recording context.
std::string TickTexts(FamilyHarness& h) {
    RecordingDC rec;
    h.view.OnTimer(1);
    h.view.OnDraw(rec);
    std::string texts;
    for (const DrawRecord& r : rec.Records())
        if (r.geometry.rfind("text", 0) == 0) texts += r.geometry + "\n";
    return texts;
}

// Start ramp of 5 s from 30 percent at 400 V: counter, phase and display at given ticks (the
// start tick counted as the first); the phase completes in the fiftieth tick.
TEST(ControlledSoftStarter, StartRampTable) {
    FamilyHarness h;
    const int u = SwitchedUnit(h, "005/030/000/400");
    StartWithSwitchOn(h);
    struct Row {
        int tick, counter, phase;
        const char* percent;
        const char* volts;
    };
    const Row rows[] = {{1, 49, 0, "44%", "176V"},  {2, 48, 0, "44%", "176V"}, {20, 30, 0, "58%", "232V"},
                        {41, 9, 0, "100%", "400V"}, {49, 1, 0, "100%", "400V"}, {50, 0, 1, "100%", "400V"},
                        {51, 0, 1, nullptr, nullptr}};
    int tick = 0;
    for (const Row& r : rows) {
        std::string texts;
        while (tick < r.tick) {
            texts = TickTexts(h);
            ++tick;
        }
        SCOPED_TRACE(r.tick);
        EXPECT_EQ(h.view.m_nState[u], 1);
        EXPECT_EQ(h.view.m_nNet8[u], r.phase);
        // While running with the command on, the counter holds the stop ticks (0 here).
        EXPECT_EQ(h.view.m_nNet7[u], r.counter);
        if (r.percent) {
            EXPECT_NE(texts.find(r.percent), std::string::npos) << texts;
            EXPECT_NE(texts.find(r.volts), std::string::npos) << texts;
        } else {
            EXPECT_EQ(texts.find('%'), std::string::npos) << texts;
        }
    }
}

// The RUN lamp, drawn at pass 7 before the ramp steps: it shows the counter of the tick
// before, lit while its bit 1 is clear, so it blinks two ticks lit, two unlit during the
// start ramp; while running it holds the stop ticks (30: steadily unlit for 3 s).
TEST(ControlledSoftStarter, RunLampBlinksDuringARamp) {
    FamilyHarness h;
    SwitchedUnit(h, "005/030/003/400");
    StartWithSwitchOn(h);
    // The unit at (20, 100), zoom 3: the RUN lamp's first corner (-5, 75) lies at (57, 345).
    std::string lamp;
    for (int t = 1; t <= 56; ++t) {
        RecordingDC rec;
        h.view.OnTimer(1);
        h.view.OnDraw(rec);
        char seen = '?';
        for (const DrawRecord& r : rec.Records())
            if (r.geometry.rfind("polygon 57 345 ", 0) == 0)
                seen = r.state.find("brush=solid,008000") != std::string::npos ? 'G' : 'w';
        if (t <= 6 || t >= 51) lamp += seen;
    }
    EXPECT_EQ(lamp, "wGGwwG" "wwwwww");
}

// Stop ramp of 5 s: the first tick without IN shows 4 s in the lower row, 86 percent and
// 344 V; the unit stops in the fiftieth tick of the stop ramp.
TEST(ControlledSoftStarter, StopRampTable) {
    FamilyHarness h;
    const int u = SwitchedUnit(h, "000/030/005/400");
    StartWithSwitchOn(h);
    h.Tick();
    EXPECT_EQ(h.view.m_nNet8[u], 1);
    EXPECT_EQ(h.view.m_nNet7[u], 50);  // stop ticks held while running
    h.view.m_nState[h.view.FindByName("-S")] = 0;
    const std::string first = TickTexts(h);
    EXPECT_NE(first.find("86%"), std::string::npos) << first;
    EXPECT_NE(first.find("344V"), std::string::npos) << first;
    EXPECT_NE(first.find(" 4S"), std::string::npos) << first;
    EXPECT_EQ(h.view.m_nNet7[u], 49);
    for (int t = 2; t < 50; ++t) {
        h.Tick();
        ASSERT_EQ(h.view.m_nState[u], 1) << t;
    }
    const std::string last = TickTexts(h);
    EXPECT_NE(last.find("30%"), std::string::npos) << last;
    EXPECT_NE(last.find("120V"), std::string::npos) << last;
    EXPECT_EQ(h.view.m_nState[u], 0);
    EXPECT_EQ(h.view.m_nNet7[u], 0);
    EXPECT_EQ(h.view.m_nNet8[u], 0);
}

// Default ramps: the start completes in the start tick and the unit stops in the first tick
// without IN; switching IN off during a start ramp runs the ramp to its end, then stops; the
// supply lost stops it at once.
TEST(ControlledSoftStarter, DefaultRampsAndCommandChanges) {
    FamilyHarness h;
    const int u = SwitchedUnit(h, "000/030/000/400");
    const int sw = h.view.FindByName("-S");
    StartWithSwitchOn(h);
    h.Tick();
    EXPECT_EQ(h.view.m_nState[u], 1);
    EXPECT_EQ(h.view.m_nNet8[u], 1);
    h.view.m_nState[sw] = 0;
    h.Tick();
    EXPECT_EQ(h.view.m_nState[u], 0);

    FamilyHarness ramp;
    const int v = SwitchedUnit(ramp, "002/030/000/400");
    StartWithSwitchOn(ramp);
    ramp.Tick();
    ramp.view.m_nState[ramp.view.FindByName("-S")] = 0;
    for (int t = 2; t < 20; ++t) {
        ramp.Tick();
        ASSERT_EQ(ramp.view.m_nState[v], 1) << t;
    }
    ramp.Tick();
    EXPECT_EQ(ramp.view.m_nState[v], 0);
}

// An erase or zoom during a run redraws the fills but neither restarts the ramp nor changes
// its counter.
TEST(ControlledSoftStarter, EraseDoesNotRestartTheRamp) {
    FamilyHarness h;
    const int u = SwitchedUnit(h, "005/030/000/400");
    StartWithSwitchOn(h);
    for (int t = 0; t < 10; ++t) h.Tick();
    ASSERT_EQ(h.view.m_nNet7[u], 40);
    h.view.OnEraseBkgnd(h.dc);
    EXPECT_EQ(h.view.m_nPrevState[u], -1);
    h.Tick();
    EXPECT_EQ(h.view.m_nNet7[u], 39);
    EXPECT_EQ(h.view.m_nNet8[u], 0);
    EXPECT_NE(h.view.m_nPrevState[u], -1);
}

// Stop clears the run state, the ramp and the command seen; a new run starts from there.
TEST(ControlledSoftStarter, SimulateAndStopClearTheRun) {
    for (int type : {1062, 1063}) {
        SCOPED_TRACE(type);
        FamilyHarness h;
        const int u = SwitchedUnit(h, "005/030/000/400", type);
        StartWithSwitchOn(h);
        for (int t = 0; t < 5; ++t) h.Tick();
        ASSERT_EQ(h.view.m_nState[u], 1);
        h.view.OnModeStop();
        EXPECT_EQ(h.view.m_nState[u], 0);
        EXPECT_EQ(h.view.m_nValue[u], 0);
        EXPECT_EQ(h.view.m_nNet7[u], 0);
        EXPECT_EQ(h.view.m_nNet8[u], 0);
        h.view.m_nState[h.view.FindByName("-S")] = 0;
        h.Simulate();  // -S open
        h.Tick();
        EXPECT_EQ(h.view.m_nState[u], 0);
        EXPECT_EQ(h.view.m_nNet7[u], 0);
    }
}

// The reversing unit: both inputs fed is no command (the interlock), and a running unit runs
// down through its stop ramp; switched straight from I1 to I2 it turns over at once, without
// a ramp, and the power section follows with the second and third phases exchanged and no
// clash in the tick of the change.
TEST(ReversingSoftStarter, InterlockAndReversal) {
    // I2 switched on while I1 holds, with the slots as built and reversed: in reversed order
    // I2's letter reaches the unit in an earlier pass of the tick than I1's; the direction is
    // taken from both as the tick leaves them.
    for (const bool reversed : {false, true}) {
        SCOPED_TRACE(reversed ? "reversed" : "as built");
        FamilyHarness both;
        int u = SwitchedUnit(both, "000/030/003/400", 1063);
        int i2 = coiltest::Switched(both, '1', 29, 100, "-S2");
        if (reversed) {
            const std::vector<int> order = slotorder::Reversed(both.view.m_nCount);
            slotorder::Permute(both.view, order);
            u = slotorder::NewPlace(order, u);
            i2 = slotorder::NewPlace(order, i2);
        }
        StartWithSwitchOn(both);
        both.Tick();
        ASSERT_EQ(both.view.m_nState[u], 1);
        both.view.m_nState[i2] = 1;
        both.Tick();
        EXPECT_EQ(both.view.m_nState[u], 1);  // stop ramp
        EXPECT_EQ(both.view.m_nNet7[u], 29);
        for (int t = 0; t < 29; ++t) both.Tick();
        EXPECT_EQ(both.view.m_nState[u], 0);
    }

    // The power section's line supplies come first in slot order and the switches last, so
    // that in the tick of the change the power section has fed the load forward before I2's
    // letter reaches the unit.
    FamilyHarness h;
    const int unit = Fed(h, 1063, "  1N", 10, 100, "-G");
    for (int j = 0; j < 3; ++j) motortest::Feed(h, "123"[j], 60 + 6 * j, 100, j);
    const int g = h.Place(1053, 60, 100);
    h.view.m_strName[g] = "-G";
    WiresDown(h, g, {4, 5, 6}, 16);
    const int motor = h.Place(1000, 60, 140);
    const int sw1 = coiltest::Switched(h, '1', 10, 100, "-S1");
    const int sw2 = coiltest::Switched(h, '1', 19, 100, "-S2");
    h.Simulate();
    h.view.m_nState[sw1] = 1;
    for (int t = 0; t < 3; ++t) h.Tick();
    ASSERT_EQ(h.view.m_nState[unit], 1);
    EXPECT_EQ(h.view.m_nPrevState[motor], 1);
    h.view.m_nState[sw1] = 0;
    h.view.m_nState[sw2] = 1;
    h.Tick();
    EXPECT_TRUE(h.Messages().empty());
    EXPECT_EQ(h.view.m_nState[unit], 2);
    EXPECT_EQ(h.view.m_nNet8[unit], 1);
    h.Tick();
    h.Tick();
    EXPECT_EQ(std::string({h.Term(g, 4), h.Term(g, 5), h.Term(g, 6)}), "132");
    EXPECT_EQ(h.view.m_nPrevState[motor], 2);
    EXPECT_TRUE(h.Messages().empty());
}

// Stop leaves every terminal of every type as Simulate starts it: no letter and no wire; the
// power section forgets its controller and the phase order it wrote.
TEST(Starters, StopLeavesEveryTerminalWithoutLetterOrWire) {
    struct Case {
        int type;
        const char* letters;
    };
    for (const Case c : {Case{1050, "1"}, Case{1051, "123"}, Case{1052, "123000123"}, Case{1053, "123000P"},
                         Case{1062, "11N"}, Case{1063, "101N"}}) {
        SCOPED_TRACE(c.type);
        FamilyHarness h;
        if (c.type == 1053) Fed(h, 1062, "11N", 120, 100, "-G");
        const int slot = Fed(h, c.type, c.letters, 60, 100, "-G");
        h.Simulate();
        h.Tick();
        h.Tick();
        EXPECT_EQ(h.Term(slot, 1), '1');
        h.view.OnModeStop();
        for (int k = 1; k <= 9; ++k) {
            EXPECT_EQ(h.Term(slot, k), '0') << k;
            if (k < 7 || c.type <= 1052) {
                EXPECT_EQ(h.view.Net(k)[slot], kNoWire) << k;
            }
        }
        EXPECT_EQ(h.view.m_nState[slot], 0);
        if (c.type >= 1053) {
            EXPECT_EQ(h.view.m_nNet7[slot], 0);
            EXPECT_EQ(h.view.m_nNet8[slot], 0);
        }
    }
}

// ---- drawing ---------------------------------------------------------------------------------------

TEST(Starters, EveryCodeDrawsItsSymbolAndPreview) {
    ExpectPlacedAndPreview({{1050, "-R", "2"}, {1051, "-R", "6"}, {1052, "-T", "9"}, {1053, "-G", "PE"},
                            {1062, "-G", "IN"}, {1063, "-G", "I2"}},
                           false);
}

// Hostile slots: extreme positions, texts and parameter strings draw and simulate without a
// fault or a write outside the table.
TEST(Starters, HostileSlotsSimulate) {
    FamilyHarness h;
    const int types[] = {1050, 1051, 1052, 1053, 1062, 1063};
    const int where[] = {0, -2147483000, 2147483000, 1 << 30};
    for (int type : types)
        for (int at : where) {
            if (!h.view.CanAppend()) break;
            const int s = h.Place(type, at, -at);
            h.view.m_strName[s] = std::string(300, 'G');
            h.view.m_strText1[s] = std::string(300, '1');
            h.view.m_strContent[s] = std::string(5000, '-');
            h.view.m_nOrientation[s] = at & 7;
        }
    h.Simulate();
    for (int t = 0; t < 3; ++t) h.Tick();
    RecordingDC rec;
    h.view.OnEraseBkgnd(rec);
    h.view.OnDraw(rec);
    EXPECT_TRUE(h.Messages().empty());
}

}  // namespace

}  // namespace
}  // namespace zvt_families_starters_starters_test
