// Sensors, barriers and phase relays: each switching code's output per state and wiring (a
// table over every code), the side-connected terminal points, the three-wire output's clash,
// the reflex barrier's changeover by state and supply, emitter and receiver operated together
// by designation, and the phase relays for every phase order.
#include <gtest/gtest.h>

#include "engine/simulation.h"

#include <string>
#include <utility>
#include <vector>

#include "rig.h"
#include "editing/pointer.h"
#include "platform/recording_dc.h"

namespace zvt_families_sensors_sensors_test {
namespace {

namespace {

using coiltest::Supply;
using sensortest::IsNc;
using sensortest::IsSide;
using sensortest::WiringOf;

int Rig(FamilyHarness& h, int type, char a, char b) { return sensortest::Rig(h, type, 40, 40, a, b); }

// Every switching code: the sixty sensors and the twelve receivers.
std::vector<int> SwitchingCodes() {
    std::vector<int> codes;
    for (int base : {7500, 7506, 7512, 7520, 7526, 7532, 7570, 7576, 7582, 7588})
        for (int k = 0; k < 6; ++k) codes.push_back(base + k);
    for (int t = 7553; t <= 7564; ++t) codes.push_back(t);
    return codes;
}

TEST(Sensors, OutputPerStateAndWiringForEveryCode) {
    struct Supply2 {
        char a, b;
        bool dc;  // '+' at terminal 1 and '-' at terminal 2
    };
    const Supply2 supplies[] = {{'+', '-', true}, {'-', '+', false}, {'1', 'N', false}, {'+', ' ', false}};
    for (int type : SwitchingCodes()) {
        for (int state : {0, 1}) {
            for (const Supply2& s : supplies) {
                const int wiring = WiringOf(type);
                // A two-wire device takes only terminal 1's letter; one run of it is enough.
                if (wiring == 0 && s.a != '+') continue;
                SCOPED_TRACE(std::to_string(type) + " state " + std::to_string(state) + " " + s.a + s.b);
                FamilyHarness h;
                const int out = Rig(h, type, s.a, s.b);
                h.Simulate();
                h.view.m_nState[0] = state;
                h.Tick();
                const bool switching = state == (IsNc(type) ? 0 : 1);
                char expected = '0';
                if (wiring == 0 && switching) expected = '+';
                if (wiring != 0 && switching && s.dc) expected = wiring == 1 ? '+' : '-';
                EXPECT_EQ(h.Letter(out), expected);
                EXPECT_TRUE(h.Messages().empty());
                // Terminal 3 of a three-wire device records its wire's slot.
                if (wiring != 0) {
                    EXPECT_EQ(h.view.m_nNet3[0], out);
                }
            }
        }
    }
}

// Every side-connected code joins at (15,0), (15,30) and (15,15) symbol units, with no shift
// downwards, whatever its kind; the front codes at (0,0), (0,60) and (45,30).
TEST(Sensors, TerminalPointsOfBothLayouts) {
    for (int type : SwitchingCodes()) {
        SCOPED_TRACE(type);
        FamilyHarness h;
        h.Place(type, 40, 40);
        const bool side = IsSide(type);
        const int w1 = h.Wire(side ? 43 : 40, 40, 90, 10);
        const int w2 = h.Wire(side ? 43 : 40, side ? 46 : 52, 90, 20);
        const int w3 = h.Wire(side ? 43 : 49, side ? 43 : 46, 90, 30);
        h.Simulate();
        h.Tick();
        EXPECT_EQ(h.view.m_nNet1[0], h.view.m_nNet1[w1]);
        EXPECT_EQ(h.view.m_nNet2[0], h.view.m_nNet1[w2]);
        if (WiringOf(type) != 0) {
            EXPECT_EQ(h.view.m_nNet3[0], w3);
        }
    }
}

// A three-wire output drives its wire like a source: another live letter there stops the run.
// Two two-wire sensors closing a phase onto another phase stop it as well.
TEST(Sensors, OutputsThatMeetAnotherLetterStopTheRun) {
    {
        FamilyHarness h;
        const int out = Rig(h, 7501, '+', '-');
        Supply(h, '-', 57, 54);  // the far end of the output wire
        h.Simulate();
        h.view.m_nState[0] = 1;
        h.Tick();
        ASSERT_EQ(h.Messages().size(), 1u);
        EXPECT_EQ(h.Messages()[0], kShortCircuit);
        EXPECT_EQ(h.view.m_bSimulating, 0);
        EXPECT_EQ(h.Letter(out), '0');
    }
    {
        FamilyHarness h;
        const int out = Rig(h, 7500, '1', ' ');
        Supply(h, '2', 40, 60);
        h.Simulate();
        h.Tick();
        EXPECT_TRUE(h.Messages().empty());  // open: nothing joins
        h.view.m_nState[0] = 1;
        h.Tick();
        ASSERT_EQ(h.Messages().size(), 1u);
        EXPECT_EQ(h.Messages()[0], kShortCircuit);
        (void)out;
    }
}

// Simulate starts every terminal record from "no wire", whatever a saved file or an earlier
// run left there.
TEST(Sensors, TerminalRecordsStartFromNoWire) {
    FamilyHarness h;
    const int reflex = h.Place(7550, 40, 40);
    const int pnp = h.Place(7501, 100, 40);
    for (int i : {reflex, pnp}) h.view.m_nNet3[i] = h.view.m_nNet4[i] = h.view.m_nNet5[i] = 7;
    h.Simulate();
    for (int i : {reflex, pnp}) {
        EXPECT_EQ(h.view.m_nNet3[i], kNoWire);
        EXPECT_EQ(h.view.m_nNet4[i], kNoWire);
        EXPECT_EQ(h.view.m_nNet5[i], kNoWire);
    }
}

// In a run a sensor draws its symbol only when its state changed: actuated, the body is filled
// light grey and the rest blade is drawn over in light grey before the operated blade in red;
// while the state stays, a paint draws none of it.
TEST(Sensors, RedrawOnlyOnChange) {
    for (int type : {7500, 7559}) {
        SCOPED_TRACE(type);
        FamilyHarness h;
        Rig(h, type, '+', ' ');
        h.Simulate();
        h.Tick();
        h.view.m_nState[0] = 1;
        auto paint = [&h]() {
            RecordingDC rec;
            h.view.OnTimer(1);
            h.Paint(rec);
            int body = 0, greyStrokes = 0;
            for (const std::string& l : rec.FullLines()) {
                if (l.rfind("polygon", 0) == 0 && l.find("brush=solid,C0C0C0") != std::string::npos) ++body;
                if (l.rfind("line", 0) == 0 && l.find("pen=solid,1,C0C0C0") != std::string::npos) ++greyStrokes;
            }
            return std::pair(body, greyStrokes);
        };
        const auto changed = paint();
        EXPECT_EQ(changed.first, 1);
        EXPECT_GE(changed.second, 1);
        EXPECT_EQ(paint(), std::pair(0, 0));
        EXPECT_EQ(h.view.m_nPrevState[0], 1);
    }
}

// ---- photoelectric barriers --------------------------------------------------------------

// Reflex barrier at (40, 40): supply at terminals 1 (40,40) and 2 (46,40), '1' at the common 3
// (40,58), outputs 4 (43,58) and 5 (46,58).
TEST(PhotoBarriers, ReflexChangesOverOnlyWhenSupplied) {
    struct Case {
        bool supplied;
        int state;
        char out4, out5;
    };
    const Case cases[] = {{true, 0, '1', '0'}, {true, 1, '0', '1'}, {false, 0, '1', '0'},
                          {false, 1, '1', '0'}, {true, 2, '0', '0'}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.supplied) + " " + std::to_string(c.state));
        FamilyHarness h;
        const int b = h.Place(7550, 40, 40);
        h.Wire(40, 32, 40, 40);
        Supply(h, '+', 40, 32);
        h.Wire(46, 32, 46, 40);
        if (c.supplied) Supply(h, '-', 46, 32);
        h.Wire(40, 58, 40, 66);
        Supply(h, '1', 40, 66);
        const int out4 = h.Wire(43, 58, 43, 66);
        const int out5 = h.Wire(46, 58, 46, 66);
        h.Simulate();
        h.view.m_nState[b] = c.state;
        h.Tick();
        EXPECT_EQ(h.Letter(out4), c.out4);
        EXPECT_EQ(h.Letter(out5), c.out5);
        EXPECT_TRUE(h.Messages().empty());
    }
}

// The body of the barrier and the emitter fills at pass 7 with the supply present only.
TEST(PhotoBarriers, EmitterFillsItsBodyOnlyWhenSupplied) {
    for (bool supplied : {false, true}) {
        FamilyHarness h;
        const int e = h.Place(7551, 40, 40);
        h.Wire(40, 32, 40, 40);
        Supply(h, '1', 40, 32);
        h.Wire(40, 52, 40, 60);
        if (supplied) Supply(h, 'N', 40, 60);
        h.Simulate();
        h.view.m_nState[e] = 1;
        RecordingDC rec;
        h.view.OnTimer(1);
        h.Paint(rec);
        bool filled = false;
        for (const std::string& l : rec.FullLines()) filled = filled || l.find("brush=solid,C0C0C0") != std::string::npos;
        EXPECT_EQ(filled, supplied);
        EXPECT_EQ(h.view.m_nPrevState[e], supplied ? 1 : 0);
    }
}

// A receiver named like an emitter closes while the emitter is held with the mouse and opens
// when it is let go over it; pressed itself, it does the same with no emitter.
TEST(PhotoBarriers, EmitterAndReceiverOperateTogetherByDesignation) {
    FamilyHarness h;
    const int out = Rig(h, 7553, '+', ' ');
    h.view.m_strName[0] = "-B1";
    const int e = h.Place(7551, 100, 40);
    h.view.m_strName[e] = "-B1";
    const int other = h.Place(7553, 160, 40);
    h.view.m_strName[other] = "-B2";
    h.Simulate();
    h.Tick();
    EXPECT_EQ(h.Letter(out), '0');
    OperateDevicesAt(h.view, DeviceEvent::Press, 100, 46);
    h.Tick();
    EXPECT_EQ(h.view.m_nState[0], 1);
    EXPECT_EQ(h.view.m_nState[other], 0);
    EXPECT_EQ(h.Letter(out), '+');
    OperateDevicesAt(h.view, DeviceEvent::Release, 100, 46);
    h.Tick();
    EXPECT_EQ(h.Letter(out), '0');
    OperateDevicesAt(h.view, DeviceEvent::Press, 40, 46);
    h.Tick();
    EXPECT_EQ(h.view.m_nState[e], 1);
    EXPECT_EQ(h.Letter(out), '+');
}

// ---- phase relays ----------------------------------------------------------------------------

// A relay of `type` named -K1 at (40, 40) with the letters of `phases` at L1 (40,40), L2
// (46,40), L3 (52,40) and N (40,52) (' ' leaves a terminal unwired); an NO contact -K1 and a
// contactor -K1 beside it.
struct PhaseRig {
    int relay, contact, contactor;
};
PhaseRig BuildPhaseRelay(FamilyHarness& h, int type, const char* phases) {
    PhaseRig r{};
    r.relay = h.Place(type, 40, 40);
    // Each feed ends at its own height, so no supply's other terminals meet another feed.
    const int xs[] = {40, 46, 52};
    for (int k = 0; k < 3; ++k) {
        if (phases[k] == ' ') continue;
        const int top = 20 + 6 * k;
        h.Wire(xs[k], top, xs[k], 40);
        Supply(h, phases[k], xs[k], top);
    }
    if (phases[3] != ' ') {
        h.Wire(40, 52, 40, 60);
        Supply(h, phases[3], 40, 60);
    }
    r.contact = h.Place(7000, 120, 40);
    r.contactor = h.Place(2000, 160, 40);
    for (int i : {r.relay, r.contact, r.contactor}) h.view.m_strName[i] = "-K1";
    return r;
}

TEST(PhaseRelays, AcceptOrRefuseEveryPhaseOrder) {
    const char* orders[] = {"123N", "312N", "231N", "132N", "213N", "321N", "123 ", "12 N", "1 3N", "111N", "123P"};
    struct Expect {
        int type;
        const char* accepted;  // one character per order: '1' picks up
    };
    const Expect expects[] = {
        {9040, "11100000000"},
        {9041, "11100010001"},
        {9042, "10000000000"},
        {9043, "10000010001"},
    };
    for (const Expect& x : expects) {
        for (size_t o = 0; o < std::size(orders); ++o) {
            SCOPED_TRACE(std::to_string(x.type) + " \"" + orders[o] + "\"");
            FamilyHarness h;
            const PhaseRig r = BuildPhaseRelay(h, x.type, orders[o]);
            h.Simulate();
            h.Tick();
            const int want = x.accepted[o] - '0';
            EXPECT_EQ(h.view.m_nState[r.relay], want);
            EXPECT_EQ(h.view.m_nState[r.contact], 0);  // one tick behind
            h.Tick();
            EXPECT_EQ(h.view.m_nState[r.contact], want);
            EXPECT_EQ(h.view.m_nState[r.contactor], 0);
            EXPECT_TRUE(h.Messages().empty());
        }
    }
}

// ---- drawing ----------------------------------------------------------------------------------

// The palette codes draw as the preview with "-B" or "-C" and their first label; every code
// draws in edit mode, and no body is filled outside a run. Pressure and vacuum switches
// never show the proximity mark.
TEST(SensorsDrawing, EditModeAndPreview) {
    std::vector<int> codes = SwitchingCodes();
    for (int t : {7550, 7551, 7552, 9040, 9041, 9042, 9043}) codes.push_back(t);
    for (int type : codes) {
        SCOPED_TRACE(type);
        FamilyHarness h;
        h.Place(type, 20, 20);
        RecordingDC placed;
        h.Paint(placed);
        EXPECT_GE(placed.Lines().size(), 5u);
        // Marks are filled in the pen colour; a body fill is white or light grey.
        for (const std::string& l : placed.FullLines()) {
            EXPECT_EQ(l.find("brush=solid,FFFFFF"), std::string::npos) << l;
            EXPECT_EQ(l.find("brush=solid,C0C0C0"), std::string::npos) << l;
        }
        const bool palette = type == 7500 || type == 7506 || type == 7512 || type == 7520 || type == 7526 ||
                             type == 7532 || type == 7570 || type == 7576 || type == 7582 || type == 7588 ||
                             type == 7550 || type == 7551 || type == 7553 || type == 7559 || type >= 9040;
        if (!palette) continue;
        RecordingDC preview;
        ASSERT_TRUE(h.DrawPreview(type, preview));
        // Placed, the relays with a neutral terminal show its label.
        if (type == 9040 || type == 9042) {
            EXPECT_EQ(h.view.m_strText4[0], "N");
            EXPECT_EQ(h.view.m_nParam4[0], 1);
        }
        const std::string name = type >= 9040 ? "-C\"" : "-B\"";
        const std::string label = type >= 9040 ? "L1\"" : "1\"";
        bool named = false, labelled = false, pressureMark = false;
        for (const std::string& l : preview.Lines()) {
            named = named || l.find(name) != std::string::npos;
            labelled = labelled || l.find(label) != std::string::npos;
            const bool text = l.rfind("text", 0) == 0;
            pressureMark = pressureMark || (text && (l.ends_with("P\"") || l.ends_with("V\"")));
        }
        EXPECT_TRUE(named);
        EXPECT_TRUE(labelled);
        EXPECT_EQ(pressureMark, type >= 7570 && type <= 7593);
    }
}

}  // namespace

}  // namespace
}  // namespace zvt_families_sensors_sensors_test
