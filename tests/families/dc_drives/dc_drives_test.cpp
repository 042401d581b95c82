// D.c. power parts and their control unit on small circuits built in code, and the ramp and
// parameter reading on their own.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "../common/preview_check.h"
#include "engine/simulation.h"
#include "families/dc_drives/drive.h"
#include "platform/recording_dc.h"
#include "platform/window.h"
#include "rig.h"

namespace zvt_families_dc_drives_dc_drives_test {
namespace {

namespace {

using dctest::ControlWithRunSwitch;
using dctest::Feed;
using dctest::FedPowerPart;

constexpr const char* kEarthFault = "Se esta alimentado una conexion de masa";

std::string Letters(const FamilyHarness& h, const std::vector<int>& wires) {
    std::string s;
    for (int w : wires) s += h.Letter(w);
    return s;
}

// ---- power parts --------------------------------------------------------------------------------

// The fed state by the supply letters, and the output letters by fed state and mode: '+' and
// '-' (armature, then field) only while fed in the forward mode; nothing otherwise.
TEST(DcPowerPart, OutputsByFedStateAndMode) {
    struct Case {
        int type;
        const char* supply;
        char mode;
        int fed;
        const char* outputs;
    };
    const Case cases[] = {
        {1060, "123P", '1', 1, "+-+-"}, {1060, "312", '1', 1, "+-+-"}, {1060, "123", '0', 1, "0000"},
        {1060, "123", '2', 1, "0000"},  {1060, "12N", '1', 0, "0000"}, {1060, "112", '1', 0, "0000"},
        {1059, "231", '1', 1, "+-"},    {1059, "123", '0', 1, "00"},   {1059, "+-3", '1', 0, "00"},
        {1058, "2N", '1', 1, "+-+-"},   {1058, "N3", '1', 1, "+-+-"},  {1058, "12", '1', 0, "0000"},
        {1058, "+-", '1', 0, "0000"},   {1057, "1N", '1', 1, "+-"},    {1057, "NN", '1', 0, "00"},
        {1057, "1N", '3', 1, "00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.type << " '" << c.supply << "' mode " << c.mode);
        FamilyHarness h;
        std::vector<int> out;
        const int p = FedPowerPart(h, c.type, c.supply, "-G", 60, 100, &out);
        h.Simulate();
        SetLetter(h.view.m_szTerm9[p], c.mode);
        h.Tick();
        EXPECT_TRUE(h.Messages().empty());
        EXPECT_EQ(h.view.m_nState[p], c.fed);
        EXPECT_EQ(h.view.m_nPrevState[p], c.fed);
        EXPECT_EQ(Letters(h, out), c.outputs);
    }
}

// A live protective earth stops the run; 'P', an unfed wire or no wire does not.
TEST(DcPowerPart, LiveProtectiveEarthStopsTheRun) {
    struct Case {
        int type;
        const char* supply;
        bool fault;
    };
    for (const Case& c : {Case{1060, "123P", false}, Case{1060, "1230", false}, Case{1060, "123 ", false},
                          Case{1060, "1231", true}, Case{1059, "123N", true}, Case{1058, "1NP", false},
                          Case{1057, "1N+", true}}) {
        SCOPED_TRACE(testing::Message() << c.type << " '" << c.supply << "'");
        FamilyHarness h;
        FedPowerPart(h, c.type, c.supply);
        h.Simulate();
        h.Tick();
        EXPECT_EQ(h.view.m_bSimulating, c.fault ? 0 : 1);
        EXPECT_EQ(h.Messages(), c.fault ? std::vector<std::string>{kEarthFault} : std::vector<std::string>{});
    }
}

// What a power part writes goes through the clash check: '+' into a wire that carries a phase
// is a short circuit, into one that carries '+' already nothing. The three-phase armature
// outputs lie at x 3 and 15: a wire ending where the field variant has M1 is not joined.
TEST(DcPowerPart, OutputWritesAreChecked) {
    {
        FamilyHarness h;
        std::vector<int> out;
        const int p = FedPowerPart(h, 1060, "123", "-G", 60, 100, &out);
        Feed(h, '1', 60, 150, 0, true);  // M1's wire ends at (60, 150)
        h.Simulate();
        SetLetter(h.view.m_szTerm9[p], '1');
        h.Tick();
        EXPECT_EQ(h.Messages(), std::vector<std::string>{kShortCircuit});
    }
    {
        FamilyHarness h;
        std::vector<int> out;
        const int p = FedPowerPart(h, 1060, "123", "-G", 60, 100, &out);
        Feed(h, '+', 60, 150, 0, true);
        h.Simulate();
        SetLetter(h.view.m_szTerm9[p], '1');
        h.Tick();
        EXPECT_TRUE(h.Messages().empty());
        EXPECT_EQ(Letters(h, out), "+-+-");
    }
    {
        FamilyHarness h;
        const int p = FedPowerPart(h, 1059, "123");
        const int stray = h.Wire(60, 130, 60, 150);
        h.Simulate();
        SetLetter(h.view.m_szTerm9[p], '1');
        h.Tick();
        EXPECT_EQ(h.Letter(stray), '0');
    }
}

// The body is filled at pass 7 only when the fed state changed since it was last drawn, and
// again after an erase.
TEST(DcPowerPart, FillsTheBodyOnAChangeOnly) {
    FamilyHarness h;
    FedPowerPart(h, 1058, "1NP");
    h.Simulate();
    auto greyFills = [&h] {
        RecordingDC rec;
        h.view.OnTimer(1);
        h.view.OnDraw(rec);
        int fills = 0;
        for (const DrawRecord& r : rec.Records())
            if (r.geometry.rfind("polygon", 0) == 0 && r.state.find("brush=solid,C0C0C0") != std::string::npos) ++fills;
        return fills;
    };
    EXPECT_EQ(greyFills(), 1);
    EXPECT_EQ(greyFills(), 0);
    h.view.OnEraseBkgnd(h.dc);
    EXPECT_EQ(greyFills(), 1);
}

// ---- the ramp and the parameter string ----------------------------------------------------------

TEST(DcRamp, ParametersAreReadByPositionAndBounded) {
    const dcdrive::Parameters d = dcdrive::ReadParameters("1-050-230-0050-2000-05-07");
    EXPECT_TRUE(d.potentiometer);
    EXPECT_EQ(d.minVolts, 50);
    EXPECT_EQ(d.maxVolts, 230);
    EXPECT_EQ(d.maxSpeed, 2000);
    EXPECT_EQ(d.accelSeconds, 5);
    EXPECT_EQ(d.decelSeconds, 7);
    // A string ending inside a field reads the characters present; none read 0.
    const dcdrive::Parameters s = dcdrive::ReadParameters("0-050-23");
    EXPECT_FALSE(s.potentiometer);
    EXPECT_EQ(s.maxVolts, 23);
    EXPECT_EQ(s.maxSpeed, 0);
    EXPECT_EQ(s.accelSeconds, 0);
    EXPECT_EQ(dcdrive::ReadParameters("").minVolts, 0);
    // Exponents, infinities and negative ramp times stay within bounds.
    const dcdrive::Parameters x = dcdrive::ReadParameters("0-9e9-inf-0050--999-.5--5");
    EXPECT_EQ(x.minVolts, dcdrive::kMaxSetVolts);
    EXPECT_EQ(x.maxVolts, 0);
    EXPECT_EQ(x.maxSpeed, -999);
    EXPECT_EQ(x.accelSeconds, 0.5);
    EXPECT_EQ(x.decelSeconds, 0);
    EXPECT_EQ(dcdrive::ReadParameters(std::string("0-0\0" "050", 7)).minVolts, 0);
}

// Output values, in hundredths of a volt, after given ticks of the ramp.
TEST(DcRamp, ValuesAtGivenTicks) {
    struct Case {
        const char* content;
        double set;
        bool run;
        int start;
        int ticks;
        int value;
    };
    const Case cases[] = {
        // 50 V with 5 s: 1 V a tick, there after 50 ticks and held.
        {"0-050-230-0050-2000-05-05", 50, true, 0, 1, 100},
        {"0-050-230-0050-2000-05-05", 50, true, 0, 50, 5000},
        {"0-050-230-0050-2000-05-05", 50, true, 0, 70, 5000},
        // 230 V with 5 s: 4.6 V a tick, also 50 ticks.
        {"0-050-230-0050-2000-05-05", 230, true, 0, 1, 460},
        {"0-050-230-0050-2000-05-05", 230, true, 0, 50, 23000},
        // Steps below a hundredth add up: 5 V with 99 s rises 0.505 hundredths a tick.
        {"0-000-230-0050-2000-99-99", 5, true, 0, 2, 1},
        {"0-000-230-0050-2000-99-99", 5, true, 0, 100, 50},
        {"0-000-230-0050-2000-99-99", 5, true, 0, 990, 500},
        // No ramp time: at once.
        {"0-050-230-0050-2000-00-05", 80, true, 0, 1, 8000},
        {"0-050-230-0050-2000-05-00", 80, false, 8000, 1, 0},
        // Down at the set voltage's rate, to 0 and no further.
        {"0-050-230-0050-2000-05-05", 50, false, 5000, 1, 4900},
        {"0-050-230-0050-2000-05-05", 50, false, 5000, 50, 0},
        {"0-050-230-0050-2000-05-05", 50, false, 5000, 80, 0},
        // A set voltage of 0 comes down at the maximum voltage's rate (4.6 V a tick), or at
        // once without a maximum voltage.
        {"0-000-230-0050-2000-05-05", 0, false, 5000, 1, 4540},
        {"0-000-230-0050-2000-05-05", 0, true, 5000, 1, 4540},
        {"0-000-000-0050-2000-05-05", 0, false, 5000, 1, 0},
        // A lowered set voltage: down by its own step a tick, then held there.
        {"0-000-230-0050-2000-05-05", 40, true, 5000, 1, 4920},
        {"0-000-230-0050-2000-05-05", 40, true, 5000, 20, 4000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.content << " set " << c.set << " run " << c.run << " from " << c.start
                                        << " ticks " << c.ticks);
        const dcdrive::Parameters p = dcdrive::ReadParameters(c.content);
        dcdrive::RampState r{c.start, 0};
        for (int t = 0; t < c.ticks; ++t) dcdrive::StepRamp(r, c.run, c.set, p);
        EXPECT_EQ(r.value, c.value);
        EXPECT_GE(r.fraction, 0);
        EXPECT_LT(r.fraction, 1);
    }
}

// ---- the control unit ---------------------------------------------------------------------------

// A three-phase power part with field outputs named -G and its control unit, IN joined to V+
// through the control switch -S1; a d.c. motor with separate field on the outputs. Answers the
// slots through the members.
struct Drive {
    explicit Drive(FamilyHarness& h, const char* content = nullptr) {
        part = FedPowerPart(h, 1060, "123P", "-G", 60, 100, &outputs);
        motor = dctest::MotorOnOutputs(h, outputs, 60, 180);
        control = ControlWithRunSwitch(h, "-G", 60, 300, &runSwitch);
        if (content) h.view.m_strContent[control] = content;
    }
    std::vector<int> outputs;
    int part = -1, motor = -1, control = -1, runSwitch = -1;
};

// The default unit ramps its set voltage (0, raised to the minimum 50 V) at 1 V a tick while
// IN carries '+', with the power part forward from the first tick above 0 V, and back down
// to 0 and stop when the switch opens; the motor follows.
TEST(DcControl, RampsUpAndDownWithTheRunInput) {
    FamilyHarness h;
    Drive d(h);
    h.Simulate();
    h.Tick();
    EXPECT_EQ(h.view.m_nState[d.control], 1);
    EXPECT_EQ(h.view.m_nVariant[d.control], 50);
    EXPECT_EQ(h.view.m_nValue[d.control], 0);
    EXPECT_EQ(h.Term(d.part, 9), '0');
    EXPECT_EQ(Letters(h, d.outputs), "0000");

    h.view.m_nState[d.runSwitch] = 1;
    std::vector<int> values;
    for (int t = 1; t <= 52; ++t) {
        h.Tick();
        values.push_back(h.view.m_nValue[d.control]);
    }
    EXPECT_EQ(values[0], 100);
    EXPECT_EQ(values[24], 2500);
    EXPECT_EQ(values[49], 5000);
    EXPECT_EQ(values[51], 5000);
    EXPECT_EQ(h.Term(d.control, 9), '1');
    EXPECT_EQ(h.Term(d.part, 9), '1');
    EXPECT_EQ(Letters(h, d.outputs), "+-+-");
    EXPECT_EQ(h.view.m_nPrevState[d.motor], 1);

    h.view.m_nState[d.runSwitch] = 0;
    h.Tick();
    EXPECT_EQ(h.Term(d.control, 9), '0');
    EXPECT_EQ(h.view.m_nValue[d.control], 4900);
    EXPECT_EQ(h.Term(d.part, 9), '1');
    for (int t = 0; t < 48; ++t) h.Tick();
    EXPECT_EQ(h.view.m_nValue[d.control], 100);
    EXPECT_EQ(h.Term(d.part, 9), '1');
    h.Tick();
    EXPECT_EQ(h.view.m_nValue[d.control], 0);
    EXPECT_EQ(h.Term(d.part, 9), '0');
    h.Tick();
    EXPECT_EQ(Letters(h, d.outputs), "0000");
    EXPECT_EQ(h.view.m_nPrevState[d.motor], 0);
    EXPECT_TRUE(h.Messages().empty());
}

// The displays at pass 7: set voltage, output voltage and the speed 2000 x 50 / 230 r.p.m.;
// without a maximum voltage the speed shows 0.
TEST(DcControl, DisplaysShowSetOutputAndSpeed) {
    auto displays = [](const char* content) {
        FamilyHarness h;
        Drive d(h, content);
        h.Simulate();
        h.view.m_nState[d.runSwitch] = 1;
        for (int t = 0; t < 51; ++t) h.Tick();
        RecordingDC rec;
        h.view.OnTimer(1);
        h.view.OnDraw(rec);
        std::string texts;
        for (const std::string& l : rec.Lines())
            if (l.rfind("text", 0) == 0) texts += l.substr(l.find('"')) + ' ';
        return texts;
    };
    const std::string texts = displays("0-050-230-0050-2000-05-05");
    EXPECT_NE(texts.find("\"CONS:\" \" 50 V\""), std::string::npos) << texts;
    EXPECT_NE(texts.find("\"TENS:\" \" 50 V\""), std::string::npos) << texts;
    EXPECT_NE(texts.find("\"VELO:\" \" 435 \" \"r.p.m\" \".    \""), std::string::npos) << texts;
    const std::string unscaled = displays("0-050-000-0050-2000-05-05");
    EXPECT_NE(unscaled.find("\"TENS:\" \" 50 V\""), std::string::npos) << unscaled;
    EXPECT_NE(unscaled.find("\"VELO:\" \"   0 \""), std::string::npos) << unscaled;
}

// Without a power part of its name the unit is never fed: open ready contact, nothing on V+,
// no ramp; the power part of another name keeps its outputs dead.
TEST(DcControl, WithoutItsPowerPartNothingRuns) {
    FamilyHarness h;
    Drive d(h);
    h.view.m_strName[d.part] = "-G2";
    const int ra = h.Wire(63, 290, 63, 300);
    Feed(h, '1', 63, 290, 0);
    const int rc = h.Wire(75, 300, 75, 280);
    h.Simulate();
    h.view.m_nState[d.runSwitch] = 1;
    for (int t = 0; t < 3; ++t) h.Tick();
    EXPECT_EQ(h.view.m_nState[d.control], 0);
    EXPECT_EQ(h.view.m_nValue[d.control], 0);
    EXPECT_EQ(h.Letter(h.view.m_nNet4[d.control]), '0');
    EXPECT_EQ(h.Letter(ra), '1');
    EXPECT_EQ(h.Letter(rc), '0');
    EXPECT_EQ(h.Term(d.part, 9), '0');
    EXPECT_EQ(Letters(h, d.outputs), "0000");
    // Named alike, the ready contact passes L1 on.
    h.view.OnModeStop();
    h.view.m_strName[d.part] = "-G";
    h.Simulate();
    h.Tick();
    h.Tick();
    EXPECT_EQ(h.Letter(rc), '1');
    EXPECT_TRUE(h.Messages().empty());
}

// A foreign letter at V+ while fed, or a clash across the ready contact, stops the run.
TEST(DcControl, ForeignLettersStopTheRun) {
    struct Case {
        char atSupply, atRa, atRc;
        const char* message;
    };
    for (const Case& c : {Case{'1', ' ', ' ', kShortCircuit}, Case{'-', ' ', ' ', kShortCircuit},
                          Case{'P', ' ', ' ', kEarthLeakage}, Case{'+', ' ', ' ', nullptr},
                          Case{' ', '1', '2', kShortCircuit}, Case{' ', '1', '1', nullptr}}) {
        SCOPED_TRACE(testing::Message() << c.atSupply << c.atRa << c.atRc);
        FamilyHarness h;
        FedPowerPart(h, 1060, "123P");
        const int control = h.Place(1061, 60, 300);
        h.view.m_strName[control] = "-G";
        Feed(h, c.atSupply, 90, 300, 0);
        Feed(h, c.atRa, 63, 300, 1);
        Feed(h, c.atRc, 75, 300, 2);
        h.Simulate();
        for (int t = 0; t < 3; ++t) h.Tick();
        EXPECT_EQ(h.Messages(), c.message ? std::vector<std::string>{c.message} : std::vector<std::string>{});
    }
}

// The power part loses its supply while running: at the next pass 7 the unit stops it and
// its output drops to 0; the outputs are dead at once.
TEST(DcControl, LossOfSupplyStopsThePowerPart) {
    FamilyHarness h;
    const int km = h.Place(2001, 60, 60);
    for (int j = 0; j < 3; ++j) {
        Feed(h, "123"[j], 60 + 6 * j, 60, j);
        h.Wire(60 + 6 * j, 72, 60 + 6 * j, 100);
    }
    std::vector<int> out;
    const int part = FedPowerPart(h, 1060, "", "-G", 60, 100, &out);
    int sw = -1;
    const int control = ControlWithRunSwitch(h, "-G", 60, 300, &sw);
    h.Simulate();
    h.view.m_nState[km] = 1;
    h.view.m_nState[sw] = 1;
    for (int t = 0; t < 5; ++t) h.Tick();
    ASSERT_EQ(h.view.m_nValue[control], 500);
    ASSERT_EQ(Letters(h, out), "+-+-");
    h.view.m_nState[km] = 0;
    h.Tick();
    EXPECT_EQ(h.view.m_nState[part], 0);
    EXPECT_EQ(Letters(h, out), "0000");
    EXPECT_EQ(h.view.m_nValue[control], 0);
    EXPECT_EQ(h.Term(part, 9), '0');
    // Fed again, it starts from 0.
    h.view.m_nState[km] = 1;
    h.Tick();
    EXPECT_EQ(h.view.m_nValue[control], 100);
}

// An erase during the run redraws the symbols and changes nothing of the ramp; Stop and a new
// Simulate clear the mode, the run command and the ramp, so the outputs stay dead until the
// run input carries '+' again.
TEST(DcControl, EraseKeepsTheRampStopClearsIt) {
    FamilyHarness h;
    Drive d(h);
    MemoryStatusBar bar;
    h.view.m_pStatusBar = &bar;
    h.Simulate();
    h.view.m_nState[d.runSwitch] = 1;
    for (int t = 0; t < 10; ++t) h.Tick();
    ASSERT_EQ(h.view.m_nValue[d.control], 1000);
    bar.SetPaneText(0, "ready");
    h.view.OnEraseBkgnd(h.dc);
    EXPECT_EQ(h.view.m_nPrevState[d.control], -1);
    h.Tick();
    EXPECT_EQ(h.view.m_nValue[d.control], 1100);
    EXPECT_EQ(h.view.m_nPrevState[d.control], 1);
    // The unit writes nothing into the status bar.
    EXPECT_EQ(bar.GetPaneText(0), "ready");

    h.view.OnModeStop();
    for (int slot : {d.part, d.control}) {
        EXPECT_EQ(h.Term(slot, 9), '0');
        EXPECT_EQ(h.view.m_nValue[slot], 0);
        for (int k = 1; k <= 9; ++k) EXPECT_EQ(h.view.Net(k)[slot], kNoWire) << k;
    }
    h.view.m_nState[d.runSwitch] = 0;
    // A mode left in the slot (as by a run that ended without Stop) is cleared by Simulate too.
    SetLetter(h.view.m_szTerm9[d.part], '1');
    h.Simulate();
    h.Tick();
    EXPECT_EQ(Letters(h, d.outputs), "0000");
    EXPECT_EQ(h.view.m_nValue[d.control], 0);
    EXPECT_EQ(h.Term(d.part, 9), '0');
}

// Parameter strings and set voltages of any kind: no fault, the output stays within the set
// voltage's bounds, the speed display is drawn.
TEST(DcControl, SurvivesAnyParameterStringAndSetVoltage) {
    const char* contents[] = {"", "1", "0-", "1-050-000-0050-2000-00-00", "0-9e9-9e9-0050-9999-.1-.1",
                              "1-inf-nan-xxxx-abcd-zz-zz", "0--99-230-0050--999-05-05",
                              "1-050-230-0050-2000-05-05-and-a-long-tail-of-text-well-beyond-the-fields"};
    for (const char* content : contents) {
        for (int variant : {INT_MIN, -5, 0, 120, INT_MAX}) {
            SCOPED_TRACE(testing::Message() << '"' << content << "\" " << variant);
            FamilyHarness h;
            Drive d(h, content);
            h.view.m_nVariant[d.control] = variant;
            h.Simulate();
            h.view.m_nState[d.runSwitch] = 1;
            RecordingDC rec;
            for (int t = 0; t < 4; ++t) {
                h.view.OnTimer(1);
                h.view.OnDraw(rec);
            }
            EXPECT_TRUE(h.Messages().empty());
            EXPECT_GE(h.view.m_nValue[d.control], 0);
            EXPECT_LE(h.view.m_nValue[d.control], static_cast<int>(dcdrive::kMaxSetVolts * 100));
        }
    }
}

// Every code at the far ends of the coordinate range, with wires there: drawn, simulated and
// stopped without a fault or a write outside the table.
TEST(DcDrives, ExtremePositions) {
    for (int far : {INT_MAX, INT_MIN, 2000000000, -2000000000}) {
        SCOPED_TRACE(far);
        FamilyHarness h;
        for (int type = 1057; type <= 1061; ++type) {
            h.view.m_strName[h.Place(type, far, far)] = "-G";
            h.Wire(far, far, far, 0);
        }
        h.view.m_strName[h.Place(1060, 0, 0)] = "-G";
        RecordingDC rec;
        h.Paint(rec);
        h.Simulate();
        for (int t = 0; t < 3; ++t) {
            h.view.OnTimer(1);
            h.view.OnDraw(rec);
        }
        h.view.OnModeStop();
        h.Paint(rec);
        EXPECT_TRUE(h.Messages().empty());
    }
}

// Every code draws its symbol placed, and its palette preview shows the default designation
// and a label; the potentiometer is drawn when the string's first character is '1'.
TEST(DcDrives, EveryCodeDrawsItsSymbolAndPreview) {
    ExpectPlacedAndPreview({{1057, "-G", "M2"}, {1058, "-G", "F2"}, {1059, "-G", "M2"}, {1060, "-G", "F2"},
                            {1061, "-G", "0V"}},
                           false);
    auto lines = [](const char* content) {
        FamilyHarness h;
        const int c = h.Place(1061, 20, 20);
        h.view.m_strContent[c] = content;
        RecordingDC rec;
        h.Paint(rec);
        return rec.Lines().size();
    };
    EXPECT_EQ(lines("1-050-230-0050-2000-05-05"), lines("0-050-230-0050-2000-05-05") + 10);
}

}  // namespace

}  // namespace
}  // namespace zvt_families_dc_drives_dc_drives_test
