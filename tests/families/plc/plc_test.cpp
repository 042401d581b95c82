// The PLC module families: the S7-1200 module, the digital input and output modules, the CPU
// and the I/O supply blocks, simulated headless through the engine's own commands.
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "../common/preview_check.h"
#include "../logic/rig.h"
#include "engine/simulation.h"
#include "families/plc/plc_common.h"
#include "platform/recording_dc.h"
#include "rig.h"

namespace zvt_families_plc_plc_test {
namespace {

namespace {

using plctest::Feed;
using plctest::FedS7;
namespace s7 = plctest::s7;

constexpr int kX = 100, kY = 100;

// ---- bit names ----------------------------------------------------------------------------------

TEST(PlcBitNames, IndexedAndShortFormsNameTheirBitAndNothingElseDoes) {
    struct Case {
        const char* name;
        char prefix;
        int bit;
    };
    const Case cases[] = {{"I1", 'I', 0},      {"I8", 'I', 7},        {"I3", 'I', 2},      {"I[2][5]", 'I', 21},
                          {"I[7][7]", 'I', 63}, {"Q[0][0]", 'Q', 0},   {"Q4", 'Q', 3},      {"I9", 'I', -1},
                          {"i3", 'I', -1},      {"I[8][0]", 'I', -1},  {"I0.0", 'I', -1},   {"Q3", 'I', -1},
                          {"I0", 'I', -1},      {"I[1][1] ", 'I', -1}, {"I[01][1]", 'I', -1}, {"", 'I', -1}};
    for (const Case& c : cases) EXPECT_EQ(plc::BitOfName(c.name, c.prefix), c.bit) << c.name;
}

// ---- S7-1200 -------------------------------------------------------------------------------------

TEST(PlcS7, SupplyPairsAtL1AndN) {
    struct Case {
        char l1, n;
        int supplied;
    };
    const Case cases[] = {{'1', 'N', 1}, {'2', 'N', 1}, {'N', '3', 1}, {'+', '-', 1}, {'1', '2', 0},
                          {'-', '+', 0}, {'N', 'N', 0}, {'1', ' ', 0}, {' ', ' ', 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(1, c.l1) + c.n);
        FamilyHarness h;
        const int m = FedS7(h, c.l1, c.n);
        h.Simulate();
        h.Tick();
        EXPECT_EQ(h.view.m_nState[m], c.supplied);
    }
}

TEST(PlcS7, SensorSupplyFeedsOnlyWhileSuppliedAndThroughTheClashCheck) {
    for (const char* pair : {"1N", "+-", "12"}) {
        SCOPED_TRACE(pair);
        FamilyHarness h;
        FedS7(h, pair[0], pair[1]);
        const int lp = h.Wire(kX + s7::kLPlus, kY, kX + s7::kLPlus, kY - 30);
        const int m = h.Wire(kX + s7::kM, kY, kX + s7::kM, kY - 30);
        h.Simulate();
        h.Tick();
        const bool supplied = pair[1] != '2';
        EXPECT_EQ(h.Letter(lp), supplied ? '+' : '0');
        EXPECT_EQ(h.Letter(m), supplied ? '-' : '0');
        EXPECT_TRUE(h.Messages().empty());
    }
    // L+ wired to a '-' supply: the feed stops the run with a short circuit.
    FamilyHarness h;
    FedS7(h, '1', 'N');
    Feed(h, '-', kX + s7::kLPlus, kY, 2);
    h.Simulate();
    h.Tick();
    EXPECT_EQ(h.view.m_bSimulating, 0);
    EXPECT_EQ(h.Messages(), std::vector<std::string>{kShortCircuit});
}

TEST(PlcS7, LiveLetterOnEarthStopsEvenUnsupplied) {
    struct Case {
        char l1, pe;
        bool fault;
    };
    const Case cases[] = {{' ', '+', true}, {'1', 'N', true}, {'1', 'P', false}, {'1', '0', false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(1, c.l1) + c.pe);
        FamilyHarness h;
        FedS7(h, c.l1, c.l1 == ' ' ? ' ' : 'N');
        Feed(h, c.pe, kX + s7::kPE, kY, 2);
        h.Simulate();
        h.Tick();
        EXPECT_EQ(h.view.m_bSimulating, c.fault ? 0 : 1);
        EXPECT_EQ(h.Messages().size(), c.fault ? 1u : 0u);
        if (c.fault) {
            EXPECT_EQ(h.Messages()[0], kEarthLeakage);
        }
    }
}

// A supplied module with I0.0 wired to L+ and (when `common`) 1M wired to M; ladder contacts
// named I0.0 with an empty function text, with the module's name and with another name.
struct InputRig {
    FamilyHarness h;
    int module, any, own, other;
    explicit InputRig(bool common, char l1 = '1') {
        module = FedS7(h, l1, 'N');
        h.view.m_strName[module] = "PLC";
        plctest::Bridge(h, kX + s7::kLPlus, kX + s7::Input(0), kY, 40);
        if (common) plctest::Bridge(h, kX + s7::kM, kX + s7::k1M, kY, 35);
        any = logictest::Named(h, 10050, 20, 200, "I0.0");
        own = logictest::Named(h, 10051, 20, 220, "I0.0");
        h.view.m_strFunction[own] = "PLC";
        other = logictest::Named(h, 10052, 20, 240, "I0.0");
        h.view.m_strFunction[other] = "PLC2";
    }
};

TEST(PlcS7, WiredInputSetsItsImageBitAndTheLadderInputsOfItsModule) {
    InputRig r(true);
    r.h.Simulate();
    g_nInBit[0][3] = 1;  // an input without a wire keeps its bit
    r.h.Tick();
    EXPECT_EQ(g_nInBit[0][0], 1);
    EXPECT_EQ(g_nInBit[0][3], 1);
    // The ladder inputs take the levels before the next tick's first sweep.
    EXPECT_EQ(r.h.view.m_nState[r.any], 0);
    r.h.Tick();
    EXPECT_EQ(r.h.view.m_nState[r.any], 1);
    EXPECT_EQ(r.h.view.m_nState[r.own], 1);
    EXPECT_EQ(r.h.view.m_nState[r.other], 0);
}

// The marks at pass 7: RUN/STOP and the wired input lit green, the rest grey; the
// perspective style draws them at its own squares.
TEST(PlcS7, MarksShowSupplyAndInputs) {
    for (int style : {1, 3}) {
        SCOPED_TRACE(style);
        InputRig r(true);
        r.h.view.m_nVariant[r.module] = style;
        r.h.Simulate();
        r.h.Tick();
        RecordingDC rec;
        r.h.view.OnTimer(1);
        r.h.Paint(rec);
        int green = 0, grey = 0;
        std::string firstGreen;
        for (const DrawRecord& d : rec.Records()) {
            // The module's polygons only (the ladder contacts lie left of it).
            if (d.geometry.rfind("polygon", 0) != 0 || std::stoi(d.geometry.substr(8)) < 3 * kX) continue;
            if (d.state.find("brush=solid,008000") != std::string::npos) {
                if (firstGreen.empty()) firstGreen = d.geometry;
                ++green;
            }
            if (d.state.find("brush=solid,808080") != std::string::npos) ++grey;
        }
        EXPECT_EQ(green, 2);
        EXPECT_EQ(grey, 25);
        // RUN/STOP at (45, 242) or (31, 284) in symbol units from the origin (zoom 3).
        const int x0 = 3 * kX + (style == 3 ? 31 : 45) * 3 / 5;
        EXPECT_EQ(firstGreen.rfind("polygon " + std::to_string(x0) + " ", 0), 0u) << firstGreen;
    }
}

TEST(PlcS7, InputsCountOnlyWithTheCommonAndWhileSupplied) {
    InputRig open(false);
    open.h.Simulate();
    open.h.Tick();
    open.h.Tick();
    EXPECT_EQ(g_nInBit[0][0], 0);
    EXPECT_EQ(open.h.view.m_nState[open.any], 0);

    // Unsupplied: no '+' at L+ either; a '+' fed straight to I0.0 does not count.
    FamilyHarness h;
    FedS7(h, '1', '2');
    Feed(h, '+', kX + s7::Input(1), kY, 1);
    Feed(h, '-', kX + s7::k1M, kY, 2);
    const int c = logictest::Named(h, 10050, 20, 200, "I0.1");
    h.Simulate();
    h.Tick();
    h.Tick();
    EXPECT_EQ(g_nInBit[0][1], 0);
    EXPECT_EQ(h.view.m_nState[c], 0);
}

// A supplied module whose 1L carries `feed`; the wire at Q0.0 and a second wire of its net;
// an assign named Q0.0 whose input a switch feeds with '+'.
struct OutputRig {
    FamilyHarness h;
    int module, sw, atTerminal, beyond;
    explicit OutputRig(char feed = '1') {
        module = FedS7(h, '1', 'N');
        Feed(h, feed, kX + s7::k1L, kY + s7::kBottom, 0, true);
        const int qx = kX + s7::Output(0);
        atTerminal = h.Wire(qx, kY + s7::kBottom, qx, kY + s7::kBottom + 20);
        beyond = h.Wire(qx, kY + s7::kBottom + 20, qx + 40, kY + s7::kBottom + 20);
        sw = coiltest::Switched(h, '+', 54, 300);
        h.Wire(54, 300, 60, 300);
        logictest::Named(h, 10060, 60, 300, "Q0.0");
    }
};

TEST(PlcS7, OutputPassesItsFeedIntoItsNetWhileOnAndWritesNothingWhileOff) {
    OutputRig r;
    r.h.Simulate();
    r.h.Tick();
    EXPECT_EQ(r.h.Letter(r.atTerminal), '0');
    EXPECT_EQ(r.h.Letter(r.beyond), '0');
    r.h.view.m_nState[r.sw] = 1;
    r.h.Tick();
    r.h.Tick();
    EXPECT_EQ(r.h.Letter(r.atTerminal), '1');
    EXPECT_EQ(r.h.Letter(r.beyond), '1');
}

TEST(PlcS7, OutputFeedMeetingAnotherLetterIsAShortCircuit) {
    OutputRig r;
    Feed(r.h, 'N', kX + s7::Output(0) + 40, kY + s7::kBottom + 20, 3, true);
    r.h.Simulate();
    r.h.view.m_nState[r.sw] = 1;
    for (int t = 0; t < 3 && r.h.view.m_bSimulating == 1; ++t) r.h.Tick();
    EXPECT_EQ(r.h.view.m_bSimulating, 0);
    EXPECT_EQ(r.h.Messages(), std::vector<std::string>{kShortCircuit});
}

TEST(PlcS7, ExchangesOncePerPassOnlyWhileItsConnectSettingIsOn) {
    for (int connect : {1, 0}) {
        SCOPED_TRACE(connect);
        plctest::FakeExchange fake;
        OutputRig r;
        r.h.view.m_nLineSize[r.module] = connect;
        r.h.view.m_nParam8[r.module] = 0;  // the outputs come from the controller
        r.h.Simulate();
        g_bS7LinkOk = 1;
        fake.onS7 = [](CZentorvikView&) { g_nOutBit[0][0] = 1; };
        r.h.Tick();
        EXPECT_EQ(fake.s7Calls, connect ? 8 : 0);
        EXPECT_EQ(r.h.Letter(r.beyond), connect ? '1' : '0');
    }
}

TEST(PlcS7, WritesItsOutputsToTheImageAtPass7WhenTheOutputAreaIsWritten) {
    plctest::FakeExchange fake;
    OutputRig r;
    r.h.view.m_nLineSize[r.module] = 1;
    r.h.view.m_nParam8[r.module] = 1;
    r.h.view.m_nParam7[r.module] = 1;
    r.h.Simulate();
    g_bS7LinkOk = 1;
    r.h.view.m_nState[r.sw] = 1;
    int seen = -1;
    fake.onS7 = [&seen](CZentorvikView&) {
        if (g_nPass == 7) seen = g_nOutBit[0][0];
    };
    r.h.Tick();
    r.h.Tick();
    EXPECT_EQ(seen, 1);
}

TEST(PlcS7, AlwaysJoinsAndDrawsUpright) {
    for (int o : {0, 1, 2, 5}) {
        SCOPED_TRACE(o);
        InputRig r(true);
        r.h.view.m_nOrientation[r.module] = o;
        r.h.Simulate();
        r.h.Tick();
        EXPECT_EQ(r.h.view.m_nState[r.module], 1);
        EXPECT_EQ(g_nInBit[0][0], 1);
        EXPECT_EQ(r.h.view.m_nOrientation[r.module], o);  // the stored orientation is kept
    }
    const auto draw = [](int o, int style) {
        FamilyHarness h;
        const int m = h.Place(10203, 20, 20);
        h.view.m_nOrientation[m] = o;
        h.view.m_nVariant[m] = style;
        h.view.m_strFunction[m] = "F";
        h.view.m_bShowFunction[m] = 1;
        RecordingDC dc;
        h.Paint(dc);
        return dc.Lines();
    };
    for (int style : {0, 3}) EXPECT_EQ(draw(3, style), draw(0, style)) << style;
}

TEST(PlcS7, KeepsItsAddressInAllFilesMode) {
    OutputRig r;
    r.h.view.m_strContent[r.module] = "1111111111";
    r.h.Simulate();
    g_bAllFilesMode = 1;
    r.h.Tick();
    g_bAllFilesMode = 0;
    EXPECT_EQ(r.h.view.m_strContent[r.module], "1111111111");
    EXPECT_EQ(r.h.Letter(r.atTerminal), '0');  // the text is not read as output states
}

// ---- digital input and output modules -------------------------------------------------------------

TEST(PlcInputModule, SensesItsLetterByVariantAndPublishesChangesAtPass7) {
    struct Case {
        int variant;
        char letter;
        int on;
    };
    const Case cases[] = {{0, '1', 1}, {0, '3', 1}, {0, '+', 0}, {0, 'N', 0},
                          {1, '+', 1}, {1, '1', 0}, {1, '-', 0}, {1, '0', 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.variant) + c.letter);
        FamilyHarness h;
        const int m = h.Place(10204, 60, 60);
        h.view.m_nVariant[m] = c.variant;
        h.view.m_strName[m] = "I3";
        Feed(h, c.letter, 60, 60);
        const int contact = logictest::Named(h, 10050, 20, 200, "I3");
        h.Simulate();
        h.Tick();
        EXPECT_EQ(h.view.m_nState[m], c.on);
        EXPECT_EQ(g_nInBit[0][2], c.on);
        // The ladder takes the input's decision before the next tick's first sweep.
        EXPECT_EQ(h.view.m_nState[contact], 0);
        h.Tick();
        EXPECT_EQ(h.view.m_nState[contact], c.on);
    }
}

TEST(PlcInputModule, IndexedNameSetsAndClearsItsBit) {
    FamilyHarness h;
    const int m = h.Place(10204, 60, 60);
    h.view.m_strName[m] = "I[2][5]";
    const int sw = coiltest::Switched(h, '+', 60, 60);
    h.view.m_nState[sw] = 1;
    h.Simulate();
    h.view.m_nState[sw] = 1;
    h.Tick();
    EXPECT_EQ(g_nInBit[2][5], 1);
    h.view.m_nState[sw] = 0;
    h.Tick();
    EXPECT_EQ(g_nInBit[2][5], 0);
}

TEST(PlcIoModules, SuppliedThroughTheLastBlockOfTheirGroup) {
    struct Case {
        const char* blocks;  // letters fed to the 1M blocks of group "G", slot order
        int powered;
    };
    const Case cases[] = {{"", 0}, {"N", 1}, {"0", 0}, {"0N", 1}, {"N0", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.blocks);
        FamilyHarness h;
        const int m = h.Place(10204, 60, 60);
        h.view.m_bShowFunction[m] = 1;
        h.view.m_strFunction[m] = "G";
        Feed(h, '+', 60, 60);
        int x = 120;
        for (const char* b = c.blocks; *b; ++b, x += 30) {
            const int block = h.Place(10207, x, 60);
            h.view.m_nVariant[block] = 0;
            h.view.m_strFunction[block] = "G";
            Feed(h, *b, x, 60);
        }
        // A block of another group does not count.
        const int otherBlock = h.Place(10207, 300, 60);
        h.view.m_nVariant[otherBlock] = 0;
        Feed(h, 'N', 300, 60);
        h.Simulate();
        h.Tick();
        h.Tick();
        EXPECT_EQ(h.view.m_nAux1[m], c.powered);
        EXPECT_EQ(h.view.m_nState[m], c.powered);
    }
}

TEST(PlcOutputModule, FeedsItsNetWhileOnAndLeavesItAloneWhileOff) {
    for (int orientation : {0, 2}) {
        SCOPED_TRACE(orientation);
        FamilyHarness h;
        const int m = h.Place(10205, 60, 60);
        h.view.m_nOrientation[m] = orientation;
        h.view.m_strName[m] = "K";
        // Its terminal lies 24 model units straight below the origin whatever the orientation.
        const int w = h.Wire(60, 84, 60, 100);
        const int dot = h.Place(4001, 60, 100);
        const int beyond = h.Wire(60, 100, 90, 100);
        const int sw = coiltest::Switched(h, '+', 54, 200);
        h.Wire(54, 200, 60, 200);
        logictest::Named(h, 10060, 60, 200, "K");
        h.Simulate();
        h.Tick();
        h.view.m_nState[sw] = 1;
        h.Tick();
        h.Tick();
        EXPECT_EQ(h.view.m_nState[m], 1);
        EXPECT_EQ(h.Letter(w), '+');
        EXPECT_EQ(h.Letter(dot), '+');
        EXPECT_EQ(h.Letter(beyond), '+');
        h.view.m_nState[sw] = 0;
        h.Tick();
        h.Tick();
        EXPECT_EQ(h.view.m_nState[m], 0);
        EXPECT_EQ(h.Letter(w), '0');
    }
    // Off on a net another source feeds: the letter stays.
    FamilyHarness h;
    h.Place(10205, 60, 60);
    const int w = Feed(h, '1', 60, 84, 0, true);
    h.Simulate();
    h.Tick();
    EXPECT_EQ(h.Letter(w), '1');
    EXPECT_TRUE(h.Messages().empty());
}

TEST(PlcOutputModule, OnAgainstAnotherLetterIsAShortCircuit) {
    FamilyHarness h;
    const int m = h.Place(10205, 60, 60);
    h.view.m_nVariant[m] = 0;  // a.c.: writes '1'
    h.view.m_strName[m] = "K";
    Feed(h, 'N', 60, 84, 0, true);
    Feed(h, '+', 60, 200);
    logictest::Named(h, 10060, 60, 200, "K");
    h.Simulate();
    for (int t = 0; t < 3 && h.view.m_bSimulating == 1; ++t) h.Tick();
    EXPECT_EQ(h.Messages(), std::vector<std::string>{kShortCircuit});
}

// ---- CPU and supply blocks --------------------------------------------------------------------

TEST(PlcCpu, PoweredByTheSupplyPairOfItsVariant) {
    struct Case {
        int variant;
        char l, n;
        int on;
    };
    const Case cases[] = {{0, '1', 'N', 1}, {0, '1', '2', 1}, {0, '2', '3', 1}, {0, 'N', '1', 0}, {0, '1', '1', 0},
                          {0, '+', '-', 0}, {1, '+', '-', 1}, {1, '1', 'N', 0}, {1, '-', '+', 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.variant) + c.l + c.n);
        FamilyHarness h;
        const int cpu = h.Place(10206, 60, 60);
        h.view.m_nVariant[cpu] = c.variant;
        Feed(h, c.l, 60, 60, 0);
        Feed(h, c.n, 66, 60, 1);
        const int lp = h.Wire(78, 60, 78, 30);
        const int m = h.Wire(84, 60, 84, 30);
        h.Simulate();
        h.Tick();
        EXPECT_EQ(h.view.m_nState[cpu], c.on);
        EXPECT_EQ(h.Letter(lp), c.on ? '+' : '0');
        EXPECT_EQ(h.Letter(m), c.on ? '-' : '0');
    }
}

TEST(PlcCpu, ExchangesTheNamedModulesOnlyWhenItsConnectSettingAsksForTheLink) {
    for (int connect : {1, 0, 2}) {
        SCOPED_TRACE(connect);
        plctest::FakeExchange fake;
        FamilyHarness h;
        const int cpu = h.Place(10206, 60, 60);
        h.view.m_nLineSize[cpu] = connect;
        h.view.m_nParam7[cpu] = 0;
        h.view.m_nParam8[cpu] = 0;
        const int q1 = h.Place(10205, 200, 60);
        h.view.m_strName[q1] = "Q1";
        const int q00 = h.Place(10205, 260, 60);  // "Q0.0" names no bit
        const int i1 = h.Place(10204, 320, 60);
        h.view.m_strName[i1] = "I1";
        Feed(h, '+', 320, 60);
        h.Simulate();
        g_bLogoLinkOk = 1;
        fake.onLogo = [](CZentorvikView&) {
            g_nOutBit[0][0] = 1;
            g_nOutBit[0][1] = 1;
            g_nInBit[0][0] = 0;
        };
        h.Tick();
        h.Tick();
        const bool exchanges = connect == 1;
        EXPECT_EQ(fake.logoCalls, exchanges ? 16 : 0);
        EXPECT_EQ(h.view.m_nState[q1], exchanges ? 1 : 0);
        EXPECT_EQ(h.view.m_nState[q00], 0);
        EXPECT_EQ(g_nInBit[0][0], 1);  // the named input overrides the controller's bit
    }
}

TEST(PlcSupplyBlocks, StateByLetterAndVariant) {
    struct Case {
        int type, variant;
        char letter;
        int on;
    };
    const Case cases[] = {{10207, 0, 'N', 1}, {10207, 0, '-', 0}, {10207, 1, '-', 1}, {10207, 1, 'N', 0},
                          {10208, 0, '2', 1}, {10208, 0, 'R', 0}, {10208, 1, '+', 1}, {10208, 1, '1', 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + c.letter);
        FamilyHarness h;
        const int b = h.Place(c.type, 60, 60);
        h.view.m_nVariant[b] = c.variant;
        const bool below = c.type == 10208;
        if (c.letter == 'R') {
            // A letter no supply gives (phase 1 behind a starting resistor): written on the
            // block's wire as each sweep of the tick begins.
            const int w = h.Wire(60, 84, 60, 100);
            const SimulationHooks saved = GetSimulationHooks();
            GetSimulationHooks().beforeSweep.rest.push_back([w](CZentorvikView& v) { v.m_szPotential[w][0] = 'R'; });
            h.Simulate();
            h.Tick();
            GetSimulationHooks() = saved;
        } else {
            Feed(h, c.letter, 60, below ? 84 : 60, 0, below);
            h.Simulate();
            h.Tick();
        }
        EXPECT_EQ(h.view.m_nState[b], c.on);
    }
}

// ---- drawing, stop, hostile sheets -----------------------------------------------------------------

TEST(PlcModules, PreviewsShowTheirDesignation) {
    const Ghost ghosts[] = {{10204, "I0.0", "DI   "}, {10205, "Q0.0", "DO   "}, {10206, "-CPU", "24VDC"},
                            {10207, "1M", "1M"},   {10208, "1L", "1L"}};
    for (const Ghost& g : ghosts) {
        const DrawnSymbol d = DrawPlacedAndPreview(g.type, g.name, g.label);
        EXPECT_GE(d.placedLines, 5u) << g.type;
        EXPECT_TRUE(d.named) << g.type;
        EXPECT_TRUE(d.labelled) << g.type;
        EXPECT_FALSE(d.filled) << g.type;
    }
    // The S7-1200's preview is its photograph.
    FamilyHarness h;
    RecordingDC dc;
    h.view.m_nPreviewVariant = 1;
    ASSERT_TRUE(h.DrawPreview(10203, dc));
    bool picture = false;
    for (const std::string& l : dc.Lines()) picture = picture || l.find("image") != std::string::npos;
    EXPECT_TRUE(picture);
}

TEST(PlcModules, StopLeavesEveryTerminalWithoutWire) {
    FamilyHarness h;
    const int cpu = h.Place(10206, 60, 60);
    Feed(h, '1', 60, 60, 0);
    Feed(h, 'N', 66, 60, 1);
    h.Simulate();
    h.Tick();
    EXPECT_GE(h.view.m_nNet1[cpu], 0);
    h.view.OnModeStop();
    for (int k = 1; k <= 9; ++k) EXPECT_EQ(h.view.Net(k)[cpu], kNoWire) << k;
    EXPECT_EQ(h.Term(cpu, 1), '0');
}

TEST(PlcModules, ExtremePositionsSimulateAndDraw) {
    const int far[] = {INT_MAX, INT_MIN, INT_MAX - 10, -1000000000};
    FamilyHarness h(20.0);
    for (int type = 10203; type <= 10208; ++type)
        for (int p : far) {
            const int i = h.Place(type, p, -(p / 2));
            h.view.m_nVariant[i] = type == 10203 ? 3 : 1;
            h.view.m_strName[i] = "I[7][7]";
            h.Wire(p, -(p / 2), p, p);
        }
    h.Simulate();
    plctest::FakeExchange fake;
    g_bS7LinkOk = 1;
    g_bLogoLinkOk = 1;
    for (int t = 0; t < 3; ++t) h.Tick();
    RecordingDC dc;
    h.Paint(dc);
    EXPECT_EQ(h.view.m_bSimulating, 1);
    g_bS7LinkOk = 0;
    g_bLogoLinkOk = 0;
}

}  // namespace

}  // namespace
}  // namespace zvt_families_plc_plc_test
