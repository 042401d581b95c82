// The a.c. drives on small circuits built in code: power parts driven by a mode set by the test
// or by their control unit, the unit's ramps, braking and reversing, and what Simulate, Stop
// and an erase leave of them.
#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <string>

#include "../common/preview_check.h"
#include "model/schematic_file.h"
#include "platform/recording_dc.h"
#include "families/ac_drives/ac_drives.h"
#include "rig.h"

namespace zvt_families_ac_drives_ac_drives_test {
namespace {

namespace {

using actest::ControlUnit;
using actest::PowerPart;
using actest::SwitchedInput;
using actest::UnitPoint;

constexpr const char* kEarthFault = "Se esta alimentado una conexion de masa";
// Default string with ramps, injection time and mode, minimum frequency 0.
std::string Params(int accel, int decel, int injection, char mode = '0', char control = '0') {
    char s[40];
    std::snprintf(s, sizeof s, "2-0-%c-000-200-050-025-010-%02d-%02d-%02d-%c", control, accel, decel, injection, mode);
    return s;
}

std::string Letters(const FamilyHarness& h, const std::vector<int>& wires) {
    std::string s;
    for (int w : wires) s += h.Letter(w);
    return s;
}

// ---- power parts ---------------------------------------------------------------------------------

// A fed power part writes the letters of its mode on U, V, W, nothing in any other mode and
// nothing at all while unfed, whatever its mode.
TEST(AcPowerPart, OutputsFollowTheModeOnlyWhileFed) {
    struct Case {
        int type;
        const char* supply;
        char mode;
        const char* outputs;
        int state;
    };
    const Case cases[] = {
        {1055, "123", '1', "123", 1}, {1055, "132", '2', "213", 1}, {1055, "312", '3', "+0-", 1},
        {1055, "123", '0', "000", 1}, {1055, "123", '7', "000", 1}, {1055, "112", '1', "000", 0},
        {1055, "12N", '1', "000", 0}, {1054, "1N", '1', "123", 1},  {1054, "N2", '2', "213", 1},
        {1054, "12", '1', "000", 0},  {1054, "+-", '3', "000", 0},  {1054, "3N", '3', "+0-", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.type << " " << c.supply << " mode " << c.mode);
        FamilyHarness h;
        std::vector<int> out;
        const int p = PowerPart(h, c.type, c.supply, out);
        h.Simulate();
        SetLetter(h.view.m_szTerm9[p], c.mode);
        h.Tick();
        EXPECT_EQ(h.view.m_nState[p], c.state);
        EXPECT_EQ(h.view.m_nPrevState[p], c.state);
        EXPECT_EQ(Letters(h, out), c.outputs);
        EXPECT_TRUE(h.Messages().empty());
    }
}

// Earth 'P' on one side passes to the other side's wire; a live letter on either earth stops
// the run.
TEST(AcPowerPart, EarthContinuityAndPoweredEarth) {
    FamilyHarness h;
    std::vector<int> out;
    PowerPart(h, 1055, "123P", out);
    const int pe = h.Wire(78, 130, 78, 140);
    h.Simulate();
    h.Tick();
    EXPECT_EQ(h.Letter(pe), 'P');
    EXPECT_TRUE(h.Messages().empty());

    FamilyHarness live;
    PowerPart(live, 1054, "1N2", out);
    live.Simulate();
    live.Tick();
    EXPECT_EQ(live.view.m_bSimulating, 0);
    ASSERT_EQ(live.Messages().size(), 1u);
    EXPECT_EQ(live.Messages()[0], kEarthFault);
}

// Every output write goes through the clash check: U fed from elsewhere with another phase is
// a short circuit once the part drives it.
TEST(AcPowerPart, AForeignLetterOnAnOutputIsAShortCircuit) {
    FamilyHarness h;
    std::vector<int> out;
    const int p = PowerPart(h, 1055, "123", out);
    motortest::Feed(h, '2', 60, 140, 0, true);  // the far end of U's wire
    h.Simulate();
    h.Tick();
    EXPECT_TRUE(h.Messages().empty());  // stopped: nothing written, no clash
    SetLetter(h.view.m_szTerm9[p], '1');
    h.Tick();
    ASSERT_EQ(h.Messages().size(), 1u);
    EXPECT_EQ(h.Messages()[0], kShortCircuit);
}

// ---- control unit --------------------------------------------------------------------------------

// A drive of both parts: three-phase power part -G1 at (60, 100) fed, control unit at
// (120, 100) with its inputs I1..I4 switched from '+' supplies (switch slots in `in`).
struct Drive {
    // The unit before the power part in slot order when `unitFirst`.
    explicit Drive(const std::string& params, int setpoint = 50, int type = 1055, bool unitFirst = false) {
        if (unitFirst) unit = ControlUnit(h, 120, 100, "-G1", params.c_str());
        part = PowerPart(h, type, type == 1055 ? "123" : "1N", out);
        if (!unitFirst) unit = ControlUnit(h, 120, 100, "-G1", params.c_str());
        h.view.m_nVariant[unit] = setpoint;
        for (int k = 3; k <= 6; ++k) in[k - 3] = SwitchedInput(h, k, 120, 100);
        const auto rp = UnitPoint(8, 120, 100), rm = UnitPoint(9, 120, 100);
        brakePlus = h.Wire(rp.first, rp.second, rp.first, rp.second + 10);
        brakeMinus = h.Wire(rm.first, rm.second, rm.first, rm.second + 12);
        h.Simulate();
    }
    void Set(int input, int state) { h.view.m_nState[in[input - 1]] = state; }
    // Runs n ticks; answers the frequency in hundredths after them.
    int Run(int n) {
        for (int t = 0; t < n; ++t) h.Tick();
        return h.view.m_nValue[unit];
    }
    char Mode() const { return h.view.m_szTerm9[part][0]; }
    FamilyHarness h;
    std::vector<int> out;
    int part = 0, unit = 0, in[4] = {}, brakePlus = 0, brakeMinus = 0;
};

// Two-wire forward with a 5 s ramp and the set point 50 Hz: 1 Hz per tick, 50 Hz at tick 50;
// the power part runs forward from the first tick.
TEST(AcDriveControl, TwoWireForwardRampsOneHertzPerTick) {
    Drive d(Params(5, 5, 0));
    d.Set(1, 1);
    EXPECT_EQ(d.Run(1), 100);
    EXPECT_EQ(d.Mode(), '1');
    EXPECT_EQ(d.h.view.m_nState[d.unit], 1);
    EXPECT_EQ(d.Run(24), 2500);
    EXPECT_EQ(Letters(d.h, d.out), "123");
    EXPECT_EQ(d.Run(25), 5000);
    EXPECT_EQ(d.Run(10), 5000);
    EXPECT_TRUE(d.h.Messages().empty());
}

// Small steps add up: 1 Hz with a 20 s ramp rises half a hundredth per tick and starts the
// motor at once; a ramp time of 0 jumps to the set point.
TEST(AcDriveControl, FractionalStepsAccumulateAndRampTimeZeroJumps) {
    Drive slow(Params(20, 5, 0), 1);
    slow.Set(1, 1);
    EXPECT_EQ(slow.Run(1), 0);
    EXPECT_EQ(slow.Mode(), '1');
    EXPECT_EQ(slow.Run(1), 1);
    EXPECT_EQ(slow.Run(198), 100);
    EXPECT_EQ(slow.Run(5), 100);

    Drive jump(Params(0, 0, 0), 40);
    jump.Set(1, 1);
    EXPECT_EQ(jump.Run(1), 4000);
    jump.Set(1, 0);
    EXPECT_EQ(jump.Run(1), 0);
    EXPECT_EQ(jump.Mode(), '0');
}

// Inputs choose the speed: I3 and I4 select presets 2, 3, 4 (50, 25, 10 Hz) in two-wire
// control; the stored analog set point otherwise, raised to the minimum frequency.
TEST(AcDriveControl, SpeedSourcesAndMinimumFrequency) {
    struct Case {
        int i3, i4, hundredths;
    };
    for (const Case c : {Case{0, 0, 3000}, Case{1, 0, 5000}, Case{0, 1, 2500}, Case{1, 1, 1000}}) {
        SCOPED_TRACE(testing::Message() << c.i3 << c.i4);
        Drive d(Params(0, 0, 0), 30);
        d.Set(1, 1);
        d.Set(3, c.i3);
        d.Set(4, c.i4);
        EXPECT_EQ(d.Run(2), c.hundredths);
    }
    // Three-wire control: I4 chooses preset 2.
    Drive three(Params(0, 0, 0, '0', '1'), 30);
    three.Set(1, 1);
    three.Set(2, 1);
    three.Set(4, 1);
    EXPECT_EQ(three.Run(1), 5000);
    three.Set(4, 0);
    EXPECT_EQ(three.Run(1), 3000);

    // A new unit (set point 0) runs at the minimum frequency of its string.
    Drive fresh("1-0-0-005-200-010-025-050-00-05-00-0", 0);
    fresh.Set(1, 1);
    EXPECT_EQ(fresh.Run(1), 500);
    EXPECT_EQ(fresh.h.view.m_nVariant[fresh.unit], 5);
}

// Stopping ramps down with the deceleration time, also with a set point of 0 (at the maximum
// frequency's rate); I1 and I2 both closed is a stop too.
TEST(AcDriveControl, DecelerationAlsoWithSetPointZero) {
    Drive d(Params(0, 5, 0), 50);
    d.Set(1, 1);
    EXPECT_EQ(d.Run(1), 5000);
    d.Set(2, 1);  // both: stop
    EXPECT_EQ(d.Run(10), 4000);
    d.Set(1, 0);
    d.Set(2, 0);
    d.h.view.m_nVariant[d.unit] = 0;  // the set point goes to 0: 200 Hz / 5 s, 4 Hz a tick
    EXPECT_EQ(d.Run(1), 3600);
    EXPECT_EQ(d.Run(9), 0);
    EXPECT_EQ(d.Mode(), '0');
    d.Run(1);
    EXPECT_EQ(Letters(d.h, d.out), "000");
}

// After a stop the timed injection brakes 12 ticks per second of injection time once the
// frequency is 0, with '+' and '-' on R+ and R- and on the motor's U and W; permanent
// injection brakes while the unit stands; injection time 0 stops at once.
TEST(AcDriveControl, DcInjectionBraking) {
    Drive timed(Params(0, 0, 2), 50);
    timed.Set(1, 1);
    timed.Run(3);
    timed.Set(1, 0);
    std::string modes;
    for (int t = 0; t < 26; ++t) {
        timed.Run(1);
        modes += timed.Mode();
        if (t == 1) {
            EXPECT_EQ(Letters(timed.h, timed.out), "+0-");
            EXPECT_EQ(timed.h.Letter(timed.brakePlus), '+');
            EXPECT_EQ(timed.h.Letter(timed.brakeMinus), '-');
        }
    }
    EXPECT_EQ(modes, std::string(24, '3') + "00");
    EXPECT_EQ(timed.h.Letter(timed.brakePlus), '0');

    Drive permanent(Params(0, 0, 2, '1'), 50);
    EXPECT_EQ(permanent.Run(40), 0);
    EXPECT_EQ(permanent.Mode(), '3');

    Drive none(Params(0, 0, 0), 50);
    none.Set(1, 1);
    none.Run(2);
    none.Set(1, 0);
    none.Run(1);
    EXPECT_EQ(none.Mode(), '0');
    EXPECT_TRUE(timed.h.Messages().empty());
}

// Reverse turns U and V over; a change from forward to reverse ramps through 0 without a stop
// and without a clash of the power part with its own letters.
TEST(AcDriveControl, ReversingThroughZero) {
    Drive d(Params(5, 5, 0), 20);  // 0.4 Hz a tick
    d.Set(1, 1);
    EXPECT_EQ(d.Run(50), 2000);
    EXPECT_EQ(Letters(d.h, d.out), "123");
    d.Set(1, 0);
    d.Set(2, 1);
    EXPECT_EQ(d.Run(50), 0);
    EXPECT_EQ(d.Run(1), -40);
    EXPECT_EQ(d.Mode(), '2');
    EXPECT_EQ(d.Run(60), -2000);
    EXPECT_EQ(Letters(d.h, d.out), "213");
    EXPECT_TRUE(d.h.Messages().empty());

    // The unit changes the mode at pass 7; the part's letters follow from the next tick,
    // whether the unit lies before the part in slot order or after it. With U's wire drawn on
    // in a second segment, the letter that went on from the first segment meets no other letter
    // in that tick: no clash.
    for (const bool unitFirst : {false, true}) {
        SCOPED_TRACE(unitFirst ? "unit first" : "power part first");
        Drive jump(Params(0, 0, 0), 30, 1054, unitFirst);
        const int u = jump.out[0];
        const int segment = jump.h.Wire(jump.h.view.m_nX2[u], jump.h.view.m_nY2[u], jump.h.view.m_nX2[u],
                                      jump.h.view.m_nY2[u] + 10);
        jump.h.Simulate();
        jump.Set(1, 1);
        EXPECT_EQ(jump.Run(2), 3000);
        EXPECT_EQ(Letters(jump.h, jump.out), "123");
        jump.Set(1, 0);
        jump.Set(2, 1);
        EXPECT_EQ(jump.Run(1), -3000);
        EXPECT_EQ(Letters(jump.h, jump.out), "123");
        EXPECT_EQ(jump.Run(1), -3000);
        EXPECT_EQ(Letters(jump.h, jump.out), "213");
        EXPECT_EQ(jump.h.Letter(segment), '2');
        EXPECT_TRUE(jump.h.Messages().empty());
    }
}

// Three-wire control: a pulse on I2 with I1 closed latches forward, I3 reverse; I1 open stops.
// Stop and Simulate clear the latch and the power part's mode: nothing starts without a start
// command.
TEST(AcDriveControl, ThreeWireLatchesAndStopClearsIt) {
    Drive d(Params(0, 0, 0, '0', '1'), 50);
    d.Set(1, 1);
    d.Set(2, 1);
    EXPECT_EQ(d.Run(1), 5000);
    d.Set(2, 0);
    EXPECT_EQ(d.Run(3), 5000);
    EXPECT_EQ(d.Mode(), '1');
    d.Set(3, 1);
    EXPECT_EQ(d.Run(1), -5000);
    d.Set(3, 0);
    d.Set(1, 0);
    EXPECT_EQ(d.Run(1), 0);

    d.Set(1, 1);
    d.Set(2, 1);
    d.Run(1);
    d.Set(2, 0);
    d.Run(1);
    ASSERT_EQ(d.Mode(), '1');
    d.h.view.OnModeStop();
    EXPECT_EQ(d.Mode(), '0');
    EXPECT_EQ(d.h.view.m_szTerm9[d.unit][0], '0');
    d.h.Simulate();  // I1 still closed, no start pulse
    d.Set(1, 1);
    EXPECT_EQ(d.Run(3), 0);
    EXPECT_EQ(d.Mode(), '0');
    EXPECT_EQ(Letters(d.h, d.out), "000");
}

// The power part loses its supply: for the rest of that tick the unit still supplies "+" and
// keeps frequency and mode; at pass 7 of the next tick the mode is stop and the frequency 0.
TEST(AcDriveControl, LossOfSupplyStopsOneTickLater) {
    Drive d(Params(0, 0, 0), 50);
    d.Set(1, 1);
    EXPECT_EQ(d.Run(3), 5000);
    d.h.view.m_bDeleted[d.part + 1] = 1;  // the supply of L1
    EXPECT_EQ(d.Run(1), 5000);
    EXPECT_EQ(d.h.view.m_nState[d.unit], 0);
    EXPECT_EQ(d.h.view.m_nState[d.part], 0);
    EXPECT_EQ(d.Mode(), '1');
    EXPECT_EQ(d.h.view.m_nPrevState[d.unit], 0);
    EXPECT_EQ(d.Run(1), 0);
    EXPECT_EQ(d.Mode(), '0');
    EXPECT_EQ(Letters(d.h, d.out), "000");
}

// An erase during a run (the redraw memory at -1) changes nothing the simulation does.
TEST(AcDriveControl, AnEraseDoesNotDisturbTheRamp) {
    Drive plain(Params(5, 5, 0), 50), erased(Params(5, 5, 0), 50);
    plain.Set(1, 1);
    erased.Set(1, 1);
    for (int t = 0; t < 20; ++t) {
        plain.Run(1);
        erased.h.view.m_nPrevState[erased.unit] = -1;
        erased.h.view.m_nPrevState[erased.part] = -1;
        erased.Run(1);
        ASSERT_EQ(erased.h.view.m_nValue[erased.unit], plain.h.view.m_nValue[plain.unit]) << t;
    }
}

// Fed, the unit supplies "+" and "0V" and closes RA-RC; a phase on "+" is a short circuit.
TEST(AcDriveControl, ControlSupplyAndRelay) {
    FamilyHarness h;
    std::vector<int> out;
    PowerPart(h, 1055, "123", out);
    const int unit = ControlUnit(h, 120, 100);
    motortest::Feed(h, '1', 120, 100, 0);                  // RA
    const int rc = h.Wire(132, 100, 132, 90);              // RC
    const int plus = h.Wire(168, 100, 168, 80);            // "+"
    const int zero = h.Wire(156, 130, 156, 140);           // "0V"
    h.Simulate();
    h.Tick();
    EXPECT_EQ(h.view.m_nState[unit], 1);
    EXPECT_EQ(h.Letter(plus), '+');
    EXPECT_EQ(h.Letter(zero), '-');
    h.Tick();
    EXPECT_EQ(h.Letter(rc), '1');
    EXPECT_TRUE(h.Messages().empty());

    FamilyHarness clash;
    PowerPart(clash, 1055, "123", out);
    ControlUnit(clash, 120, 100);
    motortest::Feed(clash, '2', 168, 100, 0);
    clash.Simulate();
    clash.Tick();
    ASSERT_EQ(clash.Messages().size(), 1u);
    EXPECT_EQ(clash.Messages()[0], kShortCircuit);
}

// Without a power part of its name the unit is never fed and writes nothing; without its
// continuation slot (the last slot, or another type after it) it joins nothing of its bottom
// row and writes nothing past its own slot.
TEST(AcDriveControl, NoPowerPartAndNoContinuationSlot) {
    FamilyHarness h;
    const int unit = h.Place(1056, 120, 100);
    h.view.m_strName[unit] = "-G9";
    const int after = h.Wire(120, 130, 120, 140);  // on R+, in the slot after the unit
    h.Simulate();
    const int net = h.view.m_nNet1[after];
    h.Tick();
    EXPECT_EQ(h.view.m_nState[unit], 0);
    EXPECT_EQ(h.Term(after, 1), '0');
    EXPECT_EQ(h.view.m_nNet1[after], net);
    EXPECT_EQ(h.Letter(after), '0');

    // A unit in the last slot of a full table.
    FamilyHarness full;
    for (int k = 0; full.view.m_nCount < CZentorvikView::kMaxCount - 1; ++k) full.Wire(4 * k, 0, 4 * k + 3, 0);
    const int last = full.Place(1056, 120, 100);
    ASSERT_EQ(last, CZentorvikView::kMaxCount - 1);
    full.Simulate();
    full.Tick();
    EXPECT_EQ(full.view.m_bSimulating, 1);
    EXPECT_EQ(full.view.m_szTerm1[last + 1][0], '0');
}

// In every orientation the bottom row joins the wires that end at the points the interpreter
// marks for it (the headless run works those points out from R+ and R-).
TEST(AcDriveControl, BottomRowJoinsInEveryOrientation) {
    for (int o = 0; o < 8; ++o) {
        SCOPED_TRACE(o);
        FamilyHarness h;
        const int unit = ControlUnit(h, 200, 200);
        const int cont = unit + 1;
        h.view.m_nOrientation[unit] = o;
        h.doc.m_bShowConnections = 1;
        RecordingDC rec;
        h.Paint(rec);
        std::vector<std::pair<int, int>> points;  // marker centres in model units (zoom 3)
        for (const DrawRecord& r : rec.Records()) {
            int x1, y1, x2, y2;
            if (std::sscanf(r.geometry.c_str(), "ellipse %d %d %d %d", &x1, &y1, &x2, &y2) == 4)
                points.push_back({(x1 + x2) / 6, (y1 + y2) / 6});
        }
        ASSERT_EQ(points.size(), 13u);
        int wires[7] = {};
        for (int k = 1; k <= 6; ++k) {
            const auto [px, py] = points[static_cast<size_t>(6 + k)];
            wires[k] = h.Wire(px, py, px + 1000 + 7 * k, py + 1000);
        }
        h.Simulate();
        h.Tick();
        for (int k = 1; k <= 6; ++k) {
            const bool slotLink = k == 1 || k == 2 || k == 5;
            EXPECT_EQ(h.view.Net(k)[cont], slotLink ? wires[k] : h.view.m_nNet1[wires[k]]) << k;
        }
    }
}

// Malformed or short strings and extreme stored set points: bounded values, no division by 0.
TEST(AcDriveControl, HostileParametersAreBounded) {
    const acdrive::Parameters empty = acdrive::ReadParameters("");
    EXPECT_EQ(empty.accel, 0);
    EXPECT_EQ(empty.maxFreq, 0);
    EXPECT_EQ(empty.control, ' ');
    const acdrive::Parameters odd = acdrive::ReadParameters("9-x-1- 7x-9999999-");
    EXPECT_EQ(odd.minFreq, 7);
    EXPECT_EQ(odd.maxFreq, 999);
    EXPECT_EQ(acdrive::PolePairs('9'), 0);

    for (const char* params : {"", "x", "0-1-0-999-999-999-999-999-99-99-99-1", "1-0-0-  1-200-010-025-050- 0- 0- 0-0"}) {
        for (int setpoint : {INT_MAX, INT_MIN, 0, 1}) {
            SCOPED_TRACE(testing::Message() << '"' << params << "\" " << setpoint);
            Drive d(params, setpoint);
            d.Set(1, 1);
            const int v = d.Run(3);
            EXPECT_GE(v, -acdrive::kMaxSetpoint * 100);
            EXPECT_LE(v, acdrive::kMaxSetpoint * 100);
            EXPECT_EQ(d.h.view.m_bSimulating, 1);
        }
    }
}

// The ramp arithmetic alone: never past the target, either way.
TEST(AcDriveControl, RampNeverPassesItsTarget) {
    int v = 0, f = 0;
    acdrive::RampToward(v, f, 1000, 50, 1);  // 50 Hz/s: 5 Hz a tick, capped at 10 Hz
    EXPECT_EQ(v, 500);
    acdrive::RampToward(v, f, 1000, 50, 1);
    acdrive::RampToward(v, f, 1000, 50, 1);
    EXPECT_EQ(v, 1000);
    acdrive::RampToward(v, f, -300, 7, 3);  // 0.2333 Hz a tick down
    EXPECT_EQ(v, 976);
    EXPECT_EQ(f, 6667);
    acdrive::RampToward(v, f, 0, 0, 5);  // no reference: at once
    EXPECT_EQ(v, 0);
    EXPECT_EQ(f, 0);
}

// At pass 7 the unit shows set point, frequency, speed (frequency x 60 / pole pairs) and brake
// over light grey boxes while fed; the potentiometer is drawn when the string asks for it.
TEST(AcDriveControl, DisplayAndPotentiometer) {
    Drive d("2-1-0-000-200-050-025-010-05-05-00-0", 50);
    d.Set(1, 1);
    d.Run(9);
    RecordingDC rec;
    d.h.Tick();
    d.h.Tick(rec);  // one more tick, drawn
    auto shows = [&](const std::string& text) {
        for (const std::string& l : rec.Lines())
            if (l.find('"' + text + '"') != std::string::npos) return true;
        return false;
    };
    EXPECT_TRUE(shows("CONS:"));
    EXPECT_TRUE(shows(" 50Hz"));
    EXPECT_TRUE(shows(" 11Hz"));
    EXPECT_TRUE(shows(" 330 "));  // 11 Hz, 2 pole pairs
    EXPECT_TRUE(shows("OFF  "));
    bool grey = false;
    for (const DrawRecord& r : rec.Records())
        grey = grey || (r.geometry.rfind("polygon", 0) == 0 && r.state.find("brush=solid,C0C0C0") != std::string::npos);
    EXPECT_TRUE(grey);

    FamilyHarness edit;
    const int u = ControlUnit(edit, 60, 60, "-G1", "1-1-0-001-200-010-025-050-05-05-00-0");
    RecordingDC withPot, without;
    edit.Paint(withPot);
    edit.view.m_strContent[u][2] = '0';
    edit.Paint(without);
    EXPECT_EQ(withPot.Lines().size(), without.Lines().size() + 10);
}

// Extreme positions, labels and values: drawn, simulated and edited without a fault, and the
// slot after the last unit never written.
TEST(AcDriveControl, ExtremesDrawSimulateAndEdit) {
    FamilyHarness h;
    std::vector<int> out;
    // Positions at the limits a schematic file holds.
    PowerPart(h, 1055, "123", out, kCoordinateLimit - 20, -kCoordinateLimit + 60, "-G1");
    const int u = ControlUnit(h, -kCoordinateLimit, kCoordinateLimit, "-G1", "4-1-1-999-999-999-999-999-99-99-99-1xxxxxxxxxxxxxxxx");
    h.view.m_nVariant[u] = INT_MAX;
    h.view.m_strText1[u + 1] = std::string(300, 'L');
    h.view.m_nOrientation[u] = 7;
    const int lone = h.Place(1056, 0, 0);  // last: no continuation
    h.view.m_strContent[lone] = "-";
    h.view.m_nVariant[lone] = INT_MIN;
    RecordingDC rec;
    h.Paint(rec);
    h.Simulate();
    for (int t = 0; t < 5; ++t) h.Tick();
    h.Paint(rec);
    EXPECT_EQ(h.view.m_bSimulating, 1);
    h.view.OnModeStop();
    h.view.OnEditSelectAllElements();
    h.view.OnEditCopy();
    h.view.OnEditPaste();
    h.view.OnEditUndo();
    h.view.OnEditRedo();
    h.Simulate();
    h.Tick();
    EXPECT_EQ(h.view.m_bSimulating, 1);
}

// Every code draws its symbol placed and its preview shows the default designation and label.
TEST(AcDrives, EveryCodeDrawsItsSymbolAndPreview) {
    ExpectPlacedAndPreview({{1054, "-G", "N"}, {1055, "-G", "L3"}, {1056, "-G", "I4"}}, false);
}

}  // namespace

}  // namespace
}  // namespace zvt_families_ac_drives_ac_drives_test
