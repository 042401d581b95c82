// The circuits of the power fixtures of tests/data (fixtures.h).
#include "fixtures.h"

#include <vector>

namespace zvt_families_power_fixtures {
namespace {

// Three-phase supply with N and PE, one wire from each terminal (slots 1 to 5).
void BuildThreePhase(FamilyHarness& h) {
    h.Place(3007, 30, 30);
    for (int k = 0; k < 5; ++k) h.Wire(30 + 6 * k, 30, 30 + 6 * k, 50);
}

// Supply, wire, fuse (slot 2), wire (slot 3).
void BuildFuse(FamilyHarness& h) {
    h.Place(3000, 30, 20);
    h.Wire(30, 20, 30, 40);
    h.Place(5000, 30, 40);
    h.Wire(30, 52, 30, 70);
}

// L1 and L2 of a three-phase supply joined by one wire.
void BuildShortCircuit(FamilyHarness& h) {
    h.Place(3004, 30, 30);
    h.Wire(30, 30, 36, 30);
}

// A phase supply joined to a protective-earth supply.
void BuildEarthLeakage(FamilyHarness& h) {
    h.Place(3000, 30, 30);
    h.Place(3002, 30, 50);
    h.Wire(30, 30, 30, 50);
}

// A fed wire (slot 1) with a branch through a connection dot (slot 2), a branch without one
// (slot 3), and an output connector X1 at its end; an input connector X1 elsewhere feeds the
// wire in slot 7.
void BuildJunction(FamilyHarness& h) {
    h.Place(3000, 20, 40);
    h.Wire(20, 40, 60, 40);
    h.Wire(40, 40, 40, 60);
    h.Wire(50, 40, 50, 60);
    h.Place(4001, 40, 40);
    const int out = h.Place(4013, 66, 40);  // terminal at (60, 40)
    h.view.m_strName[out] = "X1";
    const int in = h.Place(4014, 100, 80);
    h.view.m_strName[in] = "X1";
    h.Wire(100, 80, 120, 80);
}

// Transformer and rectifier fed from L1 and N; a diode fed forward and one fed backward.
// Outputs: transformer slots 5 and 6, rectifier slots 12 and 13, diodes slots 17 and 19.
void BuildConverters(FamilyHarness& h) {
    h.Place(3000, 30, 20);      // 0
    h.Wire(30, 20, 30, 40);     // 1
    h.Place(3001, 39, 20);      // 2
    h.Wire(39, 20, 39, 40);     // 3
    h.Place(3012, 30, 40);      // 4
    h.Wire(30, 55, 30, 70);     // 5: terminal 3
    h.Wire(39, 55, 39, 70);     // 6: terminal 4
    h.Place(3000, 81, 20);      // 7
    h.Wire(81, 20, 81, 49);     // 8
    h.Place(3001, 99, 20);      // 9
    h.Wire(99, 20, 99, 49);     // 10
    h.Place(3013, 90, 40);      // 11
    h.Wire(90, 30, 90, 40);     // 12: '+'
    h.Wire(90, 58, 90, 70);     // 13: '-'
    h.Place(3000, 130, 20);     // 14
    h.Wire(130, 20, 130, 40);   // 15
    h.Place(3016, 130, 40);     // 16
    h.Wire(130, 52, 130, 70);   // 17: cathode, forward
    h.Place(3016, 160, 40);     // 18
    h.Wire(160, 30, 160, 40);   // 19: anode of the reversed diode
    h.Wire(160, 52, 160, 70);   // 20
    h.Place(3008, 160, 70);     // 21: '+' on the cathode side
}

// 999 slots for the timing of ticks (bench/power_bench.cpp, zvsim bench): cells of a
// three-phase supply, three feed wires, a three-pole fuse, three outgoing wires, a connection
// dot on the first and a branch from it (10 slots), and of a single-phase supply, fuse, wires,
// dot and branch (6 slots); wires fill the last slots.
void BuildBenchSheet(FamilyHarness& h) {
    CZentorvikView& v = h.view;
    auto name = [&](int i, const char* n) { v.m_strName[i] = n; };
    int cell = 0;
    while (v.m_nCount < CZentorvikView::kMaxCount) {
        const int x = 10 + (cell % 20) * 24;
        const int y = 10 + (cell / 20) * 80;
        const int left = CZentorvikView::kMaxCount - v.m_nCount;
        if (cell % 2 == 0 && left >= 10) {
            name(h.Place(3004, x, y), "-X1");
            for (int k = 0; k < 3; ++k) h.Wire(x + 6 * k, y, x + 6 * k, y + 20);
            name(h.Place(5003, x, y + 20), "-F1");
            for (int k = 0; k < 3; ++k) h.Wire(x + 6 * k, y + 32, x + 6 * k, y + 60);
            h.Place(4001, x, y + 45);
            h.Wire(x, y + 45, x + 3, y + 45);
        } else if (left >= 6) {
            name(h.Place(3000, x, y), "-X2");
            h.Wire(x, y, x, y + 20);
            name(h.Place(5000, x, y + 20), "-F2");
            h.Wire(x, y + 32, x, y + 60);
            h.Place(4001, x, y + 45);
            h.Wire(x, y + 45, x + 3, y + 45);
        } else {
            h.Wire(x, y + 70, x + 3, y + 70);
        }
        ++cell;
    }
}

}  // namespace
}  // namespace zvt_families_power_fixtures

const std::vector<FixtureFile>& PowerFixtureFiles() {
    using namespace zvt_families_power_fixtures;
    static const std::vector<FixtureFile> f = {
        {"power_three_phase.cad", BuildThreePhase}, {"power_fuse.cad", BuildFuse},
        {"power_short_circuit.cad", BuildShortCircuit}, {"power_earth_leakage.cad", BuildEarthLeakage},
        {"power_junction.cad", BuildJunction}, {"power_converters.cad", BuildConverters},
        {"power_bench_999.cad", BuildBenchSheet},
    };
    return f;
}
