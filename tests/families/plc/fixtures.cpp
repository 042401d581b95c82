// The circuits of the PLC modules fixtures of tests/data (fixtures.h).
#include "fixtures.h"

#include <vector>

#include "../logic/rig.h"
#include "rig.h"

namespace {

namespace s7 = plctest::s7;
using coiltest::FedBelow;

// An L-N supply whose L lies at (x, y - 10) and N at (x + 6, y - 10), wired down to y.
void LnAbove(FamilyHarness& h, int x, int y) {
    h.Place(3003, x, y - 10);
    h.Wire(x, y - 10, x, y);
    h.Wire(x + 6, y - 10, x + 6, y);
}

// A named ladder rung at (x, y): a '+' feed, a NO contact and an assign joined by wires.
void Rung(FamilyHarness& h, int x, int y, const char* input, const char* output) {
    logictest::FeedPlus(h, x, y);
    logictest::Named(h, 10050, x, y, input);
    h.Wire(x + 12, y, x + 18, y);
    logictest::Named(h, 10060, x + 18, y, output);
}

// The S7-1200 at (x, y) named "PLC": fed from an L-N supply, the switch `sw` from L+ to I0.0,
// 1M wired to M, 1L fed '1' from below, Q0.0 driving the coil `coil` against N; the ladder
// takes I0.0 to Q0.0.
void S7Cell(FamilyHarness& h, int x, int y, const char* sw, const char* coil) {
    CZentorvikView& v = h.view;
    v.m_strName[h.Place(10203, x, y)] = "PLC";
    LnAbove(h, x + s7::kL1, y);
    const int lp = x + s7::kLPlus, in = x + s7::Input(0);
    h.Wire(lp, y, lp, y - 40);
    h.Wire(lp, y - 40, in, y - 40);
    h.Wire(in, y - 40, in, y - 32);
    v.m_strName[h.Place(8008, in, y - 32)] = sw;
    h.Wire(in, y - 20, in, y);
    plctest::Bridge(h, x + s7::kM, x + s7::k1M, y, 30);
    plctest::Feed(h, '1', x + s7::k1L, y + s7::kBottom, 0, true);
    const int q = x + s7::Output(0);
    h.Wire(q, y + s7::kBottom, q, y + s7::kBottom + 20);
    v.m_strName[h.Place(9000, q, y + s7::kBottom + 20)] = coil;
    FedBelow(h, 'N', q, y + s7::kBottom + 32);
}

void BuildS7(FamilyHarness& h) {
    S7Cell(h, 40, 60, "-S1", "-K1");
    Rung(h, 40, 260, "I0.0", "Q0.0");
}

// The CPU at (x, y) fed L-N, the switch `sw` from its L+ to the d.c. input module `in` of
// group "G", whose 1M block takes the CPU's M; the d.c. output module `out` drives the coil
// `coil` against the CPU's M; the ladder takes the input to the output.
void IoCell(FamilyHarness& h, int x, int y, const char* sw, const char* in, const char* out, const char* coil) {
    CZentorvikView& v = h.view;
    v.m_strName[h.Place(10206, x, y)] = "-CPU";
    LnAbove(h, x, y);
    // L+ up and over to the switch and the input module at x + 60.
    h.Wire(x + 18, y, x + 18, y - 20);
    h.Wire(x + 18, y - 20, x + 60, y - 20);
    v.m_strName[h.Place(8008, x + 60, y - 20)] = sw;
    h.Wire(x + 60, y - 8, x + 60, y);
    const int input = h.Place(10204, x + 60, y);
    v.m_strName[input] = in;
    v.m_strFunction[input] = "G";
    v.m_bShowFunction[input] = 1;
    // M over to the 1M block at x + 90 and down to the coil's A2.
    h.Wire(x + 24, y, x + 24, y - 30);
    h.Wire(x + 24, y - 30, x + 90, y - 30);
    h.Wire(x + 90, y - 30, x + 90, y);
    const int block = h.Place(10207, x + 90, y);
    v.m_strFunction[block] = "G";
    h.Wire(x + 24, y - 30, x + 150, y - 30);
    h.Wire(x + 150, y - 30, x + 150, y + 50);
    // The output module at x + 120, its terminal 24 below, to the coil.
    v.m_strName[h.Place(10205, x + 120, y)] = out;
    h.Wire(x + 120, y + 24, x + 120, y + 38);
    v.m_strName[h.Place(9000, x + 120, y + 38)] = coil;
    h.Wire(x + 120, y + 50, x + 150, y + 50);
}

void BuildIoModules(FamilyHarness& h) {
    IoCell(h, 30, 60, "-S1", "I1", "Q1", "-K1");
    Rung(h, 40, 160, "I1", "Q1");
    // A 1L block fed '1' (a.c.), for its state.
    const int l = h.Place(10208, 240, 60);
    h.view.m_nVariant[l] = 0;
    plctest::Feed(h, '1', 240, 84, 0, true);
}

// The 999-slot sheet: six S7-1200 cells, then CPU cells with their modules and rungs; wires
// fill the last slots.
void BuildBenchSheet(FamilyHarness& h) {
    CZentorvikView& v = h.view;
    for (int c = 0; c < 6; ++c) {
        S7Cell(h, 40 + (c % 3) * 200, 60 + (c / 3) * 260, "-S1", "-K1");
        Rung(h, 40 + (c % 3) * 200, 240 + (c / 3) * 260, "I0.0", "Q0.0");
    }
    for (int cell = 0; v.m_nCount < CZentorvikView::kMaxCount; ++cell) {
        const int x = 30 + (cell % 4) * 180;
        const int y = 620 + (cell / 4) * 110;
        if (CZentorvikView::kMaxCount - v.m_nCount < 30) {
            h.Wire(x, y + 90, x + 3, y + 90);
            continue;
        }
        IoCell(h, x, y, "-S1", "I1", "Q1", "-K1");
        Rung(h, x + 10, y + 80, "I1", "Q1");
    }
}

}  // namespace

const std::vector<FixtureFile>& PlcFixtureFiles() {
    static const std::vector<FixtureFile> f = {
        {"plc_s7_1200.cad", BuildS7},
        {"plc_io_modules.cad", BuildIoModules},
        {"plc_bench_999.cad", BuildBenchSheet},
    };
    return f;
}
