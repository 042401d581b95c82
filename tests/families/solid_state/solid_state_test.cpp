// Solid-state relays and contactors on small circuits built in code.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <limits>
#include <string>

#include "../common/preview_check.h"
#include "engine/simulation.h"
#include "families/solid_state/solid_state.h"
#include "platform/recording_dc.h"
#include "rig.h"

namespace zvt_families_solid_state_solid_state_test {
namespace {

namespace {

using sstest::Fed;

// The letters of the given wires, in order.
std::string Letters(const FamilyHarness& h, const std::vector<int>& wires) {
    std::string s;
    for (int w : wires) s += h.Letter(w);
    return s;
}

// Wires leaving the load terminals of a device at (60, 100) downwards: one per x offset.
std::vector<int> LoadWires(FamilyHarness& h, std::initializer_list<int> dx, int y = 112) {
    std::vector<int> w;
    for (int d : dx) w.push_back(h.Wire(60 + d, y, 60 + d, y + 20));
    return w;
}

// ---- the control input ------------------------------------------------------------------------

TEST(SolidState, SupplyPairIsTheFourteenPairs) {
    const std::string letters = "0123NP+-YZ";
    int pairs = 0;
    for (char a : letters)
        for (char b : letters) pairs += solid_state::SupplyPair(a, b) ? 1 : 0;
    EXPECT_EQ(pairs, 14);
    EXPECT_TRUE(solid_state::SupplyPair('-', '+'));
    EXPECT_TRUE(solid_state::SupplyPair('N', '3'));
    EXPECT_TRUE(solid_state::SupplyPair('3', '1'));
    EXPECT_FALSE(solid_state::SupplyPair('1', '1'));
    EXPECT_FALSE(solid_state::SupplyPair('+', 'N'));
}

// ---- a.c. relay -------------------------------------------------------------------------------

// By the letters at A1 and A2 (' ' no wire): the state after one tick, and whether load 1's
// '1' reached the wire at load 2 (with the fed mark of terminal 4 there).
TEST(SsrAc, SwitchesByItsControlInput) {
    struct Case {
        const char* control;
        bool on;
    };
    for (const Case c : {Case{"1N", true}, Case{"N1", true}, Case{"+-", true}, Case{"-+", true}, Case{"23", true},
                         Case{"31", true}, Case{"11", false}, Case{"N ", false}, Case{"+N", false},
                         Case{"1P", false}, Case{"00", false}}) {
        SCOPED_TRACE(c.control);
        FamilyHarness h;
        const int ssr = Fed(h, 1071, std::string(c.control) + "1");
        const std::vector<int> out = LoadWires(h, {6});
        h.Simulate();
        h.Tick();
        EXPECT_EQ(h.view.m_nState[ssr], c.on ? 1 : 0);
        EXPECT_EQ(h.Letter(out[0]), c.on ? '1' : '0');
        EXPECT_EQ(h.Term(out[0], 4), c.on ? '*' : '0');
        EXPECT_TRUE(h.Messages().empty());
    }
}

// The load path fed from load 2 feeds load 1; one joining two live letters stops the run.
TEST(SsrAc, LoadPathConductsBothWaysAndChecksForClashes) {
    FamilyHarness up;
    Fed(up, 1071, "1N 1");
    const int top = up.Wire(60, 112, 40, 112);
    up.Simulate();
    up.Tick();
    EXPECT_EQ(up.Letter(top), '1');

    struct Case {
        const char* letters;
        const char* message;
    };
    for (const Case c : {Case{"1N12", kShortCircuit}, Case{"1NNP", kEarthLeakage}, Case{"1N11", nullptr}}) {
        SCOPED_TRACE(c.letters);
        FamilyHarness h;
        Fed(h, 1071, c.letters);
        h.Simulate();
        h.Tick();
        if (c.message) {
            EXPECT_EQ(h.view.m_bSimulating, 0);
            EXPECT_EQ(h.Messages(), std::vector<std::string>{c.message});
        } else {
            EXPECT_EQ(h.view.m_bSimulating, 1);
            EXPECT_TRUE(h.Messages().empty());
        }
    }
}

// ---- d.c. relay -------------------------------------------------------------------------------

// By the letters at A1, A2 and load 1: the state and the letter of the wire at load 2.
TEST(SsrDc, DrivesItsOutputByItsControlInput) {
    struct Case {
        const char* letters;
        bool on;
    };
    for (const Case c : {Case{"+-+", true}, Case{"-++", false}, Case{"+-0", false}, Case{"+- ", false},
                         Case{"1N+", false}, Case{"+--", false}, Case{"++-", false}}) {
        SCOPED_TRACE(c.letters);
        FamilyHarness h;
        const int ssr = Fed(h, 1070, c.letters);
        const std::vector<int> out = LoadWires(h, {6});
        h.Simulate();
        h.Tick();
        EXPECT_EQ(h.view.m_nState[ssr], c.on ? 1 : 0);
        EXPECT_EQ(h.Letter(out[0]), c.on ? '+' : '0');
        // The output terminal is driven, never read.
        EXPECT_EQ(h.Term(ssr, 4), '0');
        EXPECT_EQ(h.view.m_nNet4[ssr], kNoWire);
        EXPECT_TRUE(h.Messages().empty());
    }
    // Without a wire at load 2 there is nothing to switch: the state stays as it started.
    FamilyHarness bare;
    const int ssr = Fed(bare, 1070, "+-+");
    bare.Simulate();
    bare.Tick();
    EXPECT_EQ(bare.view.m_nState[ssr], 0);
}

// An idle relay writes nothing into its output wire, so another source on that wire keeps its
// letter; a relay that is on checks its '+' against that letter.
TEST(SsrDc, OutputWritesOnlyWhenOnAndThroughTheClashCheck) {
    for (bool on : {false, true}) {
        SCOPED_TRACE(on);
        FamilyHarness h;
        // The other source comes first in slot order, so the relay's call follows its write.
        coiltest::Supply(h, '-', 66, 130);
        const int out = h.Wire(66, 130, 66, 112);
        Fed(h, 1070, on ? "+-+" : "-++");
        h.Simulate();
        h.Tick();
        if (on) {
            EXPECT_EQ(h.view.m_bSimulating, 0);
            EXPECT_EQ(h.Messages(), std::vector<std::string>{kShortCircuit});
        } else {
            EXPECT_EQ(h.Letter(out), '-');
            EXPECT_TRUE(h.Messages().empty());
        }
    }
}

// A relay whose control supply comes after it in slot order reads it from the second pass of a
// tick on: it shows the state it settles on in every pass of a tick, the change in the last.
// The colour of its "SSR" in the passes of each tick ('R' red, 'G' grey) and its output, the
// switch closed, held, opened and held.
TEST(SsrDc, ShowsInEveryPassTheStateItSettlesOn) {
    FamilyHarness h;
    Fed(h, 1070, " -+");
    const int sw = coiltest::Switched(h, '+', 60, 100, "-S1");
    const std::vector<int> out = LoadWires(h, {6});
    h.Simulate();
    struct Tick {
        int closed;
        const char* colours;
        char output;
    };
    for (const Tick t : {Tick{1, "GGGGGGGR", '+'}, Tick{1, "RRRRRRRR", '+'}, Tick{0, "RRRRRRRG", '0'},
                         Tick{0, "GGGGGGGG", '0'}}) {
        h.view.m_nState[sw] = t.closed;
        RecordingDC rec;
        h.Tick(rec);
        std::string colours;
        for (const DrawRecord& r : rec.Records()) {
            if (r.geometry.find("\"SSR") == std::string::npos) continue;
            const bool red = r.state.find("textcolor=0000FF") != std::string::npos;
            const bool grey = r.state.find("textcolor=808080") != std::string::npos;
            colours += red ? 'R' : grey ? 'G' : '?';
        }
        EXPECT_EQ(colours, t.colours) << t.closed;
        EXPECT_EQ(h.Letter(out[0]), t.output) << t.closed;
    }
    EXPECT_TRUE(h.Messages().empty());
}

// ---- solid-state contactor --------------------------------------------------------------------

// By the letters at A1 and A2, with L1 L2 L3 on the line side: the load wires' letters and fed
// marks (terminals 4, 5, 6) after one tick.
TEST(SolidStateContactor, SwitchesByItsControlInput) {
    struct Case {
        const char* control;
        bool on;
    };
    for (const Case c : {Case{"1N", true}, Case{"+-", true}, Case{"-+", true}, Case{"31", true}, Case{"11", false},
                         Case{"N ", false}, Case{"1P", false}}) {
        SCOPED_TRACE(c.control);
        FamilyHarness h;
        const int km = Fed(h, 1072, std::string("123   ") + c.control);
        const std::vector<int> out = LoadWires(h, {0, 6, 12});
        h.Simulate();
        h.Tick();
        EXPECT_EQ(h.view.m_nState[km], c.on ? 1 : 0);
        EXPECT_EQ(Letters(h, out), c.on ? "123" : "000");
        for (int j = 0; j < 3; ++j) EXPECT_EQ(h.Term(out[j], 4 + j), c.on ? '*' : '0') << j;
        EXPECT_TRUE(h.Messages().empty());
    }
}

// A closed pole between two phases stops the run.
TEST(SolidStateContactor, ClosedPoleChecksForClashes) {
    FamilyHarness h;
    Fed(h, 1072, "1  2  1N");
    h.Simulate();
    h.Tick();
    EXPECT_EQ(h.view.m_bSimulating, 0);
    EXPECT_EQ(h.Messages(), std::vector<std::string>{kShortCircuit});
}

// High speed of a Dahlander motor with the solid-state contactor as its star bridge: the
// motor marks U1 'Y' and V1, W1 'y'; the closed contactor joins them into the star point.
TEST(SolidStateContactor, PassesTheStarPoint) {
    FamilyHarness h;
    const int star = Fed(h, 1072, "      1N", 60, 76);
    h.Wire(60, 76, 66, 76);
    h.Wire(66, 76, 72, 76);
    std::vector<int> upper;
    for (int j = 0; j < 3; ++j) upper.push_back(h.Wire(60 + 6 * j, 88, 60 + 6 * j, 100));
    const int m = motortest::FedMotor(h, 1003, "    123");
    h.Simulate();
    h.Tick();
    EXPECT_EQ(h.view.m_nState[star], 1);
    h.Tick();
    EXPECT_EQ(Letters(h, upper), "YYY");
    EXPECT_EQ(h.view.m_nValue[m], 3);
    EXPECT_TRUE(h.Messages().empty());
}

// ---- reversing solid-state contactor ----------------------------------------------------------

// By the letters at A1, A2, A3 (' ' no wire), with L1 L2 L3 on the line side: the direction
// decided in the first tick, and the load letters (terminal order 2, 4, 6) in the next.
TEST(SolidStateReversingContactor, DirectionAndInterlockByControlInputs) {
    struct Case {
        const char* control;
        int state;
        const char* load;
    };
    for (const Case c : {Case{"1N0", 1, "123"}, Case{"1N ", 1, "123"}, Case{"+-0", 1, "123"}, Case{"0N1", 2, "132"},
                         Case{" N1", 2, "132"}, Case{"0-+", 2, "132"}, Case{"1N1", 0, "000"}, Case{"1N2", 0, "000"},
                         Case{"2N1", 0, "000"}, Case{"0N0", 0, "000"}, Case{"1 0", 0, "000"}}) {
        SCOPED_TRACE(c.control);
        FamilyHarness h;
        const int km = Fed(h, 1073, std::string("123   ") + c.control);
        const std::vector<int> out = LoadWires(h, {0, 6, 12});
        h.Simulate();
        h.Tick();
        EXPECT_EQ(h.view.m_nState[km], c.state);
        EXPECT_EQ(Letters(h, out), "000");  // the poles act from the next tick
        h.Tick();
        EXPECT_EQ(Letters(h, out), c.load);
        if (c.state == 2) {
            EXPECT_EQ(h.Term(out[1], 5), '*');
            EXPECT_EQ(h.Term(out[2], 6), '*');
        }
        EXPECT_TRUE(h.Messages().empty());
    }
}

// Both control inputs switched by the test through control switches: forward, straight over to
// reverse in one tick, both fed (off), and back.
TEST(SolidStateReversingContactor, ChangesDirectionWithoutPassingThroughOff) {
    FamilyHarness h;
    const int km = Fed(h, 1073, "123    N");
    const int fwd = coiltest::Switched(h, '1', 78, 100, "-S1");
    const int rev = coiltest::Switched(h, '1', 84, 100, "-S2");
    const std::vector<int> out = LoadWires(h, {0, 6, 12});
    h.Simulate();
    std::string seen;
    const int inputs[][2] = {{0, 0}, {1, 0}, {1, 0}, {0, 1}, {0, 1}, {1, 1}, {1, 1}, {1, 0}, {0, 0}};
    for (const auto& in : inputs) {
        h.view.m_nState[fwd] = in[0];
        h.view.m_nState[rev] = in[1];
        h.Tick();
        seen += static_cast<char>('0' + h.view.m_nState[km]);
        seen += Letters(h, out);
        seen += ' ';
    }
    EXPECT_EQ(seen, "0000 1000 1123 2123 2132 0132 0000 1000 0123 ");
    EXPECT_TRUE(h.Messages().empty());
}

// Running forward it is drawn red, in reverse grey like an idle one; while simulating the body
// is drawn once per tick, in the last pass, in the colour of the state decided before it.
TEST(SolidStateReversingContactor, ForwardRedReverseGreyBodyInTheLastPass) {
    for (const char* control : {"1N0", "0N1"}) {
        SCOPED_TRACE(control);
        FamilyHarness h;
        Fed(h, 1073, std::string("      ") + control);
        h.Simulate();
        h.Tick();
        RecordingDC rec;
        h.view.OnTimer(1);
        h.view.OnDraw(rec);
        int red = 0, grey = 0, boxTop = 0;
        for (const DrawRecord& r : rec.Records()) {
            // The top of the box: (-15, 15)-(135, 15) symbol units at zoom 3 from (60, 100).
            if (r.geometry != "line 171 309 261 309") continue;
            ++boxTop;
            red += r.state.find("pen=solid,1,0000FF") != std::string::npos ? 1 : 0;
            grey += r.state.find("pen=solid,1,808080") != std::string::npos ? 1 : 0;
        }
        EXPECT_EQ(boxTop, 1);
        EXPECT_EQ(red, control[0] == '1' ? 1 : 0);
        EXPECT_EQ(grey, control[0] == '1' ? 0 : 1);
    }
}

// ---- all four -----------------------------------------------------------------------------------

// Stop leaves every terminal as Simulate starts it, A3 included: no letter and no wire. A new run
// with A3's wire gone then runs forward instead of being held off by the old letter.
TEST(SolidState, StopLeavesEveryTerminalWithoutLetterOrWire) {
    FamilyHarness h;
    const int km = Fed(h, 1073, "123   1N1");
    const int relay = Fed(h, 1071, "1N1", 160, 100);
    h.Simulate();
    h.Tick();
    ASSERT_EQ(h.Term(km, 9), '1');
    h.view.OnModeStop();
    for (int slot : {km, relay}) {
        SCOPED_TRACE(slot);
        EXPECT_EQ(h.view.m_nState[slot], 0);
        for (int k = 1; k <= 9; ++k) {
            EXPECT_EQ(h.view.Net(k)[slot], kNoWire) << k;
            EXPECT_EQ(h.Term(slot, k), '0') << k;
        }
    }
    // The A3 feed: the last wire placed for the contactor ends at (84, 100).
    for (int i = 0; i < h.view.m_nCount; ++i)
        if (h.view.m_nType[i] == 4000 && h.view.m_nX2[i] == 84 && h.view.m_nY2[i] == 100) h.view.m_bDeleted[i] = 1;
    h.Simulate();
    h.Tick();
    EXPECT_EQ(h.view.m_nState[km], 1);
}

// Every code draws its symbol placed, and its palette preview shows the default designation and
// a label.
TEST(SolidState, EveryCodeDrawsItsSymbolAndPreview) {
    ExpectPlacedAndPreview({{1070, "-K", "A1"}, {1071, "-K", "A2"}, {1072, "-KM", "6"}, {1073, "-KM", "A3"}}, true);
}

// The a.c. relay's tildes, drawn at half the symbol scale, lie inside its box above the load
// leads; the d.c. relay shows its polarity marks instead.
TEST(SolidState, RelayMarksLieInsideTheBox) {
    FamilyHarness h;
    h.Place(1071, 20, 20);
    h.Place(1070, 60, 20);
    RecordingDC rec;
    h.Paint(rec);
    int arcs = 0;
    for (const DrawRecord& r : rec.Records()) {
        if (r.geometry.rfind("arc ", 0) != 0) continue;
        ++arcs;
        int x1, y1, x2, y2;
        ASSERT_EQ(std::sscanf(r.geometry.c_str(), "arc %d %d %d %d", &x1, &y1, &x2, &y2), 4) << r.geometry;
        // The box spans x -15..45 and y 15..45 symbol units: at zoom 3 from (60, 60), x 51..87 and
        // y 69..87 pixels.
        EXPECT_GE(std::min(x1, x2), 51) << r.geometry;
        EXPECT_LE(std::max(x1, x2), 87) << r.geometry;
        EXPECT_GE(std::min(y1, y2), 69) << r.geometry;
        EXPECT_LE(std::max(y1, y2), 87) << r.geometry;
    }
    EXPECT_EQ(arcs, 4);
    int plus = 0, minus = 0;
    for (const std::string& l : rec.Lines()) {
        plus += l.find("\"+    \"") != std::string::npos ? 1 : 0;
        minus += l.find("\"-    \"") != std::string::npos ? 1 : 0;
    }
    EXPECT_EQ(plus, 2);
    EXPECT_EQ(minus, 1);
}

// Devices at the ends of the coordinate range, with wires ending at their terminal points, and
// a full table whose last slot is a reversing contactor: drawn, previewed and simulated without
// a fault, and nothing written past the table.
TEST(SolidState, SurvivesExtremeCoordinatesAndAFullTable) {
    constexpr int kMax = std::numeric_limits<int>::max(), kMin = std::numeric_limits<int>::min();
    FamilyHarness h;
    int x = 0;
    for (int type : {1070, 1071, 1072, 1073}) {
        for (const sstest::Point& at : {sstest::Point{kMax - x, kMax}, sstest::Point{kMin + x, kMin}}) {
            h.Place(type, at.first, at.second);
            for (const sstest::Point& p : sstest::TerminalPoints(type))
                h.Wire(at.first + (at.first > 0 ? -p.first : p.first), at.second, at.first, at.second);
        }
        x += 40;
    }
    for (int i = 0; h.view.m_nCount < CZentorvikView::kMaxCount - 1; ++i) h.Wire(3 * i, 200, 3 * i + 1, 200);
    const int last = Fed(h, 1073, "", 10, 10);
    ASSERT_EQ(last, CZentorvikView::kMaxCount - 1);
    h.view.m_strText9[last] = std::string(5000, 'A');
    RecordingDC edit;
    h.Paint(edit);
    h.Simulate();
    for (int t = 0; t < 3; ++t) h.Tick();
    RecordingDC run;
    h.view.OnTimer(1);
    h.view.OnDraw(run);
    EXPECT_TRUE(h.Messages().empty());
    EXPECT_EQ(h.view.m_nCount, CZentorvikView::kMaxCount);
    for (int type : {1070, 1071, 1072, 1073}) {
        RecordingDC preview;
        EXPECT_TRUE(h.DrawPreview(type, preview));
    }
}

}  // namespace

}  // namespace
}  // namespace zvt_families_solid_state_solid_state_test
