// The circuits of the a.c. drive fixtures of tests/data (fixtures.h).
#include "fixtures.h"

#include <string>
#include <vector>

#include "rig.h"

namespace zvt_families_ac_drives_fixtures {
namespace {

constexpr const char* kTwoWire = "1-0-0-001-200-010-025-050-05-05-02-0";

// The power circuit of a drive named `name` at x: supply of `supplyType` at (x, 10) on the
// power part of `partType` at (x, 40) with its protective earth from a PE supply, and a motor
// at (x, 90) on U, V, W and the output earth.
void PowerCircuit(FamilyHarness& h, int x, const char* name, int supplyType, int partType) {
    h.Place(supplyType, x, 10);
    const int phases = partType == 1055 ? 3 : 2;
    for (int j = 0; j < phases; ++j) h.Wire(x + 6 * j, 10, x + 6 * j, 40);
    const int part = h.Place(partType, x, 40);
    h.view.m_strName[part] = name;
    const int earthIn = partType == 1055 ? 18 : 12;
    h.Place(3002, x + earthIn, 30);
    h.Wire(x + earthIn, 30, x + earthIn, 40);
    for (int j = 0; j < 4; ++j) h.Wire(x + 6 * j, 70, x + 6 * j, 90);
    h.view.m_strName[h.Place(1000, x, 90)] = "-M";
}

// A control unit named `name` at (x, 40) with parameters `params` and set point 50 Hz; its
// "+" feeds a bus at y 16 from which the control switch `sw1` left of "+" feeds I1 and `sw2`
// right of it feeds I2 (apart, so that a click operates one); wires leave R+, R- and 0V.
int ControlCircuit(FamilyHarness& h, int x, const char* name, const char* params, const char* sw1,
                   const char* sw2) {
    const int unit = actest::ControlUnit(h, x, 40, name, params);
    h.view.m_nVariant[unit] = 50;
    h.Wire(x + 48, 40, x + 48, 16);
    h.Wire(x + 48, 16, x + 24, 16);
    h.Wire(x + 48, 16, x + 60, 16);
    h.Wire(x + 24, 16, x + 24, 22);
    h.view.m_strName[h.Place(8008, x + 24, 22)] = sw1;
    h.Wire(x + 24, 34, x + 24, 40);
    h.Wire(x + 60, 16, x + 60, 22);
    h.view.m_strName[h.Place(8008, x + 60, 22)] = sw2;
    h.Wire(x + 60, 34, x + 60, 36);
    h.Wire(x + 60, 36, x + 30, 36);
    h.Wire(x + 30, 36, x + 30, 40);
    h.Wire(x, 70, x, 80);
    h.Wire(x + 12, 70, x + 12, 82);
    h.Wire(x + 36, 70, x + 36, 80);
    return unit;
}

// Two-wire control of a three-phase drive: -S1 forward, -S2 reverse, 5 s ramps, 2 s of d.c.
// injection after a stop.
void BuildTwoWire(FamilyHarness& h) {
    PowerCircuit(h, 100, "-G1", 3004, 1055);
    ControlCircuit(h, 160, "-G1", kTwoWire, "-S1", "-S2");
}

// Every code: a single-phase drive -G2 that runs at once (I1 joined to "+", no ramp), a
// three-phase power part -G1 without supply with its unit, and a unit -G3 without power part.
void BuildKinds(FamilyHarness& h) {
    PowerCircuit(h, 20, "-G2", 3003, 1054);
    const int unit = actest::ControlUnit(h, 60, 40, "-G2", "2-0-0-001-200-010-025-050-00-00-00-0");
    h.view.m_nVariant[unit] = 30;
    h.Wire(108, 40, 108, 20);
    h.Wire(108, 20, 84, 20);
    h.Wire(84, 20, 84, 40);
    h.view.m_strName[h.Place(1055, 140, 40)] = "-G1";
    actest::ControlUnit(h, 180, 40, "-G1");
    actest::ControlUnit(h, 260, 40, "-G3");
}

// 999 slots for the timing of ticks (zvsim bench): cells of a supply, a power part (three- or
// single-phase), its control unit running forward from its own "+", and a motor; wires fill
// the last slots.
void BuildBenchSheet(FamilyHarness& h) {
    CZentorvikView& v = h.view;
    for (int cell = 0; v.m_nCount < CZentorvikView::kMaxCount; ++cell) {
        const int x = 20 + (cell % 6) * 90;
        const int y = 10 + (cell / 6) * 100;
        if (CZentorvikView::kMaxCount - v.m_nCount < 16) {
            h.Wire(x, y + 95, x + 3, y + 95);
            continue;
        }
        const bool three = cell % 2 == 0;
        const std::string name = "-G" + std::to_string(cell);
        h.Place(three ? 3004 : 3003, x, y);
        for (int j = 0; j < (three ? 3 : 2); ++j) h.Wire(x + 6 * j, y, x + 6 * j, y + 10);
        v.m_strName[h.Place(three ? 1055 : 1054, x, y + 10)] = name;
        for (int j = 0; j < 3; ++j) h.Wire(x + 6 * j, y + 40, x + 6 * j, y + 60);
        v.m_strName[h.Place(1000, x, y + 60)] = "-M";
        const int unit = actest::ControlUnit(h, x + 30, y + 10, name.c_str(), "1-0-0-001-200-010-025-050-05-05-01-0");
        v.m_nVariant[unit] = 50;
        h.Wire(x + 78, y + 10, x + 78, y + 4);
        h.Wire(x + 78, y + 4, x + 54, y + 4);
        h.Wire(x + 54, y + 4, x + 54, y + 10);
    }
}

}  // namespace
}  // namespace zvt_families_ac_drives_fixtures

const std::vector<FixtureFile>& AcDrivesFixtureFiles() {
    using namespace zvt_families_ac_drives_fixtures;
    static const std::vector<FixtureFile> f = {
        {"ac_drives_two_wire.cad", BuildTwoWire},
        {"ac_drives_kinds.cad", BuildKinds},
        {"ac_drives_bench_999.cad", BuildBenchSheet},
    };
    return f;
}
