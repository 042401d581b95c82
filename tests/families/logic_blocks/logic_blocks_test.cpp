// Counters, RS bistable, binary divider, logic timers, displays and preselector: their rules,
// the pass in which each samples and drives, and their drawing.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "../common/preview_check.h"
#include "editing/pointer.h"
#include "families/logic_blocks/displays.h"
#include "families/logic_blocks/logic_blocks.h"
#include "platform/recording_dc.h"
#include "rig.h"

namespace zvt_families_logic_blocks_logic_blocks_test {
namespace {

namespace {

using lbtest::CallAt;
using lbtest::FeedPin;
using lbtest::Set;

// ---- counters ---------------------------------------------------------------------------------------

// Pulse counter -C1 at (60, 60): R, C, D fed through -SR, -SC, -SD; Q wired.
struct PulseCounter {
    FamilyHarness h;
    int r, c, d, counter, q;
    explicit PulseCounter(const char* on = "0", const char* off = "0") {
        r = FeedPin(h, 60, 60, 8, "-SR");
        c = FeedPin(h, 60, 66, 16, "-SC");
        d = FeedPin(h, 60, 72, 24, "-SD");
        counter = h.Place(10063, 60, 60);
        h.view.m_strName[counter] = "-C1";
        h.view.m_strText5[counter] = on;
        h.view.m_strText6[counter] = off;
        q = h.Wire(75, 72, 81, 72);
        h.Simulate();
    }
    int Value() const { return h.view.m_nValue[counter]; }
};

TEST(LogicCounter, CountsEachRisingEdgeOnceUpOrDownAndHoldsItsRange) {
    PulseCounter t;
    Set(t.h, t.c, true);
    for (int k = 0; k < 5; ++k) t.h.Tick();
    EXPECT_EQ(t.Value(), 1);  // held high: one count
    Set(t.h, t.c, false);
    t.h.Tick();
    Set(t.h, t.c, true);
    t.h.Tick();
    EXPECT_EQ(t.Value(), 2);
    // D at 1 counts down, and the count stops at 0.
    Set(t.h, t.d, true);
    for (int k = 0; k < 4; ++k) {
        Set(t.h, t.c, false);
        t.h.Tick();
        Set(t.h, t.c, true);
        t.h.Tick();
    }
    EXPECT_EQ(t.Value(), 0);
    // At 99999 it stays.
    Set(t.h, t.d, false);
    t.h.view.m_nValue[t.counter] = 99999;
    Set(t.h, t.c, false);
    t.h.Tick();
    Set(t.h, t.c, true);
    t.h.Tick();
    EXPECT_EQ(t.Value(), 99999);
}

TEST(LogicCounter, ResetWithTheClockHeldCountsOneAtPassSevenOnly) {
    PulseCounter t;
    Set(t.h, t.r, true);
    Set(t.h, t.c, true);
    t.h.Tick();
    t.h.Tick();
    EXPECT_EQ(t.Value(), 1);  // counted at pass 7 from the cleared 0
    NullDC dc;
    CallAt(t.h, t.counter, 0, dc);
    EXPECT_EQ(t.Value(), 0);  // cleared in the other passes
}

TEST(LogicCounter, SamplesInEveryPassButCountsAtPassSevenOnly) {
    PulseCounter t;
    Set(t.h, t.c, true);
    t.h.Tick();
    ASSERT_EQ(t.Value(), 1);
    t.h.view.m_nValue[t.counter] = 0;
    t.h.view.m_nNet6[t.counter] = 0;
    SetLetter(t.h.view.m_szTerm2[t.counter], '0');
    NullDC dc;
    for (int pass = 0; pass < 7; ++pass) {
        CallAt(t.h, t.counter, pass, dc);
        EXPECT_EQ(t.h.Term(t.counter, 2), '+') << pass;
        EXPECT_EQ(t.Value(), 0) << pass;
    }
    CallAt(t.h, t.counter, 7, dc);
    EXPECT_EQ(t.Value(), 1);
}

TEST(LogicCounter, LimitsGiveThresholdWindowAndHysteresis) {
    struct Case {
        const char *on, *off;
        int value, before, q;
    };
    const Case cases[] = {
        {"3", "3", 2, 1, 0},  {"3", "3", 3, 0, 1},  // one threshold
        {"5", "8", 4, 1, 0},  {"5", "8", 5, 0, 1},  {"5", "8", 7, 0, 1}, {"5", "8", 8, 1, 0},  // window
        {"8", "5", 8, 0, 1},  {"8", "5", 6, 1, 1},  {"8", "5", 6, 0, 0}, {"8", "5", 4, 1, 0},  // hysteresis
        {"0", "0", 0, 0, 1},                         // placement defaults: on from the start
        {"99999999999", "99999999999", 99999, 1, 0},  // limits beyond the range compare as written
        {"  +7zz", "-3", 7, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.on) + "/" + c.off + " at " + std::to_string(c.value));
        FamilyHarness h;
        const int i = h.Place(10063, 60, 60);
        h.view.m_strText5[i] = c.on;
        h.view.m_strText6[i] = c.off;
        h.view.m_nValue[i] = c.value;
        h.view.m_nState[i] = c.before;
        h.view.m_nNet1[i] = 0;
        lblk::PulseCounterStep(h.view, i, false, false);
        EXPECT_EQ(h.view.m_nState[i], c.q);
    }
}

TEST(LogicCounter, QDrivesItsWireAndTheContactsOfItsNameAndAnUnjoinedOutputDrivesNothing) {
    FamilyHarness h;
    const int stray = h.Wire(200, 200, 206, 200);  // slot 0: named by no output of this run
    const int counter = h.Place(10063, 60, 60);    // defaults: Q is 1 from the start
    h.view.m_strName[counter] = "-C1";
    const int no = h.Place(10050, 150, 60);
    h.view.m_strName[no] = "-C1";
    const int other = h.Place(10051, 150, 80);
    h.view.m_strName[other] = "-C2";
    h.Simulate();
    h.Tick();
    EXPECT_EQ(h.view.m_nState[counter], 1);
    EXPECT_EQ(h.Letter(stray), '0');
    EXPECT_EQ(h.view.m_nState[no], 1);
    EXPECT_EQ(h.view.m_nState[other], 0);
}

TEST(LogicCounter, AnInputLetterClashingWithQStopsTheRun) {
    // Q is 1 with the placement defaults; R sits on a '-' wire.
    FamilyHarness h;
    coiltest::Supply(h, '-', 52, 60);
    h.Wire(52, 60, 60, 60);
    h.Place(10063, 60, 60);
    h.Wire(75, 72, 81, 72);
    h.Simulate();
    h.Tick();
    EXPECT_EQ(h.Messages(), std::vector<std::string>{kShortCircuit});
    EXPECT_EQ(h.view.m_bSimulating, 0);
}

TEST(LogicCounter, AContactOnItsQPointReadsQWithoutAWire) {
    // Pulse counter with Q on from the start (placement defaults), Q unwired; a NO logic contact
    // closed by its operand stands on Q's point (75, 72) and feeds the wire at its output.
    FamilyHarness h;
    const int counter = h.Place(10063, 60, 60);
    const int contact = h.Place(10050, 75, 72);
    h.view.m_strName[contact] = "-K9";
    const int out = h.Wire(87, 72, 93, 72);
    h.Simulate();
    h.view.m_nState[contact] = 1;
    h.Tick();
    EXPECT_EQ(h.view.m_nState[counter], 1);
    EXPECT_EQ(h.view.m_nNet1[contact], -1);
    EXPECT_EQ(h.Letter(out), '+');
}

// Up/down counter at (60, 60): CU, CD, R, LD fed through -SU, -SD, -SR, -SL; Q wired.
struct UpDownCounter {
    FamilyHarness h;
    int up, down, r, ld, counter;
    explicit UpDownCounter(const char* pv = "3") {
        up = FeedPin(h, 60, 60, 8, "-SU");
        down = FeedPin(h, 60, 66, 16, "-SD");
        r = FeedPin(h, 60, 72, 24, "-SR");
        ld = FeedPin(h, 60, 78, 32, "-SL");
        counter = h.Place(10075, 60, 60);
        h.view.m_strText5[counter] = pv;
        h.Wire(75, 84, 81, 84);
        h.Simulate();
    }
    void Pulse(int sw) {
        Set(h, sw, true);
        h.Tick();
        Set(h, sw, false);
        h.Tick();
    }
    int Value() const { return h.view.m_nValue[counter]; }
};

TEST(LogicUpDownCounter, CountsBothWaysWrapsAndIgnoresBothClocksTogether) {
    UpDownCounter t;
    t.Pulse(t.down);
    EXPECT_EQ(t.Value(), -1);
    t.Pulse(t.up);
    t.Pulse(t.up);
    EXPECT_EQ(t.Value(), 1);
    EXPECT_EQ(t.h.view.m_nState[t.counter], 0);  // below PV 3
    Set(t.h, t.up, true);
    Set(t.h, t.down, true);
    t.h.Tick();
    EXPECT_EQ(t.Value(), 1);
    EXPECT_EQ(t.h.view.m_nNet6[t.counter], '+');
    EXPECT_EQ(t.h.view.m_nNet8[t.counter], '+');
    Set(t.h, t.up, false);
    Set(t.h, t.down, false);
    t.h.Tick();
    t.h.view.m_nValue[t.counter] = 99999;
    t.Pulse(t.up);
    EXPECT_EQ(t.Value(), -99999);
    t.Pulse(t.down);
    EXPECT_EQ(t.Value(), 99999);
}

TEST(LogicUpDownCounter, LoadComesAfterResetAndQFollowsPv) {
    UpDownCounter t("7");
    Set(t.h, t.r, true);
    Set(t.h, t.ld, true);
    t.h.Tick();
    EXPECT_EQ(t.Value(), 7);
    EXPECT_EQ(t.h.view.m_nState[t.counter], 1);
    Set(t.h, t.ld, false);
    t.h.Tick();
    EXPECT_EQ(t.Value(), 0);
    EXPECT_EQ(t.h.view.m_nState[t.counter], 0);
    // A PV past the count's range loads the range's end.
    t.h.view.m_strText5[t.counter] = "-123456789012";
    Set(t.h, t.r, false);
    Set(t.h, t.ld, true);
    t.h.Tick();
    EXPECT_EQ(t.Value(), -99999);
}

TEST(LogicUpDownCounter, LoadFromAGateNetworkTakesNoStartValue) {
    // LD on a three-input NOR of a NAND of the test input -I1: the NAND is 1 from the start, so
    // the NOR is 0 and the count is never loaded until -I1 is held; the gates' start values
    // (each 1 with its inputs at '0') load nothing in the run's first paint.
    FamilyHarness h;
    h.view.m_strName[h.Place(10070, 40, 40)] = "-I1";
    h.Wire(40, 40, 50, 40);
    h.Wire(50, 40, 60, 40);
    h.Wire(50, 40, 50, 46);
    h.Wire(50, 46, 60, 46);
    h.Place(10020, 60, 40);
    h.Wire(75, 46, 85, 46);
    for (int y : {40, 46, 52}) h.Wire(85, y, 90, y);
    h.Wire(85, 40, 85, 46);
    h.Wire(85, 46, 85, 52);
    h.Place(10031, 90, 40);
    h.Wire(105, 52, 120, 52);
    const int counter = h.Place(10075, 120, 34);  // LD at (120, 52)
    h.view.m_strText5[counter] = "2";
    h.Simulate();
    NullDC dc;
    h.Tick();
    for (int t = 0; t < 3; ++t) {
        EXPECT_EQ(h.view.m_nValue[counter], 0) << t;
        EXPECT_EQ(h.view.m_nState[counter], 0) << t;
        h.Tick();
    }
    OperateDevicesAt(h.view, DeviceEvent::Press, 35, 40);
    for (int t = 0; t < 3; ++t) h.Tick();
    EXPECT_EQ(h.view.m_nValue[counter], 2);
    EXPECT_EQ(h.view.m_nState[counter], 1);
}

TEST(LogicCounters, EdgeMemoriesStartClearAndAnEraseChangesNothing) {
    // A clock held high from the start counts once, whatever the last run left.
    UpDownCounter t;
    Set(t.h, t.up, true);
    t.h.Tick();
    t.h.Tick();
    EXPECT_EQ(t.Value(), 1);
    t.h.view.OnModeStop();
    t.h.Simulate();
    EXPECT_EQ(t.h.view.m_nNet6[t.counter], 0);
    EXPECT_EQ(t.h.view.m_nNet8[t.counter], 0);
    Set(t.h, t.up, true);
    t.h.Tick();
    // An erase marks every slot for redrawing; the count and its memories go on.
    for (int i = 0; i < t.h.view.m_nCount; ++i) t.h.view.m_nPrevState[i] = -1;
    g_bViewInvalidated = 1;
    t.h.Tick();
    EXPECT_EQ(t.Value(), 1);
}

TEST(LogicCounters, AnAdjacentContactDrivesAnInput) {
    // A NO logic contact whose output point lies on CU: a 1 passed counts, each rising edge once.
    FamilyHarness h;
    const int sw = FeedPin(h, 48, 60, 8, "-S0");
    const int contact = h.Place(10050, 48, 60);
    h.view.m_strName[contact] = "-K1";
    const int counter = h.Place(10075, 60, 60);
    h.Simulate();
    Set(h, sw, true);
    auto pass = [&](bool one) {
        h.view.m_nState[contact] = one ? 1 : 0;
        h.view.m_nNet3[contact] = -1;
        h.Tick();
    };
    pass(true);
    pass(true);
    EXPECT_EQ(h.view.m_nValue[counter], 1);
    EXPECT_EQ(h.view.m_nNet1[counter], -1);
    pass(false);
    EXPECT_EQ(h.view.m_nNet1[counter], 0);
    pass(true);
    EXPECT_EQ(h.view.m_nValue[counter], 2);
}

// ---- RS bistable and binary divider -------------------------------------------------------------

TEST(LogicBistable, ResetWinsWhateverDrivesTheInputs) {
    // S and R each by a '+' wire, by an adjacent NO contact passing a 1, or open; Q before and
    // after one tick.
    enum Drive { Open, Wired, Contact };
    struct Case {
        Drive s, r;
        int before, q;
    };
    const Case cases[] = {
        {Wired, Open, 0, 1},     {Contact, Open, 0, 1},   {Open, Open, 1, 1},       {Open, Wired, 1, 0},
        {Open, Contact, 1, 0},   {Wired, Wired, 0, 0},    {Contact, Contact, 0, 0}, {Wired, Contact, 1, 0},
        {Contact, Wired, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.s) + "/" + std::to_string(c.r));
        FamilyHarness h;
        std::vector<int> contacts;
        for (int pin = 0; pin < 2; ++pin) {
            const int y = 60 + 6 * pin;
            const Drive d = pin == 0 ? c.s : c.r;
            if (d == Open) continue;
            // A '+' wire from a supply at (40, y): to the pin, or to a contact at (48, y) whose
            // output point is the pin.
            coiltest::Supply(h, '+', 40, y);
            h.Wire(40, y, d == Wired ? 60 : 48, y);
            if (d == Contact) contacts.push_back(h.Place(10050, 48, y));
        }
        const int rs = h.Place(10064, 60, 60);
        h.Wire(75, 66, 81, 66);
        h.Simulate();
        for (int k : contacts) {
            h.view.m_nState[k] = 1;
            h.view.m_nNet3[k] = -1;
        }
        h.view.m_nState[rs] = c.before;
        h.Tick();
        EXPECT_EQ(h.view.m_nState[rs], c.q);
    }
}

TEST(LogicDivider, HalvesItsInputAndHoldsWhileTheResetCarriesAnotherLetter) {
    FamilyHarness h;
    const int in = FeedPin(h, 60, 60, 8, "-S1");
    const int reset = FeedPin(h, 60, 66, 16, "-S2", '-');
    const int div = h.Place(10065, 60, 60);
    const int out = h.Wire(75, 66, 81, 66);
    const int net = h.Wire(81, 66, 87, 66);
    h.Simulate();
    std::string q;
    for (int level : {1, 0, 1, 0, 1, 0, 1, 0}) {
        Set(h, in, level == 1);
        h.Tick();
        q += static_cast<char>('0' + h.view.m_nState[div]);
    }
    EXPECT_EQ(q, "11001100");
    Set(h, in, true);
    h.Tick();
    EXPECT_EQ(h.view.m_nState[div], 1);
    EXPECT_EQ(h.Letter(out), '+');
    EXPECT_EQ(h.Letter(net), '+');
    // '-' on the reset: no toggling while it lasts.
    Set(h, reset, true);
    for (int level : {0, 1, 0, 1}) {
        Set(h, in, level == 1);
        h.Tick();
        EXPECT_EQ(h.view.m_nState[div], 1);
    }
}

// ---- the pass in which each block samples and drives ----------------------------------------------

TEST(LogicBlocks, EachBlockActsInItsOwnPass) {
    // After a tick that left '+' on the input wires, each block is called alone for passes 0..7
    // from a cleared state: the pass in which its state first becomes 1, and whether the output
    // wire follows in the same call.
    struct Case {
        int type;
        int firstPass;
    };
    const Case cases[] = {{10064, 7}, {10065, 3}, {10066, 7}, {10067, 7}, {10068, 7}, {10069, 7}, {10063, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        FamilyHarness h;
        const int sw = FeedPin(h, 60, 60, 8, "-S1");
        const int block = h.Place(c.type, 60, 60);
        h.view.m_strText3[block] = "3";  // timers: one-tick presets
        h.view.m_strText4[block] = "1";
        h.view.m_strText5[block] = c.type == 10063 ? "0" : "3";
        h.view.m_strText6[block] = c.type == 10063 ? "0" : "1";
        const int qy = c.type == 10063 ? 72 : 66;
        const int out = h.Wire(75, qy, 81, qy);
        h.Simulate();
        Set(h, sw, true);
        h.Tick();
        h.view.m_nState[block] = 0;
        h.view.m_nValue[block] = 0;
        h.view.m_nNet7[block] = 0;
        h.view.m_nNet8[block] = 0;
        NullDC dc;
        int first = -1;
        for (int pass = 0; pass <= 7 && first < 0; ++pass) {
            CallAt(h, block, pass, dc);
            if (h.view.m_nState[block] == 1) {
                first = pass;
                EXPECT_EQ(h.Letter(out), '+');
            } else if (c.type != 10065) {
                EXPECT_EQ(h.Letter(out), '0');
            }
        }
        EXPECT_EQ(first, c.firstPass);
    }
}

// ---- logic timers -----------------------------------------------------------------------------------

TEST(LogicTimers, TickTables) {
    // Input level per tick and the output per tick (and, where given, the time left shown).
    struct Case {
        int kind;
        const char *code, *value, *offValue, *input, *output, *left;
    };
    const Case cases[] = {
        {0, "3", "3", "", "111110", "001110", "210000"},
        {0, "0", "2", "", "11111111111111111111", "00000000000000000001", "11111111110000000000"},
        {0, "3", "1", "", "11", "11", nullptr},
        {0, "3", "0", "", "11", "11", nullptr},
        {0, "3", "3", "", "100111", "000001", nullptr},
        {1, "3", "3", "", "11000000", "11110000", "33210000"},
        {1, "3", "3", "", "1101000", "1111110", nullptr},
        {2, "3", "3", "", "111111111111", "110011100111", nullptr},
        {2, "3", "1", "", "11111", "11111", nullptr},
        {2, "3", "3", "", "1110111", "1100110", nullptr},
        {3, "3", "2", "4", "11111111111", "10001100011", nullptr},
        {3, "3", "3", "1", "11111", "11111", nullptr},
        {3, "3", "1", "3", "11111", "00100", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.kind) + " " + c.code + "x" + c.value + " " + c.input);
        FamilyHarness h;
        const int t = h.Place(10066 + c.kind, 60, 60);
        h.view.m_strText3[t] = c.code;
        h.view.m_strText4[t] = c.value;
        h.view.m_strText5[t] = c.code;
        h.view.m_strText6[t] = c.offValue;
        std::string out, left;
        const int unit = lblk::TimerTicksPerUnit(c.code);
        for (const char* p = c.input; *p; ++p) {
            lblk::TimerStep(h.view, t, c.kind, *p == '1');
            const bool on = c.kind == 0 ? h.view.m_nNet8[t] == 1 : h.view.m_nState[t] == 1;
            out += on ? '1' : '0';
            left += static_cast<char>('0' + h.view.m_nNet7[t] / unit);
        }
        EXPECT_EQ(out, c.output);
        if (c.left) {
            EXPECT_EQ(left, c.left);
        }
    }
}

TEST(LogicTimers, TimeBasesAndPresetsAreBounded) {
    EXPECT_EQ(lblk::TimerPreset("3", "7"), 7);
    EXPECT_EQ(lblk::TimerPreset("0", "2"), 20);
    EXPECT_EQ(lblk::TimerPreset("1", "2"), 200);
    EXPECT_EQ(lblk::TimerPreset("2", "1"), 600);  // the x60 base, as for the timer relays
    EXPECT_EQ(lblk::TimerPreset("?", "1"), 10);
    EXPECT_EQ(lblk::TimerPreset("2", "99999999999999999999"), 999 * 600);
    EXPECT_EQ(lblk::TimerPreset("3", "-99999999999"), -999);
}

TEST(LogicTimers, OnDelayDrivesItsWireAndContactsAndIgnoresAZoom) {
    FamilyHarness h;
    const int sw = FeedPin(h, 60, 60, 8, "-S1");
    const int t = h.Place(10066, 60, 60);
    h.view.m_strName[t] = "-T1";
    h.view.m_strText3[t] = "3";
    h.view.m_strText4[t] = "3";
    const int out = h.Wire(75, 66, 81, 66);
    const int no = h.Place(10050, 150, 60);
    h.view.m_strName[no] = "-T1";
    const int nc = h.Place(10051, 150, 80);
    h.view.m_strName[nc] = "-T1";
    h.Simulate();
    Set(h, sw, true);
    h.Tick();
    // A zoom in the middle of the delay: the erase marks, and the paint counts as a tick.
    for (int i = 0; i < h.view.m_nCount; ++i) h.view.m_nPrevState[i] = -1;
    g_bViewInvalidated = 1;
    h.Tick();
    EXPECT_EQ(h.view.m_nNet7[t], 1);
    EXPECT_EQ(h.Letter(out), '0');
    h.Tick();
    EXPECT_EQ(h.view.m_nNet8[t], 1);
    EXPECT_EQ(h.Letter(out), '+');
    // The contacts of the designation follow from the next tick, wherever they lie.
    EXPECT_EQ(h.view.m_nState[no], 0);
    h.Tick();
    EXPECT_EQ(h.view.m_nState[no], 1);
    EXPECT_EQ(h.view.m_nState[nc], 1);
    Set(h, sw, false);
    h.Tick();
    EXPECT_EQ(h.view.m_nState[t], 0);
    EXPECT_EQ(h.Letter(out), '0');
    EXPECT_EQ(h.view.m_nState[no], 1);
    h.Tick();
    EXPECT_EQ(h.view.m_nState[no], 0);
}

TEST(LogicTimers, InputFromAVerticalWireThroughThePinOrAnAdjacentContact) {
    FamilyHarness h;
    const int sw = lbtest::FeedPin(h, 60, 50, 8, "-S1");
    h.Wire(60, 50, 60, 70);  // passes through the input pin at (60, 60)
    const int t = h.Place(10067, 60, 60);
    h.view.m_strText3[t] = "3";
    h.view.m_strText4[t] = "2";
    coiltest::Supply(h, '+', 40, 90);
    h.Wire(40, 90, 48, 90);
    const int nc = h.Place(10051, 48, 90);
    const int t2 = h.Place(10067, 60, 90);
    h.Simulate();
    Set(h, sw, true);
    h.view.m_nNet3[nc] = -1;  // an NC contact at state 0 passing its 1
    h.Tick();
    EXPECT_EQ(h.view.m_nState[t], 1);
    EXPECT_EQ(h.view.m_nState[t2], 1);
    EXPECT_EQ(h.view.m_nNet1[t2], -1);
}

// ---- displays ---------------------------------------------------------------------------------------

TEST(LogicDisplays, BcdCodesAndGlyphs) {
    struct Case {
        const char* pins;  // weights 1, 2, 4, 8
        int code;
    };
    const Case cases[] = {{"0000", 0}, {"++00", 3}, {"FF00", 3}, {"+F00", -1}, {"0-00", -1}, {"N000", -1},
                          {"0++0", 6}, {"000+", 8}, {"+00+", 9}, {"0+0+", 10}, {"FFFF", 15}, {"++++", 15}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pins);
        EXPECT_EQ(lblk::BcdCode(c.pins[0], c.pins[1], c.pins[2], c.pins[3]), c.code);
    }
    // Segments a..g, bit 0 = a.
    const unsigned glyphs[16] = {0b0111111, 0b0000110, 0b1011011, 0b1001111, 0b1100110, 0b1101101,
                                 0b1111100, 0b0000111, 0b1111111, 0b1100111, 0b1011000, 0b1001100,
                                 0b1100010, 0b1101001, 0b1111000, 0};
    for (int code = 0; code < 16; ++code) EXPECT_EQ(lblk::BcdGlyph(code), glyphs[code]) << code;
}

