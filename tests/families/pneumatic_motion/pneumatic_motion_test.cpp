// The suction cup, the air motors and the electric linear actuator: vacuum and its switch, the
// rotation phase, the actuator's driver lookup per mode, the carriage's travel per speed and
// direction, the sensor windows per kind, the pictures, edit mode and the preview, hostile
// slots, and what the actuator publishes in all-files mode.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "families/pneumatic_motion/pneumatic_motion.h"
#include "model/actuator_params.h"
#include "model/shared_signals.h"
#include "../pneumatic_linear/rig.h"
#include "platform/recording_dc.h"
#include "rig.h"

namespace zvt_families_pneumatic_motion_pneumatic_motion_test {
namespace {

namespace {

using motiontest::CallFamily;
using motiontest::SwitchedCoil;

constexpr int kCup = 10507, kMotor = 10508, kReversible = 10509, kActuator = 10550;

int Count(const std::vector<std::string>& lines, const std::string& what) {
    int n = 0;
    for (const std::string& l : lines)
        if (l.find(what) != std::string::npos) ++n;
    return n;
}

// ---- suction cup ----------------------------------------------------------------------------

// A bistable cup: coil V+ gives vacuum and actuates every vacuum switch named -v (NO and NC
// alike), which stays after V+ drops; V- alone releases it. A sensor of another kind named -v
// is left alone. The switches follow the vacuum as the next tick begins.
TEST(SuctionCup, VacuumFollowsTheValveAndActuatesItsSwitch) {
    FamilyHarness h;
    const int on = SwitchedCoil(h, 40, "-S1", "V+");
    const int off = SwitchedCoil(h, 80, "-S2", "V-");
    const int cup = h.Place(kCup, 150, 100);
    const int no = h.Place(7576, 300, 20);
    const int nc = h.Place(7588, 330, 20);
    const int other = h.Place(7512, 360, 20);
    for (int s : {no, nc, other}) h.view.m_strName[s] = "-v";
    h.Simulate();
    h.view.m_nState[other] = 1;
    h.Tick();
    EXPECT_EQ(h.view.m_nState[cup], 0);
    EXPECT_EQ(h.view.m_nState[no], 0);
    EXPECT_EQ(h.view.m_nNet1[cup], 0);  // bistable: in neither position yet
    EXPECT_EQ(h.view.m_nNet2[cup], 0);

    h.view.m_nState[on] = 1;
    h.Tick();  // the coil picks up at pass 7; the cup follows from the next sweep on
    EXPECT_EQ(h.view.m_nState[cup], 0);
    h.Tick();
    EXPECT_EQ(h.view.m_nState[cup], 1);
    EXPECT_EQ(h.view.m_nAux1[cup], 0);
    EXPECT_EQ(h.view.m_nState[no], 0);
    h.Tick();
    EXPECT_EQ(h.view.m_nAux1[cup], 1);
    EXPECT_EQ(h.view.m_nState[no], 1);
    EXPECT_EQ(h.view.m_nState[nc], 1);
    EXPECT_EQ(h.view.m_nState[other], 1);

    h.view.m_nState[on] = 0;
    h.Tick();
    h.Tick();
    EXPECT_EQ(h.view.m_nState[cup], 1);  // held by the bistable valve

    h.view.m_nState[off] = 1;
    h.Tick();
    h.Tick();
    EXPECT_EQ(h.view.m_nState[cup], 0);
    EXPECT_EQ(h.view.m_nNet2[cup], 1);
    EXPECT_EQ(h.view.m_nState[no], 1);
    h.Tick();
    EXPECT_EQ(h.view.m_nAux1[cup], 0);
    EXPECT_EQ(h.view.m_nState[no], 0);
}

// A monostable cup drops its vacuum as soon as coil a drops; a cup without its switch fitted
// leaves the switch and its indicator alone.
TEST(SuctionCup, MonostableReleasesAndAnAbsentSwitchIsNotDriven) {
    FamilyHarness h;
    const int on = SwitchedCoil(h, 40, "-S1", "V+");
    const int cup = h.Place(kCup, 150, 100);
    h.view.m_nVariant[cup] = 0;
    const int sw = h.Place(7576, 300, 20);
    h.view.m_strName[sw] = "-v";
    h.Simulate();
    h.view.m_nState[on] = 1;
    h.Tick();
    h.Tick();
    EXPECT_EQ(h.view.m_nState[cup], 1);
    h.view.m_nState[on] = 0;
    h.Tick();
    EXPECT_EQ(h.view.m_nState[cup], 1);  // the coil drops at pass 7, the valve from the next sweep
    h.Tick();
    EXPECT_EQ(h.view.m_nState[cup], 0);
    EXPECT_EQ(h.view.m_nNet2[cup], 1);

    h.view.m_nParam3[cup] = 0;
    h.view.m_nAux1[cup] = 7;
    h.view.m_nState[on] = 1;
    h.Tick();
    h.view.m_nState[sw] = 0;
    h.Tick();
    EXPECT_EQ(h.view.m_nState[cup], 1);
    EXPECT_EQ(h.view.m_nState[sw], 0);
    EXPECT_EQ(h.view.m_nAux1[cup], 7);
}

// ---- air motors -----------------------------------------------------------------------------

TEST(AirMotor, LeadingNumberAndStep) {
    struct Case {
        const char* text;
        double number;
    } cases[] = {{"50", 50}, {"  7.5x", 7.5}, {"+30", 30}, {"-20", -20}, {"", 0}, {"abc", 0},
                 {"nan", 0}, {"inf", 0}, {"1e999", 1}, {".5", 0.5}};  // no exponent
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(airmotor::LeadingNumber(c.text), c.number) << c.text;
    EXPECT_FLOAT_EQ(airmotor::PhaseStep(0, "30"), 10.0f);
    EXPECT_FLOAT_EQ(airmotor::PhaseStep(1, "30"), 3.0f);
    EXPECT_FLOAT_EQ(airmotor::PhaseStep(1, "x"), 0.0f);
}

// The phase wraps with its remainder, both ways, and stays inside 0..80 for any step.
TEST(AirMotor, PhaseWrapsKeepingTheRemainder) {
    struct Case {
        float phase, step;
        bool clockwise;
        float after;
    } cases[] = {{78, 3, true, 1},  {70, 10, true, 0},   {0, 10, false, 70}, {2, 3, false, 79},
                 {40, 0, true, 40}, {0, 800, true, 0},   {5, -10, true, 75}, {5, 1e30f, true, static_cast<float>(std::fmod(5.0 + static_cast<double>(1e30f), 80.0))},
                 {79.99f, 0.01f, true, 0}};
    for (const Case& c : cases) {
        const float p = airmotor::Turn(c.phase, c.step, c.clockwise);
        EXPECT_NEAR(p, c.after, 1e-3) << c.phase << " " << c.step;
        EXPECT_GE(p, 0.0f);
        EXPECT_LT(p, 80.0f);
    }
    EXPECT_EQ(airmotor::Turn(std::numeric_limits<float>::quiet_NaN(), 5, true), 5.0f);
}

// The ring's greys: clockwise the dark dot is the sector's, counter-clockwise the next one's,
// and the dots behind it lighten.
TEST(AirMotor, RingGreys) {
    for (int s = 0; s < 8; ++s)
        for (int k = 0; k < 8; ++k) {
            EXPECT_EQ(airmotor::GreyIndex(k, s, true), ((s - k) % 8 + 8) % 8);
            EXPECT_EQ(airmotor::GreyIndex(k, s, false), ((k - s - 1) % 8 + 8) % 8);
        }
    EXPECT_EQ(airmotor::GreyIndex(3, 3, true), 0);
    EXPECT_EQ(airmotor::GreyIndex(4, 3, false), 0);
    EXPECT_EQ(airmotor::Sector(79.9f), 7);
    EXPECT_EQ(airmotor::Sector(10.0f), 1);
}

// The one-way motor turns once per tick by its speed while coil -M+ holds its bistable valve
// on side a, from the tick after the coil picked up; -M- stops it, the phase kept.
TEST(AirMotor, PhaseAdvancesOncePerTickAtItsSpeed) {
    FamilyHarness h;
    const int run = SwitchedCoil(h, 40, "-S1", "-M+");
    const int stop = SwitchedCoil(h, 80, "-S2", "-M-");
    const int m = h.Place(kMotor, 150, 100);
    h.view.m_strText1[m] = "30";
    h.Simulate();
    h.view.m_nState[run] = 1;
    std::vector<float> phases;
    for (int t = 0; t < 29; ++t) {
        h.Tick();
        phases.push_back(h.view.m_fPosition[m]);
    }
    EXPECT_FLOAT_EQ(phases[0], 0.0f);  // the coil picks up at pass 7 of the first tick
    EXPECT_FLOAT_EQ(phases[1], 3.0f);
    EXPECT_FLOAT_EQ(phases[2], 6.0f);
    EXPECT_NEAR(phases[27], 1.0f, 1e-4);  // 81 wraps to 1
    EXPECT_NEAR(phases[28], 4.0f, 1e-4);
    EXPECT_EQ(h.view.m_nNet3[m], 1);
    EXPECT_EQ(h.view.m_nNet4[m], 1);

    h.view.m_nState[run] = 0;
    h.view.m_nState[stop] = 1;
    h.Tick();
    const float held = h.view.m_fPosition[m];
    h.Tick();
    EXPECT_EQ(h.view.m_nNet1[m], 0);
    EXPECT_FLOAT_EQ(h.view.m_fPosition[m], held);

    // Regulation off: a sector per tick whatever the text says.
    h.view.m_nParam1[m] = 0;
    h.view.m_nState[stop] = 0;
    h.view.m_nState[run] = 1;
    h.Tick();
    h.Tick();
    EXPECT_NEAR(h.view.m_fPosition[m], airmotor::Turn(held, 10.0f, true), 1e-4);
}

// Both air motors: the clockwise regulator's label and the phase step of a running tick agree
// for any stored speed text. The motors turn at 0..100 % (0 stands still, 100 % a sector per
// tick as without regulation); a text outside it, or not a number, shows the percentage it
// turns at, and the stored text stays.
TEST(AirMotor, RegulatorLabelShowsTheSpeedItTurnsAt) {
    struct Case {
        const char* text;
        const char* label;
    };
    const Case cases[] = {{"150", "100%"}, {"100", "100%"}, {"99", "99%"}, {"1", "1%"}, {"0", "0%"},
                          {"-5", "0%"},    {"abc", "0%"},   {"", "0%"},    {"50x", "50%"}};
    for (const int type : {kMotor, kReversible}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::to_string(type) + " \"" + c.text + "\"");
            FamilyHarness h;
            const int m = h.Place(type, 150, 100);
            h.view.m_nParam2[m] = 0;
            h.view.m_strText1[m] = c.text;
            const int coil = h.Place(9003, 40, 40);
            h.view.m_strName[coil] = h.view.m_strText9[m];
            h.Simulate();
            h.view.m_nState[coil] = 1;
            RecordingDC dc;
            CallFamily(h, dc, m, 7, 100, 100, 5.0);
            const auto labels = pneutest::PercentLabels(dc);
            ASSERT_EQ(labels.size(), 1u);
            EXPECT_EQ(labels[0], c.label);
            EXPECT_EQ(h.view.m_nNet1[m], 1);
            EXPECT_FLOAT_EQ(h.view.m_fPosition[m], pneutest::LabelPercent(labels[0]) / 10.0f);
            EXPECT_EQ(h.view.m_strText1[m], c.text);
        }
    }
}

// The reversible motor runs clockwise on -MD and counter-clockwise on -MI, and holds its phase
// in the centre position; a reversal erases the other way's arrowhead.
TEST(AirMotor, ReversibleRunsBothWaysAndErasesTheOldHead) {
    FamilyHarness h;
    const int cw = SwitchedCoil(h, 40, "-S1", "-MD");
    const int ccw = SwitchedCoil(h, 80, "-S2", "-MI");
    const int m = h.Place(kReversible, 150, 100);
    h.view.m_nParam2[m] = 0;  // counter-clockwise unregulated: 10 per tick
    h.Simulate();
    h.view.m_nState[ccw] = 1;
    h.Tick();  // the coil picks up at pass 7; the valve follows from the next tick
    EXPECT_FLOAT_EQ(h.view.m_fPosition[m], 0.0f);
    h.Tick();
    EXPECT_FLOAT_EQ(h.view.m_fPosition[m], 70.0f);
    h.Tick();
    EXPECT_FLOAT_EQ(h.view.m_fPosition[m], 60.0f);
    EXPECT_EQ(h.view.m_nNet5[m], 1);
    h.view.m_nState[ccw] = 0;
    h.Tick();
    EXPECT_FLOAT_EQ(h.view.m_fPosition[m], 50.0f);  // the coil drops at pass 7 of this tick
    h.Tick();
    h.Tick();
    EXPECT_FLOAT_EQ(h.view.m_fPosition[m], 50.0f);  // closed centre: no creep
    EXPECT_EQ(h.view.m_nNet1[m] + h.view.m_nNet2[m], 0);

    h.view.m_nState[cw] = 1;
    h.Tick();
    RecordingDC dc;
    h.view.OnTimer(1);
    h.Paint(dc);
    EXPECT_FLOAT_EQ(h.view.m_fPosition[m], 55.0f);
    EXPECT_EQ(h.view.m_nNet4[m], 1);
    EXPECT_EQ(h.view.m_nNet5[m], 0);
    // The counter-clockwise head's first line, drawn in white in the clockwise run.
    int erased = 0;
    for (const std::string& l : dc.FullLines())
        if (l.find("line 493 287 487 292") != std::string::npos && l.find("pen=solid,1,FFFFFF") != std::string::npos)
            ++erased;
    EXPECT_GT(erased, 0);
}

// ---- electric actuator: driver lookup ---------------------------------------------------------

struct Part {
    int type;
    const char* name;
    int state;
    int value;
};

struct LookupCase {
    const char* what;
    std::string params;
    std::vector<Part> parts;
    int net1Before, net2Before;
    int net1, net2, value, mode;
};

std::string Params(const char* drive, int driveFlag, const char* motor, int motorFlag) {
    ActuatorParams p;
    p.drive = drive;
    p.driveFlag = driveFlag;
    p.motor = motor;
    p.motorFlag = motorFlag;
    return FormatActuatorParams(p);
}

TEST(ElectricActuator, DriverLookupPerMode) {
    const std::string drive = Params("-G", 1, "-M", 0), motor = Params("-G", 0, "-M2", 1), coils = Params("-G", 0, "-M", 0);
    const std::vector<LookupCase> cases = {
        {"a.c. drive forward", drive, {{1056, "-G", 0, 4000}}, 0, 0, 1, 0, 4000, 1},
        {"a.c. drive reverse", drive, {{1056, "-G", 0, -4000}}, 0, 0, 0, 1, -4000, 1},
        {"a.c. drive stopped", drive, {{1056, "-G", 0, 0}}, 1, 0, 0, 0, 0, 1},
        {"d.c. drive", drive, {{1061, "-G", 0, 2400}}, 0, 0, 1, 0, 2400, 1},
        {"the last drive decides", drive, {{1056, "-G", 0, 4000}, {1061, "-G", 0, 0}}, 0, 0, 0, 0, 0, 1},
        {"no drive of that name", drive, {{1056, "-G2", 0, 4000}, {1000, "-G", 1, 3}}, 1, 0, 1, 0, 0, 7},
        {"motor low forward", motor, {{1005, "-M2", 0, 1}}, 0, 0, 1, 0, 30, 2},
        {"motor high reverse", motor, {{1003, "-M2", 0, 4}}, 0, 0, 0, 1, 60, 2},
        {"motor stopped", motor, {{1005, "-M2", 0, 0}}, 0, 1, 0, 0, 0, 2},
        {"motor state out of range", motor, {{1005, "-M2", 0, 9}}, 0, 1, 0, 1, 0, 2},
        {"coil extend", coils, {{9000, "-MD", 1, 0}}, 0, 0, 1, 0, 0, 0},
        {"coil released", coils, {{9000, "-MD", 0, 0}}, 1, 0, 0, 0, 0, 0},
        {"inactive namesake after an energised coil", coils, {{9000, "-MD", 1, 0}, {7000, "-MD", 0, 0}}, 0, 0, 1, 0, 0, 0},
        {"both directions", coils, {{8008, "-MD", 1, 0}, {9003, "-MI", 1, 0}}, 0, 0, 1, 1, 0, 0},
        {"GRAFCET action and logic output", coils, {{10103, "-MI", 1, 0}, {10060, "-MD", 0, 0}}, 1, 0, 0, 1, 0, 0},
        {"other types are no drivers", coils, {{10050, "-MD", 1, 0}, {1056, "-MI", 1, 0}}, 0, 1, 0, 1, 0, 0},
        {"flag digit other than 1: no search", Params("-G", 2, "-M", 0), {{9000, "-MD", 1, 0}}, 0, 1, 0, 1, 0, 7},
        {"malformed text: no driver, nothing commanded", "000.025.", {{9000, "-MD", 1, 0}}, 0, 1, 0, 0, 0, 7},
        {"a designation past its field: no driver", "000.025.050.075.100.-G123456.1.-M   .0", {{1056, "-G123", 0, 4000}}, 0, 0, 0, 0, 0, 7},
    };
    for (const LookupCase& c : cases) {
        SCOPED_TRACE(c.what);
        FamilyHarness h;
        for (const Part& p : c.parts) {
            const int i = h.Place(p.type, 0, 0);
            h.view.m_strName[i] = p.name;
            h.view.m_nState[i] = p.state;
            h.view.m_nValue[i] = p.value;
        }
        const int a = h.Place(kActuator, 100, 100);
        h.view.m_strText8[a] = c.params;
        h.view.m_bSimulating = 1;
        h.view.m_nNet1[a] = c.net1Before;
        h.view.m_nNet2[a] = c.net2Before;
        h.view.m_nAux6[a] = 7;
        h.view.m_fPosition[a] = 352.0f;
        CallFamily(h, h.dc, a, 7);
        EXPECT_EQ(h.view.m_nNet1[a], c.net1);
        EXPECT_EQ(h.view.m_nNet2[a], c.net2);
        EXPECT_EQ(h.view.m_nValue[a], c.value);
        EXPECT_EQ(h.view.m_nAux6[a], c.mode);
        h.view.m_bSimulating = 0;
    }
}

// A paint while a property dialog holds the edit buffer leaves the buffer alone.
TEST(ElectricActuator, PaintLeavesTheEditBufferAlone) {
    FamilyHarness h;
    const int a = h.Place(kActuator, 100, 100);
    g_nEditNet1 = g_nEditNet2 = g_nEditState = g_nEditPosition = g_nEditValue = 77;
    g_nEditAux1 = g_nEditAux6 = g_nEditParam8 = g_nEditVariant = 77;
    g_strEditText8 = "buffer";
    RecordingDC dc;
    h.Paint(dc);  // edit mode
    h.view.m_bSimulating = 1;
    h.view.m_nNet1[a] = 1;
    for (int pass = 0; pass < 8; ++pass) CallFamily(h, dc, a, pass);
    h.view.m_bSimulating = 0;
    for (int v : {g_nEditNet1, g_nEditNet2, g_nEditState, g_nEditPosition, g_nEditValue, g_nEditAux1, g_nEditAux6,
                  g_nEditParam8, g_nEditVariant})
        EXPECT_EQ(v, 77);
    EXPECT_EQ(g_strEditText8, "buffer");
    EXPECT_GT(h.view.m_fPosition[a], 352.0f);
    g_nEditNet1 = g_nEditNet2 = g_nEditState = g_nEditPosition = g_nEditValue = 0;
    g_nEditAux1 = g_nEditAux6 = g_nEditParam8 = g_nEditVariant = 0;
    g_strEditText8.clear();
}

// The lookup happens at pass 7 only.
TEST(ElectricActuator, DriversAreReadAtPassSevenOnly) {
    FamilyHarness h;
    const int coil = h.Place(9000, 0, 0);
    h.view.m_strName[coil] = "-MD";
    h.view.m_nState[coil] = 1;
    const int a = h.Place(kActuator, 100, 100);
    h.view.m_bSimulating = 1;
    h.view.m_fPosition[a] = 352.0f;
    for (int pass = 0; pass < 7; ++pass) CallFamily(h, h.dc, a, pass);
    EXPECT_EQ(h.view.m_nNet1[a], 0);
    CallFamily(h, h.dc, a, 7);
    EXPECT_EQ(h.view.m_nNet1[a], 1);
}

// ---- electric actuator: carriage -------------------------------------------------------------

// Eight calls of the picture routine make a tick.
float TickOf(eactuator::Picture& p, int ticks) {
    NullDC dc;
    for (int t = 0; t < ticks; ++t)
        for (int pass = 0; pass < 8; ++pass) eactuator::PaintPicture(dc, 3.0, 0, 0, true, p);
    return p.position;
}

// The same travel per tick both ways, rising with the speed, fractions kept.
TEST(ElectricActuator, CarriageTravelPerTickBySpeedAndDirection) {
    struct Case {
        const char* percent;
        float perTick;
    } cases[] = {{"5", 1.0f},  {"x", 1.0f},  {"25", 2.5f},  {"30", 3.0f},  {"40", 4.0f},
                 {"45", 6.0f}, {"50", 8.0f}, {"55", 12.0f}, {"100", 48.0f}, {"250", 48.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.percent);
        eactuator::Picture out;
        out.position = 300.0f;
        out.extend = 1;
        out.regulatedExtend = 1;
        out.percentExtend = c.percent;
        EXPECT_NEAR(TickOf(out, 1), 300.0f + c.perTick, 1e-3);
        EXPECT_NEAR(TickOf(out, 1), 300.0f + 2 * c.perTick, 1e-3);
        EXPECT_EQ(out.moving, 1);
        eactuator::Picture back;
        back.position = 400.0f;
        back.retract = 1;
        back.regulatedRetract = 1;
        back.percentRetract = c.percent;
        EXPECT_NEAR(TickOf(back, 1), 400.0f - c.perTick, 1e-3);
    }
    float last = 0.0f;
    for (int speed = 1; speed <= 100; ++speed) {
        const float d = eactuator::TravelPerTick(speed);
        EXPECT_GE(d, last) << speed;
        last = d;
    }
}

// Speeds from the drivers: a drive's value / 120 when it points the way, a two-speed motor's
// 30 or 60, 100 otherwise; the regulated percentage wins.
TEST(ElectricActuator, RunSpeedFromTheDriver) {
    eactuator::Picture p;
    EXPECT_EQ(eactuator::RunSpeed(p, true), 100);
    p.mode = eactuator::kSpeedDrive;
    p.value = 4000;
    EXPECT_EQ(eactuator::RunSpeed(p, true), 33);
    EXPECT_EQ(eactuator::RunSpeed(p, false), 100);
    p.value = 99999;
    EXPECT_EQ(eactuator::RunSpeed(p, true), 100);
    p.mode = eactuator::kTwoSpeedMotor;
    p.value = 30;
    EXPECT_EQ(eactuator::RunSpeed(p, false), 30);
    p.regulatedRetract = 1;
    p.percentRetract = "0";
    EXPECT_EQ(eactuator::RunSpeed(p, false), 1);
}

// At the ends the carriage stops with its direction still set; both directions at once hold
// it, drawn standing; edit mode puts it at its start position.
TEST(ElectricActuator, EndsBothDirectionsAndEditMode) {
    eactuator::Picture p;
    p.position = 480.0f;
    p.extend = 1;
    EXPECT_FLOAT_EQ(TickOf(p, 1), 483.0f);
    EXPECT_FLOAT_EQ(TickOf(p, 1), 483.0f);
    EXPECT_EQ(p.moving, 0);
    EXPECT_EQ(p.extend, 1);

    p.position = 300.0f;
    p.retract = 1;
    p.moving = 1;
    EXPECT_FLOAT_EQ(TickOf(p, 3), 300.0f);
    EXPECT_EQ(p.moving, 0);

    for (int start : {0, 1, 2, 7, INT_MIN}) {
        eactuator::Picture e;
        e.start = start;
        e.extend = 1;
        e.position = 400.0f;
        NullDC dc;
        eactuator::PaintPicture(dc, 3.0, 0, 0, false, e);
        EXPECT_FLOAT_EQ(e.position, start == 1 ? 222.0f : (start == 2 ? 483.0f : 352.0f));
        EXPECT_EQ(e.extend, 0);
    }
}

// The body is drawn where the screen shows another or none (an erase, a whole draw: shown -1):
// when the carriage starts or stops, and once after an erase, not in every call after it; the
// carriage and the sensors in every call.
TEST(ElectricActuator, BodyDrawnWhereTheScreenShowsAnother) {
    eactuator::Picture p;
    p.fitted = {1, 0, 0, 0, 1};
    p.extend = 1;
    p.shown = 0;  // the standing body, as the run starts from edit mode
    RecordingDC dc;
    eactuator::PaintPicture(dc, 5.0, 0, 0, true, p);  // starts: running body
    eactuator::PaintPicture(dc, 5.0, 0, 0, true, p);
    EXPECT_EQ(p.shown, 1);
    std::vector<std::string> lines = dc.Lines();
    EXPECT_EQ(Count(lines, "image 0 0 656 121"), 1);
    EXPECT_EQ(Count(lines, " 141 121 from"), 2);
    EXPECT_EQ(Count(lines, " 25 73 from"), 4);
    EXPECT_EQ(Count(lines, "image 280 -75 25 73"), 2);  // the sensor at 0 %
    EXPECT_EQ(Count(lines, "image 540 -75 25 73"), 2);  // the sensor at 100 %

    // After an erase: once in the eight calls of a tick, though the carriage runs on.
    RecordingDC erased;
    p.shown = -1;
    for (int pass = 0; pass < 8; ++pass) eactuator::PaintPicture(erased, 5.0, 0, 0, true, p);
    EXPECT_EQ(Count(erased.Lines(), "image 0 0 656 121"), 1);
    EXPECT_EQ(p.shown, 1);

    // Held by both directions: the standing body, once.
    RecordingDC held;
    p.retract = 1;
    for (int pass = 0; pass < 8; ++pass) eactuator::PaintPicture(held, 5.0, 0, 0, true, p);
    EXPECT_EQ(Count(held.Lines(), "image 0 0 656 121"), 1);
    EXPECT_EQ(p.shown, 0);
    EXPECT_EQ(p.moving, 0);

    // A context that draws nothing leaves what the screen shows as it was.
    NullDC quiet;
    p.retract = 0;
    eactuator::PaintPicture(quiet, 5.0, 0, 0, true, p);
    EXPECT_EQ(p.shown, 0);
    EXPECT_EQ(p.moving, 1);
}

// ---- electric actuator: sensors --------------------------------------------------------------

TEST(ElectricActuator, DetectionWindows) {
    struct Case {
        int percent;
        float low, high;
    } cases[] = {{0, 217, 227}, {25, 282, 292}, {50, 347, 357}, {100, 477, 487}, {33, 302.81f, 312.79f}};
    for (const Case& c : cases) {
        EXPECT_TRUE(eactuator::Detects(c.percent, c.low)) << c.percent;
        EXPECT_TRUE(eactuator::Detects(c.percent, c.high)) << c.percent;
        EXPECT_FALSE(eactuator::Detects(c.percent, c.low - 0.05f)) << c.percent;
        EXPECT_FALSE(eactuator::Detects(c.percent, c.high + 0.05f)) << c.percent;
    }
}

// Each kind switches its own sensors named like a fitted sensor (and the logic contacts), with
// the indicator of the carriage's place; the pictures follow the kind.
TEST(ElectricActuator, SensorsOfTheirKindAreSwitched) {
    struct Case {
        int kind;
        int switched;
        int notSwitched;
        const char* picture;
    } cases[] = {{0, 8013, 7500, "image 410 -75 25 73"}, {1, 7521, 8012, "image 410 -75 25 73"},
                 {2, 7508, 7502, "image 410 -75 25 73"}, {3, 7535, 7508, "image 405 -30 41 24"},
                 {4, 7550, 7551, "image 405 -75 40 75"}, {5, 7559, 7554, "image 410 -75 25 72"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        FamilyHarness h;
        const int a = h.Place(kActuator, 0, 0);
        const int yes = h.Place(c.switched, 0, 0);
        const int no = h.Place(c.notSwitched, 0, 0);
        const int logic = h.Place(10051, 0, 0);
        const int far = h.Place(c.switched, 0, 0);
        for (int s : {yes, no, logic}) h.view.m_strName[s] = "-B3";
        h.view.m_strName[far] = "-B1";
        h.view.m_nVariant[a] = c.kind;
        h.view.m_strText3[a] = "-B1";
        h.view.m_strText5[a] = "-B3";
        h.view.m_nParam5[a] = 1;  // sensor 3 at 50 %, sensor 1 at 0 %
        h.view.m_bSimulating = 1;
        h.view.m_fPosition[a] = 352.0f;
        h.view.m_nState[no] = 1;
        h.view.m_nState[far] = 1;
        RecordingDC dc;
        CallFamily(h, dc, a, 7, 0, 0, 5.0);
        EXPECT_EQ(h.view.m_nAux3[a], 1);
        EXPECT_EQ(h.view.m_nAux1[a], 0);
        EXPECT_EQ(h.view.m_nState[yes], 1);
        EXPECT_EQ(h.view.m_nState[logic], 1);
        EXPECT_EQ(h.view.m_nState[no], 1);   // not of the kind: untouched
        EXPECT_EQ(h.view.m_nState[far], 0);  // sensor 1 (0 %) is fitted by default and sees nothing
        EXPECT_EQ(Count(dc.Lines(), c.picture), 1);
        h.view.m_bSimulating = 0;
    }
}

// A run through the engine: a coil -MD picks up, the carriage runs from the centre at 50 % to
// the right end and the limit switch -FC1 of sensor 5 (100 %) is actuated there; -FC2 at the
// left end is not.
TEST(ElectricActuator, RunsToTheEndAndActuatesItsLimitSwitch) {
    FamilyHarness h;
    const int sw = SwitchedCoil(h, 40, "-S1", "-MD", 9000);
    const int a = h.Place(kActuator, 100, 100);
    const int fc1 = h.Place(8012, 300, 20);
    const int fc2 = h.Place(8013, 330, 20);
    h.view.m_strName[fc1] = "-FC1";
    h.view.m_strName[fc2] = "-FC2";
    h.Simulate();
    h.Tick();  // read and simulated at once: the first call puts the carriage at its start
    EXPECT_FLOAT_EQ(h.view.m_fPosition[a], 352.0f);
    h.view.m_nState[sw] = 1;
    h.Tick();  // the coil picks up at pass 7 of this tick
    EXPECT_EQ(h.view.m_nNet1[a], 0);
    h.Tick();  // and commands the actuator at pass 7 of the next
    EXPECT_EQ(h.view.m_nNet1[a], 1);
    float last = h.view.m_fPosition[a];
    for (int t = 0; t < 16; ++t) {
        h.Tick();
        EXPECT_FLOAT_EQ(h.view.m_fPosition[a], std::min(last + 8.0f, 483.0f));
        last = h.view.m_fPosition[a];
    }
    h.Tick();
    EXPECT_FLOAT_EQ(h.view.m_fPosition[a], 483.0f);
    h.Tick();
    EXPECT_EQ(h.view.m_nState[a], 0);
    EXPECT_EQ(h.view.m_nState[fc1], 1);
    EXPECT_EQ(h.view.m_nState[fc2], 0);
    EXPECT_EQ(h.view.m_nAux5[a], 1);
    EXPECT_EQ(h.view.m_nNet1[a], 1);

    // Stop, and the next edit-mode paint puts the carriage back at its start.
    h.view.OnModeStop();
    h.Paint(h.dc);
    EXPECT_FLOAT_EQ(h.view.m_fPosition[a], 352.0f);
    EXPECT_EQ(h.view.m_nNet1[a], 0);
    EXPECT_EQ(h.view.m_nState[fc1], 0);
}

// Through the engine, what each paint draws of the body: the tick the carriage starts in and
// the one it stops in draw it once, the ticks between not at all, and a paint after an erase
// once, not in each of its passes (a symbol after the actuator in the slot order that lies over
// the body, drawn once by that paint, stays over it, as the tick that starts or stops the
// carriage leaves it).
TEST(ElectricActuator, EachPaintDrawsTheBodyWhereTheScreenShowsAnother) {
    FamilyHarness h;
    const int extend = SwitchedCoil(h, 40, "-S1", "-MD", 9000);
    const int retract = SwitchedCoil(h, 80, "-S2", "-MI", 9000);
    const int a = h.Place(kActuator, 100, 100);
    h.Place(8008, 110, 100);  // a switch after it in the slot order, over its body
    h.view.m_nParam8[a] = 2;  // starts at the right end
    auto bodies = [&](bool erased) {
        RecordingDC dc;
        if (erased) {
            h.view.OnEraseBkgnd(dc);
            h.Paint(dc);
        } else {
            h.Tick(dc);
        }
        return Count(dc.Lines(), " 393 72 from");  // the body at zoom 3, standing or running
    };
    h.Simulate();
    h.Tick();
    h.view.m_nState[extend] = 1;  // extend commanded at the right end: it stands
    for (int t = 0; t < 3; ++t) EXPECT_EQ(bodies(false), 0);
    EXPECT_EQ(h.view.m_nNet1[a], 1);
    EXPECT_EQ(h.view.m_nState[a], 0);
    EXPECT_EQ(bodies(true), 1);  // standing, after an erase
    EXPECT_EQ(bodies(false), 0);
    h.view.m_nState[extend] = 0;
    h.view.m_nState[retract] = 1;
    std::vector<int> drawn;
    for (int t = 0; t < 3; ++t) drawn.push_back(bodies(false));
    EXPECT_EQ(drawn, (std::vector<int>{0, 1, 0}));  // picked up, then it starts at pass 7
    EXPECT_EQ(h.view.m_nState[a], 1);
    EXPECT_EQ(bodies(true), 1);  // running, after an erase
    EXPECT_EQ(bodies(false), 0);
    drawn.clear();
    for (int t = 0; t < 100 && h.view.m_nState[a] == 1; ++t) drawn.push_back(bodies(false));
    EXPECT_EQ(h.view.m_nState[a], 0);
    EXPECT_FLOAT_EQ(h.view.m_fPosition[a], 222.0f);
    ASSERT_GE(drawn.size(), 2u);
    EXPECT_EQ(drawn.back(), 1);  // the tick it stops in
    EXPECT_EQ(std::count(drawn.begin(), drawn.end(), 0), static_cast<long>(drawn.size()) - 1);
    EXPECT_EQ(bodies(false), 0);
    EXPECT_EQ(bodies(true), 1);  // standing, after an erase
}

// ---- all files --------------------------------------------------------------------------------

// Only the actuator's sensors go into the shared table, not its parameter text (label 8) or
// its driver's designation.
TEST(ElectricActuator, PublishesItsSensorsOnly) {
    FamilyHarness h;
    const int a = h.Place(kActuator, 100, 100);
    h.view.m_nParam8[a] = 1;  // left end
    h.view.m_nParam9[a] = 1;
    g_bAllFilesMode = 1;
    ClearSharedSignalsForStart(&h.view);
    h.view.m_bSimulating = 1;
    h.view.AllFilesPublish();
    std::vector<std::string> names;
    for (int j = 0; j < kSharedSignalCount; ++j)
        if (!g_strSharedName[static_cast<size_t>(j)].empty()) names.push_back(g_strSharedName[static_cast<size_t>(j)]);
    EXPECT_EQ(names, (std::vector<std::string>{"-FC2", "-FC1"}));
    ReleaseSharedSignals(&h.view);
    g_bAllFilesMode = 0;
    h.view.m_bSimulating = 0;
}

// In all-files mode the coupling shows every switch of the actuator's kind to the other
// schematics, named or not, through the view's own entries of the table.
TEST(ElectricActuator, AllFilesCouplingWritesItsKindsSwitches) {
    FamilyHarness h;
    const int a = h.Place(kActuator, 100, 100);
    const int other = h.Place(8013, 0, 0);
    h.view.m_strName[other] = "-X9";
    h.view.m_nState[other] = 1;
    const int inductive = h.Place(7500, 0, 0);
    h.view.m_strName[inductive] = "-X8";
    g_bAllFilesMode = 1;
    ClearSharedSignalsForStart(&h.view);
    h.view.m_bSimulating = 1;
    h.view.m_fPosition[a] = 352.0f;
    CallFamily(h, h.dc, a, 7);
    EXPECT_EQ(FindSharedSignal("-X8"), -1);
    const int j = FindSharedSignal("-X9");
    ASSERT_GE(j, 0);
    EXPECT_EQ(g_nSharedState[static_cast<size_t>(j)], 1);
    EXPECT_EQ(SharedSignalOwner(j), &h.view);
    ReleaseSharedSignals(&h.view);
    g_bAllFilesMode = 0;
    h.view.m_bSimulating = 0;
}

// ---- edit mode, preview, hostile slots ---------------------------------------------------------

// Every type draws its preview in the paint routine's pen and writes nothing into the free slot.
TEST(PneumaticMotion, PreviewsDrawAndWriteNothing) {
    for (int type : {kCup, kMotor, kReversible, kActuator}) {
        SCOPED_TRACE(type);
        FamilyHarness h;
        h.Place(9000, 0, 0);
        const int free = h.view.m_nCount;
        h.view.m_fPosition[free] = 5.0f;
        h.view.m_nNet1[free] = 3;
        RecordingDC dc;
        h.view.m_crPen = RGB(255, 0, 0);
        ASSERT_TRUE(h.DrawPreview(type, dc));
        EXPECT_FALSE(dc.Lines().empty());
        EXPECT_FLOAT_EQ(h.view.m_fPosition[free], 5.0f);
        EXPECT_EQ(h.view.m_nNet1[free], 3);
    }
}

// Edit mode resets the run-time members of the pneumatic types.
TEST(PneumaticMotion, EditModeResets) {
    FamilyHarness h;
    const int cup = h.Place(kCup, 0, 0);
    const int m = h.Place(kReversible, 0, 300);
    h.view.m_nState[cup] = 1;
    h.view.m_nNet1[cup] = 1;
    h.view.m_fPosition[m] = 33.0f;
    h.view.m_nNet5[m] = 1;
    RecordingDC dc;
    h.Paint(dc);
    EXPECT_EQ(h.view.m_nState[cup], 0);
    EXPECT_EQ(h.view.m_nNet1[cup], 0);
    EXPECT_FLOAT_EQ(h.view.m_fPosition[m], 0.0f);
    EXPECT_EQ(h.view.m_nNet5[m], 0);
}

// Extreme places, damaged parameter texts, odd variants and speeds: the run goes on, drawn and
// headless, and every position stays in its range.
TEST(PneumaticMotion, HostileSlotsSimulateAndDraw) {
    FamilyHarness h;
    const int on = SwitchedCoil(h, 40, "-S1", "-MD");
    const int onA = SwitchedCoil(h, 80, "-S2", "-M+");
    const int places[][2] = {{INT_MAX, INT_MAX}, {INT_MIN, INT_MIN}, {0, 0}, {INT_MAX - 3, INT_MIN + 2}};
    std::vector<int> slots;
    int n = 0;
    for (int type : {kCup, kMotor, kReversible, kActuator})
        for (const auto& p : places) {
            const int i = h.Place(type, p[0], p[1]);
            h.view.m_nOrientation[i] = n % 8;
            h.view.m_nVariant[i] = (n * 7) % 11 - 2;
            h.view.m_strText1[i] = n % 2 ? "1e38" : "-45";
            h.view.m_strText2[i] = "nan";
            h.view.m_strText8[i] = n % 3 ? std::string(200, '9') : "  .";
            h.view.m_nParam8[i] = n % 2 ? INT_MIN : INT_MAX;
            h.view.m_nParam3[i] = 1;
            h.view.m_strName[i] = std::string(300, 'x');
            slots.push_back(i);
            ++n;
        }
    // A valid text with a drive and a motor of designations that fill their fields.
    const int a = h.Place(kActuator, 10, 10);
    h.view.m_strText8[a] = Params("ABCDE", 1, "VWXYZ", 1);
    slots.push_back(a);
    h.Simulate();
    h.view.m_nState[on] = 1;
    h.view.m_nState[onA] = 1;
    RecordingDC dc;
    for (int t = 0; t < 6; ++t) {
        h.Tick();
        h.view.OnTimer(1);
        h.Paint(dc);
    }
    EXPECT_EQ(h.view.m_bSimulating, 1);
    for (int i : slots) {
        const float p = h.view.m_fPosition[i];
        if (h.view.m_nType[i] == kActuator) {
            EXPECT_GE(p, 222.0f);
            EXPECT_LE(p, 483.0f);
        } else {
            EXPECT_GE(p, 0.0f);
            EXPECT_LT(p, 80.0f);
        }
    }
    h.view.OnModeStop();
    h.Paint(dc);
}

}  // namespace

}  // namespace
}  // namespace zvt_families_pneumatic_motion_pneumatic_motion_test
