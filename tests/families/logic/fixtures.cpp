// The circuits of the logic fixtures of tests/data (fixtures.h).
#include "fixtures.h"

#include <iterator>
#include <string>
#include <vector>

#include "rig.h"

namespace zvt_families_logic_fixtures {
namespace {

using namespace logictest;

// Gates -U<n> fed by test inputs -I1 and -I2 (one pair per gate, the mouse presses all
// namesakes), each output wired to an indicator -Q<n>. Gate n sits at x = 40 + 80 n; the
// five-input gates take -I1, -I2, -I1, -I2, -I1.
constexpr int kGateTypes[] = {10000, 10010, 10020, 10030, 10041, 10040, 10003, 10033};

void BuildGates(FamilyHarness& h) {
    int n = 0;
    for (int type : kGateTypes) {
        const int x = 40 + 80 * n, y = 40;
        const int inputs = InputsOf(type);
        for (int k = 0; k < inputs; ++k) {
            const int py = y + 6 * k;
            Named(h, 10070, x - 12, py, k % 2 == 0 ? "-I1" : "-I2");
            h.Wire(x - 12, py, x, py);
        }
        Named(h, type, x, y, ("-U" + std::to_string(n + 1)).c_str());
        const int oy = y + 6 * (inputs - 1);
        h.Wire(x + 15, oy, x + 27, oy);
        const std::string q = "-Q" + std::to_string(n + 1);
        Named(h, 10071, x + 27, oy, q.c_str());
        ++n;
    }
}

// Ladder rungs fed from '+' supplies at x 54, blocks joined directly from x 60; the test inputs
// that operate them come first in slot order, at x 20 and unwired:
//   y 40:  NO -A, NC -B, assign -K           (contactor -K at (200, 30))
//   y 70:  NO -K, wire to indicator -Q1
//   y 100: rising edge -P, set -M
//   y 130: NO -R, reset -M
//   y 160: NO -M, wire to indicator -Q2
//   y 190: falling edge -F, wire to indicator -Q3
void BuildLadder(FamilyHarness& h) {
    const char* const inputs[] = {"-A", "-B", "-P", "-R", "-F"};
    int ty = 20;
    for (const char* name : inputs) {
        Named(h, 10070, 20, ty, name);
        ty += 12;
    }
    auto rung = [&](int y, std::vector<int> types, std::vector<const char*> names) {
        FeedPlus(h, 60, y);
        for (size_t k = 0; k < types.size(); ++k) Named(h, types[k], 60 + 12 * static_cast<int>(k), y, names[k]);
    };
    auto shown = [&](int y, const char* name) {
        h.Wire(72, y, 90, y);
        Named(h, 10071, 90, y, name);
    };
    rung(40, {10050, 10051, 10060}, {"-A", "-B", "-K"});
    Named(h, 2000, 200, 30, "-K");
    rung(70, {10050}, {"-K"});
    shown(70, "-Q1");
    rung(100, {10052, 10061}, {"-P", "-M"});
    rung(130, {10050, 10062}, {"-R", "-M"});
    rung(160, {10050}, {"-M"});
    shown(160, "-Q2");
    rung(190, {10053}, {"-F"});
    shown(190, "-Q3");
}

// The bench sheet: cells of a gate fed from '+' into an indicator, and a rung of an NC contact,
// a contact or edge and an output, up to 999 slots.
void BuildBenchSheet(FamilyHarness& h) {
    static const int kGates[] = {10000, 10001, 10002, 10003, 10010, 10011, 10012, 10013, 10020,
                                 10021, 10022, 10023, 10030, 10031, 10032, 10033, 10040, 10041};
    struct Rung {
        int middle, output;
        const char* outName;
    };
    static const Rung kRungs[] = {{10050, 10060, "-K"}, {10052, 10061, "-M"}, {10053, 10062, "-M"}};
    CZentorvikView& v = h.view;
    Named(h, 10070, 20, 10, "-B");
    for (int cell = 0; v.m_nCount < CZentorvikView::kMaxCount; ++cell) {
        const int x = 40 + (cell % 16) * 72;
        const int y = 30 + (cell / 16) * 60;
        if (CZentorvikView::kMaxCount - v.m_nCount < 10) {
            h.Wire(x, y + 50, x + 3, y + 50);
            continue;
        }
        const int type = kGates[static_cast<size_t>(cell) % std::size(kGates)];
        FeedPlus(h, x, y);
        h.Place(type, x, y);
        const int oy = y + 6 * (InputsOf(type) - 1);
        h.Wire(x + 15, oy, x + 27, oy);
        h.Place(10071, x + 27, oy);
        const Rung& r = kRungs[static_cast<size_t>(cell) % std::size(kRungs)];
        FeedPlus(h, x, y + 36);
        Named(h, 10051, x, y + 36, "-B");
        Named(h, r.middle, x + 12, y + 36, r.middle == 10050 ? "-K" : "-P");
        Named(h, r.output, x + 24, y + 36, r.outName);
    }
}

}  // namespace
}  // namespace zvt_families_logic_fixtures

const std::vector<FixtureFile>& LogicFixtureFiles() {
    using namespace zvt_families_logic_fixtures;
    static const std::vector<FixtureFile> f = {
        {"logic_gates.cad", BuildGates},
        {"logic_ladder.cad", BuildLadder},
        {"logic_bench_999.cad", BuildBenchSheet},
    };
    return f;
}
