// Connection elements: dots, round and square terminals, signal connectors, hose inlets.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../common/family_harness.h"
#include "families/power/power.h"
#include "platform/recording_dc.h"

namespace zvt_families_power_connections_test {
namespace {

namespace {

// A phase wire fed at its left end, and a vertical wire crossing it at (40, 40).
class CrossingTest : public ::testing::Test {
protected:
    // Place and Wire return slot numbers, so the supply takes slot 0 and the fed wire slot 1.
    void SetUp() override {
        h.Place(3000, 20, 40);
        fed = h.Wire(20, 40, 60, 40);
    }
    FamilyHarness h;
    int fed = -1;
};

// Both contact points, (40, 40) and (50, 40), lie between the ends of the fed wire, so neither the
// crossing nor the branch may pick up its '1'.
TEST_F(CrossingTest, CrossingWithoutDotStaysApart) {
    const int other = h.Wire(40, 20, 40, 60);
    const int branch = h.Wire(50, 40, 50, 60);  // T-junction on the middle of the fed wire
    h.Simulate();
    h.Tick();
    EXPECT_EQ(h.Letter(fed), '1');
    EXPECT_EQ(h.Letter(other), '0');
    EXPECT_EQ(h.Letter(branch), '0');
}

TEST_F(CrossingTest, DotJoinsCrossingAndBranch) {
    const int other = h.Wire(40, 20, 40, 60);
    const int branch = h.Wire(50, 40, 50, 60);
    const int dot1 = h.Place(4001, 40, 40);
    const int dot2 = h.Place(4001, 50, 40);
    h.Simulate();
    h.Tick();
    EXPECT_EQ(h.Letter(other), '1');
    EXPECT_EQ(h.Letter(branch), '1');
    EXPECT_EQ(h.Letter(dot1), '1');
    EXPECT_EQ(h.Letter(dot2), '1');
    EXPECT_TRUE(h.Messages().empty());
}

// The vertical wire gets 'N' from its own supply, so the dot joins '1' with 'N'. Comparing the
// whole message list also checks that the clash is reported only once.
TEST_F(CrossingTest, DotMeetingTwoLettersStops) {
    h.Place(3001, 40, 20);
    h.Wire(40, 20, 40, 60);
    h.Place(4001, 40, 40);
    h.Simulate();
    h.Tick();
    EXPECT_EQ(h.Messages(), std::vector<std::string>{kShortCircuit});
}

// The 4012 passes '1' on to the crossing wire. The 4015 touches both the fed wire and the stripped
// one at (46, 40), yet the latter must keep '0'.
TEST_F(CrossingTest, RoundTerminalJoinsLikeADotAndStripsJoinNothing) {
    const int other = h.Wire(40, 20, 40, 60);
    const int stripped = h.Wire(46, 30, 46, 50);
    h.Place(4012, 40, 40);
    h.Place(4015, 46, 40);  // its second disc lies on (52, 40)
    h.Simulate();
    h.Tick();
    EXPECT_EQ(h.Letter(other), '1');
    EXPECT_EQ(h.Letter(stripped), '0');
}

// The left column is fed from above and the right one from below, so a letter has to cross the
// block in both directions.
TEST(SquareTerminalTest, PassesEitherWay) {
    FamilyHarness h;
    h.Place(3000, 20, 10);
    h.Wire(20, 10, 20, 30);
    h.Place(4011, 20, 30);  // terminals at (20, 30) and (20, 42)
    const int below = h.Wire(20, 42, 20, 60);
    const int dot = h.Place(4001, 20, 60);
    const int above = h.Wire(50, 10, 50, 30);
    h.Place(4011, 50, 30);
    h.Place(3001, 50, 80);  // fed from below
    h.Wire(50, 42, 50, 80);
    h.Simulate();
    h.Tick();
    EXPECT_EQ(h.Letter(below), '1');
    EXPECT_EQ(h.Letter(dot), '1');
    EXPECT_EQ(h.Letter(above), 'N');
    EXPECT_TRUE(h.Messages().empty());
}

// Direct calls on letters set by hand (no tick reset in between).
class SquareCallTest : public ::testing::Test {
protected:
    // Simulate is not called here, so the flags are set by hand, and the two wires get different
    // m_nNet1 numbers.
    void SetUp() override {
        block = h.Place(4011, 20, 30);
        top = h.Wire(20, 10, 20, 30);
        bottom = h.Wire(20, 42, 20, 60);
        h.view.m_nNet1[top] = 1;
        h.view.m_nNet1[bottom] = 2;
        h.view.m_bSimulating = 1;
        h.view.m_bDrawPlaced = 1;
    }
    // Paints the block once. The last two arguments are its position times the zoom: 20 * 3 = 60
    // and 30 * 3 = 90.
    void Call(char a, char b) {
        h.view.m_szPotential[top][0] = a;
        h.view.m_szPotential[bottom][0] = b;
        h.view.m_nCur = block;
        PaintTerminalSquare(h.view, h.dc, 3.0, 60, 90);
    }
    FamilyHarness h;
    int block = -1, top = -1, bottom = -1;
};

TEST_F(SquareCallTest, RaisesNoClashOfItsOwn) {
    Call('1', '2');
    EXPECT_TRUE(h.Messages().empty());
    EXPECT_EQ(h.Letter(top), '1');
    EXPECT_EQ(h.Letter(bottom), '2');
}

// The capital letter wins from either side: 'Y' above replaces 'y' below, then 'Y' below replaces
// 'y' above.
TEST_F(SquareCallTest, CarriesTheStarPoint) {
    Call('Y', 'y');
    EXPECT_EQ(h.Letter(bottom), 'Y');
    Call('y', 'Y');
    EXPECT_EQ(h.Letter(top), 'Y');
}

// An output connector X1 at (50, 20) with its terminal at (44, 20), fed with '1'.
class ConnectorTest : public ::testing::Test {
protected:
    // The placing order fixes the slots: supply 0, wire 1, connector 2.
    // AllFilesModeCarriesTheLetterAsState relies on the wire being slot 1.
    void SetUp() override {
        h.Place(3000, 30, 20);
        h.Wire(30, 20, 44, 20);
        out = h.Place(4013, 50, 20);
        h.view.m_strName[out] = "X1";
    }
    // Returns the slot of the wire, not of the connector, because the tests read the letter there.
    // The input's terminal is its own position, so the wire starts at (x, y).
    int Input(const char* name, int x, int y) {
        const int i = h.Place(4014, x, y);
        h.view.m_strName[i] = name;
        return h.Wire(x, y, x + 20, y);
    }
    FamilyHarness h;
    int out = -1;
};

// Names are compared with case, so "x1" receives nothing from "X1".
TEST_F(ConnectorTest, SameNamedInputsCarryTheLetterElsewhere) {
    const int a = Input("X1", 80, 50);
    const int b = Input("X1", 80, 70);
    const int other = Input("x1", 80, 90);
    h.Simulate();
    h.Tick();
    EXPECT_EQ(h.Letter(a), '1');
    EXPECT_EQ(h.Letter(b), '1');
    EXPECT_EQ(h.Letter(other), '0');
    EXPECT_TRUE(h.Messages().empty());
}

// The second supply stands on the far end of the input's wire (80 + 20 = 100) and puts 'N' there,
// while the name brings '1'.
TEST_F(ConnectorTest, DifferentLettersOnOneNameStop) {
    Input("X1", 80, 50);
    h.Place(3001, 100, 50);
    h.Simulate();
    h.Tick();
    EXPECT_EQ(h.Messages(), std::vector<std::string>{kShortCircuit});
}

TEST_F(ConnectorTest, TheLastWireAtTheTerminalDrivesThemAll) {
    const int in = h.Place(4014, 80, 50);
    h.view.m_strName[in] = "Y";
    // Both wires meet at (80, 50). The one placed later holds '0' and overwrites the '2' of the
    // first, so the placing order decides, even in favour of a dead wire.
    const int first = h.Wire(60, 50, 80, 50);
    const int second = h.Wire(80, 50, 80, 70);
    h.view.m_szPotential[first][0] = '2';
    h.view.m_szPotential[second][0] = '0';
    h.view.m_bSimulating = 1;
    h.view.m_bDrawPlaced = 1;
    h.view.m_nCur = in;
    PaintConnectorIn(h.view, h.dc, 3.0, 240, 150);
    EXPECT_EQ(h.Letter(first), '0');
    EXPECT_EQ(h.Letter(second), '0');
}

// The output leaves its letter in m_nState, and the input takes its letter from the shared table.
// The mode flag and the table are globals that outlive the fixture, so they are put back before
// the test ends.
TEST_F(ConnectorTest, AllFilesModeCarriesTheLetterAsState) {
    g_bAllFilesMode = 1;
    h.view.m_bSimulating = 1;
    h.view.m_bDrawPlaced = 1;
    const int w = 1;  // the wire at the output's terminal
    h.view.m_szPotential[w][0] = '3';
    h.view.m_nCur = out;
    PaintConnectorOut(h.view, h.dc, 3.0, 150, 60);
    EXPECT_EQ(h.view.m_nState[out], '3');

    const int in = h.Place(4014, 80, 50);
    h.view.m_strName[in] = "Z9";
    const int wire = h.Wire(80, 50, 100, 50);
    // Entry 5 is not the input's slot, which is 3, so the letter has to be found through the name.
    g_strSharedName[5] = "Z9";
    g_nSharedState[5] = 'N';
    h.view.m_nCur = in;
    PaintConnectorIn(h.view, h.dc, 3.0, 240, 150);
    EXPECT_EQ(h.Letter(wire), 'N');
    g_strSharedName[5].clear();
    g_nSharedState[5] = 0;

    // An unnamed input connector keeps the letter of its own wire: the free entries of the
    // table (empty name, state 0) are no signal.
    h.view.m_strName[in].clear();
    h.view.m_szPotential[wire][0] = '2';
    PaintConnectorIn(h.view, h.dc, 3.0, 240, 150);
    EXPECT_EQ(h.Letter(in), '2');
    EXPECT_EQ(h.Letter(wire), '2');
    g_bAllFilesMode = 0;
}

// Four paint calls leave three recorded ellipses, because the third call draws nothing. Colours
// read 0x00BBGGRR: 000080 is dark red, and FF0000, used for 'N', is blue.
TEST(ConnectionDrawingTest, DotColours) {
    FamilyHarness h;
    const int dot = h.Place(4001, 10, 10);
    RecordingDC rec;
    // The preview: dark red fill.
    g_nCurrentTool = 4001;
    // The preview has no slot yet, so the current index points one past the last placed element.
    h.view.m_nCur = h.view.m_nCount;
    h.view.m_bDrawPlaced = 0;
    PaintJunctionDot(h.view, rec, 3.0, 30, 30);
    g_nCurrentTool = 0;
    // Placed, in the sweep of edit mode: red fill.
    h.view.m_nCur = dot;
    h.view.m_bDrawPlaced = 1;
    PaintJunctionDot(h.view, rec, 3.0, 30, 30);
    // Simulating: drawn only by the wire passes after the sweeps, in the letter's colour.
    h.view.m_bSimulating = 1;
    h.view.m_szPotential[dot][0] = 'N';
    PaintJunctionDot(h.view, rec, 3.0, 30, 30);
    h.view.m_bDrawPlaced = 0;
    PaintJunctionDot(h.view, rec, 3.0, 30, 30);
    const auto lines = rec.FullLines();
    // Stops the test if an ellipse is missing, since the checks below index into the vector.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(rec.Lines()[0], "ellipse 28 28 32 32");
    EXPECT_NE(lines[0].find("pen=solid,1,000080 brush=solid,000080"), std::string::npos) << lines[0];
    EXPECT_NE(lines[1].find("brush=solid,0000FF"), std::string::npos) << lines[1];
    EXPECT_NE(lines[2].find("pen=solid,1,FF0000 brush=solid,FF0000"), std::string::npos) << lines[2];
}

// The strokes mirror each other: 3 units down and 3 sideways, which is 15 pixels at zoom 5. So
// 4003 ends at 50 - 15 = 35 and 4004 at 100 + 15 = 115.
TEST(ConnectionDrawingTest, HoseInletStrokes) {
    FamilyHarness h;
    const int a = h.Place(4003, 10, 10);
    const int b = h.Place(4004, 20, 10);
    h.view.m_bSelected[b] = 1;
    RecordingDC rec;
    h.view.m_bDrawPlaced = 1;
    h.view.m_nCur = a;
    PaintHoseInletA(h.view, rec, 5.0, 50, 50);
    h.view.m_nCur = b;
    PaintHoseInletB(h.view, rec, 5.0, 100, 50);
    const auto lines = rec.FullLines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(rec.Lines()[0], "line 50 50 35 65");
    EXPECT_NE(lines[0].find("pen=solid,1,FF0000"), std::string::npos);  // blue, 0x00BBGGRR
    EXPECT_EQ(rec.Lines()[1], "line 100 50 115 65");
    EXPECT_NE(lines[1].find("pen=solid,1,0000FF"), std::string::npos);  // red when selected
}

}  // namespace

}  // namespace
}  // namespace zvt_families_power_connections_test
