// The shared mechanism of the families: terminal sampling, pole conduction and the lookup
// tables behind them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "families/common/family_frame.h"
#include "families/common/family_index.h"
#include "families/common/poles.h"
#include "families/common/terminals.h"
#include "family_harness.h"
#include "families/power/power.h"
#include "platform/recording_dc.h"

namespace zvt_families_common_family_mechanism_test {
namespace {

namespace {

using fam::Pole;
using fam::PoleRule;

// A device in slot 0 whose terminal records are set by hand, and wires and dots around it.
class PoleRuleTest : public ::testing::Test {
protected:
    void SetUp() override {
        device = h.Place(5003, 100, 100);
        h.view.m_bSimulating = 1;
    }
    int Target(int type, int net, char letter = '0') {
        const int i = type == 4001 ? h.Place(4001, 300 + 3 * h.view.m_nCount, 300) : h.Wire(0, 3 * h.view.m_nCount, 9, 3 * h.view.m_nCount, type);
        h.view.m_nNet1[i] = net;
        h.view.m_szPotential[i][0] = letter;
        return i;
    }
    void SetTerminal(int k, char letter, int net) {
        h.view.Term(k)[device][0] = letter;
        h.view.Net(k)[device] = net;
    }
    bool Run(std::vector<Pole> poles, PoleRule rule = {}) {
        h.view.m_nCur = device;
        g_nPass = (g_nPass + 1) % 8;  // a new sweep
        const bool ok = fam::ConductPoles(h.view, FamilyIndex::Of(h.view), poles, rule);
        h.view.m_nCur = 0;
        return ok;
    }

