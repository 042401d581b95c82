// The circuits of the PLC modules fixtures of tests/data (fixtures.h).
#include "fixtures.h"

#include <tuple>
#include <vector>

#include "../logic/rig.h"
#include "../logo/rig.h"
#include "rig.h"

namespace zvt_families_plc_fixtures {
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

// The rung of a start/stop ladder at (x, y): '+' into the NO contact `start` and, below it, the
// hold contact `out`; both outputs into the NO contact `stop` and on to the assign `out`.
void StartStopRung(FamilyHarness& h, int x, int y, const char* start, const char* stop, const char* out) {
    logictest::FeedPlus(h, x, y);
    h.Wire(x, y, x, y + 12);
    logictest::Named(h, 10050, x, y, start);
    logictest::Named(h, 10050, x, y + 12, out);
    h.Wire(x + 12, y, x + 20, y);
    h.Wire(x + 12, y + 12, x + 20, y + 12);
    h.Wire(x + 20, y + 12, x + 20, y);
    logictest::Named(h, 10050, x + 20, y, stop);
    h.Wire(x + 32, y, x + 40, y);
    logictest::Named(h, 10060, x + 40, y, out);
}

// The relay coil -K1 at (x, y) and the pilot light -H1 beside it, both fed from (x, y) and
// returned to supplies of `back` below them.
void RelayAndLamp(FamilyHarness& h, int x, int y, char back) {
    CZentorvikView& v = h.view;
    v.m_strName[h.Place(9000, x, y)] = "-K1";
    FedBelow(h, back, x, y + 12);
    h.Wire(x, y, x + 20, y);
    v.m_strName[h.Place(9008, x + 20, y)] = "-H1";
    FedBelow(h, back, x + 20, y + 12);
}

// A start/stop ladder on the CPU at (30, 100), drawn modules first and the ladder last:
// the push button -S1 (NO) and the push button -S0 (NC), both fed from the CPU's L+, feed
// the d.c. input modules I1 and I2 of group "G", whose 1M block takes the CPU's M; the rung
// (I1 or Q1) and I2 drives the assign Q1; the output module Q1 of group "H" (its 1L block fed
// '+') drives the relay coil -K1 and the pilot light -H1 against M.
void BuildStartStop(FamilyHarness& h) {
    CZentorvikView& v = h.view;
    v.m_strName[h.Place(10206, 30, 100)] = "-CPU";
    LnAbove(h, 30, 100);
    // L+ up to the bus at y 80 over both buttons, each wired down to its input module.
    h.Wire(48, 100, 48, 80);
    h.Wire(48, 80, 90, 80);
    h.Wire(90, 80, 120, 80);
    const auto input = [&](int x, int button, const char* buttonName, const char* name) {
        v.m_strName[h.Place(button, x, 80)] = buttonName;
        h.Wire(x, 92, x, 110);
        const int m = h.Place(10204, x, 110);
        v.m_strName[m] = name;
        v.m_strFunction[m] = "G";
        v.m_bShowFunction[m] = 1;
    };
    input(90, 8000, "-S1", "I1");
    input(120, 8001, "-S0", "I2");
    // M up and over to the 1M block at x 150 and on to the return of the loads at x 240.
    h.Wire(54, 100, 54, 70);
    h.Wire(54, 70, 150, 70);
    h.Wire(150, 70, 150, 110);
    v.m_strFunction[h.Place(10207, 150, 110)] = "G";
    h.Wire(150, 70, 240, 70);
    h.Wire(240, 70, 240, 175);
    // The output module at x 200, its terminal 24 below, to the coil and the lamp.
    const int out = h.Place(10205, 200, 110);
    v.m_strName[out] = "Q1";
    v.m_strFunction[out] = "H";
    v.m_bShowFunction[out] = 1;
    h.Wire(200, 134, 200, 150);
    v.m_strName[h.Place(9000, 200, 150)] = "-K1";
    h.Wire(200, 150, 220, 150);
    v.m_strName[h.Place(9008, 220, 150)] = "-H1";
    h.Wire(200, 162, 200, 175);
    h.Wire(220, 162, 220, 175);
    h.Wire(200, 175, 220, 175);
    h.Wire(220, 175, 240, 175);
    const int block = h.Place(10208, 270, 110);
    v.m_nVariant[block] = 1;  // d.c.: on with the '+' fed from below
    v.m_strFunction[block] = "H";
    plctest::Feed(h, '+', 270, 134, 0, true);
    StartStopRung(h, 60, 200, "I1", "I2", "Q1");
}

// The same ladder on the S7-1200 "PLC" at (40, 100): -S1 (NO) and -S0 (NC) from L+ to I0.0 and
// I0.4, 1M wired to M, 1L fed '1' from below; Q0.0 drives -K1 and -H1 against N; the rung (I0.0
// or Q0.0) and I0.4 drives the assign Q0.0.
void BuildS7StartStop(FamilyHarness& h) {
    CZentorvikView& v = h.view;
    const int x = 40, y = 100;
    v.m_strName[h.Place(10203, x, y)] = "PLC";
    LnAbove(h, x + s7::kL1, y);
    const int lp = x + s7::kLPlus, start = x + s7::Input(0), stop = x + s7::Input(4);
    h.Wire(lp, y, lp, y - 40);
    h.Wire(lp, y - 40, start, y - 40);
    h.Wire(start, y - 40, stop, y - 40);
    for (const auto& [at, type, name] : {std::tuple{start, 8000, "-S1"}, std::tuple{stop, 8001, "-S0"}}) {
        v.m_strName[h.Place(type, at, y - 40)] = name;
        h.Wire(at, y - 28, at, y);
    }
    plctest::Bridge(h, x + s7::kM, x + s7::k1M, y, 30);
    plctest::Feed(h, '1', x + s7::k1L, y + s7::kBottom, 0, true);
    const int q = x + s7::Output(0);
    h.Wire(q, y + s7::kBottom, q, y + s7::kBottom + 20);
    RelayAndLamp(h, q, y + s7::kBottom + 20, 'N');
    StartStopRung(h, 40, 320, "I0.0", "I0.4", "Q0.0");
}

// The same ladder on the LOGO! "LOGO" (line drawing) at (60, 60) on '+' / '-': -S1 (NO) and -S0
// (NC) from '+' supplies to I1 and I5; the relay Q1, fed '+', drives -K1 and -H1 against '-';
// the rung (I1 or Q1) and I5 drives the assign Q1.
void BuildLogoStartStop(FamilyHarness& h) {
    CZentorvikView& v = h.view;
    logotest::Logo m = logotest::Place(h, 0, 60, 60);
    v.m_strName[m.slot] = "LOGO";
    m.Feed(0, '+');
    m.Feed(1, '-', 27);
    for (const auto& [k, type, name] : {std::tuple{2, 8000, "-S1"}, std::tuple{6, 8001, "-S0"}}) {
        coiltest::Supply(h, '+', m.X(k), m.Y() - 40);
        h.Wire(m.X(k), m.Y() - 40, m.X(k), m.Y() - 32);
        v.m_strName[h.Place(type, m.X(k), m.Y() - 32)] = name;
        h.Wire(m.X(k), m.Y() - 20, m.X(k), m.Y());
    }
    m.FeedRelay(0, '+');
    h.Wire(m.QX(1), m.QY(), m.QX(1), m.QY() + 15);
    RelayAndLamp(h, m.QX(1), m.QY() + 15, '-');
    StartStopRung(h, 300, 260, "I1", "I5", "Q1");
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
}  // namespace zvt_families_plc_fixtures

const std::vector<FixtureFile>& PlcFixtureFiles() {
    using namespace zvt_families_plc_fixtures;
    static const std::vector<FixtureFile> f = {
        {"plc_s7_1200.cad", BuildS7},
        {"plc_io_modules.cad", BuildIoModules},
        {"plc_start_stop.cad", BuildStartStop},
        {"plc_s7_start_stop.cad", BuildS7StartStop},
        {"plc_logo_start_stop.cad", BuildLogoStartStop},
        {"plc_bench_999.cad", BuildBenchSheet},
    };
    return f;
}
