// The LOGO! module: supply rules, inputs at pass 7, outputs Q1..Q4 from the named logic, the
// relay contacts, the PLC link's images, all-files output bits, the picture styles and the
// drawing.
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "../common/preview_check.h"
#include "families/logo/logo.h"
#include "platform/recording_dc.h"
#include "rig.h"

namespace zvt_families_logo_logo_test {
namespace {

namespace {

using namespace logotest;

constexpr int kContactNo = 10050;
constexpr int kTestInput = 10070;
constexpr int kAssign = 10060;
constexpr int kIndicator = 10071;
constexpr int kAction = 10103;

class LogoModule : public ::testing::Test {
protected:
    void TearDown() override {
        logo::SetLinkExchange(nullptr);
        g_bLogoLinkOk = 0;
        g_bAllFilesMode = 0;
    }
    FamilyHarness h;
};

// The supply pairs (L1/L+, N/M): an input fed with the L1/L+ letter reads 1 only on a supplied
// module ('0' for a terminal left unfed).
TEST_F(LogoModule, SupplyRules) {
    struct Case {
        char l, n;
        bool supplied;
    };
    const Case cases[] = {{'1', 'N', true},  {'2', 'N', true},  {'3', 'N', true},  {'N', '1', true},
                          {'N', '2', true},  {'N', '3', true},  {'+', '-', true},  {'-', '+', false},
                          {'1', '0', false}, {'0', 'N', false}, {'N', 'N', false}, {'1', '1', false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(1, c.l) + c.n);
        FamilyHarness f;
        Logo m = Place(f);
        if (c.l != '0') m.Feed(0, c.l);
        if (c.n != '0') m.Feed(1, c.n, 27);
        if (c.l != '0') m.FeedInput(1, c.l);
        const int contact = Named(f, kContactNo, "I1");
        f.Simulate();
        f.Tick();
        EXPECT_EQ(g_nInBit[0][0], c.supplied ? 1 : 0);
        EXPECT_EQ(f.view.m_strText9[m.slot], c.supplied ? "10000000" : "00000000");
        // The blocks take the levels before the next tick's first sweep.
        EXPECT_EQ(f.view.m_nState[contact], 0);
        f.Tick();
        EXPECT_EQ(f.view.m_nState[contact], c.supplied ? 1 : 0);
        EXPECT_TRUE(f.Messages().empty());
    }
}

TEST_F(LogoModule, InputsAtPassSevenByPhaseAndName) {
    Logo m = Place(h);
    h.view.m_strName[m.slot] = "LOGO1";
    m.Feed(0, 'N');
    m.Feed(1, '2', 27);
    m.FeedInput(1, 'N');  // the L1/L+ letter: on
    m.FeedInput(2, '2');  // another letter: off
    const int other = Place(h, 0, 300, 60).slot;
    h.view.m_strName[other] = "LOGO2";
    const int mine = Named(h, kContactNo, "I1", "LOGO1");
    const int theirs = Named(h, kContactNo, "I1", "LOGO2");
    const int test = Named(h, kTestInput, "I2");
    const int anyOne = Named(h, kContactNo, "I1");
    h.Simulate();
    g_nInBit[0][2] = 1;  // I3 is not wired: its bit keeps its value
    h.Tick();
    EXPECT_EQ(h.view.m_nState[mine], 0);  // taken at pass 7, handed on before the next sweep
    h.Tick();
    EXPECT_EQ(h.view.m_nState[mine], 1);
    EXPECT_EQ(h.view.m_nState[theirs], 0);  // the unsupplied LOGO2 gives it 0
    EXPECT_EQ(h.view.m_nState[test], 0);
    // An empty function text follows the module evaluated last: LOGO2.
    EXPECT_EQ(h.view.m_nState[anyOne], 0);
    EXPECT_EQ(g_nInBit[0][0], 1);
    EXPECT_EQ(g_nInBit[0][1], 0);
    EXPECT_EQ(g_nInBit[0][2], 1);
    EXPECT_EQ(h.view.m_strText9[m.slot], "10000000");

    // Not sampled before pass 7.
    h.view.OnTimer(1);
    h.view.m_nState[mine] = 0;
    m.Call(3);
    EXPECT_EQ(h.view.m_nState[mine], 0);
}

// Q1..Q4 from the indicators, logic outputs and GRAFCET actions named after them, from pass 2
// on; a closed relay feeds the unfed side's net with the fed mark.
TEST_F(LogoModule, OutputsCloseTheRelays) {
    Logo m = Place(h);
    m.Feed(0, '+');
    m.Feed(1, '-', 27);
    const int q1Fed = m.FeedRelay(0, '+');
    const int q1Out = m.Lead(1);
    m.FeedRelay(2, '+');
    const int q2Out = m.Lead(3);
    const int q1 = Named(h, kAssign, "Q1");
    const int q1Action = Named(h, kAction, "Q1");  // inactive, after the assign output
    const int q2 = Named(h, kIndicator, "Q2");
    const int q2Action = Named(h, kAction, "Q2");
    h.Simulate();
    h.Tick();
    EXPECT_EQ(h.Letter(q1Out), '0');
    (void)q1Fed;

    h.view.OnTimer(1);
    h.Paint(h.dc);  // letters of this tick on the fed wires
    h.view.m_nState[q1] = 1;
    h.view.m_nState[q1Action] = 0;
    h.view.m_nState[q2] = 1;
    h.view.m_nState[q2Action] = 0;
    SetLetter(h.view.m_szPotential[q1Out], '0');
    SetLetter(h.view.m_szPotential[q2Out], '0');
    m.Call(1);
    EXPECT_EQ(h.Letter(q1Out), '0');  // passes 0 and 1 do not consult the logic
    m.Call(2);
    // An inactive action after an active output turns the output off, for Q1 as for Q2.
    EXPECT_EQ(h.Letter(q1Out), '0');
    EXPECT_EQ(h.Letter(q2Out), '0');
    h.view.m_nState[q1Action] = 1;
    m.Call(2);
    EXPECT_EQ(h.Letter(q1Out), '+');
    EXPECT_EQ(h.view.m_szTerm2[q1Out][0], '*');
    EXPECT_EQ(h.view.m_szTerm1[m.slot][0], '+');
    EXPECT_EQ(h.view.m_nNet2[m.slot], h.view.m_nNet1[q1Out]);
    EXPECT_EQ(h.Letter(q2Out), '0');
    EXPECT_TRUE(h.Messages().empty());
}

TEST_F(LogoModule, ClosedRelayBetweenTwoPhasesStops) {
    Logo m = Place(h);
    m.Feed(0, '1');
    m.Feed(1, 'N', 27);
    m.FeedRelay(0, '1');
    m.FeedRelay(1, '2');
    Named(h, kIndicator, "Q1");
    h.Simulate();
    h.Tick();
    h.view.OnTimer(1);
    h.Paint(h.dc);
    const int q1 = h.view.FindByName("Q1");
    h.view.m_nState[q1] = 1;
    m.Call(4);
    EXPECT_EQ(h.view.m_bSimulating, 0);
    ASSERT_FALSE(h.Messages().empty());
    EXPECT_EQ(h.Messages()[0], kShortCircuit);
}

// With the link up the module starts from the outputs read from the PLC, writes its own at
// pass 7 when it writes them, calls the link's exchange in every pass and shows the PLC's
// input bits.
int g_exchanges = 0;
int g_exchangeSlot = -1;

TEST_F(LogoModule, LinkFacingImages) {
    Logo m = Place(h);
    m.Feed(0, '+');
    m.Feed(1, '-', 27);
    m.FeedRelay(2, '+');
    const int q2Out = m.Lead(3);
    h.Simulate();
    g_exchanges = 0;
    logo::SetLinkExchange([](CZentorvikView& v) {
        ++g_exchanges;
        g_exchangeSlot = v.m_nCur;
        v.m_nCur = 5;  // the module must not depend on it
    });
    g_bLogoLinkOk = 1;
    g_nOutBit[0][1] = 1;  // Q2 read from the PLC
    g_nInBit[0][4] = 1;   // I5 read from the PLC
    h.Tick();
    EXPECT_EQ(g_exchanges, 8);
    EXPECT_EQ(g_exchangeSlot, m.slot);
    EXPECT_EQ(h.Letter(q2Out), '+');
    EXPECT_EQ(h.view.m_strText9[m.slot], "00001000");

    // Writing the outputs: Q1..Q4 go into the image at pass 7.
    h.view.m_nParam8[m.slot] = 1;
    Named(h, kIndicator, "Q4");
    h.view.m_nState[h.view.FindByName("Q4")] = 1;
    m.Call(7);
    EXPECT_EQ(g_nOutBit[0][1], 0);
    EXPECT_EQ(g_nOutBit[0][3], 1);
    // The failed request of a link clears the flag: no exchange from then on.
    logo::SetLinkExchange([](CZentorvikView&) {
        ++g_exchanges;
        g_bLogoLinkOk = 0;
    });
    g_exchanges = 0;
    h.Tick();
    EXPECT_EQ(g_exchanges, 1);
}

TEST_F(LogoModule, AllFilesOutputBitsLeaveTheAddressAlone) {
    Logo m = Place(h);
    m.Feed(0, '+');
    m.Feed(1, '-', 27);
    int out[4];
    for (int k = 0; k < 4; ++k) {
        m.FeedRelay(2 * k, '+');
        out[k] = m.Lead(2 * k + 1);
    }
    const std::string address = h.view.m_strContent[m.slot];
    h.Simulate();
    h.Tick();
    h.view.OnTimer(1);
    h.Paint(h.dc);
    g_bAllFilesMode = 1;
    for (const char* bits : {"1010", "10"}) {
        SCOPED_TRACE(bits);
        h.view.m_strLogoOutBits[m.slot] = bits;
        for (int k = 0; k < 4; ++k) SetLetter(h.view.m_szPotential[out[k]], '0');
        m.Call(3);
        std::string seen;
        for (int k = 0; k < 4; ++k) seen += h.Letter(out[k]);
        EXPECT_EQ(seen, std::string(bits) == "1010" ? "+0+0" : "+000");
    }
    EXPECT_EQ(h.view.m_strContent[m.slot], address);
}

// The picture styles join at their own places, which do not turn with the module.
TEST_F(LogoModule, PictureStylesJoinAtTheirOwnPlaces) {
    for (int style : {1, 2, 3, 4}) {
        SCOPED_TRACE(style);
        FamilyHarness f;
        Logo m = Place(f, style);
        f.view.m_nOrientation[m.slot] = 1;
        m.Feed(0, '1');
        m.Feed(1, 'N', 27);
        m.FeedInput(8, '1');
        m.FeedRelay(6, '1');
        const int q4Out = m.Lead(7);
        const int q4 = Named(f, kIndicator, "Q4");
        const int i8 = Named(f, kContactNo, "I8");
        f.Simulate();
        f.Tick();
        f.Tick();
        EXPECT_EQ(f.view.m_nState[i8], 1);
        EXPECT_EQ(g_nInBit[0][7], 1);
        EXPECT_TRUE(f.view.m_strText9[m.slot].empty());  // the picture styles do not keep it
        f.view.OnTimer(1);
        f.Paint(f.dc);
        f.view.m_nState[q4] = 1;
        m.Call(6);
        EXPECT_EQ(f.Letter(q4Out), '1');
    }
}

TEST_F(LogoModule, DrawnInEveryStyleAndPreviewedAsAPicture) {
    Logo line = Place(h, 0, 30, 30);
    Logo photo = Place(h, 3, 200, 30);
    h.view.m_bSelected[photo.slot] = 1;
    RecordingDC edit;
    h.Paint(edit);
    int ellipses = 0, red = 0, images = 0;
    for (const std::string& l : edit.FullLines()) {
        if (l.rfind("ellipse", 0) == 0) ++ellipses;
        if (l.rfind("line", 0) == 0 && l.find(",0000FF brush=") != std::string::npos) ++red;
        if (l.rfind("image", 0) == 0) ++images;
    }
    EXPECT_EQ(ellipses, 19);  // eleven circles on the top edge, eight for the relays
    EXPECT_EQ(red, 36);       // the leads of a selected style 3 module take the selection's red
    EXPECT_EQ(images, 1);

    // Simulating, supplied: the display texts and squares over the line drawing.
    line.Feed(0, '1');
    line.Feed(1, 'N', 27);
    h.Simulate();
    RecordingDC sim;
    h.view.OnTimer(1);
    g_bIncrementalPaint = 0;
    h.Paint(sim);
    std::string all;
    for (const std::string& l : sim.FullLines()) all += l + "\n";
    EXPECT_NE(all.find("\"I12345678\""), std::string::npos);
    EXPECT_NE(all.find("\"Q1234  RUN\""), std::string::npos);
    EXPECT_NE(all.find("Courier New"), std::string::npos);
    h.view.OnModeStop();

    // The palette tool's preview ends with the picture of style 1.
    RecordingDC preview;
    g_nCurrentTool = kLogo;
    h.view.m_nGhostPosX = 90;
    h.view.m_nGhostPosY = 90;
    h.view.m_nPreviewVariant = 0;
    h.view.DrawToolPreview(preview, 3.0);
    g_nCurrentTool = 0;
    std::string p;
    for (const std::string& l : preview.Lines()) p += l + "\n";
    EXPECT_NE(p.find("LOGO\""), std::string::npos);
    EXPECT_NE(p.find("ellipse"), std::string::npos);  // the line drawing first
}

TEST_F(LogoModule, ExtremeCoordinatesStayInTheTable) {
    for (int x : {INT_MAX, INT_MIN, INT_MAX - 50}) {
        FamilyHarness f;
        Logo a = Place(f, 0, x, x);
        Logo b = Place(f, 3, x, INT_MIN + 10);
        f.Wire(x, x, INT_MAX, x);
        Named(f, kIndicator, "Q1");
        f.view.m_nState[a.slot] = 0;
        (void)b;
        f.Simulate();
        for (int t = 0; t < 3; ++t) f.Tick();
        RecordingDC dc;
        f.view.OnTimer(1);
        f.Paint(dc);
        f.view.OnModeStop();
        f.Paint(dc);
        EXPECT_TRUE(f.Messages().empty());
    }
}

}  // namespace

}  // namespace
}  // namespace zvt_families_logo_logo_test