    FamilyHarness h;
    int device = -1;
};

struct PoleCase {
    const char* what;
    char a, b;           // letters at terminals 1 and 2
    bool star;           // the pole carries the star point
    char expectA, expectB;  // letters of the nets of terminal 1 (net 1) and terminal 2 (net 2) after the call
    const char* message;    // fault message, or nullptr
};

class PoleCases : public PoleRuleTest, public ::testing::WithParamInterface<PoleCase> {};

TEST_P(PoleCases, FeedsTheDeadSideOrChecksBoth) {
    const PoleCase& c = GetParam();
    SetTerminal(1, c.a, 1);
    SetTerminal(2, c.b, 2);
    const int a1 = Target(4000, 1, c.a), a2 = Target(4001, 1, c.a);
    const int b1 = Target(4009, 2, c.b), b2 = Target(4001, 2, c.b);
    const int other = Target(4000, 3, '0');
    const bool ok = Run({{1, 2, c.star}});
    if (c.message) {
        EXPECT_FALSE(ok);
        EXPECT_EQ(h.Messages(), std::vector<std::string>{c.message});
        EXPECT_EQ(h.view.m_bSimulating, 0);
        return;
    }
    EXPECT_TRUE(ok);
    EXPECT_TRUE(h.Messages().empty());
    EXPECT_EQ(h.Letter(a1), c.expectA);
    EXPECT_EQ(h.Letter(a2), c.expectA);
    EXPECT_EQ(h.Letter(b1), c.expectB);
    EXPECT_EQ(h.Letter(b2), c.expectB);
    EXPECT_EQ(h.Letter(other), '0');
}

INSTANTIATE_TEST_SUITE_P(
    Table, PoleCases,
    ::testing::Values(PoleCase{"fed top", '1', '0', false, '1', '1', nullptr},
                      PoleCase{"fed bottom", '0', 'N', false, 'N', 'N', nullptr},
                      PoleCase{"dead both", '0', '0', false, '0', '0', nullptr},
                      PoleCase{"equal", '2', '2', false, '2', '2', nullptr},
                      PoleCase{"earth passes on", 'P', '0', false, 'P', 'P', nullptr},
                      PoleCase{"any letter feeds", 'R', '0', false, 'R', 'R', nullptr},
                      PoleCase{"series element fed over by another phase", 'R', '2', false, '2', '2', nullptr},
                      PoleCase{"two behind series elements", 'S', 'R', false, 'R', 'R', nullptr},
                      PoleCase{"unchecked letters", 'A', 'N', false, 'A', 'N', nullptr},
                      PoleCase{"bridged series element", 'R', '1', false, '1', '1', nullptr},
                      PoleCase{"deeper behind series elements", 'U', 'R', false, 'R', 'R', nullptr},
                      PoleCase{"star mark fed over", '1', 'Y', true, '1', '1', nullptr},
                      PoleCase{"waiting end fed over", 'y', '3', true, '3', '3', nullptr},
                      PoleCase{"unfed mark takes the star", 'Z', 'Y', false, 'Y', 'Y', nullptr},
                      PoleCase{"phases", '1', '2', false, 0, 0, kShortCircuit},
                      PoleCase{"dc poles", '+', '-', false, 0, 0, kShortCircuit},
                      PoleCase{"earth", '1', 'P', false, 0, 0, kEarthLeakage},
                      PoleCase{"star", 'Y', 'y', true, 'Y', 'Y', nullptr},
                      PoleCase{"star reversed", 'y', 'Y', true, 'Y', 'Y', nullptr},
                      PoleCase{"no star rule", 'Y', 'y', false, 'Y', 'y', nullptr}),
    [](const ::testing::TestParamInfo<PoleCase>& info) {
        std::string n = info.param.what;
        for (char& ch : n)
            if (ch == ' ') ch = '_';
        return n;
    });

TEST_F(PoleRuleTest, OverwritesTheWholeDeadNetAndNothingElse) {
    SetTerminal(1, '3', 1);
    SetTerminal(2, '0', 2);
    const int far = Target(4000, 2, 'R');  // a wire of the net that does not touch the device
    const int dot = Target(4001, 2);
    const int dotOnNoWire = Target(4001, 0);
    ASSERT_TRUE(Run({{1, 2}}));
    EXPECT_EQ(h.Letter(far), '3');
    EXPECT_EQ(h.Letter(dot), '3');
    EXPECT_EQ(h.Letter(dotOnNoWire), '0');
}

// A net fed from elsewhere as well: a wire holding a phase keeps it against the star point
// passed on, and the net settles as one conductor on the phase.
TEST_F(PoleRuleTest, AWireHoldingAPhaseKeepsItAndTheNetSettlesOnIt) {
    SetTerminal(1, 'Y', 1);
    SetTerminal(2, 'y', 2);
    const int waiting = Target(4000, 2, 'y');
    const int dot = Target(4001, 2, '0');
    const int fed = Target(4000, 2, '2');
    ASSERT_TRUE(Run({{1, 2, true}}));
    EXPECT_EQ(h.Letter(waiting), '2');
    EXPECT_EQ(h.Letter(dot), '2');
    EXPECT_EQ(h.Letter(fed), '2');
}

// Star marks that lost their cause: a star mark on the far side of a pole from a void net is
// void too, and no star mark crosses into the void net; a feed still does.
TEST_F(PoleRuleTest, StarMarksDoNotCrossIntoAVoidNet) {
    SetTerminal(1, '0', 1);
    SetTerminal(2, 'y', 2);
    const int voided = Target(4000, 1);
    const int waiting = Target(4000, 2, 'y');
    const int dot = Target(4001, 2, 'y');
    h.view.VoidStarMarks(1);
    ASSERT_TRUE(Run({{1, 2, true}}));
    EXPECT_EQ(h.Letter(voided), '0');
    EXPECT_EQ(h.Letter(waiting), '0');
    EXPECT_EQ(h.Letter(dot), '0');
    EXPECT_TRUE(h.view.StarMarksVoid(2));
    SetTerminal(1, '3', 1);
    SetTerminal(2, '0', 2);
    ASSERT_TRUE(Run({{1, 2, true}}));
    EXPECT_EQ(h.Letter(waiting), '3');
}

TEST_F(PoleRuleTest, DeadTerminalWithoutWireFeedsNothing) {
    // Simulate leaves the record of a terminal that no wire touches at "no wire"; a stale
    // number, or 0, must not reach the connection dots that lie on no wire.
    SetTerminal(1, '1', 1);
    SetTerminal(2, '0', 0);
    const int dotOnNoWire = Target(4001, 0);
    ASSERT_TRUE(Run({{1, 2}}));
    EXPECT_EQ(h.Letter(dotOnNoWire), '0');
}

TEST_F(PoleRuleTest, WithoutAnyWireNothingIsChecked) {
    SetTerminal(1, '1', 1);
    SetTerminal(2, '2', 2);
    EXPECT_TRUE(Run({{1, 2}}));
    EXPECT_TRUE(h.Messages().empty());
    EXPECT_EQ(h.view.m_bSimulating, 1);
}

TEST_F(PoleRuleTest, ChecksEveryPoleBeforeWriting) {
    SetTerminal(1, '1', 1);
    SetTerminal(4, '0', 4);
    SetTerminal(3, '1', 3);
    SetTerminal(6, 'N', 6);
    Target(4000, 4);
    EXPECT_FALSE(Run({{1, 4}, {2, 5}, {3, 6}}));
    EXPECT_EQ(h.Messages(), std::vector<std::string>{kShortCircuit});
}

TEST_F(PoleRuleTest, ClashTestCanBeLeftOut) {
    SetTerminal(1, '1', 1);
    SetTerminal(2, '2', 2);
    Target(4000, 1, '1');
    EXPECT_TRUE(Run({{1, 2}}, PoleRule{.clash = false}));
    EXPECT_TRUE(h.Messages().empty());
}

TEST_F(PoleRuleTest, FedMarkGoesToTheDeadTerminalsMember) {
    SetTerminal(1, '0', 1);
    SetTerminal(2, '2', 2);
    const int w = Target(4000, 1);
    ASSERT_TRUE(Run({{1, 2}}, PoleRule{.fedMark = true}));
    EXPECT_EQ(h.Letter(w), '2');
    EXPECT_EQ(h.Term(w, 1), '*');
    EXPECT_EQ(h.Term(w, 2), '0');
}

// ---- terminal sampling -------------------------------------------------------------------------

class SamplingTest : public ::testing::Test {
protected:
    // Calls the one-pole fuse at model point (20, 20) as the sweep would: terminal 1 at
    // (20, 20), terminal 2 at (20, 32).
    void CallFuse(double zoom) {
        h.doc.m_dZoom = zoom;
        h.view.m_bSimulating = 1;
        h.view.m_bDrawPlaced = 1;
        h.view.m_nCur = fuse;
        g_nPass = 0;  // the first pass of a tick
        PaintFuse1P(h.view, h.dc, zoom, static_cast<int>(20 * zoom), static_cast<int>(20 * zoom));
    }
    FamilyHarness h;
    int fuse = h.Place(5000, 20, 20);
};

TEST_F(SamplingTest, OnlyWireEndsExactlyOnThePointAreJoined) {
    const int through = h.Wire(10, 20, 30, 20);  // passes through terminal 1
    const int beside = h.Wire(21, 5, 21, 19);      // ends one unit away
    const int ending = h.Wire(20, 32, 20, 50);     // ends on terminal 2
    h.view.m_szPotential[through][0] = '1';
    h.view.m_szPotential[beside][0] = '2';
    h.view.m_szPotential[ending][0] = '3';
    h.view.m_nNet1[ending] = 7;
    for (double zoom : {1.0, 2.7, 3.0, 7.5}) {
        SCOPED_TRACE(zoom);
        h.view.m_szTerm1[fuse][0] = '0';
        h.view.m_szTerm2[fuse][0] = '0';
        h.view.m_nState[fuse] = 1;  // blown: the sampling alone
        CallFuse(zoom);
        EXPECT_EQ(h.Term(fuse, 1), '0');
        EXPECT_EQ(h.Term(fuse, 2), '3');
        EXPECT_EQ(h.view.m_nNet2[fuse], 7);
    }
}

TEST_F(SamplingTest, PrintOffsetsDoNotMoveTheTerminals) {
    // While printing the origin carries the print offset; wire ends are model points.
    const int w = h.Wire(20, 5, 20, 20);
    h.view.m_szPotential[w][0] = 'N';
    h.view.m_nState[fuse] = 1;
    h.view.m_bSimulating = 1;
    h.view.m_bDrawPlaced = 1;
    h.view.m_nCur = fuse;
    g_nPass = 0;
    PaintFuse1P(h.view, h.dc, 3.0, 60 + 45, 60 + 30);
    EXPECT_EQ(h.Term(fuse, 1), 'N');
}

TEST_F(SamplingTest, TheLastLiveWireInSlotOrderDecides) {
    const int first = h.Wire(20, 5, 20, 20);
    const int second = h.Wire(5, 20, 20, 20);
    const int removed = h.Wire(20, 20, 40, 20);
    h.view.m_szPotential[first][0] = '1';
    h.view.m_szPotential[second][0] = 'N';
    h.view.m_szPotential[removed][0] = '2';
    h.view.m_nNet1[second] = 4;
    h.view.m_bDeleted[removed] = 1;
    h.view.m_nState[fuse] = 1;
    CallFuse(3.0);
    EXPECT_EQ(h.Term(fuse, 1), 'N');
    EXPECT_EQ(h.view.m_nNet1[fuse], 4);
    EXPECT_EQ(h.Letter(removed), '2');
}

TEST_F(SamplingTest, UntouchedTerminalKeepsItsRecords) {
    h.view.m_szTerm1[fuse][0] = 'R';
    h.view.m_nNet1[fuse] = 9;
    h.view.m_nState[fuse] = 1;
    CallFuse(3.0);
    EXPECT_EQ(h.Term(fuse, 1), 'R');
    EXPECT_EQ(h.view.m_nNet1[fuse], 9);
}

TEST_F(SamplingTest, EditModeAndPreviewSampleNothing) {
    const int w = h.Wire(20, 5, 20, 20);
    h.view.m_szPotential[w][0] = '1';
    h.view.m_bDrawPlaced = 1;
    h.view.m_nCur = fuse;
    PaintFuse1P(h.view, h.dc, 3.0, 60, 60);
    EXPECT_EQ(h.Term(fuse, 1), '0');

    RecordingDC rec;
    g_nCurrentTool = 5000;
    h.view.m_nCur = h.view.m_nCount;
    h.view.m_bDrawPlaced = 0;
    h.view.m_crPen = fam::kRed;
    h.doc.m_bShowConnections = 1;
    PaintFuse1P(h.view, rec, 3.0, 60, 60);
    g_nCurrentTool = 0;
    std::vector<std::string> texts;
    for (const std::string& l : rec.Lines())
        if (l.rfind("text", 0) == 0) texts.push_back(l);
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_NE(texts[0].find("\"   -F\""), std::string::npos);
    EXPECT_NE(texts[1].find("\"1\""), std::string::npos);
    EXPECT_NE(texts[2].find("\"2\""), std::string::npos);
    EXPECT_EQ(h.Term(fuse, 1), '0');
}

TEST_F(SamplingTest, TablesFollowTheSlotTableBetweenSweeps) {
    const int w = h.Wire(20, 5, 20, 19);
    h.view.m_szPotential[w][0] = '1';
    h.view.m_nState[fuse] = 1;
    CallFuse(3.0);
    EXPECT_EQ(h.Term(fuse, 1), '0');
    h.view.m_nY2[w] = 20;  // the wire now ends on the terminal
    CallFuse(3.0);
    EXPECT_EQ(h.Term(fuse, 1), '1');
    const int rebuilds = FamilyIndex::Of(h.view).Rebuilds();
    CallFuse(3.0);
    EXPECT_EQ(FamilyIndex::Of(h.view).Rebuilds(), rebuilds);
}

// ---- frame texts -------------------------------------------------------------------------------

TEST(FrameTextTest, DesignationKeepsItsColumns) {
    fam::CommandLine a, b, c;
    fam::TextCommand(a, {"-020", "+022", '2'}, "-F1");
    fam::TextCommand(b, {"-020", "+022", '2'}, "");
    fam::TextCommand(c, {"-020", "+022", '2'}, "-KM123");
    EXPECT_EQ(a.View(), "TEXT,-020,+022,  -F1,2");
    EXPECT_EQ(b.View(), "TEXT,-020,+022,     ,2");
    EXPECT_EQ(c.View(), "TEXT,-020,+022,-KM12,2");
}

}  // namespace

}  // namespace
}  // namespace zvt_families_common_family_mechanism_test