// The fill colours of the POLI commands a recorded paint drew, in order.
std::vector<std::string> Fills(const RecordingDC& dc) {
    std::vector<std::string> fills;
    for (const std::string& l : dc.FullLines()) {
        if (l.rfind("polygon", 0) != 0) continue;
        const size_t at = l.find("brush=solid,");
        fills.push_back(at == std::string::npos ? "?" : l.substr(at + 12, 6));
    }
    return fills;
}

TEST(LogicDisplays, SegmentsLightFromTheirPinsAtPassSeven) {
    FamilyHarness h;
    // BCD display at (60, 60): '+' on weights 1 and 2 (a wire and a connection dot); yellow.
    const int bcd = h.Place(10072, 60, 60);
    h.view.m_strText3[bcd] = "2";
    const int w1 = h.Wire(60, 60, 60, 70);
    const int dot = h.Place(4001, 63, 60);
    // Seven-segment display at (120, 60): '+' on segment a and the decimal point, 'N' on b.
    const int seg = h.Place(10073, 120, 60);
    const int wa = h.Wire(120, 60, 120, 70);
    const int wb = h.Wire(123, 60, 123, 70);
    const int wp = h.Wire(129, 36, 129, 30);
    h.Simulate();
    for (int w : {w1, dot, wa, wp}) SetLetter(h.view.m_szPotential[w], '+');
    SetLetter(h.view.m_szPotential[wb], 'N');
    RecordingDC dc;
    CallAt(h, bcd, 7, dc);
    EXPECT_EQ(h.view.m_nNet2[bcd], dot);
    // 3: a b c d g lit (yellow), then e f unlit (light grey).
    EXPECT_EQ(Fills(dc), (std::vector<std::string>{"00FFFF", "00FFFF", "00FFFF", "00FFFF", "00FFFF", "C0C0C0",
                                                   "C0C0C0"}));
    RecordingDC dc7;
    CallAt(h, seg, 7, dc7);
    const std::vector<std::string> fills = Fills(dc7);
    ASSERT_EQ(fills.size(), 7u);
    EXPECT_EQ(fills[0], "008000");
    for (int s = 1; s < 7; ++s) EXPECT_EQ(fills[s], "C0C0C0") << s;
    EXPECT_EQ(h.Term(seg, 9), '+');
    // Passes 0..6 join but draw nothing.
    RecordingDC quiet;
    CallAt(h, bcd, 3, quiet);
    EXPECT_TRUE(Fills(quiet).empty());
}

