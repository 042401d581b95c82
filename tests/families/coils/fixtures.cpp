// The circuits of the coils fixtures of tests/data (fixtures.h).
#include "fixtures.h"

#include <string>
#include <vector>

#include "circuit.h"

namespace zvt_families_coils_fixtures {
namespace {

using coiltest::FedBelow;
using coiltest::Supply;

// A column at x: L at (x, 12), wire, a two-terminal device of `top` named `topName` at
// (x, 20), wire down to (x, 44), and, when `load` is not 0, a load of that type named
// `loadName` at (x, 44) with a wire down to N: 4 slots, or 7 with the load (its fifth).
void Column(FamilyHarness& h, int x, int top, const char* topName, int load = 0, const char* loadName = "") {
    Supply(h, '1', x, 12);
    h.Wire(x, 12, x, 20);
    h.view.m_strName[h.Place(top, x, 20)] = topName;
    h.Wire(x, 32, x, 44);
    if (load == 0) return;
    h.view.m_strName[h.Place(load, x, 44)] = loadName;
    FedBelow(h, 'N', x, 56);
}

// The relay circuit: L (0), wire (1), push button -S1 (2), wire (3), coil -K1 (4), wire to N
// (5, 6); L (7), wire (8), NO contact -K1 (9), wire (10), pilot light -H1 (11), wire to N
// (12, 13).
void BuildRelayCircuit(FamilyHarness& h) {
    Column(h, 40, 8000, "-S1", 9000, "-K1");
    Column(h, 90, 7000, "-K1", 9008, "-H1");
}

// Step relay -K2 (4) fed by -S1, bistable coil -K3 (15) set by -S2 and reset by -S3, valve
// coil -Y1 (22) fed by -S4, NO contacts -K2 (27) and -K3 (31) with their outputs (28, 32).
void BuildCoilKinds(FamilyHarness& h) {
    Column(h, 40, 8000, "-S1", 9002, "-K2");  // 0-6
    Column(h, 77, 8000, "-S2");               // 7-10
    Supply(h, '1', 83, 0);                    // 11
    h.Wire(83, 0, 83, 8);
    h.view.m_strName[h.Place(8000, 83, 8)] = "-S3";  // 13
    h.Wire(83, 20, 83, 44);
    h.view.m_strName[h.Place(9001, 80, 44)] = "-K3";  // 15
    FedBelow(h, 'N', 80, 56);
    Column(h, 120, 8000, "-S4", 9003, "-Y1");  // 18-24
    Column(h, 160, 7000, "-K2");               // 25-28
    Column(h, 200, 7000, "-K3");               // 29-32
}

// Flashing lamp -H1 (4), and lamps in series: L (7), wire, -H2 (9), joint (10), -H3 (11),
// wire to N (12, 13); bell, buzzer, siren and horn -H4..-H7 fed by -S2 (loads at 18, 25, 32, 39).
void BuildSignals(FamilyHarness& h) {
    Column(h, 40, 8000, "-S1", 9009, "-H1");
    Column(h, 80, 9008, "-H2", 9008, "-H3");
    const char* names[] = {"-H4", "-H5", "-H6", "-H7"};
    for (int k = 0; k < 4; ++k) Column(h, 120 + 40 * k, 8000, "-S2", 9010 + k, names[k]);
}

// 999 slots for the timing of ticks (zvsim bench): cells of each load kind in turn, fed
// straight or through a push button, with contacts of the coils' designations feeding steady lamps; wires fill the
// rest.
void BuildBenchSheet(FamilyHarness& h) {
    const int loads[] = {9000, 9001, 9002, 9003, 9008, 9009, 9010, 9011, 9012, 9013};
    CZentorvikView& v = h.view;
    for (int cell = 0; v.m_nCount < CZentorvikView::kMaxCount; ++cell) {
        const int x = 30 + (cell % 20) * 20;
        const int y = 80 * (cell / 20);
        if (CZentorvikView::kMaxCount - v.m_nCount < 7) {
            h.Wire(x, y + 70, x + 3, y + 70);
            continue;
        }
        const int type = loads[cell % 10];
        const std::string name = "-K" + std::to_string(cell % 10);
        // Odd rows: contacts of the coils' names feeding steady lamps.
        const bool contactRow = (cell / 20) % 2 == 1;
        Supply(h, '1', x, y + 12);
        h.Wire(x, y + 12, x, y + 20);
        if (!contactRow && cell % 2 == 1) {
            h.Wire(x, y + 20, x, y + 32);  // fed straight
        } else {
            const int sw = h.Place(contactRow ? 7000 : 8000, x, y + 20);
            v.m_strName[sw] = contactRow ? "-K" + std::to_string(cell % 3) : "-S" + std::to_string(cell % 4);
        }
        h.Wire(x, y + 32, x, y + 44);
        // The bistable coil's set terminal A1 lies 3 units left of its common A2.
        const int dx = !contactRow && type == 9001 ? 3 : 0;
        v.m_strName[h.Place(contactRow ? 9008 : type, x + dx, y + 44)] = name;
        FedBelow(h, 'N', x + dx, y + 56);
    }
}

}  // namespace
}  // namespace zvt_families_coils_fixtures

const std::vector<FixtureFile>& CoilsFixtureFiles() {
    using namespace zvt_families_coils_fixtures;
    static const std::vector<FixtureFile> f = {
        {"coils_relay_circuit.cad", BuildRelayCircuit},
        {"coils_kinds.cad", BuildCoilKinds},
        {"coils_signals.cad", BuildSignals},
        {"coils_bench_999.cad", BuildBenchSheet},
    };
    return f;
}
