// The circuits of the d.c. drive fixtures of tests/data (fixtures.h).
#include "fixtures.h"

#include <iterator>
#include <string>
#include <vector>

#include "../common/wire_segments.h"
#include "rig.h"

namespace zvt_families_dc_drives_fixtures {
namespace {

using dctest::ControlWithRunSwitch;
using dctest::FedPowerPart;

// A power part at (x, y) named `name` fed `supply`, its outputs joined to a d.c. motor below
// (separately excited on four outputs, permanent-magnet on two), and its control unit at
// (x, y + 150) with the run switch `sw` between V+ and IN (IN wired to V+ without `sw`).
void DriveCell(FamilyHarness& h, int type, const char* supply, const char* name, const char* sw, int x, int y) {
    std::vector<int> out;
    FedPowerPart(h, type, supply, name, x, y, &out);
    dctest::MotorOnOutputs(h, out, x, y + 80);
    if (sw)
        ControlWithRunSwitch(h, name, x, y + 150, nullptr, sw);
    else
        dctest::ControlAlwaysRunning(h, name, x, y + 150);
}

// The acceptance circuit: the three-phase drive with field outputs -G1 on a separately
// excited motor, started by -S1; its ready contact passes L1 from RA to a wire at RC.
void BuildCircuit(FamilyHarness& h) {
    DriveCell(h, 1060, "123P", "-G1", "-S1", 60, 100);
    dctest::Feed(h, '1', 63, 250, 0);
    h.Wire(75, 250, 75, 236);
}

// The field bypass with every wire cut into six pieces in a shuffled slot order.
void BuildFieldBypassInPieces(FamilyHarness& h) {
    BuildFieldBypass(h);
    wiresegments::DrawInPieces(h, 6, kInPiecesSeed);
}

// Every code: the four power parts, each with its own control unit and run switch.
void BuildKinds(FamilyHarness& h) {
    DriveCell(h, 1057, "1NP", "-G1", "-S1", 40, 100);
    DriveCell(h, 1058, "N2P", "-G2", "-S2", 120, 100);
    DriveCell(h, 1059, "312P", "-G3", "-S3", 200, 100);
    DriveCell(h, 1060, "123P", "-G4", "-S4", 280, 100);
}

// 999 slots for the timing of ticks (zvsim bench): drive cells of every power part, each with
// its motor and its control unit, which runs from the start (the first cell's by the switch
// -S1); wires fill the last slots.
void BuildBenchSheet(FamilyHarness& h) {
    static const int kTypes[] = {1060, 1057, 1059, 1058};
    static const char* const kSupply[] = {"123P", "1NP", "231P", "N3P"};
    CZentorvikView& v = h.view;
    for (int cell = 0; v.m_nCount < CZentorvikView::kMaxCount; ++cell) {
        const int x = 30 + (cell % 12) * 50;
        const int y = 60 + (cell / 12) * 260;
        if (CZentorvikView::kMaxCount - v.m_nCount < 30) {
            h.Wire(x, y + 240, x + 3, y + 240);
            continue;
        }
        const std::string name = "-G" + std::to_string(cell);
        DriveCell(h, kTypes[cell % 4], kSupply[cell % 4], name.c_str(), cell == 0 ? "-S1" : nullptr, x, y);
    }
}

}  // namespace
}  // namespace zvt_families_dc_drives_fixtures

const std::vector<FixtureFile>& DcDrivesFixtureFiles() {
    using namespace zvt_families_dc_drives_fixtures;
    static const std::vector<FixtureFile> f = {
        {"dc_drives_circuit.cad", BuildCircuit},
        {"dc_drives_field_bypass_in_pieces.cad", BuildFieldBypassInPieces},
        {"dc_drives_kinds.cad", BuildKinds},
        {"dc_drives_bench_999.cad", BuildBenchSheet},
    };
    return f;
}

// A separately excited d.c. motor -M on its own supplies: the armature through the two-pole
// contactor -KM1 from '+' and '-' below it, the field from '+' through the field resistor -R1
// (which leaves it too weak to run) and back to '-'. The one-pole contactor -KM2 bypasses -R1,
// fed from the armature's '+' over a long wire round the top left of the sheet. Push buttons: -S1
// starts (-KM1, held by itself), -S2 bypasses the resistor while -KM1 is on (-KM2, held by
// itself); -S0 (normally closed, one in each column) stops both.
void BuildFieldBypass(FamilyHarness& h) {
    using namespace zvt_families_dc_drives_fixtures;
    h.view.m_strName[h.Place(1007, 100, 100)] = "-M";
    h.Place(3002, 109, 109);
    // The armature: A1 and A2 down to -KM1, '+' and '-' below it.
    h.Wire(100, 100, 100, 124);
    h.Wire(118, 100, 118, 112);
    h.Wire(118, 112, 106, 112);
    h.Wire(106, 112, 106, 124);
    h.view.m_strName[h.Place(2000, 100, 124)] = "-KM1";
    h.Wire(100, 136, 100, 150);
    h.Wire(100, 150, 60, 150);
    h.Place(3008, 60, 150);
    h.Wire(106, 136, 106, 160);
    h.Wire(106, 160, 80, 160);
    h.Place(3009, 80, 160);
    // The field: '+' through -R1 onto F1, F2 back to '-'.
    h.Place(3008, 100, 56);
    h.Wire(100, 56, 100, 64);
    h.view.m_strName[h.Place(1050, 100, 64)] = "-R1";
    h.Wire(100, 79, 100, 85);
    h.Wire(100, 85, 100, 91);
    h.Wire(118, 91, 118, 60);
    h.Place(3009, 118, 60);
    // The bypass: -KM2 from F1's side of -R1 to '+' over the long wire.
    h.Wire(100, 85, 80, 85);
    h.Wire(80, 85, 80, 46);
    h.view.m_strName[h.Place(2006, 80, 34)] = "-KM2";
    const int route[][2] = {{80, 34}, {80, 20}, {50, 20}, {50, 4}, {4, 4}, {4, 190}, {20, 190}, {20, 150}, {60, 150}};
    for (size_t k = 1; k < std::size(route); ++k) h.Wire(route[k - 1][0], route[k - 1][1], route[k][0], route[k][1]);

    coiltest::Column(h, 200, 10, {{8001, "-S0"}, {8000, "-S1", "-KM1"}}, {{9000, "-KM1"}});
    coiltest::Column(h, 230, 10, {{8001, "-S0"}, {8000, "-S2", "-KM2"}, {7000, "-KM1"}}, {{9000, "-KM2"}});
}
