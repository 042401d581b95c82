#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "engine/simulation.h"
#include "engine/tick_asking.h"
#include "platform/recording_dc.h"
#include "sim_fixture.h"

namespace zvt_engine_wire_pass_test {
namespace {

namespace {

class WirePassTest : public EngineTest {
protected:
    // Starts the simulation (numbering, join table), then runs joining passes by hand.
    void Start() {
        s.view.OnModeSimulate();
        g_nPass = 0;
    }
    void JoinPass() {
        s.view.m_bDrawPlaced = 1;
        s.view.RunWirePass(s.dc);
        s.view.m_bDrawPlaced = 0;
    }
    std::string Letters(const std::vector<int>& slots) const {
        std::string out;
        for (int i : slots) out += s.Letter(i);
        return out;
    }

    TestSheet s;
};

// A run of wires joined end to end (directly or at a connection point) takes a letter that
// reaches any of its pieces along in one pass, whatever their number and slot order: it
// carries what one whole wire would.
TEST_F(WirePassTest, RunCarriesALetterInOnePassWhateverTheSlotOrder) {
    std::vector<int> forward;
    for (int k = 0; k < 6; ++k) forward.push_back(s.Wire(10 * k, 10, 10 * k + 10, 10));
    std::vector<int> backward;
    for (int k = 5; k >= 0; --k) backward.push_back(s.Wire(10 * k, 50, 10 * k + 10, 50));  // slot order from the far end
    // Pieces in a scrambled order, one joint at a connection point.
    std::vector<int> scrambled(6);
    for (int k : {3, 0, 5, 1, 4, 2}) scrambled[static_cast<size_t>(k)] = s.Wire(10 * k, 90, 10 * k + 10, 90);
    const int dot = s.Dot(30, 90);
    Start();
    s.SetLetterOf(forward[0], '1');
    s.SetLetterOf(backward.front(), '2');  // the wire at x 50..60, the first slot of its run
    s.SetLetterOf(scrambled[0], 'N');      // the wire at x 0..10, neither first nor last

    JoinPass();
    EXPECT_EQ(Letters(forward), "111111");
    EXPECT_EQ(Letters(backward), "222222");
    EXPECT_EQ(Letters(scrambled), "NNNNNN");
    EXPECT_EQ(s.Letter(dot), 'N');
    EXPECT_EQ(s.view.m_nCur, s.view.m_nCount);
    // The pass gives its caller's slot back.
    s.view.m_nCur = 3;
    JoinPass();
    EXPECT_EQ(s.view.m_nCur, 3);
    EXPECT_TRUE(Messages().empty());
}

// Two supplies at the far ends of a run in pieces meet in the clash check in the same pass, in
// every slot order, also where a letter that gives way lies between them.
TEST_F(WirePassTest, ClashAcrossARunInPiecesStopsInOnePass) {
    for (const char* order : {"01234", "43210", "20413"}) {
        SCOPED_TRACE(order);
        TestSheet t;
        std::vector<int> piece(5);
        for (const char* c = order; *c != 0; ++c) {
            const int k = *c - '0';
            piece[static_cast<size_t>(k)] = t.Wire(10 * k, 0, 10 * k + 10, 0);
        }
        t.view.OnModeSimulate();
        g_nPass = 0;
        t.SetLetterOf(piece[0], '1');
        t.SetLetterOf(piece[2], 'R');
        t.SetLetterOf(piece[4], 'N');
        t.view.m_bDrawPlaced = 1;
        t.view.RunWirePass(t.dc);
        EXPECT_EQ(t.view.m_bSimulating, 0);
        for (int k = 0; k < 5; ++k) EXPECT_EQ(t.Letter(piece[static_cast<size_t>(k)]), '0');
    }
    EXPECT_EQ(Messages(), std::vector<std::string>(3, kShortCircuitText));
}

TEST_F(WirePassTest, WireEndOnTheMiddleOfAWireJoinsOnlyThroughAConnectionPoint) {
    const int bare = s.Wire(0, 0, 40, 0);
    const int bareBranch = s.Wire(20, 0, 20, 30);
    const int dotted = s.Wire(0, 100, 40, 100);
    const int dottedBranch = s.Wire(20, 100, 20, 130);
    const int dot = s.Dot(20, 100);
    const int terminated = s.Wire(0, 200, 40, 200);
    const int terminatedBranch = s.Wire(20, 200, 20, 230);
    const int terminal = s.Dot(20, 200, 4012);
    Start();
    s.SetLetterOf(bareBranch, 'N');
    s.SetLetterOf(dottedBranch, 'N');
    s.SetLetterOf(terminatedBranch, '+');
    JoinPass();
    JoinPass();
    EXPECT_EQ(s.Letter(bare), '0');
    EXPECT_EQ(Letters({dotted, dot}), "NN");
    EXPECT_EQ(Letters({terminated, terminal}), "++");
}

// A wire that a motor marked as an unfed winding end ('Z') takes a letter that reaches it later,
// over touching ends and through a connection point alike; a 'Z' itself takes nothing over a
// live letter and clashes with none.
TEST_F(WirePassTest, UnfedMarkGivesWayToALaterFeed) {
    const int marked = s.Wire(0, 0, 10, 0);
    const int fed = s.Wire(10, 0, 20, 0);
    const int markedAtDot = s.Wire(0, 100, 10, 100);
    const int dot = s.Dot(10, 100);
    const int fedAtDot = s.Wire(10, 100, 20, 100);
    const int markedOnly = s.Wire(0, 200, 10, 200);
    const int alsoMarked = s.Wire(10, 200, 20, 200);
    Start();
    for (int w : {marked, markedAtDot, markedOnly, alsoMarked}) s.SetLetterOf(w, 'Z');
    s.SetLetterOf(fed, '2');
    s.SetLetterOf(fedAtDot, '3');
    JoinPass();
    JoinPass();
    EXPECT_EQ(Letters({marked, fed}), "22");
    EXPECT_EQ(Letters({markedAtDot, dot, fedAtDot}), "333");
    EXPECT_EQ(Letters({markedOnly, alsoMarked}), "ZZ");
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(s.view.m_bSimulating, 1);
}

// Star marks that lost their cause: once a net is void they leave its wires and connection
// points, and the net takes no star mark again in the tick, over touching ends or through a
// point, while a feed still reaches it; the next tick ends the void.
TEST_F(WirePassTest, AVoidNetTakesNoStarMarkUntilTheNextTick) {
    const int a = s.Wire(0, 0, 10, 0);
    const int b = s.Wire(10, 0, 20, 0);
    const int dot = s.Dot(20, 0);
    const int c = s.Wire(20, 0, 30, 0);
    const int other = s.Wire(0, 50, 10, 50);
    Start();
    for (int w : {a, c}) s.SetLetterOf(w, 'y');
    for (int w : {b, dot, other}) s.SetLetterOf(w, 'Y');
    s.view.VoidStarMarks(s.view.m_nNet1[a]);
    EXPECT_EQ(Letters({a, b, dot, c, other}), "0000Y");
    s.SetLetterOf(a, 'Y');  // a mark written into the void net after all
    JoinPass();
    JoinPass();
    EXPECT_EQ(Letters({a, b, dot, c}), "0000");
    s.SetLetterOf(a, '1');
    JoinPass();
    JoinPass();
    EXPECT_EQ(Letters({a, b, dot, c}), "1111");
    EXPECT_TRUE(Messages().empty());

    s.view.OnTimer(1);
    {
        const PaintRunScope tick(s.view, PaintRun::Tick);  // as the tick's paint begins
        RunAskedTickWork(s.view);
    }
    EXPECT_FALSE(s.view.StarMarksVoid(s.view.m_nNet1[a]));
    s.SetLetterOf(a, 'Y');
    JoinPass();
    EXPECT_EQ(Letters({a, b, dot, c}), "YYYY");
}

// Two letters meeting at touching ends.
struct ClashCase {
    char a, b;
    const char* message;  // nullptr: no stop, the first keeps its letter
    char bAfter = 0;      // the second's letter after the pass when there is no stop (0: b): a
                          // mark or a letter behind series elements gives way to the first
};

class WirePassClash : public WirePassTest, public ::testing::WithParamInterface<ClashCase> {};

TEST_P(WirePassClash, StopsOnlyForClashingLetters) {
    const ClashCase& c = GetParam();
    const int w1 = s.Wire(0, 0, 10, 0);
    const int w2 = s.Wire(10, 0, 20, 0);
    const int after = s.Wire(50, 0, 60, 0);
    Start();
    s.SetLetterOf(w1, c.a);
    s.SetLetterOf(w2, c.b);
    s.SetLetterOf(after, 'R');
    JoinPass();
    if (c.message) {
        EXPECT_EQ(Messages(), std::vector<std::string>{c.message});
        EXPECT_EQ(s.view.m_bSimulating, 0);
        EXPECT_EQ(s.view.m_nCur, kSlotCount);
        EXPECT_EQ(Letters({w1, w2, after}), "000");
    } else {
        EXPECT_TRUE(Messages().empty());
        EXPECT_EQ(s.view.m_bSimulating, 1);
        EXPECT_EQ(s.Letter(w1), c.a);
        EXPECT_EQ(s.Letter(w2), c.bAfter ? c.bAfter : c.b);
    }
}

INSTANTIATE_TEST_SUITE_P(Letters, WirePassClash,
                         ::testing::Values(ClashCase{'1', '2', kShortCircuitText}, ClashCase{'N', 'P', kEarthLeakageText},
                                           ClashCase{'+', '-', kShortCircuitText}, ClashCase{'1', 'Z', nullptr, '1'},
                                           ClashCase{'1', 'Y', nullptr, '1'}, ClashCase{'2', 'y', nullptr, '2'},
                                           ClashCase{'1', 'R', nullptr, '1'}, ClashCase{'R', 'U', nullptr, 'R'},
                                           ClashCase{'2', 'R', nullptr, '2'}, ClashCase{'N', 'T', nullptr, 'N'},
                                           ClashCase{'R', 'S', nullptr, 'R'}, ClashCase{'S', 'F', nullptr, 'S'},
                                           ClashCase{'R', 'Y', nullptr, 'R'}, ClashCase{'Y', 'y', nullptr, 'Y'},
                                           ClashCase{'3', '3', nullptr}));

// Colours and styles of the drawn wire-like slots.
struct PenCase {
    const char* name;
    int type, variant, lineSize, picked, selected, simulating;
    char letter;
    const char* pen;  // expected pen of every line drawn
    size_t lines;
};

class WirePassPens : public WirePassTest, public ::testing::WithParamInterface<PenCase> {};

TEST_P(WirePassPens, FollowTypeStateAndLetter) {
    const PenCase& c = GetParam();
    const int w = s.Add(c.type, 10, 10, 40, 10);
    s.view.m_nVariant[w] = c.variant;
    s.view.m_nLineSize[w] = c.lineSize;
    s.view.m_bSelected[w] = c.selected;
    s.view.m_nPicked = w;
    g_bComponentPicked = c.picked;
    if (c.simulating) {
        Start();
        s.SetLetterOf(w, c.letter);
    }
    RecordingDC dc;
    s.view.m_bDrawPlaced = 0;
    s.view.RunWirePass(dc);
    const auto lines = dc.FullLines();
    ASSERT_EQ(lines.size(), c.lines);
    for (const std::string& l : lines) EXPECT_NE(l.find(std::string("pen=") + c.pen), std::string::npos) << l;
    g_bComponentPicked = 0;
}

INSTANTIATE_TEST_SUITE_P(
    Table, WirePassPens,
    ::testing::Values(PenCase{"PhaseWire", 4000, 0, 0, 0, 0, 0, '0', "solid,1,000080", 1},
                      PenCase{"ColouredWire", 4000, 0x00C800, 2, 0, 0, 0, '0', "solid,3,00C800", 1},
                      PenCase{"ColouredWireCarryingAPhase", 4000, 0x00C800, 0, 0, 0, 1, '2', "solid,1,000080", 1},
                      PenCase{"EarthWire", 4010, 0, 0, 0, 0, 0, '0', "dot,1,008000", 1},
                      PenCase{"PickedEarthWire", 4010, 0, 0, 1, 0, 0, '0', "solid,1,0000FF", 1},
                      PenCase{"EarthWireSimulating", 4010, 0, 0, 1, 0, 1, 'P', "dot,1,008000", 1},
                      PenCase{"SelectedNeutral", 4009, 0, 0, 0, 1, 0, '0', "solid,1,0000FF", 1},
                      PenCase{"DcMinusUnfed", 4019, 0, 0, 0, 0, 1, '0', "solid,1,808080", 1},
                      PenCase{"DcPlusFed", 4019, 0, 0, 0, 0, 1, '+', "solid,1,0000FF", 1},
                      PenCase{"LinkWithToken", 10106, 0, 0, 0, 0, 1, 'N', "solid,1,FF0000", 1},
                      PenCase{"LinkCarryingAPhase", 10106, 0, 0, 0, 0, 1, '1', "solid,1,808080", 1},
                      PenCase{"AndBarDoubleLine", 10112, 0, 0, 0, 0, 0, '0', "solid,1,000000", 2}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(WirePassTest, JoiningPassesDrawNothingAndTheDrawingPassDrawsLabels) {
    s.doc.m_dZoom = 2.0;
    const int h = s.Wire(10, 20, 30, 20);
    s.view.m_strName[h] = "-W1";
    s.view.m_bShowName[h] = 1;
    const int v = s.Wire(10, 20, 10, 40);
    s.view.m_nNet1[v] = 7;
    s.doc.m_bShowWireNumbers = 1;
    RecordingDC dc;
    s.view.m_bDrawPlaced = 1;
    s.view.RunWirePass(dc);
    EXPECT_TRUE(dc.Lines().empty());

    s.view.m_bDrawPlaced = 0;
    s.view.RunWirePass(dc);
    const std::vector<std::string> expected{
        "line 20 40 60 40", "text 40 40 left 0 \"0\"", "text 40 46 left 0 \"-W1\"",
        "line 20 40 20 80", "text 20 62 left 900 \"7\""};
    EXPECT_EQ(dc.Lines(), expected);
    const auto full = dc.FullLines();
    EXPECT_NE(full[2].find("font=6,0,Arial"), std::string::npos) << full[2];
    EXPECT_NE(full[4].find("font=5,900,Arial"), std::string::npos) << full[4];
}

// Printing black only blackens the wire and hose lines, with the print widths and the paint's
// offsets, but not their labels; under select all only the labels turn red.
TEST_F(WirePassTest, PrintingAndSelectAllColourLinesAndLabelsApart) {
    s.doc.m_dZoom = 2.0;
    s.doc.m_nOffsetX = 5;  // the paint's drawing offsets while it prints
    s.doc.m_nOffsetY = 7;
    s.doc.m_nPrintLineWidth = 1;
    s.doc.m_bShowWireNumbers = 1;
    const int wire = s.Wire(10, 20, 30, 20);
    s.view.m_nVariant[wire] = 0x00C800;
    s.view.m_nLineSize[wire] = 1;
    s.view.m_nNet1[wire] = 4;
    const int hose = s.Add(4002, 0, 50, 100, 50);
    s.view.m_nNet1[hose] = 3;
    s.view.m_bDrawPlaced = 0;

    struct Case {
        int printing, colorPrint, selectAll;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {1, 0, 0,
         {"line 25 47 65 47 | pen=solid,6,000000", "text 45 47 left 0 \"4\" | textcolor=00C800",
          "line 5 107 205 107 | pen=solid,8,000000", "text 105 107 left 0 \"3\" | textcolor=FF0000"}},
        {0, 1, 1,
         {"line 20 40 60 40 | pen=solid,2,00C800", "text 40 40 left 0 \"4\" | textcolor=0000FF",
          "line 0 100 200 100 | pen=solid,2,0000FF", "text 100 100 left 0 \"3\" | textcolor=0000FF"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.printing);
        s.view.m_bPrinting = c.printing;
        s.doc.m_bColorPrint = c.colorPrint;
        s.view.m_bSelectAll = c.selectAll;
        if (c.printing == 0) s.doc.m_nOffsetX = s.doc.m_nOffsetY = 0;
        RecordingDC dc;
        s.view.RunWirePass(dc);
        const auto& records = dc.Records();
        ASSERT_EQ(records.size(), c.expected.size());
        for (size_t k = 0; k < records.size(); ++k) {
            const std::string& want = c.expected[k];
            const size_t bar = want.find(" | ");
            EXPECT_EQ(records[k].geometry, want.substr(0, bar));
            EXPECT_NE(records[k].state.find(want.substr(bar + 3)), std::string::npos) << records[k].Full();
        }
    }
}

TEST_F(WirePassTest, HosesAreDrawnByEveryPass) {
    const int hose = s.Add(4002, 0, 50, 100, 50);
    s.view.m_nLineSize[hose] = 1;
    RecordingDC dc;
    s.view.m_bDrawPlaced = 1;
    s.view.RunWirePass(dc);
    s.view.m_bDrawPlaced = 0;
    s.view.RunWirePass(dc);
    const auto lines = dc.FullLines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].find("pen=solid,4,FF0000"), std::string::npos) << lines[0];
}

TEST_F(WirePassTest, GrafcetLinesAndBarsAreLeftToTheirFamily) {
    // The GRAFCET family writes the letters of its lines and bars from the charts' marking:
    // the pass spreads none of them, marks no bar and activates no step.
    const int bar = s.Add(10112, 20, 50, 60, 50);
    const int left = s.Add(10106, 30, 30, 30, 50);
    const int right = s.Add(10106, 50, 30, 50, 50);
    const int below = s.Add(10106, 40, 50, 40, 70);
    const int initial = s.Add(10100, 40, 70);
    const int step = s.Add(10101, 20, 38);
    Start();
    s.view.m_nState[initial] = 0;
    s.view.m_nState[step] = 1;
    s.SetLetterOf(left, 'N');
    s.SetLetterOf(right, 'N');
    JoinPass();
    EXPECT_EQ(s.Letter(left), 'N');
    EXPECT_EQ(s.Letter(bar), '0');
    EXPECT_EQ(s.Letter(below), '0');
    EXPECT_EQ(s.view.m_nState[initial], 0);
    EXPECT_EQ(s.view.m_nState[step], 1);
}

// Hose inlets: same-named inlets on one hose are one conductor.
TEST_F(WirePassTest, SameNamedInletsOnOneHosePassLetters) {
    s.Add(4002, 0, 50, 100, 50);
    s.Add(4002, 0, 150, 100, 150);
    const int fed = s.Wire(20, 20, 20, 47);
    const int unfed = s.Wire(80, 20, 80, 47);
    const int otherHose = s.Wire(80, 120, 80, 147);
    const int noHose = s.Wire(300, 20, 300, 47);
    s.Add(4003, 20, 47, 0, 0, "-X1");
    s.Add(4004, 80, 47, 0, 0, "-X1");
    s.Add(4004, 80, 147, 0, 0, "-X1");  // on the second hose
    s.Add(4003, 300, 47, 0, 0, "-X1");  // on no hose
    Start();
    s.SetLetterOf(fed, '+');
    JoinPass();
    EXPECT_EQ(s.Letter(unfed), '+');
    EXPECT_EQ(s.Letter(otherHose), '0');
    EXPECT_EQ(s.Letter(noHose), '0');
}

TEST_F(WirePassTest, InletsStopForAnyTwoDifferentLetters) {
    s.Add(4002, 0, 50, 100, 50);
    const int a = s.Wire(20, 20, 20, 47);
    const int b = s.Wire(80, 20, 80, 47);
    s.Add(4003, 20, 47, 0, 0, "-X1");
    s.Add(4004, 80, 47, 0, 0, "-X1");
    Start();
    s.SetLetterOf(a, '1');
    s.SetLetterOf(b, 'Z');  // a letter the clash check ignores
    JoinPass();
    EXPECT_EQ(Messages(), std::vector<std::string>{kShortCircuitText});
    EXPECT_EQ(s.view.m_bSimulating, 0);
}

TEST_F(WirePassTest, AFaultInAPaintShowsOneBoxAfterThePaint) {
    s.Wire(0, 0, 10, 0);
    s.Wire(10, 0, 20, 0);
    s.Wire(0, 50, 10, 50);
    s.Wire(10, 50, 20, 50);
    Start();
    s.window.PaintNow(s.view, s.dc);  // the erase Simulate asked for
    bool shownInPaint = false;
    boxes.onShow = [&](const RecordingMessageBox::Shown&) { shownInPaint = msgbox::InPaint(); };
    // Two clashing pairs in one paint: the first stops the simulation, the second is never met.
    s.TickFrom({{0, '1'}, {1, '2'}, {2, '+'}, {3, '-'}});
    EXPECT_EQ(Messages(), std::vector<std::string>{kShortCircuitText});
    EXPECT_FALSE(shownInPaint);
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].caption, "Error");
    EXPECT_EQ(boxes.Boxes()[0].flags, static_cast<unsigned>(MB_OK | MB_ICONSTOP));
    EXPECT_EQ(s.view.m_bSimulating, 0);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(s.Letter(i), '0');
    EXPECT_EQ(s.status.GetPaneText(1), "Edici\xF3n");
    EXPECT_EQ(s.status.GetPaneText(2), "Stop");
}

// Reference: a run is what touching ends and connection points on a wire's span join, found by
// a plain search, its members in slot order.
std::vector<std::vector<int>> ReferenceRuns(const CZentorvikView& v) {
    const int n = v.m_nCount;
    auto wireLike = [&](int i) {
        const int t = v.m_nType[i];
        return v.m_bDeleted[i] == 0 && (t == 4000 || t == 4009 || t == 4010 || t == 4018 || t == 4019);
    };
    auto dot = [&](int i) { return v.m_bDeleted[i] == 0 && v.m_nType[i] == 4001; };
    auto joined = [&](int a, int b) {
        if (wireLike(a) && wireLike(b)) return v.WireEndsTouch(a, b);
        if (dot(b)) std::swap(a, b);
        if (!dot(a) || !wireLike(b)) return false;
        const int px = v.m_nX[a], py = v.m_nY[a];
        return (v.m_nX[b] <= px && px <= v.m_nX2[b] && v.m_nY[b] == py) ||
               (v.m_nY[b] <= py && py <= v.m_nY2[b] && v.m_nX[b] == px);
    };
    std::vector<std::vector<int>> runs;
    std::vector<bool> seen(static_cast<size_t>(n), false);
    for (int i = 0; i < n; ++i) {
        if (seen[static_cast<size_t>(i)] || !(wireLike(i) || dot(i))) continue;
        std::vector<int> members{i};
        seen[static_cast<size_t>(i)] = true;
        for (size_t k = 0; k < members.size(); ++k)
            for (int c = 0; c < n; ++c)
                if (!seen[static_cast<size_t>(c)] && joined(members[k], c)) {
                    seen[static_cast<size_t>(c)] = true;
                    members.push_back(c);
                }
        std::sort(members.begin(), members.end());
        runs.push_back(std::move(members));
    }
    return runs;
}

// After one pass every member of a run that takes it holds the run's strongest letter (the
// first in slot order among the strongest), on letters that never clash.
void ReferenceSettle(CZentorvikView& v) {
    for (const std::vector<int>& members : ReferenceRuns(v)) {
        char top = '0';
        for (int m : members)
            if (LetterRank(v.m_szPotential[m][0]) > LetterRank(top)) top = v.m_szPotential[m][0];
        for (int m : members)
            if (JoinTakesLetter(v.m_szPotential[m][0], top)) v.m_szPotential[m][0] = top;
    }
}

TEST_F(WirePassTest, OnePassSettlesEveryRunAsTheModelDoes) {
    int lettered = 0;  // slots holding a letter after the passes, over all sheets
    for (unsigned seed = 1; seed <= 30; ++seed) {
        SCOPED_TRACE(seed);
        TestSheet a, b;
        std::mt19937 rng(seed);
        std::uniform_int_distribution<int> cell(0, 7), len(1, 3), kind(0, 9);
        for (int k = 0; k < 120; ++k) {
            const int x = 10 * cell(rng), y = 10 * cell(rng), l = 10 * len(rng);
            const int what = kind(rng);
            for (TestSheet* t : {&a, &b}) {
                if (what < 4) t->Wire(x, y, x + l, y);
                else if (what < 8) t->Wire(x, y, x, y + l, what == 7 ? 4009 : 4000);
                else t->Dot(x, y);
            }
        }
        a.view.RemoveSlot(5);
        b.view.RemoveSlot(5);
        a.view.OnModeSimulate();
        b.view.m_bSimulating = 1;
        const char letters[] = {'1', 'R', 'Z', 'A', 'y', 'Y'};
        for (int round = 0; round < 3; ++round) {
            // New letters written into some slots between passes, as components do in a sweep.
            for (int k = 0; k < 4; ++k) {
                const int i = static_cast<int>(rng() % 120);
                const char l = letters[rng() % 6];
                a.SetLetterOf(i, l);
                b.SetLetterOf(i, l);
            }
            g_nPass = round;
            a.view.m_bDrawPlaced = 1;
            a.view.RunWirePass(a.dc);
            ReferenceSettle(b.view);
            std::string la, lb;
            for (int i = 0; i < 120; ++i) {
                la += a.Letter(i);
                lb += b.Letter(i);
            }
            ASSERT_EQ(la, lb) << "round " << round;
        }
        for (int i = 0; i < 120; ++i) lettered += a.Letter(i) != '0';
        EXPECT_TRUE(Messages().empty());
    }
    EXPECT_GT(lettered, 30 * 3 * 3);  // the letters did spread
}

TEST_F(WirePassTest, ChangedSchematicIsJoinedAnewAtTheNextTick) {
    const int a = s.Wire(0, 0, 10, 0);
    const int b = s.Wire(20, 0, 30, 0);
    Start();
    s.SetLetterOf(a, '1');
    JoinPass();
    EXPECT_EQ(s.Letter(b), '0');
    s.view.m_nX[b] = 10;  // now touching
    g_nPass = 0;
    JoinPass();
    EXPECT_EQ(s.Letter(b), '1');
}

}  // namespace

}  // namespace
}  // namespace zvt_engine_wire_pass_test
