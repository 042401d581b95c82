// The circuits of the sensors fixtures of tests/data (fixtures.h).
#include "fixtures.h"

#include <string>
#include <vector>

#include "rig.h"

namespace zvt_families_sensors_fixtures {
namespace {

using coiltest::Supply;
using sensortest::Rig;

// Inductive NO two-wire -B1 (0, output 3), PNP -B2 (4, output 9), magnetic NPN -B3 (10,
// output 15), inductive NC PNP -B4 (16, output 21), side-connected pressure NC PNP -B5 (22,
// output 27), side-connected vacuum NO two-wire -B6 (28, output 31).
void BuildSensors(FamilyHarness& h) {
    Rig(h, 7500, 20, 20, '+', ' ', "-B1");
    Rig(h, 7501, 60, 20, '+', '-', "-B2");
    Rig(h, 7514, 100, 20, '+', '-', "-B3");
    Rig(h, 7521, 140, 20, '+', '-', "-B4");
    Rig(h, 7586, 180, 20, '+', '-', "-B5");
    Rig(h, 7579, 220, 20, '+', ' ', "-B6");
}

// PNP sensor -B1 (0) whose output wire (5) ends on a '-' supply: actuated, it stops the run.
void BuildOutputClash(FamilyHarness& h) {
    Rig(h, 7501, 20, 20, '+', '-', "-B1");
    Supply(h, '-', 37, 34);
}

// Reflex barrier -B10 (0) with '+' and '-' at terminals 1 and 2, '1' at the common 3, outputs
// 4 and 5 on wires 7 and 8; emitter -B11 (9) fed '+' and '-'; receivers -B11: NO two-wire (14,
// output 17) and NC PNP (18, output 23); side-connected NO PNP receiver -B12 (24, output 29).
void BuildBarriers(FamilyHarness& h) {
    h.view.m_strName[h.Place(7550, 20, 20)] = "-B10";
    h.Wire(20, 12, 20, 20);
    Supply(h, '+', 20, 12);
    h.Wire(26, 12, 26, 20);
    Supply(h, '-', 26, 12);
    h.Wire(20, 38, 20, 46);
    Supply(h, '1', 20, 46);
    h.Wire(23, 38, 23, 46);
    h.Wire(26, 38, 26, 46);
    h.view.m_strName[h.Place(7551, 80, 20)] = "-B11";
    h.Wire(80, 12, 80, 20);
    Supply(h, '+', 80, 12);
    h.Wire(80, 32, 80, 40);
    Supply(h, '-', 80, 40);
    Rig(h, 7553, 120, 20, '+', ' ', "-B11");
    Rig(h, 7560, 160, 20, '+', '-', "-B11");
    Rig(h, 7557, 200, 20, '+', '-', "-B12");
}

// A phase relay of `type` named `name` at (x, y + 40) with the letters of `phases` at L1, L2,
// L3 (6 apart) and N (12 below L1), ' ' leaving a terminal unwired; each feed ends at its own
// height, so that no supply's other terminals meet another feed. An NO contact of its name 25
// to the right switches '1' onto the wire below it.
void PhaseRelay(FamilyHarness& h, int type, int x, const char* name, const char* phases, int y = 0) {
    for (int k = 0; k < 3; ++k) {
        if (phases[k] == ' ') continue;
        h.Wire(x + 6 * k, y + 20 + 6 * k, x + 6 * k, y + 40);
        Supply(h, phases[k], x + 6 * k, y + 20 + 6 * k);
    }
    h.view.m_strName[h.Place(type, x, y + 40)] = name;
    if (phases[3] != ' ') {
        h.Wire(x, y + 52, x, y + 60);
        Supply(h, phases[3], x, y + 60);
    }
    Supply(h, '1', x + 25, y + 32);
    h.Wire(x + 25, y + 32, x + 25, y + 40);
    h.view.m_strName[h.Place(7000, x + 25, y + 40)] = name;
    h.Wire(x + 25, y + 52, x + 25, y + 60);
}

// -K1 9040 with 1-2-3 and N, -K2 9041 with 3-1-2, -K3 9042 with 2-3-1 and N, -K4 9043 with
// 1-3-2, -K5 9041 with L3 missing (slots in zvsim_fixtures.cmake).
void BuildPhaseRelays(FamilyHarness& h) {
    PhaseRelay(h, 9040, 20, "-K1", "123N");
    PhaseRelay(h, 9041, 70, "-K2", "312 ");
    PhaseRelay(h, 9042, 120, "-K3", "231N");
    PhaseRelay(h, 9043, 170, "-K4", "132 ");
    PhaseRelay(h, 9041, 220, "-K5", "12  ");
}

// 999 slots for the timing of ticks (zvsim bench): cells of every wiring and layout of the
// sensors, receivers, emitters, reflex barriers and phase relays, fed with '+' and '-' (the
// normally closed ones drive their outputs); wires fill the rest.
void BuildBenchSheet(FamilyHarness& h) {
    const int kinds[] = {7500, 7501, 7502, 7503, 7504, 7505, 7526, 7527, 7534, 7571,
                         7587, 7592, 7553, 7554, 7558, 7560, 7563, 7550, 7551, 9041};
    CZentorvikView& v = h.view;
    for (int cell = 0; v.m_nCount < CZentorvikView::kMaxCount; ++cell) {
        const int x = 30 + (cell % 12) * 40;
        const int y = 50 * (cell / 12);
        if (CZentorvikView::kMaxCount - v.m_nCount < 12) {
            h.Wire(x, y + 45, x + 3, y + 45);
            continue;
        }
        const int type = kinds[cell % 20];
        const std::string name = "-B" + std::to_string(cell % 7);
        if (type == 9041) {
            PhaseRelay(h, type, x, "-K", cell % 2 == 0 ? "123 " : "321 ", y - 20);
            continue;
        }
        if (type == 7550) {
            v.m_strName[h.Place(7550, x, y + 10)] = name;
            h.Wire(x, y + 2, x, y + 10);
            Supply(h, '+', x, y + 2);
            h.Wire(x + 6, y + 2, x + 6, y + 10);
            Supply(h, '-', x + 6, y + 2);
            h.Wire(x, y + 28, x, y + 36);
            Supply(h, '+', x, y + 36);
            h.Wire(x + 3, y + 28, x + 3, y + 36);
            continue;
        }
        if (type == 7551) {
            v.m_strName[h.Place(7551, x, y + 10)] = name;
            h.Wire(x, y + 2, x, y + 10);
            Supply(h, '+', x, y + 2);
            h.Wire(x, y + 22, x, y + 30);
            Supply(h, '-', x, y + 30);
            continue;
        }
        Rig(h, type, x, y + 10, '+', '-', name.c_str());
    }
}

}  // namespace
}  // namespace zvt_families_sensors_fixtures

const std::vector<FixtureFile>& SensorsFixtureFiles() {
    using namespace zvt_families_sensors_fixtures;
    static const std::vector<FixtureFile> f = {
        {"sensors_proximity.cad", BuildSensors},
        {"sensors_barriers.cad", BuildBarriers},
        {"sensors_phase_relays.cad", BuildPhaseRelays},
        {"sensors_bench_999.cad", BuildBenchSheet},
    };
    return f;
}

const std::vector<FixtureFile>& SensorsOutputClashFixtureFiles() {
    using namespace zvt_families_sensors_fixtures;
    static const std::vector<FixtureFile> f = {{"sensors_output_clash.cad", BuildOutputClash}};
    return f;
}
