// The circuits of the logic blocks fixtures of tests/data (fixtures.h).
#include "fixtures.h"

#include <algorithm>
#include <string>
#include <vector>

#include "rig.h"

namespace zvt_families_logic_blocks_fixtures {
namespace {

using lbtest::FeedPin;

// A block of `type` named `name` at (x, y) whose input pins (model offsets dy) are fed through
// switches named in `switches`, with a wire at its output point (qdx, qdy).
int FedBlock(FamilyHarness& h, int type, const char* name, int x, int y, std::initializer_list<int> dys,
             std::initializer_list<const char*> switches, int qdy) {
    auto sw = switches.begin();
    int dx = 8;
    for (int dy : dys) {
        FeedPin(h, x, y + dy, dx, *sw++);
        dx += 24;  // the switches' boxes stay apart, so a click operates one
    }
    const int b = h.Place(type, x, y);
    h.view.m_strName[b] = name;
    h.Wire(x + 15, y + qdy, x + 21, y + qdy);
    return b;
}

// Pulse counter -C1, window 2..4, R/C/D by -SR/-SC/-SD, and a NO logic contact -C1; up/down
// counter -C2, PV 2, CU/CD/R/LD by -SU/-SV/-SW/-SL.
void BuildCounters(FamilyHarness& h) {
    const int c1 = FedBlock(h, 10063, "-C1", 60, 60, {0, 6, 12}, {"-SR", "-SC", "-SD"}, 12);
    h.view.m_strText5[c1] = "2";
    h.view.m_strText6[c1] = "4";
    h.view.m_strName[h.Place(10050, 100, 60)] = "-C1";
    const int c2 = FedBlock(h, 10075, "-C2", 60, 140, {0, 6, 12, 18}, {"-SU", "-SV", "-SW", "-SL"}, 24);
    h.view.m_strText5[c2] = "2";
}

// RS bistable -U1 (S by -SS, R by -SR); binary divider -U2 (input by -SI, reset by -SJ).
void BuildStoring(FamilyHarness& h) {
    FedBlock(h, 10064, "-U1", 60, 60, {0, 6}, {"-SS", "-SR"}, 6);
    FedBlock(h, 10065, "-U2", 60, 140, {0, 6}, {"-SI", "-SJ"}, 6);
}

// On-delay -T1, off-delay -T2, flasher -T3 (3 ticks each), pulse generator -T4 (on 2, off 3),
// fed by -S1..-S4, each with a NO logic contact of its name.
void BuildTimers(FamilyHarness& h) {
    const char* names[] = {"-T1", "-T2", "-T3", "-T4"};
    const char* switches[] = {"-S1", "-S2", "-S3", "-S4"};
    for (int k = 0; k < 4; ++k) {
        const int t = FedBlock(h, 10066 + k, names[k], 60, 60 + 60 * k, {0}, {switches[k]}, 6);
        h.view.m_strText3[t] = "3";
        h.view.m_strText4[t] = k == 3 ? "2" : "3";
        h.view.m_strText5[t] = "3";
        h.view.m_strText6[t] = "3";
        h.view.m_strName[h.Place(10050, 100, 60 + 60 * k)] = names[k];
    }
}

// Preselector -D1 with C on '+', its outputs wired to BCD display -D2 below it; a
// seven-segment display -D3 (red) with segment a fed from below through -SA, segments g and the
// decimal point from above through -SG and -SP, and segment b through a connection dot on a
// wire from a '+' supply.
void BuildDisplays(FamilyHarness& h) {
    const int sel = h.Place(10074, 60, 60);
    h.view.m_strName[sel] = "-D1";
    coiltest::Supply(h, '+', 60, 20);
    h.Wire(60, 20, 60, 36);
    for (int k = 0; k < 4; ++k) h.Wire(60 + 3 * k, 60, 60 + 3 * k, 90);
    h.view.m_strName[h.Place(10072, 60, 90)] = "-D2";
    const int seg = h.Place(10073, 140, 90);
    h.view.m_strName[seg] = "-D3";
    h.view.m_strText3[seg] = "1";
    h.Wire(140, 90, 140, 110);
    h.view.m_strName[h.Place(8008, 140, 110)] = "-SA";
    h.Wire(140, 122, 140, 130);
    coiltest::Supply(h, '+', 140, 130);
    coiltest::Switched(h, '+', 146, 66, "-SG");
    // The decimal point's switch stands apart, so a click on one switch operates one.
    coiltest::Switched(h, '+', 170, 50, "-SP");
    h.Wire(149, 50, 170, 50);
    h.Wire(149, 50, 149, 66);
    h.Wire(143, 90, 143, 104);
    coiltest::Supply(h, '+', 143, 104);
    h.Place(4001, 143, 90);
}

// A chain of blocks from test inputs to an indicator: the RS bistable -U1 (S by the test input
// -S, R by -R), its Q into the on-delay timer -T1 (2 ticks), the timer's output into C of the
// pulse counter -C1 (on at a count of 1, its R by a second test input -R), the counter's Q into
// the indicator -Q1.
void BuildChain(FamilyHarness& h) {
    CZentorvikView& v = h.view;
    v.m_strName[h.Place(10070, 40, 60)] = "-S";
    h.Wire(40, 60, 60, 60);
    v.m_strName[h.Place(10070, 40, 66)] = "-R";
    h.Wire(40, 66, 60, 66);
    v.m_strName[h.Place(10064, 60, 60)] = "-U1";
    h.Wire(75, 66, 90, 66);
    const int t = h.Place(10066, 90, 66);
    v.m_strName[t] = "-T1";
    v.m_strText3[t] = "3";
    v.m_strText4[t] = "2";
    h.Wire(105, 72, 120, 72);
    const int c = h.Place(10063, 120, 66);
    v.m_strName[c] = "-C1";
    v.m_strText5[c] = "1";
    v.m_strText6[c] = "1";
    v.m_strName[h.Place(10070, 120, 52)] = "-R";
    h.Wire(120, 52, 120, 66);
    h.Wire(135, 78, 150, 78);
    v.m_strName[h.Place(10071, 150, 78)] = "-Q1";
}

// A vertical run of wires at x through the points ys (sorted), one wire between each two.
void Bus(FamilyHarness& h, int x, std::vector<int> ys) {
    std::sort(ys.begin(), ys.end());
    for (size_t k = 1; k < ys.size(); ++k)
        if (ys[k] != ys[k - 1]) h.Wire(x, ys[k - 1], x, ys[k]);
}

// The binary divider -F1 fed by the test input -I1, its Q (shown by the indicator -Q1) read by
// a gate of every sampling pass down the bus x = 90, each shown by its indicator -Q2..-Q8: AND
// -U2 (both inputs), OR -U3 (input 1), exclusive OR -U4 (input 1, input 2 from the test input
// -I2), inverter -U5, NAND -U6 (both inputs), three-input NOR -U7 (all three) and two-input
// NOR -U8 (input 1).
void BuildDividerFanOut(FamilyHarness& h) {
    CZentorvikView& v = h.view;
    v.m_strName[h.Place(10070, 30, 40)] = "-I1";
    h.Wire(30, 40, 60, 40);
    v.m_strName[h.Place(10065, 60, 40)] = "-F1";
    h.Wire(75, 46, 90, 46);
    h.Wire(90, 46, 100, 46);
    v.m_strName[h.Place(10071, 100, 46)] = "-Q1";
    struct Reader {
        int type;
        std::vector<int> fromQ;  // the inputs (0 = the first) on Q
    };
    const Reader readers[] = {{10000, {0, 1}}, {10010, {0}}, {10041, {0}}, {10040, {0}},
                              {10020, {0, 1}}, {10031, {0, 1, 2}}, {10030, {0}}};
    std::vector<int> taps = {46};
    int y = 60, n = 2;
    for (const Reader& r : readers) {
        for (int k : r.fromQ) {
            taps.push_back(y + 6 * k);
            h.Wire(90, y + 6 * k, 110, y + 6 * k);
        }
        if (r.type == 10041) {
            v.m_strName[h.Place(10070, 104, y + 6)] = "-I2";
            h.Wire(104, y + 6, 110, y + 6);
        }
        const std::string name = std::to_string(n++);
        v.m_strName[h.Place(r.type, 110, y)] = "-U" + name;
        const int oy = r.type == 10040 ? y : r.type == 10031 ? y + 12 : y + 6;
        h.Wire(125, oy, 135, oy);
        v.m_strName[h.Place(10071, 135, oy)] = "-Q" + name;
        y += 40;
    }
    Bus(h, 90, taps);
}

// The start of a run: the NAND -U1 with both inputs on the test input -I1 is 1 from the start,
// the three-input NOR -U2 with all three on -U1 is 0 once running; the RS bistable -F3 has S on
// -U2 and R on the test input -I2, its Q shown by the indicator -Q3.
void BuildStart(FamilyHarness& h) {
    CZentorvikView& v = h.view;
    v.m_strName[h.Place(10070, 30, 40)] = "-I1";
    h.Wire(30, 40, 50, 40);
    h.Wire(50, 40, 60, 40);
    h.Wire(50, 40, 50, 46);
    h.Wire(50, 46, 60, 46);
    v.m_strName[h.Place(10020, 60, 40)] = "-U1";
    h.Wire(75, 46, 90, 46);
    for (int y : {40, 46, 52}) h.Wire(90, y, 100, y);
    Bus(h, 90, {40, 46, 52});
    v.m_strName[h.Place(10031, 100, 40)] = "-U2";
    h.Wire(115, 52, 140, 52);
    v.m_strName[h.Place(10064, 140, 52)] = "-F3";
    v.m_strName[h.Place(10070, 130, 80)] = "-I2";
    h.Wire(130, 80, 134, 80);
    h.Wire(134, 58, 134, 80);
    h.Wire(134, 58, 140, 58);
    h.Wire(155, 58, 165, 58);
    v.m_strName[h.Place(10071, 165, 58)] = "-Q3";
}

// 999 slots for the timing of ticks (zvsim bench): cells of every block kind, their inputs fed
// through closed or open switches, their outputs wired, contacts of the counters' and timers'
// names; wires fill the rest.
void BuildBenchSheet(FamilyHarness& h) {
    CZentorvikView& v = h.view;
    const int kinds[] = {10063, 10075, 10064, 10065, 10066, 10067, 10068, 10069, 10074, 10073};
    for (int cell = 0; v.m_nCount < CZentorvikView::kMaxCount; ++cell) {
        const int x = 40 + (cell % 12) * 50;
        const int y = 40 + 60 * (cell / 12);
        if (CZentorvikView::kMaxCount - v.m_nCount < 16) {
            h.Wire(x, y + 40, x + 3, y + 40);
            continue;
        }
        const int kind = kinds[cell % 10];
        const std::string name = "-B" + std::to_string(cell % 13);
        if (kind == 10074 || kind == 10073) {
            const int d = h.Place(kind, x, y + 30);
            v.m_strName[d] = name;
            coiltest::Supply(h, '+', x, y - 4);
            h.Wire(x, y - 4, x, y + 6);
            for (int k = 0; k < 4; ++k) h.Wire(x + 3 * k, y + 30, x + 3 * k, y + 40);
            if (kind == 10074) h.view.m_strName[h.Place(10072, x, y + 40)] = name;
            continue;
        }
        const int b = h.Place(kind, x, y);
        v.m_strName[b] = name;
        if (kind >= 10066 && kind <= 10069) {  // timers: 3 ticks
            v.m_strText3[b] = "3";
            v.m_strText4[b] = "3";
        }
        coiltest::Supply(h, '+', x - 12, y);
        if (cell % 2 == 0) {
            h.Wire(x - 12, y, x, y);
        } else {
            h.Wire(x - 12, y, x - 8, y);
            v.m_strName[h.Place(8008, x - 8, y)] = "-S" + std::to_string(cell % 5);
            h.Wire(x - 8, y + 12, x - 8, y + 14);
        }
        const int qdy = kind == 10063 ? 12 : (kind == 10075 ? 24 : 6);
        h.Wire(x + 15, y + qdy, x + 21, y + qdy);
        h.Wire(x + 21, y + qdy, x + 21, y + qdy + 6);
        v.m_strName[h.Place(10050, x + 24, y + 40)] = name;
    }
}

}  // namespace
}  // namespace zvt_families_logic_blocks_fixtures

const std::vector<FixtureFile>& LogicBlocksFixtureFiles() {
    using namespace zvt_families_logic_blocks_fixtures;
    static const std::vector<FixtureFile> f = {
        {"logic_blocks_counters.cad", BuildCounters},
        {"logic_blocks_storing.cad", BuildStoring},
        {"logic_blocks_timers.cad", BuildTimers},
        {"logic_blocks_displays.cad", BuildDisplays},
        {"logic_blocks_chain.cad", BuildChain},
        {"logic_blocks_divider_fanout.cad", BuildDividerFanOut},
        {"logic_blocks_start.cad", BuildStart},
        {"logic_blocks_bench_999.cad", BuildBenchSheet},
    };
    return f;
}