TEST(LogicDisplays, DecimalPointLabelSurvivesSaveAndLoadAndItsLetterIsResetAtSimulate) {
    FamilyHarness h;
    const int seg = h.Place(10073, 60, 60);
    h.view.m_strText9[seg] = "dp";
    h.view.m_nParam9[seg] = 1;
    const int bare = h.Place(10073, 120, 60);
    h.view.m_strText9[bare] = "";
    h.view.m_nParam9[bare] = 0;
    std::string text;
    h.view.m_strPath = ::testing::TempDir() + "/logic_blocks_dp.cad";
    ASSERT_TRUE(h.view.WriteSchematic());
    FamilyHarness back;
    std::ifstream in(h.view.m_strPath, std::ios::binary);
    text.assign(std::istreambuf_iterator<char>(in), {});
    ASSERT_TRUE(back.view.ParseSchematicText(text));
    EXPECT_EQ(back.view.m_strText9[seg], "dp");
    EXPECT_EQ(back.view.m_nParam9[seg], 1);
    EXPECT_EQ(back.view.m_strContent[seg], "");
    EXPECT_EQ(back.view.m_strText9[bare], "");
    EXPECT_EQ(back.view.m_nParam9[bare], 0);
    EXPECT_EQ(back.view.m_nType[seg], 10073);
    // The letter of the decimal point starts from '0' at every run.
    SetLetter(back.view.m_szTerm9[seg], '+');
    back.Simulate();
    EXPECT_EQ(back.Term(seg, 9), '0');
}

