// The circuits of the contacts fixtures of tests/data (fixtures.h).
#include "fixtures.h"

#include <string>
#include <vector>

#include "../coils/circuit.h"
#include "../common/slot_order.h"
#include "../common/wire_segments.h"

namespace zvt_families_contacts_fixtures {
namespace {

using coiltest::Column;

// Terminal points of a type, symbol units from its origin, in terminal order.
std::vector<std::pair<int, int>> PointsOf(int type) {
    const int set = type >= 8020 ? type : (type >= 8000 ? type - 8000 : type - 7000) % 4;
    switch (set) {
    case 0:
    case 1: return {{0, 0}, {0, 60}};
    case 2: return {{0, 0}, {45, 0}, {0, 60}, {45, 60}};
    case 3:
    case 8020: return {{15, 0}, {0, 60}, {30, 60}};
    case 8021: return {{30, 0}, {0, 60}, {30, 60}, {60, 60}};
    case 8022: return {{0, 0}, {30, 0}, {0, 60}, {30, 60}};
    default: return {};
    }
}

// A cell: the device named `name` at (x, y) in slot d, then per terminal k a short wire away
// from the symbol, with a supply L (3000) at the free end of terminal 1's wire: terminal 1's
// wire is slot d + 1, the supply d + 2, and terminal k >= 2's wire d + k + 1.
int Cell(FamilyHarness& h, int type, const char* name, int x, int y) {
    const int d = h.Place(type, x, y);
    h.view.m_strName[d] = name;
    bool first = true;
    for (const auto& [sx, sy] : PointsOf(type)) {
        const int px = x + sx / 5, py = y + sy / 5;
        const int end = py + (sy == 0 ? -8 : 8);
        h.Wire(px, py, px, end);
        if (first) h.Place(3000, px, end);
        first = false;
    }
    return d;
}

// Push button NO -S1 (slots 0-3), mushroom button NO+NC -S2 (4-9), a panel button named -S1
// (10) and a changeover push button -S3 (11-15).
void BuildButtons(FamilyHarness& h) {
    Cell(h, 8000, "-S1", 40, 40);
    Cell(h, 8006, "-S2", 100, 40);
    h.view.m_strName[h.Place(8023, 40, 120)] = "-S1";
    Cell(h, 8003, "-S3", 160, 40);
}

// A control switch -K1 (0-3) and the four auxiliary contacts named -K1: NO (4-7), NC (8-11),
// NO+NC (12-17), changeover (18-22).
void BuildAuxiliary(FamilyHarness& h) {
    Cell(h, 8008, "-K1", 40, 40);
    Cell(h, 7000, "-K1", 80, 40);
    Cell(h, 7001, "-K1", 120, 40);
    Cell(h, 7002, "-K1", 160, 40);
    Cell(h, 7003, "-K1", 220, 40);
}

// The four contact sets of a group from `first` on: NO -S1 (0-3), NC -S2 (4-7), NO+NC -S3
// (8-13), changeover -S4 (14-18).
void BuildFourSets(FamilyHarness& h, int first) {
    Cell(h, first, "-S1", 40, 40);
    Cell(h, first + 1, "-S2", 80, 40);
    Cell(h, first + 2, "-S3", 120, 40);
    Cell(h, first + 3, "-S4", 180, 40);
}
void BuildControlSwitches(FamilyHarness& h) { BuildFourSets(h, 8008); }
void BuildLimitSwitches(FamilyHarness& h) { BuildFourSets(h, 8012); }

// The thermal relay -F1 (slot 0) and its contacts NO (1-4), NC (5-8), NO+NC (9-14) and
// changeover (15-19), and an NC contact of another relay, -F2 (20-23).
void BuildThermal(FamilyHarness& h) {
    h.view.m_strName[h.Place(6007, 40, 120)] = "-F1";
    Cell(h, 8016, "-F1", 40, 40);
    Cell(h, 8017, "-F1", 80, 40);
    Cell(h, 8018, "-F1", 120, 40);
    Cell(h, 8019, "-F1", 180, 40);
    Cell(h, 8017, "-F2", 220, 40);
}

// Selector I-0-II -S1 (0-4), selector I-II-III -S2 (5-10), crossover switch -S3 (11-16).
void BuildSelectors(FamilyHarness& h) {
    Cell(h, 8020, "-S1", 40, 40);
    Cell(h, 8021, "-S2", 100, 40);
    Cell(h, 8022, "-S3", 180, 40);
}

// A safety chain drawn from the coil up: the latching switch -S1 and ten normally closed
// contacts of -K9 (a relay without a coil) in series feed the coil -K1 with the lamp -H1 beside
// it on the same two nets; a contact of -K1 feeds the lamp -H2. Built top-down, then laid out
// in the reverse slot order, so that every element stands before the one that feeds it.
void BuildSafetyChainCoilFirst(FamilyHarness& h) {
    Column(h, 40, 10,
           {{8008, "-S1"}, {7001, "-K9"}, {7001, "-K9"}, {7001, "-K9"}, {7001, "-K9"}, {7001, "-K9"},
            {7001, "-K9"}, {7001, "-K9"}, {7001, "-K9"}, {7001, "-K9"}, {7001, "-K9"}},
           {{9000, "-K1"}, {9008, "-H1"}});
    Column(h, 100, 10, {{7000, "-K1"}}, {{9008, "-H2"}});
    slotorder::Permute(h.view, slotorder::Reversed(h.view.ScanCount()));
}

// Eight stop buttons -S1 .. -S8 (normally closed) in series feed the coil -K1, whose contact
// feeds the lamp -H1; drawn from the coil end up (the reverse slot order of the column built
// top-down), and the supply's wire drawn in two pieces, the second after everything else.
void BuildStopButtonsSupplyInPieces(FamilyHarness& h) {
    Column(h, 40, 10,
           {{8001, "-S1"}, {8001, "-S2"}, {8001, "-S3"}, {8001, "-S4"}, {8001, "-S5"}, {8001, "-S6"},
            {8001, "-S7"}, {8001, "-S8"}},
           {{9000, "-K1"}});
    Column(h, 100, 10, {{7000, "-K1"}}, {{9008, "-H1"}});
    const int count = h.view.ScanCount();
    slotorder::Permute(h.view, slotorder::Reversed(count));
    // The wire from the supply at (40, 10) down to the first button.
    const int supplyWire = count - 2;
    ASSERT_EQ(h.view.m_nType[supplyWire], 4000);
    ASSERT_EQ(h.view.m_nY[supplyWire], 10);
    wiresegments::CutWires(h.view, {{supplyWire, 40, 14}});
}

// 999 slots for the timing of ticks (zvsim bench): cells of every switching element of the
// folder in turn, and panel buttons; the designations repeat per type, wires fill the rest.
void BuildBenchSheet(FamilyHarness& h) {
    std::vector<int> types;
    for (int t = 7000; t <= 7003; ++t) types.push_back(t);
    for (int t = 8000; t <= 8022; ++t) types.push_back(t);
    CZentorvikView& v = h.view;
    for (int cell = 0; v.m_nCount < CZentorvikView::kMaxCount; ++cell) {
        const int type = types[static_cast<size_t>(cell) % types.size()];
        const int x = 30 + (cell % 14) * 28;
        const int y = 20 + (cell / 14) * 30;
        const int left = CZentorvikView::kMaxCount - v.m_nCount;
        if (left < 7) {
            h.Wire(x, y + 20, x + 3, y + 20);
            continue;
        }
        const std::string name = "-S" + std::to_string(type);
        Cell(h, type, name.c_str(), x, y);
        if (cell % 9 == 0) v.m_strName[h.Place(8023, x + 10, y + 25)] = name;
    }
}

}  // namespace
}  // namespace zvt_families_contacts_fixtures

const std::vector<FixtureFile>& ContactsFixtureFiles() {
    using namespace zvt_families_contacts_fixtures;
    static const std::vector<FixtureFile> f = {
        {"contacts_buttons.cad", BuildButtons},
        {"contacts_auxiliary.cad", BuildAuxiliary},
        {"contacts_control_switches.cad", BuildControlSwitches},
        {"contacts_limit_switches.cad", BuildLimitSwitches},
        {"contacts_thermal.cad", BuildThermal},
        {"contacts_selectors.cad", BuildSelectors},
        {"contacts_safety_chain_coil_first.cad", BuildSafetyChainCoilFirst},
        {"contacts_stop_buttons_supply_in_pieces.cad", BuildStopButtonsSupplyInPieces},
        {"contacts_bench_999.cad", BuildBenchSheet},
    };
    return f;
}
