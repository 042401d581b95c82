// Timer relays, timed contacts, time switch and pulse counter: tick-exact tables of each
// timer kind with its timed contact one tick behind, the flasher and pulse-generator cycles,
// time bases and bounded values, a repaint with erase during a delay, the time switch's
// windows and weekdays on an injected clock (and its Sunday box through a file), and the
// counter's counting, reset, limits and supply.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../common/preview_check.h"
#include "../common/symbol_parts.h"
#include "../../test_clock.h"
#include "circuit.h"
#include "families/timers/timers.h"
#include "model/globals.h"
#include "platform/null_dc.h"
#include "platform/recording_dc.h"

namespace zvt_families_timers_timers_test {
namespace {

namespace {

using timertest::ContactToWire;
using timertest::FedDevice;

TEST(TimeBase, TicksPerUnitAndBoundedValues) {
    EXPECT_EQ(timers::TicksPerUnit("3"), 1);
    EXPECT_EQ(timers::TicksPerUnit("0"), 10);
    EXPECT_EQ(timers::TicksPerUnit("1"), 100);
    EXPECT_EQ(timers::TicksPerUnit("2"), 600);  // one minute at ten ticks per second
    EXPECT_EQ(timers::TicksPerUnit("7"), 10);   // unknown codes count as seconds
    EXPECT_EQ(timers::TicksPerUnit(""), 10);
    EXPECT_EQ(timers::BoundedValue("12", 0, 999), 12);
    EXPECT_EQ(timers::BoundedValue("-5", 0, 999), 0);
    EXPECT_EQ(timers::BoundedValue("abc", 0, 999), 0);
    EXPECT_EQ(timers::BoundedValue("99999999999999999999", 0, 999), 999);
    EXPECT_EQ(timers::BoundedValue("-99999999999999999999", 0, 999), 0);
    EXPECT_EQ(timers::PresetTicks("2", "999"), 999 * 600);
}

struct TimerCase {
    int type;
    int contactType;
    std::vector<int> fed;     // switch state before each tick
    std::vector<int> output;  // delayed output (m_nNet8; the pulsing state for 9007/9015) after each tick
};

// Preset 3 ticks (value "3" in base "3"); the pulse generator's OFF time 2 ticks.
TEST(TimerRelays, DelaysTickByTickWithTheirContactOneTickBehind) {
    const std::vector<TimerCase> cases = {
        // On-delay: the output rises at the third tick counted from the on-edge, drops with
        // the supply; fed again, the delay starts over.
        {9004, 7004, {1, 1, 1, 1, 0, 1, 1, 0}, {0, 0, 1, 1, 0, 0, 0, 0}},
        // Off-delay: on at once, held three ticks after the drop-out; fed again during the
        // count the output never drops.
        {9005, 7008, {1, 0, 0, 0, 1, 0, 1, 0, 0, 0}, {1, 1, 1, 0, 1, 1, 1, 1, 1, 0}},
        // On- and off-delay: both delays, each from the full preset.
        {9006, 7012, {1, 1, 1, 1, 0, 0, 0, 0}, {0, 0, 1, 1, 1, 1, 0, 0}},
        // Flasher: on for P-1 ticks after the edge, then off P-1 and on P in turn.
        {9007, 7004, {1, 1, 1, 1, 1, 1, 1, 1, 0}, {1, 1, 0, 0, 1, 1, 1, 0, 0}},
        // Pulse generator: on P, off Q-1 in the steady cycle.
        {9015, 7015, {1, 1, 1, 1, 1, 1, 1, 1, 1}, {1, 1, 0, 1, 1, 1, 0, 1, 1}},
    };
    for (const TimerCase& c : cases) {
        SCOPED_TRACE("type " + std::to_string(c.type));
        FamilyHarness h;
        int sw = 0, out = 0;
        const int timer = FedDevice(h, c.type, "-K1", 40, sw);
        h.view.m_strText3[timer] = "3";
        h.view.m_strText4[timer] = "3";
        h.view.m_strText5[timer] = "3";
        h.view.m_strText6[timer] = "2";
        const int contact = ContactToWire(h, c.contactType, "-K1", 80, out);
        h.Simulate();
        int before = 0;
        for (size_t t = 0; t < c.fed.size(); ++t) {
            SCOPED_TRACE("tick " + std::to_string(t + 1));
            h.view.m_nState[sw] = c.fed[t];
            h.Tick();
            const bool pulses = c.type == 9007 || c.type == 9015;
            EXPECT_EQ(pulses ? h.view.m_nState[timer] : h.view.m_nNet8[timer], c.output[t]);
            EXPECT_EQ(h.view.m_nState[contact], before);  // the contact follows one tick later
            // The contact's output: 7004/7008/7012 NO at 67-68; 7015 changeover, NO side 55-58
            // (terminal 3), whose lower end is not wired here.
            if (c.contactType != 7015) {
                EXPECT_EQ(h.Letter(out), before == 1 ? '1' : '0');
            }
            before = c.output[t];
        }
        EXPECT_TRUE(h.Messages().empty());
    }
}

// Each delay timer moves its own kind's timed contacts only; its instantaneous contact
// follows the coil; the flasher moves every kind.
TEST(TimerRelays, CouplingByKind) {
    FamilyHarness h;
    int sw = 0, out = 0;
    const int timer = FedDevice(h, 9005, "-K1", 40, sw);
    const int onDelay = ContactToWire(h, 7004, "-K1", 80, out);
    const int offDelay = ContactToWire(h, 7009, "-K1", 120, out);
    const int aux = ContactToWire(h, 7000, "-K1", 160, out);
    h.Simulate();
    h.view.m_nState[sw] = 1;
    h.Tick();
    h.Tick();
    EXPECT_EQ(h.view.m_nState[timer], 1);
    EXPECT_EQ(h.view.m_nState[onDelay], 0);
    EXPECT_EQ(h.view.m_nState[offDelay], 1);
    EXPECT_EQ(h.view.m_nState[aux], 1);
    h.view.m_nType[timer] = 9007;
    h.view.m_nState[timer] = 1;
    h.Tick();
    EXPECT_EQ(h.view.m_nState[onDelay], 1);
}

// A repaint with erase or a zoom in the middle of a delay (every m_nPrevState -1, the view
// invalidated) neither restarts nor skips the delay.
TEST(TimerRelays, AnEraseDuringADelayChangesNoCount) {
    for (int type : {9004, 9005, 9006, 9007}) {
        SCOPED_TRACE("type " + std::to_string(type));
        FamilyHarness plain, erased;
        int sw1 = 0, sw2 = 0;
        const int t1 = FedDevice(plain, type, "-K1", 40, sw1);
        const int t2 = FedDevice(erased, type, "-K1", 40, sw2);
        plain.Simulate();
        erased.Simulate();
        for (int t = 0; t < 25; ++t) {
            const int fed = type == 9005 ? (t < 3 ? 1 : 0) : 1;
            plain.view.m_nState[sw1] = fed;
            erased.view.m_nState[sw2] = fed;
            if (t == 4 || t == 5) {
                erased.view.OnEraseBkgnd(erased.dc);
                g_bViewInvalidated = 1;
            }
            plain.Tick();
            erased.Tick();
            ASSERT_EQ(erased.view.m_nNet7[t2], plain.view.m_nNet7[t1]) << t;
            ASSERT_EQ(erased.view.m_nNet8[t2], plain.view.m_nNet8[t1]) << t;
            ASSERT_EQ(erased.view.m_nState[t2], plain.view.m_nState[t1]) << t;
        }
    }
}

// ---- time switch -----------------------------------------------------------------------------

struct ClockScope {
    explicit ClockScope(ClockTime& now) {
        services::SetClock([&now] { return now; });
    }
    ~ClockScope() { testclock::Restore(); }
};

struct WindowCase {
    const char* on;   // "HH:MM", or "" for disabled
    const char* off;
    std::vector<std::pair<int, int>> clock;  // hour, minute before each tick
    std::vector<int> state;
};

TEST(TimeSwitch, WindowsOnAnInjectedClock) {
    const std::vector<WindowCase> cases = {
        {"07:30", "18:00", {{7, 0}, {7, 29}, {7, 30}, {12, 0}, {17, 59}, {18, 0}, {18, 45}}, {0, 0, 1, 1, 1, 0, 0}},
        // Entered in the middle of an hour: 08:45 .. 10:00 is on at 09:10.
        {"08:45", "10:00", {{9, 10}, {9, 59}, {10, 0}}, {1, 1, 0}},
        // Across midnight.
        {"22:00", "06:00", {{21, 59}, {22, 0}, {23, 30}, {0, 0}, {5, 59}, {6, 0}, {12, 0}}, {0, 1, 1, 1, 1, 0, 0}},
        // Equal times: never on.
        {"12:00", "12:00", {{11, 0}, {12, 0}, {13, 0}}, {0, 0, 0}},
        // Off time disabled: once on, on for good.
        {"08:00", "", {{7, 0}, {8, 0}, {23, 59}, {0, 0}}, {0, 1, 1, 1}},
    };
    for (const WindowCase& c : cases) {
        SCOPED_TRACE(std::string(c.on) + "-" + c.off);
        ClockTime now{0, 0, 3};
        ClockScope scope(now);
        FamilyHarness h;
        int sw = 0, out = 0;
        const int ts = FedDevice(h, 9014, "-T1", 40, sw);
        auto set = [&](const char* hhmm, SlotArray<std::string>& hour, SlotArray<std::string>& minute,
                       SlotArray<std::string>& flag) {
            flag[ts] = *hhmm ? "0" : "1";
            hour[ts] = *hhmm ? std::string(hhmm, 2) : "0";
            minute[ts] = *hhmm ? std::string(hhmm + 3, 2) : "0";
        };
        set(c.on, h.view.m_strText3, h.view.m_strText4, h.view.m_strText5);
        set(c.off, h.view.m_strText6, h.view.m_strText7, h.view.m_strText8);
        h.view.m_nParam5[ts] = 49;  // Wednesday
        const int contact = ContactToWire(h, 7000, "-T1", 80, out);
        h.Simulate();
        h.view.m_nState[sw] = 1;
        for (size_t t = 0; t < c.clock.size(); ++t) {
            now.hour = c.clock[t].first;
            now.minute = c.clock[t].second;
            const int before = h.view.m_nState[ts];
            h.Tick();
            EXPECT_EQ(h.view.m_nState[ts], c.state[t]) << t;
            EXPECT_EQ(h.view.m_nState[contact], before) << t;
        }
    }
}

// The output changes only on enabled weekdays and while fed; Sunday is the ninth box, which a
// file keeps.
TEST(TimeSwitch, WeekdaysSupplyAndTheSundayBoxThroughAFile) {
    ClockTime now{9, 0, 0};
    ClockScope scope(now);
    FamilyHarness h;
    int sw = 0;
    const int ts = FedDevice(h, 9014, "-T1", 40, sw);
    h.view.m_strText3[ts] = "8";
    h.view.m_strText6[ts] = "17";
    h.view.m_nParam3[ts] = 49;  // Monday only
    h.Simulate();
    h.view.m_nState[sw] = 1;
    h.Tick();
    EXPECT_EQ(h.view.m_nState[ts], 0);  // Sunday not enabled
    now.weekday = 1;
    h.view.m_nState[sw] = 0;
    h.Tick();
    EXPECT_EQ(h.view.m_nState[ts], 0);  // not fed
    h.view.m_nState[sw] = 1;
    h.Tick();
    EXPECT_EQ(h.view.m_nState[ts], 1);
    h.view.m_nState[sw] = 0;
    now.hour = 18;
    h.Tick();
    EXPECT_EQ(h.view.m_nState[ts], 1);  // unfed, it holds

    h.view.OnModeStop();
    h.view.m_nParam9[ts] = 49;
    h.view.m_nParam8[ts] = 48;
    FamilyHarness back;
    ASSERT_TRUE(back.view.ParseSchematicText(h.view.BuildSchematicText()));
    EXPECT_EQ(back.view.m_nParam9[ts], 49);
    EXPECT_EQ(back.view.m_nParam3[ts], 49);
    EXPECT_EQ(back.view.m_nParam8[ts], 48);
    h.view.m_nParam9[ts] = 48;
    FamilyHarness off;
    ASSERT_TRUE(off.view.ParseSchematicText(h.view.BuildSchematicText()));
    EXPECT_EQ(off.view.m_nParam9[ts], 0);
}

// ---- pulse counter ---------------------------------------------------------------------------

int FedCounter(FamilyHarness& h, int sw[4]) {
    static const char* const kNames[4] = {"-S1", "-S2", "-S3", "-S4"};
    return timertest::FedCounter(h, 40, sw, kNames);
}

struct CountStep {
    int a1, c, d, r;  // switches before the tick
    int value, state;
};

TEST(PulseCounter, CountsResetsAndSwitchesByItsLimits) {
    struct Case {
        const char* on;
        const char* off;
        std::vector<CountStep> steps;
    };
    const std::vector<Case> cases = {
        // Window 3..5: on at 3 and 4. A held input counts once; down counts back.
        {"3", "5", {{1, 1, 0, 0, 1, 0}, {1, 1, 0, 0, 1, 0}, {1, 0, 0, 0, 1, 0}, {1, 1, 0, 0, 2, 0},
                     {1, 0, 0, 0, 2, 0}, {1, 1, 0, 0, 3, 1}, {1, 0, 0, 0, 3, 1}, {1, 1, 0, 0, 4, 1},
                     {1, 0, 0, 0, 4, 1}, {1, 1, 0, 0, 5, 0}, {1, 0, 1, 0, 5, 0}, {1, 1, 1, 0, 4, 1},
                     {1, 0, 0, 1, 0, 0}}},
        // Hysteresis on 2, off 1: on from 2, held at 1 on the way down, off at 0.
        {"2", "1", {{1, 1, 0, 0, 1, 0}, {1, 0, 0, 0, 1, 0}, {1, 1, 0, 0, 2, 1}, {1, 0, 1, 0, 2, 1},
                     {1, 1, 1, 0, 1, 1}, {1, 0, 1, 0, 1, 1}, {1, 1, 1, 0, 0, 0}, {1, 0, 1, 0, 0, 0},
                     {1, 1, 1, 0, 0, 0}}},
        // Limits 0 and 0: on while fed, 0 unfed; unfed, nothing counts and the edge memory
        // clears, so an input still held when the supply returns counts once. Reset and count
        // together read 1.
        {"0", "0", {{1, 0, 0, 0, 0, 1}, {0, 1, 0, 0, 0, 0}, {1, 1, 0, 0, 1, 1}, {1, 1, 0, 1, 1, 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.on) + "/" + c.off);
        FamilyHarness h;
        int sw[4];
        const int counter = FedCounter(h, sw);
        h.view.m_strText5[counter] = c.on;
        h.view.m_strText6[counter] = c.off;
        h.Simulate();
        for (size_t t = 0; t < c.steps.size(); ++t) {
            const CountStep& s = c.steps[t];
            h.view.m_nState[sw[0]] = s.a1;
            h.view.m_nState[sw[1]] = s.c;
            h.view.m_nState[sw[2]] = s.d;
            h.view.m_nState[sw[3]] = s.r;
            h.Tick();
            EXPECT_EQ(h.view.m_nValue[counter], s.value) << t;
            EXPECT_EQ(h.view.m_nState[counter], s.state) << t;
        }
        EXPECT_TRUE(h.Messages().empty());
    }
}

// The tick that switches the counter's output draws its outline and its labels in the colour
// of the new state, as its display box shows it: red from the switch-on limit, grey from the
// switch-off limit and unfed.
TEST(PulseCounter, OutlineAndLabelsShowTheOutputOfTheTick) {
    FamilyHarness h;
    int sw[4];
    const int counter = FedCounter(h, sw);
    h.view.m_strText5[counter] = "2";
    h.view.m_strText6[counter] = "3";
    const std::vector<SymbolPart> parts = SymbolParts(h, counter, true, true);
    ASSERT_GT(parts.size(), 5u);
    h.Simulate();
    h.view.m_nState[sw[0]] = 1;
    // The count input's level tick by tick (counts 1, 2, 3), then the supply cut.
    const int count[] = {1, 0, 1, 0, 1, 1};
    const int output[] = {0, 0, 1, 1, 0, 0};
    for (size_t t = 0; t < std::size(count); ++t) {
        SCOPED_TRACE("tick " + std::to_string(t + 1));
        h.view.m_nState[sw[1]] = count[t];
        if (t + 1 == std::size(count)) h.view.m_nState[sw[0]] = 0;
        RecordingDC rec;
        h.view.OnTimer(1);
        h.Paint(rec);
        ASSERT_EQ(h.view.m_nState[counter], output[t]);
        for (const SymbolPart& p : parts)
            EXPECT_EQ(LastColour(rec, p), output[t] ? "0000FF" : "808080") << p.where << p.text;
    }
}

TEST(PulseCounter, EndsOfTheCountAndTheEdgeMemoryAtStart) {
    FamilyHarness h;
    int sw[4];
    const int counter = FedCounter(h, sw);
    h.view.m_strText5[counter] = "999999";  // held to 99999
    h.Simulate();
    h.view.m_nValue[counter] = 99999;
    h.view.m_nState[sw[0]] = 1;
    h.view.m_nState[sw[1]] = 1;
    h.Tick();
    EXPECT_EQ(h.view.m_nValue[counter], 99999);
    EXPECT_EQ(h.view.m_nState[counter], 1);
    // A run that ended with the count input held counts it again in the next run.
    h.view.OnModeStop();
    h.Simulate();
    h.view.m_nState[sw[0]] = 1;
    h.view.m_nState[sw[1]] = 1;
    h.Tick();
    EXPECT_EQ(h.view.m_nValue[counter], 1);
}

// ---- drawing ---------------------------------------------------------------------------------

// Every code of these families draws in edit mode and as the preview, with the preview's
// designation and its first label.
TEST(TimersDrawing, EditModeAndPreviewDrawTheSymbol) {
    std::vector<Ghost> ghosts = {{9004, "-K", "A1"}, {9005, "-K", "A1"}, {9006, "-K", "A1"}, {9007, "-K", "A1"},
                                 {9014, "-K", "A1"}, {9015, "-K", "A1"}, {9016, "-C", "A1"}};
    for (int c = 7004; c <= 7015; ++c) ghosts.push_back({c, "-KA", (c - 7004) % 4 == 0 ? "67" : "55"});
    ExpectPlacedAndPreview(ghosts, false);
}

}  // namespace

}  // namespace
}  // namespace zvt_families_timers_timers_test
