// Converters, diode and socket outlet.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../common/family_harness.h"
#include "families/power/power.h"
#include "platform/recording_dc.h"

namespace zvt_families_power_converters_test {
namespace {

namespace {

// The input string holds one letter per input terminal, in terminal order, so its length also sets
// the size of the span passed on.
struct TableCase {
    int type;
    std::string in;
    std::string out;  // empty: not energised
};

class ConverterTable : public ::testing::TestWithParam<TableCase> {};

TEST_P(ConverterTable, OutputsFollowTheInputs) {
    const TableCase& c = GetParam();
    // Room for the longest result, three letters. The check below takes only as many characters as
    // the case expects, so two-letter results need no terminator.
    char out[3] = {0, 0, 0};
    const bool on = power::ConverterOutputs(c.type, std::span<const char>(c.in.data(), c.in.size()), out);
    EXPECT_EQ(on, !c.out.empty());
    if (on) {
        EXPECT_EQ(std::string(out, c.out.size()), c.out);
    }
}

// For 3017 only the cyclic order counts, and the result starts with '1': "312" read round from its
// '1' gives "123", while "321" gives "132". A repeated phase or an 'N' leaves it dead.
INSTANTIATE_TEST_SUITE_P(
    Table, ConverterTable,
    ::testing::Values(
        // single-phase transformer: the letters keep their order
        TableCase{3012, "1N", "1N"}, TableCase{3012, "N1", "N1"}, TableCase{3012, "31", "31"},
        TableCase{3012, "+-", ""}, TableCase{3012, "RN", ""}, TableCase{3012, "11", ""},
        TableCase{3012, "NN", ""}, TableCase{3012, "1P", ""}, TableCase{3012, "10", ""},
        // rectifier: any a.c. pair
        TableCase{3013, "31", "+-"}, TableCase{3013, "N2", "+-"}, TableCase{3013, "+-", ""},
        // single-phase supply unit: the phase first
        TableCase{3014, "1N", "+-"}, TableCase{3014, "12", "+-"}, TableCase{3014, "23", "+-"},
        TableCase{3014, "N1", ""}, TableCase{3014, "21", ""}, TableCase{3014, "11", ""},
        // three-phase transformer: the phase sequence goes through unchanged
        TableCase{3017, "123", "123"}, TableCase{3017, "312", "123"}, TableCase{3017, "231", "123"},
        TableCase{3017, "132", "132"}, TableCase{3017, "321", "132"}, TableCase{3017, "213", "132"},
        TableCase{3017, "113", ""}, TableCase{3017, "323", ""}, TableCase{3017, "12N", ""},
        // three-phase supply unit: any order of the three phases
        TableCase{3018, "123", "+-"}, TableCase{3018, "321", "+-"}, TableCase{3018, "120", ""},
        TableCase{3018, "N23", ""}));

// A pair counts in either order, as "N3" and "-+" show, but two equal letters do not. In "1\0" the
// second letter is the zero character, a terminal without a letter.
TEST(SocketPairTest, SupplyPairs) {
    const char* yes[] = {"1N", "N3", "12", "31", "+-", "-+"};
    const char* no[] = {"11", "NP", "RN", "1\0", "FN", "A1", "++"};
    for (const char* p : yes) EXPECT_TRUE(power::IsSupplyPair(p[0], p[1])) << p;
    for (const char* p : no) EXPECT_FALSE(power::IsSupplyPair(p[0], p[1])) << p;
}

// A phase-and-neutral feed: L at (x, 20) and N at (x + dx, 20), each with a wire down to y.
void FeedLN(FamilyHarness& h, int x, int dx, int y, int first = 3000, int second = 3001) {
    // With the default types '1' arrives at x and 'N' at x + dx. Swapping the two types reverses
    // the feed, which SupplyUnitsNeedTheirInputOrder uses for its dead unit.
    h.Place(first, x, 20);
    h.Wire(x, 20, x, y);
    h.Place(second, x + dx, 20);
    h.Wire(x + dx, 20, x + dx, y);
}

// The feed's distance of 9 matches the input terminals, and the outputs lie 15 units lower. Zoom
// 2.7 is included because positions no longer scale to whole numbers there: 39 * 2.7 = 105.3.
TEST(ConverterTest, TransformerPassesLineAndNeutral) {
    for (double zoom : {3.0, 2.7}) {
        SCOPED_TRACE(zoom);
        FamilyHarness h(zoom);
        FeedLN(h, 30, 9, 40);
        const int t = h.Place(3012, 30, 40);
        const int a = h.Wire(30, 55, 30, 70);
        const int b = h.Wire(39, 55, 39, 70);
        h.Simulate();
        h.Tick();
        EXPECT_EQ(h.Letter(a), '1');
        EXPECT_EQ(h.Letter(b), 'N');
        EXPECT_EQ(h.view.m_nState[t], 1);
    }
}

// The inputs lie 9 units to each side of the symbol's position, so the feed starts at 41 and its
// neutral is at 41 + 18 = 59. The poles leave at the top and bottom.
TEST(ConverterTest, RectifierGivesDcPoles) {
    FamilyHarness h;
    FeedLN(h, 41, 18, 49, 3000, 3001);
    const int r = h.Place(3013, 50, 40);  // inputs at (41, 49) and (59, 49)
    const int plus = h.Wire(50, 30, 50, 40);
    const int minus = h.Wire(50, 58, 50, 70);
    h.Simulate();
    h.Tick();
    EXPECT_EQ(h.Letter(plus), '+');
    EXPECT_EQ(h.Letter(minus), '-');
    EXPECT_EQ(h.view.m_nState[r], 1);
}

TEST(ConverterTest, SupplyUnitsNeedTheirInputOrder) {
    FamilyHarness h;
    FeedLN(h, 30, 6, 40);
    h.Place(3014, 30, 40);
    const int plus = h.Wire(30, 58, 30, 70);
    const int minus = h.Wire(36, 58, 36, 70);
    FeedLN(h, 80, 6, 40, 3001, 3000);  // neutral on terminal 1: not energised
    const int u = h.Place(3014, 80, 40);
    const int dead = h.Wire(80, 58, 80, 70);
    h.Simulate();
    h.Tick();
    EXPECT_EQ(h.Letter(plus), '+');
    EXPECT_EQ(h.Letter(minus), '-');
    EXPECT_EQ(h.Letter(dead), '0');
    EXPECT_EQ(h.view.m_nState[u], 0);
}

TEST(ConverterTest, ThreePhaseTransformerWritesItsOutputWires) {
    // Letters set by hand on the input wires, the family called as the sweep would.
    FamilyHarness h;
    const int t = h.Place(3017, 30, 40);
    const int in[3] = {h.Wire(30, 30, 30, 40), h.Wire(36, 30, 36, 40), h.Wire(42, 30, 42, 40)};
    const int out[3] = {h.Wire(30, 55, 30, 70), h.Wire(36, 55, 36, 70), h.Wire(42, 55, 42, 70)};
    const int unrelated = h.Wire(50, 55, 50, 70);
    h.view.m_bSimulating = 1;
    h.view.m_bDrawPlaced = 1;
    // Runs one paint call and returns the three output letters. The outputs are set back to '0'
    // first, otherwise "133" would still read the "123" left by the call before it. g_nPass is a
    // global, so the test resets it at the end.
    auto call = [&](const char* letters) {
        for (int k = 0; k < 3; ++k) h.view.m_szPotential[in[k]][0] = letters[k];
        for (int w : out) h.view.m_szPotential[w][0] = '0';
        h.view.m_nCur = t;
        g_nPass = 3;
        PaintTransformer3Ph(h.view, h.dc, 3.0, 90, 120);
        return std::string{h.Letter(out[0]), h.Letter(out[1]), h.Letter(out[2])};
    };
    EXPECT_EQ(call("321"), "132");
    EXPECT_EQ(h.view.m_nState[t], 1);
    EXPECT_EQ(call("312"), "123");
    EXPECT_EQ(call("133"), "000");
    EXPECT_EQ(h.view.m_nState[t], 0);
    EXPECT_EQ(h.Letter(unrelated), '0');
    g_nPass = 0;
}

// The anode is fed with the phase letter '1', yet the cathode wire carries '+'. The dot at its far
// end shows that the new letter travels on through the circuit.
TEST(DiodeTest, PassesPlusForwardOnly) {
    FamilyHarness h;
    h.Place(3000, 30, 20);
    h.Wire(30, 20, 30, 40);
    const int d = h.Place(3016, 30, 40);  // anode (30, 40), cathode (30, 52)
    const int cathode = h.Wire(30, 52, 30, 70);
    const int dot = h.Place(4001, 30, 70);
    // The reverse way: '+' below, nothing above.
    const int anode2 = h.Wire(60, 30, 60, 40);
    // Here '+' reaches only the cathode, so the anode wire must stay at '0'.
    h.Place(3016, 60, 40);
    h.Place(3008, 60, 70);
    h.Wire(60, 52, 60, 70);
    h.Simulate();
    h.Tick();
    EXPECT_EQ(h.Letter(cathode), '+');
    EXPECT_EQ(h.Letter(dot), '+');
    EXPECT_EQ(h.view.m_nState[d], 1);
    EXPECT_EQ(h.Letter(anode2), '0');
    EXPECT_TRUE(h.Messages().empty());
}

TEST(DiodeTest, NeutralAnodePassesNothing) {
    FamilyHarness h;
    h.Place(3001, 30, 20);
    h.Wire(30, 20, 30, 40);
    const int d = h.Place(3016, 30, 40);
    const int cathode = h.Wire(30, 52, 30, 70);
    h.Simulate();
    h.Tick();
    EXPECT_EQ(h.Letter(cathode), '0');
    EXPECT_EQ(h.view.m_nState[d], 0);
}

// Each tick paints into its own recorder, so the second one shows whether an unchanged state is
// drawn again.
TEST(ConverterTest, StateIsDrawnAtPassSevenOnlyWhenItChanges) {
    FamilyHarness h;
    FeedLN(h, 30, 9, 40);
    h.Place(3012, 30, 40);
    h.Simulate();
    // Counts the strokes of one core line in the given pen colour. At zoom 3 it runs from x = 30 *
    // 3 = 90 to 39 * 3 = 117, at y = 47 * 3 = 141. A result of rfind equal to 0 means the line
    // starts with that text.
    auto coreLines = [&](RecordingDC& rec, const char* colour) {
        int n = 0;
        for (const std::string& l : rec.FullLines())
            if (l.rfind("line 90 141 117 141", 0) == 0 && l.find(std::string("pen=solid,1,") + colour) != std::string::npos) ++n;
        return n;
    };
    RecordingDC first, second;
    h.view.OnTimer(1);
    h.Paint(first);
    h.view.OnTimer(1);
    h.Paint(second);
    EXPECT_EQ(coreLines(first, "0000FF"), 1);  // red, once, at pass 7 of the first tick
    EXPECT_EQ(coreLines(second, "0000FF"), 0);
}

TEST(SocketTest, RedWhileASupplyPairReachesIt) {
    FamilyHarness h;
    h.Place(3000, 30, 20);
    h.Wire(30, 20, 30, 40);
    const int s = h.Place(3020, 30, 40);  // terminals (30, 40) and (30, 52)
    h.Place(3001, 30, 70);
    h.Wire(30, 52, 30, 70);
    // This socket gets a phase on its first terminal and nothing on the second, so it must stay
    // off.
    const int t = h.Place(3020, 60, 40);
    h.Place(3000, 60, 20);
    h.Wire(60, 20, 60, 40);
    h.Simulate();
    RecordingDC rec;
    h.view.OnTimer(1);
    h.Paint(rec);
    EXPECT_EQ(h.view.m_nState[s], 1);
    EXPECT_EQ(h.view.m_nState[t], 0);
    // Drawn black in passes 0 to 6 of the first tick, red from pass 7 on.
    int red = 0, black = 0;
    for (const std::string& l : rec.FullLines()) {
        // The face is centred midway between the terminals: y = 46, times 3 is 138, with a radius
        // of 9 pixels, hence 129 to 147. The filter leaves out the other socket, whose face is
        // further right.
        if (l.rfind("ellipse 81 129 99 147", 0) != 0) continue;  // the socket face of s
        if (l.find("pen=solid,1,0000FF") != std::string::npos) ++red;
        if (l.find("pen=solid,1,000000") != std::string::npos) ++black;
    }
    // Seven black strokes and one red make eight, one for each of the passes 0 to 7.
    EXPECT_EQ(black, 7);
    EXPECT_EQ(red, 1);
}

}  // namespace

}  // namespace
}  // namespace zvt_families_power_converters_test