// ---- preselector ------------------------------------------------------------------------------------

struct Preselector {
    FamilyHarness h;
    int sel, bcd;
    int out[4];
    explicit Preselector(char common = '+') {
        sel = h.Place(10074, 60, 60);
        coiltest::Supply(h, common, 60, 20);
        h.Wire(60, 20, 60, 36);  // to C at (60, 36)
        for (int k = 0; k < 4; ++k) out[k] = h.Wire(60 + 3 * k, 60, 60 + 3 * k, 70);
        bcd = h.Place(10072, 60, 70);  // reads the wires' lower ends
        h.Simulate();
    }
    // A press at model point (x, y) through the view's handler.
    void Press(double x, double y) {
        const double z = h.doc.m_dZoom;
        h.view.OnLButtonDown(MK_LBUTTON, CPoint{static_cast<int>(x * z), static_cast<int>(y * z)});
        h.view.OnLButtonUp(0, CPoint{static_cast<int>(x * z), static_cast<int>(y * z)});
    }
    int Digit() const { return h.view.m_nValue[sel]; }
    std::string Outputs() {
        std::string s;
        for (int k = 3; k >= 0; --k) s += h.Letter(out[k]);
        return s;
    }
};

TEST(LogicPreselector, StepsWithTheMouseAndWritesTheCode) {
    Preselector p;
    p.h.Tick();
    EXPECT_EQ(p.Outputs(), "0000");
    p.Press(66, 60);  // lower strip: up
    EXPECT_EQ(p.Digit(), 1);
    p.h.Tick();
    EXPECT_EQ(p.Outputs(), "000+");
    for (int k = 0; k < 10; ++k) p.Press(66, 58);
    EXPECT_EQ(p.Digit(), 1);
    p.Press(66, 40);  // upper strip: down, twice wraps to 9
    p.Press(66, 36);
    EXPECT_EQ(p.Digit(), 9);
    p.h.Tick();
    EXPECT_EQ(p.Outputs(), "+00+");
    p.Press(66, 48);  // between the strips
    p.Press(30, 60);  // outside the box
    EXPECT_EQ(p.Digit(), 9);
    // A zoom or an erase keeps the digit.
    for (int i = 0; i < p.h.view.m_nCount; ++i) p.h.view.m_nPrevState[i] = -1;
    g_bViewInvalidated = 1;
    p.h.Tick();
    EXPECT_EQ(p.Digit(), 9);
    EXPECT_EQ(p.Outputs(), "+00+");
    p.h.view.OnModeStop();
    EXPECT_EQ(p.Digit(), 0);
}

