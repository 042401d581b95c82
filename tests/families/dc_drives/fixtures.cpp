// The circuits of the d.c. drive fixtures of tests/data (fixtures.h).
#include "fixtures.h"

#include <string>
#include <vector>

#include "rig.h"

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

const std::vector<FixtureFile>& DcDrivesFixtureFiles() {
    static const std::vector<FixtureFile> f = {
        {"dc_drives_circuit.cad", BuildCircuit},
        {"dc_drives_kinds.cad", BuildKinds},
        {"dc_drives_bench_999.cad", BuildBenchSheet},
    };
    return f;
}
