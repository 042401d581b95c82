// Sources: the letters each supply, the earth and the battery write, and their clash tests.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../common/family_harness.h"
#include "engine/dispatch.h"
#include "families/power/power.h"
#include "platform/recording_dc.h"

namespace zvt_families_power_sources_test {
namespace {

namespace {

// Checks which letter each terminal of a source puts on the wires that end at it, and which
// meetings of two letters stop the run. Most tests build a small drawing in FamilyHarness, then
// call Simulate and Tick in that order and read the wire letters and the messages. The clash table
// skips both calls: it sets the view's fields by hand and calls the family function once, so that
// the wire already carries a chosen letter. The remaining tests compare the pens of the painted
// terminal circles in edit mode and in simulation.
struct SourceCase {
    int type;
    std::vector<std::pair<int, int>> points;  // terminal points, model units from the origin
    std::string letters;                      // letter of each terminal
};

class SourceLetters : public ::testing::TestWithParam<SourceCase> {};

TEST_P(SourceLetters, EveryTerminalFeedsItsWires) {
    const SourceCase& c = GetParam();
    // At zoom 3.0 a terminal at 36 units falls on 108, at 2.7 on 97.2, so the joins must also hold
    // where positions do not scale to whole pixels.
    for (double zoom : {3.0, 2.7}) {
        SCOPED_TRACE(zoom);
        FamilyHarness h(zoom);
        h.Place(c.type, 30, 30);
        std::vector<int> wires;
        for (auto [dx, dy] : c.points) wires.push_back(h.Wire(30 + dx, 30 + dy, 30 + dx, 60 + dy));
        // For the types with a terminal at the origin this wire lies along the first fed wire
        // without sharing an end with it, so neither nearness nor overlap may count as a join. For
        // 3015 and 3019, whose terminals sit at x 33, it runs 3 units to their left.
        const int idle = h.Wire(30, 31, 30, 50);  // starts one unit below a terminal
        h.Simulate();
        h.Tick();
        ASSERT_TRUE(h.Messages().empty());
        for (size_t k = 0; k < wires.size(); ++k) EXPECT_EQ(h.Letter(wires[k]), c.letters[k]) << "terminal " << k + 1;
        EXPECT_EQ(h.Letter(idle), '0');
    }
}

INSTANTIATE_TEST_SUITE_P(
    All, SourceLetters,
    ::testing::Values(SourceCase{3000, {{0, 0}}, "1"}, SourceCase{3001, {{0, 0}}, "N"},
                      SourceCase{3002, {{0, 0}}, "P"}, SourceCase{3003, {{0, 0}, {6, 0}}, "1N"},
                      SourceCase{3004, {{0, 0}, {6, 0}, {12, 0}}, "123"},
                      SourceCase{3005, {{0, 0}, {6, 0}, {12, 0}, {18, 0}}, "123P"},
                      SourceCase{3006, {{0, 0}, {6, 0}, {12, 0}, {18, 0}}, "123N"},
                      SourceCase{3007, {{0, 0}, {6, 0}, {12, 0}, {18, 0}, {24, 0}}, "123NP"},
                      SourceCase{3008, {{0, 0}}, "+"}, SourceCase{3009, {{0, 0}}, "-"},
                      SourceCase{3010, {{0, 0}, {6, 0}}, "+-"}, SourceCase{3011, {{0, 0}, {6, 0}, {12, 0}}, "1NP"},
                      SourceCase{3015, {{3, 0}}, "P"}, SourceCase{3019, {{3, 0}, {3, 9}}, "+-"}));

// The clash test of a terminal with letter t on a wire that already carries c.
struct ClashCase {
    int type;
    // Letter put on the wire before the source runs.
    char present;
    const char* message;  // nullptr: the source's letter replaces it silently
    // Compared only in the silent rows; rows with a message hold 0 here because the letter is not
    // checked after a stop.
    char after;
};

class SourceClash : public ::testing::TestWithParam<ClashCase> {};

TEST_P(SourceClash, ForeignLiveLettersStop) {
    const ClashCase& c = GetParam();
    FamilyHarness h;
    const int src = h.Place(c.type, 30, 30);
    const int dx = c.type == 3015 ? 3 : 0;  // the earth's terminal lies 3 units right
    const int w = h.Wire(30 + dx, 30, 30 + dx, 60);
    // These fields stand in for Simulate and Tick, so nothing else rewrites the wire between
    // setting its letter and the call below.
    h.view.m_bSimulating = 1;
    h.view.m_bDrawPlaced = 1;
    h.view.m_nCur = src;
    h.view.m_szPotential[w][0] = c.present;
    // The origin is passed already scaled: 30 units at zoom 3.0 give 90.
    Families().At(c.type).family(h.view, h.dc, 3.0, 90, 90);
    if (c.message) {
        EXPECT_EQ(h.Messages(), std::vector<std::string>{c.message});
        EXPECT_EQ(h.view.m_bSimulating, 0);
    } else {
        EXPECT_TRUE(h.Messages().empty());
        EXPECT_EQ(h.Letter(w), c.after);
    }
}

// In these rows an equal letter passes, a pair with P on one side gives kEarthLeakage, other
// unequal pairs give kShortCircuit, and R or Y is overwritten. So 3002 (P) on 'N' reports leakage,
// while 3008 (+) on 'N' reports a short circuit.
INSTANTIATE_TEST_SUITE_P(
    Table, SourceClash,
    ::testing::Values(ClashCase{3000, '1', nullptr, '1'}, ClashCase{3000, '2', kShortCircuit, 0},
                      ClashCase{3000, 'P', kEarthLeakage, 0}, ClashCase{3000, '-', kShortCircuit, 0},
                      ClashCase{3000, 'R', nullptr, '1'}, ClashCase{3000, 'Y', nullptr, '1'},
                      ClashCase{3001, '1', kShortCircuit, 0}, ClashCase{3008, '-', kShortCircuit, 0},
                      ClashCase{3008, 'N', kShortCircuit, 0}, ClashCase{3002, 'N', kEarthLeakage, 0},
                      ClashCase{3002, 'P', nullptr, 'P'}, ClashCase{3015, 'N', kEarthLeakage, 0},
                      ClashCase{3015, 'R', nullptr, 'P'}));

TEST(SourceTest, PhasesJoinedByOneWireStopAtTheFirstTick) {
    FamilyHarness h;
    h.Place(3004, 30, 30);
    h.Wire(30, 30, 36, 30);  // L1 to L2
    h.Simulate();
    h.Tick();
    EXPECT_EQ(h.Messages(), std::vector<std::string>{kShortCircuit});
    EXPECT_EQ(h.view.m_bSimulating, 0);
}

TEST(SourceTest, SameLettersNeverClashAndMidWireIsNoJoin) {
    FamilyHarness h;
    h.Place(3000, 30, 30);
    h.Place(3000, 30, 60);
    const int w = h.Wire(30, 30, 30, 60);
    // Crosses w at (30, 40), exactly where the N source is placed. If a terminal joined wires
    // along their length, N would meet the 1 on w and also reach this wire; the empty messages and
    // the '0' below rule out both.
    const int through = h.Wire(20, 40, 40, 40);
    h.Place(3001, 30, 40);  // on the middle of `through`
    h.Simulate();
    h.Tick();
    EXPECT_TRUE(h.Messages().empty());
    EXPECT_EQ(h.Letter(w), '1');
    EXPECT_EQ(h.Letter(through), '0');
}

TEST(SourceTest, EditModeWritesNothingAndPenStaysTheCallers) {
    FamilyHarness h;
    h.Place(3007, 30, 30);
    const int w = h.Wire(30, 30, 30, 60);
    RecordingDC rec;
    // Painted without Simulate, so the view is still in edit mode.
    h.Paint(rec);
    EXPECT_EQ(h.Letter(w), '0');
    for (const std::string& l : rec.FullLines()) {
        if (l.rfind("ellipse", 0) != 0) continue;
        EXPECT_NE(l.find("pen=solid,1,000000"), std::string::npos) << l;
    }
}

TEST(SourceTest, SimulationDrawsEachTerminalInItsLetterColour) {
    FamilyHarness h;
    h.Place(3007, 30, 30);
    h.Simulate();
    RecordingDC rec;
    h.view.OnTimer(1);
    h.Paint(rec);
    std::vector<std::string> circles;
    for (const std::string& l : rec.FullLines())
        if (l.rfind("ellipse", 0) == 0) circles.push_back(l);
    // An assertion, because the loop below indexes the first five circles.
    ASSERT_EQ(circles.size(), 5u * 8u);  // five terminals, eight passes
    // Same order as the letters of 3007, "123NP": one colour for the three phases, then N, then P.
    // Only the circles of the first pass are compared.
    const COLORREF expected[5] = {RGB(128, 0, 0), RGB(128, 0, 0), RGB(128, 0, 0), RGB(0, 0, 255), RGB(0, 128, 0)};
    for (int k = 0; k < 5; ++k)
        EXPECT_NE(circles[static_cast<size_t>(k)].find("pen=solid,1," + RecordingDC::ColourText(expected[k])),
                  std::string::npos)
            << circles[static_cast<size_t>(k)];
}

}  // namespace

}  // namespace
}  // namespace zvt_families_power_sources_test