TEST(LogicPreselector, OnesCarryTheCommonLetterAndOutputsAreWrittenAtPassSeven) {
    Preselector p('N');
    p.Press(66, 60);
    p.Press(66, 60);
    p.Press(66, 60);
    NullDC dc;
    p.h.Tick();
    EXPECT_EQ(p.Outputs(), "00NN");
    for (int k = 0; k < 4; ++k) SetLetter(p.h.view.m_szPotential[p.out[k]], 'x');
    CallAt(p.h, p.sel, 6, dc);
    EXPECT_EQ(p.Outputs(), "xxxx");
    CallAt(p.h, p.sel, 7, dc);
    EXPECT_EQ(p.Outputs(), "00NN");
}

// ---- drawing ----------------------------------------------------------------------------------------

TEST(LogicBlocks, PlacedAndPreviewSymbols) {
    ExpectPlacedAndPreview({{10063, "-C", " "},
                            {10075, "-C", " "},
                            {10064, "-U", " "},
                            {10065, "-U", " "},
                            {10066, "-T", " "},
                            {10067, "-T", " "},
                            {10068, "-T", " "},
                            {10069, "-T", " "},
                            {10072, "-D", "a"},
                            {10073, "-D", "."},
                            {10074, "-D", "C"}},
                           false);
}

TEST(LogicBlocks, HostilePlacesAndTextsDoNotBreakARun) {
    FamilyHarness h;
    const int codes[] = {10063, 10064, 10065, 10066, 10067, 10068, 10069, 10072, 10073, 10074, 10075};
    int n = 0;
    for (int code : codes) {
        const int big = (n++ % 2 == 0) ? 1000000 : -1000000;
        const int i = h.Place(code, big, -big);
        for (int k = 1; k <= 9; ++k) h.view.Text(k)[i] = "-2147483649999";
        h.view.m_nOrientation[i] = 99;
    }
    h.Wire(1000000, -1000000, 1000000, 1000000);
    h.Simulate();
    for (int i = 0; i < h.view.m_nCount; ++i) {
        h.view.m_nValue[i] = 2147483647;
        h.view.m_nNet7[i] = -2147483647;
    }
    for (int t = 0; t < 3; ++t) h.Tick();
    EXPECT_TRUE(h.Messages().empty());
    for (int i = 0; i < h.view.m_nCount; ++i) {
        if (h.view.m_nType[i] == 10063) {
            EXPECT_LE(h.view.m_nValue[i], 99999);
        }
        if (h.view.m_nType[i] == 10074) {
            EXPECT_LE(h.view.m_nValue[i], 9);
        }
    }
}

}  // namespace

}  // namespace
}  // namespace zvt_families_logic_blocks_logic_blocks_test
